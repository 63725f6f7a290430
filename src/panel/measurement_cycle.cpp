// What the operator does in the panel, forwarded to its session: Start/Stop, the restart
// options, presets, clamp sensitivity, the settings switches, the boxes confirmed by Enter or by
// leaving them, and a close that waits for the running operation.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

#include "panel/cycle_time.h"
#include "panel/frm_veltra.h"

namespace brantor::panel {

void Frm_VELTRA::ValidateCycleTime() {
    // Inside an operation its own locking holds, Start/Stop as the stop of a continuous run
    // included.
    const bool lockHere = !session_.Busy();
    if (lockHere) LockControls();
    ShowBusy(true);
    const CycleTimeEntry entry = ValidatedCycleTime(Txt_Zyklus->text(), state_.Countdown);
    Txt_Zyklus->setText(entry.text);
    state_.CycleTime = entry.cycleTime;
    state_.Countdown = entry.countdown;
    ShowBusy(false);
    if (lockHere) UnlockControls();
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

void Frm_VELTRA::CreateSettingsHandlers() {
    for (int row = 0; row < kPresetRows; ++row) {
        connect(But_Strom[row], &QPushButton::clicked, this,
                [this, row] { session_.PresetPressed(row, Chk_Strom[row]->isChecked()); });
    }
    connect(But_Clampsens, &QPushButton::clicked, this,
            [this] { session_.SetClampSensitivity(Txt_Clampsens->text()); });
    const std::pair<QCheckBox*, int> wordSwitches[] = {
        {Chk_Dauerbetrieb, settings_bit::kContinuousMode},
        {Chk_12h, settings_bit::kTwelveHourClock},
        {Chk_US, settings_bit::kMonthDayDate},
        {Chk_Piepser, settings_bit::kBuzzer},
        {Chk_Temp_Comp, settings_bit::kTemperatureCompensation},
        {Chk_Druck_erweitert, settings_bit::kPrintAllValues}};
    for (const auto& [box, bit] : wordSwitches) {
        connect(box, &QCheckBox::clicked, this,
                [this, bit = bit](bool ticked) { session_.SwitchClicked(bit, ticked); });
    }
    connect(Chk_Clamp, &QCheckBox::clicked, this,
            [this](bool ticked) { session_.ClampSwitchClicked(ticked); });
    for (const auto& [option, order] :
         {std::pair{Opt_DMY, DateOrder::DayMonthYear}, std::pair{Opt_MDY, DateOrder::MonthDayYear},
          std::pair{Opt_YMD, DateOrder::YearMonthDay}}) {
        connect(option, &QRadioButton::clicked, this,
                [this, order = order] { session_.DateOrderChosen(order); });
    }
    connect(But_print, &QPushButton::clicked, this, [this] { session_.PrintPressed(); });
}

QList<QLineEdit*> Frm_VELTRA::ConfirmedBoxes() const {
    QList<QLineEdit*> boxes{Txt_Zyklus, Txt_DemoMessstrom, Txt_DemoWiderstand, Txt_Clampsens};
    for (QLineEdit* box : Txt_Strom) boxes << box;
    return boxes;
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
        // Enter sends the operator on to Start/Stop; leaving the box goes where the operator
        // went (Tab, Shift+Tab, a click).
        if (byEnter && But_Start->isEnabled()) MoveFocus(But_Start);
        ShowCountdown(state_.Countdown);
    } else if (box == Txt_DemoMessstrom) {
        session_.TakeDemoCurrent(box->text());
        if (byEnter && Txt_DemoWiderstand->isEnabled()) MoveFocus(Txt_DemoWiderstand);
    } else if (box == Txt_DemoWiderstand) {
        session_.TakeDemoResistance(box->text());
        if (byEnter && Txt_DemoMessstrom->isEnabled()) MoveFocus(Txt_DemoMessstrom);
    } else if (box == Txt_Clampsens) {
        // Enter sends the sensitivity; leaving the box does nothing.
        if (!byEnter) return;
        session_.SetClampSensitivity(box->text());
        if (But_Clampsens->isEnabled()) MoveFocus(But_Clampsens);
    } else {
        const int row = static_cast<int>(std::find(Txt_Strom.begin(), Txt_Strom.end(), box) -
                                         Txt_Strom.begin());
        session_.ValidatePreset(row, box->text());
        if (byEnter && But_Strom[row]->isEnabled()) MoveFocus(But_Strom[row]);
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
    EnableControl(But_Start, enabled);
}

void Frm_VELTRA::ShowCountdown(int seconds) {
    Lbl_TimeToAutostart->setText(QString::number(seconds));
}

void Frm_VELTRA::ShowPreset(int row, const QString& text) {
    Txt_Strom[row]->setText(text);
}

void Frm_VELTRA::OperationEnded() {
    // After the operation's own steps have returned, not from inside them.
    if (closeRequested_) QTimer::singleShot(0, this, &QWidget::close);
}

}  // namespace brantor::panel
