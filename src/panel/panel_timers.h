#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

#include "platform/timing.h"

namespace brantor::panel {

// The panel's timers; a tick only raises the flag that the session's waits look at.
enum class PanelTimer {
    Update,       // Tim_Update: the next status poll of a measurement
    Measurement,  // Tim_Messung: the end of a measurement's wait
};

// How the session starts and stops its timers: Qt timers in the window, a scripted clock in
// tests.
class PanelTimers {
  public:
    virtual ~PanelTimers() = default;
    // Single-shot; starting a running timer restarts it.
    virtual void Start(PanelTimer timer, std::chrono::milliseconds interval) = 0;
    virtual void Stop(PanelTimer timer) = 0;
};

// The timers on the event loop, their intervals through the program's timing scale.
class QtPanelTimers : public QObject, public PanelTimers {
    Q_OBJECT

  public:
    QtPanelTimers(platform::Timing timing, std::function<void(PanelTimer)> onTick);

    void Start(PanelTimer timer, std::chrono::milliseconds interval) override;
    void Stop(PanelTimer timer) override;

    QTimer Tim_Update;
    QTimer Tim_Messung;

  private:
    QTimer& Of(PanelTimer timer);

    platform::Timing timing_;
};

}  // namespace brantor::panel
