#include "platform/device_access.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace brantor::platform {

DeviceAccess ProbeDeviceAccess(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return {};
#else
    const QByteArray name = QFile::encodeName(path);
    // The effective user's rights, as open() will check them.
    const auto allowed = [&name](int mode) {
        return faccessat(AT_FDCWD, name.constData(), mode, AT_EACCESS) == 0;
    };
    return {allowed(F_OK), allowed(R_OK), allowed(W_OK)};
#endif
}

}  // namespace brantor::platform
