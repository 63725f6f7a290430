#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/text_encoding.h"
#include "records/measurement_row.h"

// The three files of a test object's profile, as pure functions over lines and bytes.
//
// | File | Lines |
// |---|---|
// | .hed | "Object Id", id, "Object Type", type, "Operator", operator (fewer than six: damaged) |
// | .cmt | one line per comment line of the list, no header |
// | .mvs | a header line, then one line per measurement row |
//
// Measurement lines are laid out in zones of 14 characters: field k starts at column
// 1 + 14 k, every field but the last is padded with blanks to the next zone, and a field that
// runs into the next zone pushes the following one a zone further. The current layout has the
// 19 fields of a MeasurementRow in their order (the comment last); the older one, still read,
// has 7 (point, value, unit, current, date, time, comment). A line of 130 characters or more is
// read in the current layout.
//
// Reading gives back what the program writes, in both layouts: the point is the line's first 10
// characters, blanks kept; the comment 60 characters from its column; every other field the 13
// characters from its column up to the next zone, without the blanks that pad it. A character
// the file's set lacks is one '?' before the zones are laid out, so that it takes one column.
//
// Every line ends with CR LF on disk; reading also accepts LF alone.
namespace brantor::records {

inline constexpr int kZoneWidth = 14;

struct ProfileHeader {
    QString objectId;
    QString objectType;
    QString operatorName;

    bool operator==(const ProfileHeader&) const = default;
};

// Fields in zones; the last one unpadded.
QString ZoneLine(const QStringList& fields);

QStringList HeaderFileLines(const ProfileHeader& header);
// Lines 2, 4 and 6 as they are; nullopt when there are fewer than six lines.
std::optional<ProfileHeader> HeaderFromLines(const QStringList& lines);

// The header line of the current layout, and that of the older one that a new profile's
// measurement file holds.
QString MeasurementHeaderLine();
QString OlderMeasurementHeaderLine();
// A data line of the current layout.
QString MeasurementLine(const MeasurementRow& row);
// The row as read back from a line of either layout.
MeasurementRow RowFromMeasurementLine(const QString& line);
// A text of a row in the form in which a row read from a file is matched with the same row
// remembered from the list: in the file's character set, without trailing blanks (the padding
// of a field, and of the point to its 10 characters).
QString ComparedForm(const QString& text);

// The measurement file: the current header line, then one line per row; replaced tells whether a
// character was written as '?'.
platform::EncodedText MeasurementFileBytes(const QList<MeasurementRow>& rows);
// The rows of a measurement file's lines; nullopt when there is not even a first line. Equal
// texts of different rows ("uOhm", "----", a date) share one string.
std::optional<QList<MeasurementRow>> RowsFromMeasurementFile(const QStringList& lines);

// Lines to bytes, each line followed by CR LF, and back.
platform::EncodedText FileBytes(const QStringList& lines);
QStringList FileLines(const QByteArray& bytes);

}  // namespace brantor::records
