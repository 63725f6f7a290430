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

namespace brantor::records {
namespace {

using gui::Named;

// What the point and comment columns of the measurement file take.
constexpr int kPointLength = 10;
constexpr int kCommentLength = 45;
// Twips.
constexpr QSize kWindowSize(5940, 1695);
constexpr int kWindowOffset = 600;

constexpr gui::WindowText kTexts[] = {
    {"Frm_MeasurementEdit", "windowTitle", "Messresultat dokumentieren ...",
     "Document measurement result ..."},
    {"Label1", "text", "Messpunkt:", "Measurement point:"},
    {"Label2", "text", "Kommentar zur Messung:", "Measurement comment:"},
    {"But_Cancel", "text", "&Abbrechen", "&Cancel"},
    {"But_Save", "text", "&Speichern", "&Save"},
};

}  // namespace

Frm_MeasurementEdit::Frm_MeasurementEdit(const state::AppState& app, const QString& point,
                                         const QString& comment, QWidget* owner)
    : QDialog(owner),
      Label1(Named(new QLabel(this), "Label1")),
      Txt_MP(Named(new QLineEdit(point, this), "Txt_MP")),
      Label2(Named(new QLabel(this), "Label2")),
      Txt_Commentline(Named(new QLineEdit(comment, this), "Txt_Commentline")),
      But_Cancel(Named(new QPushButton(this), "But_Cancel")),
      But_Save(Named(new QPushButton(this), "But_Save")),
      point_(point),
      comment_(comment) {
    setObjectName("Frm_MeasurementEdit");
    gui::LimitTyping(*Txt_MP, kPointLength);
    gui::LimitTyping(*Txt_Commentline, kCommentLength);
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

    gui::ApplyWindowTexts(*this, kTexts, state::GermanOrEnglish(app.Language));
    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
}

void Frm_MeasurementEdit::ConnectHandlers() {
    connect(But_Save, &QPushButton::clicked, this, &Frm_MeasurementEdit::But_Save_Click);
    connect(But_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_MeasurementEdit::But_Save_Click() {
    point_ = Txt_MP->text();
    comment_ = Txt_Commentline->text();
    accept();
}

}  // namespace brantor::records
