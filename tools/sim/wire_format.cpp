/*
 * Builds and checks the ASCII lines of the serial protocol. ParseFrame checks the leading ":", the
 * CR LF ending, the length the code calls for, the hex digits and the checksum; data lines are
 * built from "!", a filler, hex digits and a checksum. Both sides sum every character after the
 * first one, so the leading ":" or "!" never counts.
 */
#include "wire_format.h"

namespace brantor::sim {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kWideCode = "T3";

std::string LineWithChecksum(std::string body) {
    // substr(1) skips the leading "!"; a sum whose low byte is 0x2F gets the checksum 0xD1.
    body += HexDigits(static_cast<std::uint32_t>(ChecksumFor(std::string_view(body).substr(1))), 2);
    body += kLineEnd;
    return body;
}

}  // namespace

std::optional<std::uint32_t> ParseUpperHex(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Shifts in one digit at a time: "1A" gives 0x1, then 0x1A = 26; an empty string gives 0.
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

int CharacterSum(std::string_view text) {
    unsigned sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    return static_cast<int>(sum & 0xFF);
}

int ChecksumFor(std::string_view text) {
    // The final % 256 makes a sum of 0 give 0, not 256.
    return (256 - CharacterSum(text)) % 256;
}

std::string HexDigits(std::uint32_t value, int count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits(static_cast<std::size_t>(count), '0');
    // Filled from the right, so digits beyond the count are lost: HexDigits(0x12345, 4) is "2345".
    for (int i = count - 1; i >= 0; --i, value >>= 4)
        digits[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return digits;
}

std::optional<Frame> ParseFrame(std::string_view line) {
    if (line.size() < 3 || line.front() != ':' || !line.ends_with(kLineEnd)) return std::nullopt;
    const std::string_view code = line.substr(1, 2);
    // "T3" carries 8 parameter digits; every other code carries 4.
    const std::size_t digitCount = code == kWideCode ? 8 : 4;
    // A 4-digit frame is 11 characters, a "T3" frame 15.
    if (line.size() != 1 + 2 + digitCount + 2 + kLineEnd.size()) return std::nullopt;
    const auto parameter = ParseUpperHex(line.substr(3, digitCount));
    const auto checksum = ParseUpperHex(line.substr(3 + digitCount, 2));
    if (!parameter || !checksum) return std::nullopt;
    const std::string_view summed = line.substr(1, 2 + digitCount);
    // The code, digits and checksum value together must sum to 0 mod 256.
    if ((CharacterSum(summed) + static_cast<int>(*checksum)) % 256 != 0) return std::nullopt;
    // Any two characters are accepted as the code here.
    return Frame{std::string(code), *parameter};
}

namespace {

std::string DataLine(std::string_view filler, std::uint32_t value, int digits) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about "!" + std::string.
    std::string body = "!";
    // The filler is appended as given; its length is not checked.
    body.append(filler);
    body.append(HexDigits(value, digits));
    return LineWithChecksum(body);
}

}  // namespace

std::string DataLine16(std::string_view filler, std::uint16_t value) {
    return DataLine(filler, value, 4);
}

std::string DataLine32(std::string_view filler, std::uint32_t value) {
    return DataLine(filler, value, 8);
}

}  // namespace brantor::sim
