#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// The firmware image: an Intel HEX text file beside the program, one record per line. Only the
// lines before the stop record (":020000040020DA", any letter case) are ever sent, so only they
// are checked; empty lines are neither checked nor sent.
namespace brantor::firmware {

inline constexpr char kStopRecord[] = ":020000040020DA";

// The index of the first line that holds the stop record anywhere in it; nullopt when none does.
std::optional<qsizetype> StopLineIndex(const QList<QByteArray>& lines);

// The lines of an image file: split at LF, a trailing CR removed from each.
QList<QByteArray> ImageLines(const QByteArray& fileBytes);

// A record that is sound: ":" start, hex digits of either case, a byte count that matches the
// line's length, a known record type (00 to 05) and the record's checksum.
bool IsSoundRecord(QByteArrayView line);

// The records to send, in file order, without empty lines and without the stop record and what
// follows it.
using CheckedImage = QList<QByteArray>;
// The first damaged line, counted from 1 in the file; 0 when no data record precedes the stop
// record.
struct DamagedImage {
    int line = 0;
    bool operator==(const DamagedImage&) const = default;
};
std::variant<CheckedImage, DamagedImage> CheckImage(const QByteArray& fileBytes);

}  // namespace brantor::firmware
