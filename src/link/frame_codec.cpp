#include "link/frame_codec.h"

#include "link/command_catalogue.h"

namespace brantor::link {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(QByteArray& out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

// Digits at positions first..first+count-1 read as one number, most significant first. A
// character that is no digit gives a value beyond 15; the sum then wraps instead of
// overflowing, and the checksum refuses the line.
std::uint32_t HexNumberAt(QByteArrayView text, int first, int count) {
    std::uint32_t value = 0;
    for (int position = first; position < first + count; ++position)
        value = value * 16 + static_cast<std::uint32_t>(HexDigitAt(text, position));
    return value;
}

// The line's characters up to its checksum, plus the checksum, sum to a multiple of 256.
bool ChecksumMatches(QByteArrayView line, int checksumPosition) {
    const auto sum = static_cast<std::uint32_t>(FrameChecksum(line.first(checksumPosition - 1)));
    return ((sum + HexNumberAt(line, checksumPosition, 2)) & 0xFF) == 0;
}

}  // namespace

QByteArray BuildFrame(QByteArrayView code, std::int32_t parameter) {
    QByteArray frame = ":";
    frame += code;
    AppendHex(frame, static_cast<std::uint32_t>(parameter), code == "T3" ? 8 : 4);
    AppendHex(frame, (256 - FrameChecksum(frame)) % 256, 2);
    frame += "\r\n";
    return frame;
}

int FrameChecksum(QByteArrayView text) {
    unsigned sum = 0;
    for (qsizetype i = 1; i < text.size(); ++i) sum += static_cast<unsigned char>(text[i]);
    return static_cast<int>(sum & 0xFF);
}

int ExpectedReplyLength(QByteArrayView code) {
    switch (ReplyClassOf(code)) {
        case ReplyClass::Data32:
            return 26;
        case ReplyClass::Data16:
            return 22;
        case ReplyClass::Plain:
            return 11;
    }
    return 11;
}

int HexDigitAt(QByteArrayView text, int position) {
    const int code = static_cast<unsigned char>(text[position - 1]);
    return code < 58 ? code - 48 : code - 55;
}

Reply16 DecodeReply16(QByteArrayView reply) {
    Reply16 result;
    if (reply.size() < 22) return result;
    const QByteArrayView line = reply.sliced(reply.size() - 22, kLineLength);
    if (line[0] != '!') return result;
    // Four digits give 0..65535; anything else is no digit and fails the checksum below.
    const std::uint32_t digits = HexNumberAt(line, 4, 4) & 0xFFFF;
    result.value = digits > 32767 ? static_cast<std::int32_t>(digits) - 65536
                                  : static_cast<std::int32_t>(digits);
    result.valid = ChecksumMatches(line, 8);
    return result;
}

Reply32 DecodeReply32(QByteArrayView reply) {
    Reply32 result;
    if (reply.size() < 26) return result;
    const QByteArrayView line = reply.sliced(reply.size() - 26, 15);
    if (line[0] != '!') return result;
    result.hasHalves = true;
    result.high = static_cast<int>(HexNumberAt(line, 4, 4) & 0xFFFF);
    result.low = static_cast<int>(HexNumberAt(line, 8, 4) & 0xFFFF);
    // The eight digits as a two's-complement number: the unsigned reading, taken modulo 2^32.
    result.value = static_cast<std::int32_t>(HexNumberAt(line, 4, 8));
    result.valid = ChecksumMatches(line, 12);
    return result;
}

}  // namespace brantor::link
