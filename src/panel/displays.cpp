// The displays and lamps: the lamps follow the instrument's status word while a measurement
// runs, the displays show the records fetched.

#include "panel/displays.h"

#include <QLabel>
#include <QLineEdit>

#include "gui/window_texts.h"
#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/shapes.h"
#include "panel/status_lamps.h"
#include "panel/twips_layout.h"

namespace brantor::panel {
namespace {

using gui::Named;

// The nine lines of the pulse schematic, in twips of the window: the two axes with their arrow
// heads and a trapezoid current pulse whose edges and plateau carry the three pulse lamps.
constexpr int kSchematicLeft = 4560;
constexpr int kSchematicTop = 2280;
constexpr int kSchematicWidth = 1800;
constexpr int kSchematicHeight = 960;
// The lines are given in window twips, and the constructor subtracts the schematic's origin from
// each end. For example, the current axis' foot (4620, 3180) becomes (60, 900) before the pixel
// conversion. Every point lies inside the 1800 by 960 twips rectangle: x runs from 5 to 1780 and y
// from 20 to 900.
constexpr QLine kPulseLines[] = {
    // the current axis with its arrow head
    {4620, 3180, 4620, 2300},
    {4620, 2300, 4565, 2400},
    {4620, 2300, 4675, 2400},
    // the time axis with its arrow head
    {4620, 3180, 6340, 3180},
    {6340, 3180, 6240, 3125},
    {6340, 3180, 6240, 3235},
    // the pulse: rise, hold, fall
    {4700, 3180, 5060, 2580},
    {5060, 2580, 5760, 2580},
    {5760, 2580, 6120, 3180},
};

// A display box: red digits on dark red, read-only.
QLineEdit* NewDisplay(const TwipsLayout& layout, const char* name, const QString& text,
                      int pointSize, int left, int top, int width, int height) {
    // The box's parent is the layout's area, which owns it. NoFocus keeps it out of Tab and
    // clicks, since it only shows values.
    auto* display = Named(new QLineEdit(text, &layout.Area()), name);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignCenter);
    display->setFocusPolicy(Qt::NoFocus);
    // The font is copied from the box itself, so only the size changes and the face the window set
    // carries over.
    QFont large = display->font();
    large.setPointSize(pointSize);
    display->setFont(large);
    // Base is the box's background and Text its digits: the alarm pair of colours, off behind and
    // on in front.
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, kAlarmOff);
    colours.setColor(QPalette::Text, kAlarmOn);
    display->setPalette(colours);
    layout.Place(display, left, top, width, height);
    return display;
}

// The fill given is only the starting colour; the session's signals change it later through
// SetFillColor.
Lamp* NewLamp(const TwipsLayout& layout, const char* name, const QColor& fill, int left, int top,
              int width, int height) {
    auto* lamp = Named(new Lamp(fill, &layout.Area()), name);
    layout.Place(lamp, left, top, width, height);
    return lamp;
}

}  // namespace

// Sibling widgets made later sit above earlier ones, so the pulse lamps, made after the schematic,
// lie over its lines. All positions are window twips that the layout converts.
Displays::Displays(const TwipsLayout& layout, const PanelSession& session, QObject* parent)
    : QObject(parent) {
    // The dashes stand until the first ResistanceChanged signal replaces them.
    Txt_Messwert =
        NewDisplay(layout, "Txt_Messwert", QStringLiteral("----"), 24, 4560, 900, 1755, 615);
    Shp_mOhm = NewLamp(layout, "Shp_mOhm", kLampOff, 6360, 1020, 315, 195);
    Shp_uOhm = NewLamp(layout, "Shp_uOhm", kLampOff, 6360, 1260, 315, 195);
    // "m" at 6660 and "Ω" at 6780 together read mΩ beside the upper range lamp, and "µΩ" stands
    // beside the lower one.
    layout.NewLabel("Label4", QStringLiteral("m"), 6660, 1020, 135, 195);
    layout.NewLabel("Lbl_mOhm", QStringLiteral("Ω"), 6780, 1020, 195, 195);
    layout.NewLabel("Lbl_uOhm", QStringLiteral("µΩ"), 6660, 1260, 315, 195);

    Txt_Messstrom =
        NewDisplay(layout, "Txt_Messstrom", QStringLiteral("0"), 24, 4560, 1620, 1755, 615);
    // This 18-point font is reused for the clamp current's "[A]" label, so both unit labels match.
    QLabel* currentUnit = layout.NewLabel("Lbl_Strom", QStringLiteral("[A]"), 6420, 1680, 435, 435);
    QFont unitFont = currentUnit->font();
    unitFont.setPointSize(18);
    currentUnit->setFont(unitFont);

    const gui::ScreenMetrics& metrics = layout.Metrics();
    QList<QLine> lines;
    for (const QLine& line : kPulseLines) {
        // Each end is moved into the schematic's own rectangle first and then converted, because
        // LineDrawing draws in its own pixel coordinates.
        lines << QLine(metrics.ToPixels(line.x1() - kSchematicLeft),
                       metrics.ToPixels(line.y1() - kSchematicTop),
                       metrics.ToPixels(line.x2() - kSchematicLeft),
                       metrics.ToPixels(line.y2() - kSchematicTop));
    }
    auto* schematic = Named(new LineDrawing(lines, &layout.Area()), "Lne_Pulse");
    layout.Place(schematic, kSchematicLeft, kSchematicTop, kSchematicWidth, kSchematicHeight);
    // Each lamp sits on its part of the pulse: Led1 on the rise starting at 4700, Led2 just above
    // the plateau at 2580, and Led3 on the fall ending at 6120.
    Shp_Led1 = NewLamp(layout, "Shp_Led1", kLampOff, 4740, 2760, 255, 195);
    Shp_Led2 = NewLamp(layout, "Shp_Led2", kLampOff, 5280, 2520, 195, 195);
    Shp_Led3 = NewLamp(layout, "Shp_Led3", kLampOff, 5820, 2760, 195, 195);

    // The deviation and activity lamps start in the alarm's off colour, unlike the range and pulse
    // lamps.
    Shp_Iset = NewLamp(layout, "Shp_Iset", kAlarmOff, 4680, 3300, 315, 195);
    layout.NewLabel("Lbl_Iset", PanelTexts::tr("I<>Iset"), 4620, 3600, 615, 195);
    Shp_Active = NewLamp(layout, "Shp_Active", kAlarmOff, 6420, 3300, 315, 195);

    layout.NewLabel("Label15", PanelTexts::tr("Measuring Current CT:"), 4560, 5580, 1755, 255);
    // Same column and width as the other displays, at a smaller 18-point size.
    Txt_Clampcurrent =
        NewDisplay(layout, "Txt_Clampcurrent", QStringLiteral("0.0"), 18, 4560, 5940, 1755, 480);
    QLabel* clampUnit = layout.NewLabel("Label3", QStringLiteral("[A]"), 6420, 5940, 435, 435);
    clampUnit->setFont(unitFont);

    // The handlers are connected last, so no slot runs while a member it uses is still null.
    ConnectHandlers(session);
}

void Displays::ConnectHandlers(const PanelSession& session) {
    connect(&session, &PanelSession::LampsRead, this, &Displays::ShowLamps);
    connect(&session, &PanelSession::ActivityChanged, this, &Displays::ShowActivity);
    connect(&session, &PanelSession::PulseEnded, this, &Displays::ShowPulseLampsOff);
    connect(&session, &PanelSession::ResistanceChanged, this, &Displays::ShowResistance);
    connect(&session, &PanelSession::MeasuringCurrentChanged, this,
            &Displays::ShowMeasuringCurrent);
    connect(&session, &PanelSession::ClampCurrentChanged, this, &Displays::ShowClampCurrent);
}

// Each field goes to its lamp unchanged: the colours are decided by whatever emits LampsRead, not
// here.
void Displays::ShowLamps(const StatusLamps& lamps) {
    Shp_uOhm->SetFillColor(lamps.microOhmRange);
    Shp_mOhm->SetFillColor(lamps.milliOhmRange);
    Shp_Led1->SetFillColor(lamps.rising);
    Shp_Led2->SetFillColor(lamps.holding);
    Shp_Led3->SetFillColor(lamps.falling);
    Shp_Iset->SetFillColor(lamps.currentDeviates);
}

void Displays::ShowActivity(const QColor& colour) {
    Shp_Active->SetFillColor(colour);
}

// Only the three pulse lamps go dark; the range and deviation lamps keep their last state.
void Displays::ShowPulseLampsOff() {
    for (Lamp* lamp : {Shp_Led1, Shp_Led2, Shp_Led3}) lamp->SetFillColor(kLampOff);
}

// The text is shown exactly as the session formatted it, with no parsing or rounding here.
void Displays::ShowResistance(const QString& text) {
    Txt_Messwert->setText(text);
}

void Displays::ShowMeasuringCurrent(const QString& text) {
    Txt_Messstrom->setText(text);
}

void Displays::ShowClampCurrent(const QString& text) {
    Txt_Clampcurrent->setText(text);
}

}  // namespace brantor::panel
