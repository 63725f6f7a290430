// What the firmware transfer costs beyond its own pacing. An image of 2048 records of 16 data
// bytes goes to the stand-in's boot loader through the transfer driver on the link's line, at the
// product's clock, without a window. Each such record leaves in two pieces with 26 ms and 29 ms
// of answer time after them, and the transfer ends with 50 ms of final answer: 2048 x 55 ms +
// 50 ms is the least it can take. The figure is the time from the first record's address shown
// to "Done", divided by that.
//
// Usage: brantor-flash-bench [RUNS]   (default 1: a run takes a little over two minutes)

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <variant>

#include "firmware/firmware_image.h"
#include "firmware/transfer_driver.h"
#include "link/link.h"
#include "platform/settings_store.h"
#include "state/app_state.h"

#include "no_ui.h"
#include "sim_traffic.h"
#include "support/intel_hex_record.h"

namespace {

using namespace brantor;
using Clock = std::chrono::steady_clock;

using testing_support::DataRecord;

constexpr int kRecords = 2048;
constexpr double kPacedMs = kRecords * 55.0 + 50.0;

// Notes when the first record's address and "Done" are shown.
class Stopwatch : public firmware::TransferDisplay {
  public:
    void ShowProgress(const QString& text) override {
        if (!firstRecord && text == "0000") firstRecord = Clock::now();
        if (text == "Done") done = Clock::now();
    }
    void ToggleIndicator() override {}

    std::optional<Clock::time_point> firstRecord;
    std::optional<Clock::time_point> done;
};

QByteArray Image() {
    QByteArray text;
    for (int i = 0; i < kRecords; ++i) {
        QByteArray data;
        for (int b = 0; b < 16; ++b) data.append(static_cast<char>((i * 7 + b * 13) & 0xFF));
        text += DataRecord((i * 16) & 0xFFFF, data) + "\r\n";
    }
    return text + ":020000040020DA\r\n:00000001FF\r\n";
}

// One transfer; the ratio of its time to the pacing, or nothing when it did not end "Done".
std::optional<double> Transfer(const QDir& folder, const QList<QByteArray>& records) {
    QProcess sim;
    const QString device =
        bench::StartSim(sim, {"--loader", "--erase-time", "1000"}, folder.filePath("sim.log"));
    if (device.isEmpty()) return std::nullopt;
    state::AppState app;
    app.Language = state::kEnglish;
    bench::NoUi ui;
    platform::SettingsStore settings(folder.filePath("brantor-win.conf"));
    link::Link link(ui, settings, platform::Timing(), [device](int) { return device; });
    if (link.OpenPort9600() != link::Outcome::Succeeded) return std::nullopt;

    Stopwatch stopwatch;
    firmware::TransferDriver driver(stopwatch);
    const std::unique_ptr<link::TransferLine> line = link.BeginTransfer();
    if (!line) return std::nullopt;
    const firmware::transfer_step::End end = driver.Run(*line, records);
    sim.terminate();
    sim.waitForFinished();
    if (end != firmware::transfer_step::End::Done || !stopwatch.firstRecord || !stopwatch.done) {
        std::fprintf(stderr, "the transfer did not end Done\n");
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(*stopwatch.done - *stopwatch.firstRecord)
               .count() /
           kPacedMs;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const auto image = firmware::CheckImage(Image());
    if (!std::holds_alternative<firmware::CheckedImage>(image)) return 1;
    QTemporaryDir folder;
    std::printf("%d records of 16 bytes; least time by the pacing %.0f ms\n", kRecords, kPacedMs);
    for (int run = 1; run <= runs; ++run) {
        const std::optional<double> ratio =
            Transfer(QDir(folder.path()), std::get<firmware::CheckedImage>(image));
        if (!ratio) return 1;
        std::printf("run %d: first record to Done / pacing = %.4f (%.0f ms)\n", run, *ratio,
                    *ratio * kPacedMs);
    }
    return 0;
}
