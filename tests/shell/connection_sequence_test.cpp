// Instrument/Remote control against the real stand-in, and without any instrument.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "link/link.h"
#include "panel/frm_veltra.h"
#include "platform/files.h"
#include "services/services.h"
#include "shell/connection_sequence.h"
#include "shell/frm_haupt.h"
#include "shell/startup_messages.h"
#include "state/app_state.h"
#include "support/fixed_clock.h"
#include "support/modal_answer.h"
#include "support/scripted_ui.h"
#include "support/sim_process.h"
#include "support/temp_settings.h"

namespace brantor::shell {
namespace {

using testing_support::SimProcess;

// The pointer shape the whole application shows, or none when no window forces one.
std::optional<Qt::CursorShape> ForcedPointer() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

bool AnyEnabled(const QList<QAction*>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const QAction* item) { return item->isEnabled(); });
}

// What the panel looked like while it was open.
struct PanelSeen {
    bool demoMode = false;
    bool variant9600 = false;
    bool menuItemsEnabled = false;
    std::optional<Qt::CursorShape> pointer;
    QString title;
    int demoCurrent = 0;  // set only by a demo opening: what a normal one finds is left over
};

// Closes the panel as soon as it is shown modally, after noting what it showed and leaving a
// mark in its state.
class PanelCloser {
  public:
    PanelCloser(const link::Link& link, const QList<QAction*>& menuItems, int leaveDemoCurrent = 0)
        : answer_([this, &link, menuItems, leaveDemoCurrent](QWidget& modal) {
              auto& panel = dynamic_cast<panel::Frm_VELTRA&>(modal);
              seen.push_back({link.DemoMode(), link.Variant9600(), AnyEnabled(menuItems),
                              ForcedPointer(), panel.windowTitle(), panel.State().DemoCurrent});
              if (leaveDemoCurrent != 0) panel.State().DemoCurrent = leaveDemoCurrent;
              panel.close();
          }) {}

    std::vector<PanelSeen> seen;

  private:
    testing_support::ModalAnswer answer_;
};

class ConnectionSequenceTest : public ::testing::Test {
  protected:
    ConnectionSequenceTest() {
        app.Messages = StartupMessages(state::kGerman);
        app.ManualFirmwareUpdate = true;
        for (QAction* item : MenuItems()) item->setParent(&mainWindow);
    }

    // Remote control, Options and About.
    QList<QAction*> MenuItems() { return {&menuItem, &optionsItem, &aboutItem}; }

    // The link on the stand-in's line, or on no line at all.
    void MakeLink(const QString& device, bool withFirmwareWindow = true) {
        // Half the time-outs: the stand-in is another process, and must be heard on a busy machine.
        link = std::make_unique<link::Link>(app, ui, settings.store, platform::Timing(0.5),
                                            [device](int) { return device; });
        link->OpenPort9600();
        sequence = std::make_unique<ConnectionSequence>(
            Services{app, *link, settings.store, ui, files, clock}, mainWindow, MenuItems());
        if (withFirmwareWindow) {
            sequence->SetFirmwareWindow(
                [this] { events.push_back(QStringLiteral("firmware %1").arg(app.FirmwareCode)); });
        }
    }

    // Runs the sequence; every panel that opens is noted in the events and closed.
    std::vector<PanelSeen> Run(int leaveDemoCurrent = 0) {
        PanelCloser closer(*link, MenuItems(), leaveDemoCurrent);
        sequence->Run();
        for (const PanelSeen& panel : closer.seen)
            events.push_back(panel.demoMode ? QStringLiteral("panel demo")
                                            : QStringLiteral("panel"));
        return closer.seen;
    }

    void ExpectIdle() {
        for (const QAction* item : MenuItems()) EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(ForcedPointer(), std::nullopt);
    }

    state::AppState app;
    testing_support::ScriptedUi ui;
    platform::DiskFiles files;
    testing_support::FixedClock clock;
    testing_support::TempSettings settings;
    QMainWindow mainWindow;
    QAction menuItem{"&Fernsteuerung"};
    QAction optionsItem{"Opti&onen"};
    QAction aboutItem{"Info zu BRANTOR Win ..."};
    std::unique_ptr<link::Link> link;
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
            EXPECT_EQ(panel.pointer, std::nullopt);
        }
        EXPECT_EQ(link->Variant9600(), c.answer == platform::Button::Ok);
        EXPECT_FALSE(link->DemoMode());         // the panel leaves demo mode when it closes
        EXPECT_TRUE(app.ManualFirmwareUpdate);  // untouched without an instrument
        ExpectIdle();
    }
}

TEST_F(ConnectionSequenceTest, TheFirmwareUpdateSaysItIsNotAvailableYet) {
    struct Case {
        QStringList simOptions;
        QStringList events;
    };
    for (const Case& c : {Case{{"--firmware", "339"}, {}}, Case{{"--no-tc"}, {"panel"}}}) {
        SCOPED_TRACE(c.simOptions.join(' ').toStdString());
        SimProcess sim(c.simOptions);
        MakeLink(sim.DevicePath(), false);
        ui.messages.clear();
        events.clear();

        Run();

        EXPECT_EQ(events, c.events);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, "Diese Funktion ist noch nicht verfügbar.");
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(ui.messages[0].icon, platform::Icon::Information);
        ExpectIdle();
    }
}

TEST_F(ConnectionSequenceTest, WhileTheInstrumentIsAskedTheProgramWaits) {
    SimProcess sim({"--fault", "silent"});
    MakeLink(sim.DevicePath());
    ui.buttonAnswers = {platform::Button::Cancel};
    std::optional<Qt::CursorShape> pointer;
    bool itemsEnabled = true;
    QTimer::singleShot(100, [&] {
        pointer = ForcedPointer();
        itemsEnabled = AnyEnabled(MenuItems());
    });

    Run();

    EXPECT_EQ(pointer, Qt::WaitCursor);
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

TEST(MainWindowRemoteControl, TheMenuItemOpensThePanel) {
    state::AppState app;
    testing_support::ScriptedUi ui;
    platform::DiskFiles files;
    testing_support::FixedClock clock;
    testing_support::TempSettings settings;
    SimProcess sim;
    settings.store.Write("Ports", "COM1", sim.DevicePath());
    settings.store.Write("Optionen", "Sprache", "2");
    link::Link link(app, ui, settings.store, platform::Timing(0.5));
    Frm_Haupt window(Services{app, link, settings.store, ui, files, clock});
    window.Load();
    window.show();
    window.ProbePort();
    ASSERT_TRUE(link.PortOpen());

    PanelCloser closer(link, {window.Mnu_Fernsteuerung()});
    window.Mnu_Fernsteuerung()->trigger();

    ASSERT_EQ(closer.seen.size(), 1u);
    EXPECT_EQ(closer.seen[0].title, "BRANTOR Remote Control");
    EXPECT_FALSE(closer.seen[0].demoMode);
    EXPECT_TRUE(window.Mnu_Fernsteuerung()->isEnabled());
}

}  // namespace
}  // namespace brantor::shell
