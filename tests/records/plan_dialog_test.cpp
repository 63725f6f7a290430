/*
 * Drives the measurement plan dialog Frm_Plan with real mouse and key events. The fixture opens
 * the dialog shown and active, using services from WindowEnvironment, and finds its widgets by
 * object name. Each test edits the list through the buttons, Alt access keys or the name box. It
 * then checks the listed names, the plan Points() returns after OK or after leaving, which buttons
 * are enabled, the messages recorded in ui.messages, the translated texts and where the window
 * sits.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "gui/screen_metrics.h"
#include "records/frm_plan.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/qt_printers.h"
#include "support/window_environment.h"

namespace brantor::records {
namespace {

using testing_support::Find;

// The plan dialog as the panel opens it, shown and active so that its access keys work, in
// English unless a test says otherwise.
class PlanDialogTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // English is set before any dialog opens. A test that wants another language calls UseLanguage
    // before Open.
    PlanDialogTest() { UseLanguage(state::kEnglish); }

    std::unique_ptr<Frm_Plan> Open(const QStringList& points) {
        // The dialog has no parent; the returned unique_ptr owns it until the end of the test or
        // loop pass. Waiting for activation lets focus and access keys work. It is an EXPECT
        // because the function must still return the dialog.
        auto dialog = std::make_unique<Frm_Plan>(MakeServices(), points, nullptr);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }

    // Looks up a child by object name, so these names must match the dialog's widgets.
    static QListWidget& List(const Frm_Plan& dialog) {
        return Find<QListWidget>(dialog, "Lst_Points");
    }
    static QLineEdit& NameBox(const Frm_Plan& dialog) {
        return Find<QLineEdit>(dialog, "Txt_Point");
    }
    static QPushButton& Button(const Frm_Plan& dialog, const char* name) {
        return Find<QPushButton>(dialog, name);
    }

    // Reads the names straight from the list widget, apart from what Points() reports.
    static QStringList Listed(const Frm_Plan& dialog) {
        QStringList names;
        for (int row = 0; row < List(dialog).count(); ++row)
            names << List(dialog).item(row)->text();
        return names;
    }
    static void ClickRow(const Frm_Plan& dialog, int row) {
        // Clicks the centre of the row's rectangle within the viewport, as a mouse would. The row
        // must exist.
        QListWidget& list = List(dialog);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }
    // Over whatever the box holds, as an operator selects it and types.
    static void TypeName(const Frm_Plan& dialog, const QString& name) {
        // Selecting all and deleting clears the box first, so old text does not mix with the new
        // name. keyClicks types each character, so the box's length limit applies.
        NameBox(dialog).selectAll();
        QTest::keyClick(&NameBox(dialog), Qt::Key_Delete);
        QTest::keyClicks(&NameBox(dialog), name);
    }
    static void Click(const Frm_Plan& dialog, const char* button) {
        QTest::mouseClick(&Button(dialog, button), Qt::LeftButton);
    }
    // Takes the plan with OK; the plan the caller then reads.
    static QStringList Taken(Frm_Plan& dialog) {
        // Clicking OK must accept the dialog, and Points() then gives the plan as it was taken.
        Click(dialog, "But_Ok");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        return dialog.Points();
    }
};

// One edit scenario: the starting plan, the steps taken on the dialog and the list expected
// afterwards.
struct EditCase {
    const char* name;
    QStringList plan;
    std::function<void(const Frm_Plan&)> edit;
    QStringList edited;
};

TEST_F(PlanDialogTest, TheButtonsAddInsertRenameRemoveAndMoveNames) {
    using D = const Frm_Plan&;
    // The cases give the editing rules. Add puts the name after the selected row, or last when
    // nothing is selected, and the new row becomes selected, so L1 then L2 and L3 land in order
    // before L4. Duplicate names are allowed. After Remove, the row that took the removed one's
    // place is selected, or the row before it when the last row was removed.
    const EditCase cases[] = {
        {"names added one after another to an empty plan",
         {},
         [](D d) {
             for (const char* point : {"L1", "L2", "L3"}) {
                 TypeName(d, point);
                 Click(d, "But_Add");
             }
         },
         {"L1", "L2", "L3"}},
        {"a name added without a selection goes last",
         {"L1", "L2"},
         [](D d) {
             TypeName(d, "L3");
             Click(d, "But_Add");
         },
         {"L1", "L2", "L3"}},
        {"a name added with a selection goes after it",
         {"L1", "L3"},
         [](D d) {
             ClickRow(d, 0);
             TypeName(d, "L2");
             Click(d, "But_Add");
         },
         {"L1", "L2", "L3"}},
        {"the next name added goes after the one just added",
         {"L1", "L4"},
         [](D d) {
             ClickRow(d, 0);
             for (const char* point : {"L2", "L3"}) {
                 TypeName(d, point);
                 Click(d, "But_Add");
             }
         },
         {"L1", "L2", "L3", "L4"}},
        {"a name as long as a point's column",
         {},
         [](D d) {
             TypeName(d, "Pole 1 top");
             Click(d, "But_Add");
         },
         {"Pole 1 top"}},
        {"the same name twice",
         {"L1"},
         [](D d) {
             TypeName(d, "L1");
             Click(d, "But_Add");
         },
         {"L1", "L1"}},
        {"rename",
         {"L1", "X", "L3"},
         [](D d) {
             ClickRow(d, 1);
             TypeName(d, "L2");
             Click(d, "But_Rename");
         },
         {"L1", "L2", "L3"}},
        {"remove the middle name, then the one that took its place",
         {"L1", "L2", "L3", "L4"},
         [](D d) {
             ClickRow(d, 1);
             Click(d, "But_Remove");
             Click(d, "But_Remove");
         },
         {"L1", "L4"}},
        {"remove the last name, then the one before it",
         {"L1", "L2", "L3"},
         [](D d) {
             ClickRow(d, 2);
             Click(d, "But_Remove");
             Click(d, "But_Remove");
         },
         {"L1"}},
        {"the last name moved up to the top",
         {"L2", "L3", "L1"},
         [](D d) {
             ClickRow(d, 2);
             Click(d, "But_Up");
             Click(d, "But_Up");
         },
         {"L1", "L2", "L3"}},
        {"the first name moved down to the bottom",
         {"L3", "L1", "L2"},
         [](D d) {
             ClickRow(d, 0);
             Click(d, "But_Down");
             Click(d, "But_Down");
         },
         {"L1", "L2", "L3"}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh dialog, so no selection or text carries over from the one before.
        const auto dialog = Open(c.plan);
        c.edit(*dialog);
        EXPECT_EQ(Listed(*dialog), c.edited);
        EXPECT_EQ(Taken(*dialog), c.edited);
        // None of these edits may raise a message.
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(PlanDialogTest, SelectingARowPutsItsNameIntoTheBoxAndKeepsItSelectedWhileItMoves) {
    // Up moves the selection with the name: L2 ends selected at row 0.
    const auto dialog = Open({"L1", "L2", "L3"});
    ClickRow(*dialog, 1);
    EXPECT_EQ(NameBox(*dialog).text(), "L2");
    Click(*dialog, "But_Up");
    // This is an ASSERT because the next lines index selectedItems()[0].
    ASSERT_EQ(List(*dialog).selectedItems().size(), 1);
    EXPECT_EQ(List(*dialog).selectedItems()[0]->text(), "L2");
    EXPECT_EQ(List(*dialog).row(List(*dialog).selectedItems()[0]), 0);

    // The removed name's place goes to the next, whose name the box then shows.
    Click(*dialog, "But_Remove");
    EXPECT_EQ(NameBox(*dialog).text(), "L1");
}

// Alt and a key presses a button as a click would, once the toolkit lets it go.
void PressKey(QWidget& dialog, Qt::Key key, const std::function<bool()>& done) {
    QTest::keyClick(&dialog, key, Qt::AltModifier);
    // Polls done for up to two seconds. A failure names the key, for example "Alt+D".
    EXPECT_TRUE(QTest::qWaitFor(done, 2000))
        << "Alt+" << QKeySequence(key).toString().toStdString();
}

TEST_F(PlanDialogTest, TheKeyboardReachesEveryEdit) {
    const auto dialog = Open({"L3", "L1", "X"});
    QWidget& d = *dialog;
    const auto listed = [&](const QStringList& names) {
        // Each predicate copies its names but takes the dialog by reference, so it stays valid
        // while PressKey polls it.
        return [&, names] { return Listed(*dialog) == names; };
    };

    // Alt+P: the list, its first row selected; the arrow keys select others.
    QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
    // Alt+P must focus the list. Its first row is then selected and the box shows L3.
    ASSERT_TRUE(List(*dialog).hasFocus());
    EXPECT_EQ(NameBox(*dialog).text(), "L3");
    // Alt+D moves L3 down one row.
    PressKey(d, Qt::Key_D, listed({"L1", "L3", "X"}));

    QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
    // End selects the last row, X, which two Alt+U presses then lift to the top.
    QTest::keyClick(&List(*dialog), Qt::Key_End);
    PressKey(d, Qt::Key_U, listed({"L1", "X", "L3"}));
    PressKey(d, Qt::Key_U, listed({"X", "L1", "L3"}));

    // The removed name's place goes to the next, L1, which is renamed.
    PressKey(d, Qt::Key_M, listed({"L1", "L3"}));
    // Alt+N must put the focus in the name box. Selecting all lets the typing replace L1.
    QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(NameBox(*dialog).hasFocus());
    NameBox(*dialog).selectAll();
    QTest::keyClicks(&NameBox(*dialog), "L2");
    PressKey(d, Qt::Key_R, listed({"L2", "L3"}));
    // After a rename the box has the focus again, its name selected to be typed over.
    ASSERT_TRUE(NameBox(*dialog).hasFocus());
    QTest::keyClicks(&NameBox(*dialog), "L1");
    // With the box focused and its name selected, typing L1 replaces the text. Alt+A adds it after
    // the renamed L2, which is still selected.
    PressKey(d, Qt::Key_A, listed({"L2", "L1", "L3"}));

    // Return in the name box accepts the dialog with the plan as edited.
    QTest::keyClick(&NameBox(*dialog), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Points(), QStringList({"L2", "L1", "L3"}));
}

// Each refused name is tried with Add and then Rename, each time in a fresh dialog with row 0
// selected.
TEST_F(PlanDialogTest, ANameThatCannotBeAPointsIsRefusedWithAMessageAndNothingChanges) {
    const struct {
        const char* name;
        QString typed;
    } names[] = {
        {"empty", ""},
        {"blank", "   "},
        // Longer than typing allows; a name handed to the box could be.
        {"11 characters", "Pole 1 top!"},
    };
    const QStringList plan = {"L1", "L2"};
    for (const auto& n : names) {
        for (const char* button : {"But_Add", "But_Rename"}) {
            SCOPED_TRACE(std::string(n.name) + " " + button);
            const auto dialog = Open(plan);
            ClickRow(*dialog, 0);
            // setText gets past the typing limit, so the eleven-character name really reaches the
            // button.
            NameBox(*dialog).setText(n.typed);
            Click(*dialog, button);

            // Exactly one warning with only an OK button, titled like the dialog. The list must be
            // left unchanged.
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].text, "Enter a name of 1 to 10 characters for the point.");
            EXPECT_EQ(ui.messages[0].title, "Measurement plan");
            EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
            EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
            ui.messages.clear();
            EXPECT_EQ(Listed(*dialog), plan);
            // Back to the box, to be typed over.
            EXPECT_TRUE(NameBox(*dialog).hasFocus());
            // The refused text must be selected, so typing replaces it.
            EXPECT_EQ(NameBox(*dialog).selectedText(), n.typed);
            EXPECT_EQ(Taken(*dialog), plan);
        }
    }
}

TEST_F(PlanDialogTest, TypingStopsAtTheLengthOfAPoint) {
    const auto dialog = Open({});
    // Twelve characters are typed and the box keeps the first ten.
    QTest::keyClicks(&NameBox(*dialog), "Pole 1 top!!");
    EXPECT_EQ(NameBox(*dialog).text(), "Pole 1 top");
}

// Each way of leaving is tried after edits that ASSERT_NE proves changed the list. An unchanged
// Points() then shows the edits were thrown away, with the dialog hidden and rejected.
TEST_F(PlanDialogTest, CancelEscapeAndTheCloseBoxGiveBackThePlanUnchanged) {
    const QStringList plan = {"L1", "L2", "L3"};
    const struct {
        const char* name;
        std::function<void(Frm_Plan&)> leave;
    } ways[] = {
        {"cancel button", [](Frm_Plan& d) { Click(d, "But_Cancel"); }},
        {"Escape", [](Frm_Plan& d) { QTest::keyClick(&NameBox(d), Qt::Key_Escape); }},
        {"close box", [](Frm_Plan& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const auto dialog = Open(plan);
        ClickRow(*dialog, 0);
        Click(*dialog, "But_Down");
        Click(*dialog, "But_Remove");
        TypeName(*dialog, "L9");
        Click(*dialog, "But_Add");
        ASSERT_NE(Listed(*dialog), plan);
        way.leave(*dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(dialog->Points(), plan);
    }
}

TEST_F(PlanDialogTest, ButtonsThatCannotActAreDisabled) {
    const struct {
        const char* name;
        QStringList plan;
        // -1 means no row is clicked.
        int selected;  // -1: none
        bool rename, remove, up, down;
    } cases[] = {
        {"an empty plan", {}, -1, false, false, false, false},
        {"no selection", {"L1", "L2", "L3"}, -1, false, false, false, false},
        {"the first row", {"L1", "L2", "L3"}, 0, true, true, false, true},
        {"a middle row", {"L1", "L2", "L3"}, 1, true, true, true, true},
        {"the last row", {"L1", "L2", "L3"}, 2, true, true, true, false},
        {"the only row", {"L1"}, 0, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = Open(c.plan);
        if (c.selected >= 0) ClickRow(*dialog, c.selected);
        // Add stays enabled in every case; a name it cannot take is refused with a message
        // instead.
        EXPECT_TRUE(Button(*dialog, "But_Add").isEnabled());
        EXPECT_EQ(Button(*dialog, "But_Rename").isEnabled(), c.rename);
        EXPECT_EQ(Button(*dialog, "But_Remove").isEnabled(), c.remove);
        EXPECT_EQ(Button(*dialog, "But_Up").isEnabled(), c.up);
        EXPECT_EQ(Button(*dialog, "But_Down").isEnabled(), c.down);
    }

    // Removing the last name leaves nothing to act on.
    const auto dialog = Open({"L1"});
    ClickRow(*dialog, 0);
    Click(*dialog, "But_Remove");
    for (const char* button : {"But_Rename", "But_Remove", "But_Up", "But_Down"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(Button(*dialog, button).isEnabled());
    }
    EXPECT_EQ(NameBox(*dialog).text(), "");
}

// The texts come from the translations (complete, as their own test checks); a spot check of
// each language shows that the window takes them.
TEST_F(PlanDialogTest, TheTextsFollowTheLanguageAndTheWindowSitsBesideItsOwner) {
    const struct {
        int language;
        const char* title;
        const char* add;
        const char* points;
        const char* refused;
    } cases[] = {
        {state::kGerman, "Messplan", "&Hinzufügen",
         "&Messpunkte:", "Geben Sie für den Messpunkt einen Namen mit 1 bis 10 Zeichen ein."},
        {state::kEnglish, "Measurement plan", "&Add",
         "&Points:", "Enter a name of 1 to 10 characters for the point."},
        // Another language: the design texts, English as the other records dialogs'.
        {3, "Measurement plan", "&Add",
         "&Points:", "Enter a name of 1 to 10 characters for the point."},
    };
    // The owner's position is stored in app.WindowX and app.WindowY. The dialog is expected 600
    // further along in both directions, at 1800 and 3000, converted to pixels with the metrics of
    // the dialog's screen.
    app.WindowX = 1200;
    app.WindowY = 2400;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        const auto dialog = Open({"L1"});
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(Button(*dialog, "But_Add").text(), QString::fromUtf8(c.add));
        EXPECT_EQ(Find<QLabel>(*dialog, "Label2").text(), QString::fromUtf8(c.points));
        // Add with the box still empty raises the refusal, which checks the message's translated
        // text and title.
        Click(*dialog, "But_Add");
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(c.refused));
        EXPECT_EQ(ui.messages[0].title, QString::fromUtf8(c.title));
        ui.messages.clear();

        const gui::ScreenMetrics metrics = gui::MetricsOf(*dialog->screen());
        EXPECT_EQ(dialog->pos(), QPoint(metrics.ToPixels(1800), metrics.ToPixels(3000)));
    }
}

}  // namespace
}  // namespace brantor::records
