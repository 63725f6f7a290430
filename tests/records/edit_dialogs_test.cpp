/*
 * Checks the comment and measurement edit dialogs: which ways of leaving them save the typed text,
 * how far typing may go in each box, and what they show and where they stand once loaded. Each way
 * of leaving is a row of kWays. RunModal opens a dialog with exec and, through ModalAnswer, plays
 * the operator's keystrokes once it is up. Leave then ends the dialog by the row's way. The test
 * compares the exec result and the dialog's getters with the row's saves flag, so the table alone
 * decides what counts as saving.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "gui/screen_metrics.h"
#include "platform/translations.h"
#include "records/frm_comment_edit.h"
#include "records/frm_measurement_edit.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

using testing_support::Find;

// How the operator leaves an edit dialog, and whether that saves.
enum class Way { EnterInTextBox, EnterOnCancelButton, SaveButton, Escape, CancelButton, CloseBox };

// saves is the expectation for both checks: exec returns Accepted and the getters return the typed
// texts, or Rejected and the handed-in texts.
struct WayCase {
    const char* name;
    Way way;
    bool saves;
};

// Both Enter rows expect a save, including Enter pressed while the cancel button holds the focus.
// So a dialog that treats that Enter as a click on the focused cancel button fails the second row.
constexpr WayCase kWays[] = {
    {"Enter in the text box", Way::EnterInTextBox, true},
    {"Enter while the cancel button has the focus", Way::EnterOnCancelButton, true},
    {"save button", Way::SaveButton, true},
    {"Escape", Way::Escape, false},
    {"cancel button", Way::CancelButton, false},
    {"close box", Way::CloseBox, false},
};

// The controls an edit dialog is left by.
struct EditControls {
    QDialog& dialog;
    QLineEdit& textBox;
    QPushButton& cancel;
    QPushButton& save;
};

// The save and cancel buttons have the same object names in both dialogs; only the box that
// receives Enter and Escape differs, so the caller names it.
EditControls ControlsOf(QDialog& dialog, const char* textBox) {
    return {dialog, Find<QLineEdit>(dialog, textBox), Find<QPushButton>(dialog, "But_Cancel"),
            Find<QPushButton>(dialog, "But_Save")};
}

// Enter and Escape go to the widget that has the focus in each case. The close box is played by
// close() on the dialog, which raises the same close path as the window frame's button.
void Leave(const EditControls& controls, Way way) {
    switch (way) {
        case Way::EnterInTextBox:
            QTest::keyClick(&controls.textBox, Qt::Key_Return);
            break;
        case Way::EnterOnCancelButton:
            // The focus is moved first so that the keystroke arrives as it would after the
            // operator tabbed to the button.
            controls.cancel.setFocus();
            QTest::keyClick(&controls.cancel, Qt::Key_Enter);
            break;
        case Way::SaveButton:
            QTest::mouseClick(&controls.save, Qt::LeftButton);
            break;
        case Way::Escape:
            QTest::keyClick(&controls.textBox, Qt::Key_Escape);
            break;
        case Way::CancelButton:
            QTest::mouseClick(&controls.cancel, Qt::LeftButton);
            break;
        case Way::CloseBox:
            controls.dialog.close();
            break;
    }
}

// Shows the dialog as the panel does (exec); the operator's actions run once it is open and are
// to close it.
int RunModal(QDialog& dialog, const std::function<void()>& operatorActions) {
    // If the actions leave the dialog open, exec would never return; rejecting it records the
    // failure and lets the loop go on to the next way.
    testing_support::ModalAnswer answer([&](QWidget&) {
        operatorActions();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.reject();
        }
    });
    return dialog.exec();
}

TEST(FrmCommentEditTest, EnterAndSaveKeepTheTypedTextEscapeCancelAndTheCloseBoxDoNot) {
    const state::AppState app;
    for (const WayCase& c : kWays) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per way, so every row starts from "old line" and no earlier save leaks
        // in.
        Frm_CommentEdit dialog(app, "old line", nullptr);
        const int result = RunModal(dialog, [&] {
            // The whole text is selected, so typing replaces it.
            QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_Commentline"), "new line");
            Leave(ControlsOf(dialog, "Txt_Commentline"), c.way);
        });

        EXPECT_EQ(result, c.saves ? QDialog::Accepted : QDialog::Rejected);
        // Comment() is read after exec has returned, so it shows what the dialog kept on closing.
        EXPECT_EQ(dialog.Comment(), c.saves ? "new line" : "old line");
    }
}

TEST(FrmMeasurementEditTest, EnterAndSaveKeepBothTypedTextsEscapeCancelAndTheCloseBoxDoNot) {
    const state::AppState app;
    for (const WayCase& c : kWays) {
        SCOPED_TRACE(c.name);
        Frm_MeasurementEdit dialog(app, "Mp:3", "old comment", nullptr);
        const int result = RunModal(dialog, [&] {
            // No selectAll here: the point box must already hold its text selected after load
            // (checked below), or "Mp:3a" would be appended. The comment box is not selected on
            // load, so it is selected by hand.
            QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_MP"), "Mp:3a");
            Find<QLineEdit>(dialog, "Txt_Commentline").selectAll();
            QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_Commentline"), "new comment");
            // The point box receives Enter and Escape, so a save must still take the comment typed
            // into the other box.
            Leave(ControlsOf(dialog, "Txt_MP"), c.way);
        });

        EXPECT_EQ(result, c.saves ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.Point(), c.saves ? "Mp:3a" : "Mp:3");
        EXPECT_EQ(dialog.Comment(), c.saves ? "new comment" : "old comment");
    }
}

TEST(EditDialogsTest, TypingStopsAtTheColumnWidthButAHandedInTextIsShownWhole) {
    const state::AppState app;
    // Both handed-in texts exceed the limits below: 13 characters against 10, and 50 against 45.
    const QString longPoint = "Mpi:100 extra";
    const QString longComment = QString(50, 'c');
    Frm_CommentEdit commentEdit(app, longComment, nullptr);
    Frm_MeasurementEdit measurementEdit(app, longPoint, longComment, nullptr);
    EXPECT_EQ(Find<QLineEdit>(commentEdit, "Txt_Commentline").text(), longComment);
    EXPECT_EQ(Find<QLineEdit>(measurementEdit, "Txt_MP").text(), longPoint);
    EXPECT_EQ(Find<QLineEdit>(measurementEdit, "Txt_Commentline").text(), longComment);

    const struct {
        const char* name;
        QLineEdit* box;
        int limit;
    } boxes[] = {
        {"comment line", &Find<QLineEdit>(commentEdit, "Txt_Commentline"), 45},
        {"measurement point", &Find<QLineEdit>(measurementEdit, "Txt_MP"), 10},
        {"measurement comment", &Find<QLineEdit>(measurementEdit, "Txt_Commentline"), 45},
    };
    // Each box is emptied, then given five characters more than its limit. For the point box, 15 x
    // are typed and 10 must remain.
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.name);
        c.box->selectAll();
        QTest::keyClick(c.box, Qt::Key_Delete);
        QTest::keyClicks(c.box, QString(c.limit + 5, 'x'));
        EXPECT_EQ(c.box->text(), QString(c.limit, 'x'));
    }
}

struct TextCase {
    int language;
    const char* commentTitle;
    const char* measurementPoint;  // Label1
};

// The texts come from the translations (complete, as their own test checks); a spot check of
// each window and language shows that the windows take them. Their design texts are English.
TEST(EditDialogsTest, LoadSetsTheCaptionsByLanguageSelectsTheTextAndPlacesTheWindow) {
    // Languages 2 and 3 expect the same English texts.
    const TextCase cases[] = {
        {1, "Kommentarzeile ändern ...", "Messpunkt:"},
        {2, "Edit comment line ...", "Measurement point:"},
        {3, "Edit comment line ...", "Measurement point:"},
    };
    state::AppState app;
    // The expected place is this position plus 600 in each axis, 1200 to 1800 and 2400 to 3000,
    // turned into pixels by the screen's metrics.
    app.WindowX = 1200;
    app.WindowY = 2400;
    platform::Translations translations;
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.language);
        app.Language = c.language;
        // The language is switched before the dialogs are built, because they take their texts
        // while loading.
        translations.Use(c.language);
        Frm_CommentEdit commentEdit(app, "line", nullptr);
        Frm_MeasurementEdit measurementEdit(app, "Mp:1", "comment", nullptr);

        EXPECT_EQ(commentEdit.windowTitle(), QString::fromUtf8(c.commentTitle));
        EXPECT_EQ(Find<QLabel>(measurementEdit, "Label1").text(),
                  QString::fromUtf8(c.measurementPoint));
        EXPECT_EQ(Find<QLineEdit>(commentEdit, "Txt_Commentline").selectedText(), "line");
        EXPECT_EQ(Find<QLineEdit>(measurementEdit, "Txt_MP").selectedText(), "Mp:1");
        // The measurement comment is checked for its text only, as load selects only the point
        // box.
        EXPECT_EQ(Find<QLineEdit>(measurementEdit, "Txt_Commentline").text(), "comment");

        // The metrics come from the screen the dialog is on, so the expected pixels match whatever
        // display runs the test.
        const gui::ScreenMetrics metrics = gui::MetricsOf(*commentEdit.screen());
        const QPoint place(metrics.ToPixels(1800), metrics.ToPixels(3000));
        EXPECT_EQ(commentEdit.pos(), place);
        EXPECT_EQ(measurementEdit.pos(), place);
        EXPECT_EQ(commentEdit.width(), metrics.ToPixelsCovering(5940));
        EXPECT_EQ(measurementEdit.width(), metrics.ToPixelsCovering(5940));
    }
}

}  // namespace
}  // namespace brantor::records
