#pragma once

#include <QTemporaryDir>

#include "platform/settings_store.h"

namespace brantor::testing_support {

// A settings store in a file of its own that disappears with the test.
struct TempSettings {
    QTemporaryDir dir;
    platform::SettingsStore store{dir.filePath("brantor-win.conf")};
};

}  // namespace brantor::testing_support
