#include "panel/frm_veltra.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "gui/typing_limit.h"
#include "gui/window_texts.h"
#include "panel/shapes.h"
#include "panel/status_lamps.h"
#include "panel/test_object_part.h"

namespace brantor::panel {
namespace {

using gui::Named;
using gui::NamedAction;

// The window's client area below the menu bar at design, in twips, and what the frame, caption
// and menu add to it: the list layout works with the window's outer size as designed.
constexpr int kClientWidth = 14100;
constexpr int kClientHeight = 8685;
constexpr int kFrameWidth = 14220 - kClientWidth;
constexpr int kFrameHeight = 9420 - kClientHeight;

constexpr int kPresetTops[kPresetRows] = {900, 1320, 1740, 2160, 2580, 3000};
constexpr int kImmediateStartTops[kPresetRows] = {960, 1320, 1740, 2160, 2580, 3000};

// The nine lines of the pulse schematic, in twips of the window: the two axes with their arrow
// heads and a trapezoid current pulse whose edges and plateau carry the three pulse lamps.
constexpr int kSchematicLeft = 4560;
constexpr int kSchematicTop = 2280;
constexpr int kSchematicWidth = 1800;
constexpr int kSchematicHeight = 960;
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

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Name of the control of preset row n: "Txt_Strom", "Txt_Strom1" .. "Txt_Strom5".
QString RowName(const char* base, int row) {
    return row == 0 ? Text(base) : Text(base) + QString::number(row);
}

}  // namespace

Frm_VELTRA::Frm_VELTRA(Services services, PanelState& state, QWidget* owner)
    : QDialog(owner),
      services_(services),
      state_(state),
      timers_(services.link.Timing(), [this](PanelTimer timer) { session_.OnTick(timer); }),
      journal_(services.files, services.clock,
               records::JournalPathBeside(services.settings.FileName())),
      session_(state, services.link, services.settings, journal_, *this, timers_),
      metrics_(gui::MetricsOf(*screen())) {
    setObjectName(QStringLiteral("Frm_VELTRA"));
    // "[*]" is where the platform shows that the lists hold unsaved changes.
    setWindowTitle(QStringLiteral("BRANTOR Remote Control[*]"));
    // The panel was laid out for a small, narrow sans-serif face; Arial (or a face with its
    // metrics), slightly condensed, keeps the captions inside their controls.
    QFont small(QStringLiteral("Arial"), 8);
    small.setStretch(88);
    setFont(small);

    menuBar_ = new QMenuBar(this);
    client_ = new QWidget(this);
    statusBar_ = new QStatusBar(this);
    Lbl_Connection = Named(new QLabel(statusBar_), "Lbl_Connection");
    statusBar_->addWidget(Lbl_Connection, 1);
    CreateMenus();
    CreateOperatingColumn();
    CreateDisplayColumn();
    CreateDemoFrame();
    CreateTestObjectArea();
    SetTabOrder();

    // No button of the panel is a default button: Enter confirms a text box, opens a list's row
    // and presses the focused button only (keyPressEvent).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    CreateMeasurementHandlers();
    CreateSettingsHandlers();
    CreateFileMenuHandlers();
    CreateMemoryMenuHandlers();
    CreateTrendHandlers();

    ResizeToDesign();
}

void Frm_VELTRA::ResizeToDesign() {
    const int height = menuBar_->sizeHint().height() + metrics_.ToPixelsCovering(kClientHeight) +
                       statusBar_->sizeHint().height();
    resize(metrics_.ToPixelsCovering(kClientWidth), height);
}

QSize Frm_VELTRA::OuterSizeTwips() const {
    return {metrics_.ToTwips(width()) + kFrameWidth,
            metrics_.ToTwips(height() - menuBar_->height() - statusBar_->height()) + kFrameHeight};
}

void Frm_VELTRA::Place(QWidget* control, int left, int top, int width, int height) const {
    control->setGeometry(metrics_.ToPixels(QRect(left, top, width, height)));
}

QLabel* Frm_VELTRA::NewLabel(const char* name, const QString& text, int left, int top, int width,
                             int height) {
    auto* label = Named(new QLabel(text, client_), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, left, top, width, height);
    return label;
}

// A display box: red digits on dark red, read-only.
QLineEdit* Frm_VELTRA::NewDisplay(const char* name, const QString& text, int pointSize, int left,
                                  int top, int width, int height) {
    auto* display = Named(new QLineEdit(text, client_), name);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignCenter);
    display->setFocusPolicy(Qt::NoFocus);
    QFont large = display->font();
    large.setPointSize(pointSize);
    display->setFont(large);
    QPalette colours = display->palette();
    colours.setColor(QPalette::Base, kAlarmOff);
    colours.setColor(QPalette::Text, kAlarmOn);
    display->setPalette(colours);
    Place(display, left, top, width, height);
    return display;
}

void Frm_VELTRA::CreateMenus() {
    QMenu* file = menuBar_->addMenu(Text("&File"));
    Mnu_Datei = Named(file->menuAction(), "Mnu_Datei");
    mnu_newbraker = NamedAction(file, "mnu_newbraker", "&New breaker/test object");
    mnu_openbreaker = NamedAction(file, "mnu_openbreaker", "&Open breaker/test object");
    file->addSeparator();
    mnu_Print = NamedAction(file, "mnu_Print", "&Print");
    Mnu_Save = NamedAction(file, "Mnu_Save", "&Save");
    file->addSeparator();
    mnu_trend = NamedAction(file, "mnu_trend", "&Trend ...");
    mnu_limits = NamedAction(file, "mnu_limits", "&Limits ...");
    file->addSeparator();
    mnu_beenden = NamedAction(file, "mnu_beenden", "E&xit");
    mnu_newbraker->setShortcuts(QKeySequence::New);
    mnu_openbreaker->setShortcuts(QKeySequence::Open);
    mnu_Print->setShortcuts(QKeySequence::Print);
    Mnu_Save->setShortcuts(QKeySequence::Save);

    QMenu* instrument = menuBar_->addMenu(Text("&Instrument"));
    mnu_instrument = Named(instrument->menuAction(), "mnu_instrument");
    mnu_readeeprom = NamedAction(instrument, "mnu_readeeprom", "&Read instrument memory");
    mnu_clear = NamedAction(instrument, "mnu_clear", "&Clear instrument memory");

    connect(mnu_beenden, &QAction::triggered, this, &QWidget::close);
}

void Frm_VELTRA::CreateOperatingColumn() {
    Place(Named(new RoundedFrame(client_), "Shape2"), 60, 120, 4275, 8415);
    Label1 = NewLabel("Label1", Text("Preset   Values[A]"), 240, 420, 1035, 435);
    for (int row = 0; row < kPresetRows; ++row) {
        Txt_Strom[row] = Named(new QLineEdit(client_), RowName("Txt_Strom", row));
        Txt_Strom[row]->setAlignment(Qt::AlignCenter);
        gui::LimitTyping(*Txt_Strom[row], 3);
        Place(Txt_Strom[row], 180, kPresetTops[row], 915, 375);

        But_Strom[row] =
            Named(new QPushButton(QStringLiteral("Preset Current %1").arg(row + 1), client_),
                  RowName("But_Strom", row));
        Place(But_Strom[row], 1200, kPresetTops[row], 1515, 375);

        Chk_Strom[row] =
            Named(new QCheckBox(Text("Immediate start"), client_), RowName("Chk_Strom", row));
        Place(Chk_Strom[row], 2820, kImmediateStartTops[row], 1395, row == 0 ? 315 : 375);
    }

    Label16 = NewLabel("Label16", Text("Actual measuring current [A]"), 180, 3540, 1275, 375);
    Txt_Actual = Named(new QLineEdit(client_), "Txt_Actual");
    Txt_Actual->setAlignment(Qt::AlignCenter);
    Txt_Actual->setReadOnly(true);
    Place(Txt_Actual, 1500, 3540, 1215, 375);

    Label2 = NewLabel("Label2", Text("CT Sensitivity mV/A"), 180, 4080, 1335, 375);
    Txt_Clampsens = Named(new QLineEdit(client_), "Txt_Clampsens");
    Txt_Clampsens->setAlignment(Qt::AlignCenter);
    gui::LimitTyping(*Txt_Clampsens, 5);
    Place(Txt_Clampsens, 180, 4500, 915, 375);
    But_Clampsens = Named(new QPushButton(Text("Preset Clamp Sens."), client_), "But_Clampsens");
    Place(But_Clampsens, 1200, 4500, 1515, 375);

    Label11 = NewLabel("Label11", Text("Miscellaneous items:"), 300, 5040, 3375, 255);
    Label11->setToolTip(Text("Miscellaneous items located in BRANTOR's menu"));

    const auto newSwitch = [this](const char* name, const char* caption, int top, int height) {
        auto* box = Named(new QCheckBox(Text(caption), client_), name);
        Place(box, 240, top, 3375, height);
        return box;
    };
    Chk_Piepser = newSwitch("Chk_Piepser", "Buzzer on", 5280, 255);
    Chk_Dauerbetrieb = newSwitch("Chk_Dauerbetrieb", "Continuous mode on", 5520, 255);
    Chk_12h = newSwitch("Chk_12h", "Time: 12h format", 5760, 255);
    Chk_US = newSwitch("Chk_US", "Date: mm.dd.yy format", 6000, 255);
    Chk_Druck_erweitert = newSwitch("Chk_Druck_erweitert", "Printout all values", 6240, 255);
    Chk_Temp_Comp = newSwitch("Chk_Temp_Comp", "Temperature compensation on", 6480, 255);
    // As high as the check mark, and no higher than the date frame below leaves.
    Chk_Clamp = newSwitch("Chk_Clamp", "Current clamp CT on", 6720, 240);

    Frm_DateFormat = Named(new QGroupBox(Text("Date:"), client_), "Frm_DateFormat");
    // The frames are higher than at design, their options spaced apart, so that each option's
    // circle stands whole inside its frame, clear of its edges and of the other options.
    Place(Frm_DateFormat, 240, 6960, 2415, 600);
    // One order at a time; only a word with both order bits set chooses none (ShowDateOrder).
    dateOrder_ = new QButtonGroup(Frm_DateFormat);
    const auto newDateOption = [this](const char* name, const char* caption, int left) {
        auto* option = Named(new QRadioButton(Text(caption), Frm_DateFormat), name);
        dateOrder_->addButton(option);
        Place(option, left, 285, 735, 240);
        return option;
    };
    Opt_DMY = newDateOption("Opt_DMY", "DMY", 120);
    Opt_MDY = newDateOption("Opt_MDY", "MDY", 840);
    Opt_YMD = newDateOption("Opt_YMD", "YMD", 1560);

    Label14 = NewLabel("Label14", Text("Firmware version:"), 300, 7680, 1335, 195);
    Lbl_firmware = NewLabel("Lbl_firmware", Text("none"), 1680, 7680, 1995, 195);
    But_print = Named(new QPushButton(Text("&Print"), client_), "But_print");
    Place(But_print, 1200, 8040, 1515, 375);
}

void Frm_VELTRA::CreateDisplayColumn() {
    Place(Named(new RoundedFrame(client_), "Shape1"), 4440, 120, 2595, 8415);

    Txt_Messwert = NewDisplay("Txt_Messwert", Text("----"), 24, 4560, 900, 1755, 615);
    Shp_mOhm = Named(new Lamp(kLampOff, client_), "Shp_mOhm");
    Place(Shp_mOhm, 6360, 1020, 315, 195);
    Shp_uOhm = Named(new Lamp(kLampOff, client_), "Shp_uOhm");
    Place(Shp_uOhm, 6360, 1260, 315, 195);
    Label4 = NewLabel("Label4", Text("m"), 6660, 1020, 135, 195);
    Lbl_mOhm = NewLabel("Lbl_mOhm", Text("Ω"), 6780, 1020, 195, 195);
    Lbl_uOhm = NewLabel("Lbl_uOhm", Text("µΩ"), 6660, 1260, 315, 195);

    Txt_Messstrom = NewDisplay("Txt_Messstrom", Text("0"), 24, 4560, 1620, 1755, 615);
    Lbl_Strom = NewLabel("Lbl_Strom", Text("[A]"), 6420, 1680, 435, 435);
    QFont unitFont = Lbl_Strom->font();
    unitFont.setPointSize(18);
    Lbl_Strom->setFont(unitFont);

    QList<QLine> lines;
    for (const QLine& line : kPulseLines) {
        lines << QLine(metrics_.ToPixels(line.x1() - kSchematicLeft),
                       metrics_.ToPixels(line.y1() - kSchematicTop),
                       metrics_.ToPixels(line.x2() - kSchematicLeft),
                       metrics_.ToPixels(line.y2() - kSchematicTop));
    }
    auto* schematic = Named(new LineDrawing(lines, client_), "Lne_Pulse");
    Place(schematic, kSchematicLeft, kSchematicTop, kSchematicWidth, kSchematicHeight);
    Shp_Led1 = Named(new Lamp(kLampOff, client_), "Shp_Led1");
    Place(Shp_Led1, 4740, 2760, 255, 195);
    Shp_Led2 = Named(new Lamp(kLampOff, client_), "Shp_Led2");
    Place(Shp_Led2, 5280, 2520, 195, 195);
    Shp_Led3 = Named(new Lamp(kLampOff, client_), "Shp_Led3");
    Place(Shp_Led3, 5820, 2760, 195, 195);

    Shp_Iset = Named(new Lamp(kAlarmOff, client_), "Shp_Iset");
    Place(Shp_Iset, 4680, 3300, 315, 195);
    Lbl_Iset = NewLabel("Lbl_Iset", Text("I<>Iset"), 4620, 3600, 615, 195);
    But_Start = Named(new QPushButton(Text("Start/Stop"), client_), "But_Start");
    Place(But_Start, 5460, 3300, 975, 495);
    Shp_Active = Named(new Lamp(kAlarmOff, client_), "Shp_Active");
    Place(Shp_Active, 6420, 3300, 315, 195);

    Lbl_Restart = NewLabel("Lbl_Restart", Text("Restart in:"), 4620, 3840, 855, 195);
    Lbl_TimeToAutostart = NewLabel("Lbl_TimeToAutostart", Text("60"), 5580, 3840, 855, 195);
    Lbl_TimeToAutostart->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Lbl_Sec = NewLabel("Lbl_Sec", Text("s"), 6480, 3840, 135, 195);
    for (QLabel* label : {Lbl_Restart, Lbl_TimeToAutostart, Lbl_Sec}) label->hide();

    // Two thick separators cross the column above and below the restart controls.
    for (const int top : {4140, 5460}) {
        auto* separator = new QFrame(client_);
        separator->setFrameStyle(QFrame::HLine | QFrame::Plain);
        separator->setLineWidth(3);
        Place(separator, 4440, top - 30, 2595, 60);
    }

    Frm_Automatic_Restart =
        Named(new QGroupBox(Text("Automatic Measurement"), client_), "Frm_Automatic_Restart");
    Place(Frm_Automatic_Restart, 4560, 4200, 2295, 825);
    Opt_Single =
        Named(new QRadioButton(Text("Single measurement"), Frm_Automatic_Restart), "Opt_Single");
    Place(Opt_Single, 120, 285, 2055, 240);
    Opt_Single->setChecked(true);
    Opt_Automatic =
        Named(new QRadioButton(Text("Automatic start"), Frm_Automatic_Restart), "Opt_Automatic");
    Place(Opt_Automatic, 120, 525, 2055, 240);

    Label5 = NewLabel("Label5", Text("Restart after:"), 4560, 5040, 1095, 255);
    Txt_Zyklus = Named(new QLineEdit(Text("60"), client_), "Txt_Zyklus");
    Txt_Zyklus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(Txt_Zyklus, 5700, 5040, 1035, 255);
    Label6 = NewLabel("Label6", Text("s"), 6780, 5040, 135, 195);

    Label15 = NewLabel("Label15", Text("Measuring Current CT:"), 4560, 5580, 1755, 255);
    Txt_Clampcurrent = NewDisplay("Txt_Clampcurrent", Text("0.0"), 18, 4560, 5940, 1755, 480);
    Label3 = NewLabel("Label3", Text("[A]"), 6420, 5940, 435, 435);
    Label3->setFont(unitFont);
}

void Frm_VELTRA::CreateDemoFrame() {
    Lne_DemoMode = Named(new QFrame(client_), "Lne_DemoMode");
    Lne_DemoMode->setFrameStyle(QFrame::HLine | QFrame::Plain);
    Place(Lne_DemoMode, 4560, 6450, 2340, 60);

    Lbl_DemoMode = NewLabel("Lbl_DemoMode", Text("Demo Mode"), 4560, 6540, 2340, 300);
    Lbl_DemoMode->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont heading = Lbl_DemoMode->font();
    heading.setPointSize(12);
    Lbl_DemoMode->setFont(heading);

    Lbl_DemoMessstrom =
        NewLabel("Lbl_DemoMessstrom", Text("Demo meas. current(5 - 600A):"), 4560, 6900, 2340, 255);
    Txt_DemoMessstrom = Named(new QLineEdit(Text("200"), client_), "Txt_DemoMessstrom");
    Place(Txt_DemoMessstrom, 5280, 7200, 855, 285);

    Lbl_DemoMesswiderstand =
        NewLabel("Lbl_DemoMesswiderstand", Text("Demo meas. resistance"), 4560, 7560, 2340, 255);
    Lbl_DemoRange = NewLabel("Lbl_DemoRange", Text("(0 - 999.9m"), 4560, 7800, 1380, 255);
    Lbl_DemoRange->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Lbl_Demo_mOhm = NewLabel("Lbl_Demo_mOhm", Text("Ω):"), 5940, 7800, 480, 255);
    Txt_DemoWiderstand = Named(new QLineEdit(Text("300"), client_), "Txt_DemoWiderstand");
    Place(Txt_DemoWiderstand, 5280, 8100, 855, 285);

    demoFrame_ = {Lne_DemoMode,  Lbl_DemoMode,  Lbl_DemoMessstrom, Lbl_DemoMesswiderstand,
                  Lbl_DemoRange, Lbl_Demo_mOhm, Txt_DemoMessstrom, Txt_DemoWiderstand};
}

void Frm_VELTRA::CreateTestObjectArea() {
    testObject_ = new TestObjectPart(services_, session_.Comments(), session_.Measurements(),
                                     metrics_, client_);
}

// Tab follows the reading order: the operating column row by row (presets, clamp sensitivity,
// switches, Print), the display column (Start/Stop, the restart options and cycle, the demo
// inputs), then the comment list and the measurement list.
void Frm_VELTRA::SetTabOrder() {
    QList<QWidget*> order;
    for (int row = 0; row < kPresetRows; ++row)
        order << Txt_Strom[row] << But_Strom[row] << Chk_Strom[row];
    order << Txt_Actual << Txt_Clampsens << But_Clampsens << Chk_Piepser << Chk_Dauerbetrieb
          << Chk_12h << Chk_US << Chk_Druck_erweitert << Chk_Temp_Comp << Chk_Clamp << Opt_DMY
          << Opt_MDY << Opt_YMD << But_print << But_Start << Opt_Single << Opt_Automatic
          << Txt_Zyklus << Txt_DemoMessstrom << Txt_DemoWiderstand << testObject_->TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Frm_VELTRA::keyPressEvent(QKeyEvent* event) {
    // The panel is closed through its menu or the window frame, not by Escape.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    // Enter presses the focused button, as Space does; held down, it presses it once.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button != nullptr &&
        button->isEnabled()) {
        if (!event->isAutoRepeat()) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Frm_VELTRA::ShowBusy(bool busy) {
    // Application-wide, so that the pointer waits over every window the operator might try. The
    // calls nest: the pointer returns with the outermost end.
    if (busy) {
        if (busyDepth_++ == 0) busyPointer_.emplace(services_.ui);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        busyPointer_.reset();
    }
}

}  // namespace brantor::panel
