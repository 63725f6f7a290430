#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace brantor::platform {

enum class FolderCreation { Created, Exists, Failed };

// A mounted file system the operator may keep profiles on.
struct Volume {
    QString rootPath;  // "/" or the mount point, without a trailing separator except for "/"
    QString displayName;
};

// A kernel view, a memory-backed or an image file system ("proc", "tmpfs", "overlay",
// "squashfs", ...): no place for profiles, so WritableVolumes leaves it out.
bool IsPseudoFileSystem(QByteArrayView type);

// A file being written: what is written goes to a temporary file beside it, which replaces the
// file only when Commit succeeds. Dropped without Commit, the old file stays as it was.
class OutputFile {
  public:
    virtual ~OutputFile() = default;
    // False when the bytes could not all be written (a full disk); the file is then not committed.
    virtual bool Write(const QByteArray& bytes) = 0;
    virtual bool Commit() = 0;
    // Why the last Write or Commit failed.
    virtual QString ErrorText() const = 0;
};

// The files of test objects: read whole, written whole, folders and their listings. Paths use
// "/" as separator. The program gets the disk; tests may put a double in between.
class Files {
  public:
    virtual ~Files() = default;
    // The whole file; nullopt when it cannot be opened or read.
    virtual std::optional<QByteArray> Read(const QString& path) = 0;
    // Replaces the file whole through a temporary file beside it, so that a crash or a full disk
    // leaves the old file or the new one; false when anything failed, the old file then intact.
    virtual bool Write(const QString& path, const QByteArray& bytes) = 0;
    // Adds the bytes at the end of the file, which is created when missing, and returns only once
    // the disk has them, so that a crash a moment later keeps them; false when anything failed.
    virtual bool Append(const QString& path, const QByteArray& bytes) = 0;
    // Deletes a file; true when it is gone, also when there was none.
    virtual bool Remove(const QString& path) = 0;
    // Creates one folder inside an existing one.
    virtual FolderCreation CreateFolder(const QString& path) = 0;
    virtual bool FolderExists(const QString& path) = 0;
    virtual bool FileExists(const QString& path) = 0;
    // A file to be written bit by bit and replaced whole at the end; nullptr when it cannot be
    // created there.
    virtual std::unique_ptr<OutputFile> OpenForWriting(const QString& path) = 0;
    // Names of the folders inside a folder, without "." and "..", sorted case-insensitively.
    virtual QStringList Subfolders(const QString& folder) = 0;
    // Names of the files inside a folder that match a wildcard pattern ("*.mvs"), letter case
    // ignored, sorted case-insensitively.
    virtual QStringList FilesMatching(const QString& folder, const QString& pattern) = 0;
    // The root folder first, then the mounted volumes of real file systems that the user can
    // write to (a USB stick appears), each once.
    virtual QList<Volume> WritableVolumes() = 0;
    virtual QString HomeFolder() = 0;
};

// The real disk.
class DiskFiles : public Files {
  public:
    std::optional<QByteArray> Read(const QString& path) override;
    bool Write(const QString& path, const QByteArray& bytes) override;
    bool Append(const QString& path, const QByteArray& bytes) override;
    bool Remove(const QString& path) override;
    FolderCreation CreateFolder(const QString& path) override;
    bool FolderExists(const QString& path) override;
    bool FileExists(const QString& path) override;
    std::unique_ptr<OutputFile> OpenForWriting(const QString& path) override;
    QStringList Subfolders(const QString& folder) override;
    QStringList FilesMatching(const QString& folder, const QString& pattern) override;
    QList<Volume> WritableVolumes() override;
    QString HomeFolder() override;
};

}  // namespace brantor::platform
