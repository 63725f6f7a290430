#include "records/profile_files.h"

#include <algorithm>
#include <array>

namespace brantor::records {
namespace {

// A line this long or longer cannot be of the older layout, whose comment starts at column 85.
constexpr int kCurrentLayoutMinLength = 130;
constexpr int kRowTextLength = 10;

constexpr std::array<const char*, kMeasurementFields> kCaptions = {
    "MeasPnt", "Date",   "Time",    "Value",  "Unit",   "SetCurr", "Current",
    "CTSens",  "CTCurr", "TKAlpha", "Tempr",  "UEUT",   "UClamp",  "UShunt",
    "trise",   "thold",  "tfall",   "Serial", "Comment"};

// How many characters of each sub-item reading takes back; index 0 is the row's text.
constexpr std::array<int, kMeasurementFields> kReadingLengths = {
    kRowTextLength, 8, 7, 5, 4, 3, 3, 5, 3, 7, 5, 6, 6, 5, 4, 4, 4, 7, 60};

constexpr std::array<const char*, 7> kOlderCaptions = {
    "Measuring Point", "Value", "Unit", "Current [A]", "Date", "Time", "Comment"};

struct OlderField {
    int subItem;
    int column;  // 1-based
    int length;
};
constexpr std::array<OlderField, 6> kOlderFields = {{
    {1, 57, 8},    // date
    {2, 71, 7},    // time
    {3, 15, 5},    // value
    {4, 29, 4},    // unit
    {6, 43, 3},    // current
    {18, 85, 60},  // comment
}};

int ZoneColumn(int field) {
    return 1 + kZoneWidth * field;
}

// The characters from a 1-based column, cut at the line's end.
QString Cut(const QString& line, int column, int length) {
    const qsizetype start = column - 1;
    if (start >= line.size()) return QString("");
    return line.mid(start, length);
}

QStringList Captions(const auto& captions) {
    QStringList fields;
    for (const char* caption : captions) fields.append(QString::fromLatin1(caption));
    return fields;
}

}  // namespace

QString ZoneLine(const QStringList& fields) {
    QString line;
    qsizetype fieldStart = 0;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            // The zone after this field's; a field that runs into it pushes on to the first zone
            // boundary at or after the field's end.
            const qsizetype nextZone = fieldStart + kZoneWidth;
            const qsizetype afterEnd = (line.size() + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
            fieldStart = std::max(nextZone, afterEnd);
            line = line.leftJustified(fieldStart, u' ');
        }
        line += fields[index];
    }
    return line;
}

QStringList HeaderFileLines(const ProfileHeader& header) {
    return {QStringLiteral("Object Id"),   header.objectId,
            QStringLiteral("Object Type"), header.objectType,
            QStringLiteral("Operator"),    header.operatorName};
}

std::optional<ProfileHeader> HeaderFromLines(const QStringList& lines) {
    if (lines.size() < 6) return std::nullopt;
    return ProfileHeader{lines[1], lines[3], lines[5]};
}

QString MeasurementHeaderLine() {
    return ZoneLine(Captions(kCaptions));
}

QString OlderMeasurementHeaderLine() {
    return ZoneLine(Captions(kOlderCaptions));
}

QString MeasurementLine(const QStringList& row) {
    QStringList fields = row.mid(0, kMeasurementFields);
    while (fields.size() < kMeasurementFields) fields.append(QString());
    return ZoneLine(fields);
}

QStringList RowFromMeasurementLine(const QString& line) {
    QStringList row;
    row.append(Cut(line, 1, kRowTextLength));
    if (line.size() >= kCurrentLayoutMinLength) {
        for (int field = 1; field < kMeasurementFields; ++field)
            row.append(Cut(line, ZoneColumn(field), kReadingLengths[field]));
        return row;
    }
    while (row.size() < kMeasurementFields) row.append(QString(""));
    for (const OlderField& field : kOlderFields)
        row[field.subItem] = Cut(line, field.column, field.length);
    return row;
}

QStringList MeasurementFileLines(const QList<QStringList>& rows) {
    QStringList lines{MeasurementHeaderLine()};
    for (const QStringList& row : rows) lines.append(MeasurementLine(row));
    return lines;
}

std::optional<QList<QStringList>> RowsFromMeasurementFile(const QStringList& lines) {
    if (lines.isEmpty()) return std::nullopt;
    QList<QStringList> rows;
    for (qsizetype index = 1; index < lines.size(); ++index)
        rows.append(RowFromMeasurementLine(lines[index]));
    return rows;
}

platform::EncodedText FileBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return platform::EncodeWindows1252(text);
}

QStringList FileLines(const QByteArray& bytes) {
    QStringList lines = platform::DecodeWindows1252(bytes).split(u'\n');
    // What follows the last new-line is a line only when it holds something; it keeps a CR of
    // its own, since only the CR of a CR LF belongs to the line end.
    const QString unterminated = lines.takeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    if (!unterminated.isEmpty()) lines.append(unterminated);
    return lines;
}

}  // namespace brantor::records
