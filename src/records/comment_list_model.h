#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The comment list: numbered comment lines and, while a profile is open, the new-line row after
// them, on which the operator starts a new line. A row's number is the one it got when it was
// added; rows are never renumbered, so numbers may repeat after a deletion.
namespace brantor::records {

class CommentListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The columns: the line's number and its comment.
    enum Column : int { NumberColumn, CommentColumn, ColumnCount };

    explicit CommentListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The number of rows, the new-line row included, which is row NextCommentNo; 1 while there
    // are none, the number the first row gets.
    int NextCommentNo() const;
    bool IsNewLineRow(int row) const { return row + 1 == NextCommentNo(); }

    // The lines of a profile read, numbered from 1, and the new-line row after them.
    void Open(const QStringList& lines);
    void Clear();
    // A list without rows gets its new-line row: the lists become a new profile's.
    void EnsureNewLineRow();
    // The new-line row taken for a comment line gets a new one after it; false for another row.
    bool TakeNewLineRow(int row);
    const QString& Comment(int row) const { return rows_.at(row).comment; }
    void SetComment(int row, const QString& comment);
    // Removes a comment line; the new-line row stays (without it no further line could be
    // started), and false tells so.
    bool RemoveLine(int row);
    // The lines that are saved: every row but the new-line row.
    QStringList Lines() const;

  private:
    struct Line {
        QString number;
        QString comment;
    };
    void Append(const QString& comment);

    QList<Line> rows_;
};

}  // namespace brantor::records
