/*
 * Opens the trend window and the limits dialog over the owner and keeps an open trend window in
 * step with the measurement list. Every change signal of the measurement model restarts a
 * single-shot timer, and one run of changes ends in a single ShowTrend. A new verdict (Judged)
 * redraws at once. The trend window is made on the first menu click and held in a QPointer, which
 * goes null if the window is destroyed, so the next click makes a new one. Limits and baselines
 * are refused while no profile is open.
 */
#include "panel/trend_menu.h"

#include <QAction>
#include <QTimer>

#include "gui/screen_metrics.h"
#include "panel/frm_limits.h"
#include "panel/frm_trend.h"
#include "panel/panel_texts.h"
#include "panel/profile_menu.h"
#include "panel/protocol_menu.h"
#include "panel/test_object_lists.h"
#include "records/test_object.h"

namespace brantor::panel {

TrendMenu::TrendMenu(Services services, records::TestObject& object, const TestObjectLists& lists,
                     QWidget& owner)
    : services_(services), object_(object), owner_(owner), redraw_(new QTimer(this)) {
    // An open trend is redrawn once after any number of list changes in a row (a readout row by
    // row).
    redraw_->setSingleShot(true);
    // A zero interval fires once control returns to the event loop. Each restart while it is
    // pending pushes it back, so a row-by-row readout ends in one redraw.
    redraw_->setInterval(0);
    connect(redraw_, &QTimer::timeout, this, &TrendMenu::ShowTrend);
    const records::MeasurementListModel* model = &object_.Measurements();
    // QTimer::start is overloaded, and qOverload picks the one with no arguments for the
    // connections below.
    const auto redraw = qOverload<>(&QTimer::start);
    connect(model, &QAbstractItemModel::rowsInserted, redraw_, redraw);
    connect(model, &QAbstractItemModel::rowsRemoved, redraw_, redraw);
    connect(model, &QAbstractItemModel::modelReset, redraw_, redraw);
    connect(model, &QAbstractItemModel::dataChanged, redraw_, redraw);
    // A verdict change redraws at once, without the timer.
    connect(&object_, &records::TestObject::Judged, this, &TrendMenu::ShowTrend);
    connect(&lists, &TestObjectLists::BaselineChosen, this, &TrendMenu::TestObject_BaselineChosen);
}

void TrendMenu::Connect(QAction& trend, QAction& limits) {
    connect(&trend, &QAction::triggered, this, &TrendMenu::mnu_trend_Click);
    connect(&limits, &QAction::triggered, this, &TrendMenu::mnu_limits_Click);
}

void TrendMenu::mnu_trend_Click() {
    if (trend_ == nullptr) {
        const auto fileFolder = [this] { return FileFolder(services_, object_); };
        trend_ = new Frm_Trend(services_, fileFolder, &owner_);
        connect(trend_, &Frm_Trend::NormaliseToggled, this, &TrendMenu::Trend_NormaliseToggled);
        // The rows are drawn before the window is placed and shown, so it opens already filled.
        ShowTrend();
        gui::PlaceBeside(*trend_, owner_);
    }
    trend_->show();
    trend_->raise();
    trend_->activateWindow();
}

void TrendMenu::Trend_NormaliseToggled(bool normalise) {
    object_.NormaliseTo20(normalise);
}

void TrendMenu::ShowTrend() {
    // Any pending timed redraw is stopped, because this call draws the current state.
    redraw_->stop();
    if (trend_ == nullptr) return;
    const records::MeasurementListModel& measurements = object_.Measurements();
    trend_->ShowRows(measurements.RowsOldestFirst(), measurements.BreachesOldestFirst(),
                     measurements.JudgedAt20(), measurements.JudgedLimits().upperMicroOhm);
}

bool TrendMenu::LimitsNeedAProfile() {
    return ProfileNeeded(services_.ui, object_,
                         PanelTexts::tr("Limits belong to a test object. Open or create one "
                                        "first."),
                         PanelTexts::tr("Limits"));
}

void TrendMenu::mnu_limits_Click() {
    if (LimitsNeedAProfile()) return;
    // The upper limit in the list's unit: the newest measurement's.
    const records::MeasurementListModel& measurements = object_.Measurements();
    // Row 0 is the newest measurement. With an empty list, LimitUnitOf gets an empty string.
    const records::LimitUnit unit =
        records::LimitUnitOf(measurements.rowCount() > 0 ? measurements.Row(0).unit : QString());
    Frm_Limits dialog(services_, measurements.JudgedLimits(), unit, &owner_);
    // A cancelled dialog leaves the stored limits unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    object_.StoreLimits(dialog.Limits());
}

void TrendMenu::TestObject_BaselineChosen(int row) {
    // Setting a baseline also needs an open profile, and the same message tells the operator so.
    if (LimitsNeedAProfile()) return;
    object_.SetBaseline(row);
}

}  // namespace brantor::panel
