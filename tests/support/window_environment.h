#pragma once

#include <QString>

#include <memory>

#include "link/link.h"
#include "platform/translations.h"
#include "services/services.h"
#include "state/app_state.h"
#include "support/failing_files.h"
#include "support/fixed_clock.h"
#include "support/recording_printer.h"
#include "support/scripted_ui.h"
#include "support/temp_settings.h"

namespace brantor::testing_support {

// The program around a window, made of test doubles: the disk passes through until a test makes
// a path fail, the clock stands still, printing is recorded.
struct WindowDoubles {
    WindowDoubles() { translations.Use(app.Language); }

    state::AppState app;
    ScriptedUi ui;
    TempSettings settings;
    FailingFiles files;
    FixedClock clock;
    RecordingPrinters printers;
    platform::Translations translations;

    Services ServicesWith(link::Link& link) {
        return {app, link, settings.store, ui, files, clock, printers, translations};
    }

    // The language of the settings and its translations, as the program chooses them at start.
    void UseLanguage(int language) {
        app.Language = language;
        translations.Use(language);
    }
};

// The doubles with a link that finds its ports through the settings, as the program's does.
struct WindowEnvironment : WindowDoubles {
    explicit WindowEnvironment(double timeScale = 1.0)
        : link(ui, settings.store, platform::Timing(timeScale)) {}

    Services MakeServices() { return ServicesWith(link); }

    link::Link link;
};

// The doubles with a link made by the test, once it knows the line.
struct LinkLaterEnvironment : WindowDoubles {
    // Every port number stands for the device; the link's time-outs are scaled.
    void MakeLinkTo(const QString& device, double timeScale = 1.0) {
        link = std::make_unique<link::Link>(ui, settings.store, platform::Timing(timeScale),
                                            [device](int) { return device; });
    }

    // No instrument: demo mode at 9600 baud, as the connection sequence enters it.
    void MakeDemoLink(double timeScale = 1.0) {
        MakeLinkTo(settings.dir.filePath("no-port"), timeScale);
        link->SetDemoMode(true);
        link->SetVariant9600(true);
    }

    Services MakeServices() { return ServicesWith(*link); }

    std::unique_ptr<link::Link> link;
};

}  // namespace brantor::testing_support
