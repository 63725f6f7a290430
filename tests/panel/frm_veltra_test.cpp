// The panel window: start-up against the real stand-in in both instrument variants and in demo
// mode, the texts by language, locking, the status lamps, the list layout and shut-down.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <signal.h>

#include <functional>
#include <map>
#include <memory>

#include "link/command_catalogue.h"
#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/shapes.h"
#include "platform/wait.h"
#include "records/measurement_row.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/qt_printers.h"
#include "support/sim_process.h"
#include "support/window_environment.h"

namespace brantor::panel {
namespace {

using namespace std::chrono_literals;
using testing_support::Find;
using testing_support::SimProcess;

// The list of the panel by its name.
QTreeView& List(const QWidget& panel, const char* name) {
    return Find<QTreeView>(panel, name);
}

int RowCount(const QTreeView& list) {
    return list.model()->rowCount();
}

QString CellText(const QTreeView& list, int row, int column) {
    // Reads through the view's model with the display role that data() uses by default, so the
    // text is the one the list shows. A row or column out of range gives an invalid index and so
    // an empty string.
    return list.model()->index(row, column).data().toString();
}

// The panel's client area below its menu bar, which the design's places are given in, and a
// control's place on it, wherever the control sits inside it.
const QWidget& ClientArea(const QWidget& control) {
    // Climbs from the control until its parent is the top-level window, so the result is the
    // window's direct child that holds the control. The control must lie below such a child, as
    // every list and input checked here does.
    const QWidget* area = &control;
    while (area->parentWidget() != control.window()) area = area->parentWidget();
    return *area;
}

QRect OnClientArea(const QWidget& control) {
    // Maps the control's origin into that child's coordinates and keeps the control's own size.
    // The place can then be compared with the design's twips whatever frames or group boxes lie in
    // between.
    return {control.mapTo(&ClientArea(control), QPoint(0, 0)), control.size()};
}

// Full and quarter intensity of green and of red: the colours that lamps and displays are checked
// against.
const QColor kBright(0, 255, 0);
const QColor kDark(0, 64, 0);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(64, 0, 0);

// The frames of the panel's start-up, from "A3" on, as "code parameter".
const QStringList kStartupFrames = {
    "A3 0",  "T7 0", "T9 1",                             // identity
    "T0 1",  "T2 0", "T0 29", "T2 0", "T0 30", "T2 0",   // settings word, clamp
    "T0 18", "T2 0",                                     // set current
    "T0 21", "T2 0", "T0 22", "T2 0", "T0 23", "T2 0"};  // pulse times

// ":T0001E...\r\n" as "T0 1".
QString Described(const QByteArray& frame) {
    // The parameter is what lies after the colon and the two-character code, less the last four
    // bytes. For a frame of n bytes that is n − 7 characters from byte 3, read as hexadecimal. A
    // text that is no hex number reads as 0, since the ok flag is not asked for.
    const QByteArray parameter = frame.mid(3, frame.size() - 7);
    // Code and decimal parameter joined by one space, the form that kStartupFrames and every
    // expectation below are written in.
    return QString::fromLatin1(frame.mid(1, 2)) + ' ' +
           QString::number(parameter.toLongLong(nullptr, 16));
}

// The frames the stand-in heard from the last "A3" on.
QStringList FramesFromLastA3(const SimProcess& sim) {
    QStringList described;
    for (const QByteArray& frame : sim.ReceivedFrames()) described << Described(frame);
    // Searching from the end finds the last identity frame, so only the newest start-up and what
    // followed it are compared. With no A3 at all the result is empty.
    for (qsizetype start = described.size() - 1; start >= 0; --start) {
        if (described[start].startsWith("A3 ")) return described.mid(start);
    }
    return {};
}

// Lets the event loop run until the condition holds or five seconds have passed.
bool WaitFor(const std::function<bool()>& condition) {
    // The deadline is five seconds of real time; a link on a shortened clock does not shorten it.
    return platform::WaitUntil(condition, QDeadlineTimer(5s));
}

bool EnabledByName(const Frm_VELTRA& panel, const char* name) {
    // Widgets are looked up first and menu actions second, because the locked names mix both. A
    // name found as neither fails the test and counts as disabled.
    if (const auto* widget = panel.findChild<QWidget*>(name)) return widget->isEnabled();
    const auto* action = panel.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action && action->isEnabled();
}

// Each test gets a fresh panel state and environment. The link used below is made only by Attach
// or EnterDemoMode, through MakeLinkTo or MakeDemoLink of LinkLaterEnvironment, which also
// provides the settings store, the ui recorder and the language.
class PanelTest : public ::testing::Test, protected testing_support::LinkLaterEnvironment {
  protected:
    // The link on the stand-in's line as port 1, on a shortened clock. The stand-in is another
    // process: at half the time-outs a busy machine still gets every reply in time.
    void Attach(const SimProcess& sim, double timeScale = 0.5) {
        ASSERT_FALSE(sim.DevicePath().isEmpty()) << "brantor-sim did not start";
        MakeLinkTo(sim.DevicePath(), timeScale);
        // The port opens at 9600. The start-up test runs a TB query before checking which variant
        // the link then reports.
        ASSERT_EQ(link->OpenPort9600(), link::Outcome::Succeeded);
    }

    // No instrument: demo mode, as the connection sequence enters it.
    void EnterDemoMode() { MakeDemoLink(0.5); }

    // Writes parameters of the instrument as the settings switches would.
    void WriteInstrument(const std::map<int, int>& parameters) {
        // The parameter writes are bracketed by T8 with the write-enable code and by T7, the
        // frames the clamp-sensitivity write is also expected to send. The std::map sends the
        // addresses in ascending order.
        ASSERT_TRUE(link->Transact("T8", link::WriteEnableCode, 0));
        for (const auto& [address, value] : parameters)
            ASSERT_EQ(link->WriteParam16(address, value), link::Outcome::Succeeded);
        ASSERT_TRUE(link->Transact("T7", 0, 0));
    }

    std::unique_ptr<Frm_VELTRA> OpenPanel() {
        // Built on the fixture's services and on panelState, which the test keeps and inspects.
        // Load then runs the start-up talk, so every frame from its A3 on belongs to this opening.
        auto panel = std::make_unique<Frm_VELTRA>(MakeServices(), panelState, nullptr);
        panel->Load();
        return panel;
    }

    void WriteMirror(const QString& key, const QString& value) {
        // The EEPROM section of the settings store is the mirror that demo mode reads in place of
        // the instrument. It is keyed by the parameter address as text.
        settings.store.Write("EEPROM", key, value);
    }

    // isHidden rather than isVisible: most panels here are never shown, and isVisible is false for
    // every child of a window that is not on screen. isHidden tells only whether the control
    // itself was hidden.
    static bool Shown(const QWidget* control) { return !control->isHidden(); }

    // Held by the fixture and given to the panel. Values set before OpenPanel stand for an earlier
    // opening, and values read after it are what the panel left there.
    PanelState panelState;
};

TEST_F(PanelTest, StartUpReadsTheInstrumentInBothVariants) {
    struct Case {
        const char* variant;
        bool variant9600;
    };
    for (const Case& c : {Case{"9600", true}, Case{"115200", false}}) {
        SCOPED_TRACE(c.variant);
        SimProcess sim({"--variant", c.variant});
        Attach(sim);
        // The connection sequence has talked to the instrument before: the link knows its speed.
        ASSERT_TRUE(link->Transact("TB", 0, 0));
        ASSERT_EQ(link->Variant9600(), c.variant9600);

        const auto panel = OpenPanel();

        // The whole start-up is compared in order: no frame added, none dropped and nothing
        // written back to the instrument.
        EXPECT_EQ(FramesFromLastA3(sim), kStartupFrames);
        // The stand-in's settings at switch-on: buzzer on, the 600 A model, no clamp.
        EXPECT_EQ(panelState.SettingsWord, 0x0018);
        EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_Piepser").isChecked());
        for (const QCheckBox* box :
             {&Find<QCheckBox>(*panel, "Chk_Dauerbetrieb"), &Find<QCheckBox>(*panel, "Chk_12h"),
              &Find<QCheckBox>(*panel, "Chk_US"), &Find<QCheckBox>(*panel, "Chk_Druck_erweitert"),
              &Find<QCheckBox>(*panel, "Chk_Temp_Comp"), &Find<QCheckBox>(*panel, "Chk_Clamp")})
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_FALSE(panelState.ClampOn);
        // The raw sensitivity 1000 shows as 10.00. The text is the raw value divided by 100 with
        // two decimals, just as 250 shows as 2.50 further down.
        EXPECT_EQ(panelState.ClampSensitivityRaw, 1000);
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Clampsens").text(), "10.00");
        // Both current boxes take the set current the start-up read.
        // SetCurrentAndDateOrderOfAnInstrumentAt115200 varies it through parameter 18.
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Actual").text(), "100");
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_DemoMessstrom").text(), "100");
        EXPECT_EQ(panelState.RiseTime, 1000);
        EXPECT_EQ(panelState.HoldTime, 3000);
        EXPECT_EQ(panelState.FallTime, 1000);

        // Firmware 3.40 is older than the firmware label.
        EXPECT_FALSE(Shown(&Find<QLabel>(*panel, "Lbl_firmware")));
        // The firmware label, its caption and temperature compensation are hidden together below
        // version 4.00; FirmwareLabelFromVersion400 checks the threshold case by case.
        EXPECT_FALSE(Shown(&Find<QLabel>(*panel, "Label14")));
        EXPECT_FALSE(Shown(&Find<QCheckBox>(*panel, "Chk_Temp_Comp")));

        // The US switch belongs to the 9600 instruments and the date-order frame to the 115200
        // ones, so in each case exactly one of the two is shown.
        EXPECT_EQ(Shown(&Find<QCheckBox>(*panel, "Chk_US")), c.variant9600);
        EXPECT_EQ(Shown(&Find<QGroupBox>(*panel, "Frm_DateFormat")), !c.variant9600);
        // Only the instruments at 115200 have a date order to choose.
        EXPECT_EQ(Find<QRadioButton>(*panel, "Opt_DMY").isChecked(), !c.variant9600);
        EXPECT_FALSE(Find<QRadioButton>(*panel, "Opt_MDY").isChecked());
        EXPECT_FALSE(Find<QRadioButton>(*panel, "Opt_YMD").isChecked());

        // The demo frame belongs to demo mode only.
        for (const QWidget* control :
             {static_cast<QWidget*>(&Find<QLabel>(*panel, "Lbl_DemoMode")),
              static_cast<QWidget*>(&Find<QLineEdit>(*panel, "Txt_DemoWiderstand")),
              static_cast<QWidget*>(&Find<QFrame>(*panel, "Lne_DemoMode"))})
            EXPECT_FALSE(Shown(control));

        // Loading is cleared once Load returns, and the controls below are enabled again after the
        // talk.
        EXPECT_FALSE(panelState.Loading);
        for (const char* name : {"But_Start", "But_print", "Chk_Clamp", "mnu_clear"})
            EXPECT_TRUE(EnabledByName(*panel, name)) << name;
        // busyPointer and messages are the fixture's record of the hourglass and of message boxes.
        // After a start-up that went well, neither may be left over.
        EXPECT_FALSE(ui.busyPointer) << "the hourglass is gone";
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(PanelTest, FirmwareLabelFromVersion400) {
    struct Case {
        const char* firmware;
        bool shown;
        const char* text;
    };
    // 399, 400 and 560 straddle the threshold. The label shows the version divided by 100 with two
    // decimals, so 560 shows as 5.60, while 399 hides it and leaves the text none.
    for (const Case& c :
         {Case{"399", false, "none"}, Case{"400", true, "4.00"}, Case{"560", true, "5.60"}}) {
        SCOPED_TRACE(c.firmware);
        SimProcess sim({"--firmware", c.firmware});
        Attach(sim);
        const auto panel = OpenPanel();
        EXPECT_EQ(Shown(&Find<QLabel>(*panel, "Lbl_firmware")), c.shown);
        EXPECT_EQ(Shown(&Find<QLabel>(*panel, "Label14")), c.shown);
        EXPECT_EQ(Shown(&Find<QCheckBox>(*panel, "Chk_Temp_Comp")), c.shown);
        EXPECT_EQ(Find<QLabel>(*panel, "Lbl_firmware").text(), c.text);
    }
}

TEST_F(PanelTest, SetCurrentAndDateOrderOfAnInstrumentAt115200) {
    struct Case {
        int settingsWord;
        int setCurrent;
        const char* actual;
        bool dmy, mdy, ymd;
    };
    // From the table: 0x2000 checks MDY and 0x4000 YMD, while both bits together, 0x6000, check no
    // option at all. The lower bits of 0x4013 leave YMD chosen.
    const Case cases[] = {
        {0x6000, 700, "200", false, false, false},  // both order bits: no option
        {0x2000, 150, "150", false, true, false},
        {0x4013, 600, "600", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settingsWord);
        SimProcess sim({"--variant", "115200"});
        Attach(sim);
        WriteInstrument({{1, c.settingsWord}, {18, c.setCurrent}});
        // The writes must leave the link at the 115200 variant that these cases are about.
        ASSERT_FALSE(link->Variant9600());

        const auto panel = OpenPanel();

        EXPECT_EQ(panelState.SettingsWord, c.settingsWord);
        // The first case shows its written set current of 700 as 200; the other two show the
        // written value unchanged.
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Actual").text(), c.actual);
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_DemoMessstrom").text(), c.actual);
        EXPECT_TRUE(Shown(&Find<QGroupBox>(*panel, "Frm_DateFormat")));
        EXPECT_FALSE(Shown(&Find<QCheckBox>(*panel, "Chk_US")));
        EXPECT_EQ(Find<QRadioButton>(*panel, "Opt_DMY").isChecked(), c.dmy);
        EXPECT_EQ(Find<QRadioButton>(*panel, "Opt_MDY").isChecked(), c.mdy);
        EXPECT_EQ(Find<QRadioButton>(*panel, "Opt_YMD").isChecked(), c.ymd);
        // Choosing the option from instrument data writes nothing back.
        EXPECT_EQ(FramesFromLastA3(sim), kStartupFrames);
    }
}

TEST_F(PanelTest, TheDateOrdersExcludeEachOther) {
    SimProcess sim({"--variant", "115200"});
    Attach(sim);
    const auto panel = OpenPanel();
    ASSERT_TRUE(Find<QRadioButton>(*panel, "Opt_DMY").isChecked());
    // setChecked from code, without a click, still applies the exclusivity of options sharing a
    // parent, so checking one clears the one before it.
    Find<QRadioButton>(*panel, "Opt_MDY").setChecked(true);
    EXPECT_FALSE(Find<QRadioButton>(*panel, "Opt_DMY").isChecked());
    Find<QRadioButton>(*panel, "Opt_YMD").setChecked(true);
    EXPECT_FALSE(Find<QRadioButton>(*panel, "Opt_MDY").isChecked());
    EXPECT_TRUE(Find<QRadioButton>(*panel, "Opt_YMD").isChecked());
}

TEST_F(PanelTest, SilentInstrumentLeavesThePanelUnread) {
    SimProcess sim({"--fault", "silent"});
    Attach(sim, 0.1);                  // nothing is answered: only the time-outs count
    panelState.SettingsWord = 0x0123;  // from an earlier opening in this run
    panelState.ClampSensitivityRaw = 777;

    const auto panel = OpenPanel();

    // With no answer the start-up never gets past the identity query, so every frame from the last
    // A3 on is another A3. At least one of them must have been sent.
    const QStringList frames = FramesFromLastA3(sim);
    ASSERT_FALSE(frames.isEmpty());
    for (const QString& frame : frames) EXPECT_EQ(frame, "A3 0");
    // A failed read leaves the earlier opening's values in panelState instead of clearing them.
    EXPECT_EQ(panelState.SettingsWord, 0x0123);
    EXPECT_EQ(panelState.ClampSensitivityRaw, 777);
    // Without an identity the firmware is unknown: the label says none but stays shown, unlike a
    // known version below 4.00, which hides it.
    EXPECT_EQ(Find<QLabel>(*panel, "Lbl_firmware").text(), "none");
    EXPECT_TRUE(Shown(&Find<QLabel>(*panel, "Lbl_firmware")));
    EXPECT_TRUE(Shown(&Find<QLabel>(*panel, "Label14")));
    // The sensitivity box stays empty although panelState still holds 777, because nothing was
    // read in this opening.
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Clampsens").text(), "");
    // Unlocked again, but the switches of the settings word say that it is unknown.
    for (const char* name : {"But_Start", "Chk_Clamp", "mnu_readeeprom"})
        EXPECT_TRUE(EnabledByName(*panel, name)) << name;
    // The word's controls stay disabled and carry the reason as their tool tip.
    // AnUnknownSettingsWordKeepsItsSwitchesOff checks the same in English.
    for (QWidget* control : std::initializer_list<QWidget*>{
             &Find<QCheckBox>(*panel, "Chk_Piepser"), &Find<QCheckBox>(*panel, "Chk_12h"),
             &Find<QRadioButton>(*panel, "Opt_DMY")}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
        EXPECT_EQ(control->toolTip(), "Die Einstellungen des Geräts wurden noch nicht gelesen.");
    }
    EXPECT_FALSE(panelState.Loading);
}

// One demo start: the mirror entries written before Load, the texts the two demo boxes should then
// show and the values panelState should then hold.
struct DemoStartCase {
    const char* what;
    std::map<QString, QString> mirror;
    const char* resistance;
    const char* current;
    double demoResistance;
    int demoCurrent;
};

// Parameterised over the panel fixture, so each case gets its own environment and its own demo
// link.
class DemoStartUpTest : public PanelTest, public ::testing::WithParamInterface<DemoStartCase> {};

TEST_P(DemoStartUpTest, FromTheNewestSimulatedRecord) {
    const DemoStartCase& c = GetParam();
    // The demo link comes first and the mirror entries after it, both before OpenPanel, so that
    // Load reads the prepared records.
    EnterDemoMode();
    for (const auto& [key, value] : c.mirror) WriteMirror(key, value);

    const auto panel = OpenPanel();

    // Resistances show with four decimals in milliohm: the filled case's 250 uOhm becomes 0.2500,
    // and 12.5 mOhm becomes 12.5000.
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_DemoWiderstand").text(), c.resistance);
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_DemoMessstrom").text(), c.current);
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Actual").text(), c.current);
    EXPECT_DOUBLE_EQ(panelState.DemoResistance, c.demoResistance);
    EXPECT_EQ(panelState.DemoCurrent, c.demoCurrent);

    // Demo mode reports firmware 9.99. Every control tied to version 4.00 or later is therefore
    // shown, and so is the US switch in place of the date-order frame.
    EXPECT_EQ(Find<QLabel>(*panel, "Lbl_firmware").text(), "9.99");
    EXPECT_TRUE(Shown(&Find<QLabel>(*panel, "Lbl_firmware")));
    EXPECT_TRUE(Shown(&Find<QCheckBox>(*panel, "Chk_Temp_Comp")));
    EXPECT_TRUE(Shown(&Find<QCheckBox>(*panel, "Chk_US")));
    EXPECT_FALSE(Shown(&Find<QGroupBox>(*panel, "Frm_DateFormat")));
    // The demo inputs, hidden while an instrument answers, must be both shown and usable here.
    for (const char* name :
         {"Lbl_DemoMode", "Txt_DemoWiderstand", "Txt_DemoMessstrom", "Lbl_Demo_mOhm"}) {
        EXPECT_TRUE(Shown(panel->findChild<QWidget*>(name))) << name;
        EXPECT_TRUE(EnabledByName(*panel, name)) << name;
    }
    // The simulated pulse: 1 s rise, 3 s hold, 1 s fall.
    EXPECT_EQ(settings.store.Read("EEPROM", "21"), "1000");
    // The demo start writes the pulse times into the mirror under 21 to 23, the addresses the
    // instrument start-up reads them from, even when the record section is empty.
    EXPECT_EQ(settings.store.Read("EEPROM", "22"), "3000");
    EXPECT_EQ(settings.store.Read("EEPROM", "23"), "1000");
    EXPECT_EQ(panelState.RiseTime, 1000);
    EXPECT_EQ(panelState.HoldTime, 3000);
    EXPECT_EQ(panelState.FallTime, 1000);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Records are slots of three keys (value, unit, current) starting at 9000 + 8 × slot. Pointer 8
// makes slot 7 the newest, at 9000 + 56 = 9056, and slot 6 at 9048 must be ignored. Pointer 0
// wraps to slot 99, at 9000 + 792 = 9792. An empty section falls back to 0.3000 and 200.
INSTANTIATE_TEST_SUITE_P(
    Records, DemoStartUpTest,
    ::testing::Values(DemoStartCase{"empty section", {}, "0.3000", "200", 0.3, 200},
                      // pointer 8: the newest record is slot 7, keys 9056 ..; slot 6 is older
                      DemoStartCase{"filled",
                                    {{"31", "8"},
                                     {"9056", "250"},
                                     {"9057", "uOhm"},
                                     {"9058", "150"},
                                     {"9048", "12"},
                                     {"9049", "mOhm"},
                                     {"9050", "300"}},
                                    "0.2500",
                                    "150",
                                    0.25,
                                    150},
                      // pointer 0: slot 99
                      DemoStartCase{
                          "wrapped",
                          {{"31", "0"}, {"9792", "12.5"}, {"9793", "mOhm"}, {"9794", "600"}},
                          "12.5000",
                          "600",
                          12.5,
                          600}));

TEST_F(PanelTest, DemoModeKeepsTheInstrumentOnlySwitchesOff) {
    EnterDemoMode();
    WriteMirror("1", QString::number(0x030F));  // every switch on
    WriteMirror("29", "1");
    WriteMirror("30", "250");

    const auto panel = OpenPanel();

    // 0x030F with the bits 0x0309 cleared leaves 0x0006, and of all the switches only 12 h and US
    // stay checked.
    EXPECT_EQ(panelState.SettingsWord, 0x0006);  // 0x0309 cleared
    // Mirror entry 29 is 1, yet the clamp stays off in demo mode.
    EXPECT_FALSE(panelState.ClampOn);
    EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_12h").isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_US").isChecked());
    for (QCheckBox* box :
         {&Find<QCheckBox>(*panel, "Chk_Dauerbetrieb"), &Find<QCheckBox>(*panel, "Chk_Piepser"),
          &Find<QCheckBox>(*panel, "Chk_Druck_erweitert"),
          &Find<QCheckBox>(*panel, "Chk_Temp_Comp"), &Find<QCheckBox>(*panel, "Chk_Clamp")}) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
    // Entry 30 still fills the sensitivity box, 250 showing as 2.50, although the box cannot be
    // edited.
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Clampsens").text(), "2.50");
    EXPECT_FALSE(Find<QLineEdit>(*panel, "Txt_Clampsens").isEnabled());
    // Nothing was written for the switches: the mirror holds what it held.
    EXPECT_EQ(settings.store.Read("EEPROM", "1"), QString::number(0x030F));
}

// The controls that LockControls covers, and whether UnlockControls enables them in demo mode.
struct Locked {
    const char* name;
    bool enabledAfterUnlockInDemo;
};
// Every control that LockControls disables. The second field is false for those that
// UnlockControls leaves disabled in demo mode: the instrument's switches, the sensitivity, its
// button and print.
const Locked kLockedControls[] = {
    {"But_Start", true},         {"But_Strom", true},
    {"But_Strom3", true},        {"But_Strom5", true},
    {"Chk_12h", true},           {"Chk_US", true},
    {"But_Clampsens", false},    {"But_print", false},
    {"Chk_Dauerbetrieb", false}, {"Chk_Druck_erweitert", false},
    {"Chk_Piepser", false},      {"Chk_Temp_Comp", false},
    {"Chk_Clamp", false},        {"Txt_DemoWiderstand", true},
    {"Txt_DemoMessstrom", true}, {"mnu_newbraker", true},
    {"mnu_openbreaker", true},   {"mnu_Print", true},
    {"Mnu_Save", true},          {"mnu_plan", true},
    {"mnu_readeeprom", true},    {"mnu_clear", true},
    {"Opt_DMY", true},           {"Opt_MDY", true},
    {"Opt_YMD", true},           {"Txt_Clampsens", false},
};
// Never touched by either routine.
const char* const kNeverLocked[] = {"Txt_Strom",      "Txt_Strom5",  "Chk_Strom",
                                    "Chk_Strom4",     "Txt_Zyklus",  "Opt_Single",
                                    "Opt_Automatic",  "Mnu_Datei",   "mnu_beenden",
                                    "mnu_instrument", "Lsv_Comment", "Lsv_Measurements"};

TEST_F(PanelTest, LockingInNormalMode) {
    SimProcess sim;
    Attach(sim);
    const auto panel = OpenPanel();

    panel->LockControls();
    panel->LockControls();  // not counted
    for (const Locked& control : kLockedControls)
        EXPECT_FALSE(EnabledByName(*panel, control.name)) << control.name;
    // The preset inputs and switches, the cycle time, the run-mode options, the File menu and its
    // quit item, the Instrument menu and both lists stay usable while locked.
    for (const char* name : kNeverLocked) EXPECT_TRUE(EnabledByName(*panel, name)) << name;

    // A single unlock after the double lock must enable every listed control: locking keeps no
    // count of nested calls.
    panel->UnlockControls();
    for (const Locked& control : kLockedControls) {
        EXPECT_TRUE(EnabledByName(*panel, control.name)) << control.name;
    }
}

TEST_F(PanelTest, LockingInDemoModeLeavesTheInstrumentOnlyControlsOff) {
    EnterDemoMode();
    const auto panel = OpenPanel();

    panel->LockControls();
    for (const Locked& control : kLockedControls)
        EXPECT_FALSE(EnabledByName(*panel, control.name)) << control.name;

    panel->UnlockControls();
    for (const Locked& control : kLockedControls) {
        // In demo mode unlocking restores only the controls marked true.
        EXPECT_EQ(EnabledByName(*panel, control.name), control.enabledAfterUnlockInDemo)
            << control.name;
    }
}

// The switches and options of the settings word stay off until a read of it has succeeded, and
// say why.
TEST_F(PanelTest, AnUnknownSettingsWordKeepsItsSwitchesOff) {
    SimProcess sim;
    Attach(sim);
    const auto panel = OpenPanel();
    const QList<QWidget*> wordControls = {&Find<QCheckBox>(*panel, "Chk_Dauerbetrieb"),
                                          &Find<QCheckBox>(*panel, "Chk_12h"),
                                          &Find<QCheckBox>(*panel, "Chk_US"),
                                          &Find<QCheckBox>(*panel, "Chk_Piepser"),
                                          &Find<QCheckBox>(*panel, "Chk_Temp_Comp"),
                                          &Find<QCheckBox>(*panel, "Chk_Druck_erweitert"),
                                          &Find<QRadioButton>(*panel, "Opt_DMY"),
                                          &Find<QRadioButton>(*panel, "Opt_MDY"),
                                          &Find<QRadioButton>(*panel, "Opt_YMD")};
    // English here, so the tool tip is compared with the English reason.
    UseLanguage(state::kEnglish);
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known" : "unknown");
        // The flag is set directly, and the unlock that follows the lock is what applies it to the
        // word's controls.
        panelState.SettingsWordKnown = known;
        panel->LockControls();
        panel->UnlockControls();
        for (QWidget* control : wordControls) {
            EXPECT_EQ(control->isEnabled(), known) << control->objectName().toStdString();
            EXPECT_EQ(control->toolTip(),
                      known ? "" : "The instrument's settings have not been read yet.");
        }
        EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_Clamp").isEnabled())
            << "the clamp is another parameter";
        EXPECT_TRUE(Find<QPushButton>(*panel, "But_Start").isEnabled());
    }
}

TEST_F(PanelTest, EnterInTheCycleTimeValidatesAndUnlocks) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    panel->show();
    QApplication::setActiveWindow(panel.get());
    panel->LockControls();  // outside an operation the box's own unlock undoes this

    struct Case {
        const char* typed;
        const char* shown;
        int countdown;
    };
    // The cases run in order on one panel. The box shows the cycle rounded, while the countdown
    // takes whole seconds: 12.5 shows 13 and counts 12. 0 is raised to 1. abc shows 60 while the
    // countdown keeps the 12 left by the case before it.
    for (const Case& c : {Case{"0", "1", 1}, Case{"12.5", "13", 12}, Case{"abc", "60", 12}}) {
        SCOPED_TRACE(c.typed);
        Find<QLineEdit>(*panel, "Txt_Zyklus").setFocus();
        Find<QLineEdit>(*panel, "Txt_Zyklus").setText(c.typed);
        // Return confirms the value and unlocks. It must not reach the panel as a key that closes
        // it.
        QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Zyklus"), Qt::Key_Return);
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Zyklus").text(), c.shown);
        EXPECT_EQ(panelState.Countdown, c.countdown);
        EXPECT_EQ(Find<QLabel>(*panel, "Lbl_TimeToAutostart").text(), QString::number(c.countdown));
        EXPECT_TRUE(Find<QPushButton>(*panel, "But_Start").isEnabled());
        // After Enter, Start must both be enabled and hold the focus.
        EXPECT_EQ(Find<QPushButton>(*panel, "But_Start").hasFocus(),
                  Find<QPushButton>(*panel, "But_Start").isEnabled());
        EXPECT_TRUE(panel->isVisible()) << "Enter must not close the panel";
    }
}

// Leaving the cycle time confirms it as well, and the focus goes where the operator sent it, a
// control that the check locks for a moment included: no Tab trap.
TEST_F(PanelTest, LeavingTheCycleTimeValidatesItAndGoesWhereSent) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    panel->show();
    QApplication::setActiveWindow(panel.get());
    struct Case {
        const char* how;
        std::function<void()> leave;
        QWidget* to;
    };
    // Each way of leaving lands somewhere else: Tab on the next control in reading order,
    // Shift+Tab on the option group, and a click on the switch that was clicked, which the check
    // itself may lock for a moment.
    const Case cases[] = {
        {"Tab", [&] { QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Zyklus"), Qt::Key_Tab); },
         &Find<QLineEdit>(*panel, "Txt_DemoMessstrom")},
        {"Shift+Tab",
         [&] {
             QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Zyklus"), Qt::Key_Backtab,
                             Qt::ShiftModifier);
         },
         &Find<QRadioButton>(*panel, "Opt_Single")},
        {"click",
         [&] {
             QTest::mouseClick(&Find<QCheckBox>(*panel, "Chk_12h"), Qt::LeftButton, {},
                               QPoint(5, 5));
         },
         &Find<QCheckBox>(*panel, "Chk_12h")},
    };
    // Once the focus has been in an option group, the option it was on is the group's one stop.
    Find<QRadioButton>(*panel, "Opt_Single").setFocus(Qt::TabFocusReason);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Find<QLineEdit>(*panel, "Txt_Zyklus").setFocus();
        // 44.5 separates the three results: 45 shown, 44 counted and 44.5 kept as the cycle time.
        Find<QLineEdit>(*panel, "Txt_Zyklus").setText("44.5");
        // Cleared so that reading 44 afterwards proves that leaving the box wrote the label again.
        Find<QLabel>(*panel, "Lbl_TimeToAutostart").clear();
        c.leave();
        EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Zyklus").text(), "45");
        EXPECT_EQ(panelState.Countdown, 44);
        EXPECT_DOUBLE_EQ(panelState.CycleTime, 44.5);
        EXPECT_EQ(Find<QLabel>(*panel, "Lbl_TimeToAutostart").text(), "44");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Compared by object name, so a wrong stop is reported by its name rather than by a
        // pointer.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.to->objectName());
        EXPECT_TRUE(c.to->isEnabled());
    }
}

// Tab walks the panel in reading order and Shift+Tab back; hidden and disabled controls are
// passed over, and an option group is one stop, at the chosen option that Tab came to.
TEST_F(PanelTest, TabFollowsTheReadingOrder) {
    SimProcess sim({"--variant", "115200"});
    Attach(sim);
    // The TB query settles the 115200 variant on the link before the panel opens, as in the
    // start-up test.
    ASSERT_TRUE(link->Transact("TB", 0, 0));
    const auto panel = OpenPanel();
    panel->show();
    QApplication::setActiveWindow(panel.get());
    QStringList readingOrder;
    // The six preset rows come first, each as input, button and switch. The row suffix is empty
    // for the first row and 1 to 5 after it.
    for (const QString row : {"", "1", "2", "3", "4", "5"})
        readingOrder << "Txt_Strom" + row << "But_Strom" + row << "Chk_Strom" + row;
    // Firmware 3.40 has no temperature compensation; at 115200 the date is an order, and the
    // demo inputs belong to demo mode.
    readingOrder += QStringList{
        "Txt_Actual", "Txt_Clampsens",       "But_Clampsens", "Chk_Piepser", "Chk_Dauerbetrieb",
        "Chk_12h",    "Chk_Druck_erweitert", "Chk_Clamp",     "Opt_DMY",     "But_print",
        "But_Start",  "Opt_Single",          "Txt_Zyklus",    "Lsv_Comment", "Lsv_Measurements"};
    // Starts on the first preset's input and presses the key once per entry, recording where the
    // focus lands after each press.
    const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        Find<QLineEdit>(*panel, "Txt_Strom").setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (qsizetype step = 0; step < readingOrder.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    // Forward, the walk starts one step on and wraps back to Txt_Strom as its last stop.
    EXPECT_EQ(walk(Qt::Key_Tab, Qt::NoModifier), readingOrder.mid(1) << readingOrder.first());
    // Backward from Txt_Strom, the first stop is the last entry and the walk ends on Txt_Strom:
    // the list reversed.
    QStringList backwards(readingOrder.rbegin(), readingOrder.rend());
    EXPECT_EQ(walk(Qt::Key_Backtab, Qt::ShiftModifier), backwards);
}

// In the German panel Alt+D opens the File menu every time: its title "&Datei" wins the key
// over the button "Drucken", which no longer takes turns with it. The Instrument menu has no
// key of its own: Alt and the arrow keys reach it.
TEST_F(PanelTest, AltAndTheFileMenusKeyOpenItEveryTime) {
    UseLanguage(state::kGerman);
    SimProcess sim;
    Attach(sim);
    const auto panel = OpenPanel();
    panel->show();
    QApplication::setActiveWindow(panel.get());
    // Print is enabled, so it could compete for Alt+D if its German text took D as its key.
    ASSERT_TRUE(Find<QPushButton>(*panel, "But_print").isEnabled());
    QMenu* file = Find<QAction>(*panel, "Mnu_Datei").menu();
    QMenu* instrument = Find<QAction>(*panel, "mnu_instrument").menu();
    // Three rounds, because a key that alternated between two owners would open the menu only
    // every other time.
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        Find<QLineEdit>(*panel, "Txt_Zyklus").setFocus();
        // The key goes to the panel while the cycle box has the focus, as when an operator types
        // it there.
        QTest::keyClick(panel.get(), Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), file);
        EXPECT_FALSE(Find<QPushButton>(*panel, "But_print").hasFocus());
        // Without the File menu open, the rest of the round cannot run.
        if (QApplication::activePopupWidget() != file) continue;
        // Right from the File menu must reach the Instrument menu, its way in by keyboard.
        QTest::keyClick(file, Qt::Key_Right);
        EXPECT_EQ(QApplication::activePopupWidget(), instrument);
        // Escape closes the menu, and again leaves the menu bar.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // The second Escape goes to whatever holds the focus once the menu has closed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PanelTest, LoadStartsFromACleanMeasurementState) {
    EnterDemoMode();
    panelState.CycleTime = 12;
    panelState.Countdown = 3;
    panelState.AutoRestart = true;
    panelState.UpdateDue = true;
    panelState.MeasureTimeUp = true;
    panelState.ContinuousRunning = true;
    panelState.StopRequested = true;
    // Built without OpenPanel, so that stale run state and an open, changed profile can be
    // prepared between construction and Load.
    const auto panel = std::make_unique<Frm_VELTRA>(MakeServices(), panelState, nullptr);
    records::ProfileContents old;
    old.header = records::ProfileHeader{};
    panel->Object().Open("old", old);
    panel->Object().MarkChanged();

    // Everything prepared above must be undone: after Load the panel must look like a first
    // opening, with the cycle at 60, every flag off, the profile closed and unchanged, numbering
    // from 1 and both timers stopped.
    panel->Load();

    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Zyklus").text(), "60");
    EXPECT_DOUBLE_EQ(panelState.CycleTime, 60);
    EXPECT_EQ(panelState.Countdown, 60);
    EXPECT_FALSE(panelState.AutoRestart);
    EXPECT_FALSE(panelState.UpdateDue);
    EXPECT_FALSE(panelState.MeasureTimeUp);
    EXPECT_FALSE(panelState.ContinuousRunning);
    EXPECT_FALSE(panelState.StopRequested);
    EXPECT_FALSE(panel->Object().Changed());
    EXPECT_EQ(panel->Object().Measurements().NextMeasurementNo(), 1);
    EXPECT_EQ(panel->Object().Comments().NextCommentNo(), 1);
    EXPECT_TRUE(panel->Object().Base().isEmpty());
    EXPECT_FALSE(panel->Object().IsOpen());
    EXPECT_TRUE(Find<QRadioButton>(*panel, "Opt_Single").isChecked());
    EXPECT_FALSE(Find<QRadioButton>(*panel, "Opt_Automatic").isChecked());
    for (const QLabel* label :
         {&Find<QLabel>(*panel, "Lbl_Restart"), &Find<QLabel>(*panel, "Lbl_TimeToAutostart"),
          &Find<QLabel>(*panel, "Lbl_Sec")})
        EXPECT_FALSE(Shown(label));
    EXPECT_FALSE(panel->Timers().Tim_Update.isActive());
    EXPECT_FALSE(panel->Timers().Tim_Messung.isActive());
}

TEST_F(PanelTest, LampsFollowTheStatusWord) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    struct Case {
        int status;
        QColor uOhm, mOhm, led1, led2, led3, iset;
    };
    // From the table: 0x14 and 0x04 differ only in 0x10, which lights Led1, and 0x84 adds 0x80,
    // which lights Led3. 0x62 lights the microohm lamp in place of the milliohm one, Led2, and the
    // Iset lamp in red.
    const Case cases[] = {
        {0x14, kDark, kBright, kBright, kDark, kDark, kDarkRed},
        {0x62, kBright, kDark, kDark, kBright, kDark, kRed},
        {0x04, kDark, kBright, kDark, kDark, kDark, kDarkRed},
        {0x84, kDark, kBright, kDark, kDark, kBright, kDarkRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        panelState.DemoStatusWord = c.status;  // what "TB" answers in demo mode
        // PollStatus asks for TB and repaints the lamps before it returns, so no event loop has to
        // run.
        panel->Session().PollStatus();
        EXPECT_EQ(Find<Lamp>(*panel, "Shp_uOhm").FillColor(), c.uOhm);
        EXPECT_EQ(Find<Lamp>(*panel, "Shp_mOhm").FillColor(), c.mOhm);
        EXPECT_EQ(Find<Lamp>(*panel, "Shp_Led1").FillColor(), c.led1);
        EXPECT_EQ(Find<Lamp>(*panel, "Shp_Led2").FillColor(), c.led2);
        EXPECT_EQ(Find<Lamp>(*panel, "Shp_Led3").FillColor(), c.led3);
        EXPECT_EQ(Find<Lamp>(*panel, "Shp_Iset").FillColor(), c.iset);
    }
}

TEST_F(PanelTest, StatusPollAsksTheInstrument) {
    SimProcess sim;
    Attach(sim);
    const auto panel = OpenPanel();
    // Lit beforehand, so that the dark colour expected afterwards proves the poll repainted it.
    Find<Lamp>(*panel, "Shp_mOhm").SetFillColor(kBright);
    panel->Session().PollStatus();
    EXPECT_EQ(Described(sim.ReceivedFrames().constLast()), "TB 0");
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_mOhm").FillColor(),
              kDark);  // no measurement has run: no range
}

TEST_F(PanelTest, StatusTicksBlinkTheActivityLampAndRearmTheTimer) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Active").FillColor(), kDarkRed);
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Iset").FillColor(), kDarkRed);
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Led1").FillColor(), kDark);
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Active").FillColor(), kDarkRed);

    // 0x24 carries the 0x20 bit that lights Led2, as 0x62 does.
    panelState.DemoStatusWord = 0x24;
    panelState.UpdateDue = true;
    // One served tick must flip the activity lamp, repaint from the status word, clear UpdateDue
    // and start Tim_Update again.
    panel->Session().ServeStatusTick();
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Active").FillColor(), kRed);
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Led2").FillColor(), kBright);
    EXPECT_FALSE(panelState.UpdateDue);
    ASSERT_TRUE(panel->Timers().Tim_Update.isActive());

    // The timer's tick only raises the flag and does not come again by itself.
    EXPECT_TRUE(WaitFor([&] { return panelState.UpdateDue; }));
    // Tim_Update runs once: after it has fired and raised UpdateDue, it stays inactive until the
    // next served tick.
    EXPECT_FALSE(panel->Timers().Tim_Update.isActive());
    // A second served tick flips the activity lamp back, so the lamp blinks one step per tick.
    panel->Session().ServeStatusTick();
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Active").FillColor(), kDarkRed);

    // Tim_Messung behaves the same way: started once, it raises MeasureTimeUp and stops.
    panel->Timers().Tim_Messung.start();
    EXPECT_TRUE(WaitFor([&] { return panelState.MeasureTimeUp; }));
    EXPECT_FALSE(panel->Timers().Tim_Messung.isActive());
}

TEST_F(PanelTest, ListsFollowTheWindowSizeAboveTheirThresholds) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    panel->show();
    const gui::ScreenMetrics metrics = gui::MetricsOf(*panel->screen());
    // The menu bar's height is the window's height less the client area's 8685 twips, the height
    // the status-bar test checks.
    const int menuHeight = panel->height() - metrics.ToPixelsCovering(8685);
    // The outer size as the window's frame would make it: 120 twips wider, 735 higher than
    // the client area below the menu.
    const auto resizeOuter = [&](int widthTwips, int heightTwips) {
        // Given an outer size of 20000 by 12000 twips, the window becomes 19880 twips wide and the
        // menu's height plus 11265 twips high.
        panel->resize(metrics.ToPixels(widthTwips - 120),
                      menuHeight + metrics.ToPixels(heightTwips - 735));
    };
    const QTreeView& comments = List(*panel, "Lsv_Comment");
    const QTreeView& measurements = List(*panel, "Lsv_Measurements");
    // Taken before any resize, so that the comment list can be shown to keep its height and its
    // place.
    const QRect commentAtStart = OnClientArea(comments);
    EXPECT_EQ(measurements.width(), metrics.ToPixels(6915));
    EXPECT_EQ(measurements.height(), metrics.ToPixels(9420 - 3075));

    resizeOuter(20000, 12000);
    // Above the threshold both lists widen with the window to 7305 twips less than its outer
    // width, so 20000 gives 12695. Only the measurement list grows in height, to 3075 twips less
    // than the outer height, so 12000 gives 8925.
    EXPECT_EQ(measurements.width(), metrics.ToPixels(20000 - 7305));
    EXPECT_EQ(comments.width(), metrics.ToPixels(20000 - 7305));
    EXPECT_EQ(measurements.height(), metrics.ToPixels(12000 - 3075));
    EXPECT_EQ(comments.height(), commentAtStart.height());
    EXPECT_EQ(OnClientArea(comments).topLeft(), commentAtStart.topLeft());

    resizeOuter(7000, 12000);  // too narrow: the lists keep their width
    // At 7000 the width would be 7000 − 7305, below zero, so the lists keep the 12695 twips from
    // before.
    EXPECT_EQ(measurements.width(), metrics.ToPixels(20000 - 7305));
}

TEST_F(PanelTest, ControlsSitWhereTheViewPutsThem) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    const gui::ScreenMetrics metrics = gui::MetricsOf(*panel->screen());
    struct Case {
        const char* name;
        QRect twips;
    };
    // Left, top, width and height in twips, converted as one rectangle by the screen's metrics.
    const Case cases[] = {
        {"Txt_Strom", {180, 900, 915, 375}},
        {"Txt_Strom5", {180, 3000, 915, 375}},
        {"But_Strom2", {1200, 1740, 1515, 375}},
        {"Chk_Strom", {2820, 960, 1395, 315}},
        {"Txt_Clampsens", {180, 4500, 915, 375}},
        {"Chk_Clamp", {240, 6720, 3375, 240}},
        {"Frm_DateFormat", {240, 6960, 2415, 600}},
        {"But_print", {1200, 8040, 1515, 375}},
        {"Txt_Messwert", {4560, 900, 1755, 615}},
        {"Shp_mOhm", {6360, 1020, 315, 195}},
        {"Shp_Led1", {4740, 2760, 255, 195}},
        {"Shp_Led2", {5280, 2520, 195, 195}},
        {"Shp_Led3", {5820, 2760, 195, 195}},
        {"But_Start", {5460, 3300, 975, 495}},
        {"Shp_Active", {6420, 3300, 315, 195}},
        {"Txt_Zyklus", {5700, 5040, 1035, 255}},
        {"Opt_Single", {120, 285, 2055, 240}},  // within Frm_Automatic_Restart
        {"Opt_Automatic", {120, 525, 2055, 240}},
        {"Txt_Clampcurrent", {4560, 5940, 1755, 480}},
        {"Txt_DemoMessstrom", {5280, 7200, 855, 285}},
        {"Txt_DemoWiderstand", {5280, 8100, 855, 285}},
        {"Lbl_HdName_Wert", {8250, 810, 5760, 225}},
        {"Lsv_Comment", {7140, 1020, 6915, 1275}},
        {"Shape2", {60, 120, 4275, 8415}},
        {"Shape1", {4440, 120, 2595, 8415}},
    };
    for (const Case& c : cases) {
        const auto* control = panel->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        // Options are placed within their frame, every other control on the client area.
        const bool inFrame = qobject_cast<const QGroupBox*>(control->parentWidget()) != nullptr;
        // A group box's child is compared in the frame's own coordinates, and every other control
        // through OnClientArea, so nesting does not shift the comparison.
        EXPECT_EQ(inFrame ? control->geometry() : OnClientArea(*control), metrics.ToPixels(c.twips))
            << c.name;
    }
    // The date options and the run-mode options must each sit in their own frame, which makes
    // their places frame-relative and their groups exclusive.
    EXPECT_EQ(Find<QRadioButton>(*panel, "Opt_MDY").parentWidget(),
              &Find<QGroupBox>(*panel, "Frm_DateFormat"));
    EXPECT_EQ(Find<QRadioButton>(*panel, "Opt_Automatic").parentWidget(),
              &Find<QGroupBox>(*panel, "Frm_Automatic_Restart"));
    EXPECT_TRUE(Find<QRadioButton>(*panel, "Opt_Single").isChecked());
}

// The circle or box of a check box or option, in the coordinates of its parent.
QRect IndicatorOf(const QAbstractButton& button) {
    QStyleOptionButton option;
    // initFrom copies state, palette and rectangle from the button. The text is added by hand,
    // because the style may place the indicator with respect to it.
    option.initFrom(&button);
    option.text = button.text();
    // Options and check boxes ask the style for different sub-elements.
    const QStyle::SubElement element = qobject_cast<const QRadioButton*>(&button) != nullptr
                                           ? QStyle::SE_RadioButtonIndicator
                                           : QStyle::SE_CheckBoxIndicator;
    // The style gives the indicator in the button's coordinates, and adding the button's position
    // moves it into the parent's.
    return button.style()->subElementRect(element, &option, &button).translated(button.pos());
}

// Whatever the style draws them with: every check box and option shows its box or circle
// whole, and an option in a frame keeps a pixel of room to the frame's edges and to the
// other options.
TEST_F(PanelTest, ChecksAndOptionsStandWholeInsideTheirFrames) {
    // Both languages, because their texts differ in length, and the layout of buttons and frames
    // can change with it.
    for (const int language : {state::kGerman, state::kEnglish}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        EnterDemoMode();
        const auto panel = OpenPanel();
        for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
            // Push buttons have no indicator and are left out.
            if (qobject_cast<const QPushButton*>(button) != nullptr) continue;
            const QRect indicator = IndicatorOf(*button);
            EXPECT_TRUE(button->geometry().contains(indicator))
                << button->objectName().toStdString() << " is cut";
            const auto* frame = qobject_cast<const QGroupBox*>(button->parentWidget());
            if (frame == nullptr) continue;
            QStyleOptionGroupBox frameOption;
            frameOption.initFrom(frame);
            frameOption.text = frame->title();
            // The frame option is filled as for painting the group box, so the contents rectangle
            // the style gives matches the frame on screen.
            frameOption.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect inside = frame->style()->subControlRect(QStyle::CC_GroupBox, &frameOption,
                                                                QStyle::SC_GroupBoxContents, frame);
            // Shrunk by one pixel on each side, so that the indicator must keep at least a pixel
            // clear of the contents' edge.
            EXPECT_TRUE(inside.adjusted(1, 1, -1, -1).contains(indicator))
                << button->objectName().toStdString() << " touches the edge of its frame";
            for (const QRadioButton* other : frame->findChildren<QRadioButton*>()) {
                if (other == button) continue;
                // Each other option's indicator is grown by a pixel, so touching counts as much as
                // overlapping.
                EXPECT_FALSE(IndicatorOf(*other).adjusted(-1, -1, 1, 1).intersects(indicator))
                    << button->objectName().toStdString() << " touches "
                    << other->objectName().toStdString();
            }
        }
    }
}

// The status bar adds to the window below the client area, which keeps its designed size.
TEST_F(PanelTest, TheStatusBarSitsBelowTheDesignedClientAreaAndSaysDemo) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    panel->show();
    const gui::ScreenMetrics metrics = gui::MetricsOf(*panel->screen());
    const auto* bar = panel->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(Find<QLabel>(*panel, "Lbl_Connection").text(), "Demo");
    const QWidget* client = &ClientArea(List(*panel, "Lsv_Comment"));
    // The client area keeps the designed 8685 twips, rounded up to whole pixels by
    // ToPixelsCovering, and the status bar comes in addition below it.
    EXPECT_EQ(client->height(), metrics.ToPixelsCovering(8685));
    // QRect::bottom is the last row inside, so the bar's first row lies one below it.
    EXPECT_EQ(bar->y(), client->geometry().bottom() + 1);
    // The bar ends on the window's last row, leaving nothing beneath it.
    EXPECT_EQ(bar->geometry().bottom(), panel->height() - 1);
    EXPECT_GT(bar->height(), 0);
}

TEST_F(PanelTest, DisplaysAreRedOnDarkRed) {
    EnterDemoMode();
    const auto panel = OpenPanel();
    struct Case {
        const QLineEdit* display;
        const char* text;
        int pointSize;
    };
    // The three read-outs start with their idle texts: four dashes for the resistance, 0 for the
    // current and 0.0 for the clamp current, the last in the smaller font.
    for (const Case& c : {Case{&Find<QLineEdit>(*panel, "Txt_Messwert"), "----", 24},
                          Case{&Find<QLineEdit>(*panel, "Txt_Messstrom"), "0", 24},
                          Case{&Find<QLineEdit>(*panel, "Txt_Clampcurrent"), "0.0", 18}}) {
        SCOPED_TRACE(c.display->objectName().toStdString());
        EXPECT_EQ(c.display->text(), c.text);
        EXPECT_EQ(c.display->palette().color(QPalette::Base), kDarkRed);
        EXPECT_EQ(c.display->palette().color(QPalette::Text), kRed);
        EXPECT_EQ(c.display->font().pointSize(), c.pointSize);
        EXPECT_TRUE(c.display->isReadOnly());
        EXPECT_EQ(c.display->alignment(), Qt::AlignCenter);
    }
}

// The texts come from the translations (complete, as their own test checks); a spot check of
// each language shows that the panel and its parts take them, each preset row its own number
// wherever the language puts it, and that in German the File menu's title takes Alt+D from the
// Print button. The design texts are English; the tool tips, which have none, are English there.
TEST_F(PanelTest, TextsByLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* sixthPreset;  // But_Strom5
        const char* sixthTip;     // Chk_Strom5's tool tip
        const char* print;        // But_print
    };
    // Language 1 is German; 2 and 3 are English and differ only in the preset button's text. Every
    // title ends in the [*] placeholder, which Qt replaces with a mark while the window is
    // modified. Index 5 is the sixth preset, so its texts say 6. The German Print text has no
    // ampersand, which leaves Alt+D to the File menu.
    const Case cases[] = {
        {1, "BRANTOR Fernsteuerung[*]", "Strom 6 einstellen",
         "Unmittelbar nach dem drücken des 'Strom 6 einstellen' Knopfes, eine Messung starten",
         "Drucken"},
        {2, "BRANTOR Remote Control[*]", "Set current 6",
         "Starts the measurement immediately after pressing the 'Preset Current 6' button",
         "&Print"},
        {3, "BRANTOR Remote Control[*]", "Preset Current 6",
         "Starts the measurement immediately after pressing the 'Preset Current 6' button",
         "&Print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        EnterDemoMode();
        const auto panel = OpenPanel();
        // fromUtf8, because the expected texts contain umlauts.
        EXPECT_EQ(panel->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(Find<QPushButton>(*panel, "But_Strom5").text(), QString::fromUtf8(c.sixthPreset));
        EXPECT_EQ(Find<QCheckBox>(*panel, "Chk_Strom5").toolTip(), QString::fromUtf8(c.sixthTip));
        EXPECT_EQ(Find<QPushButton>(*panel, "But_print").text(), QString::fromUtf8(c.print));
    }
}

// The titles come from the translations (complete, as their own test checks); a spot check of
// each list and language shows that the lists take them. Without a translation they are English.
TEST_F(PanelTest, ListColumnsInThePanelsLanguage) {
    struct Case {
        int language;
        const char* measurementUnit;  // column 4
        const char* commentNumber;    // column 0
    };
    // The unit column is headed E in German and U in both English variants.
    const Case cases[] = {{1, "E", "Nr."}, {2, "U", "No."}, {3, "U", "No."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        EnterDemoMode();
        const auto panel = OpenPanel();
        const QTreeView& measurements = List(*panel, "Lsv_Measurements");
        const QTreeView& comments = List(*panel, "Lsv_Comment");
        EXPECT_EQ(measurements.model()->columnCount(), records::kMeasurementFields);
        EXPECT_EQ(measurements.model()->headerData(4, Qt::Horizontal).toString(),
                  c.measurementUnit);
        EXPECT_EQ(comments.model()->columnCount(), 2);
        EXPECT_EQ(comments.model()->headerData(0, Qt::Horizontal).toString(), c.commentNumber);

        // Fractions of the 6915 twips the lists have at set-up.
        const gui::ScreenMetrics metrics = gui::MetricsOf(*panel->screen());
        // 6915 / 5 = 1383 for the first column and 6915 / 10 = 691.5, shown as 692, for the
        // comment number. Column 18 takes the whole 6915.
        EXPECT_EQ(measurements.columnWidth(0), metrics.ToPixels(1383));
        EXPECT_EQ(measurements.columnWidth(4), metrics.ToPixels(629));
        EXPECT_EQ(measurements.columnWidth(18), metrics.ToPixels(6915));
        EXPECT_EQ(comments.columnWidth(0), metrics.ToPixels(692));
        // A fresh demo panel lists no comments.
        EXPECT_EQ(RowCount(comments), 0);
    }
}

TEST_F(PanelTest, PresetsAreRestoredAndKeptWhenThePanelCloses) {
    EnterDemoMode();
    {
        const auto panel = OpenPanel();
        QStringList shown;
        // The six presets start at 50 to 190 with every row's switch on.
        for (const QString row : {"", "1", "2", "3", "4", "5"}) {
            shown << Find<QLineEdit>(*panel, "Txt_Strom" + row).text();
            EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_Strom" + row).isChecked())
                << row.toStdString();
        }
        EXPECT_EQ(shown, QStringList({"50", "80", "100", "120", "150", "190"}));

        Find<QCheckBox>(*panel, "Chk_Strom2").setChecked(false);
        // Written straight into panelState without typing, so the 77 stored below shows that
        // closing saves panelState's value.
        panelState.PresetCurrent[1] = 77;
        panel->show();
        panel->close();
        // Closing the panel ends demo mode on the link.
        EXPECT_FALSE(link->DemoMode());
    }
    // Switch keys count from CHKBOX0; current keys are STROM for the first row and STROM1 to
    // STROM5 after it.
    EXPECT_EQ(settings.store.Read("VELTRA", "CHKBOX2"), "0");
    EXPECT_EQ(settings.store.Read("VELTRA", "CHKBOX0"), "1");
    EXPECT_EQ(settings.store.Read("VELTRA", "STROM"), "50");
    EXPECT_EQ(settings.store.Read("VELTRA", "STROM1"), "77");
    EXPECT_EQ(settings.store.Read("VELTRA", "STROM5"), "190");

    // Stored presets are shown as stored, beyond the bounds; a text that is no number is not.
    settings.store.Write("VELTRA", "STROM3", "1000");
    // A text that is no number falls back to that row's default, 150, as Txt_Strom4 shows below.
    settings.store.Write("VELTRA", "STROM4", "abc");
    // The close turned demo mode off, so it is set again for the second opening.
    link->SetDemoMode(true);
    const auto again = OpenPanel();
    EXPECT_EQ(Find<QLineEdit>(*again, "Txt_Strom1").text(), "77");
    EXPECT_EQ(Find<QLineEdit>(*again, "Txt_Strom3").text(), "1000")
        << "a maximum length limits typing only";
    EXPECT_EQ(Find<QLineEdit>(*again, "Txt_Strom4").text(), "150");
    EXPECT_FALSE(Find<QCheckBox>(*again, "Chk_Strom2").isChecked());
    // Only row 2, stored unchecked, comes back off.
    EXPECT_TRUE(Find<QCheckBox>(*again, "Chk_Strom3").isChecked());
}

TEST_F(PanelTest, ThePanelOpensBesideTheMainWindowAndEscapeDoesNotCloseIt) {
    EnterDemoMode();
    // Main window at 600, 1500 twips; the panel is expected 300 twips further right and down, at
    // 900, 1800.
    app.WindowX = 600;
    app.WindowY = 1500;
    const auto panel = OpenPanel();
    panel->show();
    const gui::ScreenMetrics metrics = gui::MetricsOf(*panel->screen());
    EXPECT_EQ(panel->pos(), QPoint(metrics.ToPixels(900), metrics.ToPixels(1800)));
    EXPECT_GE(panel->width(), metrics.ToPixels(14100));

    // Escape is ignored: the panel stays open and the link stays in demo mode, unlike after a
    // close.
    QTest::keyClick(panel.get(), Qt::Key_Escape);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(link->DemoMode());

    // A main window low on the right of the screen: the panel stays on the screen, whole.
    app.WindowX = 12000;
    app.WindowY = 9000;
    const auto low = OpenPanel();
    const QRect area = low->screen()->availableGeometry();
    // Far right and low, the panel is moved so that its whole frame, not only its client area,
    // ends at the corner of the screen's available area.
    EXPECT_EQ(low->frameGeometry().bottomRight(), area.bottomRight());
}

// Measurements in the window against the stand-in, with short pulses (a third of a second),
// on a clock at half speed.
class PanelMeasurementTest : public PanelTest {
  protected:
    void OpenOnStandIn(const SimProcess& sim, int settingsWord) {
        Attach(sim);
        WriteInstrument({{1, settingsWord}, {21, 100}, {22, 200}, {23, 100}});
        panel = OpenPanel();
        panel->show();
        // A profile is open: records are listed.
        OpenBreaker();
    }

    // A test object without rows, as if its files had been read.
    void OpenBreaker() {
        records::ProfileContents breaker;
        breaker.header = records::ProfileHeader{};
        // The profile lies in the fixture's settings directory, so anything saved stays among the
        // test's own files.
        panel->Object().Open(settings.dir.filePath("breaker"), breaker);
    }

    // Presses Start/Stop and waits until the measurement has ended.
    void Measure() {
        QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
        // Busy stays true over a whole continuous run, so this returns only once the run has
        // ended, or fails after five seconds.
        ASSERT_TRUE(WaitFor([this] { return !panel->Session().Busy(); }));
    }

    std::unique_ptr<Frm_VELTRA> panel;
};

TEST_F(PanelMeasurementTest, ASingleMeasurementShowsAndListsTheNewRecord) {
    // 0.5 milliohm from a 115200 instrument whose settings word is 0x0010.
    SimProcess sim({"--variant", "115200", "--resistance", "0.5"});
    OpenOnStandIn(sim, 0x0010);
    ASSERT_TRUE(Find<QPushButton>(*panel, "But_Start").isEnabled());
    // Before any record, the status bar shows port, device path, speed and firmware, but no serial
    // number.
    EXPECT_EQ(Find<QLabel>(*panel, "Lbl_Connection").text(),
              "COM1: " + sim.DevicePath() + " · 115200 Baud · Firmware 3.40");

    Measure();

    // Both an A0 and a TB frame must follow the start-up.
    const QStringList frames = FramesFromLastA3(sim);
    EXPECT_TRUE(frames.contains("A0 0"));
    EXPECT_TRUE(frames.contains("TB 0"));
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "500.0")
        << "0.5 milliohm in the microohm range";
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messstrom").text(),
              Find<QLineEdit>(*panel, "Txt_Actual").text());
    ASSERT_EQ(RowCount(List(*panel, "Lsv_Measurements")), 1);
    // The first column holds the number with its Mp: prefix and a trailing space, column 3 the
    // value as displayed, and column 17 the serial number.
    EXPECT_EQ(CellText(List(*panel, "Lsv_Measurements"), 0, 0), "Mp:1 ");
    EXPECT_EQ(CellText(List(*panel, "Lsv_Measurements"), 0, 3), "500.0");
    EXPECT_EQ(CellText(List(*panel, "Lsv_Measurements"), 0, 17), "x690123");
    EXPECT_EQ(Find<QLabel>(*panel, "Lbl_Connection").text(),
              "COM1: " + sim.DevicePath() + " · 115200 Baud · Serien-Nr. x690123 · Firmware 3.40")
        << "the serial number as the record came with it";
    // After the run the activity lamp is back to dark red, and Led2 is dark.
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Active").FillColor(), kDarkRed);
    EXPECT_EQ(Find<Lamp>(*panel, "Shp_Led2").FillColor(), kDark);
    EXPECT_TRUE(Find<QPushButton>(*panel, "But_Start").isEnabled());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A pulled cable, played by the stand-in killed and started again behind the same name: the
// status bar says that nothing answers from the measurement that finds the line gone until the
// instrument answers again.
TEST_F(PanelMeasurementTest, TheStatusBarShowsALostLineUntilTheInstrumentAnswersAgain) {
    QTemporaryDir dir;
    const QString line = dir.filePath("instrument");
    const QStringList arguments = {"--variant", "115200", "--link", line};
    auto sim = std::make_unique<SimProcess>(arguments);
    OpenOnStandIn(*sim, 0x0010);
    const auto status = [this] { return Find<QLabel>(*panel, "Lbl_Connection").text(); };
    Measure();
    const QString connected =
        "COM1: " + line + " · 115200 Baud · Serien-Nr. x690123 · Firmware 3.40";
    ASSERT_EQ(status(), connected);

    sim->StopWith(SIGKILL);
    // Waits until the link itself has noticed that the line is gone before measuring.
    ASSERT_TRUE(WaitFor([this] { return !link->PortOpen(); }));
    Measure();
    // The status bar keeps the port and the path but drops speed, serial number and firmware for
    // the German no-connection text.
    EXPECT_EQ(status(), "COM1: " + line + " · Keine Verbindung zum Gerät");

    sim = std::make_unique<SimProcess>(arguments);
    Measure();
    EXPECT_EQ(status(), connected);
    EXPECT_EQ(RowCount(List(*panel, "Lsv_Measurements")), 2) << "measured before and after";
}

TEST_F(PanelMeasurementTest, AContinuousRunListsEachRecordUntilStopped) {
    SimProcess sim({"--variant", "115200"});
    // 0x0011 has the continuous switch checked, so Start begins a run that lists records until it
    // is stopped.
    OpenOnStandIn(sim, 0x0011);
    // Once two records have been filed and listed, Start/Stop stops the run. Watched from the
    // event loop: the run itself waits on it.
    bool enabledWhileRunning = false;
    bool enabledDuringTheTail = true;
    QTimer watch;
    // Polls every 20 ms from the event loop that Measure's wait keeps running.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (RowCount(List(*panel, "Lsv_Measurements")) < 2) return;
        watch.stop();
        enabledWhileRunning = Find<QPushButton>(*panel, "But_Start").isEnabled();
        // The click comes while the run is on; Start must then be disabled for the rest of it.
        QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
        enabledDuringTheTail = Find<QPushButton>(*panel, "But_Start").isEnabled();
    });
    watch.start(20);

    Measure();

    EXPECT_FALSE(watch.isActive()) << "two records were listed";
    EXPECT_TRUE(enabledWhileRunning) << "the same button stops the run";
    EXPECT_FALSE(enabledDuringTheTail) << "nothing to press during the tail";
    // Two A0 frames over the whole run, as the other stopped runs below also expect.
    EXPECT_EQ(FramesFromLastA3(sim).count("A0 0"), 2);
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Clampcurrent").text(), "-")
        << "continuous mode shows no clamp current";
    EXPECT_FALSE(panelState.ContinuousRunning);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PanelMeasurementTest, ClosingDuringARunStopsItAndClosesAfterwards) {
    SimProcess sim({"--variant", "115200"});
    OpenOnStandIn(sim, 0x0011);
    bool busyWhenClosed = false;
    // After 300 ms the run is under way, so close has to stop it and wait for it to end.
    QTimer::singleShot(300, panel.get(), [this, &busyWhenClosed] {
        busyWhenClosed = panel->Session().Busy();
        panel->close();
    });

    Measure();

    EXPECT_TRUE(busyWhenClosed);
    // The panel disappears only after the run has ended, which Measure waited for.
    ASSERT_TRUE(WaitFor([this] { return !panel->isVisible(); })) << "closed after the run";
    EXPECT_EQ(FramesFromLastA3(sim).count("A0 0"), 2);
    // As after an idle close, demo mode ends on the link.
    EXPECT_FALSE(link->DemoMode());
}

// Cancel to the save question after the run has stopped: the panel stays open, the run stopped.
TEST_F(PanelMeasurementTest, ACloseCancelledAfterTheRunLeavesThePanelOpenWithTheRunStopped) {
    SimProcess sim({"--variant", "115200"});
    OpenOnStandIn(sim, 0x0011);
    // The fixture's recorder answers the save question with Cancel.
    ui.buttonAnswers = {platform::Button::Cancel};
    // Closed once the run has listed a record, so that there is something to save.
    bool busyWhenClosed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Waits for a listed record, so that the profile is changed and the close has something to
        // ask about.
        if (RowCount(List(*panel, "Lsv_Measurements")) == 0) return;
        watch.stop();
        busyWhenClosed = panel->Session().Busy();
        panel->close();
    });
    watch.start(20);

    Measure();
    // The question comes only after the run has stopped.
    ASSERT_TRUE(WaitFor([this] { return !ui.messages.isEmpty(); })) << "asked after the run";

    EXPECT_TRUE(busyWhenClosed);
    EXPECT_EQ(ui.messages[0].title, "Geänderte Daten speichern?");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panelState.ContinuousRunning);
    EXPECT_FALSE(panel->Session().Busy());
    EXPECT_TRUE(Find<QPushButton>(*panel, "But_Start").isEnabled())
        << "a new start is the operator's";
    EXPECT_EQ(FramesFromLastA3(sim).count("A0 0"), 2) << "the run was stopped";
    // The profile still counts as changed, so the window keeps its modified mark.
    EXPECT_TRUE(panel->isWindowModified());

    // The next close asks again; No closes without saving.
    ui.buttonAnswers = {platform::Button::No};
    panel->close();
    EXPECT_FALSE(panel->isVisible());
    // Two questions in all, one for each close.
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(PanelMeasurementTest, DemoModeListsTheSimulatedRecord) {
    EnterDemoMode();
    panel = OpenPanel();
    panel->show();
    OpenBreaker();
    // Shorter than the 1, 3 and 1 s the demo start stored; Start/Stop reads them again.
    for (const char* key : {"21", "22", "23"}) WriteMirror(key, "100");
    // Return in the demo resistance box confirms the value and shows 12.5 with four decimals.
    Find<QLineEdit>(*panel, "Txt_DemoWiderstand").setText("12.5");
    Find<QLineEdit>(*panel, "Txt_DemoWiderstand").setFocus();
    QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_DemoWiderstand"), Qt::Key_Return);
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_DemoWiderstand").text(), "12.5000");

    Measure();

    // The simulated record shows 12.50 in milliohm, with two decimals on the display.
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Messwert").text(), "12.50");
    ASSERT_EQ(RowCount(List(*panel, "Lsv_Measurements")), 1);
    EXPECT_EQ(CellText(List(*panel, "Lsv_Measurements"), 0, 4), "mOhm");
}

// Enter presses the focused button as Space does, and the focus is back on it when the
// measurement has ended: the next key measures again. Enter on a switch presses no button.
TEST_F(PanelMeasurementTest, EnterPressesTheFocusedButton) {
    EnterDemoMode();
    panel = OpenPanel();
    panel->show();
    QApplication::setActiveWindow(panel.get());
    OpenBreaker();
    // Short demo pulses, so that each of the three measurements ends well within the wait.
    for (const char* key : {"21", "22", "23"}) WriteMirror(key, "100");
    Find<QPushButton>(*panel, "But_Start").setFocus();
    int measured = 0;
    // Return, the keypad's Enter and Space must each press the focused Start once and add one row.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        QTest::keyClick(QApplication::focusWidget(), key);
        ASSERT_TRUE(WaitFor([this] { return !panel->Session().Busy(); }));
        EXPECT_EQ(RowCount(List(*panel, "Lsv_Measurements")), ++measured);
        // The focus is back on Start after every measurement, so the next key measures again.
        EXPECT_EQ(QApplication::focusWidget(), &Find<QPushButton>(*panel, "But_Start"));
    }

    Find<QCheckBox>(*panel, "Chk_12h").setFocus();
    // Return on a switch must start nothing, keep the focus there and leave the panel open.
    QTest::keyClick(&Find<QCheckBox>(*panel, "Chk_12h"), Qt::Key_Return);
    EXPECT_FALSE(panel->Session().Busy());
    EXPECT_EQ(RowCount(List(*panel, "Lsv_Measurements")), measured);
    EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_12h").hasFocus());
    EXPECT_TRUE(panel->isVisible());
}

// Presets, the clamp sensitivity and the switches in the window, against the stand-in.
TEST_F(PanelMeasurementTest, EnterInAPresetBoxValidatesWhileEnterInTheClampBoxWrites) {
    SimProcess sim({"--variant", "115200"});
    OpenOnStandIn(sim, 0x0000);  // a 200 A instrument
    QApplication::setActiveWindow(panel.get());
    // Frame count before typing, so that confirming a preset can be shown to send nothing.
    const qsizetype before = sim.ReceivedFrames().size();

    Find<QLineEdit>(*panel, "Txt_Strom1").setFocus();
    Find<QLineEdit>(*panel, "Txt_Strom1").setText("350");
    QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Strom1"), Qt::Key_Return);
    // 350 is beyond what this 200 A instrument allows and is shown and stored as 200.
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Strom1").text(), "200");
    EXPECT_EQ(panelState.PresetCurrent[1], 200);
    // Enter moves the focus to that row's set button.
    EXPECT_TRUE(Find<QPushButton>(*panel, "But_Strom1").hasFocus());
    EXPECT_EQ(sim.ReceivedFrames().size(), before) << "nothing sent";

    Find<QLineEdit>(*panel, "Txt_Clampsens").setFocus();
    Find<QLineEdit>(*panel, "Txt_Clampsens").setText("2.5");
    QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Clampsens"), Qt::Key_Return);
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Clampsens").text(), "2.50");
    // 2.5 goes out as 250, the value times 100, bracketed by the write-enable T8 and by T7 like
    // WriteInstrument's writes.
    EXPECT_EQ(FramesFromLastA3(sim).mid(FramesFromLastA3(sim).size() - 4),
              (QStringList{QStringLiteral("T8 %1").arg(link::WriteEnableCode), "T0 30", "T1 250",
                           "T7 0"}));

    const qsizetype written = sim.ReceivedFrames().size();
    // A text that is no number is refused: the box shows the sensitivity in effect, and no frame
    // goes out.
    Find<QLineEdit>(*panel, "Txt_Clampsens").setText("abc");
    QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Clampsens"), Qt::Key_Return);
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Clampsens").text(), "2.50")
        << "the sensitivity that stays in effect";
    EXPECT_EQ(sim.ReceivedFrames().size(), written) << "nothing sent";
}

TEST_F(PanelMeasurementTest, ASwitchWritesTheInstrumentsWord) {
    SimProcess sim({"--variant", "115200"});
    OpenOnStandIn(sim, 0x0011);
    // With settings word 0x0011 the continuous switch is checked, and because the word was read
    // the switches are enabled.
    ASSERT_TRUE(Find<QCheckBox>(*panel, "Chk_Dauerbetrieb").isChecked());
    ASSERT_TRUE(Find<QCheckBox>(*panel, "Chk_Piepser").isEnabled());
    QTest::mouseClick(&Find<QCheckBox>(*panel, "Chk_Piepser"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Find<QCheckBox>(*panel, "Chk_Piepser").isChecked());
    EXPECT_EQ(link->ReadParam16(1).value, 0x0019) << "the stand-in's memory changed";
    QTest::mouseClick(&Find<QRadioButton>(*panel, "Opt_MDY"), Qt::LeftButton, {}, QPoint(5, 5));
    // MDY sets 0x2000, so 0x0019 becomes 0x2019: the bit the 115200 start-up reads as MDY.
    EXPECT_EQ(link->ReadParam16(1).value, 0x2019);
    EXPECT_FALSE(Find<QRadioButton>(*panel, "Opt_DMY").isChecked());
}

// While an operation runs nothing that it would refuse is enabled: not by the cycle time
// confirmed, "Automatic start" chosen or the Instrument menu opened. Start/Stop stays the stop
// of a continuous run.
TEST_F(PanelMeasurementTest, NothingUnlocksDuringAnOperation) {
    SimProcess sim({"--variant", "115200"});
    OpenOnStandIn(sim, 0x0011);
    QApplication::setActiveWindow(panel.get());
    QStringList enabledDuringTheRun;
    bool startWasTheStop = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Waits until the continuous run is on before trying the three paths that could unlock
        // controls.
        if (!panelState.ContinuousRunning) return;
        watch.stop();
        Find<QLineEdit>(*panel, "Txt_Zyklus").setFocus();
        Find<QLineEdit>(*panel, "Txt_Zyklus").setText("30");
        QTest::keyClick(&Find<QLineEdit>(*panel, "Txt_Zyklus"), Qt::Key_Return);
        QTest::mouseClick(&Find<QRadioButton>(*panel, "Opt_Automatic"), Qt::LeftButton, {},
                          QPoint(5, 5));
        // Emitting aboutToShow runs the Instrument menu's opening handling without opening the
        // popup.
        emit Find<QAction>(*panel, "mnu_instrument").menu()->aboutToShow();
        for (const Locked& control : kLockedControls)
            if (EnabledByName(*panel, control.name)) enabledDuringTheRun << control.name;
        startWasTheStop = Find<QPushButton>(*panel, "But_Start").isEnabled();
        QTest::mouseClick(&Find<QPushButton>(*panel, "But_Start"), Qt::LeftButton);
    });
    watch.start(20);

    Measure();

    EXPECT_FALSE(watch.isActive()) << "the run was seen";
    // Only Start/Stop may be enabled while the run is on.
    EXPECT_EQ(enabledDuringTheRun, QStringList{"But_Start"});
    EXPECT_TRUE(startWasTheStop);
    // The cycle time entered during the run is still taken, though it unlocks nothing.
    EXPECT_EQ(Find<QLineEdit>(*panel, "Txt_Zyklus").text(), "30");
    EXPECT_EQ(FramesFromLastA3(sim).count("A0 0"), 2) << "started and stopped";
    // Once the run is over, every listed control is enabled again.
    for (const Locked& control : kLockedControls)
        EXPECT_TRUE(EnabledByName(*panel, control.name)) << control.name << " after the run";
}

}  // namespace
}  // namespace brantor::panel
