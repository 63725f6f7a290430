/*
 * Implements the platform Ui with Qt dialogs owned by the active window. The helpers translate
 * between the platform's Buttons, Button and Icon enums and QMessageBox's. For each dialog's
 * lifetime, PointerForTheOperator stacks an arrow override cursor over any wait cursor that
 * ShowBusyPointer pushed. ShowBusyPointer pushes or pops its wait cursor only when the state
 * changes, so its set and restore calls stay paired.
 */
#include "gui/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace brantor::gui {

using platform::Button;
using platform::Buttons;
using platform::Icon;

namespace {

// A value outside the enum falls past the switch to a lone Ok; the other mappings below do the
// same with their own fallback.
QMessageBox::StandardButtons StandardButtonsFor(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(Icon icon) {
    switch (icon) {
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton QtButton(Button button) {
    switch (button) {
        case Button::Ok:
            return QMessageBox::Ok;
        case Button::Cancel:
            return QMessageBox::Cancel;
        case Button::Yes:
            return QMessageBox::Yes;
        case Button::No:
            return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Maps exec()'s result back to a platform Button. A result matching none of the four buttons is
// taken by the fallback below: for YesNo it gives No.
Button ButtonFor(int pressed, Buttons shown) {
    switch (pressed) {
        case QMessageBox::Ok:
            return Button::Ok;
        case QMessageBox::Yes:
            return Button::Yes;
        case QMessageBox::No:
            return Button::No;
        case QMessageBox::Cancel:
            return Button::Cancel;
    }
    // Closed by the window's close box: the box's way out.
    return shown == Buttons::Ok      ? Button::Ok
           : shown == Buttons::YesNo ? Button::No
                                     : Button::Cancel;
}

// The normal pointer while the operator is asked, over an hourglass the program may show.
class PointerForTheOperator {
  public:
    // Override cursors stack, so the destructor's restore pops only this arrow and brings back
    // what was shown before.
    PointerForTheOperator() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~PointerForTheOperator() { QApplication::restoreOverrideCursor(); }
    PointerForTheOperator(const PointerForTheOperator&) = delete;
    PointerForTheOperator& operator=(const PointerForTheOperator&) = delete;
};

// Cancelling returns an empty string, the same as accepting an empty box.
QString AskForText(const QString& prompt, const QString& title, QLineEdit::EchoMode echo) {
    const PointerForTheOperator pointer;
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, echo, {}, &ok);
    return ok ? text : QString();
}

}  // namespace

Button QtUi::MessageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                        std::optional<Button> defaultButton) {
    const PointerForTheOperator pointer;
    QMessageBox box(QtIcon(icon), title, text, StandardButtonsFor(buttons),
                    QApplication::activeWindow());
    // Without a default button given, the choice is left to QMessageBox.
    if (defaultButton) box.setDefaultButton(QtButton(*defaultButton));
    return ButtonFor(box.exec(), buttons);
}

QString QtUi::InputBox(const QString& prompt, const QString& title) {
    return AskForText(prompt, title, QLineEdit::Normal);
}

QString QtUi::PasswordBox(const QString& prompt, const QString& title) {
    return AskForText(prompt, title, QLineEdit::Password);
}

void QtUi::Beep() {
    QApplication::beep();
}

std::optional<QString> QtUi::ChooseFileToWrite(const QString& title, const QStringList& filters,
                                               const QString& startFolder,
                                               const QString& offeredName) {
    const PointerForTheOperator pointer;
    // The first filter starts selected; an empty list gives an empty string.
    QString chosenFilter = filters.value(0);
    // The dialog opens in the folder of the path it is given, with its file name filled in.
    const QString offeredPath =
        startFolder.isEmpty() ? offeredName : QDir(startFolder).filePath(offeredName);
    const QString path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), title, offeredPath, filters.join(QStringLiteral(";;")),
        &chosenFilter, QFileDialog::DontConfirmOverwrite);
    // The dialog returns an empty path when cancelled, reported as no choice; DontConfirmOverwrite
    // above means it asks nothing about an existing file.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

void QtUi::ShowBusyPointer(bool busy) {
    // A repeat of the current state does nothing, so each setOverrideCursor here meets exactly one
    // restore.
    if (busy == busyPointer_) return;
    busyPointer_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace brantor::gui
