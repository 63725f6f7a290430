#pragma once

#include <string>

namespace brantor::sim {

// A symbolic link to the stand-in's device, kept while it serves, so that the program's port can
// name a path that outlives one run of the stand-in, as a USB adapter's stable name outlives
// re-plugging. A link left behind by a run that was killed is replaced; anything else at the
// path is left alone. At the end the link goes, unless another run has taken the path since.
class DeviceLink {
  public:
    // An empty path makes no link. Throws std::runtime_error when the link cannot be made.
    DeviceLink(std::string path, std::string target);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

  private:
    std::string path_;
    std::string target_;
};

}  // namespace brantor::sim
