#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

#include <cstdio>

namespace brantor::testing_support {

// The window as shown, into the folder under the name, then closed; tells which file it wrote or
// could not. For the programs that draw the pictures of docs/.
inline bool SaveShot(QWidget& window, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const bool saved = window.grab().save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "cannot write",
                 qPrintable(path));
    window.close();
    return saved;
}

}  // namespace brantor::testing_support
