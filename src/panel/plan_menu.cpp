/*
 * Lets the File menu's plan action edit the open test object's plan in a dialog. When no profile
 * is open, it shows a message and opens no dialog.
 */
#include "panel/plan_menu.h"

#include <QAction>

#include "panel/panel_texts.h"
#include "panel/profile_menu.h"
#include "records/frm_plan.h"
#include "records/test_object.h"

namespace brantor::panel {

PlanMenu::PlanMenu(Services services, records::TestObject& object, QWidget& owner)
    : services_(services), object_(object), owner_(owner) {}

void PlanMenu::Connect(QAction& plan) {
    connect(&plan, &QAction::triggered, this, &PlanMenu::mnu_plan_Click);
}

void PlanMenu::mnu_plan_Click() {
    if (ProfileNeeded(services_.ui, object_,
                      PanelTexts::tr("A measurement plan belongs to a test object. Open or create "
                                     "one first."),
                      PanelTexts::tr("Measurement plan")))
        return;
    records::Frm_Plan dialog(services_, object_.Plan().points, &owner_);
    // The dialog's points are stored only when it is accepted; a cancelled or closed dialog leaves
    // the object's plan as it was.
    if (dialog.exec() != QDialog::Accepted) return;
    object_.StorePlan(dialog.Points());
}

}  // namespace brantor::panel
