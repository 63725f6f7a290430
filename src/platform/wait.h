#pragma once

#include <QDeadlineTimer>

#include <functional>

namespace brantor::platform {

// Lets the event loop run until the condition holds or the deadline has passed; true when the
// condition holds. Sleeps in the event dispatcher between events, so a wait costs no CPU;
// whatever the condition waits for must arrive as an event (a timer tick, data on a port, a
// posted event).
bool WaitUntil(const std::function<bool()>& condition, QDeadlineTimer deadline);

}  // namespace brantor::platform
