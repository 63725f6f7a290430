// The trend window and the limits of the File menu: the measurement list judges its rows with
// the open profile's limits, and an open trend window is redrawn after every change of the list.

#include <QAction>
#include <QTimer>

#include "gui/screen_metrics.h"
#include "panel/frm_limits.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "panel/test_object_part.h"
#include "records/save_messages.h"

namespace brantor::panel {

void Frm_VELTRA::CreateTrendHandlers() {
    // One redraw after any number of list changes in a row (a readout row by row).
    trendRedraw_ = new QTimer(this);
    trendRedraw_->setSingleShot(true);
    trendRedraw_->setInterval(0);
    connect(trendRedraw_, &QTimer::timeout, this, &Frm_VELTRA::ShowTrend);
    const records::MeasurementListModel* model = &session_.Measurements();
    const auto redraw = qOverload<>(&QTimer::start);
    connect(model, &QAbstractItemModel::rowsInserted, trendRedraw_, redraw);
    connect(model, &QAbstractItemModel::rowsRemoved, trendRedraw_, redraw);
    connect(model, &QAbstractItemModel::modelReset, trendRedraw_, redraw);
    connect(model, &QAbstractItemModel::dataChanged, trendRedraw_, redraw);

    connect(mnu_trend, &QAction::triggered, this, &Frm_VELTRA::OpenTrend);
    connect(mnu_limits, &QAction::triggered, this, &Frm_VELTRA::EditLimits);
    connect(testObject_, &TestObjectPart::BaselineChosen, this, &Frm_VELTRA::SetBaseline);
}

void Frm_VELTRA::OpenTrend() {
    if (trend_ == nullptr) {
        const auto fileFolder = [this] { return FileFolder(); };
        trend_ = new Frm_Trend(services_, fileFolder, this);
        connect(trend_, &Frm_Trend::NormaliseToggled, this, [this](bool normalise) {
            normaliseTo20_ = normalise;
            JudgeMeasurements();
        });
        JudgeMeasurements();
        gui::PlaceBeside(*trend_, *this);
    }
    trend_->show();
    trend_->raise();
    trend_->activateWindow();
}

void Frm_VELTRA::JudgeMeasurements() {
    session_.Measurements().Judge(limits_, normaliseTo20_);
    ShowTrend();
}

void Frm_VELTRA::ShowTrend() {
    trendRedraw_->stop();
    if (trend_ == nullptr) return;
    const records::MeasurementListModel& measurements = session_.Measurements();
    trend_->ShowRows(measurements.RowsOldestFirst(), measurements.BreachesOldestFirst(),
                     normaliseTo20_, limits_.upperMicroOhm);
}

bool Frm_VELTRA::LimitsNeedAProfile() {
    if (state_.ProfileOpen) return false;
    services_.ui.MessageBox(ByLanguage("Grenzwerte gehören zu einem Testobjekt. Bitte zuerst ein "
                                       "Testobjekt öffnen oder anlegen.",
                                       "Limits belong to a test object. Open or create one "
                                       "first."),
                            ByLanguage("Grenzwerte", "Limits"), platform::Buttons::Ok,
                            platform::Icon::Information);
    return true;
}

void Frm_VELTRA::EditLimits() {
    if (LimitsNeedAProfile()) return;
    // The upper limit in the list's unit: the newest measurement's.
    const records::MeasurementListModel& measurements = session_.Measurements();
    const records::LimitUnit unit =
        records::LimitUnitOf(measurements.rowCount() > 0 ? measurements.Row(0).unit : QString());
    Frm_Limits dialog(services_, limits_, unit, this);
    if (dialog.exec() != QDialog::Accepted) return;
    StoreLimits(dialog.Limits());
}

void Frm_VELTRA::SetBaseline(int row) {
    if (LimitsNeedAProfile()) return;
    StoreLimits(
        records::WithBaseline(limits_, records::KeyOfRow(session_.Measurements().Row(row))));
}

void Frm_VELTRA::StoreLimits(const records::Limits& limits) {
    const QString path = state_.ProfileBase + QLatin1String(records::kLimitsExtension);
    if (!services_.files.Write(path, records::LimitsFile(limits))) {
        records::TellNotSaved(services_.ui, services_.state.Language, path);
        return;
    }
    limits_ = limits;
    JudgeMeasurements();
}

void Frm_VELTRA::ReadLimits() {
    limits_ = {};
    if (state_.ProfileOpen) {
        const std::optional<QByteArray> bytes =
            services_.files.Read(state_.ProfileBase + QLatin1String(records::kLimitsExtension));
        if (bytes) limits_ = records::ParseLimits(*bytes);
    }
    JudgeMeasurements();
}

}  // namespace brantor::panel
