// What FetchRecord costs the program beyond the wire. The stand-in runs in wire-time mode: it
// sends every character of its replies in ten bit times of the line's speed, as a cable would,
// while the program's own frames cross the pseudo-terminal at once. So the time a FetchRecord
// takes, less the wire time of the replies it waited for, is the program's overhead; it is
// printed per transaction, for both instrument variants, with and without the clamp current
// (which adds "B5" and "B4"). That figure also holds how late the stand-in's paced characters
// leave; its traffic log shows the program's share alone: from the last character of a reply
// sent to the next frame received.
//
// Usage: brantor-fetch-bench [RUNS]   (default 20 FetchRecord calls per case)

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "link/frame_codec.h"
#include "link/link.h"
#include "panel/panel_session.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "records/recovery_journal.h"
#include "state/app_state.h"

#include "no_ui.h"
#include "sim_traffic.h"

namespace {

using namespace brantor;
using Clock = std::chrono::steady_clock;

using bench::NoUi;

// The panel without a window: nothing is shown, and nothing is asked.
class NoView : public panel::PanelView, public records::TestObjectQuestions {
  public:
    explicit NoView(NoUi& ui) : ui_(ui) {}
    void LockControls() override {}
    void UnlockControls() override {}
    platform::BusyPointer ShowBusy() override { return platform::BusyPointer(ui_); }
    void TellRecordNotRead() override { std::fprintf(stderr, "a record was not read\n"); }
    void TellSlotNotRead(int) override {}
    void TellSlotNotErased(int) override {}
    void TellConnectionLost() override {}
    bool AskToRecover(int) override { return false; }
    std::optional<QString> CreateProfileForLists() override { return std::nullopt; }

  private:
    NoUi& ui_;
};

class NoTimers : public panel::PanelTimers {
  public:
    void Start(panel::PanelTimer, std::chrono::milliseconds) override {}
    void Stop(panel::PanelTimer) override {}
    bool IsActive(panel::PanelTimer) const override { return false; }
    void WaitUntil(const std::function<bool()>&) override {}
};

// The link as the session uses it, counting the transactions and the wire time of the
// characters each one waited for.
class CountingLink : public link::InstrumentLink {
  public:
    CountingLink(link::Link& link, platform::SettingsStore& mirror)
        : InstrumentLink(mirror), link_(link) {}

    link::TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                                  std::int32_t demoValue) override {
        ++transactions;
        const int baud = link_.HighBaud() ? 115200 : 9600;
        wireSeconds += link::ExpectedReplyLength(code) * 10.0 / baud;
        return link_.Transact(code, parameter, demoValue);
    }
    bool DemoMode() const override { return link_.DemoMode(); }
    bool Variant9600() const override { return link_.Variant9600(); }
    bool LineLost() const override { return link_.LineLost(); }

    int transactions = 0;
    double wireSeconds = 0;

  private:
    link::Link& link_;
};

void Measure(const char* variant, bool clampShown, int runs) {
    QTemporaryDir dir;
    QProcess sim;
    const QString logFile = dir.filePath("traffic");
    const QString device =
        bench::StartSim(sim, {"--variant", variant, "--records", "5", "--wire-time"}, logFile);
    if (device.isEmpty()) {
        std::fprintf(stderr, "brantor-sim did not start\n");
        return;
    }

    platform::SettingsStore settings(dir.filePath("brantor-win.conf"));
    state::AppState app;
    NoUi ui;
    link::Link link(ui, settings, platform::Timing(), [&device](int) { return device; });
    if (link.OpenPort9600() != link::Outcome::Succeeded || !link.Transact("TB", 0, 0)) {
        std::fprintf(stderr, "the stand-in does not answer on %s\n", qPrintable(device));
        return;
    }
    CountingLink counting(link, settings);
    NoView view(ui);
    NoTimers timers;
    panel::PanelState state;
    state.ClampOn = clampShown;
    state.ClampSensitivityRaw = 1000;
    // The journal on the disk as in the program: each listed row costs its flush.
    platform::DiskFiles files;
    const platform::SystemClock clock;
    records::RecoveryJournal journal(files, clock, records::JournalPathBeside(settings.FileName()));
    records::TestObject object(files, records::RowKeeping{journal, view, settings});
    QObject::connect(&object, &records::TestObject::JournalNotKept,
                     [] { std::fprintf(stderr, "the journal keeps no rows\n"); });
    panel::PanelSession session(state, counting, settings, object, view, timers);

    std::vector<double> totals;
    std::vector<double> overheads;
    int transactions = 0;
    for (int run = 0; run < runs; ++run) {
        counting.transactions = 0;
        counting.wireSeconds = 0;
        const Clock::time_point start = Clock::now();
        if (!session.FetchRecord()) return;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        transactions = counting.transactions;
        totals.push_back(seconds * 1e3);
        overheads.push_back((seconds - counting.wireSeconds) / counting.transactions * 1e3);
    }
    sim.terminate();
    sim.waitForFinished(2000);
    const std::vector<double> turnarounds = bench::Turnarounds(bench::ReadTraffic(logFile));
    std::printf(
        "%-6s baud, clamp %-5s %2d transactions: FetchRecord median %7.1f ms; beyond the wire "
        "per transaction median %.3f ms (%.3f to %.3f); reply sent to next frame median "
        "%.3f ms\n",
        variant, clampShown ? "shown" : "off", transactions, bench::Median(totals),
        bench::Median(overheads), *std::min_element(overheads.begin(), overheads.end()),
        *std::max_element(overheads.begin(), overheads.end()), bench::Median(turnarounds));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // the link waits in its event loop
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    for (const char* variant : {"9600", "115200"}) {
        for (const bool clampShown : {false, true}) Measure(variant, clampShown, runs);
    }
    return 0;
}
