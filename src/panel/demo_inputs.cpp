// The demo frame's boxes, confirmed by Enter or by leaving them, forwarded to the session.

#include "panel/demo_inputs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "gui/window_texts.h"
#include "panel/focus_keeper.h"
#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/twips_layout.h"

namespace brantor::panel {

using gui::Named;

// Builds the demo frame in twips and keeps all its widgets in frame_, so that Show can hide or
// reveal the whole frame at once.
DemoInputs::DemoInputs(const TwipsLayout& layout, PanelSession& session, FocusKeeper& focus,
                       QObject* parent)
    : QObject(parent), session_(session), focus_(focus) {
    QWidget* area = &layout.Area();
    auto* line = Named(new QFrame(area), "Lne_DemoMode");
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    layout.Place(line, 4560, 6450, 2340, 60);

    QLabel* title =
        layout.NewLabel("Lbl_DemoMode", PanelTexts::tr("Demo Mode"), 4560, 6540, 2340, 300);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The title keeps the label's font and only grows to 12 points.
    QFont heading = title->font();
    heading.setPointSize(12);
    title->setFont(heading);

    QLabel* currentLabel =
        layout.NewLabel("Lbl_DemoMessstrom", PanelTexts::tr("Demo meas. current(5 - 600A):"), 4560,
                        6900, 2340, 255);
    Txt_DemoMessstrom = Named(new QLineEdit(QStringLiteral("200"), area), "Txt_DemoMessstrom");
    layout.Place(Txt_DemoMessstrom, 5280, 7200, 855, 285);

    QLabel* resistanceLabel = layout.NewLabel(
        "Lbl_DemoMesswiderstand", PanelTexts::tr("Demo meas. resistance"), 4560, 7560, 2340, 255);
    // The range text is split over two labels that meet at 5940 twips, the first right-aligned, so
    // "(0 - 999.9m" and "Ω):" read as one range in milliohms.
    QLabel* range =
        layout.NewLabel("Lbl_DemoRange", QStringLiteral("(0 - 999.9m"), 4560, 7800, 1380, 255);
    range->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QLabel* rangeUnit =
        layout.NewLabel("Lbl_Demo_mOhm", QStringLiteral("Ω):"), 5940, 7800, 480, 255);
    Txt_DemoWiderstand = Named(new QLineEdit(QStringLiteral("300"), area), "Txt_DemoWiderstand");
    layout.Place(Txt_DemoWiderstand, 5280, 8100, 855, 285);

    // All eight widgets go in, labels included, so Show covers every part of the frame.
    frame_ = {line,  title,     currentLabel,      resistanceLabel,
              range, rangeUnit, Txt_DemoMessstrom, Txt_DemoWiderstand};
    ConnectHandlers();
}

void DemoInputs::ConnectHandlers() {
    // Each box gets its own ConfirmedBox, so Enter and the loss of focus are reported per box.
    const auto* current = new ConfirmedBox(*Txt_DemoMessstrom, focus_);
    connect(current, &ConfirmedBox::EnterPressed, this, &DemoInputs::Txt_DemoMessstrom_Enter);
    connect(current, &ConfirmedBox::LostFocus, this, &DemoInputs::Txt_DemoMessstrom_LostFocus);
    const auto* resistance = new ConfirmedBox(*Txt_DemoWiderstand, focus_);
    connect(resistance, &ConfirmedBox::EnterPressed, this, &DemoInputs::Txt_DemoWiderstand_Enter);
    connect(resistance, &ConfirmedBox::LostFocus, this, &DemoInputs::Txt_DemoWiderstand_LostFocus);
    // The session may rewrite what the operator typed; its answer comes back through these signals
    // and replaces the box's text.
    connect(&session_, &PanelSession::DemoCurrentChanged, this, &DemoInputs::ShowDemoCurrent);
    connect(&session_, &PanelSession::DemoResistanceChanged, this, &DemoInputs::ShowDemoResistance);
}

// Enter sends the operator on to the other box.
void DemoInputs::Txt_DemoMessstrom_Enter() {
    // The value is handed over before the focus moves, whether or not the other box can take it.
    session_.TakeDemoCurrent(Txt_DemoMessstrom->text());
    // A disabled box is skipped, e.g. while the locking holds it or outside demo mode, and the
    // focus then stays here.
    if (Txt_DemoWiderstand->isEnabled()) focus_.MoveFocus(*Txt_DemoWiderstand);
}

void DemoInputs::Txt_DemoMessstrom_LostFocus() {
    session_.TakeDemoCurrent(Txt_DemoMessstrom->text());
}

void DemoInputs::Txt_DemoWiderstand_Enter() {
    session_.TakeDemoResistance(Txt_DemoWiderstand->text());
    if (Txt_DemoMessstrom->isEnabled()) focus_.MoveFocus(*Txt_DemoMessstrom);
}

void DemoInputs::Txt_DemoWiderstand_LostFocus() {
    session_.TakeDemoResistance(Txt_DemoWiderstand->text());
}

// Visibility and the enabled state change together, so outside demo mode the boxes can neither be
// seen nor reached by Tab.
void DemoInputs::Show(bool demo) {
    for (QWidget* control : frame_) {
        control->setVisible(demo);
        control->setEnabled(demo);
    }
}

void DemoInputs::ShowDemoCurrent(const QString& text) {
    Txt_DemoMessstrom->setText(text);
}

void DemoInputs::ShowDemoResistance(const QString& text) {
    Txt_DemoWiderstand->setText(text);
}

// Both boxes are locked while an operation runs; the frame's labels are not.
QList<QWidget*> DemoInputs::OperatingControls() const {
    return {Txt_DemoWiderstand, Txt_DemoMessstrom};
}

// Tab runs from the current box to the resistance box, the way Enter moves from the first.
QList<QWidget*> DemoInputs::TabOrder() const {
    return {Txt_DemoMessstrom, Txt_DemoWiderstand};
}

}  // namespace brantor::panel
