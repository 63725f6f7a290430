// The open test object without a window: opening its files in any letter case, each change of
// its rows as the journal and the changed state learn of it, saving, what a cancelled question
// leaves, and the journal's entries across an unclean end, in a real temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <optional>

#include "platform/settings_store.h"
#include "records/profile_store.h"
#include "records/recovery_journal.h"
#include "records/test_object.h"
#include "support/failing_files.h"
#include "support/fixed_clock.h"

namespace brantor::records {
namespace {

const ProfileHeader kHeader{"CB7", "T-100", "OP1"};
const QStringList kPoles = {"L1", "L2", "L3"};

MeasurementRow Row(const QString& point, const QString& value) {
    MeasurementRow row;
    row.point = point;
    row.date = QStringLiteral("07.03.24");
    row.time = QStringLiteral("12:00:00");
    row.value = value;
    row.unit = QStringLiteral("uOhm");
    return row;
}

// What each file of a whole profile holds: a header, one comment line, two measurements (L2 the
// newer), an upper limit of 100 µΩ and the plan L1, L2, L3.
std::map<QString, QByteArray> WholeProfile() {
    Limits limits;
    limits.upperMicroOhm = 100;
    return {{".hed", FileBytes(HeaderFileLines(kHeader)).bytes},
            {".cmt", FileBytes({"yearly check"}).bytes},
            {".mvs", MeasurementFileBytes({Row("L2", "120.0"), Row("L1", "90.0")}).bytes},
            {".lim", LimitsFile(limits)},
            {".pln", PlanFile(kPoles).bytes}};
}

// The operator's answers to the object's questions, and the questions asked.
struct Answers : TestObjectQuestions {
    bool AskToRecover(int rows) override {
        asked << QStringLiteral("recover %1?").arg(rows);
        return recover;
    }
    std::optional<QString> CreateProfileForLists() override {
        asked << QStringLiteral("create a profile?");
        if (!created) return std::nullopt;
        EXPECT_TRUE(CreateProfileFiles(files, *created, kHeader).Succeeded());
        return created;
    }

    explicit Answers(platform::Files& disk) : files(disk) {}
    platform::Files& files;
    bool recover = true;
    std::optional<QString> created;  // the base of the profile the new-object dialog creates
    QStringList asked;
};

// A test object in a temporary folder, with its journal, a settings store and the operator's
// answers; what the object tells is heard as short lines. Files are put in place and looked at
// beside the object, not through it.
struct ObjectOnDisk {
    ObjectOnDisk() {
        QObject::connect(&object, &TestObject::Opened, [this] { heard << "opened"; });
        QObject::connect(&object, &TestObject::Closed, [this] { heard << "closed"; });
        QObject::connect(&object, &TestObject::ChangeMarked,
                         [this](bool changed) { heard << (changed ? "changed" : "unchanged"); });
        QObject::connect(&object, &TestObject::Saved, [this] { heard << "saved"; });
        QObject::connect(&object, &TestObject::JournalNotKept,
                         [this] { heard << "journal not kept"; });
        QObject::connect(&object, &TestObject::NotSaved,
                         [this](const QString& path) { heard << "not saved " + path; });
        QObject::connect(&object, &TestObject::CharactersReplaced, [this] { heard << "replaced"; });
        QObject::connect(&object, &TestObject::FileCorrupt,
                         [this](const QString& extension) { heard << "corrupt " + extension; });
    }

    void Put(const QString& extension, const QByteArray& bytes) const {
        QFile file(base + extension);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Every file of the whole profile under the extensions given, in their order.
    void PutProfile(const QStringList& extensions) const {
        const std::map<QString, QByteArray> files = WholeProfile();
        for (const QString& extension : extensions) Put(extension, files.at(extension.toLower()));
    }
    std::optional<QByteArray> Bytes(const QString& extension) const {
        QFile file(base + extension);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return file.readAll();
    }
    // The object's files in the folder.
    QStringList Names() const {
        return QDir(QFileInfo(base).path()).entryList({"CB7.*"}, QDir::Files, QDir::Name);
    }
    void Open() { object.Open(base, ReadProfileFiles(files, base)); }
    QStringList Points() const {
        QStringList points;
        for (const MeasurementRow& row : object.Measurements().Rows()) points << row.point;
        return points;
    }
    // The journal's entries in order, each as a line: what it is, the profile it names ("CB7" or
    // "none") and the row's point.
    QStringList Journalled() const {
        QFile file(journal.Path());
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly)) return lines;
        const auto profile = [this](const QString& path) {
            return path.isEmpty() ? QStringLiteral("none") : path == base ? "CB7" : path;
        };
        for (const JournalEntry& entry : ParseJournal(file.readAll())) {
            if (const auto* added = std::get_if<JournalRow>(&entry)) {
                lines << "added " + profile(added->profile) + " " + added->row.point;
            } else if (const auto* renamed = std::get_if<JournalRename>(&entry)) {
                lines << "renamed " + profile(renamed->profile) + " " + renamed->row.point +
                             " to " + renamed->point;
            } else {
                const auto& settled = std::get<JournalSettle>(entry);
                lines << "settled " + profile(settled.profile) +
                             (settled.rows ? QStringLiteral(" %1 rows").arg(settled.rows->size())
                                           : QString());
            }
        }
        return lines;
    }

    QTemporaryDir dir;
    QString base = dir.filePath("CB7");
    testing_support::FailingFiles files;
    testing_support::FixedClock clock;
    platform::SettingsStore settings{dir.filePath("brantor-win.conf")};
    RecoveryJournal journal{files, clock, JournalPathBeside(settings.FileName())};
    Answers answers{files};
    TestObject object{files, RowKeeping{journal, answers, settings}};
    QStringList heard;
};

TEST(TestObjectOpen, ReadsEveryFileBesideItWhateverItsLetterCase) {
    struct Case {
        const char* name;
        QStringList extensions;               // the files on disk
        std::map<QString, QByteArray> other;  // files with other bytes than the whole profile's
        bool open;
        QStringList lines;
        int rows;
        std::optional<double> upperLimit;
        QString nextPoint;
        QString corrupt;
    };
    const QStringList all = {".hed", ".cmt", ".mvs", ".lim", ".pln"};
    const Case cases[] = {
        {"lower case", all, {}, true, {"yearly check"}, 2, 100, "L3", ""},
        {"upper case",
         {".HED", ".CMT", ".MVS", ".LIM", ".PLN"},
         {},
         true,
         {"yearly check"},
         2,
         100,
         "L3",
         ""},
        {"mixed",
         {".Hed", ".cmt", ".MVS", ".Lim", ".pln"},
         {},
         true,
         {"yearly check"},
         2,
         100,
         "L3",
         ""},
        {"without limits and plan",
         {".hed", ".cmt", ".mvs"},
         {},
         true,
         {"yearly check"},
         2,
         {},
         "",
         ""},
        {"without a header", {".cmt", ".mvs", ".lim", ".pln"}, {}, false, {}, 0, {}, "", ""},
        {"a damaged header", all, {{".hed", "Object Id\r\nCB7\r\n"}}, false, {}, 0, {}, "", ".hed"},
        {"damaged measurements", all, {{".mvs", ""}}, true, {"yearly check"}, 0, 100, "L1", ".mvs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectOnDisk disk;
        disk.PutProfile(c.extensions);
        for (const auto& [extension, bytes] : c.other) disk.Put(extension, bytes);

        disk.Open();

        const TestObject& object = disk.object;
        EXPECT_EQ(object.IsOpen(), c.open);
        EXPECT_EQ(object.Base(), disk.base) << "kept also when the header does not read";
        EXPECT_EQ(object.Header(), c.open ? kHeader : ProfileHeader{});
        EXPECT_EQ(object.Comments().Lines(), c.lines);
        EXPECT_EQ(object.Measurements().rowCount(), c.rows);
        EXPECT_EQ(object.Measurements().JudgedLimits().upperMicroOhm, c.upperLimit);
        EXPECT_EQ(NextPointName(object.Plan()), c.nextPoint) << "after the newest row, L2";
        EXPECT_EQ(disk.heard.contains("opened"), c.open);
        EXPECT_EQ(disk.heard.filter("corrupt"),
                  c.corrupt.isEmpty() ? QStringList{} : QStringList{"corrupt " + c.corrupt});
        EXPECT_FALSE(object.Changed()) << "a profile read is no change";
        const QStringList header = c.extensions.filter(".hed", Qt::CaseInsensitive);
        EXPECT_EQ(object.FilePath(".hed"), disk.base + header.value(0, ".hed"));
    }
}

// Each change of the rows, on an object opened with its plan: what the list, the plan, the
// changed state and the journal make of it.
TEST(TestObjectChanges, EachReachesTheListsTheJournalAndTheChangedState) {
    struct Case {
        const char* name;
        std::function<void(TestObject&)> change;
        QStringList points;  // newest first
        QStringList lines;   // the comment lines saved
        QString nextPoint;
        bool changed;
        QStringList journalled;
    };
    const QString l1 = "L1        ";  // as read back from the file
    const QString l2 = "L2        ";
    const Case cases[] = {
        {"a measurement, named by the plan",
         [](TestObject& o) { o.ListMeasurement(Row("Mp:3 ", "80.0")); },
         {"L3", l2, l1},
         {"yearly check"},
         "L1",
         true,
         {"added CB7 L3"}},
        {"a row of the readout, which marks the change once it has ended",
         [](TestObject& o) { o.ListReadRow(Row("Mpi:0 ", "80.0")); },
         {"Mpi:0 ", l2, l1},
         {"yearly check"},
         "L3",
         false,
         {"added CB7 Mpi:0 "}},
        {"a row renamed",
         [](TestObject& o) { o.RenameMeasurement(1, "L3", "Pol 3"); },
         {l2, "L3"},
         {"yearly check"},
         "L3",
         true,
         {"renamed CB7 " + l1 + " to L3"}},
        {"a row given the name it had",
         [&l2](TestObject& o) { o.RenameMeasurement(0, l2, ""); },
         {l2, l1},
         {"yearly check"},
         "L3",
         true,
         {}},
        {"a row deleted, which the journal keeps",
         [](TestObject& o) { o.DeleteMeasurement(0); },
         {l1},
         {"yearly check"},
         "L3",
         true,
         {}},
        {"a comment line edited",
         [](TestObject& o) { o.SetComment(0, "dry"); },
         {l2, l1},
         {"dry"},
         "L3",
         true,
         {}},
        {"a comment line deleted",
         [](TestObject& o) { o.DeleteCommentLine(0); },
         {l2, l1},
         {},
         "L3",
         true,
         {}},
        {"the new-line row taken, no change by itself",
         [](TestObject& o) { o.TakeNewLineRow(1); },
         {l2, l1},
         {"yearly check", ""},
         "L3",
         false,
         {}},
        {"the comment list clicked",
         [](TestObject& o) { o.MarkChanged(); },
         {l2, l1},
         {"yearly check"},
         "L3",
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectOnDisk disk;
        disk.PutProfile({".hed", ".cmt", ".mvs", ".pln"});
        disk.Open();
        disk.heard.clear();

        c.change(disk.object);

        EXPECT_EQ(disk.Points(), c.points);
        EXPECT_EQ(disk.object.Comments().Lines(), c.lines);
        EXPECT_EQ(NextPointName(disk.object.Plan()), c.nextPoint);
        EXPECT_EQ(disk.object.Changed(), c.changed);
        EXPECT_EQ(disk.heard.count("changed"), c.changed ? 1 : 0);
        EXPECT_EQ(disk.Journalled(), c.journalled);
    }
}

// Rows listed with no object open are journalled under none; a journal that cannot keep a row
// does not stop the listing and is told.
TEST(TestObjectChanges, RowsWithoutAnObjectAndAJournalThatCannotKeepThem) {
    ObjectOnDisk disk;
    disk.object.ListReadRow(Row("Mpi:0 ", "1.0"));
    EXPECT_EQ(disk.Journalled(), QStringList{"added none Mpi:0 "});
    EXPECT_TRUE(disk.heard.isEmpty());

    disk.files.failingSuffixes = {"measurements.journal"};
    disk.object.ListReadRow(Row("Mpi:1 ", "1.0"));
    EXPECT_EQ(disk.Points(), (QStringList{"Mpi:1 ", "Mpi:0 "}));
    EXPECT_EQ(disk.heard, QStringList{"journal not kept"});
}

TEST(TestObjectSave, WritesTheListsIntoTheFilesAndSettlesTheJournal) {
    struct Case {
        const char* name;
        bool changed;         // before
        bool failing;         // the measurement file cannot be written
        bool keepingTheMark;  // WriteFiles, as the save question does, instead of Save
        bool written;         // the result
        bool rewritten;       // the measurement file
        bool changedAfter;
        QStringList heard;       // "not saved" naming the measurement file
        QStringList journalled;  // after the row added
    };
    const Case cases[] = {
        {"Save", true, false, false, true, true, false, {"saved", "unchanged"}, {"settled CB7"}},
        {"Save without changes writes nothing", false, false, false, true, false, false, {}, {}},
        {"the save question's Yes keeps the mark",
         true,
         false,
         true,
         true,
         true,
         true,
         {"saved"},
         {"settled CB7"}},
        {"a failed write", true, true, false, false, false, true, {"not saved"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectOnDisk disk;
        disk.PutProfile({".HED", ".CMT", ".MVS"});
        disk.Open();
        disk.object.ListReadRow(Row("Mpi:0 ", "80.0"));
        if (c.changed) disk.object.MarkChanged();
        const QByteArray before = *disk.Bytes(".MVS");
        if (c.failing) disk.files.failingSuffixes = {".MVS"};
        disk.heard.clear();

        const bool written = c.keepingTheMark ? disk.object.WriteFiles() : disk.object.Save();

        EXPECT_EQ(written, c.written);
        EXPECT_EQ(disk.object.Changed(), c.changedAfter);
        QStringList heard = c.heard;
        heard.replaceInStrings("not saved", "not saved " + disk.base + ".MVS");
        EXPECT_EQ(disk.heard, heard);
        EXPECT_EQ(disk.Journalled(), QStringList{"added CB7 Mpi:0 "} + c.journalled);
        EXPECT_EQ(*disk.Bytes(".MVS") != before, c.rewritten);
        EXPECT_EQ(disk.Names(), (QStringList{"CB7.CMT", "CB7.HED", "CB7.MVS"}))
            << "under the names they have";
    }
}

// Rows listed while no object is open: Save asks for a profile for them. Cancelled, nothing is
// written and nothing changes; created, the lists become the new object's, which starts with its
// type's plan, and the journal settles their rows.
TEST(TestObjectSave, ListsWithoutAnObjectGoIntoAProfileCreatedForThem) {
    ObjectOnDisk disk;
    StoreTypePlan(disk.settings, kHeader.objectType, kPoles);
    EXPECT_TRUE(disk.object.Save()) << "nothing changed";
    disk.object.MarkChanged();
    EXPECT_TRUE(disk.object.Save()) << "nothing listed: nothing to save, nowhere to save it";
    EXPECT_TRUE(disk.answers.asked.isEmpty());

    disk.object.ListReadRow(Row("Mpi:0 ", "80.0"));
    disk.object.MarkChanged();
    EXPECT_FALSE(disk.object.Save());
    EXPECT_EQ(disk.answers.asked, QStringList{"create a profile?"});
    EXPECT_FALSE(disk.object.IsOpen());
    EXPECT_TRUE(disk.object.Changed());
    EXPECT_TRUE(disk.Names().isEmpty());

    disk.answers.created = disk.base;
    disk.heard.clear();
    EXPECT_TRUE(disk.object.Save());
    EXPECT_TRUE(disk.object.IsOpen());
    EXPECT_EQ(disk.object.Header(), kHeader);
    EXPECT_FALSE(disk.object.Changed());
    EXPECT_EQ(disk.heard, (QStringList{"opened", "saved", "unchanged"}));
    EXPECT_EQ(disk.object.Comments().Lines(), QStringList{}) << "the new-line row alone";
    EXPECT_EQ(disk.object.Comments().rowCount(), 1);
    EXPECT_EQ(NextPointName(disk.object.Plan()), "L1");
    EXPECT_EQ(disk.Names(), (QStringList{"CB7.cmt", "CB7.hed", "CB7.mvs", "CB7.pln"}));
    EXPECT_EQ(disk.Journalled(), (QStringList{"added none Mpi:0 ", "settled CB7", "settled CB7",
                                              "settled none 1 rows"}));
}

// Whether leaving the lists would lose what Save would write: the save question is asked only
// then.
TEST(TestObjectUnsavedChanges, OnlyWhenChangedAndThereIsSomethingToSave) {
    struct Case {
        bool open;
        bool rows;
        bool changed;
        bool unsaved;
    };
    const Case cases[] = {
        {true, true, true, true},    {true, false, true, true},  {false, true, true, true},
        {false, false, true, false}, {true, true, false, false}, {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "open " << c.open << ", rows " << c.rows << ", changed " << c.changed);
        ObjectOnDisk disk;
        if (c.open) {
            disk.PutProfile({".hed"});
            disk.Open();
        }
        if (c.rows) disk.object.ListReadRow(Row("Mpi:0 ", "80.0"));
        if (c.changed) disk.object.MarkChanged();
        EXPECT_EQ(disk.object.HasUnsavedChanges(), c.unsaved);
    }
}

// Rows listed and never saved, the program then killed: the next opening of the object offers
// them back, once. Yes lists them as changed data; No discards them for good.
TEST(TestObjectJournal, RowsOfAnEarlierRunAreOfferedBackOnce) {
    for (const bool recover : {true, false}) {
        SCOPED_TRACE(recover ? "Yes" : "No");
        ObjectOnDisk disk;
        disk.PutProfile({".hed", ".cmt", ".mvs", ".pln"});
        disk.Open();
        disk.object.ListMeasurement(Row("Mp:3 ", "80.0"));
        disk.object.ListMeasurement(Row("Mp:4 ", "81.0"));

        RecoveryJournal nextRun(disk.files, disk.clock, disk.journal.Path());
        Answers answers(disk.files);
        answers.recover = recover;
        TestObject next(disk.files, RowKeeping{nextRun, answers, disk.settings});
        next.Open(disk.base, ReadProfileFiles(disk.files, disk.base));

        EXPECT_EQ(answers.asked, QStringList{"recover 2?"});
        EXPECT_EQ(next.Changed(), recover);
        const QStringList points = recover ? QStringList{"L1", "L3", "L2        ", "L1        "}
                                           : QStringList{"L2        ", "L1        "};
        QStringList listed;
        for (const MeasurementRow& row : next.Measurements().Rows()) listed << row.point;
        EXPECT_EQ(listed, points);
        EXPECT_EQ(NextPointName(next.Plan()), recover ? "L2" : "L3")
            << "after the newest row offered back";

        RecoveryJournal later(disk.files, disk.clock, disk.journal.Path());
        Answers laterAnswers(disk.files);
        TestObject again(disk.files, RowKeeping{later, laterAnswers, disk.settings});
        again.Open(disk.base, ReadProfileFiles(disk.files, disk.base));
        EXPECT_EQ(laterAnswers.asked, recover ? QStringList{"recover 2?"} : QStringList{})
            << "Yes listed them unsaved: they are offered again until saved";
    }
}

// A new object created over one of the same name: that one's unsaved rows settle, its limits and
// plan go (found by their names whatever the letter case), and it starts with its type's plan.
TEST(TestObjectNew, ReplacesAProfileWithoutItsRowsLimitsAndPlan) {
    ObjectOnDisk disk;
    disk.PutProfile({".HED", ".CMT", ".MVS", ".LIM", ".PLN"});
    disk.Open();
    disk.object.ListMeasurement(Row("Mp:3 ", "80.0"));
    StoreTypePlan(disk.settings, kHeader.objectType, {"A", "B"});
    ASSERT_TRUE(CreateProfileFiles(disk.files, disk.base, kHeader).Succeeded());
    disk.heard.clear();

    disk.object.New(disk.base);

    EXPECT_TRUE(disk.answers.asked.isEmpty()) << "no rows offered back";
    EXPECT_TRUE(disk.object.IsOpen());
    EXPECT_EQ(disk.object.Measurements().rowCount(), 0);
    EXPECT_EQ(disk.object.Comments().Lines(), QStringList{""});
    EXPECT_TRUE(disk.object.Measurements().JudgedLimits().Empty());
    EXPECT_EQ(disk.object.Plan(), (PlanPosition{{"A", "B"}, 0}));
    EXPECT_EQ(disk.Names(), (QStringList{"CB7.CMT", "CB7.HED", "CB7.MVS", "CB7.pln"}));
    EXPECT_EQ(disk.Journalled(), (QStringList{"added CB7 L3", "settled CB7"}));
    EXPECT_TRUE(disk.heard.contains("opened"));
}

// The limits and the plan are written under the names their files have; a failed write is told
// and changes nothing.
TEST(TestObjectLimitsAndPlan, AreWrittenUnderTheNamesTheyHave) {
    ObjectOnDisk disk;
    disk.PutProfile({".HED", ".CMT", ".MVS", ".LIM", ".PLN"});
    disk.Open();

    ASSERT_TRUE(disk.object.SetBaseline(1));
    EXPECT_EQ(disk.object.Measurements().JudgedLimits().baselines,
              (QList<RowKey>{{"L1", "07.03.24", "12:00:00"}}));
    EXPECT_TRUE(disk.Bytes(".LIM")->contains("baseline=L1|07.03.24|12:00:00"));
    ASSERT_TRUE(disk.object.StorePlan({"L3", "L1"}));
    EXPECT_EQ(*disk.Bytes(".PLN"), PlanFile({"L3", "L1"}).bytes);
    EXPECT_EQ(TypePlan(disk.settings, kHeader.objectType), (QStringList{"L3", "L1"}));
    EXPECT_EQ(disk.object.Plan(), (PlanPosition{{"L3", "L1"}, 0})) << "the same next point";
    EXPECT_EQ(disk.Names(), (QStringList{"CB7.CMT", "CB7.HED", "CB7.LIM", "CB7.MVS", "CB7.PLN"}));

    disk.heard.clear();
    disk.files.failingSuffixes = {".LIM"};
    Limits strict;
    strict.upperMicroOhm = 1;
    EXPECT_FALSE(disk.object.StoreLimits(strict));
    EXPECT_EQ(disk.heard, QStringList{"not saved " + disk.base + ".LIM"});
    EXPECT_EQ(disk.object.Measurements().JudgedLimits().upperMicroOhm, 100);

    ASSERT_TRUE(disk.object.StorePlan({}));
    EXPECT_TRUE(disk.object.Plan().points.isEmpty());
    EXPECT_EQ(disk.Names(), (QStringList{"CB7.CMT", "CB7.HED", "CB7.LIM", "CB7.MVS"}));
}

// Closed as the panel opens: no object, empty lists, nothing to save.
TEST(TestObjectClose, LeavesNothingOpenNorChanged) {
    ObjectOnDisk disk;
    disk.PutProfile({".hed", ".cmt", ".mvs", ".lim", ".pln"});
    disk.Open();
    disk.object.MarkChanged();
    disk.heard.clear();

    disk.object.Close();

    EXPECT_FALSE(disk.object.IsOpen());
    EXPECT_TRUE(disk.object.Base().isEmpty());
    EXPECT_FALSE(disk.object.HasUnsavedChanges());
    EXPECT_EQ(disk.object.Measurements().rowCount(), 0);
    EXPECT_EQ(disk.object.Comments().rowCount(), 0);
    EXPECT_TRUE(disk.object.Plan().points.isEmpty());
    EXPECT_TRUE(disk.object.Measurements().JudgedLimits().Empty());
    EXPECT_EQ(disk.heard, (QStringList{"closed", "unchanged"}));
}

}  // namespace
}  // namespace brantor::records
