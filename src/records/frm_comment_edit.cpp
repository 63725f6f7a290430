/*
 * A dialog for editing one comment line. The text box starts with the given comment, all selected,
 * and typing is capped at the width of the file's comment column. Only Save copies the box into
 * the result, so Comment() returns the original text after Cancel or Escape.
 */
#include "records/frm_comment_edit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialog_buttons.h"
#include "gui/screen_metrics.h"
#include "gui/typing_limit.h"
#include "gui/window_texts.h"

namespace brantor::records {
namespace {

using gui::Named;

// The comment column of the measurement file takes no more.
constexpr int kCommentLength = 45;
// Twips.
constexpr QSize kWindowSize(5940, 1140);
constexpr int kWindowOffset = 600;

}  // namespace

Frm_CommentEdit::Frm_CommentEdit(const state::AppState& app, const QString& comment, QWidget* owner)
    : QDialog(owner),
      Txt_Commentline(Named(new QLineEdit(comment, this), "Txt_Commentline")),
      But_Cancel(Named(new QPushButton(tr("&Cancel"), this), "But_Cancel")),
      But_Save(Named(new QPushButton(tr("&Save"), this), "But_Save")),
      comment_(comment) {
    setObjectName("Frm_CommentEdit");
    setWindowTitle(tr("Edit comment line ..."));
    gui::LimitTyping(*Txt_Commentline, kCommentLength);
    Txt_Commentline->selectAll();
    Txt_Commentline->setFocus();

    QHBoxLayout* buttons = gui::ButtonRow(But_Save, {But_Cancel, But_Save});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Txt_Commentline);
    layout->addLayout(buttons);
    ConnectHandlers();

    // The dialog is placed at an offset from the main window's stored position, in twips.
    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
}

void Frm_CommentEdit::ConnectHandlers() {
    connect(But_Save, &QPushButton::clicked, this, &Frm_CommentEdit::But_Save_Click);
    connect(But_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_CommentEdit::But_Save_Click() {
    // The typed text is taken only here; reject leaves comment_ at the value given to the
    // constructor.
    comment_ = Txt_Commentline->text();
    accept();
}

}  // namespace brantor::records
