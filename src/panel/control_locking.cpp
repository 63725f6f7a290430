// Control locking: the operating controls are disabled while an instrument operation runs, so
// that the operator cannot start a second one meanwhile.

#include <QAction>

#include "link/link.h"
#include "panel/frm_veltra.h"

namespace brantor::panel {

QList<QWidget*> Frm_VELTRA::OperatingControls() const {
    return cycle_->OperatingControls() + switches_->OperatingControls() +
           demo_->OperatingControls() + presets_->OperatingControls();
}

QList<QWidget*> Frm_VELTRA::InstrumentOnlyControls() const {
    return presets_->InstrumentOnlyControls() + switches_->InstrumentOnlyControls();
}

QList<QAction*> Frm_VELTRA::LockedMenuItems() const {
    return {mnu_newbraker, mnu_openbreaker, mnu_Print, Mnu_Save,
            mnu_plan,      mnu_readeeprom,  mnu_clear};
}

void Frm_VELTRA::LockControls() {
    for (QWidget* control : OperatingControls() + InstrumentOnlyControls())
        focus_.Enable(*control, false);
    for (QAction* item : LockedMenuItems()) item->setEnabled(false);
}

void Frm_VELTRA::UnlockControls() {
    // The operation unlocks when it ends; a press before that would only be refused.
    if (session_.Busy()) return;
    QList<QWidget*> enabled = OperatingControls();
    // Demo mode disabled these at start-up for good.
    if (!services_.link.DemoMode()) enabled += InstrumentOnlyControls();
    const bool wordKnown = state_.SettingsWordKnown;
    const QList<QWidget*> wordControls = switches_->SettingsWordControls();
    for (QWidget* control : enabled)
        focus_.Enable(*control, wordKnown || !wordControls.contains(control));
    const QString unread = tr("The instrument's settings have not been read yet.");
    for (QWidget* control : wordControls) control->setToolTip(wordKnown ? QString() : unread);
    for (QAction* item : LockedMenuItems()) item->setEnabled(true);
}

}  // namespace brantor::panel
