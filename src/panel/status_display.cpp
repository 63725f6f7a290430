// The live status: the lamps follow the instrument's status word while a measurement runs.

#include "panel/frm_veltra.h"
#include "panel/shapes.h"

namespace brantor::panel {

void Frm_VELTRA::ShowLamps(const StatusLamps& lamps) {
    Shp_uOhm->SetFillColor(lamps.Shp_uOhm);
    Shp_mOhm->SetFillColor(lamps.Shp_mOhm);
    Shp_Led1->SetFillColor(lamps.Shp_Led1);
    Shp_Led2->SetFillColor(lamps.Shp_Led2);
    Shp_Led3->SetFillColor(lamps.Shp_Led3);
    Shp_Iset->SetFillColor(lamps.Shp_Iset);
}

void Frm_VELTRA::ShowActivity(const QColor& colour) {
    Shp_Active->SetFillColor(colour);
}

}  // namespace brantor::panel
