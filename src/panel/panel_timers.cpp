#include "panel/panel_timers.h"

namespace brantor::panel {

QtPanelTimers::QtPanelTimers(platform::Timing timing, std::function<void(PanelTimer)> onTick)
    : timing_(timing) {
    Tim_Update.setObjectName(QStringLiteral("Tim_Update"));
    Tim_Messung.setObjectName(QStringLiteral("Tim_Messung"));
    for (const PanelTimer timer : {PanelTimer::Update, PanelTimer::Measurement}) {
        QTimer& qtTimer = Of(timer);
        qtTimer.setSingleShot(true);
        qtTimer.setTimerType(Qt::PreciseTimer);
        connect(&qtTimer, &QTimer::timeout, this, [onTick, timer] { onTick(timer); });
    }
}

QTimer& QtPanelTimers::Of(PanelTimer timer) {
    return timer == PanelTimer::Update ? Tim_Update : Tim_Messung;
}

void QtPanelTimers::Start(PanelTimer timer, std::chrono::milliseconds interval) {
    Of(timer).start(timing_.Scaled(interval));
}

void QtPanelTimers::Stop(PanelTimer timer) {
    Of(timer).stop();
}

}  // namespace brantor::panel
