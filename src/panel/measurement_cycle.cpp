// The measurement cycle in the window: Start/Stop, the restart options, the cycle time and the
// demo inputs confirmed in their boxes, and a close that waits for the running measurement.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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

void Frm_VELTRA::CreateMeasurementHandlers() {
    connect(But_Start, &QPushButton::clicked, this, [this] { session_.StartPressed(); });
    connect(Opt_Automatic, &QRadioButton::clicked, this, [this] {
        for (QLabel* label : {Lbl_Restart, Lbl_TimeToAutostart, Lbl_Sec}) label->show();
        ValidateCycleTime();
        session_.ChooseAutoRestart(true);
    });
    connect(Opt_Single, &QRadioButton::clicked, this, [this] {
        for (QLabel* label : {Lbl_Restart, Lbl_TimeToAutostart, Lbl_Sec}) label->hide();
        session_.ChooseAutoRestart(false);
    });
    for (QLineEdit* box : ConfirmedBoxes()) box->installEventFilter(this);
}

QList<QLineEdit*> Frm_VELTRA::ConfirmedBoxes() const {
    return {Txt_Zyklus, Txt_DemoMessstrom, Txt_DemoWiderstand};
}

void Frm_VELTRA::MoveFocus(QWidget* to) {
    // Leaving a box this way confirms nothing a second time: the cycle time would count down
    // from the rounded text instead of the number typed.
    movingFocus_ = true;
    to->setFocus();
    movingFocus_ = false;
}

void Frm_VELTRA::Confirm(QLineEdit* box, bool byEnter) {
    if (box == Txt_Zyklus) {
        ValidateCycleTime();
        if (But_Start->isEnabled()) MoveFocus(But_Start);
        ShowCountdown(state_.Countdown);
    } else if (box == Txt_DemoMessstrom) {
        session_.TakeDemoCurrent(box->text());
        if (byEnter && Txt_DemoWiderstand->isEnabled()) MoveFocus(Txt_DemoWiderstand);
    } else if (box == Txt_DemoWiderstand) {
        session_.TakeDemoResistance(box->text());
        if (byEnter && Txt_DemoMessstrom->isEnabled()) MoveFocus(Txt_DemoMessstrom);
    }
}

bool Frm_VELTRA::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && ConfirmedBoxes().contains(box)) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Confirm(box, true);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Another window or a menu taking the focus is not leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !movingFocus_)
                Confirm(box, false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm_VELTRA::SetStartEnabled(bool enabled) {
    But_Start->setEnabled(enabled);
}

void Frm_VELTRA::ShowCountdown(int seconds) {
    Lbl_TimeToAutostart->setText(QString::number(seconds));
}

void Frm_VELTRA::OperationEnded() {
    // After the operation's own steps have returned, not from inside them.
    if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

}  // namespace brantor::panel
