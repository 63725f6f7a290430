// The measurement plan of the File menu: the open profile's plan in <base>.pln, the plan each
// object type last had, and where naming by the plan stands.

#include "panel/frm_veltra.h"
#include "records/frm_plan.h"
#include "records/measurement_plan.h"
#include "records/save_messages.h"

namespace brantor::panel {

void Frm_VELTRA::mnu_plan_Click() {
    if (ProfileNeeded(tr("A measurement plan belongs to a test object. Open or create one first."),
                      tr("Measurement plan")))
        return;
    records::Frm_Plan dialog(services_, session_.Plan().points, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList points = dialog.Points();
    if (!WritePlan(points)) return;
    // The next test object of this type starts with it.
    records::StoreTypePlan(services_.settings, objectType_, points);
    session_.SetPlan(records::Replanned(session_.Plan(), points));
}

void Frm_VELTRA::ReadPlan() {
    QStringList points;
    if (state_.ProfileOpen) {
        const std::optional<QByteArray> bytes =
            services_.files.Read(state_.ProfileBase + QLatin1String(records::kPlanExtension));
        if (bytes) points = records::ParsePlan(*bytes);
    }
    FollowPlan(points);
}

void Frm_VELTRA::FollowPlan(const QStringList& points) {
    const records::MeasurementListModel& measurements = session_.Measurements();
    const QString newest = measurements.rowCount() > 0 ? measurements.Row(0).point : QString();
    session_.SetPlan(records::ResumedAfter(points, newest));
}

void Frm_VELTRA::StartTypePlan() {
    const QStringList points = records::TypePlan(services_.settings, objectType_);
    if (points.isEmpty() || !WritePlan(points)) return;
    FollowPlan(points);
}

bool Frm_VELTRA::WritePlan(const QStringList& points) {
    const QString path = state_.ProfileBase + QLatin1String(records::kPlanExtension);
    if (points.isEmpty()) {
        if (services_.files.Remove(path)) return true;
        records::TellNotSaved(services_.ui, path);
        return false;
    }
    const platform::EncodedText file = records::PlanFile(points);
    if (file.replaced) records::TellCharactersReplaced(services_.ui);
    if (!services_.files.Write(path, file.bytes)) {
        records::TellNotSaved(services_.ui, path);
        return false;
    }
    return true;
}

}  // namespace brantor::panel
