#pragma once

#include <optional>

namespace brantor::platform {

// Modes of an open serial line that the port sets on Linux after opening it.
//
// clang-format off
// | mode        | why                                                    | asked / set with          |
// |-------------|--------------------------------------------------------|---------------------------|
// | exclusive   | no second program talks into a running transfer        | TIOCGEXCL / TIOCEXCL      |
// | low latency | a USB adapter passes each reply on at once instead of  | TIOCGSERIAL / TIOCSSERIAL |
// |             | batching it for its latency timer (16 ms on FTDI)      | (ASYNC_LOW_LATENCY)       |
// clang-format on
//
// Root ignores exclusive mode; a pty keeps no serial_struct and answers TIOCGSERIAL with an
// error, so nothing is switched there.

// Whether to switch exclusive mode on, given what TIOCGEXCL reported (nothing when the line
// could not tell): only a line that reports it on is left alone.
bool ExclusiveNeeded(std::optional<int> reported);

// The serial_struct flags to write back with TIOCSSERIAL, given the flags TIOCGSERIAL read
// (nothing when the driver keeps no such struct); nothing when there is nothing to change.
std::optional<int> LowLatencyFlags(std::optional<int> flags);

// What the line reports after the modes were applied.
struct LineModes {
    bool exclusive = false;
    bool lowLatency = false;

    bool operator==(const LineModes&) const = default;
};

// Sets both modes where the driver allows them on the open line behind the descriptor; a
// driver that refuses one is left as it is. On Windows it does nothing.
LineModes ApplyLineModes(int descriptor);

}  // namespace brantor::platform
