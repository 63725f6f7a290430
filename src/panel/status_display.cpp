// The live status: the lamps follow the instrument's status word while a measurement runs.

#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/shapes.h"
#include "panel/status_lamps.h"

namespace brantor::panel {

void Frm_VELTRA::PollStatus() {
    // Not checked: after a failure the lamps follow whatever status value the link holds.
    services_.link.Transact("TB", 0, state_.DemoStatusWord);
    const StatusLamps lamps = LampsForStatus(services_.link.ReplyValue() & 0xFF);
    Shp_uOhm->SetFillColor(lamps.Shp_uOhm);
    Shp_mOhm->SetFillColor(lamps.Shp_mOhm);
    Shp_Led1->SetFillColor(lamps.Shp_Led1);
    Shp_Led2->SetFillColor(lamps.Shp_Led2);
    Shp_Led3->SetFillColor(lamps.Shp_Led3);
    Shp_Iset->SetFillColor(lamps.Shp_Iset);
}

void Frm_VELTRA::ServeStatusTick() {
    Shp_Active->SetFillColor(ToggledActivity(Shp_Active->FillColor()));
    PollStatus();
    state_.UpdateDue = false;
    Tim_Update.start();
}

}  // namespace brantor::panel
