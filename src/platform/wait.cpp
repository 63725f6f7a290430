#include "platform/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <optional>

namespace brantor::platform {

bool WaitUntil(const std::function<bool()>& condition, QDeadlineTimer deadline) {
    // Wakes the dispatcher at the deadline, should nothing else happen by then. A wait without
    // one (every transaction's) makes no timer.
    std::optional<QTimer> wake;
    if (!deadline.isForever()) {
        wake.emplace();
        wake->setSingleShot(true);
        wake->setTimerType(Qt::PreciseTimer);
        wake->start(std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)));
    }
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace brantor::platform
