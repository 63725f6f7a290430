#include "records/profile_files.h"

#include <algorithm>
#include <array>

namespace brantor::records {
namespace {

// A line this long or longer cannot be of the older layout, whose comment starts at column 85.
constexpr int kCurrentLayoutMinLength = 130;
constexpr int kRowTextLength = 10;
constexpr int kCommentField = kMeasurementFields - 1;
constexpr int kCommentLength = 60;
// Every other field is read up to the next zone: the program writes none longer.
constexpr int kFieldLength = kZoneWidth - 1;

constexpr std::array<const char*, kMeasurementFields> kCaptions = {
    "MeasPnt", "Date",   "Time",    "Value",  "Unit",   "SetCurr", "Current",
    "CTSens",  "CTCurr", "TKAlpha", "Tempr",  "UEUT",   "UClamp",  "UShunt",
    "trise",   "thold",  "tfall",   "Serial", "Comment"};

constexpr std::array<const char*, 7> kOlderCaptions = {
    "Measuring Point", "Value", "Unit", "Current [A]", "Date", "Time", "Comment"};

// Where the older layout keeps the sub-items it has.
struct OlderField {
    int subItem;
    int column;  // 1-based
};
constexpr std::array<OlderField, 6> kOlderFields = {{
    {1, 57},   // date
    {2, 71},   // time
    {3, 15},   // value
    {4, 29},   // unit
    {6, 43},   // current
    {18, 85},  // comment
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

QString WithoutTrailingBlanks(QString text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ') --length;
    text.truncate(length);
    return text;
}

// A sub-item from its column: the comment cut to its length, any other field without the blanks
// that pad it to the next zone.
QString SubItemAt(const QString& line, int column, int subItem) {
    if (subItem == kCommentField) return Cut(line, column, kCommentLength);
    return WithoutTrailingBlanks(Cut(line, column, kFieldLength));
}

QStringList Captions(const auto& captions) {
    QStringList fields;
    for (const char* caption : captions) fields.append(QString::fromLatin1(caption));
    return fields;
}

// The row's 19 texts as the file holds them.
struct FileFields {
    QStringList texts;
    bool replaced = false;
};
FileFields InFileSet(const QStringList& row) {
    FileFields fields;
    for (int field = 0; field < kMeasurementFields; ++field) {
        const platform::Windows1252Text text = platform::InWindows1252(row.value(field));
        fields.texts.append(text.text);
        fields.replaced = fields.replaced || text.replaced;
    }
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
    return ZoneLine(InFileSet(row).texts);
}

QStringList RowFromMeasurementLine(const QString& line) {
    QStringList row(kMeasurementFields, QString(""));
    row[0] = Cut(line, 1, kRowTextLength);
    if (line.size() >= kCurrentLayoutMinLength) {
        for (int field = 1; field < kMeasurementFields; ++field)
            row[field] = SubItemAt(line, ZoneColumn(field), field);
        return row;
    }
    for (const OlderField& field : kOlderFields)
        row[field.subItem] = SubItemAt(line, field.column, field.subItem);
    return row;
}

QString ComparedForm(const QString& text) {
    return WithoutTrailingBlanks(platform::InWindows1252(text).text);
}

platform::EncodedText MeasurementFileBytes(const QList<QStringList>& rows) {
    QStringList lines{MeasurementHeaderLine()};
    bool replaced = false;
    for (const QStringList& row : rows) {
        const FileFields fields = InFileSet(row);
        lines.append(ZoneLine(fields.texts));
        replaced = replaced || fields.replaced;
    }
    return {FileBytes(lines).bytes, replaced};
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
