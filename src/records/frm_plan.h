#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

#include "services/services.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brantor::records {

// Edits a test object's measurement plan: the names of its points in the order they are
// measured. Enter anywhere in the window takes the plan, Escape gives it back unchanged.
class Frm_Plan : public QDialog {
    Q_OBJECT

  public:
    Frm_Plan(Services services, const QStringList& points, QWidget* owner);

    // The plan taken with OK; the one handed in when the dialog was cancelled.
    QStringList Points() const { return points_; }

  private:
    void ConnectHandlers();
    void Lst_Points_CurrentChange(int row);
    void Lst_Points_SelectionChange();
    void But_Add_Click();
    void But_Rename_Click();
    void But_Remove_Click();
    void But_Up_Click();
    void But_Down_Click();
    void But_Ok_Click();

    // The row selected, -1 for none.
    int SelectedRow() const;
    void SelectRow(int row);
    void MoveSelected(int by);
    void EnableButtons();
    // The typed name, or nullopt after telling the operator why it cannot be a point's name.
    std::optional<QString> TypedName();
    void ReturnToName();

    QLabel* const Label1;  // caption of Txt_Point
    QLineEdit* const Txt_Point;
    QLabel* const Label2;  // caption of Lst_Points
    QListWidget* const Lst_Points;
    QPushButton* const But_Add;
    QPushButton* const But_Rename;
    QPushButton* const But_Remove;
    QPushButton* const But_Up;
    QPushButton* const But_Down;
    QPushButton* const But_Ok;
    QPushButton* const But_Cancel;
    Services services_;
    QStringList points_;
};

}  // namespace brantor::records
