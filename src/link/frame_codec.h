#pragma once

// The wire format of the instrument.
//
// Request frame, one ASCII line:
//   ":" code(2) parameter(4 hex digits, 8 for "T3") checksum(2 hex) CR LF
//   The checksum is (256 - S) mod 256, S the low byte of the sum of the characters after ":".
//
// Reply lines, each ending in CR LF:
//   acknowledgement   ":RETORE2F"                            11 characters
//   error line        ":Fehler4A"                            11
//   16-bit data line  "!" xx hhhh cc                         11
//   32-bit data line  "!" xx hhhhhhhh cc                     15
//   xx are not interpreted but count in the checksum; cc makes the sum of the characters after
//   "!" a multiple of 256. A data line is followed by the acknowledgement.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace brantor::link {

inline constexpr QByteArrayView kAcknowledgement = ":RETORE2F\r\n";
inline constexpr QByteArrayView kErrorLine = ":Fehler4A\r\n";
inline constexpr int kLineLength = 11;

// The whole request frame for a two-character code, line end included.
QByteArray BuildFrame(QByteArrayView code, std::int32_t parameter);

// Low byte of the sum of the character codes from the second character to the end.
int FrameChecksum(QByteArrayView text);

// Characters a transaction waits for: 26, 22 or 11, by the command code alone.
int ExpectedReplyLength(QByteArrayView code);

// Value of the hex digit at a 1-based position. Lower-case letters and other characters are not
// rejected; they give values outside 0..15 (and so fail the checksum).
int HexDigitAt(QByteArrayView text, int position);

// What decoding a data reply leaves behind. The value is stored before the checksum is tested,
// so a line with a wrong checksum still leaves its unchecked value; a reply too short or not
// starting with "!" leaves 0.
struct Reply16 {
    bool valid = false;
    std::int32_t value = 0;
};

struct Reply32 {
    bool valid = false;
    std::int32_t value = 0;
    bool hasHalves = false;  // false when decoding stopped before the digits
    int high = 0;            // first four digits, unsigned
    int low = 0;             // last four digits, unsigned
};

// Decode the data line just before the final 11 characters of a reply.
Reply16 DecodeReply16(QByteArrayView reply);
Reply32 DecodeReply32(QByteArrayView reply);

}  // namespace brantor::link
