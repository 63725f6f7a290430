/*
 * Tells whether this process can open a device file and, if it cannot, which group would give
 * access. ProbeDeviceAccess tests existence, read and write with the effective IDs, stats the file
 * and passes its owner, group and mode, along with this process's credentials, to GroupToJoin.
 * GroupToJoin names the group only when that group has read and write access and the process is
 * neither the owner nor a member. On Windows the probe returns a default DeviceAccess.
 */
#include "platform/device_access.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>
#endif

namespace brantor::platform {

namespace {

constexpr std::uint32_t kGroupReadWrite = 0060;  // rw in the group's third of the mode

#ifndef Q_OS_WIN
QString GroupName(gid_t gid) {
    // sysconf gives -1 when it has no suggestion, and the buffer then starts at 1024 bytes.
    const long suggested = sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    for (;;) {
        struct group entry {};
        struct group* found = nullptr;
        const int error = getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found);
        // A group with many members needs a larger buffer than the system suggests.
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return error == 0 && found != nullptr ? QString::fromLocal8Bit(found->gr_name) : QString();
    }
}

ProcessCredentials ThisProcess() {
    // The effective group is listed first, followed by the supplementary groups. If getgroups
    // fails, filled is -1 and none are added.
    ProcessCredentials credentials{geteuid(), {getegid()}};
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
    const int filled = count > 0 ? getgroups(count, groups.data()) : 0;
    for (int i = 0; i < filled; ++i) credentials.groups.append(groups[static_cast<std::size_t>(i)]);
    return credentials;
}
#endif

}  // namespace

QString GroupToJoin(const FileOwnership& file, const ProcessCredentials& user) {
    // Example: mode 0640 gives 0640 & 0060 = 0040, so no group is suggested; mode 0660 passes.
    if ((file.mode & kGroupReadWrite) != kGroupReadWrite) return {};
    // The owner gets no suggestion even when the owner's own bits deny access.
    if (file.owner == user.user || user.groups.contains(file.group)) return {};
    return file.groupName;
}

DeviceAccess ProbeDeviceAccess(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return {};
#else
    const QByteArray name = QFile::encodeName(path);
    // The effective user's rights, as open() will check them.
    const auto allowed = [&name](int mode) {
        // AT_EACCESS makes faccessat check the effective user and group rather than the real ones.
        return faccessat(AT_FDCWD, name.constData(), mode, AT_EACCESS) == 0;
    };
    DeviceAccess access{allowed(F_OK), allowed(R_OK), allowed(W_OK), {}, {}};
    struct stat info {};
    // If stat fails after the existence test, groupToJoin and target stay empty.
    if (!access.exists || ::stat(name.constData(), &info) != 0) return access;
    access.groupToJoin = GroupToJoin(
        {info.st_uid, info.st_gid, GroupName(info.st_gid), info.st_mode}, ThisProcess());
    // canonicalFilePath resolves symbolic links, so target names the real file a link points to.
    access.target = QFileInfo(path).canonicalFilePath();
    return access;
#endif
}

}  // namespace brantor::platform
