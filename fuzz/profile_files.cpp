// The three files of a test object's profile (.hed, .cmt, .mvs) as the open dialog reads them,
// and saved again as the panel saves them: whatever a file holds, reading gives whole rows, and
// what was saved once reads back unchanged.
//
// Input: a byte choosing the file (0 .hed, 1 .cmt, 2 .mvs), then the file's bytes; or 3, then a
// .hed and a .cmt as chunks (a length byte, then the bytes) and a .mvs.

#include "records/profile_files.h"
#include "fuzz_input.h"

namespace {

using namespace brantor;
using fuzz::Require;

QStringList Saved(const QStringList& lines) {
    return records::FileLines(records::FileBytes(lines).bytes);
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

void ReadMeasurements(const QByteArray& bytes) {
    const std::optional<QList<QStringList>> rows =
        records::RowsFromMeasurementFile(records::FileLines(bytes));
    if (!rows) return;
    for (const QStringList& row : *rows)
        Require(row.size() == records::kMeasurementFields, "every row has all its fields");
    // Rows are saved one line each, at least 252 characters: the first few show what saving
    // does to any row, without a file of blank lines costing thousands of them.
    const QList<QStringList> firstRows = rows->mid(0, 16);
    const auto resaved = [](const QList<QStringList>& r) {
        return records::RowsFromMeasurementFile(Saved(records::MeasurementFileLines(r)));
    };
    const std::optional<QList<QStringList>> once = resaved(firstRows);
    Require(once && once->size() == firstRows.size(), "a saved list keeps its rows");
    Require(resaved(*once) == once, "a list saved twice reads as saved once");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    switch (input.Byte() % 4) {
        case 0:
            ReadHeader(input.Rest());
            break;
        case 1:
            ReadComments(input.Rest());
            break;
        case 2:
            ReadMeasurements(input.Rest());
            break;
        default:
            ReadHeader(input.Chunk());
            ReadComments(input.Chunk());
            ReadMeasurements(input.Rest());
            break;
    }
    return 0;
}
