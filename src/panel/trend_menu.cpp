// The trend window and the limits of the File menu: every change of the measurement list judges
// its rows again, colours those that break a limit and redraws an open trend window.

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include "gui/screen_metrics.h"
#include "panel/frm_limits.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "records/save_messages.h"
#include "records/trend.h"

namespace brantor::panel {

void Frm_VELTRA::CreateTrendHandlers() {
    // One judgement after any number of list changes in a row (a profile read row by row).
    judgement_ = new QTimer(this);
    judgement_->setSingleShot(true);
    judgement_->setInterval(0);
    connect(judgement_, &QTimer::timeout, this, &Frm_VELTRA::JudgeMeasurements);
    const QAbstractItemModel* model = Lsv_Measurements->model();
    const auto changed = [this] {
        if (!colouring_) judgement_->start();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);

    connect(mnu_trend, &QAction::triggered, this, &Frm_VELTRA::OpenTrend);
    connect(mnu_limits, &QAction::triggered, this, &Frm_VELTRA::EditLimits);
    Lsv_Measurements->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Lsv_Measurements, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        QTreeWidgetItem* row = Lsv_Measurements->itemAt(at);
        if (row == nullptr) return;
        QMenu menu;
        menu.addAction(ByLanguage("Als Bezugswert setzen", "Set as baseline"), this,
                       [this, row] { SetBaseline(*row); })
            ->setObjectName(QStringLiteral("mnu_setbaseline"));
        menu.exec(Lsv_Measurements->viewport()->mapToGlobal(at));
    });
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
    judgement_->stop();
    const QList<QStringList> rows = MeasurementRowsOldestFirst();
    const QList<QList<records::Breach>> breaches =
        records::JudgeRows(rows, limits_, normaliseTo20_);
    colouring_ = true;
    const int count = Lsv_Measurements->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = Lsv_Measurements->topLevelItem(i);
        const QList<records::Breach>& broken = breaches[count - 1 - i];
        QStringList reasons;
        for (const records::Breach& breach : broken)
            reasons << records::BreachText(breach, services_.state.Language);
        // No colour of its own for a row within its limits: the list's text colour applies.
        const QVariant colour = broken.isEmpty() ? QVariant() : QVariant(QBrush(Qt::red));
        const QVariant reason = broken.isEmpty() ? QVariant() : QVariant(reasons.join('\n'));
        for (int column = 0; column < item->columnCount(); ++column) {
            item->setData(column, Qt::ForegroundRole, colour);
            item->setData(column, Qt::ToolTipRole, reason);
        }
    }
    colouring_ = false;
    if (trend_ != nullptr) trend_->ShowRows(rows, breaches, normaliseTo20_, limits_.upperMicroOhm);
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
    const QTreeWidgetItem* newest = Lsv_Measurements->topLevelItem(0);
    const records::LimitUnit unit =
        records::LimitUnitOf(newest != nullptr ? newest->text(records::kUnitColumn) : QString());
    Frm_Limits dialog(services_, limits_, unit, this);
    if (dialog.exec() != QDialog::Accepted) return;
    StoreLimits(dialog.Limits());
}

void Frm_VELTRA::SetBaseline(const QTreeWidgetItem& row) {
    if (LimitsNeedAProfile()) return;
    StoreLimits(records::WithBaseline(limits_, records::KeyOfRow(MeasurementTexts(row))));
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
    // Once with the rows just read, which have asked for a judgement too.
    judgement_->start();
}

}  // namespace brantor::panel
