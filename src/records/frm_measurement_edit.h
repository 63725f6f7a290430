#pragma once

#include <QDialog>
#include <QString>

#include "state/app_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brantor::records {

// Edits the point text and the comment of one row of the measurement list. Enter anywhere in
// the window saves, Escape cancels.
class Frm_MeasurementEdit : public QDialog {
    Q_OBJECT

  public:
    Frm_MeasurementEdit(const state::AppState& app, const QString& point, const QString& comment,
                        QWidget* owner);

    // The texts saved; the ones handed in when the dialog was cancelled.
    QString Point() const { return point_; }
    QString Comment() const { return comment_; }

  private:
    void ConnectHandlers();
    void But_Save_Click();

    QLabel* const Label1;     // caption of Txt_MP
    QLineEdit* const Txt_MP;  // measurement point
    QLabel* const Label2;     // caption of Txt_Commentline
    QLineEdit* const Txt_Commentline;
    QPushButton* const But_Cancel;
    QPushButton* const But_Save;
    QString point_;
    QString comment_;
};

}  // namespace brantor::records
