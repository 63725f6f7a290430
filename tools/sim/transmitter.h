#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "device.h"

namespace brantor::sim {

// The stand-in's sending side of the line: transmissions go out one after the other, never
// overtaking each other. With wire time each character takes ten bit times at the line speed
// (start bit, eight data bits, stop bit) and arrives when its stop bit is through, as on a cable.
class Transmitter {
  public:
    explicit Transmitter(bool wireTime) : wireTime_(wireTime) {}

    void Queue(const std::vector<Transmission>& transmissions, int lineBaud);
    // When the next character is due; nullopt when nothing waits.
    std::optional<SimTime> NextDue() const;

    struct Due {
        std::string bytes;
        bool hangUp = false;  // after these bytes the line hangs up, and nothing more is sent

        bool operator==(const Due&) const = default;
    };
    Due TakeDue(SimTime now);

  private:
    struct Pending {
        SimTime due{0};
        char byte = 0;
        bool hangUp = false;
    };

    bool wireTime_;
    std::deque<Pending> pending_;
    SimTime lineFreeAt_{0};
};

}  // namespace brantor::sim
