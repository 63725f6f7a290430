#pragma once

#include <QDialog>
#include <QString>

#include "state/app_state.h"

class QLineEdit;
class QPushButton;

namespace brantor::records {

// Edits one line of the comment list. Enter anywhere in the window saves, Escape cancels.
class Frm_CommentEdit : public QDialog {
    Q_OBJECT

  public:
    Frm_CommentEdit(const state::AppState& app, const QString& comment, QWidget* owner);

    // The text saved; the one handed in when the dialog was cancelled.
    QString Comment() const { return comment_; }

  private:
    void ConnectHandlers();
    void But_Save_Click();

    QLineEdit* const Txt_Commentline;
    QPushButton* const But_Cancel;
    QPushButton* const But_Save;
    QString comment_;
};

}  // namespace brantor::records
