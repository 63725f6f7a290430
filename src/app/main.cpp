#include <QApplication>

#include <cstdio>
#include <cstring>

#include "brantor_version.h"
#include "gui/qt_ui.h"
#include "gui/system_printers.h"
#include "link/link.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/translations.h"
#include "services/services.h"
#include "shell/frm_haupt.h"
#include "state/app_state.h"

int main(int argc, char** argv) {
    using namespace brantor;
    // Answered before any Qt application exists, so that it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts(kVersion);
        return 0;
    }
    QApplication application(argc, argv);

    platform::SettingsStore settings;
    state::AppState state;
    gui::QtUi ui;
    platform::DiskFiles files;
    platform::SystemClock clock;
    gui::SystemPrinters printers;
    platform::Translations translations;
    link::Link link(ui, settings, platform::Timing());
    shell::Frm_Haupt window(
        Services{state, link, settings, ui, files, clock, printers, translations});

    window.Load();
    window.show();
    // After show, so that a message of the probe appears over the visible window.
    window.ProbePort();
    return application.exec();
}
