#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <optional>

#include "records/limits.h"
#include "records/measurement_row.h"

// The measurement list: its rows in list order (the newest measurement on top), their numbering,
// and how the limits judge them. A view shows it in the columns of MeasurementColumns(); a row
// that breaks a limit is red, with the reasons as its tooltip. Titles and reasons are translated
// when a view asks for them.
namespace brantor::records {

class MeasurementListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // True for the row the limits name as its measurement point's baseline.
    static constexpr int kBaselineRole = Qt::UserRole + 1;

    // The columns: the row's fields in their order (column n shows MeasurementField n), then the
    // columns worked out from them, each a line before ColumnCount.
    enum Column : int { LastFieldColumn = kMeasurementFields - 1, ColumnCount };

    explicit MeasurementListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The number the next "Mp:" row gets: the number of rows plus 1.
    int NextMeasurementNo() const { return static_cast<int>(rows_.size()) + 1; }
    const QList<MeasurementRow>& Rows() const { return rows_; }
    QList<MeasurementRow> RowsOldestFirst() const;
    const MeasurementRow& Row(int row) const { return rows_.at(row); }

    // A new measurement, on top.
    void InsertAtTop(const MeasurementRow& row);
    // The rows of a profile read, in list order, in place of any listed.
    void SetRows(QList<MeasurementRow> rows);
    void Clear();
    void RemoveRow(int row);
    void SetPointAndComment(int row, const QString& point, const QString& comment);

    // Judges the rows with these limits from now on, raw or normalised to 20 °C.
    void Judge(const Limits& limits, bool normaliseTo20);
    const Limits& JudgedLimits() const { return limits_; }
    bool JudgedAt20() const { return normaliseTo20_; }
    // Every breach of each row, oldest first, as JudgeRows gives them.
    const QList<QList<Breach>>& BreachesOldestFirst() const;

  private:
    // The rows changed, and with them any row's verdicts: the views hear so. Every change forgets
    // the verdicts (breaches_) before the views hear of the change itself, since a view may ask
    // for a row's verdict as soon as it hears of the row.
    void VerdictsChanged();
    const QList<Breach>& BreachesOf(int row) const;

    QList<MeasurementRow> rows_;
    Limits limits_;
    bool normaliseTo20_ = false;
    mutable std::optional<QList<QList<Breach>>> breaches_;
};

}  // namespace brantor::records
