#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace brantor::platform {

// A file as the system identifies it: its path, and for a character device its number
// (st_rdev), which also matches a device reached under another name.
struct FileIdentity {
    QString path;
    std::optional<std::uint64_t> deviceNumber;

    bool operator==(const FileIdentity&) const = default;
};

// Whether an open descriptor (as /proc/<pid>/fd/<n> shows it) is the device: the same path or
// the same device number.
bool SameDevice(const FileIdentity& descriptor, const FileIdentity& device);

// One process as /proc shows it to this user.
struct ProcessView {
    qint64 pid = 0;
    QString name;                      // /proc/<pid>/comm
    bool descriptorsReadable = false;  // /proc/<pid>/fd could be listed
    bool holdsDevice = false;          // one of its descriptors is the device

    bool operator==(const ProcessView&) const = default;
};

// Programs that take USB serial adapters on many desktop systems without being asked.
inline const QStringList kUsualPortGrabbers = {QStringLiteral("brltty"),
                                               QStringLiteral("ModemManager")};

// Who holds the device: the first other process that has it open. Failing that, a usual
// grabber whose descriptors this user may not read is named as the likely holder, since a
// normal user cannot look into other users' processes. Nothing when neither is found.
std::optional<QString> ChooseHolder(const QList<ProcessView>& processes, qint64 self);

// Looks through the processes under procRoot for the holder of the device at devicePath;
// nothing when the device is not there. The process asking is never its own holder.
std::optional<QString> FindPortHolder(const QString& devicePath, const QString& procRoot,
                                      qint64 self);
// The same on this system's /proc, for this process.
std::optional<QString> FindPortHolder(const QString& devicePath);

}  // namespace brantor::platform
