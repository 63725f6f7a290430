// Instrument/Remote control against the real stand-in, and without any instrument.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "firmware/frm_flash.h"
#include "link/link.h"
#include "panel/frm_veltra.h"
#include "shell/connection_sequence.h"
#include "shell/frm_haupt.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/modal_script.h"
#include "support/sim_process.h"
#include "support/window_environment.h"

namespace brantor::shell {
namespace {

using testing_support::Find;
using testing_support::SimProcess;

bool AnyEnabled(const QList<QAction*>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const QAction* item) { return item->isEnabled(); });
}

// What the panel looked like while it was open.
struct PanelSeen {
    bool demoMode = false;
    bool variant9600 = false;
    bool menuItemsEnabled = false;
    bool busyPointer = false;
    QString title;        // as the window system shows it
    int demoCurrent = 0;  // set only by a demo opening: what a normal one finds is left over
};

// Closes the panel as soon as it is shown modally, after noting what it showed and leaving a
// mark in its state.
class PanelCloser {
  public:
    PanelCloser(const link::Link& link, const testing_support::ScriptedUi& ui,
                const QList<QAction*>& menuItems, int leaveDemoCurrent = 0)
        : answer_([this, &link, &ui, menuItems, leaveDemoCurrent](QWidget& modal) {
              auto& panel = dynamic_cast<panel::Frm_VELTRA&>(modal);
              seen.push_back({link.DemoMode(), link.Variant9600(), AnyEnabled(menuItems),
                              ui.busyPointer, panel.windowHandle()->title(),
                              panel.State().DemoCurrent});
              if (leaveDemoCurrent != 0) panel.State().DemoCurrent = leaveDemoCurrent;
              panel.close();
          }) {}

    std::vector<PanelSeen> seen;

  private:
    testing_support::ModalAnswer answer_;
};

class ConnectionSequenceTest : public ::testing::Test,
                               protected testing_support::LinkLaterEnvironment {
  protected:
    ConnectionSequenceTest() {
        app.Messages = state::StartupMessages();
        app.ManualFirmwareUpdate = true;
        for (QAction* item : MenuItems()) item->setParent(&mainWindow);
    }

    // Remote control, Options and About.
    QList<QAction*> MenuItems() { return {&menuItem, &optionsItem, &aboutItem}; }

    // The link on the stand-in's line, or on no line at all.
    void MakeLink(const QString& device) {
        // Half the time-outs: the stand-in is another process, and must be heard on a busy machine.
        MakeLinkTo(device, 0.5);
        link->OpenPort9600();
        sequence = std::make_unique<ConnectionSequence>(
            MakeServices(), mainWindow, MenuItems(),
            [this] { events.push_back(QStringLiteral("firmware %1").arg(app.FirmwareCode)); });
    }

    // Runs the sequence; every panel that opens is noted in the events and closed.
    std::vector<PanelSeen> Run(int leaveDemoCurrent = 0) {
        PanelCloser closer(*link, ui, MenuItems(), leaveDemoCurrent);
        sequence->Run();
        for (const PanelSeen& panel : closer.seen)
            events.push_back(panel.demoMode ? QStringLiteral("panel demo")
                                            : QStringLiteral("panel"));
        return closer.seen;
    }

    void ExpectIdle() {
        for (const QAction* item : MenuItems()) EXPECT_TRUE(item->isEnabled());
        EXPECT_FALSE(ui.busyPointer);
    }

    QMainWindow mainWindow;
    QAction menuItem{"&Fernsteuerung"};
    QAction optionsItem{"Opti&onen"};
    QAction aboutItem{"Info zu BRANTOR Win ..."};
    std::unique_ptr<ConnectionSequence> sequence;
    QStringList events;
};

TEST_F(ConnectionSequenceTest, TheFirmwareNumberChoosesTheWindow) {
    struct Case {
        QStringList simOptions;
        QStringList events;
        int firmwareCode;
    };
    const Case cases[] = {
        {{"--firmware", "340"}, {"panel"}, 0},
        {{"--firmware", "339"}, {"firmware 339"}, 339},
        {{"--firmware", "440"}, {"panel"}, 0},
        {{"--firmware", "559"}, {"firmware 559"}, 559},
        {{"--firmware", "1"}, {"firmware 330"}, 330},
        {{"--firmware", "332", "--variant", "115200"}, {"panel"}, 0},
        // firmware too old to know "TC": the update first, then the panel
        {{"--no-tc"}, {"firmware 300", "panel"}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simOptions.join(' ').toStdString());
        SimProcess sim(c.simOptions);
        ASSERT_FALSE(sim.DevicePath().isEmpty());
        MakeLink(sim.DevicePath());
        app.FirmwareCode = 0;
        app.ManualFirmwareUpdate = true;
        events.clear();

        const std::vector<PanelSeen> panels = Run();

        EXPECT_EQ(events, c.events);
        EXPECT_EQ(app.FirmwareCode, c.firmwareCode);
        EXPECT_FALSE(app.ManualFirmwareUpdate);
        for (const PanelSeen& panel : panels) {
            EXPECT_FALSE(panel.demoMode);
            EXPECT_EQ(panel.title, "BRANTOR Fernsteuerung");
        }
        EXPECT_FALSE(link->DemoMode());
        ExpectIdle();
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(ConnectionSequenceTest, NoInstrumentOffersDemoMode) {
    struct Case {
        platform::Button answer;
        QStringList events;
    };
    for (const Case& c :
         {Case{platform::Button::Cancel, {}}, Case{platform::Button::Ok, {"panel demo"}}}) {
        SCOPED_TRACE(c.events.join(' ').toStdString());
        MakeLink(settings.dir.filePath("no-port"));  // the port is closed
        ui.messages.clear();
        ui.buttonAnswers = {platform::Button::Ok, c.answer};
        events.clear();
        link->SetVariant9600(false);

        const std::vector<PanelSeen> panels = Run();

        // The link reports the closed port first, then the demo offer follows.
        ASSERT_EQ(ui.messages.size(), 2);
        EXPECT_EQ(ui.messages[0].text, "Keine Kommunikation");
        EXPECT_EQ(ui.messages[1].text, app.Messages.MsgNoLinkDemo);
        EXPECT_EQ(ui.messages[1].title, app.Messages.MsgNoLinkTitle);
        EXPECT_EQ(ui.messages[1].buttons, platform::Buttons::OkCancel);
        EXPECT_EQ(ui.messages[1].icon, platform::Icon::Error);
        EXPECT_EQ(events, c.events);
        for (const PanelSeen& panel : panels) {
            EXPECT_TRUE(panel.variant9600);
            // The sequence runs on while the panel is open, but the operator works in the panel
            // with the normal pointer.
            EXPECT_FALSE(panel.menuItemsEnabled);
            EXPECT_FALSE(panel.busyPointer);
        }
        EXPECT_EQ(link->Variant9600(), c.answer == platform::Button::Ok);
        EXPECT_FALSE(link->DemoMode());         // the panel leaves demo mode when it closes
        EXPECT_TRUE(app.ManualFirmwareUpdate);  // untouched without an instrument
        ExpectIdle();
    }
}

TEST_F(ConnectionSequenceTest, WhileTheInstrumentIsAskedTheProgramWaits) {
    SimProcess sim({"--fault", "silent"});
    MakeLink(sim.DevicePath());
    ui.buttonAnswers = {platform::Button::Cancel};
    bool busyPointer = false;
    bool itemsEnabled = true;
    QTimer::singleShot(100, [&] {
        busyPointer = ui.busyPointer;
        itemsEnabled = AnyEnabled(MenuItems());
    });

    Run();

    EXPECT_TRUE(busyPointer);
    EXPECT_FALSE(itemsEnabled) << "Remote control, Options and About wait too";
    ASSERT_EQ(ui.messages.size(), 1);  // the demo offer, declined
    ExpectIdle();
}

TEST_F(ConnectionSequenceTest, ThePanelKeepsItsStateFromOneOpeningToTheNext) {
    SimProcess sim;
    MakeLink(sim.DevicePath());
    const std::vector<PanelSeen> first = Run(123);
    const std::vector<PanelSeen> second = Run();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].demoCurrent, 123);
}

// The main window on the stand-in's line as COM1, in English.
struct MainWindowOnStandIn : testing_support::WindowEnvironment {
    // Half the time-outs: the stand-in is another process.
    explicit MainWindowOnStandIn(const QStringList& simOptions)
        : WindowEnvironment(0.5), sim(simOptions) {
        settings.store.Write("Ports", "COM1", sim.DevicePath());
        settings.store.Write("Optionen", "Sprache", "2");
        window.Load();
        window.show();
        window.ProbePort();
    }

    SimProcess sim;
    Frm_Haupt window{MakeServices()};
};

TEST(MainWindowRemoteControl, TheMenuItemOpensThePanel) {
    MainWindowOnStandIn main({});
    ASSERT_TRUE(main.link.PortOpen());

    PanelCloser closer(main.link, main.ui, {&Find<QAction>(main.window, "Mnu_Fernsteuerung")});
    Find<QAction>(main.window, "Mnu_Fernsteuerung").trigger();

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, "BRANTOR Remote Control");
    EXPECT_FALSE(closer.seen[0].demoMode);
    EXPECT_FALSE(closer.seen[0].busyPointer);
    EXPECT_TRUE(Find<QAction>(main.window, "Mnu_Fernsteuerung").isEnabled());
    EXPECT_FALSE(main.ui.busyPointer);
}

// What the firmware update window was given when it opened.
struct FirmwareWindowSeen {
    int firmwareCode = 0;
    bool manualUpdate = true;
    bool ownedByMainWindow = false;
    QString parentPathName;
};

TEST(MainWindowRemoteControl, OutdatedFirmwareOpensTheFirmwareUpdateWindow) {
    struct Case {
        QStringList simOptions;
        int firmwareCode;
        bool panelAfterwards;
    };
    const Case cases[] = {
        {{"--firmware", "339"}, 339, false},
        {{"--firmware", "1"}, 330, false},
        {{"--no-tc"}, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.simOptions.join(' ').toStdString());
        MainWindowOnStandIn main(c.simOptions);
        ASSERT_TRUE(main.link.PortOpen());
        main.app.ManualFirmwareUpdate = true;  // left by an earlier manual update
        std::optional<FirmwareWindowSeen> seen;
        bool panelOpened = false;
        testing_support::ModalScript script;
        script.Then("Frm_Flash", [&](QWidget& modal) {
            const auto& flash = dynamic_cast<firmware::Frm_Flash&>(modal);
            seen = {main.app.FirmwareCode, main.app.ManualFirmwareUpdate,
                    flash.parentWidget() == &main.window, flash.ParentPathName()};
            testing_support::ModalScript::Queued(modal, "But_Beenden");
        });
        // Answers a panel that should not open as well, so that the test ends either way.
        script.Then("Frm_VELTRA", [&](QWidget& modal) {
            panelOpened = true;
            QMetaObject::invokeMethod(&modal, "close", Qt::QueuedConnection);
        });

        Find<QAction>(main.window, "Mnu_Fernsteuerung").trigger();

        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->firmwareCode, c.firmwareCode);
        EXPECT_FALSE(seen->manualUpdate);
        EXPECT_TRUE(seen->ownedByMainWindow);
        EXPECT_EQ(seen->parentPathName, firmware::ProgramFilePath());
        EXPECT_EQ(panelOpened, c.panelAfterwards);
        EXPECT_TRUE(Find<QAction>(main.window, "Mnu_Fernsteuerung").isEnabled());
    }
}

}  // namespace
}  // namespace brantor::shell
