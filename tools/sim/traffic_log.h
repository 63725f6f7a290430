#pragma once

#include <string>
#include <string_view>

#include "device.h"

namespace brantor::sim {

enum class Direction { Received, Sent };

// One line of the traffic log: seconds since the start, direction and line speed, and the bytes
// with CR, LF and other control characters spelt out, e.g.
//      1.250000 rx 9600   ":TB0000AA\r\n"
//      1.250312 tx 9600   "!TB0014..\r\n:RETORE2F\r\n"
// A chunk the device could not make out at that speed is marked "(not heard)".
std::string LogLine(SimTime at, Direction direction, int lineBaud, std::string_view bytes,
                    bool heard = true);

}  // namespace brantor::sim
