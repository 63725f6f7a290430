// Control locking: the operating controls are disabled while an instrument operation runs, so
// that the operator cannot start a second one meanwhile.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "link/link.h"
#include "panel/frm_veltra.h"

namespace brantor::panel {

QList<QWidget*> Frm_VELTRA::OperatingControls() const {
    QList<QWidget*> controls{
        But_Start,          Chk_12h,          Chk_US, Opt_DMY, Opt_MDY, Opt_YMD,
        Txt_DemoWiderstand, Txt_DemoMessstrom};
    for (QPushButton* button : But_Strom) controls << button;
    return controls;
}

// The clamp sensitivity's box too: its Enter writes the sensitivity.
QList<QWidget*> Frm_VELTRA::InstrumentOnlyControls() const {
    return {Txt_Clampsens,       But_Clampsens, But_print,     Chk_Dauerbetrieb,
            Chk_Druck_erweitert, Chk_Piepser,   Chk_Temp_Comp, Chk_Clamp};
}

QList<QWidget*> Frm_VELTRA::SettingsWordControls() const {
    return {Chk_Dauerbetrieb,    Chk_12h, Chk_US,  Chk_Piepser, Chk_Temp_Comp,
            Chk_Druck_erweitert, Opt_DMY, Opt_MDY, Opt_YMD};
}

QList<QAction*> Frm_VELTRA::LockedMenuItems() const {
    return {mnu_newbraker, mnu_openbreaker, mnu_Print, Mnu_Save, mnu_readeeprom, mnu_clear};
}

void Frm_VELTRA::EnableControl(QWidget* control, bool enabled) {
    if (!enabled && focusWidget() == control) {
        focusHeld_ = control;
        // As in MoveFocus: the window's own move confirms no box.
        movingFocus_ = true;
        control->clearFocus();
        movingFocus_ = false;
    }
    control->setEnabled(enabled);
    if (control != focusHeld_ || !control->isEnabled()) return;
    focusHeld_ = nullptr;
    if (focusWidget() == nullptr) MoveFocus(control);
}

void Frm_VELTRA::LockControls() {
    for (QWidget* control : OperatingControls() + InstrumentOnlyControls())
        EnableControl(control, false);
    for (QAction* item : LockedMenuItems()) item->setEnabled(false);
}

void Frm_VELTRA::UnlockControls() {
    // The operation unlocks when it ends; a press before that would only be refused.
    if (session_.Busy()) return;
    QList<QWidget*> enabled = OperatingControls();
    // Demo mode disabled these at start-up for good.
    if (!services_.link.DemoMode()) enabled += InstrumentOnlyControls();
    const bool wordKnown = state_.SettingsWordKnown;
    const QList<QWidget*> wordControls = SettingsWordControls();
    for (QWidget* control : enabled)
        EnableControl(control, wordKnown || !wordControls.contains(control));
    const QString unread = ByLanguage("Die Einstellungen des Geräts wurden noch nicht gelesen.",
                                      "The instrument's settings have not been read yet.");
    for (QWidget* control : wordControls) control->setToolTip(wordKnown ? QString() : unread);
    for (QAction* item : LockedMenuItems()) item->setEnabled(true);
}

}  // namespace brantor::panel
