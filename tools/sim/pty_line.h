#pragma once

#include <string>
#include <string_view>

namespace brantor::sim {

// The stand-in's end of a pseudo-terminal. The program opens the other end, the device, as its
// serial port. A descriptor of that end stays open here, so that the program may close and
// reopen its port without the line hanging up.
class PtyLine {
  public:
    // Throws std::runtime_error when no pseudo-terminal can be had.
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    const std::string& DevicePath() const { return devicePath_; }
    int Descriptor() const { return masterFd_; }
    // The speed the program set on its end; 0 when it is none we know.
    int Baud() const;
    // Everything that has arrived; empty when nothing has.
    std::string Read();
    // Bytes the line cannot take now (nobody reads at the other end) are lost, as on a cable.
    void Write(std::string_view bytes);
    // The program's end sees the line vanish, as with a pulled adapter.
    void HangUp();

  private:
    int masterFd_ = -1;
    int slaveFd_ = -1;
    std::string devicePath_;
};

}  // namespace brantor::sim
