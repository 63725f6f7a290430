/*
 * Holds the comment lines of a test object as a two-column Qt table, with a number and a comment
 * per row. Open numbers the lines from 1 and adds an empty last row for a new entry. Lines returns
 * every row but that last one. TakeNewLineRow adds a fresh empty row once the last one is taken.
 * RemoveLine refuses any row IsNewLineRow accepts. Clear leaves no rows at all, and
 * EnsureNewLineRow puts an empty row back only in that case.
 */
#include "records/comment_list_model.h"

#include <algorithm>

#include "records/list_columns.h"

namespace brantor::records {

CommentListModel::CommentListModel(QObject* parent) : QAbstractTableModel(parent) {}

int CommentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CommentListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CommentListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end and roles other than display give an empty value.
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
    const Line& line = rows_[index.row()];
    switch (index.column()) {
        case NumberColumn:
            return line.number;
        case CommentColumn:
            return line.comment;
        default:
            return {};
    }
}

QVariant CommentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const std::span<const ListColumn> columns = CommentColumns();
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns.size()))
        return {};
    return columns[static_cast<std::size_t>(section)].Title();
}

int CommentListModel::NextCommentNo() const {
    // With two comments plus the empty row, this gives 3, the number of the empty row. With no
    // rows it gives 1.
    return std::max(rowCount(), 1);
}

void CommentListModel::Open(const QStringList& lines) {
    beginResetModel();
    rows_.clear();
    // The numbers follow the row count: two lines become "1" and "2", and the empty row becomes
    // "3".
    for (const QString& line : lines) rows_.append({QString::number(rows_.size() + 1), line});
    rows_.append({QString::number(rows_.size() + 1), QString()});
    endResetModel();
}

void CommentListModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CommentListModel::EnsureNewLineRow() {
    // Only an empty model gets a row; otherwise nothing changes.
    if (rows_.isEmpty()) Append(QString());
}

bool CommentListModel::TakeNewLineRow(int row) {
    if (!IsNewLineRow(row)) return false;
    Append(QString());
    return true;
}

void CommentListModel::SetComment(int row, const QString& comment) {
    // Only the comment cell changes; the row's number stays as it was.
    rows_[row].comment = comment;
    const QModelIndex changed = index(row, CommentColumn);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

bool CommentListModel::RemoveLine(int row) {
    if (IsNewLineRow(row)) return false;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.removeAt(row);
    endRemoveRows();
    return true;
}

QStringList CommentListModel::Lines() const {
    QStringList lines;
    // The last row is skipped: three rows give two lines, and a model with one row or none gives
    // none.
    for (qsizetype row = 0; row + 1 < rows_.size(); ++row) lines << rows_[row].comment;
    return lines;
}

void CommentListModel::Append(const QString& comment) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    // The number is the new row's position plus 1, taken from the count before the insert.
    rows_.append({QString::number(row + 1), comment});
    endInsertRows();
}

}  // namespace brantor::records
