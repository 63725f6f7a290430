// The lists of the test object: comment lines with their new-line row, measurement rows, and
// how the operator edits and deletes them. A row being edited or deleted is held as the row
// itself, so that a measurement inserted at the top meanwhile does not move the change to
// another row.

#include <QKeyEvent>
#include <QTreeWidget>

#include <algorithm>

#include "panel/frm_veltra.h"
#include "records/frm_comment_edit.h"
#include "records/frm_measurement_edit.h"
#include "records/profile_files.h"

namespace brantor::panel {
namespace {

constexpr int kCommentColumn = 1;
constexpr int kMeasurementCommentColumn = records::kMeasurementFields - 1;

QTreeWidgetItem* SelectedRow(const QTreeWidget& list) {
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QStringList ItemTexts(const QTreeWidgetItem& row, int columns) {
    QStringList texts;
    for (int column = 0; column < columns; ++column) texts << row.text(column);
    return texts;
}

// The texts of the list's first rows, at most count of them.
QList<QStringList> RowTexts(const QTreeWidget& list, int count, int columns) {
    QList<QStringList> rows;
    for (int i = 0; i < std::min(count, list.topLevelItemCount()); ++i)
        rows << ItemTexts(*list.topLevelItem(i), columns);
    return rows;
}

}  // namespace

void Frm_VELTRA::CreateListHandlers() {
    for (QTreeWidget* list : {Lsv_Comment, Lsv_Measurements}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->installEventFilter(this);
        // Tab into a list puts the focus frame on a row without selecting it: with nothing
        // selected, the row the keyboard reaches is the one Enter, F2 and Delete act on.
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::currentChanged, this,
                [selection](const QModelIndex& current) {
                    if (current.isValid() && !selection->hasSelection())
                        selection->select(current, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
                });
    }
    Lsv_Comment->viewport()->installEventFilter(this);
    connect(Lsv_Comment, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { EditCommentLine(row); });
    connect(Lsv_Measurements, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row) { EditMeasurement(row); });
}

// A click anywhere in the comment list; in either list Enter and F2, which edit the selected row
// as a double-click does, and the Delete key.
bool Frm_VELTRA::HandleListEvent(QObject* watched, QEvent* event) {
    if (watched == Lsv_Comment->viewport() && event->type() == QEvent::MouseButtonRelease) {
        CommentListClicked();
        return false;
    }
    if ((watched != Lsv_Comment && watched != Lsv_Measurements) ||
        event->type() != QEvent::KeyPress)
        return false;
    auto& list = *static_cast<QTreeWidget*>(watched);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            EditSelectedRow(list);
            return true;
        case Qt::Key_Delete:
            DeleteSelectedRow(list);
            return true;
        default:
            return false;
    }
}

void Frm_VELTRA::CommentListClicked() {
    QTreeWidgetItem* editCommentRow = SelectedRow(*Lsv_Comment);
    // The new-line row clicked becomes an ordinary comment line with a new one after it.
    if (editCommentRow != nullptr && IsNewLineRow(editCommentRow)) AddNewLineRow();
    SetDataChanged(true);
}

void Frm_VELTRA::EditCommentLine(QTreeWidgetItem* row) {
    records::Frm_CommentEdit dialog(services_.state, row->text(kCommentColumn), this);
    if (dialog.exec() == QDialog::Accepted) {
        row->setText(kCommentColumn, dialog.Comment());
        SetDataChanged(true);
    }
    if (IsNewLineRow(row)) AddNewLineRow();
}

void Frm_VELTRA::EditMeasurement(QTreeWidgetItem* row) {
    records::Frm_MeasurementEdit dialog(services_.state, row->text(0),
                                        row->text(kMeasurementCommentColumn), this);
    if (dialog.exec() != QDialog::Accepted) return;
    row->setText(0, dialog.Point());
    row->setText(kMeasurementCommentColumn, dialog.Comment());
    SetDataChanged(true);
}

void Frm_VELTRA::EditSelectedRow(QTreeWidget& list) {
    QTreeWidgetItem* row = SelectedRow(list);
    if (row == nullptr) return;
    if (&list == Lsv_Comment) {
        EditCommentLine(row);
    } else {
        EditMeasurement(row);
    }
}

void Frm_VELTRA::DeleteSelectedRow(QTreeWidget& list) {
    QTreeWidgetItem* row = SelectedRow(list);
    if (row == nullptr) return;
    const bool comments = &list == Lsv_Comment;
    // The new-line row stays: without it no further comment line could be started.
    if (comments && IsNewLineRow(row)) return;
    const platform::Button answer = services_.ui.MessageBox(
        ByLanguage("Diesen Eintrag wirklich löschen?", "Confirm, delete this item?"),
        ByLanguage("Eintrag löschen?", "Delete item?"), platform::Buttons::YesNo,
        platform::Icon::None, platform::Button::No);
    if (answer != platform::Button::Yes) return;
    delete row;
    --(comments ? state_.NextCommentNo : state_.NextMeasurementNo);
    SetDataChanged(true);
}

bool Frm_VELTRA::IsNewLineRow(QTreeWidgetItem* row) const {
    return Lsv_Comment->indexOfTopLevelItem(row) + 1 == state_.NextCommentNo;
}

void Frm_VELTRA::AddNewLineRow() {
    ++state_.NextCommentNo;
    AppendCommentRow({});
}

void Frm_VELTRA::AppendCommentRow(const QString& comment) {
    Lsv_Comment->addTopLevelItem(
        new QTreeWidgetItem({QString::number(state_.NextCommentNo), comment}));
}

QStringList Frm_VELTRA::CommentLines() const {
    QStringList lines;
    for (const QStringList& row :
         RowTexts(*Lsv_Comment, state_.NextCommentNo - 1, kCommentColumn + 1))
        lines << row[kCommentColumn];
    return lines;
}

QList<QStringList> Frm_VELTRA::MeasurementRows() const {
    return RowTexts(*Lsv_Measurements, state_.NextMeasurementNo - 1, records::kMeasurementFields);
}

QList<QStringList> Frm_VELTRA::MeasurementRowsOldestFirst() const {
    QList<QStringList> rows = RowTexts(*Lsv_Measurements, Lsv_Measurements->topLevelItemCount(),
                                       records::kMeasurementFields);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

QStringList Frm_VELTRA::MeasurementTexts(const QTreeWidgetItem& row) const {
    return ItemTexts(row, records::kMeasurementFields);
}

void Frm_VELTRA::SetDataChanged(bool changed) {
    state_.DataChanged = changed;
    ShowDataChanged(changed);
}

void Frm_VELTRA::ShowDataChanged(bool changed) {
    setWindowModified(changed);
}

bool Frm_VELTRA::ListsEmpty() const {
    return Lsv_Comment->topLevelItemCount() == 0 && Lsv_Measurements->topLevelItemCount() == 0;
}

}  // namespace brantor::panel
