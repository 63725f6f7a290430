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
    QList<QWidget*> controls{But_Start, Chk_12h, Chk_US, Txt_DemoWiderstand, Txt_DemoMessstrom};
    for (QPushButton* button : But_Strom) controls << button;
    return controls;
}

QList<QWidget*> Frm_VELTRA::InstrumentOnlyControls() const {
    return {But_Clampsens, But_print,     Chk_Dauerbetrieb, Chk_Druck_erweitert,
            Chk_Piepser,   Chk_Temp_Comp, Chk_Clamp};
}

QList<QAction*> Frm_VELTRA::LockedMenuItems() const {
    return {mnu_newbraker, mnu_openbreaker, mnu_Print, Mnu_Save, mnu_readeeprom, mnu_clear};
}

void Frm_VELTRA::LockControls() {
    for (QWidget* control : OperatingControls() + InstrumentOnlyControls())
        control->setEnabled(false);
    for (QAction* item : LockedMenuItems()) item->setEnabled(false);
}

void Frm_VELTRA::UnlockControls() {
    for (QWidget* control : OperatingControls()) control->setEnabled(true);
    // Demo mode disabled these at start-up for good.
    if (!services_.link.DemoMode()) {
        for (QWidget* control : InstrumentOnlyControls()) control->setEnabled(true);
    }
    for (QAction* item : LockedMenuItems()) item->setEnabled(true);
}

}  // namespace brantor::panel
