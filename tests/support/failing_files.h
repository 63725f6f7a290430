#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

#include "platform/files.h"

namespace brantor::testing_support {

// The real disk, except that writing a path with one of the failing suffixes fails and leaves
// the disk alone, as a full disk or a lost stick would.
struct FailingFiles : platform::DiskFiles {
    QStringList failingSuffixes;
    // Every path written successfully, in order.
    QStringList written;

    bool Write(const QString& path, const QByteArray& bytes) override {
        if (HasFailingSuffix(path) || !DiskFiles::Write(path, bytes)) return false;
        written.append(path);
        return true;
    }

    bool Append(const QString& path, const QByteArray& bytes) override {
        return !HasFailingSuffix(path) && DiskFiles::Append(path, bytes);
    }

    // A file with a failing suffix cannot be created; one ending in writeFailingSuffix is created
    // but its first write fails, as on a full disk.
    std::unique_ptr<platform::OutputFile> OpenForWriting(const QString& path) override {
        if (HasFailingSuffix(path)) return nullptr;
        std::unique_ptr<platform::OutputFile> file = DiskFiles::OpenForWriting(path);
        if (file && !writeFailingSuffix.isEmpty() && path.endsWith(writeFailingSuffix))
            return std::make_unique<FullDiskFile>(std::move(file));
        return file;
    }
    QString writeFailingSuffix;

  private:
    struct FullDiskFile : platform::OutputFile {
        explicit FullDiskFile(std::unique_ptr<platform::OutputFile> file) : file(std::move(file)) {}
        bool Write(const QByteArray&) override { return false; }
        bool Commit() override { return false; }
        QString ErrorText() const override { return QStringLiteral("No space left on device"); }
        std::unique_ptr<platform::OutputFile> file;  // dropped uncommitted
    };

    bool HasFailingSuffix(const QString& path) const {
        return std::any_of(failingSuffixes.cbegin(), failingSuffixes.cend(),
                           [&path](const QString& suffix) { return path.endsWith(suffix); });
    }
};

}  // namespace brantor::testing_support
