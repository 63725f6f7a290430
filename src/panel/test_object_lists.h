#pragma once

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>

#include <array>

#include "panel/startup_rules.h"
#include "print/protocol.h"
#include "services/services.h"

class QAbstractItemModel;
class QItemSelectionModel;
class QLabel;
class QPoint;
class QTreeView;
class QWidget;

namespace brantor::records {
class TestObject;
}

namespace brantor::panel {

class TwipsLayout;

// The right-hand area of the panel: the test object's header and its two lists, the comment
// lines (Lsv_Comment) and the measurements (Lsv_Measurements), shown from their models. The
// operator edits and deletes rows here, each change made through the test object, whose models
// keep the rows, their numbering and the comment list's new-line row.
class TestObjectLists : public QObject {
    Q_OBJECT

  public:
    TestObjectLists(Services services, records::TestObject& object, const TwipsLayout& layout,
                    QObject* parent);

    // The columns of both lists as wide as fractions of each list's width now.
    void SetUpLists();
    // The lists' sizes as the window's size gives them.
    void ResizeLists(const ListSizes& sizes);
    // What the last operation did, in the line right of the header, until the next operation
    // (an empty note) or another test object; it stands in for the note that no profile is open.
    void ShowNote(const QString& note);
    // The four header fields as the panel shows them: caption and value.
    std::array<print::HeaderField, 4> Header() const;
    // The lists, in the panel's tab order.
    QList<QWidget*> TabOrder() const;

  signals:
    // The operator chose a measurement row as its point's baseline.
    void BaselineChosen(int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    QTreeView* NewList(const char* name, QAbstractItemModel& model) const;
    // The header of the open test object and the name of its header file, or "none" everywhere
    // and the note that measurements are not listed.
    void ShowHeader();
    void ShowNoProfile();

    // The handlers: a click into the comment list, double-clicks, Enter and F2 (as a
    // double-click), the Delete key, and the context menu of a measurement row.
    void Lsv_Comment_Click();
    void Lsv_Comment_DblClick(const QModelIndex& row);
    void Lsv_Measurements_DblClick(const QModelIndex& row);
    // True when the key was one of the list's.
    bool List_KeyDown(QTreeView& list, int key);
    void Lsv_Measurements_ContextMenu(const QPoint& at);
    void Mnu_SetBaseline_Click(const QPersistentModelIndex& row);
    // Tab into a list puts the focus frame on a row without selecting it: with nothing
    // selected, the row the keyboard reaches is the one Enter, F2 and Delete act on.
    void List_CurrentChanged(QItemSelectionModel& selection, const QModelIndex& current);

    // A row being edited or deleted is held as a persistent index, so that a measurement inserted
    // at the top meanwhile does not move the change to another row.
    void EditCommentLine(const QPersistentModelIndex& row);
    void EditMeasurement(const QPersistentModelIndex& row);
    void DeleteSelectedRow(QTreeView& list);

    Services services_;
    records::TestObject& object_;
    const TwipsLayout& layout_;

    QLabel* Lbl_HdObjectID_Lbl = nullptr;
    QLabel* Lbl_HdObjectID_Wert = nullptr;
    QLabel* Lbl_HdObjectType_Lbl = nullptr;
    QLabel* Lbl_HdObjectType_Wert = nullptr;
    QLabel* Lbl_HdOperator_Lbl = nullptr;
    QLabel* Lbl_HdOperator_Wert = nullptr;
    QLabel* Lbl_HdName_Lbl = nullptr;
    QLabel* Lbl_HdName_Wert = nullptr;
    // Shown while no profile is open (nothing is listed), or with a note.
    QLabel* Lbl_NoTestObject = nullptr;
    QTreeView* Lsv_Comment = nullptr;
    QTreeView* Lsv_Measurements = nullptr;
    bool profileShown_ = false;
};

}  // namespace brantor::panel
