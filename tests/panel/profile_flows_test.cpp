// The test object in the panel window: the lists and their edit dialogs, and profiles created,
// opened and saved through the real dialogs against a temporary folder, in demo mode.

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "link/command_catalogue.h"
#include "link/link.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "panel_flow_test.h"
#include "platform/wait.h"
#include "records/frm_open.h"
#include "records/frm_select_folder.h"
#include "records/profile_files.h"
#include "records/profile_store.h"
#include "records/record_slots.h"
#include "records/recovery_journal.h"
#include "services/services.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/modal_script.h"
#include "support/open_dialog.h"
#include "support/qt_printers.h"
#include "support/window_environment.h"

namespace brantor::panel {
namespace {

using namespace std::chrono_literals;
using platform::Button;
using testing_support::Find;
using testing_support::ModalScript;

// A list's cell, its number of rows, and the texts of one column, top to bottom.
QModelIndex Cell(const QTreeView& list, int row, int column = 0) {
    return list.model()->index(row, column);
}

int RowCount(const QTreeView& list) {
    return list.model()->rowCount();
}

QStringList Column(const QTreeView& list, int column) {
    QStringList texts;
    for (int i = 0; i < RowCount(list); ++i) texts << Cell(list, i, column).data().toString();
    return texts;
}

// The program's locale for one test, the one before put back after it.
class PinnedLocale {
  public:
    explicit PinnedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~PinnedLocale() { QLocale::setDefault(before_); }
    PinnedLocale(const PinnedLocale&) = delete;
    PinnedLocale& operator=(const PinnedLocale&) = delete;

  private:
    QLocale before_;
};

QStringList RowTexts(const QTreeView& list, int row) {
    QStringList texts;
    for (int column = 0; column < records::kMeasurementFields; ++column)
        texts << Cell(list, row, column).data().toString();
    return texts;
}

class ProfileFlowTest : public PanelFlowTest {
  protected:
    void CreateCB7() {
        ModalScript script;
        AddCreation(script, "CB7", Place(), "T-100", "OP1");
        Run(&Find<QAction>(*panel, "mnu_newbraker"), script);
    }

    using PanelFlowTest::Measure;
    // A finished measurement with the newest simulated record at a resistance in milli-ohm.
    void Measure(const char* milliOhm) {
        using records::DemoRecordField;
        const int newest =
            records::NewestSlot(link->ReadParam16(link::address::kRecordPointer).value.value_or(0));
        settings.store.Write("EEPROM", records::DemoRecordKey(newest, DemoRecordField::Value),
                             milliOhm);
        settings.store.Write("EEPROM", records::DemoRecordKey(newest, DemoRecordField::Unit),
                             "mOhm");
        Measure();
    }

    // A record of demo mode's simulated instrument in a slot: 1.5 mOhm at 200 A.
    void StoreDemoRecord(int slot) {
        const int fields[] = {15, 0, 200, 30, 14, 7, 3, 24};
        for (int field = 0; field < 8; ++field) {
            settings.store.Write("EEPROM", QString::number(9000 + 8 * slot + field),
                                 field == 1 ? QStringLiteral("mOhm")
                                            : QString::number(fields[field] / (field ? 1 : 10.0)));
        }
    }

    // A point in the row's first column; the row as a whole is wider than the list.
    static QPoint InRow(QTreeView& list, int index) {
        const QRect row = list.visualRect(Cell(list, index));
        return {list.columnWidth(0) / 2, row.center().y()};
    }

    QTreeView& CommentList() const {
        return testing_support::Find<QTreeView>(*panel, "Lsv_Comment");
    }
    QString LabelText(const char* name) const {
        return testing_support::Find<QLabel>(*panel, name).text();
    }

    void ClickRow(QTreeView& list, int index) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, InRow(list, index));
    }

    void DoubleClickRow(QTreeView& list, int index) {
        const QPoint at = InRow(list, index);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    void PressDelete(QTreeView& list) { QTest::keyClick(&list, Qt::Key_Delete); }

    // A profile as a stick written elsewhere may hold it, its files named with upper-case
    // extensions: base.HED with the object id, base.CMT, and base.MVS with one row of 1234.5 µΩ.
    static void PutStickProfile(const QString& base, const QString& id, const QByteArray& comments,
                                const QString& point) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(base).path()));
        WriteFile(base + ".HED",
                  "Object Id\r\n" + id.toLatin1() + "\r\nObject Type\r\nT\r\nOperator\r\nOP\r\n");
        WriteFile(base + ".CMT", comments);
        records::MeasurementRow row;
        row.point = point;
        row.value = "1234.5";
        row.unit = "uOhm";
        WriteFile(base + ".MVS", records::MeasurementFileBytes({row}).bytes);
    }
};

TEST_F(ProfileFlowTest, ANewProfileIsCreatedAndRead) {
    CreateCB7();

    EXPECT_EQ(FileBytes(CB7Base() + ".hed"),
              "Object Id\r\nCB7\r\nObject Type\r\nT-100\r\nOperator\r\nOP1\r\n");
    EXPECT_EQ(FileBytes(CB7Base() + ".cmt"), "\r\n");
    EXPECT_EQ(FileBytes(CB7Base() + ".mvs"),
              (records::OlderMeasurementHeaderLine() + "\r\n").toLatin1());
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "CB7");
    EXPECT_EQ(LabelText("Lbl_HdObjectType_Wert"), "T-100");
    EXPECT_EQ(LabelText("Lbl_HdOperator_Wert"), "OP1");
    EXPECT_EQ(LabelText("Lbl_HdName_Wert"), CB7Base() + ".hed");
    EXPECT_EQ(Column(CommentList(), 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(CommentList(), 1), (QStringList{"", ""}));
    EXPECT_EQ(panel->Object().Comments().NextCommentNo(), 2);
    EXPECT_EQ(RowCount(MeasurementList()), 0);
    EXPECT_EQ(panel->Object().Measurements().NextMeasurementNo(), 1);
    EXPECT_TRUE(panel->Object().IsOpen());
    EXPECT_FALSE(panel->Object().Changed());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// After opening an object, a new one is offered the place beside it and goes there when the
// operator takes the location as offered.
TEST_F(ProfileFlowTest, ANewObjectGoesBesideTheOneOpenedLast) {
    ModalScript first;
    AddCreation(first, "Q1-Feld 3", Place());
    Run(&Find<QAction>(*panel, "mnu_newbraker"), first);
    OpenFile(place.filePath("Q1-Feld 3"), "Q1-Feld 3 2024 3 7.mvs");
    ASSERT_EQ(LabelText("Lbl_HdObjectID_Wert"), "Q1-Feld 3");

    ModalScript beside;
    beside
        .Then("Frm_NewObject",
              [](QWidget& window) {
                  testing_support::Find<QLineEdit>(window, "Txt_ObjectID").setText("CB7");
                  ModalScript::Queued(window, "But_Create");
              })
        .Then("Frm_SelectFolder", [this](QWidget& window) {
            EXPECT_EQ(testing_support::Find<QLineEdit>(window, "Txt_Directoryname").text(),
                      QDir::toNativeSeparators(Place()));
            ModalScript::Queued(window, "But_Laden");
        });
    Run(&Find<QAction>(*panel, "mnu_newbraker"), beside);
    EXPECT_EQ(LabelText("Lbl_HdName_Wert"), CB7Base() + ".hed");
    EXPECT_FALSE(QDir(place.filePath("Q1-Feld 3/CB7")).exists());
}

TEST_F(ProfileFlowTest, CreatingTheSameProfileAgainAsksBeforeOverwriting) {
    CreateCB7();
    WriteFile(CB7Base() + ".cmt", "kept\r\n");

    // No: the dialog stays open; Escape then leaves it, and the panel keeps what it shows.
    ui.buttonAnswers = {Button::No};
    ModalScript refused;
    AddCreation(refused, "CB7", Place());
    refused.Then("Frm_NewObject",
                 [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    Run(&Find<QAction>(*panel, "mnu_newbraker"), refused);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "The profile name already exists, owerwrite?");
    EXPECT_EQ(FileBytes(CB7Base() + ".cmt"), "kept\r\n");
    EXPECT_EQ(Column(CommentList(), 1), (QStringList{"", ""}));

    // Yes: the three files of today start afresh.
    ui.buttonAnswers = {Button::Yes};
    ModalScript accepted;
    AddCreation(accepted, "CB7", Place(), "T-200");
    Run(&Find<QAction>(*panel, "mnu_newbraker"), accepted);
    EXPECT_EQ(FileBytes(CB7Base() + ".cmt"), "\r\n");
    EXPECT_EQ(LabelText("Lbl_HdObjectType_Wert"), "T-200");
}

TEST_F(ProfileFlowTest, EverythingComesBackAfterSavingAndOpeningAgain) {
    CreateCB7();
    Measure();
    Measure();
    ASSERT_EQ(RowCount(MeasurementList()), 2);
    EXPECT_EQ(Cell(MeasurementList(), 0, 0).data().toString(), "Mp:2 ");

    // A comment on the object, typed into the new-line row.
    ModalScript comment;
    comment.Then("Frm_CommentEdit", [](QWidget& window) {
        window.findChild<QLineEdit*>("Txt_Commentline")->setText("contacts cleaned, 20 °C");
        ModalScript::Queued(window, "But_Save");
    });
    DoubleClickRow(CommentList(), 1);
    EXPECT_TRUE(comment.Done());
    // A measurement point and its comment.
    ModalScript point;
    point.Then("Frm_MeasurementEdit", [](QWidget& window) {
        window.findChild<QLineEdit*>("Txt_MP")->setText("L1 top");
        window.findChild<QLineEdit*>("Txt_Commentline")->setText("after cleaning");
        ModalScript::Queued(window, "But_Save");
    });
    DoubleClickRow(MeasurementList(), 0);
    EXPECT_TRUE(point.Done());

    QStringList comments = Column(CommentList(), 1);
    comments.removeLast();  // the new-line row is not saved
    QList<QStringList> expectedRows;
    for (int i = 0; i < 2; ++i) {
        expectedRows << records::TextsOf(records::RowFromMeasurementLine(
            records::MeasurementLine(panel->Object().Measurements().Row(i))));
    }
    EXPECT_EQ(expectedRows[0][0], "L1 top    ");
    EXPECT_EQ(expectedRows[0][18], "after cleaning");

    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_FALSE(panel->Object().Changed());
    const QList<QByteArray> lines = FileBytes(CB7Base() + ".mvs").split('\n');
    ASSERT_EQ(lines.size(), 4);  // header, two rows, and nothing after the last CR LF
    for (const QByteArray& line : lines.mid(1, 2)) EXPECT_GE(line.size(), 252 + 1);

    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs");
    EXPECT_TRUE(ui.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
    QStringList reopened = Column(CommentList(), 1);
    reopened.removeLast();
    EXPECT_EQ(reopened, comments);
    ASSERT_EQ(RowCount(MeasurementList()), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(RowTexts(MeasurementList(), i), expectedRows[i]);
    EXPECT_EQ(panel->Object().Measurements().NextMeasurementNo(), 3);
    EXPECT_EQ(settings.store.Read("Previous Filename", "Filename"), "CB7 2024 3 7.mvs");
}

// The file last opened was in another folder than the one stored last (a new object's location
// since): the name box offers nothing, so that Enter does not refuse a name the program typed.
TEST_F(ProfileFlowTest, TheOpenDialogOffersOnlyANameOfTheFolderItShows) {
    const QString one = place.filePath("one");
    const QString two = place.filePath("two");
    ASSERT_TRUE(QDir().mkpath(one));
    ASSERT_TRUE(QDir().mkpath(two));
    ModalScript first;
    AddCreation(first, "CB7", one);
    Run(&Find<QAction>(*panel, "mnu_newbraker"), first);
    OpenFile(one + "/CB7", "CB7 2024 3 7.mvs");
    ModalScript second;
    AddCreation(second, "Q2", two);
    Run(&Find<QAction>(*panel, "mnu_newbraker"), second);
    ASSERT_EQ(settings.store.Read("Previous Filename", "Filename"), "CB7 2024 3 7.mvs");
    ASSERT_EQ(settings.store.Read("Previous Filename", "Path"), two);

    ModalScript open;
    open.Then("Frm_Open", [](QWidget& window) {
        EXPECT_EQ(testing_support::Find<QLineEdit>(window, "Txt_Filename").text(), "");
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
        ModalScript::Queued(window, "But_Beenden");
    });
    Run(&Find<QAction>(*panel, "mnu_openbreaker"), open);
    EXPECT_EQ(MessageTexts(), QStringList{"Wrong Filename, please verify!"})
        << "Enter in the empty box";
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "Q2");

    // Back in the first object's folder, its file is offered again and opens with Enter.
    settings.store.Write("Previous Filename", "Path", one + "/CB7");
    ModalScript again;
    again.Then("Frm_Open", [](QWidget& window) {
        EXPECT_EQ(testing_support::Find<QLineEdit>(window, "Txt_Filename").text(),
                  "CB7 2024 3 7.mvs");
        QTest::keyClick(&window, Qt::Key_Return);
    });
    Run(&Find<QAction>(*panel, "mnu_openbreaker"), again);
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "CB7");
}

TEST_F(ProfileFlowTest, TheCommentListGrowsFromItsNewLineRow) {
    CreateCB7();
    WriteFile(CB7Base() + ".cmt", "first\r\nsecond\r\n");
    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs");
    ASSERT_EQ(Column(CommentList(), 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(panel->Object().Comments().NextCommentNo(), 3);

    ClickRow(CommentList(), 2);
    EXPECT_EQ(Column(CommentList(), 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(panel->Object().Comments().NextCommentNo(), 4);
    EXPECT_TRUE(panel->Object().Changed());

    // Double-clicking the new-line row: its click adds the next one, the edit adds no other.
    ModalScript cancelled;
    cancelled.Then("Frm_CommentEdit",
                   [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    DoubleClickRow(CommentList(), 3);
    EXPECT_TRUE(cancelled.Done());
    EXPECT_EQ(Column(CommentList(), 0), (QStringList{"1", "2", "3", "4", "5"}));

    // The new-line row itself is not deleted, and nobody is asked.
    CommentList().setCurrentIndex(Cell(CommentList(), 4));
    PressDelete(CommentList());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(RowCount(CommentList()), 5);

    // Deleting row 2: the others keep their numbers; No first leaves everything.
    CommentList().setCurrentIndex(Cell(CommentList(), 1));
    ui.buttonAnswers = {Button::No, Button::Yes};
    PressDelete(CommentList());
    EXPECT_EQ(RowCount(CommentList()), 5);
    PressDelete(CommentList());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].text, "Confirm, delete this item?");
    EXPECT_EQ(ui.messages[1].title, "Delete item?");
    EXPECT_EQ(ui.messages[1].defaultButton, Button::No) << "Enter deletes nothing";
    EXPECT_EQ(Column(CommentList(), 0), (QStringList{"1", "3", "4", "5"}));
    EXPECT_EQ(panel->Object().Comments().NextCommentNo(), 4);

    // Saving writes the rows before the new-line row ("5" is now the fourth row, not new).
    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_EQ(FileBytes(CB7Base() + ".cmt"), "first\r\n\r\n\r\n");
}

// Enter and F2 edit the selected row as a double-click does, in either list; with no row
// selected they open nothing.
TEST_F(ProfileFlowTest, EnterAndF2EditTheSelectedRow) {
    CreateCB7();
    Measure();
    Measure();
    QApplication::setActiveWindow(panel.get());
    // Presses the key on the list's row; its edit dialog takes the text into the box and saves.
    const auto editByKey = [](QTreeView& list, int row, Qt::Key key, const char* window,
                              const char* box, const QString& text) {
        ModalScript edit;
        edit.Then(window, [box, text](QWidget& dialog) {
            dialog.findChild<QLineEdit*>(box)->setText(text);
            ModalScript::Queued(dialog, "But_Save");
        });
        list.setFocus();
        list.setCurrentIndex(Cell(list, row));
        QTest::keyClick(&list, key);
        return edit.Done();
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
        SCOPED_TRACE(key);
        const QString typed = QKeySequence(key).toString();
        EXPECT_TRUE(editByKey(MeasurementList(), 1, key, "Frm_MeasurementEdit", "Txt_MP", typed));
        EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mp:2 ", typed}));
        // The first edit of the new-line row makes it a comment line with a new one after it.
        EXPECT_TRUE(editByKey(CommentList(), 0, key, "Frm_CommentEdit", "Txt_Commentline", typed));
        EXPECT_EQ(Column(CommentList(), 1), (QStringList{typed, ""}));
        EXPECT_EQ(panel->Object().Comments().NextCommentNo(), 2);
    }

    const testing_support::ModalAnswer none([](QWidget& window) { window.close(); });
    for (QTreeView* list : {&MeasurementList(), &CommentList()}) {
        list->setFocus();
        list->clearSelection();
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list, Qt::Key_F2);
    }
    EXPECT_EQ(none.Answered(), 0);
    EXPECT_TRUE(panel->isVisible()) << "Enter in a list presses no button of the panel";
}

// Tab into a list puts the focus frame on its top row: that row is chosen, and Enter edits it. In
// the measurement list it is the measurement just taken.
TEST_F(ProfileFlowTest, TheRowTabReachesIsTheOneEnterEdits) {
    CreateCB7();
    Measure();
    Measure();
    struct Case {
        QTreeView* list;
        const char* window;
        const char* box;
    };
    for (const Case& c : {Case{&CommentList(), "Frm_CommentEdit", "Txt_Commentline"},
                          Case{&MeasurementList(), "Frm_MeasurementEdit", "Txt_MP"}}) {
        SCOPED_TRACE(c.window);
        // Active again after the dialog before, as a desktop makes it; the focus as Tab gives it.
        QApplication::setActiveWindow(panel.get());
        c.list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.list);
        EXPECT_EQ(c.list->selectionModel()->selectedRows(), QModelIndexList{Cell(*c.list, 0)});
        ModalScript edit;
        edit.Then(c.window, [&c](QWidget& dialog) {
            dialog.findChild<QLineEdit*>(c.box)->setText("typed");
            ModalScript::Queued(dialog, "But_Save");
        });
        QTest::keyClick(c.list, Qt::Key_Return);
        EXPECT_TRUE(edit.Done());
    }
    EXPECT_EQ(Column(CommentList(), 1), (QStringList{"typed", ""}));
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"typed", "Mp:1 "}));
}

// The File menu's standard keys, shown beside its entries: New, Open, Save and Print.
TEST_F(ProfileFlowTest, TheFileMenusStandardKeys) {
    for (const auto& [entry, keys] :
         {std::pair{&Find<QAction>(*panel, "mnu_newbraker"), "Ctrl+N"},
          std::pair{&Find<QAction>(*panel, "mnu_openbreaker"), "Ctrl+O"},
          std::pair{&Find<QAction>(*panel, "Mnu_Save"), "Ctrl+S"},
          std::pair{&Find<QAction>(*panel, "mnu_Print"), "Ctrl+P"}})
        EXPECT_EQ(entry->shortcut().toString(), keys) << entry->objectName().toStdString();
    // Ctrl and a letter with the focus in a box of the panel, which is active again after each
    // dialog as a desktop makes it.
    const auto press = [this](Qt::Key letter) {
        QApplication::setActiveWindow(panel.get());
        Find<QLineEdit>(*panel, "Txt_Zyklus").setFocus();
        QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Zyklus"), letter, Qt::ControlModifier);
    };

    ModalScript created;
    AddCreation(created, "CB7", Place());
    press(Qt::Key_N);
    EXPECT_TRUE(created.Done());
    EXPECT_TRUE(panel->Object().IsOpen());

    Measure();
    ASSERT_TRUE(panel->Object().Changed());
    press(Qt::Key_S);
    EXPECT_FALSE(panel->Object().Changed());
    EXPECT_EQ(FileBytes(CB7Base() + ".mvs").count('\n'), 2) << "the header and the row";

    ModalScript print;
    print.Then("Dlg_Print", [](QWidget& window) { ModalScript::Queued(window, "But_Esc"); });
    press(Qt::Key_P);
    EXPECT_TRUE(print.Done());

    ModalScript open;
    open.Then("Frm_Open", [](QWidget& window) { ModalScript::Queued(window, "But_Beenden"); });
    press(Qt::Key_O);
    EXPECT_TRUE(open.Done());
}

TEST_F(ProfileFlowTest, AnEditOrADeleteStaysWithTheRowWhileAMeasurementArrives) {
    CreateCB7();
    Measure();
    Measure();
    // Rows Mp:2, Mp:1; the edit is meant for Mp:1.
    ModalScript edit;
    edit.Then("Frm_MeasurementEdit", [this](QWidget& window) {
        Measure();  // the countdown's measurement, inserted at the top meanwhile
        window.findChild<QLineEdit*>("Txt_MP")->setText("edited");
        ModalScript::Queued(window, "But_Save");
    });
    DoubleClickRow(MeasurementList(), 1);
    EXPECT_TRUE(edit.Done());
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mp:3 ", "Mp:2 ", "edited"}));

    // The delete question is open when the next one arrives: Mp:2 goes, nothing else.
    MeasurementList().setCurrentIndex(Cell(MeasurementList(), 1));
    ui.onMessage = [this] { Measure(); };
    PressDelete(MeasurementList());
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mp:4 ", "Mp:3 ", "edited"}));
    EXPECT_EQ(panel->Object().Measurements().NextMeasurementNo(), 4);
}

TEST_F(ProfileFlowTest, TheSaveQuestionComesBeforeTheListsAreReplaced) {
    CreateCB7();
    Measure();

    // No: nothing is written, and the new profile is chosen.
    ui.buttonAnswers = {Button::No};
    ModalScript no;
    AddCreation(no, "CB8", Place());
    Run(&Find<QAction>(*panel, "mnu_newbraker"), no);
    EXPECT_EQ(ui.messages[0].text, "Data has been changed, save?");
    EXPECT_EQ(ui.messages[0].title, "Save changed data?");
    EXPECT_EQ(FileBytes(CB7Base() + ".mvs"),
              (records::OlderMeasurementHeaderLine() + "\r\n").toLatin1());
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "CB8");
    EXPECT_TRUE(panel->Object().Changed()) << "only Save sets it back";

    // Yes: the lists go into the open profile first.
    Measure();
    ui.buttonAnswers = {Button::Yes};
    ModalScript yes;
    yes.Then("Frm_Open", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    Run(&Find<QAction>(*panel, "mnu_openbreaker"), yes);
    EXPECT_EQ(FileBytes(place.filePath("CB8/CB8 2024 3 7.mvs")).count('\n'), 2);
    // Open cancelled: the profile and its lists stay.
    EXPECT_TRUE(panel->Object().IsOpen());
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "CB8");
    EXPECT_EQ(RowCount(MeasurementList()), 1);
    EXPECT_EQ(RowCount(CommentList()), 2);
}

// Cancel to the save question is the way back: the close, New or Open that asked is abandoned,
// and the panel, its lists and the profile stay as they were.
TEST_F(ProfileFlowTest, CancelToTheSaveQuestionAbandonsWhatAskedIt) {
    CreateCB7();
    Measure();
    const QByteArray saved = FileBytes(CB7Base() + ".mvs");
    const QStringList rows = Column(MeasurementList(), 0);
    const std::pair<const char*, std::function<void()>> askers[] = {
        {"close", [this] { panel->close(); }},
        {"New", [this] { Find<QAction>(*panel, "mnu_newbraker").trigger(); }},
        {"Open", [this] { Find<QAction>(*panel, "mnu_openbreaker").trigger(); }},
    };
    for (const auto& [name, ask] : askers) {
        SCOPED_TRACE(name);
        ui.messages.clear();
        ui.buttonAnswers = {Button::Cancel};
        testing_support::ModalAnswer unexpected([](QWidget& window) { window.close(); });

        ask();

        EXPECT_EQ(unexpected.Answered(), 0) << "a window of what was abandoned opened";
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].title, "Save changed data?");
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(ui.messages[0].defaultButton, Button::Yes) << "Enter saves";
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(link->DemoMode()) << "the shut-down did not run";
        EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "CB7");
        EXPECT_EQ(Column(MeasurementList(), 0), rows);
        EXPECT_EQ(Column(CommentList(), 0), (QStringList{"1", "2"}));
        EXPECT_TRUE(panel->Object().Changed());
        EXPECT_EQ(FileBytes(CB7Base() + ".mvs"), saved);
    }
}

// The title carries the unsaved mark exactly while the lists hold changes that Save would write.
TEST_F(ProfileFlowTest, TheTitleShowsUnsavedChanges) {
    const auto shownTitle = [this] { return panel->windowHandle()->title(); };
    EXPECT_FALSE(panel->isWindowModified());
    EXPECT_EQ(shownTitle(), "BRANTOR Remote Control");
    CreateCB7();
    EXPECT_FALSE(panel->isWindowModified()) << "a profile read is no change";
    Measure();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"measurement", [this] { Measure(); }},
        {"memory readout", [this] { Find<QAction>(*panel, "mnu_readeeprom").trigger(); }},
        {"comment list clicked", [this] { ClickRow(CommentList(), 0); }},
        {"measurement edited",
         [this] {
             ModalScript edit;
             edit.Then("Frm_MeasurementEdit",
                       [](QWidget& window) { ModalScript::Queued(window, "But_Save"); });
             DoubleClickRow(MeasurementList(), 0);
             EXPECT_TRUE(edit.Done());
         }},
        {"row deleted",
         [this] {
             MeasurementList().setCurrentIndex(Cell(MeasurementList(), 0));
             ui.buttonAnswers = {Button::Yes};
             PressDelete(MeasurementList());
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Find<QAction>(*panel, "Mnu_Save").trigger();
        ASSERT_FALSE(panel->Object().Changed());
        EXPECT_FALSE(panel->isWindowModified());
        EXPECT_EQ(shownTitle(), "BRANTOR Remote Control");

        change();

        EXPECT_TRUE(panel->Object().Changed());
        EXPECT_TRUE(panel->isWindowModified());
        EXPECT_EQ(shownTitle(), "BRANTOR Remote Control*");
    }
}

// Without a test object a measurement is shown but not listed, and the panel says so.
TEST_F(ProfileFlowTest, WithoutATestObjectThePanelSaysThatNothingIsListed) {
    EXPECT_TRUE(testing_support::Find<QLabel>(*panel, "Lbl_NoTestObject").isVisible());
    EXPECT_EQ(LabelText("Lbl_NoTestObject"), "No test object open: measurements are not listed.");
    Measure("1.5");
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "1.500");
    EXPECT_EQ(RowCount(MeasurementList()), 0);

    CreateCB7();
    EXPECT_FALSE(testing_support::Find<QLabel>(*panel, "Lbl_NoTestObject").isVisible());
    Measure("1.5");
    EXPECT_EQ(RowCount(MeasurementList()), 1);

    // Open cancelled keeps the test object.
    ui.buttonAnswers = {Button::No};
    ModalScript cancelled;
    cancelled.Then("Frm_Open", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    Run(&Find<QAction>(*panel, "mnu_openbreaker"), cancelled);
    EXPECT_FALSE(testing_support::Find<QLabel>(*panel, "Lbl_NoTestObject").isVisible());
}

// What a cancelled New or Open must leave as it was.
struct PanelContents {
    QStringList header;
    QStringList comments;
    QList<QStringList> rows;
    QStringList verdicts;  // each row's colour and reason
    bool dataChanged = false;
    bool modified = false;  // the title's mark
    QString nextPoint;
    QByteArray journal;

    bool operator==(const PanelContents&) const = default;
};

void PrintTo(const PanelContents& contents, std::ostream* out) {
    *out << "header: " << contents.header.join(" | ").toStdString()
         << "\ncomments: " << contents.comments.join(" | ").toStdString() << "\nrows:";
    for (const QStringList& row : contents.rows) *out << " [" << row.join('|').toStdString() << ']';
    *out << "\nverdicts: " << contents.verdicts.join(" | ").toStdString()
         << "\nchanged: " << contents.dataChanged << ", title mark: " << contents.modified
         << "\nplan: " << contents.nextPoint.toStdString()
         << "\njournal: " << contents.journal.size() << " bytes";
}

// A cancelled New or Open changes nothing, also after No to the save question: the object, its
// unsaved rows, the changed mark, the limits and their verdicts, the plan's next point and the
// journal stay, and the next measurement is listed into the object.
TEST_F(ProfileFlowTest, ACancelledNewOrOpenChangesNothing) {
    CreateCB7();
    WriteFile(CB7Base() + ".pln", "L1\r\nL2\r\nL3\r\n");
    WriteFile(CB7Base() + ".lim", "upper_uohm=1400\r\n");
    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs");
    Measure("1.5");
    Find<QAction>(*panel, "Mnu_Save").trigger();
    Measure("1.3");
    ClickRow(CommentList(), 0);
    ASSERT_TRUE(panel->Object().Changed());
    const QString journalPath = records::JournalPathBeside(settings.store.FileName());
    const auto contents = [&] {
        QTest::qWait(0);  // the list is judged once after its changes
        PanelContents now{{LabelText("Lbl_HdObjectID_Wert"), LabelText("Lbl_HdObjectType_Wert"),
                           LabelText("Lbl_HdOperator_Wert"), LabelText("Lbl_HdName_Wert")},
                          Column(CommentList(), 1),
                          {},
                          {},
                          panel->Object().Changed(),
                          panel->isWindowModified(),
                          LabelText("Lbl_NextPoint"),
                          FileBytes(journalPath)};
        for (int i = 0; i < RowCount(MeasurementList()); ++i) {
            now.rows << RowTexts(MeasurementList(), i);
            now.verdicts << Cell(MeasurementList(), i, 3)
                                    .data(Qt::ForegroundRole)
                                    .value<QBrush>()
                                    .color()
                                    .name() +
                                " " + Cell(MeasurementList(), i).data(Qt::ToolTipRole).toString();
        }
        return now;
    };
    const PanelContents before = contents();
    ASSERT_EQ(before.header[0], "CB7");
    ASSERT_EQ(before.rows.size(), 2);
    ASSERT_EQ(before.rows[0][0], "L2");
    ASSERT_EQ(before.nextPoint, "Next point: L3");
    ASSERT_TRUE(before.verdicts[1].startsWith(QColor(Qt::red).name())) << "1.5 mOhm is too high";

    const auto escape = [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); };
    const auto exit = [](QWidget& window) { ModalScript::Queued(window, "But_Beenden"); };
    const struct {
        const char* name;
        const char* entry;
        const char* window;
        ModalScript::Step leave;
    } ways[] = {
        {"Open, Escape", "mnu_openbreaker", "Frm_Open", escape},
        {"Open, Exit", "mnu_openbreaker", "Frm_Open", exit},
        {"New, Escape", "mnu_newbraker", "Frm_NewObject", escape},
        {"New, Exit", "mnu_newbraker", "Frm_NewObject", exit},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ui.messages.clear();
        ui.buttonAnswers = {Button::No};
        ModalScript cancelled;
        cancelled.Then(way.window, way.leave);

        Run(&Find<QAction>(*panel, way.entry), cancelled);

        EXPECT_EQ(MessageTexts(), QStringList{"Data has been changed, save?"});
        EXPECT_EQ(contents(), before);
        EXPECT_TRUE(panel->Object().IsOpen());
        EXPECT_EQ(panel->Object().Base(), CB7Base());
    }

    // A location cancelled and then the dialog left: the same.
    ui.buttonAnswers = {Button::No};
    ModalScript located;
    located
        .Then("Frm_NewObject",
              [](QWidget& window) {
                  testing_support::Find<QLineEdit>(window, "Txt_ObjectID").setText("CB8");
                  ModalScript::Queued(window, "But_Create");
              })
        .Then("Frm_SelectFolder",
              [](QWidget& window) { ModalScript::Queued(window, "But_Beenden"); })
        .Then("Frm_NewObject", exit);
    Run(&Find<QAction>(*panel, "mnu_newbraker"), located);
    EXPECT_EQ(contents(), before);

    Measure("1.6");
    QTest::qWait(0);
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"L3", "L2", "L1"}));
    EXPECT_EQ(Cell(MeasurementList(), 0, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red))
        << "judged by the limits";
    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_EQ(FileBytes(CB7Base() + ".mvs").count('\n'), 4) << "the header and three rows";
}

TEST_F(ProfileFlowTest, DamagedFilesAreNamed) {
    CreateCB7();
    WriteFile(CB7Base() + ".cmt", "kept\r\n");
    WriteFile(CB7Base() + ".mvs", "");
    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "The file with the extention .mvs is corrupt");
    EXPECT_EQ(ui.messages[0].title, "File corrupt!");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "CB7");
    EXPECT_EQ(Column(CommentList(), 1), (QStringList{"kept", ""}));

    WriteFile(CB7Base() + ".hed", "Object Id\r\nCB7\r\nObject Type\r\nT\r\nOperator\r\n");
    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs");
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].text, "The file with the extention .hed is corrupt");
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "none");
    EXPECT_EQ(RowCount(CommentList()), 0);
}

TEST_F(ProfileFlowTest, AFailedWriteLosesNothing) {
    CreateCB7();
    Measure();
    const QByteArray before = FileBytes(CB7Base() + ".mvs");
    files.failingSuffixes = {".mvs"};

    Find<QAction>(*panel, "Mnu_Save").trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "The file " + CB7Base() + ".mvs could not be saved.");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
    EXPECT_TRUE(panel->Object().Changed());
    EXPECT_EQ(FileBytes(CB7Base() + ".mvs"), before);
    EXPECT_EQ(RowCount(MeasurementList()), 1);

    // Yes to the save question on closing: the save fails, and the panel stays open.
    ui.buttonAnswers = {Button::Yes};
    panel->close();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(RowCount(MeasurementList()), 1);

    // No lets it close.
    ui.buttonAnswers = {Button::No};
    panel->close();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ProfileFlowTest, ClosingOffersToSave) {
    CreateCB7();
    Measure();
    ui.buttonAnswers = {Button::Yes};
    panel->close();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(FileBytes(CB7Base() + ".mvs").count('\n'), 2);
    EXPECT_FALSE(link->DemoMode()) << "the shut-down ran";
}

TEST_F(ProfileFlowTest, ListsWithoutAProfileGoIntoANewOne) {
    // Nothing listed and no profile: Save writes nothing and asks nothing.
    panel->Object().MarkChanged();
    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(files.written.isEmpty());

    StoreDemoRecord(1);
    StoreDemoRecord(2);
    Find<QAction>(*panel, "mnu_readeeprom").trigger();
    // The location cancelled: nothing is written and the rows stay changed.
    ModalScript cancelled;
    cancelled.Then("Frm_NewObject",
                   [](QWidget& window) { ModalScript::Queued(window, "But_Beenden"); });
    Run(&Find<QAction>(*panel, "Mnu_Save"), cancelled);
    EXPECT_TRUE(files.written.isEmpty());
    EXPECT_TRUE(panel->Object().Changed());
    ASSERT_EQ(RowCount(MeasurementList()), 2);

    ModalScript created;
    AddCreation(created, "CB7", Place(), "T-100", "OP1");
    Run(&Find<QAction>(*panel, "Mnu_Save"), created);
    EXPECT_FALSE(panel->Object().Changed());
    EXPECT_EQ(LabelText("Lbl_HdName_Wert"), CB7Base() + ".hed");
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mpi:1 ", "Mpi:2 "}));
    EXPECT_EQ(Column(CommentList(), 0), QStringList{"1"});
    const QList<QByteArray> lines = FileBytes(CB7Base() + ".mvs").split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("Mpi:1 "));
    EXPECT_EQ(FileBytes(CB7Base() + ".cmt"), "");
}

TEST_F(ProfileFlowTest, TheInstrumentMenuReadsAndErasesTheMemory) {
    StoreDemoRecord(0);
    StoreDemoRecord(5);
    Find<QAction>(*panel, "mnu_readeeprom").trigger();
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mpi:0 ", "Mpi:5 "}));
    EXPECT_EQ(Column(MeasurementList(), 3), (QStringList{"1.500", "1.500"}));
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "1.500");
    EXPECT_EQ(panel->Object().Measurements().NextMeasurementNo(), 3);
    EXPECT_TRUE(panel->Object().Changed());

    // No to the question: nothing is erased.
    ui.buttonAnswers = {Button::No};
    Find<QAction>(*panel, "mnu_clear").trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, "Erase stored measurements ...");
    EXPECT_EQ(ui.messages[0].defaultButton, Button::No) << "Enter erases nothing";
    EXPECT_EQ(settings.store.Read("EEPROM", "9040"), "1.5");

    // Yes: the erase window runs the erase and closes by itself.
    ui.buttonAnswers = {Button::Yes};
    Find<QAction>(*panel, "mnu_clear").trigger();
    EXPECT_EQ(settings.store.Read("EEPROM", "9040"), "0");
    EXPECT_EQ(settings.store.Read("EEPROM", "31"), "0");

    Find<QAction>(*panel, "mnu_readeeprom").trigger();
    EXPECT_EQ(RowCount(MeasurementList()), 2) << "an empty memory adds nothing";
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "----");
    EXPECT_EQ(ui.messages.size(), 2);
}

// The readout and the erase say what they did in the line right of the header, without a box to
// answer, with a test object open or none, until the next operation.
TEST_F(ProfileFlowTest, TheInstrumentMenuSaysWhatItDidUntilTheNextOperation) {
    const QLabel& line = Find<QLabel>(*panel, "Lbl_NoTestObject");
    const QString noObject = "No test object open: measurements are not listed.";
    const auto measure = [this] {
        QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
        ASSERT_FALSE(panel->Session().Busy());
    };
    const auto readout = [this] { Find<QAction>(*panel, "mnu_readeeprom").trigger(); };

    StoreDemoRecord(5);
    readout();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.text(), "1 measurement read.");
    EXPECT_NE(line.palette().color(QPalette::WindowText), QColor(Qt::darkRed))
        << "a note, not a warning";
    measure();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.text(), noObject);
    EXPECT_EQ(line.palette().color(QPalette::WindowText), QColor(Qt::darkRed));

    ui.buttonAnswers = {Button::No};  // the rows of no object are not saved
    CreateCB7();
    EXPECT_FALSE(line.isVisible());
    ui.buttonAnswers = {Button::Yes};
    Find<QAction>(*panel, "mnu_clear").trigger();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.text(), "The instrument's memory was erased.");
    readout();
    EXPECT_EQ(line.text(), "The instrument's memory is empty.");
    StoreDemoRecord(0);
    StoreDemoRecord(5);
    readout();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.text(), "2 measurements read.");
    measure();
    EXPECT_FALSE(line.isVisible());
    EXPECT_EQ(MessageTexts(), (QStringList{"Data has been changed, save?",
                                           "You are about to erase all stored measurements in "
                                           "the BRANTOR. All stored data will be lost. Are you "
                                           "sure?"}))
        << "the questions alone";
}

TEST_F(ProfileFlowTest, CharactersOutsideTheFileSetAreReportedOncePerSave) {
    CreateCB7();
    ModalScript comment;
    comment.Then("Frm_CommentEdit", [](QWidget& window) {
        window.findChild<QLineEdit*>("Txt_Commentline")->setText("Ω → ok, 20 °C");
        ModalScript::Queued(window, "But_Save");
    });
    DoubleClickRow(CommentList(), 0);
    Measure();
    records::MeasurementListModel& measurements = panel->Object().Measurements();
    measurements.SetPointAndComment(0, measurements.Row(0).point, "Ω");

    Find<QAction>(*panel, "Mnu_Save").trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "Some characters could not be saved and were replaced by '?'.");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(FileBytes(CB7Base() + ".cmt"),
              "? ? ok, 20 \xB0"
              "C\r\n");
}

// A profile copied from a stick written elsewhere, its files named with upper-case extensions:
// listed, opened and saved under the names it has.
TEST_F(ProfileFlowTest, AProfileWithUpperCaseExtensionsOpensAndSavesUnderItsNames) {
    const QString folder = place.filePath("STICK");
    PutStickProfile(folder + "/P", "P7", "from the stick\r\n", "Mp:1 ");

    ModalScript open;
    open.Then("Frm_Open", [&](QWidget& window) {
        auto& dialog = static_cast<records::Frm_Open&>(window);
        EXPECT_TRUE(dialog.ChooseFolder(folder));
        auto& files = testing_support::Find<QListWidget>(window, "Fle_Filebox");
        EXPECT_EQ(files.count(), 1);
        files.setCurrentRow(0);
        EXPECT_EQ(testing_support::Find<QLineEdit>(window, "Txt_Filename").text(), "P.MVS");
        ModalScript::Queued(window, "But_Laden");
    });
    Run(&Find<QAction>(*panel, "mnu_openbreaker"), open);
    EXPECT_TRUE(ui.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
    EXPECT_EQ(LabelText("Lbl_HdObjectID_Wert"), "P7");
    EXPECT_EQ(LabelText("Lbl_HdName_Wert"), QDir::toNativeSeparators(folder + "/P.HED"));
    EXPECT_EQ(Column(CommentList(), 1), (QStringList{"from the stick", ""}));
    EXPECT_EQ(Column(MeasurementList(), 3), QStringList{"1234.5"});

    Measure();
    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_FALSE(panel->Object().Changed());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"P.CMT", "P.HED", "P.MVS"}))
        << "no second set beside them";
    EXPECT_EQ(FileBytes(folder + "/P.MVS").count('\n'), 3);
    EXPECT_EQ(FileBytes(folder + "/P.CMT"), "from the stick\r\n");
}

// An object whose files are all named in upper case opens with its limits and its plan, and
// keeps them under their names when they change.
TEST_F(ProfileFlowTest, AnUpperCaseObjectOpensWithItsLimitsAndPlan) {
    const QString folder = place.filePath("STICK");
    PutStickProfile(folder + "/CB7", "CB7", "\r\n", "L1");
    WriteFile(folder + "/CB7.LIM", "upper_uohm=1000\r\n");
    WriteFile(folder + "/CB7.PLN", "L1\r\nL2\r\nL3\r\n");

    OpenFile(folder, "CB7.MVS");

    EXPECT_TRUE(ui.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
    EXPECT_EQ(Cell(MeasurementList(), 0, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red))
        << "1234.5 µΩ is above the upper limit";
    EXPECT_EQ(LabelText("Lbl_NextPoint"), "Next point: L2");

    Measure();
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"L2", "L1        "}));
    ModalScript plan;
    plan.Then("Frm_Plan", [](QWidget& window) { ModalScript::Queued(window, "But_Ok"); });
    Run(&Find<QAction>(*panel, "mnu_plan"), plan);
    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"CB7.CMT", "CB7.HED", "CB7.LIM", "CB7.MVS", "CB7.PLN"}))
        << "no second set beside them";
    EXPECT_EQ(FileBytes(folder + "/CB7.PLN"), "L1\r\nL2\r\nL3\r\n");
}

// The program died after the files were written and before the journal learnt of it: the rows
// read back from the files are the journal's, not unsaved ones.
TEST_F(ProfileFlowTest, RowsSavedJustBeforeACrashAreNotOfferedAgain) {
    CreateCB7();
    Measure();
    Measure();
    const QList<records::MeasurementRow> rows = panel->Object().Measurements().Rows();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_TRUE(records::WriteProfileFiles(files, CB7Base(), {}, rows).Succeeded());

    ui.buttonAnswers = {Button::No};  // the lists are not saved again
    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs");
    EXPECT_EQ(MessageTexts(), QStringList{"Data has been changed, save?"});
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mp:2      ", "Mp:1      "}));
}

// The edit dialog's OK renames the row in the journal too: after a crash it comes back renamed.
TEST_F(ProfileFlowTest, ARowRenamedInTheListIsJournalledRenamed) {
    CreateCB7();
    Measure();
    Measure();
    ModalScript edit;
    edit.Then("Frm_MeasurementEdit", [](QWidget& window) {
        window.findChild<QLineEdit*>("Txt_MP")->setText("L1");
        window.findChild<QLineEdit*>("Txt_Commentline")->setText("Pol 1");
        ModalScript::Queued(window, "But_Save");
    });
    DoubleClickRow(MeasurementList(), 1);
    ASSERT_TRUE(edit.Done());
    EXPECT_EQ(Column(MeasurementList(), 0), (QStringList{"Mp:2 ", "L1"}));
    EXPECT_TRUE(panel->Object().Changed());

    QList<records::MeasurementRow> oldestFirst = panel->Object().Measurements().Rows();
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    records::RecoveryJournal afterACrash(files, clock,
                                         records::JournalPathBeside(settings.store.FileName()));
    EXPECT_EQ(afterACrash.Unsaved(CB7Base(), {}), oldestFirst);
    EXPECT_TRUE(ui.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
}

// A journal that cannot be written does not stop the measurements; the operator learns of it
// once in each opening of the panel, in the panel's language.
TEST_F(ProfileFlowTest, AJournalThatCannotKeepRowsIsToldOnceAPanel) {
    CreateCB7();
    files.failingSuffixes = {"measurements.journal"};
    Measure();
    Measure();
    Find<QAction>(*panel, "Mnu_Save").trigger();
    EXPECT_EQ(RowCount(MeasurementList()), 2);
    EXPECT_FALSE(panel->Object().Changed()) << "saved all the same";
    const QString journal =
        QDir::toNativeSeparators(records::JournalPathBeside(settings.store.FileName()));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "The measurements cannot be kept in " + journal +
                                       " for recovery. Save the test object before you close "
                                       "the program.");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);

    UseLanguage(state::kGerman);
    PanelState nextState;
    Frm_VELTRA next(Services{app, *link, settings.store, ui, files, clock, printers, translations},
                    nextState, nullptr);
    next.Load();
    // Rows are listed, and so journalled.
    next.Object().Open(CB7Base(), records::ReadProfileFiles(files, CB7Base()));
    ASSERT_TRUE(next.Session().FetchRecord());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].text, "Die Messwerte können nicht in " + journal +
                                       " gesichert werden. Speichern Sie das Testobjekt, bevor "
                                       "Sie das Programm beenden.");
}

// The protocol of what the panel shows, through the real print dialog: exported into a file
// and printed page by page on the current printer.
TEST_F(ProfileFlowTest, TheProtocolIsExportedAndPrintedFromTheFileMenu) {
    CreateCB7();
    Measure();
    Measure();
    ASSERT_TRUE(Find<QAction>(*panel, "mnu_Print").isEnabled());

    const QString csv = place.filePath("cb7 protocol");
    ui.fileAnswers = {csv};
    ModalScript exportScript;
    exportScript.Then("Dlg_Print", [](QWidget& window) {
        ModalScript::Queued(window, "Opt_Printer2");
        ModalScript::Queued(window, "But_PrintAll");
    });
    {
        const PinnedLocale german(QLocale(QLocale::German, QLocale::Germany));
        Run(&Find<QAction>(*panel, "mnu_Print"), exportScript);
    }

    EXPECT_EQ(ui.fileDialogs,
              QList<QString>{"Export the protocol: CB7 | Text (*.CSV);;Alle (*.*) | CB7.CSV"});
    const QList<QByteArray> lines = FileBytes(csv + ".CSV").split('\n');
    ASSERT_EQ(lines.size(), 10 + 1 + 2 + 1);  // a new profile's one empty comment line
    EXPECT_EQ(lines[0], "Project header:;;;;;;;;;;;;;;;;;;\r");
    EXPECT_EQ(lines[1], "Object Id:CB7;;;;;;;;;;;;;;;;;;\r");
    EXPECT_EQ(lines[4], "Proj. name:" + QFile::encodeName(CB7Base()) + ".hed;;;;;;;;;;;;;;;;;;\r");
    // The newest measurement at the top, as in the list, with the comma of a German system in
    // its numbers; the point, date and time, unit and serial number as the list shows them.
    const QString newest = RowTexts(MeasurementList(), 0).join(';') + QStringLiteral(";\r");
    EXPECT_EQ(lines[7], ";;;;;;;;;;;;;;;;;;\r");
    EXPECT_EQ(lines[11],
              "Mp:2 ;00.00.05;00:00;,0;uOhm;200;0;0,00;-;0,00380;25,0;60,00;15,00;45,00;"
              "1000;3000;1000;x690999;;\r");
    EXPECT_EQ(QString::fromLatin1(lines[11]).replace(',', '.'), newest);
    EXPECT_TRUE(printers.documents.isEmpty());

    printers.installed = {"Laser"};
    printers.defaultPrinter = "Laser";
    state.PrintJob.CurrentPrinter.reset();  // as at the start of a program with this printer
    ModalScript printScript;
    printScript.Then("Dlg_Print",
                     [](QWidget& window) { ModalScript::Queued(window, "But_Print1Page"); });
    Run(&Find<QAction>(*panel, "mnu_Print"), printScript);

    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(printers.documents.front().target, "Laser");
    const QStringList texts = testing_support::Texts(*printers.documents.front().log);
    EXPECT_TRUE(texts.contains("ID: CB7, T-100"));
    EXPECT_EQ(texts.count("CB7"), 1);
    EXPECT_EQ(texts.count("MPoint"), 2) << "a table block per measurement";
    EXPECT_FALSE(state.PrintJob.JobActive);
}

// The protocol's file dialogs start where the operator works: in the open object's folder;
// with none open, in the folder of the last export, else in the home folder.
TEST_F(ProfileFlowTest, TheProtocolsFileDialogsStartWhereTheOperatorWorks) {
    const auto exportInto = [this](const QString& path) {
        ui.fileAnswers = {path};
        ModalScript script;
        script.Then("Dlg_Print", [](QWidget& window) {
            ModalScript::Queued(window, "Opt_Printer2");
            ModalScript::Queued(window, "But_PrintAll");
        });
        Run(&Find<QAction>(*panel, "mnu_Print"), script);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    };
    ASSERT_TRUE(QDir(Place()).mkdir("exports"));
    const QString exports = place.filePath("exports");

    exportInto(exports + "/first.CSV");
    EXPECT_EQ(ui.fileDialogFolders, QStringList{files.HomeFolder()});
    EXPECT_EQ(settings.store.Read("Previous Filename", "ExportPath"), exports);

    exportInto(exports + "/second.CSV");
    EXPECT_EQ(ui.fileDialogFolders.last(), exports);

    CreateCB7();
    exportInto(place.filePath("CB7/CB7.CSV"));
    EXPECT_EQ(ui.fileDialogFolders.last(), place.filePath("CB7"));
    EXPECT_EQ(settings.store.Read("Previous Filename", "ExportPath"), place.filePath("CB7"));

    // The PDF too, and a print on a printer leaves the last export's folder as it was.
    ui.fileAnswers = {place.filePath("CB7/CB7.pdf")};
    ModalScript pdf;
    pdf.Then("Dlg_Print", [](QWidget& window) { ModalScript::Queued(window, "But_PrintAll"); });
    Run(&Find<QAction>(*panel, "mnu_Print"), pdf);
    EXPECT_EQ(ui.fileDialogFolders.last(), place.filePath("CB7"));
    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(printers.documents.front().target, "pdf:" + place.filePath("CB7/CB7.pdf"));

    settings.store.Write("Previous Filename", "ExportPath", exports);
    printers.installed = {"Laser"};
    state.PrintJob.CurrentPrinter = print::PrinterChoice{"Laser"};
    ModalScript printed;
    printed.Then("Dlg_Print", [](QWidget& window) { ModalScript::Queued(window, "But_PrintAll"); });
    Run(&Find<QAction>(*panel, "mnu_Print"), printed);
    EXPECT_EQ(printers.documents.last().target, "Laser");
    EXPECT_EQ(settings.store.Read("Previous Filename", "ExportPath"), exports);
    EXPECT_EQ(ui.fileDialogFolders.size(), 4);
}

}  // namespace
}  // namespace brantor::panel

namespace brantor::panel {
namespace {

// The limits of a profile: set in the dialog, kept in <base>.lim, and judging every row.
TEST_F(ProfileFlowTest, LimitsJudgeTheRowsAndStayWithTheProfile) {
    // Without a profile there is nowhere to keep them.
    Find<QAction>(*panel, "mnu_limits").trigger();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "Limits belong to a test object. Open or create one first.");
    ui.messages.clear();

    CreateCB7();
    Measure("1.5");
    ModalScript typed;
    typed.Then("Frm_Limits", [](QWidget& window) {
        EXPECT_EQ(testing_support::Find<QComboBox>(window, "Cmb_UpperUnit").currentText(), "mΩ")
            << "the list's unit";
        testing_support::Find<QLineEdit>(window, "Txt_Upper").setText("1.4");
        testing_support::Find<QLineEdit>(window, "Txt_PolePercent").setText("fünf");
        ModalScript::Queued(window, "But_Ok");
    });
    typed.Then("Frm_Limits", [](QWidget& window) {
        auto& polePercent = testing_support::Find<QLineEdit>(window, "Txt_PolePercent");
        EXPECT_TRUE(polePercent.hasFocus()) << "the box that did not read";
        polePercent.clear();
        ModalScript::Queued(window, "But_Ok");
    });
    Run(&Find<QAction>(*panel, "mnu_limits"), typed);
    EXPECT_EQ(MessageTexts(), QStringList{"Enter a number of 0 or more, or leave the box empty."});
    EXPECT_EQ(FileBytes(CB7Base() + ".lim"), "upper_uohm=1400\r\n") << "the file keeps micro-ohm";

    // Another unit shows the same limit in it, and OK keeps it as it was.
    ModalScript switched;
    QStringList shown;
    switched.Then("Frm_Limits", [&shown](QWidget& window) {
        const auto& upper = testing_support::Find<QLineEdit>(window, "Txt_Upper");
        shown << upper.text();
        testing_support::Find<QComboBox>(window, "Cmb_UpperUnit").setCurrentText("µΩ");
        shown << upper.text();
        ModalScript::Queued(window, "But_Ok");
    });
    Run(&Find<QAction>(*panel, "mnu_limits"), switched);
    EXPECT_EQ(shown, (QStringList{"1.4", "1400"}));
    EXPECT_EQ(FileBytes(CB7Base() + ".lim"), "upper_uohm=1400\r\n");

    Measure("1.5");
    QTest::qWait(0);  // the list is judged once after its changes
    ASSERT_EQ(RowCount(MeasurementList()), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Cell(MeasurementList(), i, 3).data(Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(Qt::red))
            << "row " << i;
        EXPECT_EQ(Cell(MeasurementList(), i).data(Qt::ToolTipRole).toString(),
                  QStringLiteral("Mp:%1: 1.500 mΩ above the upper limit 1.400 mΩ").arg(2 - i))
            << "in the list's unit and decimals";
    }

    // The list's context menu sets a row as its point's baseline; a row whose point is not named
    // belongs to no point.
    const auto setAsBaseline = [this](int row) {
        bool offered = false;
        QTimer::singleShot(50, [&offered] {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            auto* action = menu->findChild<QAction*>("mnu_setbaseline");
            offered = action->isEnabled();
            if (offered) action->trigger();
            menu->close();
        });
        emit MeasurementList().customContextMenuRequested(InRow(MeasurementList(), row));
        return offered;
    };
    EXPECT_FALSE(setAsBaseline(0));
    EXPECT_EQ(FileBytes(CB7Base() + ".lim"), "upper_uohm=1400\r\n");
    ModalScript named;
    named.Then("Frm_MeasurementEdit", [](QWidget& window) {
        window.findChild<QLineEdit*>("Txt_MP")->setText("L1");
        ModalScript::Queued(window, "But_Save");
    });
    DoubleClickRow(MeasurementList(), 0);
    ASSERT_TRUE(named.Done());
    EXPECT_TRUE(setAsBaseline(0));
    const QStringList newest = RowTexts(MeasurementList(), 0);
    EXPECT_EQ(FileBytes(CB7Base() + ".lim"), "upper_uohm=1400\r\nbaseline=L1|" +
                                                 newest[1].toLatin1() + "|" + newest[2].toLatin1() +
                                                 "\r\n");

    // Saved and opened again, the limits judge the rows read from the files.
    Find<QAction>(*panel, "Mnu_Save").trigger();
    OpenFile(place.filePath("CB7"), "CB7 2024 3 7.hed");
    QTest::qWait(0);
    EXPECT_EQ(Cell(MeasurementList(), 1).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red));

    // A profile created anew over this one starts without limits.
    ui.buttonAnswers = {Button::Yes};
    CreateCB7();
    EXPECT_FALSE(QFile::exists(CB7Base() + ".lim"));
}

// The trend window: not modal, redrawn as rows arrive, switched to 20 °C, drawn as PNG.
TEST_F(ProfileFlowTest, TheTrendWindowShowsTheHistoryBesideThePanel) {
    CreateCB7();
    Measure("1.5");
    Find<QAction>(*panel, "mnu_trend").trigger();
    auto* trend = panel->findChild<Frm_Trend*>("Frm_Trend");
    ASSERT_NE(trend, nullptr);
    EXPECT_TRUE(trend->isVisible());
    EXPECT_FALSE(trend->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The panel leaves no room beside it on a 1280 x 1024 screen: the trend goes right of its
    // left part, as far as the screen goes, and not past its bottom edge.
    const QRect area = trend->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(trend->frameGeometry()))
        << "the trend window reaches past the screen's available area";
    EXPECT_EQ(trend->frameGeometry().right(), area.right());
    EXPECT_EQ(trend->y(), panel->y());

    const auto lineOf = [trend] {
        const QList<QAbstractSeries*> series =
            testing_support::Find<QChartView>(*trend, "Chv_Trend").chart()->series();
        return series.isEmpty() ? nullptr : qobject_cast<QLineSeries*>(series.first());
    };
    ASSERT_NE(lineOf(), nullptr);
    EXPECT_EQ(lineOf()->count(), 1);
    Measure("1.6");
    Measure("1.7");
    QTest::qWait(0);
    ASSERT_NE(lineOf(), nullptr);
    EXPECT_EQ(lineOf()->count(), 3) << "redrawn as rows arrive, unnamed points in one series";
    EXPECT_DOUBLE_EQ(lineOf()->at(2).y(), 1.7) << "in milli-ohm";

    const auto yTitle = [trend] {
        return testing_support::Find<QChartView>(*trend, "Chv_Trend")
            .chart()
            ->axes(Qt::Vertical)
            .first()
            ->titleText();
    };
    EXPECT_EQ(yTitle(), "R [mΩ]");
    testing_support::Find<QCheckBox>(*trend, "Chk_R20").click();
    EXPECT_EQ(yTitle(), "R20 [mΩ]");

    // Drawn: the PNG holds the chart's lines and labels, not one plain colour.
    const QImage picture = QImage::fromData(trend->ChartPng(), "PNG");
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20);

    // The upper limit is a line across the chart, in the chart's unit.
    const auto upperLine = [trend]() -> QLineSeries* {
        for (QAbstractSeries* series :
             testing_support::Find<QChartView>(*trend, "Chv_Trend").chart()->series()) {
            if (series->name() == "Upper limit") return qobject_cast<QLineSeries*>(series);
        }
        return nullptr;
    };
    EXPECT_EQ(upperLine(), nullptr) << "no limit set";
    ModalScript limit;
    limit.Then("Frm_Limits", [](QWidget& window) {
        testing_support::Find<QLineEdit>(window, "Txt_Upper").setText("1.65");
        ModalScript::Queued(window, "But_Ok");
    });
    Run(&Find<QAction>(*panel, "mnu_limits"), limit);
    QLineSeries* upper = upperLine();
    ASSERT_NE(upper, nullptr);
    ASSERT_EQ(upper->count(), 2);
    EXPECT_EQ(upper->at(0), QPointF(-0.5, 1.65));
    EXPECT_EQ(upper->at(1), QPointF(2.5, 1.65)) << "across all three measurements";

    // Saved through the file question, which starts in the object's folder.
    const QString png = place.filePath("trend.png");
    ui.fileAnswers = {png};
    testing_support::Find<QPushButton>(*trend, "But_SavePng").click();
    EXPECT_EQ(ui.fileDialogFolders, QStringList{place.filePath("CB7")});
    EXPECT_TRUE(QImage(png).size() == picture.size());
    trend->close();
}

}  // namespace
}  // namespace brantor::panel
