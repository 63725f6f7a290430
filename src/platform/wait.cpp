#include "platform/wait.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace brantor::platform {

void WaitUntil(const std::function<bool()>& condition) {
    while (!condition()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace brantor::platform
