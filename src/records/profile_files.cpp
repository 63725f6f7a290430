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

using enum MeasurementField;

// How the measurement file keeps a field: its caption in the header line, and what reading takes
// from its zone. The point and the comment are read with their blanks; every other field up to
// the next zone, without the blanks that pad it.
struct FileField {
    const char* caption = nullptr;
    int length = kFieldLength;
    bool padded = true;
};
constexpr bool kBlanksKept = false;

constexpr FieldTable<FileField> kFileFields{
    {Point, {"MeasPnt", kPointLength, kBlanksKept}},
    {Date, {"Date"}},
    {Time, {"Time"}},
    {Value, {"Value"}},
    {Unit, {"Unit"}},
    {SetCurrent, {"SetCurr"}},
    {Current, {"Current"}},
    {ClampSensitivity, {"CTSens"}},
    {ClampCurrent, {"CTCurr"}},
    {Alpha, {"TKAlpha"}},
    {Temperature, {"Tempr"}},
    {VoltageEut, {"UEUT"}},
    {VoltageClamp, {"UClamp"}},
    {VoltageShunt, {"UShunt"}},
    {Rise, {"trise"}},
    {Hold, {"thold"}},
    {Fall, {"tfall"}},
    {Serial, {"Serial"}},
    {Comment, {"Comment", kCommentLength, kBlanksKept}},
};

// The older layout: the fields it has, a zone each, with its own captions.
struct OlderField {
    MeasurementField field;
    const char* caption;
};
constexpr std::array<OlderField, 7> kOlderLayout{{
    {Point, "Measuring Point"},
    {Value, "Value"},
    {Unit, "Unit"},
    {Current, "Current [A]"},
    {Date, "Date"},
    {Time, "Time"},
    {Comment, "Comment"},
}};

int ZoneColumn(int zone) {
    return 1 + kZoneWidth * zone;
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

// The field's text in a line, from the zone's column.
QString FieldIn(const QString& line, int zone, MeasurementField field) {
    const FileField& kept = kFileFields[field];
    const QString text = Cut(line, ZoneColumn(zone), kept.length);
    return kept.padded ? WithoutTrailingBlanks(text) : text;
}

QString CaptionLine(const auto& fields) {
    QStringList captions;
    for (const auto& field : fields) captions.append(QString::fromLatin1(field.caption));
    return ZoneLine(captions);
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
        for (const MeasurementField field : kAllMeasurementFields) {
            Recent& recent = recent_[static_cast<std::size_t>(field)];
            QString& text = row[field];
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
    return CaptionLine(kFileFields.Values());
}

QString OlderMeasurementHeaderLine() {
    return CaptionLine(kOlderLayout);
}

QString MeasurementLine(const MeasurementRow& row) {
    return ZoneLine(InFileSet(row).texts);
}

MeasurementRow RowFromMeasurementLine(const QString& line) {
    MeasurementRow row;
    if (line.size() >= kCurrentLayoutMinLength) {
        for (const MeasurementField field : kAllMeasurementFields)
            row[field] = FieldIn(line, static_cast<int>(field), field);
        return row;
    }
    for (std::size_t zone = 0; zone < kOlderLayout.size(); ++zone) {
        const MeasurementField field = kOlderLayout[zone].field;
        row[field] = FieldIn(line, static_cast<int>(zone), field);
    }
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
