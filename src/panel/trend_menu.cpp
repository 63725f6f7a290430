// The trend window and the limits of the File menu: the measurement list judges its rows with
// the open test object's limits, and an open trend window is redrawn after every change of the
// list or of its verdicts.

#include <QTimer>

#include "gui/screen_metrics.h"
#include "panel/frm_limits.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"

namespace brantor::panel {

void Frm_VELTRA::mnu_trend_Click() {
    if (trend_ == nullptr) {
        const auto fileFolder = [this] { return FileFolder(); };
        trend_ = new Frm_Trend(services_, fileFolder, this);
        connect(trend_, &Frm_Trend::NormaliseToggled, this, &Frm_VELTRA::Trend_NormaliseToggled);
        ShowTrend();
        gui::PlaceBeside(*trend_, *this);
    }
    trend_->show();
    trend_->raise();
    trend_->activateWindow();
}

void Frm_VELTRA::Trend_NormaliseToggled(bool normalise) {
    object_.NormaliseTo20(normalise);
}

void Frm_VELTRA::ShowTrend() {
    trendRedraw_->stop();
    if (trend_ == nullptr) return;
    const records::MeasurementListModel& measurements = object_.Measurements();
    trend_->ShowRows(measurements.RowsOldestFirst(), measurements.BreachesOldestFirst(),
                     measurements.JudgedAt20(), measurements.JudgedLimits().upperMicroOhm);
}

bool Frm_VELTRA::LimitsNeedAProfile() {
    return ProfileNeeded(tr("Limits belong to a test object. Open or create one first."),
                         tr("Limits"));
}

bool Frm_VELTRA::ProfileNeeded(const QString& text, const QString& title) {
    if (object_.IsOpen()) return false;
    services_.ui.MessageBox(text, title, platform::Buttons::Ok, platform::Icon::Information);
    return true;
}

void Frm_VELTRA::mnu_limits_Click() {
    if (LimitsNeedAProfile()) return;
    // The upper limit in the list's unit: the newest measurement's.
    const records::MeasurementListModel& measurements = object_.Measurements();
    const records::LimitUnit unit =
        records::LimitUnitOf(measurements.rowCount() > 0 ? measurements.Row(0).unit : QString());
    Frm_Limits dialog(services_, measurements.JudgedLimits(), unit, this);
    if (dialog.exec() != QDialog::Accepted) return;
    object_.StoreLimits(dialog.Limits());
}

void Frm_VELTRA::TestObject_BaselineChosen(int row) {
    if (LimitsNeedAProfile()) return;
    object_.SetBaseline(row);
}

}  // namespace brantor::panel
