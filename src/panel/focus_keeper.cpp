/*
 * Keeps the focus in place when the panel disables and re-enables a focused control, and turns a
 * text box's key presses and focus losses into EnterPressed and LostFocus signals. FocusKeeper
 * sets moving_ for as long as each of the window's own focus moves lasts. ConfirmedBox reads that
 * flag through Moving(), so a box the window empties of focus is not confirmed by it.
 */
#include "panel/focus_keeper.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace brantor::panel {

FocusKeeper::FocusKeeper(QWidget& window) : window_(window) {}

void FocusKeeper::Enable(QWidget& control, bool enabled) {
    if (!enabled && window_.focusWidget() == &control) {
        held_ = &control;
        // The rollback holds moving_ true until the end of this block, so the FocusOut that
        // clearFocus sends arrives while Moving() is true and no LostFocus follows.
        const QScopedValueRollback moving(moving_, true);
        control.clearFocus();
    }
    control.setEnabled(enabled);
    // Only one control is held at a time; a later disable of another focused control replaces it.
    // Focus returns only when nothing else took it meanwhile.
    if (&control != held_ || !control.isEnabled()) return;
    held_ = nullptr;
    if (window_.focusWidget() == nullptr) MoveFocus(control);
}

void FocusKeeper::MoveFocus(QWidget& to) {
    const QScopedValueRollback moving(moving_, true);
    to.setFocus();
}

ConfirmedBox::ConfirmedBox(QLineEdit& box, const FocusKeeper& focus)
    : QObject(&box), focus_(focus) {
    box.installEventFilter(this);
}

bool ConfirmedBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit EnterPressed();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !focus_.Moving())
            emit LostFocus();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace brantor::panel
