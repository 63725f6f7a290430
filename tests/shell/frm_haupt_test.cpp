#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <map>

#include "gui/screen_metrics.h"
#include "link/link.h"
#include "services/services.h"
#include "shell/frm_haupt.h"
#include "shell/frm_optionen.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/modal_script.h"
#include "support/pty_peer.h"
#include "support/window_environment.h"

namespace brantor {
namespace {

using testing_support::Find;
using testing_support::ModalScript;
using testing_support::PtyPeer;

// The main window on a settings file of its own. Every port number is mapped, because the
// machine's own /dev/ttyS* may exist: the given ones to pty peers, the rest to missing paths.
class FrmHauptTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // The machine's own serial devices are not the test's: the window sees none listed.
    FrmHauptTest() {
        window.SetSerialDeviceQueries({.list = [] { return QList<platform::SerialDevice>{}; }});
    }

    void MapPorts(const std::map<int, const PtyPeer*>& peers) {
        std::map<int, QString> devices;
        for (const auto& [number, peer] : peers) devices[number] = peer->DevicePath();
        settings.MapPorts(devices);
    }

    void StartUp() {
        window.Load();
        window.show();
        window.ProbePort();
    }

    static QStringList MenuCaptions(const shell::Frm_Haupt& w) {
        QStringList captions;
        for (const char* name : {"Mnu_Datei", "Mnu_DateiOptionen", "Mnu_DateiBeenden", "Mnu_Geraet",
                                 "Mnu_Fernsteuerung", "Mnu_Help", "Mnu_Version"}) {
            captions << Find<QAction>(w, name).text();
        }
        return captions;
    }

    gui::ScreenMetrics Metrics() const { return gui::MetricsOf(*window.screen()); }

    // A size in twips as the window has it: at least the asked length, less than a pixel more.
    void ExpectCovers(int pixels, int twips) const {
        const double covered = pixels * Metrics().TwipsPerPixel();
        EXPECT_GE(covered, twips);
        EXPECT_LT(covered, twips + Metrics().TwipsPerPixel());
    }

    PtyPeer peer;
    shell::Frm_Haupt window{MakeServices()};
};

const QStringList kGermanCaptions = {
    "&Datei", "Opti&onen", "&Beenden", "&Gerät", "&Fernsteuerung", "&?", "Info zu BRANTOR Win ..."};

// File/Exit while Instrument/Remote control waits for an instrument that does not answer: the
// window goes, the program's loop ends when the transaction has, and nothing is shown or
// written after exit saved the options.
TEST_F(FrmHauptTest, ExitWhileTheInstrumentIsAskedEndsTheProgramQuietly) {
    MapPorts({{1, &peer}});  // nobody answers on this line
    StartUp();
    ASSERT_TRUE(link.PortOpen());
    const auto storeFile = [this] {
        settings.store.Sync();
        QFile file(settings.store.FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray savedAtExit;
    bool optionsWhileAsking = true;
    bool exitWhileAsking = false;
    QTimer::singleShot(0, &Find<QAction>(window, "Mnu_Fernsteuerung"), &QAction::trigger);
    QTimer::singleShot(300, [&] {
        optionsWhileAsking = Find<QAction>(window, "Mnu_DateiOptionen").isEnabled() ||
                             Find<QAction>(window, "Mnu_Version").isEnabled();
        exitWhileAsking = Find<QAction>(window, "Mnu_DateiBeenden").isEnabled();
        Find<QAction>(window, "Mnu_DateiBeenden").trigger();
        savedAtExit = storeFile();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(4000);  // within the ten tries of "TB", which take 5 s

    EXPECT_EQ(QApplication::exec(), 0) << "the program did not end";

    EXPECT_FALSE(optionsWhileAsking);
    EXPECT_TRUE(exitWhileAsking);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(ui.messages.isEmpty()) << "no box and no demo offer";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no panel";
    ASSERT_FALSE(savedAtExit.isEmpty());
    EXPECT_TRUE(savedAtExit.contains("COMMPORT=1"));
    EXPECT_EQ(storeFile(), savedAtExit);
    EXPECT_EQ(peer.Received(), QList<QByteArray>{":TB0000AA\r\n"});
    EXPECT_FALSE(link.PortOpen());
}

TEST_F(FrmHauptTest, FirstRunOpensAtTheOriginWithTheMinimumSizeInGerman) {
    MapPorts({{1, &peer}});
    StartUp();

    EXPECT_EQ(window.windowTitle(), "BRANTOR Win");
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    ExpectCovers(window.width(), 12500);
    ExpectCovers(window.height(), 10000);
    EXPECT_EQ(app.WindowX, 0);
    EXPECT_EQ(app.WindowY, 0);
    EXPECT_FALSE(settings.store.Contains("Position", "X"));

    EXPECT_EQ(app.Language, 1);
    EXPECT_EQ(MenuCaptions(window), kGermanCaptions);
    EXPECT_EQ(app.Messages, state::StartupMessages());
    EXPECT_EQ(app.Messages.MsgNoPort, QStringLiteral("Kein Serialport verfügbar!"));

    EXPECT_TRUE(link.PortOpen());
    EXPECT_EQ(link.ComPort(), 1);
    EXPECT_EQ(app.ProfileDrive, QDir::homePath());
    EXPECT_EQ(app.ProfilePath, QDir::homePath());
    EXPECT_TRUE(ui.messages.isEmpty());

    const QLabel* picture = &Find<QLabel>(window, "Img_Haupt");
    EXPECT_EQ(picture->pixmap().size(), QSize(800, 600));
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(picture->parentWidget(), window.centralWidget());
    EXPECT_FALSE(window.windowIcon().isNull());
}

// The instrument in the picture is idle: a lit lamp or a reading in its displays would look like
// a live instrument whose buttons do nothing.
TEST(MainWindowPicture, ShowsNoLitLampAndNoReading) {
    const QImage picture = QImage(":/shell/background.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            const bool brightRed = colour.red() > 200 && colour.green() < 80 && colour.blue() < 80;
            const bool brightGreen =
                colour.green() > 200 && colour.red() < 80 && colour.blue() < 80;
            if (brightRed || brightGreen) ++lit;
        }
    }
    EXPECT_EQ(lit, 0) << "pixels of a lit lamp or display digit";
}

// The status bar names the port the program uses and its device, and the way into the remote
// control, as they are after the probe and after the options changed them.
TEST_F(FrmHauptTest, TheStatusBarNamesThePortItsDeviceAndTheWayIn) {
    PtyPeer third;
    settings.store.Write("Optionen", "COMMPORT", "2");
    MapPorts({{1, &peer}, {3, &third}});
    StartUp();
    ASSERT_TRUE(window.statusBar()->isVisible());
    EXPECT_EQ(Find<QLabel>(window, "Lbl_Port").text(), "COM3: " + third.DevicePath())
        << "port 2 did not open: the probe went on to 3";
    EXPECT_EQ(Find<QLabel>(window, "Lbl_WayIn").text(), "Gerät → Fernsteuerung");

    // Port 1 and English chosen in the options.
    ModalScript options;
    options.Then("Frm_Optionen", [](QWidget& dialog) {
        Find<QRadioButton>(dialog, "Opt_Com1").click();
        Find<QRadioButton>(dialog, "Opt_English").click();
        ModalScript::Queued(dialog, "But_OK");
    });
    Find<QAction>(window, "Mnu_DateiOptionen").trigger();
    EXPECT_TRUE(options.Done());
    EXPECT_EQ(link.ComPort(), 1);
    EXPECT_EQ(Find<QLabel>(window, "Lbl_Port").text(), "COM1: " + peer.DevicePath());
    EXPECT_EQ(Find<QLabel>(window, "Lbl_WayIn").text(), "Instrument → Remote control");
}

TEST_F(FrmHauptTest, PositionLeftOfTheScreenIsRewrittenAtOnce) {
    MapPorts({{1, &peer}});
    settings.store.Write("Position", "X", "-300");
    settings.store.Write("Position", "Y", "150");
    settings.store.Write("Position", "Breite", "12500");
    settings.store.Write("Position", "Höhe", "10000");

    window.Load();

    EXPECT_EQ(settings.store.Read("Position", "X"), "0");
    EXPECT_EQ(window.x(), 0);
    EXPECT_EQ(window.y(), Metrics().ToPixels(150));
    EXPECT_EQ(app.WindowX, 0);
    EXPECT_EQ(app.WindowY, 150);
}

TEST_F(FrmHauptTest, ProbeSkipsMissingPortsSilentlyAndTheOpenedOneIsSavedAtExit) {
    MapPorts({{6, &peer}});
    settings.store.Write("Optionen", "COMMPORT", "4");
    StartUp();

    EXPECT_TRUE(link.PortOpen());
    EXPECT_EQ(link.ComPort(), 6);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(settings.store.Read("Optionen", "COMMPORT"), "4");  // not before exit

    window.close();
    EXPECT_EQ(settings.store.Read("Optionen", "COMMPORT"), "6");
    EXPECT_FALSE(link.PortOpen());
}

TEST_F(FrmHauptTest, NoPortAtAllShowsOneMessageAndTheWindowStaysUsable) {
    // Stored numbers that are not ports of ours start the probe at port 1, and 15 failures
    // wrap ComPort back to where it started.
    const std::pair<const char*, int> cases[] = {{"7", 7}, {"", 1}, {"abc", 1}, {"20", 1}};
    for (const auto& [stored, expectedComPort] : cases) {
        SCOPED_TRACE(stored);
        settings.store.Write("Optionen", "COMMPORT", stored);
        MapPorts({});
        ui.messages.clear();
        StartUp();

        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("Kein Serialport verfügbar!"));
        EXPECT_EQ(ui.messages[0].title, "Fehler Serialport");
        EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_FALSE(link.PortOpen());
        EXPECT_EQ(link.ComPort(), expectedComPort);
        EXPECT_EQ(app.ProfileDrive, "");
        EXPECT_EQ(app.ProfilePath, "");
        EXPECT_EQ(app.ProfileFileName, "");
        EXPECT_TRUE(window.isVisible());
    }
}

// A first start as a user outside the serial devices' group: the stored port's device first,
// then the other devices the system lists, each naming the group where joining it would help.
TEST_F(FrmHauptTest, NoPortMessageTellsWhyTheStoredPortsDeviceAndTheListedOnesDidNotOpen) {
    const QString held = settings.dir.filePath("ttyUSB0");
    const QString adapter = settings.dir.filePath("ttyACM0");
    const QString closed = settings.dir.filePath("ttyS0");
    const QString usable = settings.dir.filePath("ttyS1");
    settings.MapPorts({{5, held}});
    settings.store.Write("Optionen", "COMMPORT", "5");
    settings.store.Write("Optionen", "Sprache", "2");
    const platform::DeviceAccess dialoutDevice{.exists = true, .groupToJoin = "dialout"};
    const std::map<QString, platform::DeviceAccess> access = {
        {held, dialoutDevice},
        {adapter, dialoutDevice},
        {closed, {.exists = true, .readable = true}},
        {usable, {.exists = true, .readable = true, .writable = true}}};
    window.SetSerialDeviceQueries(
        {.list =
             [&] {
                 return QList<platform::SerialDevice>{
                     {adapter, "", ""}, {held, "", ""}, {closed, "", ""}, {usable, "", ""}};
             },
         .access = [&](const QString& device) { return access.at(device); },
         .holder = [](const QString&) -> std::optional<QString> { return "ModemManager"; }});
    StartUp();

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              "No serialport available!\nYou lack read or write permission for " + held +
                  " (group dialout).\nYou lack read or write permission for " + adapter +
                  " (group dialout).\nYou lack read or write permission for " + closed +
                  ".\nThe port is in use by ModemManager.");
    EXPECT_EQ(link.ComPort(), 5);
}

TEST_F(FrmHauptTest, LanguageChoosesCaptionsAndMessages) {
    const QStringList english = {"&File",
                                 "Opti&ons",
                                 "E&xit",
                                 "&Instrument",
                                 "&Remote control",
                                 "&?",
                                 "About BRANTOR Win ..."};
    const QStringList design = {"&Datei",         "Opti&onen", "&Beenden",           "&Gerät",
                                "&Fernsteuerung", "&?",        "Info zu BRANTOR Win"};
    struct Case {
        const char* stored;
        int language;
        QStringList captions;
        QString noPort;     // a text of the message table
        const char* qtYes;  // a button of Qt's own message box
    };
    // A language without a translation: the design captions and the English messages.
    const Case cases[] = {
        {"2", 2, english, "No serialport available!", "&Yes"},
        {"3", 3, design, "No serialport available!", "&Yes"},
        {"1", 1, kGermanCaptions, QStringLiteral("Kein Serialport verfügbar!"), "&Ja"},
        {"abc", 1, kGermanCaptions, QStringLiteral("Kein Serialport verfügbar!"), "&Ja"},
    };
    MapPorts({{1, &peer}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.store.Write("Optionen", "Sprache", c.stored);
        // A fresh window each time: the captions of a previous case must not carry over.
        shell::Frm_Haupt fresh(
            Services{app, link, settings.store, ui, files, clock, printers, translations});
        fresh.Load();
        EXPECT_EQ(app.Language, c.language);
        EXPECT_EQ(app.Messages, state::StartupMessages()) << "as the translation gives it";
        EXPECT_EQ(app.Messages.MsgNoPort, c.noPort);
        EXPECT_EQ(MenuCaptions(fresh), c.captions);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), c.qtYes);
    }
}

TEST_F(FrmHauptTest, ExitFromTheMenuSavesPlacementAndOptionsAndClosesThePort) {
    MapPorts({{3, &peer}});
    settings.store.Write("Optionen", "Sprache", "2");
    StartUp();
    const gui::ScreenMetrics metrics = Metrics();
    window.move(40, 30);
    // As wide as the screen, as a maximised window is.
    window.resize(window.screen()->geometry().width(), 500);

    Find<QAction>(window, "Mnu_DateiBeenden").trigger();

    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(link.PortOpen());
    const platform::SettingsStore saved(settings.store.FileName());  // what the next run reads
    EXPECT_EQ(saved.Read("Position", "X"), QString::number(metrics.ToTwips(40)));
    EXPECT_EQ(saved.Read("Position", "Y"), QString::number(metrics.ToTwips(30)));
    EXPECT_NEAR(saved.Read("Position", "Breite").toInt(), 0.95 * metrics.ScreenTwips().width(),
                0.5);
    EXPECT_EQ(saved.Read("Position", "Höhe"), QString::number(metrics.ToTwips(500)));
    EXPECT_EQ(saved.Read("Optionen", "COMMPORT"), "3");
    EXPECT_EQ(saved.Read("Optionen", "Sprache"), "2");
}

}  // namespace
}  // namespace brantor
