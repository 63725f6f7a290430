#pragma once

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

#include "panel/panel_state.h"
#include "panel/panel_timers.h"
#include "panel/settings_word.h"
#include "panel/status_lamps.h"

namespace brantor::link {
class InstrumentLink;
}

namespace brantor::platform {
class SettingsStore;
}

namespace brantor::panel {

// What the session shows while it talks to the instrument. The panel window implements it;
// tests record the calls.
class PanelView {
  public:
    virtual ~PanelView() = default;

    // Disable and enable the operating controls around an instrument operation.
    virtual void LockControls() = 0;
    virtual void UnlockControls() = 0;
    // The hourglass while the panel talks to the instrument; a true is always followed by a false.
    virtual void ShowBusy(bool busy) = 0;

    // The firmware version for the label; nullopt hides the label and the temperature switch,
    // which older firmware lacks.
    virtual void ShowFirmware(const std::optional<QString>& label) = 0;
    virtual void ShowSwitches(const SwitchTicks& ticks) = 0;
    virtual void ShowClampOn(bool on) = 0;
    virtual void ShowClampSensitivity(const QString& text) = 0;
    // Txt_Actual, the current last set.
    virtual void ShowActualCurrent(const QString& text) = 0;
    // The demo frame's boxes.
    virtual void ShowDemoCurrent(const QString& text) = 0;
    virtual void ShowDemoResistance(const QString& text) = 0;

    virtual void ShowLamps(const StatusLamps& lamps) = 0;
    virtual void ShowActivity(const QColor& colour) = 0;
};

// The panel without its widgets: its state and every conversation with the instrument. It
// reads only values that a call delivered: a read that fails leaves the state and the display
// as they were.
class PanelSession {
  public:
    PanelSession(PanelState& state, link::InstrumentLink& link, platform::SettingsStore& settings,
                 PanelView& view, PanelTimers& timers);

    // Demo mode starts from the current and resistance of the newest simulated record.
    void StartDemo();
    // The instrument's identity and settings, once when the panel opens.
    void ReadInstrumentSettings();
    // The settings parameters again, before every start of a measurement.
    void RefreshSettings();

    // No measurement runs when the panel opens.
    void ResetMeasurement();
    // One status poll: "TB", and the lamps set from the answer.
    void PollStatus();
    // A status tick of a measurement: the activity lamp blinks, the status is polled and the
    // timer runs again.
    void ServeStatusTick();
    // A timer's tick only raises its flag.
    void OnTick(PanelTimer timer);

    PanelState& State() { return state_; }

  private:
    void ReadSettingsParameters();

    PanelState& state_;
    link::InstrumentLink& link_;
    platform::SettingsStore& settings_;
    PanelView& view_;
    PanelTimers& timers_;
    QColor activity_;
    std::chrono::milliseconds statusInterval_{500};
};

}  // namespace brantor::panel
