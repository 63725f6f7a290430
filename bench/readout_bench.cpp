// What brantor-cli's memory readout costs beyond the wire. The stand-in holds 100 records and
// runs in wire-time mode: every character of its replies leaves in ten bit times of the line's
// speed, as on a cable, while the program's frames cross the pseudo-terminal at once. The
// readout runs as brantor-cli runs it (settings word, slots 99 down to 0, then the lines or the
// CSV file), on both instrument variants. Its time, less the wire time of the replies, divided
// by the transactions, is the program's overhead per transaction. From the stand-in's traffic
// log, on its own clock, come each transaction's time beyond the wire of its reply (frame to
// next frame) and the program's share alone (last character of a reply sent to the next frame
// received).
//
// Usage: brantor-readout-bench [RUNS]   (default 3 readouts per case)

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "cli/cli_run.h"
#include "link/link.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "records/instrument_memory.h"
#include "state/app_state.h"

#include "no_ui.h"
#include "sim_traffic.h"

namespace {

using namespace brantor;
using Clock = std::chrono::steady_clock;

struct Runs {
    std::vector<double> totals;     // ms per readout
    std::vector<double> overheads;  // ms beyond the wire per transaction, one figure per readout
    std::vector<double> beyond;     // ms beyond the wire, every transaction of every readout
    std::vector<double> turnarounds;
    int transactions = 0;
};

// One readout; false when it did not read all 100 records.
bool ReadOut(link::Link& link, platform::SettingsStore& settings, const QString& logFile,
             const std::optional<QString>& csvFile, Runs& runs) {
    QString printed;
    QTextStream out(&printed);
    bench::NoUi ui;
    platform::DiskFiles files;
    cli::Console console{out, ui, files, state::kEnglish};
    const qint64 logged = QFileInfo(logFile).size();

    const Clock::time_point start = Clock::now();
    const int exitCode = cli::Perform(link, settings, cli::ReadoutRequest{csvFile}, console);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    out.flush();
    const int lines = static_cast<int>(printed.count(u'\n'));
    if (exitCode != 0 || lines != (csvFile ? 1 : records::kMemorySlots)) {
        std::fprintf(stderr, "the readout failed: %s\n", qPrintable(printed.right(200)));
        return false;
    }
    const std::vector<bench::TrafficChunk> traffic = bench::ReadTraffic(logFile, logged);
    runs.transactions = bench::FramesReceived(traffic);
    runs.totals.push_back(seconds * 1e3);
    runs.overheads.push_back((seconds - bench::ReplyWireSeconds(traffic)) / runs.transactions *
                             1e3);
    for (const double ms : bench::BeyondTheWire(traffic)) runs.beyond.push_back(ms);
    for (const double ms : bench::Turnarounds(traffic)) runs.turnarounds.push_back(ms);
    return true;
}

void Measure(const char* variant, int runCount) {
    QTemporaryDir dir;
    QProcess sim;
    const QString logFile = dir.filePath("traffic");
    const QString device =
        bench::StartSim(sim, {"--variant", variant, "--records", "100", "--wire-time"}, logFile);
    if (device.isEmpty()) {
        std::fprintf(stderr, "brantor-sim did not start\n");
        return;
    }
    platform::SettingsStore settings(dir.filePath("brantor-win.conf"));
    state::AppState app;
    app.Language = state::kEnglish;
    bench::NoUi ui;
    link::Link link(ui, settings, platform::Timing(), [&device](int) { return device; });
    // Settles the speed first, as brantor-cli's first transaction would.
    if (link.OpenPort9600() != link::Outcome::Succeeded || !link.Transact("TB", 0, 0)) {
        std::fprintf(stderr, "the stand-in does not answer on %s\n", qPrintable(device));
        return;
    }
    for (const bool csv : {false, true}) {
        Runs runs;
        const std::optional<QString> csvFile =
            csv ? std::optional(dir.filePath("readout.csv")) : std::nullopt;
        for (int run = 0; run < runCount; ++run)
            if (!ReadOut(link, settings, logFile, csvFile, runs)) return;
        std::printf(
            "%-6s baud, %-5s %4d transactions: readout median %8.1f ms; beyond the wire per "
            "transaction %.3f ms (%.3f to %.3f), median of all transactions %.3f ms; reply sent "
            "to next frame median %.3f ms\n",
            variant, csv ? "CSV" : "lines", runs.transactions, bench::Median(runs.totals),
            bench::Median(runs.overheads),
            *std::min_element(runs.overheads.begin(), runs.overheads.end()),
            *std::max_element(runs.overheads.begin(), runs.overheads.end()),
            bench::Median(runs.beyond), bench::Median(runs.turnarounds));
        std::fflush(stdout);
    }
    sim.terminate();
    sim.waitForFinished(2000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // the link waits in its event loop
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    for (const char* variant : {"9600", "115200"}) Measure(variant, runs);
    return 0;
}
