/*
 * Keeps the rows newest first, as the list shows them, while the limits judge them oldest first.
 * The verdicts are worked out on demand into breaches_ and kept until a row or the limits change.
 * data serves a row's texts from its fields and its colour and tooltip from the kept verdicts.
 * Every change to the rows drops breaches_ inside the model's begin/end notification, then calls
 * VerdictsChanged. One row can change the verdicts of others, since it may be their baseline or a
 * pole they are compared with.
 */
#include "records/measurement_list_model.h"

#include <QBrush>

#include <algorithm>

#include "records/list_columns.h"

namespace brantor::records {
namespace {

// Takes its own copy, so the model's rows keep their list order.
QList<MeasurementRow> Reversed(QList<MeasurementRow> rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace

MeasurementListModel::MeasurementListModel(QObject* parent) : QAbstractTableModel(parent) {}

int MeasurementListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MeasurementListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MeasurementListModel::data(const QModelIndex& index, int role) const {
    // A stale index from a view past the last row gets no data rather than reading out of range.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const MeasurementRow& row = rows_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return FieldText(row, index.column());
        case Qt::ForegroundRole:
            // No colour of its own for a row within its limits: the view's text colour applies.
            return BreachesOf(index.row()).isEmpty() ? QVariant() : QVariant(QBrush(Qt::red));
        case Qt::ToolTipRole: {
            const QList<Breach>& breaches = BreachesOf(index.row());
            if (breaches.isEmpty()) return {};
            QStringList reasons;
            for (const Breach& breach : breaches) reasons << BreachText(breach);
            return reasons.join(u'\n');
        }
        // Depends only on the limits and the row's point, not on the kept verdicts.
        case kBaselineRole:
            return NamedAsBaseline(limits_, row);
        default:
            return {};
    }
}

QVariant MeasurementListModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    const std::span<const ListColumn> columns = MeasurementColumns();
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns.size()))
        return {};
    // Translated on each call, so a header shows the installed language.
    return columns[static_cast<std::size_t>(section)].Title();
}

QList<MeasurementRow> MeasurementListModel::RowsOldestFirst() const {
    return Reversed(rows_);
}

void MeasurementListModel::InsertAtTop(const MeasurementRow& row) {
    beginInsertRows(QModelIndex(), 0, 0);
    rows_.prepend(row);
    // A new row may be an earlier row's baseline, or the new lowest or highest pole, so every
    // row's verdict goes, not only this one's.
    breaches_.reset();
    endInsertRows();
    VerdictsChanged();
}

void MeasurementListModel::SetRows(QList<MeasurementRow> rows) {
    // No VerdictsChanged here: a model reset already makes views fetch every role again.
    beginResetModel();
    rows_ = std::move(rows);
    breaches_.reset();
    endResetModel();
}

void MeasurementListModel::Clear() {
    SetRows({});
}

void MeasurementListModel::RemoveRow(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    breaches_.reset();
    endRemoveRows();
    VerdictsChanged();
}

void MeasurementListModel::SetPointAndComment(int row, const QString& point,
                                              const QString& comment) {
    MeasurementRow& changed = rows_[row];
    changed.point = point;
    changed.comment = comment;
    breaches_.reset();
    // This covers only the changed row's text and baseline mark; the colours and tooltips of all
    // rows follow in VerdictsChanged.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::DisplayRole, kBaselineRole});
    // The point decides which rows are compared with which.
    VerdictsChanged();
}

void MeasurementListModel::Judge(const Limits& limits, bool normaliseTo20) {
    // Unchanged limits and switch keep the verdicts and spare the views a repaint. Otherwise the
    // baseline role changes too, as the baselines are part of the limits. Unlike VerdictsChanged,
    // this signals even when the new limits are empty, so rows that were red lose their colour.
    if (limits == limits_ && normaliseTo20 == normaliseTo20_) return;
    limits_ = limits;
    normaliseTo20_ = normaliseTo20;
    breaches_.reset();
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                         {Qt::ForegroundRole, Qt::ToolTipRole, kBaselineRole});
}

const QList<QList<Breach>>& MeasurementListModel::BreachesOldestFirst() const {
    if (!breaches_) {
        // Without a limit no row breaks one: the rows need not be read.
        breaches_ = limits_.Empty() ? QList<QList<Breach>>(rows_.size())
                                    : JudgeRows(RowsOldestFirst(), limits_, normaliseTo20_);
    }
    return *breaches_;
}

void MeasurementListModel::VerdictsChanged() {
    // Without limits every row stays within them, whatever changed.
    if (rows_.isEmpty() || limits_.Empty()) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1),
                     {Qt::ForegroundRole, Qt::ToolTipRole});
}

const QList<Breach>& MeasurementListModel::BreachesOf(int row) const {
    // List row 0 is the newest, the last one judged: with 3 rows, row 0 reads index 2 and row 2
    // reads index 0.
    return BreachesOldestFirst()[rows_.size() - 1 - row];
}

}  // namespace brantor::records
