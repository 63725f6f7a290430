// The three files of a test object's profile (.hed, .cmt, .mvs) as the open dialog reads them,
// and saved again as the panel saves them: whatever a file holds, reading gives whole rows, and
// what was saved once reads back unchanged. Rows as the panel lists them come back whole: saved,
// read, saved and read again, the two files are the same bytes, the two reads the same rows, and
// each row is the one saved as the file's character set holds it, its point padded to 10.
//
// Input: a byte choosing the file (0 .hed, 1 .cmt, 2 .mvs), then the file's bytes; or 3, then a
// .hed and a .cmt as chunks (a length byte, then the bytes) and a .mvs; or 4, then listed rows,
// 19 texts each, every text a chunk in UTF-8.

#include "records/profile_files.h"
#include "fuzz_input.h"
#include "platform/text_encoding.h"
#include "records/measurement_row.h"

namespace {

using namespace brantor;
using fuzz::Require;

using records::MeasurementRow;

constexpr int kPointLength = 10;

QStringList Saved(const QStringList& lines) {
    return records::FileLines(records::FileBytes(lines).bytes);
}

std::optional<QList<MeasurementRow>> SavedRows(const QList<MeasurementRow>& rows) {
    return records::RowsFromMeasurementFile(
        records::FileLines(records::MeasurementFileBytes(rows).bytes));
}

QByteArray InFile(const QString& text) {
    return platform::EncodeWindows1252(text).bytes;
}

void ReadHeader(const QByteArray& bytes) {
    const std::optional<records::ProfileHeader> header =
        records::HeaderFromLines(records::FileLines(bytes));
    if (!header) return;
    const auto resaved = [](const records::ProfileHeader& h) {
        return records::HeaderFromLines(Saved(records::HeaderFileLines(h)));
    };
    const std::optional<records::ProfileHeader> once = resaved(*header);
    Require(once.has_value(), "a saved header reads back");
    Require(resaved(*once) == once, "a header saved twice reads as saved once");
}

void ReadComments(const QByteArray& bytes) {
    const QStringList once = Saved(records::FileLines(bytes));
    Require(Saved(once) == once, "comments saved twice read as saved once");
}

// Saved, read, saved and read again: the same bytes and the same rows; each row read is the one
// saved, each text as the file holds it and the point padded to its 10 characters.
void RequireRoundTrip(const QList<MeasurementRow>& rows) {
    const QByteArray first = records::MeasurementFileBytes(rows).bytes;
    const std::optional<QList<MeasurementRow>> once =
        records::RowsFromMeasurementFile(records::FileLines(first));
    Require(once && once->size() == rows.size(), "a saved list keeps its rows");
    const QByteArray second = records::MeasurementFileBytes(*once).bytes;
    Require(second == first, "a list saved, read and saved again is the same bytes");
    Require(SavedRows(*once) == once, "a list saved twice reads as saved once");
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const MeasurementRow& read = once->at(row);
        for (int field = 0; field < records::kMeasurementFields; ++field) {
            QByteArray saved = InFile(records::FieldText(rows[row], field));
            if (field == 0) saved = saved.leftJustified(kPointLength, ' ');
            const QString& text = records::FieldText(read, field);
            Require(InFile(text) == saved, "a text reads back as the file holds it");
            Require(!platform::EncodeWindows1252(text).replaced,
                    "what is read back is in the file's character set");
        }
    }
}

void ReadMeasurements(const QByteArray& bytes) {
    const std::optional<QList<MeasurementRow>> rows =
        records::RowsFromMeasurementFile(records::FileLines(bytes));
    if (!rows) return;
    // Rows are saved one line each, at least 252 characters: the first few show what saving
    // does to any row, without a file of blank lines costing thousands of them.
    RequireRoundTrip(rows->mid(0, 16));
}

// A text as UTF-8 (what does not decode is a character the file's set lacks like any other), cut
// to the code units a box or a number takes; a surrogate pair cut in two leaves half of it.
QString Text(fuzz::Script& input, int limit) {
    QString text = QString::fromUtf8(input.Chunk()).left(limit);
    // No text of a list row holds a line end.
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// A row as the panel can list it: the point typed in at most 10 code units, the comment in at
// most 60, and the others as the program writes its numbers, dates and times, at most 13
// characters without blanks at the end.
MeasurementRow ListedRow(fuzz::Script& input) {
    using Field = records::MeasurementField;
    MeasurementRow row;
    for (const Field field : records::kAllMeasurementFields) {
        QString& text = row[field];
        if (field == Field::Point || field == Field::Comment) {
            text = Text(input, field == Field::Point ? kPointLength : 60);
            continue;
        }
        text = Text(input, 13);
        while (text.endsWith(u' ')) text.chop(1);
    }
    return row;
}

void SaveListedRows(fuzz::Script& input) {
    QList<MeasurementRow> rows;
    while (!input.Empty() && rows.size() < 16) rows << ListedRow(input);
    RequireRoundTrip(rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    switch (input.Byte() % 5) {
        case 0:
            ReadHeader(input.Rest());
            break;
        case 1:
            ReadComments(input.Rest());
            break;
        case 2:
            ReadMeasurements(input.Rest());
            break;
        case 3:
            ReadHeader(input.Chunk());
            ReadComments(input.Chunk());
            ReadMeasurements(input.Rest());
            break;
        default:
            SaveListedRows(input);
            break;
    }
    return 0;
}
