#pragma once

#include "link/link.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/settings_store.h"
#include "platform/translations.h"
#include "platform/ui.h"
#include "state/app_state.h"

namespace brantor {

// What every window needs from the program around it, handed over in its constructor. main
// builds it from the real objects; tests build it from test doubles.
struct Services {
    state::AppState& state;
    link::Link& link;
    platform::SettingsStore& settings;
    platform::Ui& ui;
    platform::Files& files;
    const platform::Clock& clock;
    platform::Printers& printers;
    platform::Translations& translations;
};

}  // namespace brantor
