#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "platform/device_access.h"
#include "platform/port_holder.h"
#include "platform/serial_devices.h"
#include "state/app_state.h"

namespace brantor::shell {

// The shared texts as the options dialog fills them when it applies a language: the start-up
// texts with its own spelling of the port messages, from the installed translation.
state::MessageTable OptionsMessages();

// The sentences that tell why a device did not open: %1 the device and %2 the group to join, or
// %1 the process that holds it.
struct PortCauseTexts {
    QString rights;
    QString rightsWithGroup;
    QString holder;

    bool operator==(const PortCauseTexts&) const = default;
};

// The sentences from the installed translation.
PortCauseTexts CurrentPortCauseTexts();

// The port-changed message of the options dialog and its causes, taken when the dialog loaded so
// that they speak its language then.
struct PortTestTexts {
    QString prefix;
    QString middle;
    QString title;
    PortCauseTexts causes;

    bool operator==(const PortTestTexts&) const = default;
};

// The texts from the installed translation.
PortTestTexts CurrentPortTestTexts();

// The chosen port failed and a later one opened: "Port Nr. 3 ist nicht verfügbar! Port Nr. = 4".
QString PortChangedText(const PortTestTexts& texts, int chosen, int opened);

// A serial device the system lists, with this user's rights to it.
struct ListedDevice {
    QString path;
    platform::DeviceAccess access;

    bool operator==(const ListedDevice&) const = default;
};

// What the system tells about why a chosen device did not open.
struct PortCauses {
    platform::DeviceAccess access;
    std::optional<QString> holder;  // the process that has the device, or likely has it
    QList<ListedDevice> listed{};   // every serial device the system lists, the chosen one or not

    bool operator==(const PortCauses&) const = default;
};

// A port message followed, in the language of the cause texts, by the causes the operator can
// only learn here: a sentence for each device that is there but that this user may not read or
// write, the chosen one first, then the listed ones, each device once, naming the group to join
// where one would help; then one naming the process that holds the chosen device.
QString WithPortCauses(const QString& text, const PortCauseTexts& texts, const QString& device,
                       const PortCauses& causes);

// What the main window and the options dialog ask the system about serial devices. Tests answer
// for it.
struct SerialDeviceQueries {
    std::function<QList<platform::SerialDevice>()> list = platform::ListSerialDevices;
    std::function<platform::DeviceAccess(const QString&)> access = platform::ProbeDeviceAccess;
    std::function<std::optional<QString>(const QString&)> holder = [](const QString& device) {
        return platform::FindPortHolder(device);
    };

    PortCauses CausesFor(const QString& device) const {
        PortCauses causes{access(device), holder(device), {}};
        for (const platform::SerialDevice& listed : list())
            causes.listed.append({listed.path, access(listed.path)});
        return causes;
    }
};

}  // namespace brantor::shell
