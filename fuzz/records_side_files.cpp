// The files the panel keeps beside a profile and the settings: the recovery journal and a
// profile's limits. Whatever they hold, reading gives entries that write back as read, and the
// journal's settling, renaming and recovery run on them.
//
// Input: a byte choosing the file (even: the journal, odd: the limits), then the file's bytes.

#include "fuzz_input.h"
#include "records/limits.h"
#include "records/recovery_journal.h"

namespace {

using namespace brantor;
using fuzz::Require;

void ReadJournal(const QByteArray& bytes) {
    // Every parsed entry must write back as exactly one newline-terminated line and parse back
    // equal to itself.
    const QList<records::JournalEntry> entries = records::ParseJournal(bytes);
    for (const records::JournalEntry& entry : entries) {
        const QByteArray line = records::JournalLine(entry);
        Require(line.count('\n') == 1 && line.endsWith('\n'), "an entry is one line");
        Require(records::ParseJournalLine(line) == entry, "an entry reads back as written");
    }
    const QList<records::JournalRow> rows = records::SettleRows(entries);
    // Settling yields at most one row per entry.
    Require(rows.size() <= entries.size(), "no row without its entry");
    QList<records::JournalEntry> withoutRenames = entries;
    withoutRenames.removeIf([](const records::JournalEntry& entry) {
        return std::holds_alternative<records::JournalRename>(entry);
    });
    // Settling again without the renames and pairing the rows by index checks that renames neither
    // add, drop nor reorder rows.
    const QList<records::JournalRow> unrenamed = records::SettleRows(withoutRenames);
    Require(unrenamed.size() == rows.size(), "a rename adds and removes no row");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Copying the unrenamed point and comment into the renamed row lets plain equality prove
        // that everything else is untouched.
        records::MeasurementRow renamedBack = rows[i].row;
        renamedBack.point = unrenamed[i].row.point;
        renamedBack.comment = unrenamed[i].row.comment;
        Require(rows[i].at == unrenamed[i].at && rows[i].profile == unrenamed[i].profile &&
                    renamedBack == unrenamed[i].row,
                "a rename changes a row's point and comment only");
    }
    // A fixed instant keeps expiry the same for every run of an input, whatever the clock says.
    const QList<records::JournalRow> kept =
        records::WithoutExpired(rows, QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC));
    for (const records::JournalRow& row : kept) {
        QList<records::MeasurementRow> unsettled;
        // The expected offer is built by hand: the profile's unsettled rows, in kept order.
        for (const records::JournalRow& other : kept) {
            if (!other.settled && other.profile == row.profile) unsettled << other.row;
        }
        Require(records::RowsToRecover(kept, row.profile, {}) == unsettled,
                "a profile's unsettled rows are offered, in order");
        // Passing those same rows as already listed must leave nothing to offer.
        Require(records::RowsToRecover(kept, row.profile, unsettled).isEmpty(),
                "rows the lists hold are not offered");
    }
}

void ReadLimits(const QByteArray& bytes) {
    const records::Limits once = records::ParseLimits(bytes);
    // One save and read may normalise the limits. A second round must then change nothing, and the
    // three numbers must survive the first round as they were.
    const records::Limits resaved = records::ParseLimits(records::LimitsFile(once));
    Require(records::ParseLimits(records::LimitsFile(resaved)) == resaved,
            "limits saved twice read as saved once");
    Require(resaved.upperMicroOhm == once.upperMicroOhm &&
                resaved.baselinePercent == once.baselinePercent &&
                resaved.polePercent == once.polePercent,
            "a saved limit reads back as the same number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    // The first byte's parity picks the file. An empty input reads 0 and so parses an empty
    // journal.
    if (input.Byte() % 2 == 0)
        ReadJournal(input.Rest());
    else
        ReadLimits(input.Rest());
    return 0;
}
