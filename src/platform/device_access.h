#pragma once

#include <QString>

namespace brantor::platform {

// What this user may do with a device file.
struct DeviceAccess {
    bool exists = false;
    bool readable = false;
    bool writable = false;

    bool operator==(const DeviceAccess&) const = default;
};

// A device that is there but that this user may not both read and write: opening it fails
// for a reason the operator can fix (group membership), unlike a missing or busy port.
inline bool AccessDenied(DeviceAccess access) {
    return access.exists && !(access.readable && access.writable);
}

// Asks the system about the device file at path. A Windows port name is no file and reports
// as missing.
DeviceAccess ProbeDeviceAccess(const QString& path);

}  // namespace brantor::platform
