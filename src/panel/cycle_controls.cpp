// The measurement cycle's controls, forwarded to the session: Start/Stop, the restart options
// and the cycle time, confirmed by Enter or by leaving its box.

#include "panel/cycle_controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/window_texts.h"
#include "panel/focus_keeper.h"
#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/twips_layout.h"

namespace brantor::panel {

using gui::Named;

// Places every control by twips on the layout's area; the handlers are connected only after all
// the widgets exist, since ConnectHandlers uses each of them.
CycleControls::CycleControls(const TwipsLayout& layout, PanelSession& session, FocusKeeper& focus,
                             QObject* parent)
    : QObject(parent), session_(session), focus_(focus) {
    QWidget* area = &layout.Area();
    But_Start = Named(new QPushButton(PanelTexts::tr("Start/Stop"), area), "But_Start");
    layout.Place(But_Start, 5460, 3300, 975, 495);

    Lbl_Restart =
        layout.NewLabel("Lbl_Restart", PanelTexts::tr("Restart in:"), 4620, 3840, 855, 195);
    Lbl_TimeToAutostart =
        layout.NewLabel("Lbl_TimeToAutostart", QStringLiteral("60"), 5580, 3840, 855, 195);
    Lbl_TimeToAutostart->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Lbl_Sec = layout.NewLabel("Lbl_Sec", QStringLiteral("s"), 6480, 3840, 135, 195);
    // The countdown line starts hidden, matching the single measurement checked below.
    ShowCountdownLine(false);

    // Two thick separators cross the column above and below the restart controls.
    for (const int top : {4140, 5460}) {
        auto* separator = new QFrame(area);
        separator->setFrameStyle(QFrame::HLine | QFrame::Plain);
        separator->setLineWidth(3);
        layout.Place(separator, 4440, top - 30, 2595, 60);
    }

    auto* restartFrame = Named(new QGroupBox(PanelTexts::tr("Automatic Measurement"), area),
                               "Frm_Automatic_Restart");
    layout.Place(restartFrame, 4560, 4200, 2295, 825);
    // Both options are children of the group box, so their positions count from its corner and
    // checking one unchecks the other.
    Opt_Single =
        Named(new QRadioButton(PanelTexts::tr("Single measurement"), restartFrame), "Opt_Single");
    layout.Place(Opt_Single, 120, 285, 2055, 240);
    Opt_Single->setChecked(true);
    Opt_Automatic =
        Named(new QRadioButton(PanelTexts::tr("Automatic start"), restartFrame), "Opt_Automatic");
    layout.Place(Opt_Automatic, 120, 525, 2055, 240);

    layout.NewLabel("Label5", PanelTexts::tr("Restart after:"), 4560, 5040, 1095, 255);
    // Starts at the same 60 s that Reset restores.
    Txt_Zyklus = Named(new QLineEdit(QStringLiteral("60"), area), "Txt_Zyklus");
    Txt_Zyklus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.Place(Txt_Zyklus, 5700, 5040, 1035, 255);
    layout.NewLabel("Label6", QStringLiteral("s"), 6780, 5040, 135, 195);

    ConnectHandlers();
}

void CycleControls::ConnectHandlers() {
    connect(But_Start, &QPushButton::clicked, this, &CycleControls::But_Start_Click);
    connect(Opt_Automatic, &QRadioButton::clicked, this, &CycleControls::Opt_Automatic_Click);
    connect(Opt_Single, &QRadioButton::clicked, this, &CycleControls::Opt_Single_Click);
    // ConfirmedBox reports Enter and the loss of focus of Txt_Zyklus as its own signals.
    const auto* box = new ConfirmedBox(*Txt_Zyklus, focus_);
    connect(box, &ConfirmedBox::EnterPressed, this, &CycleControls::Txt_Zyklus_Enter);
    connect(box, &ConfirmedBox::LostFocus, this, &CycleControls::Txt_Zyklus_LostFocus);
    // The session decides when Start/Stop is enabled and what the countdown shows; this class only
    // displays them.
    connect(&session_, &PanelSession::StartEnabledChanged, this, &CycleControls::SetStartEnabled);
    connect(&session_, &PanelSession::CountdownChanged, this, &CycleControls::ShowCountdown);
}

void CycleControls::Reset() {
    ShowCountdownLine(false);
    Txt_Zyklus->setText(QStringLiteral("60"));
    // Hands the restored 60 to the session, so its cycle time follows the box and not only the
    // text.
    ValidateCycleTime();
    Opt_Single->setChecked(true);
    Opt_Automatic->setChecked(false);
}

void CycleControls::But_Start_Click() {
    session_.StartPressed();
}

// The countdown itself starts only when the next measurement ends.
void CycleControls::Opt_Automatic_Click() {
    // The box is shown and checked before the choice reaches the session, so the session already
    // holds the shown cycle time when auto restart is turned on.
    ShowCountdownLine(true);
    ValidateCycleTime();
    session_.ChooseAutoRestart(true);
}

// A countdown that runs stops at its next tick.
void CycleControls::Opt_Single_Click() {
    ShowCountdownLine(false);
    session_.ChooseAutoRestart(false);
}

// Enter sends the operator on to Start/Stop.
void CycleControls::Txt_Zyklus_Enter() {
    ValidateCycleTime();
    // Focus moves only to an enabled Start/Stop, which the session or the locking may have
    // disabled.
    if (But_Start->isEnabled()) focus_.MoveFocus(*But_Start);
    // The figure is redrawn from the session state, which the validation may have changed.
    ShowCountdown(session_.State().Countdown);
}

// Leaving the box goes where the operator went (Tab, Shift+Tab, a click).
void CycleControls::Txt_Zyklus_LostFocus() {
    ValidateCycleTime();
    ShowCountdown(session_.State().Countdown);
}

void CycleControls::ValidateCycleTime() {
    // The box always shows the session's answer, which may differ from what the operator typed.
    Txt_Zyklus->setText(session_.ValidateCycleTime(Txt_Zyklus->text()));
}

void CycleControls::ShowCountdownLine(bool shown) {
    for (QLabel* label : {Lbl_Restart, Lbl_TimeToAutostart, Lbl_Sec}) label->setVisible(shown);
}

void CycleControls::SetStartEnabled(bool enabled) {
    focus_.Enable(*But_Start, enabled);
}

void CycleControls::ShowCountdown(int seconds) {
    Lbl_TimeToAutostart->setText(QString::number(seconds));
}

// Only Start/Stop is locked; the options and the cycle box stay usable while an operation runs.
QList<QWidget*> CycleControls::OperatingControls() const {
    return {But_Start};
}

// Tab goes from Start/Stop through both options to the cycle box.
QList<QWidget*> CycleControls::TabOrder() const {
    return {But_Start, Opt_Single, Opt_Automatic, Txt_Zyklus};
}

}  // namespace brantor::panel
