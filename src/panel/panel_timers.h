#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>

#include "platform/timing.h"

namespace brantor::panel {

// The panel's timers; a tick only raises the flag that the session's waits look at.
enum class PanelTimer {
    Update,       // Tim_Update: the next status poll of a measurement
    Measurement,  // Tim_Messung: the end of a measurement's wait
    AutoStart,    // Tim_AutoStart: the countdown of the automatic restart, every second
    DemoRamp,     // Tim_DemoRamp: the simulated current has risen or fallen
    DemoHold,     // Tim_DemoHold: the simulated plateau is over
};
inline constexpr int kPanelTimerCount = 5;

// How the session runs its timers and waits for them: Qt timers and the event loop in the
// window, a scripted clock in tests.
class PanelTimers {
  public:
    virtual ~PanelTimers() = default;
    // Starting a running timer restarts it. Every timer fires once, except AutoStart, which
    // fires every interval until stopped.
    virtual void Start(PanelTimer timer, std::chrono::milliseconds interval) = 0;
    virtual void Stop(PanelTimer timer) = 0;
    virtual bool IsActive(PanelTimer timer) const = 0;
    // Lets events (ticks, presses) happen until the condition holds.
    virtual void WaitUntil(const std::function<bool()>& condition) = 0;
};

// The timers on the event loop, their intervals through the program's timing scale.
class QtPanelTimers : public QObject, public PanelTimers {
    Q_OBJECT

  public:
    QtPanelTimers(platform::Timing timing, std::function<void(PanelTimer)> onTick);

    void Start(PanelTimer timer, std::chrono::milliseconds interval) override;
    void Stop(PanelTimer timer) override;
    bool IsActive(PanelTimer timer) const override;
    void WaitUntil(const std::function<bool()>& condition) override;

    QTimer Tim_Update;
    QTimer Tim_Messung;
    QTimer Tim_AutoStart;
    QTimer Tim_DemoRamp;
    QTimer Tim_DemoHold;

  private:
    QTimer& Of(PanelTimer timer) const { return *byTimer_[static_cast<std::size_t>(timer)]; }

    platform::Timing timing_;
    std::array<QTimer*, kPanelTimerCount> byTimer_;  // in the order of PanelTimer
};

}  // namespace brantor::panel
