// What the firmware transfer costs beyond its own pacing. An image of 2048 records of 16 data
// bytes goes to the stand-in's boot loader through the firmware window, at the product's clock.
// Each such record leaves in two pieces with 26 ms and 29 ms of answer time after them, and the
// transfer ends with 50 ms of final answer: 2048 x 55 ms + 50 ms is the least it can take. The
// figure is the time from the first record's address shown to "Done", divided by that.
//
// Usage: brantor-flash-bench [RUNS]   (default 1: a run takes a little over two minutes)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>

#include "firmware/frm_flash.h"
#include "link/link.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/painted_printer.h"
#include "platform/settings_store.h"
#include "services/services.h"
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

// Answers every message with OK and keeps it; the transfer's own end message is expected.
class AcceptingUi : public bench::NoUi {
  public:
    using bench::NoUi::MessageBox;
    platform::Button MessageBox(const QString& text, const QString&, platform::Buttons,
                                platform::Icon, std::optional<platform::Button>) override {
        messages << text;
        return platform::Button::Ok;
    }
    QStringList messages;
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
std::optional<double> Transfer(const QDir& folder) {
    QProcess sim;
    const QString device =
        bench::StartSim(sim, {"--loader", "--erase-time", "1000"}, folder.filePath("sim.log"));
    if (device.isEmpty()) return std::nullopt;
    state::AppState app;
    app.FirmwareCode = 500;
    app.Language = state::kEnglish;
    AcceptingUi ui;
    platform::SettingsStore settings(folder.filePath("brantor-win.conf"));
    platform::DiskFiles files;
    platform::SystemClock clock;
    platform::PdfOnlyPrinters printers;
    link::Link link(app, ui, settings, platform::Timing(), [device](int) { return device; });
    if (link.OpenPort9600() != link::Outcome::Succeeded) return std::nullopt;

    firmware::Frm_Flash window(Services{app, link, settings, ui, files, clock, printers},
                               folder.filePath("brantor-win"), nullptr);
    std::optional<Clock::time_point> firstRecord;
    // Watches the progress label for the first record; 5 ms in 113 s do not count, and a closer
    // watch would cost the transfer itself wake-ups.
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString shown = window.Lbl_Link->text();
        if (!firstRecord && shown == "0000") firstRecord = Clock::now();
    });
    watch.start();
    window.show();
    window.But_Empfangsmodus->click();
    // "Done" is shown, then the message box answers at once and the click returns.
    const Clock::time_point done = Clock::now();
    watch.stop();
    sim.terminate();
    sim.waitForFinished();
    if (!firstRecord || window.Lbl_Link->text() != "Done") {
        std::fprintf(stderr, "the transfer did not end Done: %s\n",
                     qPrintable(ui.messages.join(" / ")));
        return std::nullopt;
    }
    return std::chrono::duration<double, std::milli>(done - *firstRecord).count() / kPacedMs;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QTemporaryDir folder;
    QFile image(QDir(folder.path()).filePath("MOD06.vfw"));
    if (!image.open(QIODevice::WriteOnly) || image.write(Image()) < 0) return 1;
    image.close();
    std::printf("%d records of 16 bytes; least time by the pacing %.0f ms\n", kRecords, kPacedMs);
    for (int run = 1; run <= runs; ++run) {
        const std::optional<double> ratio = Transfer(QDir(folder.path()));
        if (!ratio) return 1;
        std::printf("run %d: first record to Done / pacing = %.4f (%.0f ms)\n", run, *ratio,
                    *ratio * kPacedMs);
    }
    return 0;
}
