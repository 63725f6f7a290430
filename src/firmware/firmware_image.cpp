#include "firmware/firmware_image.h"

#include <optional>

namespace brantor::firmware {
namespace {

// ":" count(1) address(2) type(1) checksum(1): a record without data still has these bytes.
constexpr qsizetype kFrameBytes = 5;
constexpr char kDataRecordType[] = "00";
constexpr int kLastRecordType = 0x05;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// The bytes the hex digits after the ":" stand for; nothing when a digit is bad or one is left
// over.
std::optional<QList<int>> RecordBytes(QByteArrayView digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    QList<int> bytes;
    for (qsizetype at = 0; at < digits.size(); at += 2) {
        const std::optional<int> high = HexDigit(digits[at]);
        const std::optional<int> low = HexDigit(digits[at + 1]);
        if (!high || !low) return std::nullopt;
        bytes.append(*high << 4 | *low);
    }
    return bytes;
}

// The type's two digits follow ":", the count and the address.
bool IsDataRecord(QByteArrayView soundRecord) {
    return soundRecord.sliced(7, 2) == kDataRecordType;
}

}  // namespace

QList<QByteArray> ImageLines(const QByteArray& fileBytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < fileBytes.size()) {
        qsizetype end = fileBytes.indexOf('\n', start);
        if (end < 0) end = fileBytes.size();
        QByteArray line = fileBytes.sliced(start, end - start);
        if (line.endsWith('\r')) line.chop(1);
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

std::optional<qsizetype> StopLineIndex(const QList<QByteArray>& lines) {
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines[index].toUpper().contains(kStopRecord)) return index;
    }
    return std::nullopt;
}

bool IsSoundRecord(QByteArrayView line) {
    if (!line.startsWith(':')) return false;
    const std::optional<QList<int>> bytes = RecordBytes(line.sliced(1));
    if (!bytes || bytes->size() < kFrameBytes) return false;
    if (bytes->at(0) != bytes->size() - kFrameBytes) return false;
    if (bytes->at(3) > kLastRecordType) return false;
    int sum = 0;
    for (const int byte : *bytes) sum += byte;
    return sum % 256 == 0;
}

std::variant<CheckedImage, DamagedImage> CheckImage(const QByteArray& fileBytes) {
    const QList<QByteArray> lines = ImageLines(fileBytes);
    const qsizetype end = StopLineIndex(lines).value_or(lines.size());
    CheckedImage records;
    bool holdsData = false;
    for (qsizetype index = 0; index < end; ++index) {
        const QByteArray& line = lines[index];
        if (line.isEmpty()) continue;
        if (!IsSoundRecord(line)) return DamagedImage{static_cast<int>(index + 1)};
        holdsData = holdsData || IsDataRecord(line);
        records.append(line);
    }
    // An image without data would still have the loader erase the flash.
    if (!holdsData) return DamagedImage{0};
    return records;
}

}  // namespace brantor::firmware
