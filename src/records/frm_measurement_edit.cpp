/*
 * A dialog for editing a measurement row's point text and comment. Both boxes start with the given
 * texts and are capped at the widths of the file's columns. Save copies both boxes into the
 * results together. Cancel and Escape keep the values given, so Point and Comment never mix an old
 * value with a new one.
 */
#include "records/frm_measurement_edit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialog_buttons.h"
#include "gui/screen_metrics.h"
#include "gui/typing_limit.h"
#include "gui/window_texts.h"
#include "records/measurement_row.h"

namespace brantor::records {
namespace {

using gui::Named;

// What the point and comment columns of the measurement file take.
constexpr int kCommentLength = 45;
// Twips.
constexpr QSize kWindowSize(5940, 1695);
constexpr int kWindowOffset = 600;

}  // namespace

Frm_MeasurementEdit::Frm_MeasurementEdit(const state::AppState& app, const QString& point,
                                         const QString& comment, QWidget* owner)
    : QDialog(owner),
      Label1(Named(new QLabel(tr("Measurement point:"), this), "Label1")),
      Txt_MP(Named(new QLineEdit(point, this), "Txt_MP")),
      Label2(Named(new QLabel(tr("Measurement comment:"), this), "Label2")),
      Txt_Commentline(Named(new QLineEdit(comment, this), "Txt_Commentline")),
      But_Cancel(Named(new QPushButton(tr("&Cancel"), this), "But_Cancel")),
      But_Save(Named(new QPushButton(tr("&Save"), this), "But_Save")),
      point_(point),
      comment_(comment) {
    setObjectName("Frm_MeasurementEdit");
    setWindowTitle(tr("Document measurement result ..."));
    gui::LimitTyping(*Txt_MP, kPointLength);
    gui::LimitTyping(*Txt_Commentline, kCommentLength);
    // The point box gets the focus with its text selected, so typing replaces it at once.
    Txt_MP->selectAll();
    Txt_MP->setFocus();

    QHBoxLayout* buttons = gui::ButtonRow(But_Save, {But_Cancel, But_Save});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Txt_MP);
    layout->addWidget(Label2);
    layout->addWidget(Txt_Commentline);
    layout->addLayout(buttons);
    ConnectHandlers();

    // The dialog is placed at an offset from the main window's stored position, in twips.
    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
}

void Frm_MeasurementEdit::ConnectHandlers() {
    connect(But_Save, &QPushButton::clicked, this, &Frm_MeasurementEdit::But_Save_Click);
    connect(But_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_MeasurementEdit::But_Save_Click() {
    // Both texts are taken only here, together; a cancelled dialog keeps the constructor's values.
    point_ = Txt_MP->text();
    comment_ = Txt_Commentline->text();
    accept();
}

}  // namespace brantor::records
