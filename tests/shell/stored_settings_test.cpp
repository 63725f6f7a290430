// Start-up on a damaged settings file: the main window's and the demo panel's Load steps take
// what they can read and defaults for the rest, and nothing crashes. Each case writes the file
// where the program's own store looks for it, in a configuration folder of the case's own.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <array>
#include <ostream>

#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/panel_state.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "services/services.h"
#include "shell/frm_haupt.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/fixed_clock.h"
#include "support/recording_printer.h"
#include "support/scripted_ui.h"

namespace brantor {
namespace {

// What start-up shows. Presets and boxes by row; the demo values as the panel's boxes show them.
struct Expected {
    // Port number that the link reports after the main window's Load; 1 when the file gives none
    // that can be used.
    int comPort;
    // Language code the main window's Load leaves in app.Language; the "numbers outside what the
    // program knows" case expects a stored 0 to be kept.
    int language;
    int windowX;
    int windowY;
    // Text of the preset boxes Txt_Strom, Txt_Strom1 .. Txt_Strom5, compared as shown, so "-7" and
    // "0" are kept as typed.
    std::array<const char*, panel::kPresetRows> presets;
    // Tick of the Chk_Strom boxes by row; both a stored 2 and an empty value leave the box
    // unticked.
    std::array<bool, panel::kPresetRows> immediateStart;
    // Text of Txt_DemoWiderstand after the panel's Load, formatted with four decimals, as in
    // "0.2500".
    const char* demoResistance;
    const char* demoCurrent;
};

struct Case {
    // Description of the case; it is printed for a failing parameter and, with its punctuation
    // turned into underscores, becomes the test's name.
    const char* what;
    // Bytes written as the settings file; a null array means no file is written at all, while an
    // empty one would write an empty file.
    QByteArray file;
    Expected expected;
};

// What the preset boxes show when no STROM key of that row can be read.
constexpr std::array<const char*, panel::kPresetRows> kDefaultPresets = {"50",  "80",  "100",
                                                                         "120", "150", "190"};
constexpr std::array<bool, panel::kPresetRows> kAllTicked = {true, true, true, true, true, true};
// Start-up on nothing readable: port 1, German, window at the origin, default presets, every box
// ticked and the panel's own demo values.
constexpr Expected kDefaults = {1,          state::kGerman, 0,    0, kDefaultPresets,
                                kAllTicked, "0.3000",       "200"};

// The demo panel's newest simulated record when the record pointer is missing: slot 99.
const QByteArray kRecordInSlot99 = "[EEPROM]\n9792=4.5\n9793=mOhm\n9794=150\n";

// The same 4096 bytes on every call, each derived from its index, so a failing case can be
// repeated with the identical file.
QByteArray Garbage() {
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + i / 256) % 256);
    return bytes;
}

// Little-endian UTF-16 behind the FF FE mark, low byte first: 'C' (0x43) becomes 0x43 0x00.
QByteArray Utf16WithBom(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

// Values that cannot be read fall back one key at a time: in the out-of-range case COMMPORT=16
// gives port 1 and X=-1500 gives 0, yet Y=900 is kept.
const Case kCases[] = {
    {"no file", {}, kDefaults},
    // The other cases change this file, so that a value taken from it shows.
    {"a sound file",
     "[Optionen]\nCOMMPORT=3\nSprache=2\n"
     "[Position]\nX=1500\nY=900\n"
     "[VELTRA]\nSTROM=60\nSTROM1=70\nSTROM2=90\nSTROM3=110\nSTROM4=130\nSTROM5=170\n"
     "CHKBOX0=1\nCHKBOX1=0\nCHKBOX2=1\nCHKBOX3=0\nCHKBOX4=1\nCHKBOX5=0\n"
     "[EEPROM]\n31=4\n9024=250\n9025=uOhm\n9026=120\n",
     {3,
      state::kEnglish,
      1500,
      900,
      {"60", "70", "90", "110", "130", "170"},
      {true, false, true, false, true, false},
      "0.2500",
      "120"}},
    {"numbers written as words or with a comma",
     "[Optionen]\nCOMMPORT=drei\nSprache=zwei\n"
     "[Position]\nX=1500,5\nY=900\n"
     "[VELTRA]\nSTROM=sechzig\nSTROM3=12O\nCHKBOX1=ja\n"
     "[EEPROM]\n31=vier\n9792=4.5\n9793=mOhm\n9794=150\n",
     {1,
      state::kGerman,
      0,
      0,
      kDefaultPresets,
      {true, false, true, true, true, true},
      "4.5000",
      "150"}},
    {"numbers too large for their keys",
     "[Optionen]\nCOMMPORT=99999999999999999999\nSprache=4294967298\n"
     "[Position]\nX=1e400\nY=900\n"
     "[VELTRA]\nSTROM=2147483648\nSTROM1=-99999999999\n" +
         kRecordInSlot99 + "31=2147483647\n",
     {1, state::kGerman, 0, 0, kDefaultPresets, kAllTicked, "4.5000", "150"}},
    {"numbers outside what the program knows",
     "[Optionen]\nCOMMPORT=16\nSprache=0\n"
     "[Position]\nX=-1500\nY=900\n"
     "[VELTRA]\nSTROM=-7\nSTROM5=0\nCHKBOX0=2\n"
     "[EEPROM]\n31=-1\n",
     // The presets are shown as stored: the preset rows limit them when they are used.
     {1,
      0,
      0,
      900,
      {"-7", "80", "100", "120", "150", "0"},
      {false, true, true, true, true, true},
      "0.3000",
      "200"}},
    {"keys missing in the middle of their groups",
     "[Optionen]\nSprache=2\n"
     "[Position]\nX=1500\nH%C3%B6he=11000\n"
     "[VELTRA]\nSTROM=60\nSTROM1=70\nSTROM2=90\nSTROM4=130\nSTROM5=170\n"
     "CHKBOX0=0\nCHKBOX1=0\nCHKBOX3=0\nCHKBOX4=0\nCHKBOX5=0\n"
     "[EEPROM]\n31=4\n9024=250\n9026=120\n",
     {1,
      state::kEnglish,
      1500,
      0,
      {"60", "70", "90", "120", "130", "170"},
      {false, false, true, false, false, false},
      "0.2500",
      "120"}},
    {"empty values and lines without a value",
     "[Optionen]\nCOMMPORT=\nSprache\n[Position]\nX=\n[VELTRA]\nSTROM=\nCHKBOX0=\n"
     "[EEPROM]\n31=\n",
     {1,
      state::kGerman,
      0,
      0,
      kDefaultPresets,
      {false, true, true, true, true, true},
      "0.3000",
      "200"}},
    {"binary bytes", Garbage(), kDefaults},
    {"binary bytes around sound sections",
     Garbage() + "\n[Optionen]\nCOMMPORT=3\n" + Garbage() + "\n[VELTRA]\nSTROM2=90\n",
     {3,
      state::kGerman,
      0,
      0,
      {"50", "80", "90", "120", "150", "190"},
      kAllTicked,
      "0.3000",
      "200"}},
    {"UTF-16 with a byte-order mark",
     Utf16WithBom("[Optionen]\r\nCOMMPORT=3\r\nSprache=2\r\n[VELTRA]\r\nSTROM=60\r\n"), kDefaults},
    {"JSON", R"({"Optionen": {"COMMPORT": 3, "Sprache": 2}, "VELTRA": {"STROM": [60, 70]}})",
     kDefaults},
};

// Found by googletest through argument-dependent lookup, so a failing case is printed by its
// description instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

class StoredSettingsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StoredSettingsTest, StartUpTakesDefaultsForWhatItCannotRead) {
    const Case& c = GetParam();
    // The store the program opens itself, in the folder XDG_CONFIG_HOME would name.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Points QSettings' native user-scope files into the temporary folder; this has to happen
    // before the SettingsStore is built, or the store would open the real file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QString path = config.filePath("brantor-win/brantor-win.conf");
    // The file is written before the store opens it, so the store reads exactly these bytes.
    if (!c.file.isNull()) {
        ASSERT_TRUE(QDir().mkpath(config.filePath("brantor-win")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A short write fails the case here rather than testing a truncated file.
        ASSERT_EQ(file.write(c.file), c.file.size());
    }
    platform::SettingsStore settings;
    // Stops the case at once if the store reads some other path, where the written bytes would
    // never be seen.
    ASSERT_EQ(settings.FileName(), path);

    state::AppState app;
    testing_support::ScriptedUi ui;
    platform::DiskFiles files;
    testing_support::FixedClock clock;
    testing_support::RecordingPrinters printers;
    platform::Translations translations;
    // The link gets the same settings store, so the port it reports comes from the file read by
    // the main window's Load.
    link::Link link(ui, settings, platform::Timing());
    const Services services{app, link, settings, ui, files, clock, printers, translations};
    shell::Frm_Haupt window(services);
    // Reads every key the main window keeps; the port, language and position checked below come
    // from this one call.
    window.Load();

    const Expected& e = c.expected;
    const auto text = [](const QString& shown) { return shown.toStdString(); };
    EXPECT_EQ(link.ComPort(), e.comPort);
    EXPECT_EQ(app.Language, e.language);
    EXPECT_EQ(app.WindowX, e.windowX);
    EXPECT_EQ(app.WindowY, e.windowY);

    // No instrument: the panel opens in demo mode, as the connection sequence opens it.
    link.SetDemoMode(true);
    // Both modes are set before the panel is built and loaded, the order the connection sequence
    // follows.
    link.SetVariant9600(true);
    panel::PanelState panelState;
    panel::Frm_VELTRA panel(services, panelState, &window);
    // Reads the presets, ticks and demo record from the same store the main window used.
    panel.Load();

    for (int row = 0; row < panel::kPresetRows; ++row) {
        // Puts the row into any failure message, since the six rows share one assertion.
        SCOPED_TRACE(row);
        // The rows' controls are Txt_Strom, Txt_Strom1 .. Txt_Strom5 and so on.
        const QString suffix = row == 0 ? QString() : QString::number(row);
        EXPECT_EQ(text(testing_support::Find<QLineEdit>(panel, "Txt_Strom" + suffix).text()),
                  e.presets[row]);
        EXPECT_EQ(testing_support::Find<QCheckBox>(panel, "Chk_Strom" + suffix).isChecked(),
                  e.immediateStart[row]);
    }
    EXPECT_EQ(text(testing_support::Find<QLineEdit>(panel, "Txt_DemoWiderstand").text()),
              e.demoResistance);
    EXPECT_EQ(text(testing_support::Find<QLineEdit>(panel, "Txt_DemoMessstrom").text()),
              e.demoCurrent);
    // The ScriptedUi records every message box; damaged input must fall back silently during both
    // Load calls.
    EXPECT_TRUE(ui.messages.isEmpty()) << "start-up shows no box";
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, StoredSettingsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // googletest allows only letters, digits and underscores in names:
                             // "UTF-16 with a byte-order mark" becomes
                             // "UTF_16_with_a_byte_order_mark".
                             QString name = QString::fromUtf8(info.param.what);
                             name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                             return name.toStdString();
                         });

}  // namespace
}  // namespace brantor
