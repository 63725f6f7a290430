/*
 * Names the process, other than this one, that holds a serial device open, by walking /proc or a
 * given root. FindPortHolder resolves the device to its canonical path and character-device
 * number. ViewOf reads each process's fd directory and compares every descriptor link with
 * SameDevice, and ChooseHolder picks from the collected views. Processes whose descriptors cannot
 * be read are kept, so that a known port grabber among them can still be named. On Windows nothing
 * is looked up.
 */
#include "platform/port_holder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace brantor::platform {

// The path catches the usual case; the device number catches the same device reached under another
// name, such as through a link, and counts only when both sides have one.
bool SameDevice(const FileIdentity& descriptor, const FileIdentity& device) {
    if (!descriptor.path.isEmpty() && descriptor.path == device.path) return true;
    return descriptor.deviceNumber && device.deviceNumber &&
           *descriptor.deviceNumber == *device.deviceNumber;
}

// Two passes: a process seen holding the device wins first, in list order; only when there is
// none, an unreadable process with a name in kUsualPortGrabbers is named. A readable process
// holding nothing is never named.
std::optional<QString> ChooseHolder(const QList<ProcessView>& processes, qint64 self) {
    for (const ProcessView& process : processes) {
        if (process.pid != self && process.holdsDevice) return process.name;
    }
    for (const ProcessView& process : processes) {
        if (process.pid != self && !process.descriptorsReadable &&
            kUsualPortGrabbers.contains(process.name))
            return process.name;
    }
    return std::nullopt;
}

#ifdef Q_OS_WIN
std::optional<QString> FindPortHolder(const QString& devicePath, const QString& procRoot,
                                      qint64 self) {
    Q_UNUSED(devicePath);
    Q_UNUSED(procRoot);
    Q_UNUSED(self);
    return std::nullopt;
}
#else
namespace {

// The device number of a character device; nothing for anything else.
std::optional<std::uint64_t> DeviceNumberOf(const QByteArray& path) {
    struct stat info {};
    // stat follows the fd link, so this is the device of the opened file; a regular file or
    // anything else gives nothing.
    if (::stat(path.constData(), &info) != 0 || !S_ISCHR(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_rdev);
}

QString LinkTarget(const QByteArray& link) {
    char target[4096];
    // readlink writes no terminator, so the length bounds the copy; a failure (-1) gives "", which
    // ViewOf skips as not starting with "/".
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 ? QFile::decodeName(QByteArray(target, length)) : QString();
}

bool AllDigits(const char* name) {
    // Only pid and descriptor names pass; ".", ".." and empty names fail.
    if (*name == '\0') return false;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9') return false;
    }
    return true;
}

// What this user can see of one process; nothing when it ended meanwhile.
std::optional<ProcessView> ViewOf(const QByteArray& processDir, qint64 pid,
                                  const FileIdentity& device) {
    ProcessView view;
    view.pid = pid;
    QFile comm(QFile::decodeName(processDir + "/comm"));
    if (comm.open(QIODevice::ReadOnly))
        view.name = QString::fromLocal8Bit(comm.readAll().trimmed());

    const QByteArray fdDir = processDir + "/fd";
    DIR* descriptors = ::opendir(fdDir.constData());
    if (descriptors == nullptr) {
        // ENOENT means the process ended between listing and opening; other errors keep the view
        // with descriptorsReadable false.
        if (errno == ENOENT) return std::nullopt;
        return view;  // another user's process: its descriptors are not ours to read
    }
    view.descriptorsReadable = true;
    while (const dirent* entry = ::readdir(descriptors)) {
        if (!AllDigits(entry->d_name)) continue;
        const QByteArray link = fdDir + '/' + entry->d_name;
        const QString target = LinkTarget(link);
        // Sockets, pipes and the like show as "socket:[...]": no device among them.
        if (!target.startsWith(QLatin1Char('/'))) continue;
        if (SameDevice({target, DeviceNumberOf(link)}, device)) {
            view.holdsDevice = true;
            // One match is enough; the remaining descriptors are not read.
            break;
        }
    }
    ::closedir(descriptors);
    return view;
}

}  // namespace

std::optional<QString> FindPortHolder(const QString& devicePath, const QString& procRoot,
                                      qint64 self) {
    const QString canonical = QFileInfo(devicePath).canonicalFilePath();
    if (canonical.isEmpty()) return std::nullopt;
    const FileIdentity device{canonical, DeviceNumberOf(QFile::encodeName(canonical))};

    const QByteArray root = QFile::encodeName(procRoot);
    DIR* processes = ::opendir(root.constData());
    if (processes == nullptr) return std::nullopt;
    QList<ProcessView> views;
    while (const dirent* entry = ::readdir(processes)) {
        if (!AllDigits(entry->d_name)) continue;
        const qint64 pid = QByteArray(entry->d_name).toLongLong();
        if (pid == self) continue;
        if (std::optional<ProcessView> view = ViewOf(root + '/' + entry->d_name, pid, device))
            views.append(*view);
    }
    ::closedir(processes);
    // Sorting by pid makes the result independent of readdir's order: with two holders, the lower
    // pid is named.
    std::sort(views.begin(), views.end(),
              [](const ProcessView& a, const ProcessView& b) { return a.pid < b.pid; });
    return ChooseHolder(views, self);
}
#endif

std::optional<QString> FindPortHolder(const QString& devicePath) {
    // The real process table and this process's own pid, which both FindPortHolder and
    // ChooseHolder skip.
    return FindPortHolder(devicePath, QStringLiteral("/proc"), QCoreApplication::applicationPid());
}

}  // namespace brantor::platform
