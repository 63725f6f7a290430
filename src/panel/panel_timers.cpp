/*
 * Binds each PanelTimer value to its QTimer member through byTimer_, whose order must follow the
 * enum, and reports every timeout to the onTick callback with the timer's value. Each interval
 * passes through timing_.Scaled before the timer starts.
 */
#include "panel/panel_timers.h"

#include "platform/wait.h"

namespace brantor::panel {

QtPanelTimers::QtPanelTimers(platform::Timing timing, std::function<void(PanelTimer)> onTick)
    : timing_(timing),
      byTimer_{&Tim_Update, &Tim_Messung, &Tim_AutoStart, &Tim_DemoRamp, &Tim_DemoHold} {
    const std::pair<PanelTimer, const char*> names[] = {{PanelTimer::Update, "Tim_Update"},
                                                        {PanelTimer::Measurement, "Tim_Messung"},
                                                        {PanelTimer::AutoStart, "Tim_AutoStart"},
                                                        {PanelTimer::DemoRamp, "Tim_DemoRamp"},
                                                        {PanelTimer::DemoHold, "Tim_DemoHold"}};
    for (const auto& [timer, name] : names) {
        QTimer& qtTimer = Of(timer);
        qtTimer.setObjectName(QString::fromLatin1(name));
        // Only AutoStart repeats; every other timer fires once per Start.
        qtTimer.setSingleShot(timer != PanelTimer::AutoStart);
        qtTimer.setTimerType(Qt::PreciseTimer);
        connect(&qtTimer, &QTimer::timeout, this, [onTick, timer] { onTick(timer); });
    }
}

void QtPanelTimers::Start(PanelTimer timer, std::chrono::milliseconds interval) {
    Of(timer).start(timing_.Scaled(interval));
}

void QtPanelTimers::Stop(PanelTimer timer) {
    Of(timer).stop();
}

bool QtPanelTimers::IsActive(PanelTimer timer) const {
    return Of(timer).isActive();
}

void QtPanelTimers::WaitUntil(const std::function<bool()>& condition) {
    // With QDeadlineTimer::Forever as the deadline, no time limit is set on this wait.
    platform::WaitUntil(condition, QDeadlineTimer::Forever);
}

}  // namespace brantor::panel
