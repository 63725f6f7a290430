// The measurement plan in the panel window: rows named by it, its next point beside the header
// and the buttons that step it, its file read with the profile and written by the menu, and the
// plan of the object's type given to a new object; in demo mode, against a temporary folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <map>
#include <memory>

#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "panel_flow_test.h"
#include "records/frm_select_folder.h"
#include "records/measurement_plan.h"
#include "records/measurement_row.h"
#include "records/profile_files.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/modal_script.h"
#include "support/open_dialog.h"
#include "support/window_environment.h"

namespace brantor::panel {
namespace {

using platform::Button;
using testing_support::Find;
using testing_support::ModalScript;

const QStringList kPoles{"L1", "L2", "L3"};
constexpr char kPolesFile[] = "L1\r\nL2\r\nL3\r\n";

class PlanFlowTest : public PanelFlowTest {
  protected:
    QString CB7Plan() const { return CB7Base() + records::kPlanExtension; }

    // New, CB7 of the type, into the temporary folder; yes to overwriting one of the same name.
    void CreateCB7(const QString& type) { Create("CB7", type); }

    void Create(const QString& id, const QString& type) {
        ui.buttonAnswers = {Button::Yes};
        ModalScript script;
        AddCreation(script, id, Place(), type);
        Run(&Find<QAction>(*panel, "mnu_newbraker"), script);
        ui.buttonAnswers.clear();
    }

    void OpenCB7() { OpenFile(place.filePath("CB7"), "CB7 2024 3 7.mvs"); }

    // CB7 with the plan L1, L2, L3 in its file, opened.
    void OpenCB7WithPoles() {
        CreateCB7("T-200");
        WriteFile(CB7Plan(), kPolesFile);
        OpenCB7();
    }

    // File, Measurement plan: the script's answer to the plan dialog.
    void EditPlan(const ModalScript::Step& answer) {
        ModalScript script;
        script.Then("Frm_Plan", answer);
        Find<QAction>(*panel, "mnu_plan").trigger();
        ASSERT_TRUE(script.Done()) << "the plan dialog did not open";
    }

    // In the plan dialog: names added after the one selected, then OK.
    static void AddPoints(QWidget& window, const QStringList& names) {
        for (const QString& name : names) {
            Find<QLineEdit>(window, "Txt_Point").setText(name);
            Find<QPushButton>(window, "But_Add").click();
        }
        ModalScript::Queued(window, "But_Ok");
    }

    using PanelFlowTest::Measure;
    void Measure(int times) {
        for (int i = 0; i < times; ++i) Measure();
    }
    // The measurement points, newest first.
    QStringList Points() const {
        QStringList points;
        for (const records::MeasurementRow& row : panel->Object().Measurements().Rows())
            points << row.point;
        return points;
    }
    QLabel& NextPoint() const { return Find<QLabel>(*panel, "Lbl_NextPoint"); }
    QPushButton& Back() const { return Find<QPushButton>(*panel, "But_PlanBack"); }
    QPushButton& Forward() const { return Find<QPushButton>(*panel, "But_PlanForward"); }
    bool PlanShown() const {
        return NextPoint().isVisible() && Back().isVisible() && Forward().isVisible();
    }
};

TEST_F(PlanFlowTest, AProfileWithoutAPlanListsNumberedRows) {
    CreateCB7("T-100");
    Measure(2);
    EXPECT_EQ(Points(), (QStringList{"Mp:2 ", "Mp:1 "}));
    EXPECT_FALSE(PlanShown());
    EXPECT_FALSE(QFile::exists(CB7Plan()));
    EXPECT_TRUE(ui.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
}

TEST_F(PlanFlowTest, SixMeasurementsGoRoundThePlanTwice) {
    OpenCB7WithPoles();
    ASSERT_TRUE(PlanShown());
    EXPECT_EQ(NextPoint().text(), "Next point: L1");
    Measure(6);
    EXPECT_EQ(Points(), (QStringList{"L3", "L2", "L1", "L3", "L2", "L1"}));
    EXPECT_EQ(NextPoint().text(), "Next point: L1");

    // Saved and opened again, the plan goes on after the newest row.
    Find<QAction>(*panel, "Mnu_Save").trigger();
    Measure();
    Find<QAction>(*panel, "Mnu_Save").trigger();
    OpenCB7();
    EXPECT_EQ(NextPoint().text(), "Next point: L2");
    EXPECT_EQ(FileBytes(CB7Plan()), kPolesFile) << "reading leaves the file alone";
}

TEST_F(PlanFlowTest, TheButtonsStepThePointBeforeMeasuring) {
    OpenCB7WithPoles();
    Back().click();
    EXPECT_EQ(NextPoint().text(), "Next point: L3");
    Measure();
    Forward().click();
    Forward().click();
    EXPECT_EQ(NextPoint().text(), "Next point: L3");
    Measure();
    EXPECT_EQ(Points(), (QStringList{"L3", "L3"}));

    // By keys: Alt and the buttons' characters (a button pressed by its key clicks a moment
    // later).
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    const auto pressed = [this](Qt::Key key, const QString& shown) {
        QTest::keyClick(panel.get(), key, Qt::AltModifier);
        return QTest::qWaitFor([&] { return NextPoint().text() == shown; }, 5000);
    };
    EXPECT_TRUE(pressed(Qt::Key_Less, "Next point: L3"));
    EXPECT_TRUE(pressed(Qt::Key_Greater, "Next point: L1"));
}

TEST_F(PlanFlowTest, RenamingAndDeletingRowsLeaveThePlanAlone) {
    OpenCB7WithPoles();
    Measure(2);
    ModalScript rename;
    rename.Then("Frm_MeasurementEdit", [](QWidget& window) {
        Find<QLineEdit>(window, "Txt_MP").setText("L2 top");
        ModalScript::Queued(window, "But_Save");
    });
    const QModelIndex newest = MeasurementList().model()->index(0, 0);
    MeasurementList().doubleClicked(newest);
    ASSERT_TRUE(rename.Done());
    EXPECT_EQ(Points(), (QStringList{"L2 top", "L1"}));
    EXPECT_EQ(NextPoint().text(), "Next point: L3");

    ui.buttonAnswers = {Button::Yes};
    MeasurementList().setCurrentIndex(newest);
    QTest::keyClick(&MeasurementList(), Qt::Key_Delete);
    EXPECT_EQ(Points(), QStringList{"L1"});
    EXPECT_EQ(NextPoint().text(), "Next point: L3");
    Measure();
    EXPECT_EQ(Points(), (QStringList{"L3", "L1"}));
}

// Opened, the plan goes on after the point of the profile's newest row, or starts again.
TEST_F(PlanFlowTest, AnOpenedProfileGoesOnAfterItsNewestRow) {
    CreateCB7("T-200");
    WriteFile(CB7Plan(), kPolesFile);
    struct Case {
        QStringList newestFirst;
        const char* next;
    };
    for (const Case& c : {Case{{"L2", "L1"}, "L3"}, Case{{"L3", "L2"}, "L1"},
                          Case{{"Mp:4", "L1"}, "L1"}, Case{{"l1"}, "L1"}, Case{{}, "L1"}}) {
        SCOPED_TRACE(c.newestFirst.join(' ').toStdString());
        QList<records::MeasurementRow> rows;
        for (const QString& point : c.newestFirst)
            rows << records::RowFromTexts({point, "13.12.26", "10:00:00", "38.60", "uOhm"});
        WriteFile(CB7Base() + ".mvs", records::MeasurementFileBytes(rows).bytes);
        OpenCB7();
        EXPECT_EQ(NextPoint().text(), QStringLiteral("Next point: %1").arg(c.next));
    }
}

// Names typed or written with blanks around them are kept without, so that the plan still
// finds the newest row's point when the object is opened again.
TEST_F(PlanFlowTest, NamesWithBlanksAroundThemResumeAfterReopening) {
    CreateCB7("T-200");
    EditPlan([](QWidget& window) { AddPoints(window, {"L1 ", " L2", "L3"}); });
    EXPECT_EQ(FileBytes(CB7Plan()), kPolesFile);
    Measure();
    Find<QAction>(*panel, "Mnu_Save").trigger();
    OpenCB7();
    EXPECT_EQ(NextPoint().text(), "Next point: L2");

    WriteFile(CB7Plan(), " L1 \r\nL2  \r\nL3\r\n");
    OpenCB7();
    EXPECT_EQ(NextPoint().text(), "Next point: L2");
    Measure();
    EXPECT_EQ(Points().first(), "L2");
}

// A damaged or odd file still gives a plan: blank lines are skipped, a long name is cut.
TEST_F(PlanFlowTest, ThePlanFileIsReadAsWrittenElsewhere) {
    CreateCB7("T-200");
    WriteFile(CB7Plan(), "\nPol 1\n\n  \nPol 2 oben rechts\r\n");
    OpenCB7();
    Measure(2);
    EXPECT_EQ(Points(), (QStringList{"Pol 2 oben", "Pol 1"}));
}

TEST_F(PlanFlowTest, ANewObjectOfATypeMeasuredBeforeStartsWithItsPlan) {
    records::StoreTypePlan(settings.store, "T-100", kPoles);
    CreateCB7("T-100");
    EXPECT_EQ(FileBytes(CB7Plan()), kPolesFile);
    EXPECT_EQ(NextPoint().text(), "Next point: L1");
    Measure(2);
    EXPECT_EQ(Points(), (QStringList{"L2", "L1"}));

    // Over it, one of another type: its .pln goes, as its .lim does.
    WriteFile(CB7Base() + records::kLimitsExtension, "upper_uohm=40\r\n");
    CreateCB7("T-200");
    EXPECT_FALSE(QFile::exists(CB7Plan()));
    EXPECT_FALSE(QFile::exists(CB7Base() + records::kLimitsExtension));
    EXPECT_FALSE(PlanShown());
    Measure();
    EXPECT_EQ(Points(), QStringList{"Mp:1 "});
}

// Rows listed without a profile, saved: the profile created for them gets its type's plan, which
// names the next row.
TEST_F(PlanFlowTest, AProfileCreatedForListedRowsStartsWithItsTypesPlan) {
    records::StoreTypePlan(settings.store, "T-100", kPoles);
    panel->Object().Measurements().InsertAtTop(records::RowFromTexts({"Mpi:0 "}));
    panel->Object().MarkChanged();
    ModalScript script;
    script
        .Then("Frm_NewObject",
              [](QWidget& window) {
                  Find<QLineEdit>(window, "Txt_ObjectID").setText("CB7");
                  Find<QLineEdit>(window, "Txt_ObjectType").setText("T-100");
                  ModalScript::Queued(window, "But_Create");
              })
        .Then("Frm_SelectFolder", [this](QWidget& window) {
            EXPECT_TRUE(static_cast<records::Frm_SelectFolder&>(window).ChooseFolder(place.path()));
            ModalScript::Queued(window, "But_Laden");
        });
    Find<QAction>(*panel, "Mnu_Save").trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(FileBytes(CB7Plan()), kPolesFile);
    Measure();
    EXPECT_EQ(Points(), (QStringList{"L1", "Mpi:0 "}));
}

// A type plan the file cannot take whole: the operator is told, as for the other files.
TEST_F(PlanFlowTest, ATypePlanThatCannotBeWrittenIsToldAndNotUsed) {
    records::StoreTypePlan(settings.store, "T-100", kPoles);
    files.failingSuffixes = {records::kPlanExtension};
    CreateCB7("T-100");
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("The file %1 could not be saved.")
                                              .arg(QDir::toNativeSeparators(CB7Plan()))});
    EXPECT_FALSE(PlanShown());
}

// OK in the dialog: the plan into the profile's file and kept as its type's, the point due next
// staying due while the plan has it; Cancel changes nothing; an empty plan deletes the file.
TEST_F(PlanFlowTest, TheMenuWritesThePlanAndKeepsItForTheType) {
    CreateCB7("T-100");
    EditPlan([](QWidget& window) { AddPoints(window, kPoles); });
    EXPECT_EQ(FileBytes(CB7Plan()), kPolesFile);
    EXPECT_EQ(records::TypePlan(settings.store, "T-100"), kPoles);
    EXPECT_EQ(NextPoint().text(), "Next point: L1");
    Measure();

    EditPlan([](QWidget& window) {
        EXPECT_EQ(Find<QListWidget>(window, "Lst_Points").count(), 3) << "the plan as it stands";
        Find<QListWidget>(window, "Lst_Points").setCurrentRow(2);
        AddPoints(window, {"N"});
    });
    EXPECT_EQ(FileBytes(CB7Plan()), "L1\r\nL2\r\nL3\r\nN\r\n");
    EXPECT_EQ(records::TypePlan(settings.store, "T-100"), (QStringList{"L1", "L2", "L3", "N"}));
    EXPECT_EQ(NextPoint().text(), "Next point: L2");

    EditPlan([](QWidget& window) {
        Find<QLineEdit>(window, "Txt_Point").setText("X");
        Find<QPushButton>(window, "But_Add").click();
        ModalScript::Queued(window, "But_Cancel");
    });
    EXPECT_EQ(FileBytes(CB7Plan()), "L1\r\nL2\r\nL3\r\nN\r\n");
    EXPECT_EQ(NextPoint().text(), "Next point: L2");

    EditPlan([](QWidget& window) {
        auto& list = Find<QListWidget>(window, "Lst_Points");
        list.setCurrentRow(0);
        while (list.count() > 0) Find<QPushButton>(window, "But_Remove").click();
        ModalScript::Queued(window, "But_Ok");
    });
    EXPECT_FALSE(QFile::exists(CB7Plan()));
    EXPECT_EQ(records::TypePlan(settings.store, "T-100"), QStringList());
    EXPECT_FALSE(PlanShown());
    Measure();
    EXPECT_EQ(Points(), (QStringList{"Mp:2 ", "L1"}));
    EXPECT_TRUE(ui.messages.isEmpty()) << MessageTexts().join('\n').toStdString();
}

// A breaker of a type measured before gets that type's plan and is measured six times by Start
// alone: two rows a pole, and a series a pole in the trend.
TEST_F(PlanFlowTest, ABreakerOfATypeMeasuredBeforeIsMeasuredByItsPlan) {
    Create("CB6", "T-100");
    EditPlan([](QWidget& window) { AddPoints(window, kPoles); });
    Find<QAction>(*panel, "Mnu_Save").trigger();

    CreateCB7("T-100");
    EXPECT_EQ(FileBytes(CB7Plan()), kPolesFile);
    auto& start = Find<QPushButton>(*panel, "But_Start");
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(&start, Qt::LeftButton);
        ASSERT_FALSE(panel->Session().Busy());
    }
    EXPECT_EQ(Points(), (QStringList{"L3", "L2", "L1", "L3", "L2", "L1"}));

    Find<QAction>(*panel, "mnu_trend").trigger();
    auto* trend = panel->findChild<Frm_Trend*>("Frm_Trend");
    ASSERT_NE(trend, nullptr);
    std::map<QString, int> pointsPerSeries;
    for (QAbstractSeries* series : trend->findChild<QChartView*>("Chv_Trend")->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            pointsPerSeries[line->name()] = line->count();
    }
    EXPECT_EQ(pointsPerSeries, (std::map<QString, int>{{"L1", 2}, {"L2", 2}, {"L3", 2}}));
    trend->close();
}

TEST_F(PlanFlowTest, ThePlanBelongsToAnOpenTestObject) {
    QAction& entry = Find<QAction>(*panel, "mnu_plan");
    entry.trigger();
    EXPECT_EQ(MessageTexts(), QStringList{"A measurement plan belongs to a test object. Open or "
                                          "create one first."});
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, "Measurement plan");

    // Locked while an operation runs, as New and Open are.
    OpenCB7WithPoles();
    bool lockedDuringIt = false;
    QTimer::singleShot(0, [&] { lockedDuringIt = !entry.isEnabled() && panel->Session().Busy(); });
    panel->Session().StartPressed();
    EXPECT_TRUE(lockedDuringIt);
    EXPECT_TRUE(entry.isEnabled());
    EXPECT_EQ(Points(), QStringList{"L1"});

    // A cancelled Open keeps the profile and its plan.
    Find<QAction>(*panel, "Mnu_Save").trigger();
    ModalScript cancelled;
    cancelled.Then("Frm_Open", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    Find<QAction>(*panel, "mnu_openbreaker").trigger();
    ASSERT_TRUE(cancelled.Done());
    EXPECT_TRUE(panel->Object().IsOpen());
    EXPECT_TRUE(PlanShown());
    EXPECT_EQ(NextPoint().text(), "Next point: L2");
}

}  // namespace
}  // namespace brantor::panel
