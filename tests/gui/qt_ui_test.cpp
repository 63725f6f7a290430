/*
 * Drives QtUi's message box, busy pointer and save-file dialog through real Qt widgets. Each test
 * sets up a testing_support::ModalAnswer whose callback receives the modal window QtUi opens,
 * reads what it shows and closes it, so the blocking call returns and its result can be checked.
 * The busy-pointer checks read QApplication::overrideCursor, which is global to the application,
 * so a test that raises the hourglass lowers it again before it ends and leaves none for the next
 * one.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "gui/qt_ui.h"
#include "platform/translations.h"
#include "support/modal_answer.h"

namespace brantor::gui {
namespace {

using platform::Button;
using platform::Buttons;
using platform::Icon;

// An operator asked while the program waits sees the normal pointer, and the hourglass after.
TEST(QtUi, AsksWithTheNormalPointerOverAnHourglass) {
    QtUi ui;
    ui.ShowBusyPointer(true);
    std::optional<Qt::CursorShape> whileAsked;
    QString text;
    testing_support::ModalAnswer answer([&](QWidget& modal) {
        // Read inside the callback, while the box is still open: after MessageBox returns the
        // hourglass is back.
        whileAsked = QApplication::overrideCursor()->shape();
        auto& box = dynamic_cast<QMessageBox&>(modal);
        text = box.text();
        box.button(QMessageBox::Cancel)->click();
    });

    // Cancel is clicked in the callback, so the returned Button must map QMessageBox::Cancel back
    // to Button::Cancel.
    const Button pressed = ui.MessageBox(QStringLiteral("Demo?"), QStringLiteral("Title"),
                                         Buttons::OkCancel, Icon::Information);

    EXPECT_EQ(pressed, Button::Cancel);
    EXPECT_EQ(text, "Demo?");
    EXPECT_EQ(whileAsked, Qt::ArrowCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.ShowBusyPointer(false);
    // A single ShowBusyPointer(false) leaves no override cursor at all, so the box left none of
    // its own behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The hourglass over the whole program is a switch: shown twice, it goes with one word, and a
// busy scope inside it leaves it up.
TEST(QtUi, TheBusyPointerIsASwitch) {
    QtUi ui;
    ui.ShowBusyPointer(true);
    // The second call must not stack another override: the one ShowBusyPointer(false) below clears
    // it.
    ui.ShowBusyPointer(true);
    {
        // The scope is built from the ui and, on leaving, must not take down the hourglass that is
        // switched on.
        const platform::BusyPointer scope(ui);
        EXPECT_TRUE(ui.BusyPointerShown());
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_TRUE(ui.BusyPointerShown());

    ui.ShowBusyPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(ui.BusyPointerShown());
}

// A question whose Yes destroys data waits on No: Enter, typed by habit, answers No.
TEST(QtUi, EnterPressesTheDefaultButtonAskedFor) {
    // Both button sets contain No, so the same default request applies to each.
    for (const Buttons buttons : {Buttons::YesNo, Buttons::YesNoCancel}) {
        SCOPED_TRACE(static_cast<int>(buttons));
        bool noIsDefault = false;
        testing_support::ModalAnswer answer([&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            const QAbstractButton* no = box.button(QMessageBox::No);
            // No counts as default only if the box has a No button and it is that button, so a
            // missing No fails the check instead of matching a null default.
            noIsDefault = no != nullptr && box.defaultButton() == no;
            // Return presses whatever button the box holds as default; the last argument of
            // MessageBox asks for No.
            QTest::keyClick(&box, Qt::Key_Return);
        });

        QtUi ui;
        const Button pressed = ui.MessageBox(QStringLiteral("Erase?"), QStringLiteral("Title"),
                                             buttons, Icon::None, Button::No);

        EXPECT_EQ(answer.Answered(), 1);
        EXPECT_TRUE(noIsDefault);
        EXPECT_EQ(pressed, Button::No);
    }
}

// Qt's own texts follow the program's language: the buttons of a question and the file dialog.
TEST(QtUi, QtsOwnTextsInTheChosenLanguage) {
    struct Case {
        int language;
        const char* yes;
        const char* no;
        const char* save;
    };
    // One QtUi and one Translations serve every language in turn, so a switch made with Use must
    // reach dialogs opened afterwards without a new QtUi.
    QtUi ui;
    platform::Translations translations;
    // Language 3 expects the English texts; the expected strings include Qt's own marks, such as
    // "S&peichern".
    for (const Case& c : {Case{1, "&Ja", "&Nein", "S&peichern"}, Case{2, "&Yes", "&No", "&Save"},
                          Case{3, "&Yes", "&No", "&Save"}}) {
        SCOPED_TRACE(c.language);
        translations.Use(c.language);
        QStringList buttons;
        {
            testing_support::ModalAnswer answer([&](QWidget& modal) {
                auto& box = dynamic_cast<QMessageBox&>(modal);
                buttons << box.button(QMessageBox::Yes)->text()
                        << box.button(QMessageBox::No)->text();
                box.button(QMessageBox::No)->click();
            });
            ui.MessageBox(QStringLiteral("?"), QStringLiteral("Title"), Buttons::YesNo, Icon::None);
        }
        EXPECT_EQ(buttons, (QStringList{c.yes, c.no}));

        QString accept;
        {
            testing_support::ModalAnswer answer([&](QWidget& modal) {
                auto& dialog = dynamic_cast<QFileDialog&>(modal);
                accept = dialog.labelText(QFileDialog::Accept);
                dialog.reject();
            });
            // The folder is empty here; only the accept button's label matters, and reject makes
            // the call return.
            ui.ChooseFileToWrite(QStringLiteral("Export"), {QStringLiteral("Text (*.CSV)")},
                                 QString(), QStringLiteral("x.CSV"));
        }
        EXPECT_EQ(accept, c.save);
    }
}

// The file dialog opens in the folder it is given, with the offered name filled in.
TEST(QtUi, TheFileDialogStartsInTheFolderGiven) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString shownFolder;
    QString shownName;
    testing_support::ModalAnswer answer([&](QWidget& modal) {
        auto& dialog = dynamic_cast<QFileDialog&>(modal);
        shownFolder = dialog.directory().absolutePath();
        // The name field is found by its object name; if it is absent, ASSERT_NE ends the callback
        // before it is used.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        shownName = name->text();
        // Return in the name field accepts the dialog with the offered name.
        QTest::keyClick(name, Qt::Key_Return);
    });

    QtUi ui;
    const std::optional<QString> chosen =
        ui.ChooseFileToWrite(QStringLiteral("Export"), {QStringLiteral("Text (*.CSV)")},
                             folder.path(), QStringLiteral("CB7.CSV"));

    EXPECT_EQ(answer.Answered(), 1);
    EXPECT_EQ(shownFolder, folder.path());
    EXPECT_EQ(shownName, "CB7.CSV");
    // The chosen path joins the given folder and the offered name.
    EXPECT_EQ(chosen, folder.filePath("CB7.CSV"));
}

}  // namespace
}  // namespace brantor::gui
