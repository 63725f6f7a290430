/*
 * Lists the serial ports Qt reports and renames each one to the /dev/serial/by-id link that
 * resolves to it, then sorts the list by path. On Windows no links are gathered, so every device
 * keeps its system name.
 */
#include "platform/serial_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace brantor::platform {
namespace {

QList<StableName> StableNamesOnThisSystem() {
    QList<StableName> names;
#ifndef Q_OS_WIN
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    // Entries come in name order, so when several links resolve to one device the alphabetically
    // first one wins in PreferStableNames.
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files, QDir::Name)) {
        const QString target = link.canonicalFilePath();
        // A link whose target no longer exists resolves to an empty path and is left out.
        if (!target.isEmpty()) names.append({link.absoluteFilePath(), target});
    }
#endif
    return names;
}

}  // namespace

QList<SerialDevice> PreferStableNames(QList<SerialDevice> devices,
                                      const QList<StableName>& stableNames) {
    for (SerialDevice& device : devices) {
        const auto stable =
            std::find_if(stableNames.begin(), stableNames.end(),
                         [&device](const StableName& name) { return name.target == device.path; });
        // The match is on the exact resolved path; a device Qt reports under any other spelling
        // keeps its own name.
        if (stable != stableNames.end()) device.path = stable->link;
    }
    // Sorting after renaming places the renamed devices by their link paths, so by-id entries come
    // before /dev/tty ones.
    std::sort(devices.begin(), devices.end(),
              [](const SerialDevice& a, const SerialDevice& b) { return a.path < b.path; });
    return devices;
}

QList<SerialDevice> ListSerialDevices() {
    QList<SerialDevice> devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        devices.append({port.systemLocation(), port.description(), port.serialNumber()});
    }
    return PreferStableNames(devices, StableNamesOnThisSystem());
}

}  // namespace brantor::platform
