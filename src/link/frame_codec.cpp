#include "link/frame_codec.h"

#include "link/command_catalogue.h"

namespace brantor::link {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(QByteArray& out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> shift) & 0xF];
}

// Digits at positions first..first+count-1 read as one number, most significant first.
int HexNumberAt(QByteArrayView text, int first, int count) {
    int value = 0;
    for (int position = first; position < first + count; ++position)
        value = value * 16 + HexDigitAt(text, position);
    return value;
}

// The line's characters up to its checksum, plus the checksum, sum to a multiple of 256.
bool ChecksumMatches(QByteArrayView line, int checksumPosition) {
    const int sum = FrameChecksum(line.first(checksumPosition - 1));
    const int checksum = HexNumberAt(line, checksumPosition, 2);
    return ((sum + checksum) & 0xFF) == 0;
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
    int value = HexNumberAt(line, 4, 4);
    if (value > 32767) value -= 65536;
    result.value = value;
    result.valid = ChecksumMatches(line, 8);
    return result;
}

Reply32 DecodeReply32(QByteArrayView reply) {
    Reply32 result;
    if (reply.size() < 26) return result;
    const QByteArrayView line = reply.sliced(reply.size() - 26, 15);
    if (line[0] != '!') return result;
    result.hasHalves = true;
    result.high = HexNumberAt(line, 4, 4);
    result.low = HexNumberAt(line, 8, 4);
    const int first = HexDigitAt(line, 4);
    const long long low28 = HexNumberAt(line, 5, 7);
    const long long value =
        first <= 7 ? first * (1LL << 28) + low28 : low28 - (16 - first) * (1LL << 28);
    result.value = static_cast<std::int32_t>(value);
    result.valid = ChecksumMatches(line, 12);
    return result;
}

}  // namespace brantor::link
