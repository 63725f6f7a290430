#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

#include "platform/files.h"

namespace brantor::testing_support {

// The real disk, except that writing a path with one of the failing suffixes fails and leaves
// the disk alone, as a full disk or a lost stick would.
struct FailingFiles : platform::DiskFiles {
    QStringList failingSuffixes;
    // Every path written successfully, in order.
    QStringList written;

    bool Write(const QString& path, const QByteArray& bytes) override {
        const bool fails =
            std::any_of(failingSuffixes.cbegin(), failingSuffixes.cend(),
                        [&path](const QString& suffix) { return path.endsWith(suffix); });
        if (fails || !DiskFiles::Write(path, bytes)) return false;
        written.append(path);
        return true;
    }
};

}  // namespace brantor::testing_support
