/*
 * Tests the options dialog Frm_Optionen through its widgets. Each test maps COM numbers to
 * pseudo-terminal device paths in its own settings file. It then opens the dialog over a main
 * window, with fake queries for the system's serial devices, their access rights and who holds
 * them. After clicking radio buttons and buttons, it checks the link, the stored settings, the
 * messages recorded by the test UI and the main window's texts. Set up the port map and the three
 * device fields before OpenDialog, because the dialog reads them while loading and on OK. The
 * modal tests go through the main window's options menu, with a scripted answer for each window
 * that opens.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "firmware/frm_serie_nr.h"
#include "gui/screen_metrics.h"
#include "link/link.h"
#include "shell/frm_haupt.h"
#include "shell/frm_optionen.h"
#include "shell/options_texts.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/modal_script.h"
#include "support/pty_peer.h"
#include "support/window_environment.h"

namespace brantor {
namespace {

using platform::DeviceAccess;
using shell::Frm_Optionen;
using testing_support::Find;
using testing_support::PtyPeer;

// The object name of the option for port number n.
QString OptCom(int number) {
    // The number is appended without padding: 1 gives "Opt_Com1" and 12 gives "Opt_Com12".
    return QStringLiteral("Opt_Com%1").arg(number);
}

// The options dialog over a main window, on a settings file of its own. The system's serial
// devices and their access rights are the test's to set.
class FrmOptionenTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // The three queries capture this and read the fixture's fields each time they are called, not
    // when the dialog is built. Load presets the choices, texts and position before show. Tests
    // later read isVisible to see whether OK or a cancel closed the dialog.
    std::unique_ptr<Frm_Optionen> OpenDialog() {
        auto dialog = std::make_unique<Frm_Optionen>(
            MakeServices(), mainWindow,
            shell::SerialDeviceQueries{[this] { return systemDevices; },
                                       [this](const QString& path) {
                                           // A device missing from the map reports a
                                           // default-constructed DeviceAccess, so its access
                                           // fields keep their default values.
                                           const auto found = accessByDevice.find(path);
                                           return found != accessByDevice.end() ? found->second
                                                                                : DeviceAccess{};
                                       },
                                       [this](const QString& path) -> std::optional<QString> {
                                           // A device missing from the map gives nullopt, which
                                           // means no holder is named for it.
                                           const auto found = holderByDevice.find(path);
                                           if (found == holderByDevice.end()) return std::nullopt;
                                           return found->second;
                                       }});
        dialog->Load();
        dialog->show();
        return dialog;
    }

    // Reads through a second store opened on the same file name, so a value counts only once it
    // has reached that file, not just the fixture's store object.
    QString Stored(const char* section, const char* key) const {
        return platform::SettingsStore(settings.store.FileName()).Read(section, key);
    }

    // Port 3 gives the path "missing-COM3" inside the test's settings directory. After
    // MapPorts({}), the tests expect this path in the device label and in the stored Ports entry
    // for that port.
    QString MissingDevice(int comPort) const {
        return settings.dir.filePath(QStringLiteral("missing-COM%1").arg(comPort));
    }

    // Two peers, so that two COM numbers can be mapped to distinct working devices in the same
    // test.
    PtyPeer peer;
    PtyPeer otherPeer;
    // The parent of every dialog opened here. Its menu texts show which language the dialog
    // switched to.
    shell::Frm_Haupt mainWindow{MakeServices()};
    // What the device query returns. Lsv_Devices lists these devices in this order.
    QList<platform::SerialDevice> systemDevices;
    std::map<QString, DeviceAccess> accessByDevice;  // any other device reports as missing
    std::map<QString, QString> holderByDevice;       // any other device is held by nobody
};

// One language setting and one stored port. checkedPort is the radio button expected to be
// checked, which differs from comPort when the stored number lies outside 1 to 15.
struct LoadCase {
    int language;
    int comPort;
    int checkedPort;
    const char* languageOption;
    QString portFrame;  // a text of the window
    QString msgNoPort;
};

// The French case stores port 20, and the dialog checks COM1 and labels it "COM1 → " followed by
// MissingDevice(1). The stored window position 1500, 3000 moves the dialog to 1800, 3300, 300
// further on each axis, before conversion to pixels.
TEST_F(FrmOptionenTest, LoadPresetsTheChoicesTextsAndPlace) {
    // Without a translation, the design texts and the English messages.
    const LoadCase cases[] = {
        {1, 7, 7, "Opt_Deutsch", QStringLiteral("Port auswählen"),
         QStringLiteral("Kein Serialport verfügbar !")},
        {2, 15, 15, "Opt_English", "Select Port", "No Serialport available !"},
        {3, 20, 1, "Opt_Francais", "Schnittstelle", "No Serialport available !"},
        {4, 1, 1, "Opt_Italiano", "Schnittstelle", "No Serialport available !"},
    };
    // No port is mapped, so the device label of every case names the missing-device path.
    settings.MapPorts({});
    app.WindowX = 1500;
    app.WindowY = 3000;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        // A sentinel text, so the check below proves Load rewrote the message for the language of
        // each case.
        app.Messages.MsgNoPort = "as before";
        link.SetComPort(c.comPort);
        const auto dialog = OpenDialog();

        // Exactly one of the fifteen port buttons is checked.
        for (int number = 1; number <= 15; ++number) {
            EXPECT_EQ(Find<QRadioButton>(*dialog, OptCom(number)).isChecked(),
                      number == c.checkedPort)
                << number;
        }
        EXPECT_TRUE(Find<QRadioButton>(*dialog, c.languageOption).isChecked());
        // English is enabled in every case, whatever the current language.
        EXPECT_TRUE(Find<QRadioButton>(*dialog, "Opt_English").isEnabled());

        EXPECT_EQ(dialog->findChild<QGroupBox*>("Fra_Schnittstelle")->title(), c.portFrame);
        EXPECT_EQ(Find<QRadioButton>(*dialog, OptCom(1)).text(), "COM&1");
        EXPECT_EQ(Find<QRadioButton>(*dialog, OptCom(12)).text(), "COM12");
        EXPECT_EQ(Find<QPushButton>(*dialog, "But_OK").text(), "&OK");
        // The firmware button is the default button, so Enter presses it, as
        // FirmwareButtonAndEnterRunTheOkStepsThenAskForTheSerialNumberWindow shows.
        EXPECT_TRUE(Find<QPushButton>(*dialog, "But_Firmware").isDefault());
        EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_Device").text(),
                  QStringLiteral("COM%1 → ").arg(c.checkedPort) + MissingDevice(c.checkedPort));
        EXPECT_EQ(app.Messages.MsgNoPort, c.msgNoPort);

        // The position is compared in pixels of the dialog's own screen, converted from the stored
        // units.
        const gui::ScreenMetrics metrics = gui::MetricsOf(*dialog->screen());
        EXPECT_EQ(dialog->pos(), QPoint(metrics.ToPixels(1800), metrics.ToPixels(3300)));
    }
}

// French and Italian can be chosen once their translation is built in; German and English always.
TEST_F(FrmOptionenTest, LanguageOptionsAreEnabledForTheTranslationsBuiltIn) {
    // Only German and English must be built in. French and Italian are then checked against
    // whatever BuiltIn reports for them.
    ASSERT_TRUE(platform::Translations::BuiltIn(1));
    ASSERT_TRUE(platform::Translations::BuiltIn(2));
    settings.MapPorts({});
    const auto dialog = OpenDialog();
    const std::pair<int, const char*> options[] = {
        {1, "Opt_Deutsch"}, {2, "Opt_English"}, {3, "Opt_Francais"}, {4, "Opt_Italiano"}};
    for (const auto& [language, option] : options) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Find<QRadioButton>(*dialog, option).isEnabled(),
                  platform::Translations::BuiltIn(language));
    }
}

// chosen is the port clicked before OK, and freePort is the only port mapped to a working device.
// message is the expected error text, or nullopt when the chosen port opens itself.
struct PortCase {
    const char* name;
    int language;
    int chosen;
    int freePort;
    std::optional<QString> message;
    QString title;
};

class FrmOptionenPortTest : public FrmOptionenTest,
                            public ::testing::WithParamInterface<PortCase> {};

// OK tries ports from the chosen number upward and wraps after 15 to 1. In WrapsToPortOne, port 15
// fails, port 1 opens, and the message names both numbers. The stored COMMPORT is the port that
// opened, not the port that was clicked.
TEST_P(FrmOptionenPortTest, OkOpensTheFirstFreePortFromTheChosenOneAndSaves) {
    const PortCase& c = GetParam();
    settings.MapPorts({{c.freePort, peer.DevicePath()}});
    UseLanguage(c.language);
    link.SetComPort(c.freePort);
    ASSERT_EQ(link.OpenPort9600(),
              link::Outcome::Succeeded);  // start-up's port, closed again by OK
    const auto dialog = OpenDialog();

    Find<QRadioButton>(*dialog, OptCom(c.chosen)).click();
    Find<QPushButton>(*dialog, "But_OK").click();

    if (c.message) {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, *c.message);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
    } else {
        EXPECT_TRUE(ui.messages.isEmpty());
    }
    EXPECT_TRUE(link.PortOpen());
    EXPECT_EQ(link.ComPort(), c.freePort);
    // The port reopened by OK runs at 9600 baud, not at the high rate.
    EXPECT_FALSE(link.HighBaud());
    EXPECT_EQ(Stored("Optionen", "COMMPORT"), QString::number(c.freePort));
    EXPECT_EQ(Stored("Optionen", "Sprache"), QString::number(c.language));
    // A successful OK closes the dialog as accepted.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The lambda turns each case's name field into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrmOptionenPortTest,
    ::testing::Values(PortCase{"ChosenPortOpens", 1, 3, 3, std::nullopt, ""},
                      PortCase{"LaterPortOpens", 1, 3, 4,
                               QStringLiteral("Port Nr. 3 ist nicht verfügbar! Port Nr. = 4"),
                               "Port nicht vorhanden"},
                      PortCase{"WrapsToPortOne", 1, 15, 1,
                               QStringLiteral("Port Nr. 15 ist nicht verfügbar! Port Nr. = 1"),
                               "Port nicht vorhanden"},
                      PortCase{"English", 2, 3, 4, "Port No 3 is not available! Port No = 4",
                               "Port not available"}),
    [](const auto& info) { return std::string(info.param.name); });

// The port message is still German because it is shown before the language chosen in the same OK
// takes effect. Afterwards the messages, the menus and Qt's own translator switch to English, and
// the new language is stored.
TEST_F(FrmOptionenTest, LanguageChosenInTheSameOkSwitchesMenusButNotThePortMessage) {
    settings.MapPorts({{4, peer.DevicePath()}});
    app.Language = 1;
    mainWindow.UseLanguage(1);
    const auto dialog = OpenDialog();

    Find<QRadioButton>(*dialog, OptCom(3)).click();
    Find<QRadioButton>(*dialog, "Opt_English").click();
    Find<QPushButton>(*dialog, "But_OK").click();

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Port Nr. 3 ist nicht verfügbar! Port Nr. = 4"));
    EXPECT_EQ(ui.messages[0].title, "Port nicht vorhanden");
    EXPECT_EQ(app.Language, 2);
    // The whole message set equals what shell::OptionsMessages() returns once English is in use.
    EXPECT_EQ(app.Messages, shell::OptionsMessages());
    EXPECT_EQ(app.Messages.MsgNoPort, "No Serialport available !");
    EXPECT_EQ(Find<QAction>(mainWindow, "Mnu_Datei").text(), "&File");
    EXPECT_EQ(Find<QAction>(mainWindow, "Mnu_Version").text(), "About BRANTOR Win ...");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes")
        << "Qt's own texts switch too";
    EXPECT_EQ(Stored("Optionen", "Sprache"), "2");
}

// With no port mapped, every port from 6 to 15 and then from 1 fails. The error already speaks the
// newly chosen English and the menus switch too. The dialog stays open and neither the port nor
// the language is stored.
TEST_F(FrmOptionenTest, NoPortKeepsTheDialogOpenSavesNothingAndSpeaksTheNewLanguage) {
    settings.MapPorts({});
    app.Language = 1;
    mainWindow.UseLanguage(1);
    const auto dialog = OpenDialog();

    Find<QRadioButton>(*dialog, OptCom(6)).click();
    Find<QRadioButton>(*dialog, "Opt_English").click();
    Find<QPushButton>(*dialog, "But_OK").click();

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "No Serialport available !");
    EXPECT_EQ(ui.messages[0].title, "Error Serialport");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(link.PortOpen());
    EXPECT_EQ(link.ComPort(), 6);  // wrapped back to the chosen number
    EXPECT_EQ(Find<QAction>(mainWindow, "Mnu_Datei").text(), "&File");
    EXPECT_FALSE(settings.store.Contains("Optionen", "COMMPORT"));
    EXPECT_FALSE(settings.store.Contains("Optionen", "Sprache"));
}

// A language without a translation shows the design captions and the English messages.
TEST_F(FrmOptionenTest, StoredLanguageThreeIsKeptWithTheDesignCaptionsAndEnglishMessages) {
    settings.MapPorts({{1, peer.DevicePath()}});
    app.Language = 3;
    mainWindow.UseLanguage(2);
    const auto dialog = OpenDialog();
    ASSERT_TRUE(Find<QRadioButton>(*dialog, "Opt_Francais").isChecked());

    Find<QPushButton>(*dialog, "But_OK").click();

    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(app.Language, 3);
    EXPECT_EQ(app.Messages.MsgNoPort, "No Serialport available !");
    EXPECT_EQ(app.Messages.MsgPage, "Page ");
    EXPECT_EQ(Find<QAction>(mainWindow, "Mnu_Datei").text(), "&Datei");
    EXPECT_EQ(Stored("Optionen", "Sprache"), "3");
    EXPECT_EQ(Stored("Optionen", "COMMPORT"), "1");
}

// Each cancel path runs on a fresh dialog after changing the port, the language and the device
// assigned to COM3. Afterwards port 2 is still open, the language, messages and menus are
// unchanged, and the Ports entry for COM3 still names the missing device.
TEST_F(FrmOptionenTest, CancelAndEscapeChangeNothing) {
    settings.MapPorts({{2, peer.DevicePath()}, {5, otherPeer.DevicePath()}});
    systemDevices = {{otherPeer.DevicePath(), "FT232R USB UART", "A50285BI"}};
    app.Language = 1;
    mainWindow.UseLanguage(1);
    // The start-up message set, so the check of MsgNoLinkTitle below proves a cancel leaves it in
    // place.
    app.Messages = state::StartupMessages();
    link.SetComPort(2);
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);

    const std::function<void(Frm_Optionen&)> cancels[] = {
        [](Frm_Optionen& dialog) { Find<QPushButton>(dialog, "But_Abbrechen").click(); },
        [](Frm_Optionen& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        const auto dialog = OpenDialog();
        Find<QRadioButton>(*dialog, OptCom(3)).click();
        Find<QRadioButton>(*dialog, "Opt_English").click();
        QTreeWidget& devices = Find<QTreeWidget>(*dialog, "Lsv_Devices");
        // Selects the first listed device, otherPeer, for the port chosen just before.
        devices.setCurrentItem(devices.topLevelItem(0));
        Find<QPushButton>(*dialog, "But_Assign").click();

        cancel(*dialog);

        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(link.PortOpen());
        EXPECT_EQ(link.ComPort(), 2);
        EXPECT_EQ(app.Language, 1);
        EXPECT_EQ(app.Messages.MsgNoLinkTitle, "Fehler Kommunikation ... ");
        EXPECT_EQ(Find<QAction>(mainWindow, "Mnu_Datei").text(), "&Datei");
        EXPECT_EQ(Stored("Ports", "COM3"), MissingDevice(3));
        EXPECT_FALSE(settings.store.Contains("Optionen", "COMMPORT"));
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

// Both the button and Enter run OK's steps and then request the serial number window exactly once.
// With no port, OK fails, an error is shown, and the request comes while the dialog is still
// visible. With a free port, the dialog closes first and the port opens.
TEST_F(FrmOptionenTest, FirmwareButtonAndEnterRunTheOkStepsThenAskForTheSerialNumberWindow) {
    struct Case {
        const char* name;
        std::map<int, QString> ports;
        bool press_enter;
        bool closes;
    };
    const Case cases[] = {
        {"no port, button", {}, false, false},
        {"port free, button", {{1, peer.DevicePath()}}, false, true},
        {"port free, Enter", {{1, peer.DevicePath()}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.MapPorts(c.ports);
        // Messages from the previous case are cleared, so each case counts only its own.
        ui.messages.clear();
        const auto dialog = OpenDialog();
        int requests = 0;
        bool visibleWhenRequested = false;
        // Records visibility at the moment of the signal, to tell whether the dialog had already
        // closed.
        QObject::connect(dialog.get(), &Frm_Optionen::SerialNumberWindowRequested, [&] {
            ++requests;
            visibleWhenRequested = dialog->isVisible();
        });

        if (c.press_enter) {
            QTest::keyClick(dialog.get(), Qt::Key_Return);
        } else {
            Find<QPushButton>(*dialog, "But_Firmware").click();
        }

        EXPECT_EQ(requests, 1);
        EXPECT_EQ(visibleWhenRequested, !c.closes);
        EXPECT_EQ(ui.messages.size(), c.closes ? 0 : 1);
        EXPECT_EQ(link.PortOpen(), c.closes);
    }
}

// From the main window's options: the firmware button, the serial number, and for a number
// that allows it the firmware update window, told that the update is a manual one.
TEST_F(FrmOptionenTest, FirmwareButtonLeadsThroughTheSerialNumberToTheFirmwareWindow) {
    struct Case {
        const char* typed;
        const char* button;  // in the serial-number window
        bool firmwareWindow;
        int messages;
    };
    const Case cases[] = {
        {"0260", "But_Ok", true, 0},
        {"0085", "But_Ok", false, 1},  // old hardware
        {"0260", "But_Beenden", false, 0},
    };
    settings.MapPorts({{1, peer.DevicePath()}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.button);
        ui.messages.clear();
        // Preset on every case to values the firmware window must see changed.
        app.FirmwareCode = 339;
        app.ManualFirmwareUpdate = false;
        std::optional<std::pair<int, bool>> firmwareWindowSaw;  // code, manual update
        testing_support::ModalScript script;
        script
            .Then(
                "Frm_Optionen",
                [](QWidget& modal) { testing_support::ModalScript::Queued(modal, "But_Firmware"); })
            .Then("Frm_SerieNr",
                  [&](QWidget& modal) {
                      // The modal reached at this step must really be the serial-number window.
                      ASSERT_TRUE(dynamic_cast<firmware::Frm_SerieNr*>(&modal));
                      Find<QLineEdit>(modal, "Txt_SerNr").setText(c.typed);
                      testing_support::ModalScript::Queued(modal, c.button);
                  })
            // Answers a firmware window that should not open as well, so that the test ends.
            .Then("Frm_Flash", [&](QWidget& modal) {
                firmwareWindowSaw = {app.FirmwareCode, app.ManualFirmwareUpdate};
                testing_support::ModalScript::Queued(modal, "But_Beenden");
            });

        // The trigger returns only after every modal window in the script has been answered and
        // closed.
        Find<QAction>(mainWindow, "Mnu_DateiOptionen").trigger();

        EXPECT_EQ(firmwareWindowSaw,
                  c.firmwareWindow ? std::optional(std::pair(500, true)) : std::nullopt);
        EXPECT_EQ(ui.messages.size(), c.messages);
        // No modal window remains open once the chain of windows has ended.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// OK while a transaction waits for its reply: the port belongs to it, and nothing changes.
TEST_F(FrmOptionenTest, OkDuringATransactionIsRefused) {
    // Port 1 is opened before the dialog, and port 2 also maps to a working device, so refusing OK
    // is the only reason the port stays at 1.
    settings.MapPorts({{1, peer.DevicePath()}, {2, otherPeer.DevicePath()}});
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    const auto dialog = OpenDialog();
    Find<QRadioButton>(*dialog, OptCom(2)).setChecked(true);
    Find<QRadioButton>(*dialog, "Opt_English").setChecked(true);
    bool stillOpen = false;
    // While Transact waits for its reply, the responder queues a click on OK. The checks below
    // rely on that click running before Transact returns: the dialog stays open, and the port, the
    // language and the stored settings stay as they were.
    peer.SetResponder([&](const QByteArray&, int) {
        QTimer::singleShot(0, [&] {
            Find<QPushButton>(*dialog, "But_OK").click();
            stillOpen = dialog->isVisible();
        });
        // The acknowledgement lets the waiting transaction complete successfully.
        return std::vector<QByteArray>{testing_support::Acknowledgement()};
    });

    EXPECT_TRUE(link.Transact("T7", 0, 0));

    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(link.ComPort(), 1);
    EXPECT_TRUE(link.PortOpen());
    EXPECT_EQ(app.Language, 1);
    EXPECT_EQ(Stored("Optionen", "COMMPORT"), "");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(peer.Received().size(), 1) << "the transaction went on undisturbed";
}

#ifndef Q_OS_WIN
// The device list shows the path, the description and the serial number in columns 0 to 2. Assign
// is enabled only once a device is selected. The assignment shows in the label at once but reaches
// the settings file only with OK. After that, a fresh open of port 3 talks to the peer.
TEST_F(FrmOptionenTest, AssignedDeviceIsSavedWithTheOptionsAndUsedByTheNextOpen) {
    settings.MapPorts({});
    systemDevices = {{"/dev/ttyS0", "", ""}, {peer.DevicePath(), "FT232R USB UART", "A50285BI"}};
    const auto dialog = OpenDialog();

    const QTreeWidget* list = &Find<QTreeWidget>(*dialog, "Lsv_Devices");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(1)->text(0), peer.DevicePath());
    EXPECT_EQ(list->topLevelItem(1)->text(1), "FT232R USB UART");
    EXPECT_EQ(list->topLevelItem(1)->text(2), "A50285BI");
    EXPECT_FALSE(Find<QPushButton>(*dialog, "But_Assign").isEnabled());

    Find<QRadioButton>(*dialog, OptCom(3)).click();
    Find<QTreeWidget>(*dialog, "Lsv_Devices").setCurrentItem(list->topLevelItem(1));
    ASSERT_TRUE(Find<QPushButton>(*dialog, "But_Assign").isEnabled());
    Find<QPushButton>(*dialog, "But_Assign").click();
    EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_Device").text(),
              QStringLiteral("COM3 → ") + peer.DevicePath());
    // Read through the fixture's own store: before OK, not even that copy holds the assignment.
    EXPECT_EQ(settings.store.Read("Ports", "COM3"), MissingDevice(3));  // not before OK

    Find<QPushButton>(*dialog, "But_OK").click();

    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(link.PortOpen());
    EXPECT_EQ(link.ComPort(), 3);
    EXPECT_EQ(Stored("Ports", "COM3"), peer.DevicePath());
    EXPECT_EQ(Stored("Optionen", "COMMPORT"), "3");

    // The next open of port 3 talks to the assigned device.
    link.ClosePort();
    link.SetComPort(3);
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    peer.SetResponder([](const QByteArray&, int) {
        return std::vector<QByteArray>{testing_support::Acknowledgement()};
    });
    EXPECT_TRUE(link.Transact("T7", 0, 0));
    EXPECT_EQ(peer.Received().size(), 1);
}

// The assignment of the first device to COM3 is tried on OK. When every port fails, the stored
// Ports entry is put back to the missing path. The message appends one line for each listed device
// that lacks rights, with its group when one is known. Cancel afterwards still leaves the entry
// unchanged.
TEST_F(FrmOptionenTest, AssignmentIsUndoneWhenNoPortOpensAndTheMissingRightsAreNamed) {
    settings.MapPorts({});
    const QString denied = settings.dir.filePath("ttyUSB-denied");
    const QString otherDenied = settings.dir.filePath("ttyACM-denied");
    systemDevices = {{denied, "", ""}, {otherDenied, "", ""}};
    // Readable but not writable, with a group to join. The other device only exists, so its line
    // names no group.
    accessByDevice[denied] = {.exists = true, .readable = true, .groupToJoin = "dialout"};
    accessByDevice[otherDenied] = {.exists = true};
    app.Language = 1;
    const auto dialog = OpenDialog();

    Find<QRadioButton>(*dialog, OptCom(3)).click();
    Find<QRadioButton>(*dialog, "Opt_English").click();
    QTreeWidget& devices = Find<QTreeWidget>(*dialog, "Lsv_Devices");
    devices.setCurrentItem(devices.topLevelItem(0));
    Find<QPushButton>(*dialog, "But_Assign").click();
    Find<QPushButton>(*dialog, "But_OK").click();

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              "No Serialport available !\nYou lack read or write permission for " + denied +
                  " (group dialout).\nYou lack read or write permission for " + otherDenied + ".");
    EXPECT_EQ(ui.messages[0].title, "Error Serialport");
    EXPECT_EQ(Stored("Ports", "COM3"), MissingDevice(3));
    EXPECT_TRUE(dialog->isVisible());
    // The operator's choice stays in the dialog for the next try.
    EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_Device").text(), QStringLiteral("COM3 → ") + denied);

    Find<QPushButton>(*dialog, "But_Abbrechen").click();
    EXPECT_EQ(Stored("Ports", "COM3"), MissingDevice(3));
}
#endif

// Port 3 maps to a device that is only writable, that names a group, and that is held by minicom,
// while port 4 works. The port-changed message gets a rights line and a holder line, all in
// German, because English was chosen in the same OK.
TEST_F(FrmOptionenTest,
       PortChangedMessageNamesTheMissingRightItsGroupAndTheHolderInTheDialogsLanguage) {
    const QString denied = settings.dir.filePath("ttyUSB-denied");
    settings.MapPorts({{3, denied}, {4, peer.DevicePath()}});
    accessByDevice[denied] = {.exists = true, .writable = true, .groupToJoin = "dialout"};
    holderByDevice[denied] = "minicom";
    app.Language = 1;
    const auto dialog = OpenDialog();

    Find<QRadioButton>(*dialog, OptCom(3)).click();
    Find<QRadioButton>(*dialog, "Opt_English").click();
    Find<QPushButton>(*dialog, "But_OK").click();

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Port Nr. 3 ist nicht verfügbar! Port Nr. = 4\n"
                                                  "Ihnen fehlen Lese- oder Schreibrechte für ") +
                                       denied +
                                       " (Gruppe dialout).\nDer Port wird von minicom benutzt.");
    EXPECT_EQ(link.ComPort(), 4);
}

// The options menu opens the dialog modally with the main window as parent, and the dialog presets
// the link's current port 9. Cancelling ends the modal loop so that the trigger returns.
TEST_F(FrmOptionenTest, OptionsMenuOpensTheDialogModallyOverTheMainWindow) {
    settings.MapPorts({});
    link.SetComPort(9);
    testing_support::ModalAnswer answer([this](QWidget& modal) {
        auto* dialog = qobject_cast<Frm_Optionen*>(&modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &mainWindow);
        EXPECT_TRUE(Find<QRadioButton>(*dialog, OptCom(9)).isChecked());
        Find<QPushButton>(*dialog, "But_Abbrechen").click();
    });

    Find<QAction>(mainWindow, "Mnu_DateiOptionen").trigger();

    EXPECT_EQ(answer.Answered(), 1);
}

}  // namespace
}  // namespace brantor
