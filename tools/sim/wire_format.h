#pragma once

// The instrument's side of the serial line.
//
// Request frame, one ASCII line:
//   ":" code(2) parameter(4 upper-case hex digits, 8 for "T3") checksum(2 hex) CR LF
// Reply lines, each ending in CR LF:
//   ":RETORE2F"              acknowledgement, ends every good reply
//   ":Fehler4A"              error line: bad checksum, malformed frame, unknown code, refused
//   "!" xx hhhh cc           16-bit data line, before the acknowledgement
//   "!" xx hhhhhhhh cc       32-bit data line (T4), before the acknowledgement
// xx is ours to fill: the stand-in puts the command code there. A checksum cc makes the low byte
// of the sum of every character after the first one, cc included, zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brantor::sim {

inline constexpr std::string_view kAcknowledgement = ":RETORE2F\r\n";
inline constexpr std::string_view kErrorLine = ":Fehler4A\r\n";

struct Frame {
    std::string code;
    std::uint32_t parameter = 0;
};

// The frame of one received line, from its ":" through CR LF; nullopt when the line is not a
// well-formed frame or its checksum is wrong.
std::optional<Frame> ParseFrame(std::string_view line);

// Low byte of the sum of the character codes.
int CharacterSum(std::string_view text);

// The checksum that completes a text: (256 - sum) mod 256.
int ChecksumFor(std::string_view text);

// The value of upper-case hex digits; nullopt when any character is not one.
std::optional<std::uint32_t> ParseUpperHex(std::string_view digits);

// Upper-case hex digits, most significant first, zero-padded to the count.
std::string HexDigits(std::uint32_t value, int count);

// A data line, "!" + filler(2) + digits + checksum + CR LF.
std::string DataLine16(std::string_view filler, std::uint16_t value);
std::string DataLine32(std::string_view filler, std::uint32_t value);

}  // namespace brantor::sim
