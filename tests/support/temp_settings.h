#pragma once

#include <QTemporaryDir>

#include <map>

#include "platform/serial_port.h"
#include "platform/settings_store.h"

namespace brantor::testing_support {

// A settings store in a file of its own that disappears with the test.
struct TempSettings {
    QTemporaryDir dir;
    platform::SettingsStore store{dir.filePath("brantor-win.conf")};

    // Maps every port number: the given ones to their devices, the rest to paths that do not
    // exist, because the machine's own /dev/ttyS* may.
    void MapPorts(const std::map<int, QString>& devices) {
        for (int number = 1; number <= 15; ++number) {
            const QString name = platform::PortName(number);
            const auto found = devices.find(number);
            store.Write(platform::kPortsSection, name,
                        found != devices.end() ? found->second : dir.filePath("missing-" + name));
        }
    }
};

}  // namespace brantor::testing_support
