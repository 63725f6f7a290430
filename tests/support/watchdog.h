#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace brantor::testing_support {

// Ends the test program when a test has waited past the limit for one step: a hang inside the
// program's own event loop, or a modal window nobody closes, would otherwise hold the suite
// until ctest gives up. Each new step starts the limit again.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::milliseconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The step now waited for, named in the message.
    void WaitingFor(std::string what);
    // What is on the screen meanwhile, for the message.
    void OnScreen(std::string what);

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::uint64_t steps_ = 0;
    std::string waitingFor_;
    std::string onScreen_;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace brantor::testing_support
