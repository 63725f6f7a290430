#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brantor::sim {

// Time since the stand-in started.
using SimTime = std::chrono::microseconds;

// Bytes the device sends at a moment, or the line hung up then.
struct Transmission {
    SimTime at{0};
    std::string bytes;
    bool hangUp = false;

    bool operator==(const Transmission&) const = default;
};

struct Output {
    std::vector<Transmission> transmissions;
    // Data of the firmware records the loader accepted, in the order they arrived.
    std::string imageData;
};

// What sits at the far end of the line: fed the bytes that arrive and the time, it answers with
// what to send and when. Deterministic, so that it can be tested without a line.
class Device {
  public:
    virtual ~Device() = default;

    // Whether the device makes out characters sent at that line speed.
    virtual bool Hears(int lineBaud) const = 0;
    virtual Output Receive(SimTime now, int lineBaud, std::string_view bytes) = 0;
    // What the device sends of its own accord up to now.
    virtual Output Advance(SimTime now) = 0;
    // When Advance next has something to do; nullopt while it waits only for the line.
    virtual std::optional<SimTime> NextWakeUp() const = 0;
};

}  // namespace brantor::sim
