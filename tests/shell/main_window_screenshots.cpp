// Renders the main window as it opens in German and English, port 1 mapped to a USB adapter,
// into PNG files: main_window_screenshots FOLDER. The pictures in docs/ come from here.

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "platform/serial_port.h"
#include "shell/frm_haupt.h"
#include "state/app_state.h"
#include "state/stored_options.h"
#include "support/save_shot.h"
#include "support/window_environment.h"

namespace {

using namespace brantor;

bool Render(int language, const QDir& folder) {
    testing_support::WindowEnvironment environment;
    environment.settings.store.Write(state::kOptionsSection, state::kKeyLanguage, language);
    environment.settings.store.Write(platform::kPortsSection, platform::PortName(1),
                                     QStringLiteral("/dev/ttyUSB0"));

    // As the window opens, before the probe (which would find no adapter here).
    shell::Frm_Haupt window(environment.MakeServices());
    window.Load();
    window.show();
    return testing_support::SaveShot(
        window, folder,
        QStringLiteral("main-%1.png").arg(language == state::kGerman ? "de" : "en"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: main_window_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const int language : {state::kGerman, state::kEnglish})
        ok = Render(language, folder) && ok;
    return ok ? 0 : 1;
}
