// The recovery journal: its lines, which rows a save settles and a rename names, the days rows
// are kept, and the journal on the disk across an unclean end.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/files.h"
#include "records/profile_files.h"
#include "records/recovery_journal.h"
#include "support/fixed_clock.h"

namespace brantor::records {
namespace {

// A fixed UTC start makes every entry time exact, whatever the local time zone.
const QDateTime kStart(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC);
// Profiles are known by their path; an empty QString stands for rows of no profile.
const QString kCb7 = QStringLiteral("/data/CB7");
const QString kCb8 = QStringLiteral("/data/CB8");

// Date and time are the same for every row, so rows differ only by point, value and comment.
MeasurementRow Row(const QString& point, const QString& value) {
    MeasurementRow row;
    row.point = point;
    row.date = QStringLiteral("01.12.26");
    row.time = QStringLiteral("09:00:00");
    row.value = value;
    return row;
}

// An unsettled row of the profile, journaled minute minutes after kStart.
JournalRow Added(int minute, const QString& profile, const MeasurementRow& row) {
    return {kStart.addSecs(60 * minute), profile, row, false};
}

// A nullopt list settles every earlier row of the profile, not only listed ones.
JournalSettle SavedAll(int minute, const QString& profile) {
    return {kStart.addSecs(60 * minute), profile, std::nullopt};
}

// listed is the row as it was shown before the edit; point and comment replace its own, and since
// comment defaults to empty, a rename without one clears it.
JournalRename Renamed(int minute, const QString& profile, const MeasurementRow& listed,
                      const QString& point, const QString& comment = {}) {
    return {kStart.addSecs(60 * minute), profile, listed, point, comment};
}

// The row as a rename leaves it.
MeasurementRow Named(MeasurementRow row, const QString& point, const QString& comment = {}) {
    row.point = point;
    row.comment = comment;
    return row;
}

TEST(JournalLines, ReadBackAsWritten) {
    // The point and comment hold quotes, a tab, a semicolon, a backslash and non-ASCII letters,
    // all of which the line must escape and restore.
    MeasurementRow awkward = Row(QStringLiteral("Mp:1 \"A\"\t;"), QStringLiteral("12.5"));
    awkward.comment = QStringLiteral("Pol L1 °C äöü\\");
    // One entry of each kind, covering both sides of each choice: with and without a profile,
    // settled or not, a settle of all rows (nullopt) or of a list, and a rename with and without a
    // comment.
    const JournalEntry entries[] = {
        Added(0, kCb7, awkward),
        JournalRow{kStart, QString(), Row(QStringLiteral("Mpi:0"), QStringLiteral("3")), true},
        SavedAll(5, kCb7),
        JournalSettle{kStart, QString(), QList<MeasurementRow>{awkward, Row("x", "y")}},
        Renamed(6, kCb7, awkward, QStringLiteral("L1 \"ä\""), QStringLiteral("Pol\t1 °C\\")),
        Renamed(7, QString(), Row("Mpi:0", "3"), QString()),
    };
    for (const JournalEntry& entry : entries) {
        const QByteArray line = JournalLine(entry);
        EXPECT_TRUE(line.endsWith('\n'));
        // A newline inside an entry would split it into two journal lines, so each line holds
        // exactly one, at its end.
        EXPECT_EQ(line.count('\n'), 1) << "one entry, one line";
        EXPECT_EQ(ParseJournalLine(line), entry) << line.toStdString();
    }
}

TEST(JournalLines, WhatDoesNotReadIsPassedOver) {
    const QByteArray good = JournalLine(Added(0, kCb7, Row("Mp:1", "1")));
    // Each sample breaks one rule: a cut line, an object without the needed keys, a non-object, an
    // unreadable time, a row that is not an array of texts, a settle whose profile or rows have
    // the wrong type, a rename missing or mistyping a key, and a valid rename line with its end
    // cut off.
    const QByteArray damaged[] = {
        good.left(good.size() / 2),
        "{}",
        "[1,2]",
        R"({"at":"yesterday","profile":"/p","row":[]})",
        R"({"at":"2026-12-01T08:30:00.000Z","profile":"/p","row":"text"})",
        R"({"at":"2026-12-01T08:30:00.000Z","profile":"/p","row":[1]})",
        R"({"at":"2026-12-01T08:30:00.000Z","saved":3})",
        R"({"at":"2026-12-01T08:30:00.000Z","saved":"/p","rows":[["a"],"b"]})",
        R"({"at":"2026-12-01T08:30:00.000Z","renamed":"/p","row":"a","point":"L1","comment":""})",
        R"({"at":"2026-12-01T08:30:00.000Z","renamed":"/p","row":["a"],"comment":""})",
        R"({"at":"2026-12-01T08:30:00.000Z","renamed":"/p","row":["a"],"point":"L1","comment":7})",
        R"({"at":"2026-12-01T08:30:00.000Z","renamed":"/p","row":["a"],"point":["L1"]})",
        JournalLine(Renamed(0, kCb7, Row("Mp:1", "1"), "L1")).chopped(9),
    };
    for (const QByteArray& line : damaged) {
        // A line that breaks any rule yields nullopt, never a partial entry.
        EXPECT_FALSE(ParseJournalLine(line).has_value()) << line.toStdString();
    }
    // A crash tore the middle line: the lines around it still count.
    const QList<JournalEntry> entries =
        ParseJournal(good + damaged[0] + "\n\n" + JournalLine(SavedAll(1, kCb7)));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(std::holds_alternative<JournalSettle>(entries[1]));
}

TEST(JournalSettling, ASaveSettlesTheRowsBeforeIt) {
    const MeasurementRow a = Row("Mp:1", "1");
    const MeasurementRow b = Row("Mpi:0", "2");
    const MeasurementRow c = Row("Mp:2", "3");
    struct Case {
        const char* what;
        QList<JournalEntry> entries;
        std::vector<bool> settled;  // per row, in order
    };
    // SettleRows replays the entries in order and marks each added row settled or not. A save
    // covers only rows journaled before it and only rows of its own profile, the empty profile
    // included; a listed settle matches one unsettled row per listed row, oldest first, so of two
    // equal b rows only the first settles.
    const Case cases[] = {
        {"nothing saved", {Added(0, kCb7, a), Added(1, kCb7, c)}, {false, false}},
        {"the profile saved: all its earlier rows, not later ones",
         {Added(0, kCb7, a), Added(1, kCb7, c), SavedAll(2, kCb7), Added(3, kCb7, a)},
         {true, true, false}},
        {"another profile's save settles nothing here",
         {Added(0, kCb7, a), SavedAll(1, kCb8)},
         {false}},
        {"rows of no profile settle only as listed, once each",
         {Added(0, QString(), b), Added(1, QString(), b), Added(2, QString(), c),
          JournalSettle{kStart.addSecs(180), QString(), QList<MeasurementRow>{b}}},
         {true, false, false}},
        {"a save of no profile settles those rows of it",
         {Added(0, QString(), b), Added(1, kCb7, b), SavedAll(2, QString())},
         {true, false}},
        {"a row already settled stays so",
         {JournalRow{kStart, kCb7, a, true}, Added(1, kCb7, a)},
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // There is one JournalRow per added row, in journal order, with renames already applied.
        const QList<JournalRow> rows = SettleRows(c.entries);
        ASSERT_EQ(rows.size(), static_cast<qsizetype>(c.settled.size()));
        for (qsizetype i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].settled, c.settled[static_cast<std::size_t>(i)]) << "row " << i;
    }
}

TEST(JournalSettling, ARenameNamesTheUnsettledRowAsItWasListed) {
    const MeasurementRow a = Row("Mp:1", "1");
    const MeasurementRow b = Row("Mpi:0", "2");
    struct Case {
        const char* what;
        QList<JournalEntry> entries;
        QStringList points;         // per row, in order
        std::vector<bool> settled;  // per row, in order
    };
    // A rename applies to the oldest unsettled row of its profile that equals listed as it stands
    // after earlier renames; settled rows, rows of another profile and rows added after the rename
    // are left alone. A later settle matches by the new name, so a, listed under its old name
    // after becoming L2, stays unsettled.
    const Case cases[] = {
        {"renamed", {Added(0, kCb7, a), Renamed(1, kCb7, a, "L1")}, {"L1"}, {false}},
        {"renamed twice: the last name, the second edit naming the row as the first left it",
         {Added(0, kCb7, a), Renamed(1, kCb7, a, "L1"), Renamed(2, kCb7, Named(a, "L1"), "L2")},
         {"L2"},
         {false}},
        {"the row's first name no longer names it",
         {Added(0, kCb7, a), Renamed(1, kCb7, a, "L1"), Renamed(2, kCb7, a, "L2")},
         {"L1"},
         {false}},
        {"a row the profile's file holds keeps its name",
         {Added(0, kCb7, a), SavedAll(1, kCb7), Renamed(2, kCb7, a, "L1")},
         {"Mp:1"},
         {true}},
        {"another profile's row keeps its name",
         {Added(0, kCb8, a), Renamed(1, kCb7, a, "L1")},
         {"Mp:1"},
         {false}},
        {"a row added after the rename keeps its name",
         {Renamed(0, kCb7, a, "L1"), Added(1, kCb7, a)},
         {"Mp:1"},
         {false}},
        {"of rows alike, one at a time, oldest first",
         {Added(0, QString(), b), Added(1, QString(), b), Renamed(2, QString(), b, "L1"),
          Renamed(3, QString(), b, "L2")},
         {"L1", "L2"},
         {false, false}},
        {"a settle lists the row by its new name",
         {Added(0, QString(), b), Added(1, QString(), a), Renamed(2, QString(), b, "L1"),
          Renamed(3, QString(), a, "L2"),
          JournalSettle{kStart.addSecs(240), QString(), QList<MeasurementRow>{Named(b, "L1"), a}}},
         {"L1", "L2"},
         {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<JournalRow> rows = SettleRows(c.entries);
        QStringList points;
        std::vector<bool> settled;
        for (const JournalRow& row : rows) {
            points << row.row.point;
            settled.push_back(row.settled);
        }
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(settled, c.settled);
    }
    // The comment changes with the point; the rest of the row and its time stay.
    const QList<JournalRow> rows =
        SettleRows({Added(0, kCb7, a), Renamed(5, kCb7, a, "L1", "Pol 1")});
    EXPECT_EQ(rows, (QList<JournalRow>{Added(0, kCb7, Named(a, "L1", "Pol 1"))}));
}

TEST(JournalSettling, RowsExpireAfterTheirDays) {
    const QDateTime now = kStart.addDays(100);
    struct Case {
        int ageDays;
        int ageExtraSeconds;
        bool settled;
        bool kept;
    };
    // Settled rows are kept under 30 days and unsettled ones under 90, counted from the row's own
    // time to now: one second short of the limit is kept, exactly the limit is dropped, and a row
    // dated after now (age -1 day) is kept.
    const Case cases[] = {
        {29, 86399, true, true}, {30, 0, true, false}, {89, 86399, false, true},
        {90, 0, false, false},   {0, 0, false, true},  {-1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ageDays << " days " << (c.settled ? "settled" : ""));
        const JournalRow row{now.addDays(-c.ageDays).addSecs(-c.ageExtraSeconds), kCb7,
                             Row("Mp:1", "1"), c.settled};
        // WithoutExpired judges each row only by its own time and settled flag against now.
        EXPECT_EQ(WithoutExpired({row}, now).size(), c.kept ? 1 : 0);
    }
}

TEST(JournalRecovery, OnlyTheProfilesUnsettledRowsNotAlreadyListed) {
    const MeasurementRow a = Row("Mp:1", "1");
    const MeasurementRow b = Row("Mp:2", "2");
    // CB7's unsettled rows are a, a and b; CB8's b, the settled b and the b of no profile do not
    // count for CB7.
    const QList<JournalRow> rows = {
        Added(0, kCb7, a), Added(1, kCb7, a),       Added(2, kCb8, b),
        Added(3, kCb7, b), {kStart, kCb7, b, true}, Added(4, QString(), b),
    };
    EXPECT_EQ(RowsToRecover(rows, kCb7, {}), (QList<MeasurementRow>{a, a, b}));
    EXPECT_EQ(RowsToRecover(rows, kCb7, {a}), (QList<MeasurementRow>{a, b}))
        << "a row the file already holds is counted off once";
    // Each row the file holds cancels one equal unsettled row, so {a, a, b} cancels all three.
    EXPECT_EQ(RowsToRecover(rows, kCb7, {a, a, b}), QList<MeasurementRow>{});
    // The empty profile recovers its own rows just like any named one.
    EXPECT_EQ(RowsToRecover(rows, QString(), {}), QList<MeasurementRow>{b});
    EXPECT_EQ(AdoptedRows(rows, QStringLiteral("/data/CB9"), {a, b, b}), QList<MeasurementRow>{b})
        << "only rows of no profile are adopted by a save";
    EXPECT_EQ(AdoptedRows(rows, kCb7, {a, b}), QList<MeasurementRow>{})
        << "the listed b is CB7's own unsaved b";
    // The saved profile's own unsettled rows take the listed rows first, and only what is left is
    // matched against rows of no profile: for CB7 and {a, b, b}, a and b go to CB7's own rows and
    // the second b adopts the b of no profile.
    EXPECT_EQ(AdoptedRows(rows, kCb7, {a, b, b}), QList<MeasurementRow>{b});
}

// A row saved moments before a crash comes back from its profile's file with the blanks of its
// zones ("Mp:3      ") and in the file's character set, while the journal holds it as listed:
// it is the same row, neither offered again nor left unsettled.
TEST(JournalRecovery, ARowReadBackFromItsFileIsTheRowListed) {
    // The trailing blank in the point and the emoji in the comment make the listed row differ from
    // its file form, which pads the point and turns the emoji into '?'.
    MeasurementRow listed = Row(QStringLiteral("Mp:3 "), QStringLiteral("1234.5"));
    listed.comment = QStringLiteral("L1 \U0001F600");
    // The row goes through the measurement file's line form and back, as a save followed by a read
    // would take it.
    const MeasurementRow readBack = RowFromMeasurementLine(MeasurementLine(listed));
    ASSERT_EQ(readBack.point, "Mp:3      ");
    ASSERT_EQ(readBack.comment, "L1 ?");

    const QList<JournalRow> rows = {Added(0, kCb7, listed), Added(1, QString(), listed)};
    // Matching ignores trailing blanks and compares in the file's character set, so readBack
    // cancels listed.
    EXPECT_EQ(RowsToRecover(rows, kCb7, {readBack}), QList<MeasurementRow>{});
    EXPECT_EQ(AdoptedRows(rows, kCb8, {readBack}), QList<MeasurementRow>{listed})
        << "a row of no profile, saved with CB8";
    const QList<JournalRow> settled =
        SettleRows({Added(0, QString(), listed),
                    JournalSettle{kStart, QString(), QList<MeasurementRow>{readBack}}});
    // A listed settle matches by the same rule.
    EXPECT_TRUE(settled.at(0).settled);

    // Beyond blanks at the end, a text that differs is another row.
    for (QString MeasurementRow::*field : {&MeasurementRow::point, &MeasurementRow::value}) {
        MeasurementRow other = readBack;
        (other.*field).prepend(u' ');
        EXPECT_EQ(RowsToRecover(rows, kCb7, {other}), QList<MeasurementRow>{listed})
            << (other.*field).toStdString();
    }
}

// The journal file in a temporary folder; each journal object plays one run of the program.
class JournalOnDisk : public testing::Test {
  protected:
    // A new object on the same file stands for the next run and reads what earlier runs left
    // behind.
    RecoveryJournal Journal() { return RecoveryJournal(files, clock, folder.filePath("j")); }
    // Moves the fixed clock forward, so expiry can be tested without waiting.
    void Later(int days) { clock.now = clock.now.addDays(days); }
    QByteArray FileBytes() {
        QFile file(folder.filePath("j"));
        // An absent file reads as empty, so its line count is 0.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    platform::DiskFiles files;
    testing_support::FixedClock clock;
    const MeasurementRow a = Row("Mp:1", "1");
    const MeasurementRow b = Row("Mp:2", "2");
};

TEST_F(JournalOnDisk, RowsOfARunThatEndedUncleanAreOfferedUntilSaved) {
    {
        RecoveryJournal run = Journal();
        EXPECT_TRUE(run.Add(kCb7, a));
        EXPECT_EQ(FileBytes().count('\n'), 1) << "on the disk at once";
        EXPECT_TRUE(run.Add(kCb7, b));
        EXPECT_TRUE(run.Add(QString(), b));
    }  // the program dies
    // A new run compacts first and then offers, per profile, what is still unsaved.
    RecoveryJournal next = Journal();
    EXPECT_TRUE(next.Compact());
    EXPECT_EQ(next.Unsaved(kCb7, {}), (QList<MeasurementRow>{a, b}));
    EXPECT_EQ(next.Unsaved(QString(), {}), QList<MeasurementRow>{b});

    // The operator deleted row a before saving: it is not offered again either.
    EXPECT_TRUE(next.ProfileWritten(kCb7, {b}));
    EXPECT_EQ(next.Unsaved(kCb7, {}), QList<MeasurementRow>{});
    EXPECT_EQ(next.Unsaved(QString(), {}), QList<MeasurementRow>{b})
        << "the lists held CB7's own b, not the one of no profile";
}

TEST_F(JournalOnDisk, RenamedRowsComeBackAsLastShown) {
    const MeasurementRow first = Named(a, "L1", "Pol 1");
    const MeasurementRow last = Named(a, "L2", "Pol 2");
    {
        RecoveryJournal run = Journal();
        ASSERT_TRUE(run.Add(kCb7, a));
        ASSERT_TRUE(run.Add(kCb7, b));
        // The second rename names the row as the first one left it, as the screen would show it.
        ASSERT_TRUE(run.Rename(kCb7, a, first.point, first.comment));
        ASSERT_TRUE(run.Rename(kCb7, first, last.point, last.comment));
        EXPECT_EQ(FileBytes().count('\n'), 4) << "on the disk at once";
        const QByteArray before = FileBytes();
        ASSERT_TRUE(run.Rename(kCb7, b, b.point, b.comment));
        EXPECT_EQ(FileBytes(), before) << "an edit that changed nothing is no rename";
        EXPECT_EQ(run.Unsaved(kCb7, {}), (QList<MeasurementRow>{last, b}));
    }  // the program dies
    {
        RecoveryJournal next = Journal();
        ASSERT_TRUE(next.Compact());
        EXPECT_EQ(FileBytes().count('\n'), 2) << "the renames folded into their row";
        EXPECT_EQ(next.Unsaved(kCb7, {}), (QList<MeasurementRow>{last, b}));
    }
    RecoveryJournal third = Journal();
    EXPECT_EQ(third.Unsaved(kCb7, {}), (QList<MeasurementRow>{last, b})) << "as compacted";
    // Saved just before a crash: its file gives the renamed row back with its blanks.
    EXPECT_EQ(third.Unsaved(kCb7, {RowFromMeasurementLine(MeasurementLine(last))}),
              QList<MeasurementRow>{b});
    // Saving the rows as shown settles both of them.
    ASSERT_TRUE(third.ProfileWritten(kCb7, {last, b}));
    EXPECT_EQ(third.Unsaved(kCb7, {}), QList<MeasurementRow>{});
}

TEST_F(JournalOnDisk, ARowRenamedAndSavedIsNotOffered) {
    RecoveryJournal journal = Journal();
    // Renamed after the save: its file holds it.
    ASSERT_TRUE(journal.Add(kCb7, a));
    ASSERT_TRUE(journal.ProfileWritten(kCb7, {a}));
    ASSERT_TRUE(journal.Rename(kCb7, a, "L1", ""));
    // Of no profile, renamed, then saved with a profile.
    ASSERT_TRUE(journal.Add(QString(), b));
    ASSERT_TRUE(journal.Rename(QString(), b, "L2", ""));
    ASSERT_TRUE(journal.ProfileWritten(kCb8, {Named(b, "L2")}));
    RecoveryJournal next = Journal();
    // The run that wrote the entries and a new run reading only the file must agree.
    for (RecoveryJournal* run : {&journal, &next}) {
        EXPECT_EQ(run->Unsaved(kCb7, {}), QList<MeasurementRow>{});
        EXPECT_EQ(run->Unsaved(QString(), {}), QList<MeasurementRow>{});
    }
}

TEST_F(JournalOnDisk, RowsOfNoProfileSettleWhenSavedWithAProfile) {
    RecoveryJournal journal = Journal();
    ASSERT_TRUE(journal.Add(QString(), a));
    ASSERT_TRUE(journal.Add(QString(), b));
    // Saving CB8 with a adopts the row a of no profile and settles it; b stays open.
    ASSERT_TRUE(journal.ProfileWritten(kCb8, {a}));
    EXPECT_EQ(journal.Unsaved(QString(), {}), QList<MeasurementRow>{b});
    // Discard settles the given rows of no profile, so they are no longer offered.
    ASSERT_TRUE(journal.Discard(QString(), {b}));
    EXPECT_EQ(journal.Unsaved(QString(), {}), QList<MeasurementRow>{});
}

TEST_F(JournalOnDisk, CompactionDropsExpiredRowsAndKeepsTheRest) {
    RecoveryJournal journal = Journal();
    ASSERT_TRUE(journal.Add(kCb7, a));
    ASSERT_TRUE(journal.ProfileWritten(kCb7, {a}));
    ASSERT_TRUE(journal.Add(kCb8, b));
    // Thirty-one days on, a's settled row is past its 30 days, while b, unsettled, has 90.
    Later(31);
    ASSERT_TRUE(journal.Add(kCb8, a));
    ASSERT_TRUE(journal.Compact());
    EXPECT_EQ(FileBytes().count('\n'), 2) << "the settled row and the save are gone";
    EXPECT_EQ(journal.Unsaved(kCb8, {}), (QList<MeasurementRow>{b, a}));
    const QByteArray compacted = FileBytes();
    ASSERT_TRUE(journal.Compact());
    EXPECT_EQ(FileBytes(), compacted) << "nothing to do the second time";
    // Another 60 days make b 91 days old, while the a added after the first wait is 60 days old.
    Later(60);
    ASSERT_TRUE(journal.Compact());
    EXPECT_EQ(journal.Unsaved(kCb8, {}), QList<MeasurementRow>{a}) << "b is past its 90 days";
}

TEST_F(JournalOnDisk, ATornLineCostsOnlyItself) {
    // A crash in the middle of an append, or a write that failed half-way.
    struct TearingFiles : platform::DiskFiles {
        bool tear = false;
        // When tear is set, writes only the first half of the bytes, without their trailing
        // newline, and reports failure.
        bool Append(const QString& path, const QByteArray& bytes) override {
            if (!tear) return DiskFiles::Append(path, bytes);
            DiskFiles::Append(path, bytes.left(bytes.size() / 2));
            return false;
        }
    } tearing;
    RecoveryJournal journal(tearing, clock, folder.filePath("j"));
    ASSERT_TRUE(journal.Add(kCb7, a));
    tearing.tear = true;
    // Add passes on the failed append.
    EXPECT_FALSE(journal.Add(kCb7, Row("Mp:3", "torn")));
    tearing.tear = false;
    // b is appended after the half line; only the torn row is lost, and b still reads.
    EXPECT_TRUE(journal.Add(kCb7, b));
    EXPECT_EQ(journal.Unsaved(kCb7, {}), (QList<MeasurementRow>{a, b}));

    // Torn by a crash: the next run's compaction mends the end before anything is appended.
    QFile file(folder.filePath("j"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    // A line cut inside its time, with no newline, left at the end of the file.
    file.write(R"({"at":"2026-12)");
    file.close();
    RecoveryJournal next = Journal();
    ASSERT_TRUE(next.Compact());
    ASSERT_TRUE(next.Add(kCb7, a));
    // The new a reads back after b, so the fragment cost no neighbouring row.
    EXPECT_EQ(next.Unsaved(kCb7, {}), (QList<MeasurementRow>{a, b, a}));
}

TEST_F(JournalOnDisk, AJournalThatCannotBeWrittenSaysSo) {
    // The folder "missing" is never created, so every append fails.
    RecoveryJournal journal(files, clock, folder.filePath("missing/j"));
    EXPECT_FALSE(journal.Add(kCb7, a));
    EXPECT_FALSE(journal.Rename(kCb7, a, "L1", ""));
    // Nothing was written, so nothing is offered.
    EXPECT_EQ(journal.Unsaved(kCb7, {}), QList<MeasurementRow>{});
    EXPECT_TRUE(journal.Compact()) << "no journal yet is nothing to compact";
}

TEST(JournalPlace, BesideTheSettingsFile) {
    // The journal takes the settings file's folder and the fixed name measurements.journal.
    EXPECT_EQ(JournalPathBeside(QStringLiteral("/home/op/.config/brantor/brantor-win.conf")),
              QStringLiteral("/home/op/.config/brantor/measurements.journal"));
}

}  // namespace
}  // namespace brantor::records
