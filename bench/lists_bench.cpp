// The panel's lists at the size a long-kept test object reaches: a profile of ROWS measurement
// rows (default 14,400: forty a day for a year) is opened in the panel in demo mode, one row is
// measured and appended, and the profile is saved. Prints the time of each step and the
// process's resident memory before the panel, with the empty panel, and with the rows listed.
//
// Usage: brantor-lists-bench [ROWS]   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "gui/system_printers.h"
#include "link/link.h"
#include "panel/frm_veltra.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "records/profile_files.h"
#include "services/services.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/modal_script.h"
#include "support/open_dialog.h"

#include "no_ui.h"

namespace {

using namespace brantor;
using Clock = std::chrono::steady_clock;

// VmRSS of /proc/self/status, in MB; 0 where there is none.
double ResidentMegabytes() {
    // The line reads like "VmRSS:   204800 kB": dropping the six-character tag, trimming and
    // taking the first space-separated token leaves the kB count, so 204800 / 1024 gives 200.0 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Wall time on the steady clock of everything the step does, including any dialog it opens and the
// events processed inside it.
double Milliseconds(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// True only when the file opens and every byte goes out; a short write counts as a failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A breaker measured rows times: its three poles in turn, a visit of three rows an hour.
QList<records::MeasurementRow> History(int rows) {
    QList<records::MeasurementRow> history;
    history.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        records::MeasurementRow row;
        row.point = QStringLiteral("L%1").arg(i % 3 + 1);
        // The day advances every 120 rows and wraps after 28; the month advances every 3360 rows
        // (28 x 120). Row 240 is 03.01.26, and row 3360 is 01.02.26.
        row.date = QStringLiteral("%1.%2.26")
                       .arg(i / 120 % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i / 3360 % 12 + 1, 2, 10, QLatin1Char('0'));
        // The hour is the row index divided by three, and the minute is the index modulo 60: row 7
        // gives 02:07:00.
        row.time = QStringLiteral("%1:%2:00")
                       .arg(i / 3 % 24, 2, 10, QLatin1Char('0'))
                       .arg(i % 60, 2, 10, QLatin1Char('0'));
        // The integer remainder is divided afterwards, so values run from 30.00 to 39.60: row 100
        // gives 100 % 97 = 3, hence 30.30.
        row.value = QString::number(30 + i % 97 / 10.0, 'f', 2);
        row.unit = QStringLiteral("uOhm");
        row.setCurrent = QStringLiteral("200");
        row.current = QStringLiteral("199.8");
        row.clampSensitivity = QStringLiteral("----");
        row.clampCurrent = QStringLiteral("----");
        row.alpha = QStringLiteral("0.00380");
        row.temperature = QStringLiteral("21.5");
        row.voltageEut = QStringLiteral("6.10");
        row.voltageClamp = QStringLiteral("6.25");
        row.voltageShunt = QStringLiteral("0.57");
        row.rise = QStringLiteral("30");
        row.hold = QStringLiteral("60");
        row.fall = QStringLiteral("30");
        row.serial = QStringLiteral("12345");
        // Rows 0, 10, 20 and so on carry a comment; the rest leave it empty.
        row.comment = i % 10 == 0 ? QStringLiteral("after service") : QString();
        history << row;
    }
    return history;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is unset or empty, and before QApplication exists,
    // since the platform is chosen when it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 14400;

    QTemporaryDir place;
    // One base name without extension serves the header, comment and measurement files, and the
    // open dialog is later answered with its .mvs file.
    const QString base = place.filePath(QStringLiteral("CB7 2026 12 13"));
    const records::ProfileHeader header{QStringLiteral("CB7"), QStringLiteral("T-100"),
                                        QStringLiteral("OP1")};
    // The records module's own formatters build the three files; any failed write ends the run
    // with 1 before a panel exists.
    if (!WriteFile(base + ".hed", records::FileBytes(records::HeaderFileLines(header)).bytes) ||
        !WriteFile(base + ".cmt", records::FileBytes({QStringLiteral("yearly check")}).bytes) ||
        !WriteFile(base + ".mvs", records::MeasurementFileBytes(History(rows)).bytes)) {
        std::fprintf(stderr, "cannot write the profile\n");
        return 1;
    }
    // What writing the profile took is not the panel's.
    malloc_trim(0);

    // Taken after the trim and before settings, link or panel exist.
    const double before = ResidentMegabytes();
    platform::SettingsStore settings(place.filePath(QStringLiteral("settings.ini")));
    state::AppState app;
    app.Language = state::kEnglish;
    bench::NoUi ui;
    platform::DiskFiles files;
    platform::SystemClock clock;
    gui::SystemPrinters printers;
    platform::Translations translations;
    link::Link link(ui, settings, platform::Timing(),
                    [&](int) { return place.filePath(QStringLiteral("no-port")); });
    link.SetDemoMode(true);
    link.SetVariant9600(true);
    panel::PanelState state;
    panel::Frm_VELTRA panel(Services{app, link, settings, ui, files, clock, printers, translations},
                            state, nullptr);
    // Loading, showing and draining the event queue first lets the empty figure include the panel
    // as it stands on screen.
    panel.Load();
    panel.show();
    QApplication::processEvents();
    const double empty = ResidentMegabytes();

    // Set up before the menu action fires, since the dialog opens within that trigger; it answers
    // Frm_Open with the folder and file.
    testing_support::ModalScript script;
    script.Then(QStringLiteral("Frm_Open"), [&](QWidget& window) {
        testing_support::AnswerOpenDialog(window, place.path(),
                                          QStringLiteral("CB7 2026 12 13.mvs"));
    });
    const double open =
        Milliseconds([&] { testing_support::Find<QAction>(panel, "mnu_openbreaker").trigger(); });
    // Events left over after the open are drained outside the timed step, before rows and memory
    // are counted.
    QApplication::processEvents();
    const records::MeasurementListModel& listedRows = panel.Object().Measurements();
    // The run stops with 1, printing no figures, unless the dialog was answered and exactly the
    // written number of rows is listed.
    if (!script.Done() || listedRows.rowCount() != rows) {
        std::fprintf(stderr, "the profile was not opened (%d rows listed)\n",
                     listedRows.rowCount());
        return 1;
    }
    const double listed = ResidentMegabytes();
    const double append = Milliseconds([&] {
        panel.Session().FetchRecord();
        QApplication::processEvents();
    });
    const double save =
        Milliseconds([&] { testing_support::Find<QAction>(panel, "Mnu_Save").trigger(); });
    // After the save, one more row and a cleared changed flag show that both steps took effect.
    if (listedRows.rowCount() != rows + 1 || panel.Object().Changed()) {
        std::fprintf(stderr, "the row was not appended and saved\n");
        return 1;
    }

    std::printf("rows %d\n", rows);
    std::printf("open the profile   %8.1f ms\n", open);
    std::printf("append one row     %8.1f ms\n", append);
    std::printf("save the profile   %8.1f ms\n", save);
    std::printf("resident: before the panel %.1f MB, empty panel %.1f MB, rows listed %.1f MB\n",
                before, empty, listed);
    return 0;
}
