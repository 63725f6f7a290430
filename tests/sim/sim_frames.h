#pragma once

// Frames and replies written out in the tests from the wire description, independently of the
// stand-in's own builder, so that a fault in it cannot cancel out.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace brantor::sim::testing {

inline std::string WithChecksum(std::string_view lead, std::string_view body) {
    unsigned sum = 0;
    for (const char c : body) sum += static_cast<unsigned char>(c);
    char checksum[3];
    std::snprintf(checksum, sizeof checksum, "%02X", (256 - sum % 256) % 256);
    return std::string(lead) + std::string(body) + checksum + "\r\n";
}

inline std::string Request(std::string_view code, std::uint32_t parameter) {
    char digits[9];
    if (code == "T3")
        std::snprintf(digits, sizeof digits, "%08X", parameter);
    else
        std::snprintf(digits, sizeof digits, "%04X", parameter & 0xFFFF);
    return WithChecksum(":", std::string(code) + digits);
}

inline const std::string kAck = ":RETORE2F\r\n";
inline const std::string kError = ":Fehler4A\r\n";

inline std::string Data16(std::string_view code, std::uint16_t value) {
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", value);
    return WithChecksum("!", std::string(code) + digits) + kAck;
}

inline std::string Data32(std::string_view code, std::uint32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08X", value);
    return WithChecksum("!", std::string(code) + digits) + kAck;
}

}  // namespace brantor::sim::testing
