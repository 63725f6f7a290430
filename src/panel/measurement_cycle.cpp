// The cycle time of the automatic restart, confirmed in Txt_Zyklus.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "panel/cycle_time.h"
#include "panel/frm_veltra.h"

namespace brantor::panel {

void Frm_VELTRA::ValidateCycleTime() {
    LockControls();
    ShowBusy(true);
    const CycleTimeEntry entry = ValidatedCycleTime(Txt_Zyklus->text(), state_.Countdown);
    Txt_Zyklus->setText(entry.text);
    state_.CycleTime = entry.cycleTime;
    state_.Countdown = entry.countdown;
    ShowBusy(false);
    UnlockControls();
}

void Frm_VELTRA::ConfirmCycleTime() {
    ValidateCycleTime();
    if (But_Start->isEnabled()) {
        // Leaving the box this way confirms nothing a second time: that would count down from
        // the rounded text instead of the number typed.
        movingFocusToStart_ = true;
        But_Start->setFocus();
        movingFocusToStart_ = false;
    }
    Lbl_TimeToAutostart->setText(QString::number(state_.Countdown));
}

bool Frm_VELTRA::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Txt_Zyklus) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ConfirmCycleTime();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Another window or a menu taking the focus is not leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !movingFocusToStart_)
                ConfirmCycleTime();
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace brantor::panel
