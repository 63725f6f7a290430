// An adapter pulled and plugged back in, end to end: the stand-in serves behind a symbolic link
// that the port's entry names, is killed and started again on the same link, and the program's
// link talks on without a restart.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <signal.h>

#include <algorithm>
#include <memory>

#include "link/link.h"
#include "platform/translations.h"
#include "platform/wait.h"
#include "state/app_state.h"
#include "support/scripted_ui.h"
#include "support/sim_process.h"
#include "support/temp_settings.h"

namespace brantor {
namespace {

using testing_support::SimProcess;

TEST(Replug, TheLinkTalksAgainOnceTheStandInIsBackOnTheSameLink) {
    QTemporaryDir dir;
    const QString line = dir.filePath("instrument");
    // The 115200 variant, so that the speed the port had is not the one it starts at.
    const QStringList arguments = {"--variant", "115200", "--link", line};
    testing_support::TempSettings settings;
    settings.store.Write("Ports", "COM3", line);
    state::AppState app;
    platform::Translations translations;
    translations.Use(app.Language);
    testing_support::ScriptedUi ui;
    link::Link link(ui, settings.store, platform::Timing(0.2));
    const auto noCommunicationBoxes = [&ui] {
        return std::count_if(ui.messages.begin(), ui.messages.end(),
                             [](const auto& m) { return m.text == "Keine Kommunikation"; });
    };

    auto sim = std::make_unique<SimProcess>(arguments);
    ASSERT_EQ(QFileInfo(line).symLinkTarget(), sim->PtyDevice());
    ASSERT_EQ(link.SetComPort(3), link::Outcome::Succeeded);
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    ASSERT_EQ(link.Transact("TB", 0, 0).value, 0);
    ASSERT_TRUE(link.HighBaud());

    // Killed, as a pulled adapter goes: no goodbye, the link is left dangling.
    sim->StopWith(SIGKILL);
    ASSERT_TRUE(platform::WaitUntil([&link] { return !link.PortOpen(); }, QDeadlineTimer(5000)));
    EXPECT_FALSE(link.Transact("TB", 0, 0));
    EXPECT_EQ(noCommunicationBoxes(), 1);
    EXPECT_EQ(link.ComPort(), 3);

    sim = std::make_unique<SimProcess>(arguments);
    ASSERT_EQ(QFileInfo(line).symLinkTarget(), sim->PtyDevice());
    const link::TransactResult back = link.Transact("TB", 0, 0);
    EXPECT_TRUE(back);
    EXPECT_EQ(back.value, 0);
    EXPECT_EQ(link.LastLinkError(), "") << "the first try answered: no speed switch was needed";
    EXPECT_EQ(sim->ReceivedFrames(), QList<QByteArray>{":TB0000AA\r\n"});
    EXPECT_TRUE(link.HighBaud());
    EXPECT_FALSE(link.Variant9600());
    EXPECT_EQ(link.ComPort(), 3);
    EXPECT_EQ(noCommunicationBoxes(), 1);
    EXPECT_TRUE(link.PortOpen());
}

}  // namespace
}  // namespace brantor
