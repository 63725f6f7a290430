/*
 * A watchdog thread waits on a condition variable for the current step to change. If neither a new
 * step nor the end arrives within the limit, it prints the step and the screen note to stderr and
 * aborts the process. WaitingFor bumps a step counter and wakes the thread; the destructor sets
 * done_ and joins.
 */
#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace brantor::testing_support {

Watchdog::Watchdog(std::chrono::milliseconds limit)
    : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          while (!done_) {
              const std::uint64_t step = steps_;
              // Waits for a change from this snapshot, so spurious wakeups do not count, and
              // OnScreen, which neither notifies nor counts, never restarts the limit; false means
              // time ran out.
              if (!changed_.wait_for(lock, limit, [&] { return done_ || steps_ != step; })) {
                  std::fprintf(stderr, "Waited %lld ms for %s; on the screen: %s\n",
                               static_cast<long long>(limit.count()), waitingFor_.c_str(),
                               onScreen_.empty() ? "nothing noted" : onScreen_.c_str());
                  std::abort();
              }
          }
      }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_one();
    // The thread sees done_ at its next wake and returns, so join does not block for the rest of
    // the limit.
    thread_.join();
}

void Watchdog::WaitingFor(std::string what) {
    {
        const std::lock_guard lock(mutex_);
        waitingFor_ = std::move(what);
        ++steps_;
    }
    changed_.notify_one();
}

void Watchdog::OnScreen(std::string what) {
    const std::lock_guard lock(mutex_);
    onScreen_ = std::move(what);
}

}  // namespace brantor::testing_support
