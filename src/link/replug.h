#pragma once

#include <optional>

namespace brantor::link {

// What the link remembers of a device that vanished under its open port (an adapter pulled, the
// far end closed): the next transaction that finds the device there again reopens it, once per
// vanishing, at the speed it had and on the same port number. A reopen that fails is spent all
// the same, so a port that does not open is not tried on every call. Opening, closing or
// switching the port on purpose forgets the vanished device.
class Replug {
  public:
    void Vanished(int baud) { baud_ = baud; }
    void Forget() { baud_.reset(); }
    bool Pending() const { return baud_.has_value(); }

    // Asked as a transaction starts: the speed to reopen at. While the device is still away
    // nothing is spent; once it is there, the answer is given once.
    std::optional<int> ReopenAt(bool devicePresent);

  private:
    std::optional<int> baud_;
};

}  // namespace brantor::link
