// What the test protocol of a large test object costs: a profile of 1000 measurements printed to
// PDF and exported to CSV, each the way brantor-cli's protocol command runs it (the engine with
// the dialog's answers fixed), on the offscreen platform. Reports the median, the fastest and the
// slowest of the runs, and the size of what was written.
//
// Usage: brantor-protocol-bench [RUNS]   (default 5 of each)

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/cli_run.h"
#include "cli/console_ui.h"
#include "cli/protocol_command.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/painted_printer.h"
#include "records/measurement_row.h"
#include "records/profile_store.h"

namespace {

using namespace brantor;
using Clock = std::chrono::steady_clock;

// The number of rows written to the profile; the report names the same count.
constexpr int kMeasurements = 1000;

// Creates the header files, then writes two comment lines and the rows; any failure ends the
// process with 1. The .hed path it returns is what the protocol request takes as the profile.
QString WriteProfile(platform::Files& files, const QString& folder) {
    const QString base = folder + "/CB1000";
    const records::ProfileWrite created =
        records::CreateProfileFiles(files, base, {"CB1000", "T-100", "Benchmark"});
    QList<records::MeasurementRow> rows;
    // Non-ASCII units and comments are included, and each row differs: row 53 is Mp:3 with 103.0,
    // and its comment names 53.
    for (int i = 0; i < kMeasurements; ++i)
        rows.append(records::RowFromTexts(
            {QStringLiteral("Mp:%1").arg(i % 3 + 1), "07.03.24", "15:15:07",
             QString::number(100 + i % 50, 'f', 1), "µOhm", "200", "199.8", "0.50", "99.9",
             "0.00380", "21.0", "24.66", "12.30", "0.01", "200", "1000", "200", "0123",
             QStringLiteral("Messung %1 nach Wartung").arg(i)}));
    const records::ProfileWrite written =
        records::WriteProfileFiles(files, base, {"Temperatur 21 °C", "trocken"}, rows);
    if (!created.Succeeded() || !written.Succeeded()) {
        std::fprintf(stderr, "the profile could not be written in %s\n", qPrintable(folder));
        std::exit(1);
    }
    return base + ".hed";
}

// Times of every run, and the size of the file the latest run wrote.
struct Figures {
    std::vector<double> ms;
    qint64 bytes = 0;
};

// figures arrives by value, so sorting leaves the caller's list alone. The median is the element
// at size / 2: index 2 of five runs, and the upper middle for an even count.
void Report(const char* what, Figures figures, double goalMs) {
    std::sort(figures.ms.begin(), figures.ms.end());
    const double median = figures.ms[figures.ms.size() / 2];
    std::printf(
        "%s of %d measurements: median %.0f ms (%.0f to %.0f), %lld bytes, goal %.0f ms: %s\n",
        what, kMeasurements, median, figures.ms.front(), figures.ms.back(),
        static_cast<long long>(figures.bytes), goalMs, median <= goalMs ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A missing number reads as 0 and is raised to one run.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    QTemporaryDir folder;
    platform::DiskFiles files;
    const QString profile = WriteProfile(files, folder.path());
    QString printed;
    // Everything the console prints is gathered here and shown only when a protocol fails.
    QTextStream out(&printed);
    cli::ConsoleUi ui(out);
    cli::Console console{out, ui, files, 1};
    platform::PdfOnlyPrinters printers;
    const platform::SystemClock clock;

    Figures pdf;
    Figures csv;
    for (int run = 0; run < runs; ++run) {
        // Each run writes the PDF, then the CSV, overwriting the previous run's files.
        for (const bool asPdf : {true, false}) {
            const QString file = folder.filePath(asPdf ? "protocol.pdf" : "protocol.csv");
            // The conditional picks which member receives the path, so each call asks for a single
            // format.
            cli::ProtocolRequest request{profile, {}, {}, {}};
            (asPdf ? request.pdfFile : request.csvFile) = file;
            // Only the protocol call is timed; building the request and checking the file are not.
            const auto start = Clock::now();
            const int exitCode = cli::WriteProtocol(request, console, printers, clock);
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (exitCode != 0) {
                std::fprintf(stderr, "protocol failed: %s\n", qPrintable(printed));
                return 1;
            }
            Figures& figures = asPdf ? pdf : csv;
            figures.ms.push_back(ms);
            figures.bytes = QFileInfo(file).size();
        }
    }
    // The medians are judged against 2000 ms for PDF and 200 ms for CSV.
    Report("PDF", pdf, 2000);
    Report("CSV", csv, 200);
    return 0;
}
