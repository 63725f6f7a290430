#include "records/profile_files.h"

#include <algorithm>
#include <array>

namespace brantor::records {
namespace {

// A line this long or longer cannot be of the older layout, whose comment starts at column 85.
constexpr int kCurrentLayoutMinLength = 130;
constexpr int kCommentLength = 60;
// Every other field is read up to the next zone: the program writes none longer.
constexpr int kFieldLength = kZoneWidth - 1;

constexpr std::array<const char*, kMeasurementFields> kCaptions = {
    "MeasPnt", "Date",   "Time",    "Value",  "Unit",   "SetCurr", "Current",
    "CTSens",  "CTCurr", "TKAlpha", "Tempr",  "UEUT",   "UClamp",  "UShunt",
    "trise",   "thold",  "tfall",   "Serial", "Comment"};

constexpr std::array<const char*, 7> kOlderCaptions = {
    "Measuring Point", "Value", "Unit", "Current [A]", "Date", "Time", "Comment"};

// Where the older layout keeps the fields it has (1-based columns).
constexpr int kOlderValueColumn = 15;
constexpr int kOlderUnitColumn = 29;
constexpr int kOlderCurrentColumn = 43;
constexpr int kOlderDateColumn = 57;
constexpr int kOlderTimeColumn = 71;
constexpr int kOlderCommentColumn = 85;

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

// A field other than the point and the comment, without the blanks that pad it to the next zone.
QString FieldAt(const QString& line, int column) {
    return WithoutTrailingBlanks(Cut(line, column, kFieldLength));
}

QString CommentAt(const QString& line, int column) {
    return Cut(line, column, kCommentLength);
}

QStringList Captions(const auto& captions) {
    QStringList fields;
    for (const char* caption : captions) fields.append(QString::fromLatin1(caption));
    return fields;
}

// The row's texts as the file holds them.
struct FileFields {
    QStringList texts;
    bool replaced = false;
};
FileFields InFileSet(const MeasurementRow& row) {
    FileFields fields;
    for (const QString& text : TextsOf(row)) {
        const platform::Windows1252Text inSet = platform::InWindows1252(text);
        fields.texts.append(inSet.text);
        fields.replaced = fields.replaced || inSet.replaced;
    }
    return fields;
}

// One string for equal texts of a field in rows read one after the other: a long profile
// repeats its units, currents, dates and points thousands of times. A field's last few texts
// are remembered, so that points measured in turn (L1, L2, L3) share theirs too.
class SharedTexts {
  public:
    void Share(MeasurementRow& row) {
        const std::array<QString*, kMeasurementFields> fields = FieldsOf(row);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            Recent& recent = recent_[field];
            QString& text = *fields[field];
            const auto known = std::find(recent.texts.begin(), recent.texts.end(), text);
            if (known != recent.texts.end()) {
                text = *known;
            } else {
                recent.texts[recent.next] = text;
                recent.next = (recent.next + 1) % recent.texts.size();
            }
        }
    }

  private:
    struct Recent {
        std::array<QString, 4> texts;
        std::size_t next = 0;
    };
    std::array<Recent, kMeasurementFields> recent_;
};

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

QString MeasurementLine(const MeasurementRow& row) {
    return ZoneLine(InFileSet(row).texts);
}

MeasurementRow RowFromMeasurementLine(const QString& line) {
    if (line.size() >= kCurrentLayoutMinLength) {
        // The fields in their zones: the point first, the comment in the last zone.
        const int lastZone = kMeasurementFields - 1;
        QStringList texts{Cut(line, 1, kPointLength)};
        for (int zone = 1; zone < lastZone; ++zone) texts << FieldAt(line, ZoneColumn(zone));
        texts << CommentAt(line, ZoneColumn(lastZone));
        return RowFromTexts(texts);
    }
    MeasurementRow row;
    row.point = Cut(line, 1, kPointLength);
    row.date = FieldAt(line, kOlderDateColumn);
    row.time = FieldAt(line, kOlderTimeColumn);
    row.value = FieldAt(line, kOlderValueColumn);
    row.unit = FieldAt(line, kOlderUnitColumn);
    row.current = FieldAt(line, kOlderCurrentColumn);
    row.comment = CommentAt(line, kOlderCommentColumn);
    return row;
}

QString ComparedForm(const QString& text) {
    return WithoutTrailingBlanks(platform::InWindows1252(text).text);
}

platform::EncodedText MeasurementFileBytes(const QList<MeasurementRow>& rows) {
    QStringList lines{MeasurementHeaderLine()};
    bool replaced = false;
    for (const MeasurementRow& row : rows) {
        const FileFields fields = InFileSet(row);
        lines.append(ZoneLine(fields.texts));
        replaced = replaced || fields.replaced;
    }
    return {FileBytes(lines).bytes, replaced};
}

std::optional<QList<MeasurementRow>> RowsFromMeasurementFile(const QStringList& lines) {
    if (lines.isEmpty()) return std::nullopt;
    QList<MeasurementRow> rows;
    rows.reserve(lines.size() - 1);
    SharedTexts shared;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        MeasurementRow row = RowFromMeasurementLine(lines[index]);
        shared.Share(row);
        rows.append(std::move(row));
    }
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
