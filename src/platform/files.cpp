/*
 * Carries out the Files interface on the real disk with Qt's file classes. Whole-file writes, both
 * in one call through Write and piece by piece through OpenForWriting's SavedOutputFile, go
 * through QSaveFile, so the target is replaced only at commit. Append instead writes in place and
 * waits on fsync. Listings are sorted case-insensitively with a case-sensitive tie-break, and
 * WritableVolumes puts "/" first, then each ready, writable, real mounted volume once, with
 * IsPseudoFileSystem deciding what is real.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>

#include <unistd.h>

namespace brantor::platform {
namespace {

// OpenForWriting hands this out only after Open succeeded; destroyed without Commit, QSaveFile
// drops its temporary file and the target keeps its old contents.
class SavedOutputFile : public OutputFile {
  public:
    explicit SavedOutputFile(const QString& path) : file_(path) {}
    bool Open() { return file_.open(QIODevice::WriteOnly); }

    bool Write(const QByteArray& bytes) override { return file_.write(bytes) == bytes.size(); }
    bool Commit() override { return file_.commit(); }
    QString ErrorText() const override { return file_.errorString(); }

  private:
    QSaveFile file_;
};

// Case-insensitive order; names that differ only in case keep a fixed order among themselves.
QStringList SortedCaseInsensitively(QStringList names) {
    // Names equal apart from case fall back to QString's ordinal order, which makes the order
    // total, so the unstable std::sort still gives one result: "b", "B", "a" sorts to "a", "B",
    // "b".
    std::sort(names.begin(), names.end(), [](const QString& left, const QString& right) {
        const int order = QString::compare(left, right, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : left < right;
    });
    return names;
}

}  // namespace

bool IsPseudoFileSystem(QByteArrayView type) {
    // Kernel views, memory-backed and image file systems: nothing written there survives or
    // belongs to the operator. Removable media (vfat, exfat, ntfs, fuseblk, ext4) are real.
    static constexpr const char* kPseudoTypes[] = {
        "autofs",      "binfmt_misc", "bpf",      "cgroup",     "cgroup2",    "configfs",
        "debugfs",     "devpts",      "devtmpfs", "efivarfs",   "fusectl",    "fuse.gvfsd-fuse",
        "fuse.portal", "hugetlbfs",   "mqueue",   "nsfs",       "overlay",    "proc",
        "pstore",      "ramfs",       "rootfs",   "rpc_pipefs", "securityfs", "selinuxfs",
        "squashfs",    "sysfs",       "tmpfs",    "tracefs",
    };
    // Exact comparison of the type name: a type not in the list, such as "fuse.sshfs", counts as
    // real.
    return std::any_of(std::begin(kPseudoTypes), std::end(kPseudoTypes),
                       [type](const char* pseudo) { return type == QByteArrayView(pseudo); });
}

std::optional<QByteArray> DiskFiles::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; error() catches a read that stopped partway, so a
    // truncated file is never returned as if whole.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool DiskFiles::Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write cancels the save file, so the temporary file is dropped and the target keeps
    // its old contents.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DiskFiles::Append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    // flush moves Qt's buffer to the kernel and fsync moves it to the disk; the && chain stops at
    // the first failure, so a short write is never synced and gives false.
    return file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
}

bool DiskFiles::Remove(const QString& path) {
    // A failed remove still counts as success when nothing is at the path afterwards, so a file
    // that never existed gives true.
    return QFile::remove(path) || !QFileInfo::exists(path);
}

FolderCreation DiskFiles::CreateFolder(const QString& path) {
    // mkdir fails both when the path already exists and on real errors; the existence check tells
    // them apart, and a plain file at the path also reports Exists.
    if (QDir().mkdir(path)) return FolderCreation::Created;
    return QFileInfo::exists(path) ? FolderCreation::Exists : FolderCreation::Failed;
}

bool DiskFiles::FolderExists(const QString& path) {
    return QFileInfo(path).isDir();
}

bool DiskFiles::FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

std::unique_ptr<OutputFile> DiskFiles::OpenForWriting(const QString& path) {
    auto file = std::make_unique<SavedOutputFile>(path);
    if (!file->Open()) return nullptr;
    return file;
}

QStringList DiskFiles::Subfolders(const QString& folder) {
    return SortedCaseInsensitively(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
}

QStringList DiskFiles::FilesMatching(const QString& folder, const QString& pattern) {
    // Name filters ignore letter case unless QDir::CaseSensitive is given.
    return SortedCaseInsensitively(QDir(folder).entryList({pattern}, QDir::Files));
}

QList<Volume> DiskFiles::WritableVolumes() {
    // "/" is seeded first, named by its own path, so the duplicate check below drops the "/" mount
    // that mountedVolumes also reports.
    QList<Volume> volumes{{QStringLiteral("/"), QStringLiteral("/")}};
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // Skips volumes that are not mounted properly or not ready, and read-only mounts.
        if (!storage.isValid() || !storage.isReady() || storage.isReadOnly()) continue;
        if (IsPseudoFileSystem(storage.fileSystemType())) continue;
        const QString root = storage.rootPath();
        const QFileInfo rootInfo(root);
        // Single files bound into containers are mount points too.
        if (!rootInfo.isDir() || !rootInfo.isWritable()) continue;
        const bool listed =
            std::any_of(volumes.cbegin(), volumes.cend(),
                        [&root](const Volume& volume) { return volume.rootPath == root; });
        if (listed) continue;
        const QString name = storage.displayName();
        // A volume without a label is shown by its mount point.
        volumes.append({root, name.isEmpty() ? root : name});
    }
    return volumes;
}

QString DiskFiles::HomeFolder() {
    return QDir::homePath();
}

}  // namespace brantor::platform
