// The measurement row's texts and the two list models: numbering, the new-line row, rows
// inserted at the top and deleted, and the limits' verdicts as roles.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QPersistentModelIndex>

#include <functional>

#include "platform/translations.h"
#include "records/comment_list_model.h"
#include "records/list_columns.h"
#include "records/measurement_list_model.h"
#include "records/measurement_row.h"
#include "state/app_state.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

// Each case holds one text per field in field order. RowFromTexts must put each text in its field,
// and TextsOf must give them back unchanged, with blanks, placeholders and empty texts kept.
TEST(MeasurementRowTexts, EveryTextComesBackExactlyInItsField) {
    struct Case {
        const char* what;
        QStringList texts;
    };
    const Case cases[] = {
        {"a fetched row",
         {"Mp:3 ", "24.12.13", "15:15", "1.234", "mOhm", "150", "200", "12.50", "-", "0.00380",
          "21.5", "246.66", "15.00", "45.00", "1000", "3000", "1000", "x690123", ""}},
        {"overrange and placeholders kept as texts",
         {"Mpi:37 ", "00.00.05", "00:00", "----", "uOhm", "", "0", "", "----", "", "", "", "", "",
          "", "", "", "x690999", "-"}},
        {"blanks of a file's zones kept",
         {"Mp:3      ", " 1.2 ", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
          " a comment  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Guards against a case with the wrong count, which would not test the mapping at all.
        ASSERT_EQ(c.texts.size(), kMeasurementFields);
        const MeasurementRow row = RowFromTexts(c.texts);
        EXPECT_EQ(TextsOf(row), c.texts);
        // FieldText by index must agree with TextsOf for every field.
        for (int field = 0; field < kMeasurementFields; ++field)
            EXPECT_EQ(FieldText(row, field), c.texts[field]) << field;
    }
    // Each text lands in its own named field.
    const MeasurementRow row = RowFromTexts(cases[0].texts);
    // The field positions in the first case are point 0, value 3, clamp current 8, alpha 9, serial
    // 17 and comment 18.
    EXPECT_EQ(row.point, "Mp:3 ");
    EXPECT_EQ(row.value, "1.234");
    EXPECT_EQ(row.clampCurrent, "-");
    EXPECT_EQ(row.alpha, "0.00380");
    EXPECT_EQ(row.serial, "x690123");
    // An index outside the fields gives an empty text instead of failing.
    EXPECT_EQ(FieldText(row, -1), "");
    EXPECT_EQ(FieldText(row, kMeasurementFields), "");
}

TEST(MeasurementRowTexts, MissingTextsAreEmptyAndExtraOnesIgnored) {
    // A single text fills the point and leaves every other field empty; a text beyond the last
    // field is dropped.
    EXPECT_EQ(TextsOf(RowFromTexts({"Mp:1"})),
              QStringList{"Mp:1"} + QStringList(kMeasurementFields - 1, QString()));
    QStringList tooMany(kMeasurementFields, QStringLiteral("x"));
    tooMany << QStringLiteral("beyond");
    EXPECT_EQ(TextsOf(RowFromTexts(tooMany)), QStringList(kMeasurementFields, QStringLiteral("x")));
}

TEST(MeasurementRowTexts, OnlyTheNumbersPassThroughTheNumberFunction) {
    // Every field holds "1.5" and the function appends "#" to what it is given, so the result
    // shows which fields WithNumbers treats as numbers.
    const MeasurementRow marked = WithNumbers(RowFromTexts(QStringList(kMeasurementFields, "1.5")),
                                              [](const QString& text) { return text + '#'; });
    // Fields 0, 1, 2, 4, 17 and 18 stay unmarked; the value at 3 and fields 5 to 16 are marked.
    const QStringList expected = {"1.5",  "1.5",  "1.5",  "1.5#", "1.5",  "1.5#", "1.5#",
                                  "1.5#", "1.5#", "1.5#", "1.5#", "1.5#", "1.5#", "1.5#",
                                  "1.5#", "1.5#", "1.5#", "1.5",  "1.5"};
    EXPECT_EQ(TextsOf(marked), expected)
        << "point, date, time, unit, serial number and comment stay texts";
}

// A row in µΩ on the fixed date "07.03.24", which the baseline keys used below name.
MeasurementRow Row(const QString& point, const QString& value, const QString& time) {
    MeasurementRow row;
    row.point = point;
    row.date = QStringLiteral("07.03.24");
    row.time = time;
    row.value = value;
    row.unit = QStringLiteral("uOhm");
    return row;
}

// Column 0 is the point, and the rows are read top to bottom, newest first.
QStringList Points(const MeasurementListModel& model) {
    QStringList points;
    for (int row = 0; row < model.rowCount(); ++row)
        points << model.index(row, 0).data().toString();
    return points;
}

TEST(MeasurementListModel, NewRowsGoOnTopAndTheNumberFollowsTheRows) {
    MeasurementListModel model;
    // The next number follows the count of rows: 1 when the list is empty, 4 after three inserts,
    // 3 after a removal even though "Mp:3 " is still listed, and 1 after Clear.
    EXPECT_EQ(model.NextMeasurementNo(), 1);
    model.InsertAtTop(Row("Mp:1 ", "100", "10:00"));
    model.InsertAtTop(Row("Mp:2 ", "101", "10:01"));
    // Column 3 is the value, and row 1 holds "Mp:1 " at this point. The held index can only move
    // to row 2 if the insert is announced to Qt as a row insertion.
    const QPersistentModelIndex older = model.index(1, 3);
    model.InsertAtTop(Row("Mp:3 ", "102", "10:02"));
    EXPECT_EQ(Points(model), (QStringList{"Mp:3 ", "Mp:2 ", "Mp:1 "}));
    EXPECT_EQ(model.NextMeasurementNo(), 4);
    EXPECT_EQ(older.row(), 2) << "an index held across an insert follows its row";
    EXPECT_EQ(older.data().toString(), "100");
    // RowsOldestFirst gives the list's order reversed, since the newest rows are on top.
    EXPECT_EQ(model.RowsOldestFirst().first().point, "Mp:1 ");

    // Row 1 is "Mp:2 " at this point.
    model.RemoveRow(1);
    EXPECT_EQ(Points(model), (QStringList{"Mp:3 ", "Mp:1 "}));
    EXPECT_EQ(model.NextMeasurementNo(), 3) << "the next point may repeat a listed number";

    model.SetPointAndComment(0, "L1", "after cleaning");
    EXPECT_EQ(model.Row(0).point, "L1");
    // The comment is the last column. SetPointAndComment changes only the point and the comment.
    EXPECT_EQ(model.index(0, kMeasurementFields - 1).data().toString(), "after cleaning");
    EXPECT_EQ(model.Row(0).value, "102") << "the other fields stay";

    model.SetRows({Row("L2", "1", "09:00")});
    EXPECT_EQ(Points(model), QStringList{"L2"});
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.NextMeasurementNo(), 1);
}

// The titles are translated when asked for: the same model follows the translations installed.
// A language without them shows the English titles.
TEST(MeasurementListModel, ColumnTitlesByLanguage) {
    MeasurementListModel model;
    platform::Translations translations;
    struct Case {
        int language;
        const char* first;
        const char* unit;
        const char* last;
    };
    // One model serves all three languages, so headerData must translate on each call. Language 3
    // has no translations and shows the English titles.
    for (const Case& c :
         {Case{state::kGerman, "MPunkt", "E", "Kommentar"},
          Case{state::kEnglish, "MPoint", "U", "Comment"}, Case{3, "MPoint", "U", "Comment"}}) {
        SCOPED_TRACE(c.language);
        translations.Use(c.language);
        EXPECT_EQ(model.columnCount(), kMeasurementFields);
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), c.first);
        // Column 4 is the unit; column 18 is the last one, the comment.
        EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), c.unit);
        EXPECT_EQ(model.headerData(18, Qt::Horizontal).toString(), c.last);
    }
    // The model gives no vertical titles, and a column past the last gives no title either.
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(kMeasurementFields, Qt::Horizontal).isValid());
}

// Rows judged by the limits: red with the reasons as the tooltip, in every column; the others
// without a colour of their own.
TEST(MeasurementListModel, VerdictsAndTheBaselineAreRolesOfTheRows) {
    MeasurementListModel model;
    platform::Translations translations;
    translations.Use(state::kEnglish);
    // Row 0 is now the newest, at 150 µΩ; row 1 is at 100.
    model.InsertAtTop(Row("L1", "100", "10:00"));
    model.InsertAtTop(Row("L1", "150", "11:00"));
    // A row counts as breaking when its foreground brush is plain red.
    const auto red = [&model](int row, int column) {
        return model.index(row, column).data(Qt::ForegroundRole).value<QBrush>().color() ==
               QColor(Qt::red);
    };
    EXPECT_FALSE(model.index(0, 0).data(Qt::ForegroundRole).isValid()) << "no limits yet";

    Limits limits;
    limits.upperMicroOhm = 120;
    int changes = 0;
    // Counts every dataChanged signal from here on.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    model.Judge(limits, false);
    // One judgement emits one dataChanged, not one for each row or column.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(red(0, 0));
    // The first and the last column are both red, because the colour is given to every column of a
    // breaking row.
    EXPECT_TRUE(red(0, kMeasurementFields - 1));
    EXPECT_EQ(model.index(0, 3).data(Qt::ToolTipRole).toString(),
              "L1: 150 µΩ above the upper limit 120 µΩ");
    // The tooltip is built from the breach when asked for, so switching the language changes it
    // without judging again.
    translations.Use(state::kGerman);
    EXPECT_EQ(model.index(0, 3).data(Qt::ToolTipRole).toString(),
              "L1: 150 µΩ über der Obergrenze 120 µΩ")
        << "the reasons are told in the language of the translations when asked for";
    // The row at 100 is within 120, so it has no colour and no tooltip, not even an empty one.
    EXPECT_FALSE(model.index(1, 0).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model.index(1, 0).data(Qt::ToolTipRole).isValid());
    // The same limits give the same verdicts, so no signal is emitted.
    model.Judge(limits, false);
    EXPECT_EQ(changes, 1) << "the same limits change no verdict";

    // A new row changes the verdicts of the others: the pole limit compares each point's latest.
    limits = {};
    limits.polePercent = 10;
    // Judging happens before the insert, so the insert itself must judge the rows again.
    model.Judge(limits, false);
    // The rows are now 0 L2 100, 1 L1 150 and 2 L1 100. L1's latest, 150, is 50 % above L2's 100.
    model.InsertAtTop(Row("L2", "100", "12:00"));
    EXPECT_TRUE(red(1, 0)) << "L1's latest, 150, is more than 10 % above L2's 100";
    EXPECT_FALSE(red(0, 0));
    // Renaming L2 to L1 leaves only one point, and so no row has a pole verdict.
    model.SetPointAndComment(0, "L1", "");
    EXPECT_FALSE(red(1, 0)) << "one point only: nothing to compare";

    // The row the limits name as its point's baseline.
    limits.baselines = {{"L1", "07.03.24", "10:00"}};
    model.Judge(limits, false);
    EXPECT_FALSE(model.index(0, 0).data(MeasurementListModel::kBaselineRole).toBool());
    EXPECT_TRUE(model.index(2, 0).data(MeasurementListModel::kBaselineRole).toBool());
    // One breach list per row, for three rows.
    ASSERT_EQ(model.BreachesOldestFirst().size(), 3);

    // A row whose point is not named is nobody's baseline, even where the limits name it.
    model.InsertAtTop(Row("Mpi:4 ", "90", "13:00"));
    limits.baselines << KeyOfRow(model.Row(0));
    model.Judge(limits, false);
    EXPECT_FALSE(model.index(0, 0).data(MeasurementListModel::kBaselineRole).toBool());
    EXPECT_TRUE(model.index(3, 0).data(MeasurementListModel::kBaselineRole).toBool());
}

// A view may ask for a row's verdict as soon as it hears of a change: it gets the verdict after
// the change, not one judged before it. Each case lists L1 at 100 µΩ, then a row at 150 µΩ.
TEST(MeasurementListModel, AViewHearingOfAChangeReadsTheVerdictsAfterIt) {
    platform::Translations translations;
    translations.Use(state::kEnglish);
    struct Case {
        const char* what;
        const char* newestPoint;
        Limits limits;
        std::function<void(MeasurementListModel&)> change;
        QString
            heardFirst;  // the newest row's reasons, as the first signal of the change finds them
    };
    Limits upper;
    upper.upperMicroOhm = 120;
    Limits poles;
    poles.polePercent = 10;
    // First case: L1 at 150 over L1 at 100 with the upper limit 120; removing row 1 leaves the 150
    // row on top, which still breaks. Second case: L2 at 150 over L1 at 100 breaks the 10 % pole
    // limit at 50 %; once renamed to L1 there is no other point, so the first signal must already
    // find no tooltip, which reads as "".
    const Case cases[] = {
        {"the row left after a removal is the one above the limit", "L1", upper,
         [](MeasurementListModel& model) { model.RemoveRow(1); },
         "L1: 150 µΩ above the upper limit 120 µΩ"},
        {"renamed to the other row's point, it has no other point to be compared with", "L2", poles,
         [](MeasurementListModel& model) { model.SetPointAndComment(0, "L1", ""); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeasurementListModel model;
        model.InsertAtTop(Row("L1", "100", "10:00"));
        model.InsertAtTop(Row(c.newestPoint, "150", "11:00"));
        model.Judge(c.limits, false);
        // The newest row must break before the change, or the case would show nothing.
        ASSERT_TRUE(model.index(0, 0).data(Qt::ToolTipRole).isValid()) << "breaks before";
        QStringList heard;
        // Reads row 0's tooltip each time either signal arrives; only the first reading is
        // compared.
        const auto hear = [&model, &heard] {
            heard << model.index(0, 0).data(Qt::ToolTipRole).toString();
        };
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, hear);
        QObject::connect(&model, &QAbstractItemModel::dataChanged, hear);
        c.change(model);
        // The change must send at least one of the two signals.
        ASSERT_FALSE(heard.isEmpty());
        EXPECT_EQ(heard.first(), c.heardFirst);
    }
}

// Qt's model tester follows every change of the model and checks its answers and signals against
// what views rely on; a breach ends the test with the tester's report.
TEST(MeasurementListModel, KeepsTheContractOfAQtModelThroughEveryChange) {
    MeasurementListModel model;
    // With fatal reporting, the test stops at the first answer or signal the tester rejects.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.InsertAtTop(Row("L1", "100", "10:00"));
    model.InsertAtTop(Row("Mp:2 ", "----", "10:01"));
    model.InsertAtTop(Row("L2", "150", "10:02"));
    Limits limits;
    limits.upperMicroOhm = 120;
    limits.polePercent = 10;
    // Judges with normalisation on, although these rows have no alpha or temperature, and one
    // row's value is "----".
    model.Judge(limits, true);
    // The steps that follow cover an insert under verdicts, a rename with a comment, a removal,
    // replacing every row, judging with no limits and clearing the rows.
    model.InsertAtTop(Row("L1", "130", "10:03"));
    model.SetPointAndComment(1, "L1", "after cleaning");
    model.RemoveRow(2);
    model.SetRows({Row("L3", "90", "09:00"), Row("L3", "95", "08:00")});
    model.Judge({}, false);
    model.RemoveRow(1);
    model.Clear();

    // There is one column for each entry of MeasurementColumns, and every column has a title.
    ASSERT_EQ(model.columnCount(), static_cast<int>(MeasurementColumns().size()));
    for (int column = 0; column < model.columnCount(); ++column)
        EXPECT_FALSE(model.headerData(column, Qt::Horizontal).toString().isEmpty()) << column;
}

TEST(CommentListModel, KeepsTheContractOfAQtModelThroughEveryChange) {
    CommentListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.EnsureNewLineRow();
    model.Open({"dry", "warm"});
    model.TakeNewLineRow(2);
    model.SetComment(2, "typed");
    model.RemoveLine(0);
    model.RemoveLine(2);
    model.Clear();
    model.EnsureNewLineRow();

    ASSERT_EQ(model.columnCount(), static_cast<int>(CommentColumns().size()));
}

// The texts of one column, read top to bottom.
QStringList Column(const CommentListModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}

TEST(CommentListModel, AProfileGivesItsLinesAndTheNewLineRow) {
    CommentListModel model;
    EXPECT_EQ(model.NextCommentNo(), 1) << "no rows: the first gets 1";
    // The empty second line is kept as a line, and a new-line row numbered 3 follows it.
    model.Open({"dry", ""});
    EXPECT_EQ(Column(model, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(model, 1), (QStringList{"dry", "", ""}));
    // 3 is the number the new-line row shows.
    EXPECT_EQ(model.NextCommentNo(), 3);
    EXPECT_TRUE(model.IsNewLineRow(2));
    EXPECT_EQ(model.Lines(), (QStringList{"dry", ""})) << "the new-line row is not saved";

    // Clear drops the new-line row too. EnsureNewLineRow then adds it once, and the second call
    // adds nothing.
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.EnsureNewLineRow();
    model.EnsureNewLineRow();
    EXPECT_EQ(Column(model, 0), QStringList{"1"});
    EXPECT_EQ(model.Lines(), QStringList{});
}

TEST(CommentListModel, TheNewLineRowTakenGetsANewOneAfterIt) {
    CommentListModel model;
    model.Open({"a", "b"});
    struct Step {
        int row;
        bool taken;
        QStringList numbers;
    };
    // TakeNewLineRow returns true only for the new-line row. That row turns into an ordinary empty
    // line, and a new new-line row numbered one higher is appended. Row 0, and row 2 once it has
    // been taken, give false and change nothing. In every step NextCommentNo equals the row count.
    const Step steps[] = {
        {0, false, {"1", "2", "3"}},
        {2, true, {"1", "2", "3", "4"}},
        {2, false, {"1", "2", "3", "4"}},  // an ordinary line now
        {3, true, {"1", "2", "3", "4", "5"}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(model.TakeNewLineRow(step.row), step.taken) << step.row;
        EXPECT_EQ(Column(model, 0), step.numbers);
        EXPECT_EQ(model.NextCommentNo(), step.numbers.size());
    }
    model.SetComment(2, "typed");
    EXPECT_EQ(model.Comment(2), "typed");
    // Row 3 was taken but left empty, so it is saved as a line; row 4, the new-line row, is not
    // saved.
    EXPECT_EQ(model.Lines(), (QStringList{"a", "b", "typed", ""}));
}

// Rows keep the numbers they were given: after a deletion a number may come twice.
TEST(CommentListModel, DeletingKeepsTheNumbersAndTheNewLineRow) {
    CommentListModel model;
    model.Open({"a", "b"});
    // The new-line row cannot be removed: RemoveLine reports false and the row count stays 3.
    EXPECT_FALSE(model.RemoveLine(2)) << "the new-line row stays";
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.RemoveLine(1));
    // Removing the line titled 2 leaves the titles 1 and 3, since the rows are not renumbered.
    EXPECT_EQ(Column(model, 0), (QStringList{"1", "3"}));
    // NextCommentNo follows the two rows left, not their titles.
    EXPECT_EQ(model.NextCommentNo(), 2);
    EXPECT_TRUE(model.IsNewLineRow(1)) << "the row titled 3 is the new-line row";
    EXPECT_TRUE(model.TakeNewLineRow(1));
    // The appended new-line row is numbered 3 again, one more than the two rows before it.
    EXPECT_EQ(Column(model, 0), (QStringList{"1", "3", "3"}));
    // The row taken at 1 becomes an empty saved line, and "b" is gone.
    EXPECT_EQ(model.Lines(), (QStringList{"a", ""}));
}

TEST(CommentListModel, ColumnTitlesByLanguage) {
    CommentListModel model;
    platform::Translations translations;
    // The titles follow the language installed. The model has two columns, the number and the
    // comment.
    translations.Use(state::kGerman);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nr.");
    translations.Use(state::kEnglish);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "No.");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Comment");
    EXPECT_EQ(model.columnCount(), 2);
}

}  // namespace
}  // namespace brantor::records
