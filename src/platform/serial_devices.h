#pragma once

#include <QList>
#include <QString>

namespace brantor::platform {

// A serial device the system reports, as the operator sees it in the options dialog.
struct SerialDevice {
    QString path;          // the name to open
    QString description;   // the adapter's product name; "" when unknown
    QString serialNumber;  // the adapter's serial number; "" when unknown

    bool operator==(const SerialDevice&) const = default;
};

// A link under /dev/serial/by-id and the device it resolves to.
struct StableName {
    QString link;
    QString target;
};

// Replaces each device path that a stable link resolves to by that link (the first in link
// order when several do), so that an assignment survives re-plugging the adapter. The result
// is sorted by path.
QList<SerialDevice> PreferStableNames(QList<SerialDevice> devices,
                                      const QList<StableName>& stableNames);

// The serial devices the system reports now, with stable names where there are any.
QList<SerialDevice> ListSerialDevices();

}  // namespace brantor::platform
