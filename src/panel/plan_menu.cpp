// The measurement plan of the File menu: the open test object's plan, which it keeps in its .pln
// file and as its type's plan.

#include "panel/frm_veltra.h"
#include "records/frm_plan.h"

namespace brantor::panel {

void Frm_VELTRA::mnu_plan_Click() {
    if (ProfileNeeded(tr("A measurement plan belongs to a test object. Open or create one first."),
                      tr("Measurement plan")))
        return;
    records::Frm_Plan dialog(services_, object_.Plan().points, this);
    if (dialog.exec() != QDialog::Accepted) return;
    object_.StorePlan(dialog.Points());
}

}  // namespace brantor::panel
