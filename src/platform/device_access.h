#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace brantor::platform {

// What this user may do with a device file.
struct DeviceAccess {
    bool exists = false;
    bool readable = false;
    bool writable = false;
    // The group to join for reading and writing the device (GroupToJoin); "" when joining none
    // would help or the group has no name. (The braces let an initializer leave it out without
    // a warning.)
    QString groupToJoin{};
    // The file the path leads to, links followed, so that two names of one device count as one;
    // "" when unknown.
    QString target{};

    bool operator==(const DeviceAccess&) const = default;
};

// A device that is there but that this user may not both read and write: opening it fails
// for a reason the operator can fix (group membership), unlike a missing or busy port.
inline bool AccessDenied(const DeviceAccess& access) {
    return access.exists && !(access.readable && access.writable);
}

// A file's owner, group and mode as stat() shows them, with the group's name.
struct FileOwnership {
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    QString groupName;       // "" when the system has no name for the group
    std::uint32_t mode = 0;  // st_mode; only the permission bits count
};

// Whom a process acts as: its effective user and every group it acts with.
struct ProcessCredentials {
    std::uint32_t user = 0;
    QList<std::uint32_t> groups;  // the effective group and the supplementary ones
};

// The group whose membership would let this user read and write the file: the file's own group
// when its bits allow both and the user is neither the owner (the owner's bits apply to the
// owner, whatever the groups) nor in the group already (being in it did not help, or the user
// has the rights anyway). "" otherwise, and when the group has no name to tell.
QString GroupToJoin(const FileOwnership& file, const ProcessCredentials& user);

// Asks the system about the device file at path for this process. A Windows port name is no
// file and reports as missing.
DeviceAccess ProbeDeviceAccess(const QString& path);

}  // namespace brantor::platform
