// Renders the panel as it opens in German and English, against the stand-in and in demo mode,
// into PNG files: panel_screenshots FOLDER. The pictures in docs/ come from here.

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "link/link.h"
#include "panel/frm_veltra.h"
#include "platform/files.h"
#include "services/services.h"
#include "state/app_state.h"
#include "support/fixed_clock.h"
#include "support/recording_printer.h"
#include "support/scripted_ui.h"
#include "support/sim_process.h"
#include "support/temp_settings.h"

namespace {

using namespace brantor;

bool Render(int language, bool demo, const QDir& folder) {
    state::AppState app;
    app.Language = language;
    testing_support::ScriptedUi ui;
    platform::DiskFiles files;
    testing_support::FixedClock clock;
    testing_support::RecordingPrinters printers;
    testing_support::TempSettings settings;
    // The stand-in of an instrument at 115200 baud with firmware 4.40, which shows the date
    // order and the firmware label.
    testing_support::SimProcess sim({"--variant", "115200", "--firmware", "440"});
    const QString device = demo ? settings.dir.filePath("no-port") : sim.DevicePath();
    link::Link link(app, ui, settings.store, platform::Timing(), [device](int) { return device; });
    if (demo) {
        link.SetDemoMode(true);
        link.SetVariant9600(true);
    } else if (link.OpenPort9600() != link::Outcome::Succeeded || !link.Transact("TB", 0, 0)) {
        std::fprintf(stderr, "the stand-in does not answer\n");
        return false;
    }

    panel::PanelState state;
    panel::Frm_VELTRA panel(Services{app, link, settings.store, ui, files, clock, printers}, state,
                            nullptr);
    panel.Load();
    panel.show();
    const QString name =
        QStringLiteral("panel-%1-%2.png")
            .arg(language == state::kGerman ? "de" : "en", demo ? "demo" : "normal");
    const bool saved = panel.grab().save(folder.filePath(name));
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "cannot write",
                 qPrintable(folder.filePath(name)));
    panel.close();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const int language : {state::kGerman, state::kEnglish}) {
        for (const bool demo : {false, true}) ok = Render(language, demo, folder) && ok;
    }
    return ok ? 0 : 1;
}
