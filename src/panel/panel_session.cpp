/*
 * Holds the panel's conversations with the instrument, sending every frame through an
 * OperationLink that wraps the shared link, and turns the values read into PanelState fields and
 * signals for the widgets. BeginOperation and EndOperation bracket each conversation: the first
 * resets the wrapper's lost flag and locks the controls, and the second unlocks them and leaves
 * Busy() false. Start-up reads the identity and then the settings; RefreshSettings repeats only
 * the settings part. Timer ticks set flags in the state or advance the simulated pulse.
 */
#include "panel/panel_session.h"

#include <QScopedValueRollback>

#include "link/command_catalogue.h"
#include "link/instrument_link.h"
#include "panel/startup_rules.h"
#include "platform/settings_store.h"
#include "records/number_pattern.h"
#include "records/record_slots.h"

namespace brantor::panel {
namespace {

namespace address = link::address;

// Demo mode plays an instrument with current firmware.
constexpr int kDemoFirmware = 999;

}  // namespace

PanelSession::PanelSession(PanelState& state, link::InstrumentLink& link,
                           platform::SettingsStore& settings, records::TestObject& object,
                           PanelView& view, PanelTimers& timers)
    : state_(state),
      link_(link, settings, [this](bool lost) { emit LineLostChanged(lost); }),
      settings_(settings),
      object_(object),
      view_(view),
      timers_(timers),
      activity_(kAlarmOff) {}

void PanelSession::StartDemo() {
    // Without the record pointer, none of the demo values change.
    const std::optional<std::int32_t> pointer = link_.ReadParam16(address::kRecordPointer).value;
    if (!pointer) return;
    // The newest slot decides which stored demo record's value, unit and current are restored.
    const int slot = records::NewestSlot(*pointer);
    const auto stored = [this, slot](records::DemoRecordField field) {
        return settings_.Read(link::kMirrorSection, records::DemoRecordKey(slot, field));
    };
    const DemoValues values = RestoredDemoValues(stored(records::DemoRecordField::Value),
                                                 stored(records::DemoRecordField::Unit),
                                                 stored(records::DemoRecordField::Current));
    state_.DemoResistance = values.resistance;
    state_.DemoCurrent = values.current;
    emit DemoResistanceChanged(records::FormatNumber(values.resistance, u"##0.###0"));
    emit DemoCurrentChanged(QString::number(values.current));
}

void PanelSession::BeginOperation(Operation operation) {
    // A close request belongs only to the operation under way, so each operation begins with none.
    operation_ = operation;
    closing_ = false;
    link_.BeginOperation();
    view_.LockControls();
    emit OperationBegun();
}

void PanelSession::EndOperation() {
    // operation_ is cleared before OperationEnded, so handlers of that signal already see Busy()
    // as false.
    operation_ = Operation::None;
    view_.UnlockControls();
    emit OperationEnded();
}

void PanelSession::ReadInstrumentSettings() {
    // Loading stays true until every return of this method, the early one included, and is then
    // put back to its earlier value.
    const QScopedValueRollback loading(state_.Loading, true);
    BeginOperation(Operation::StartUp);
    const platform::BusyPointer busy = view_.ShowBusy();

    std::optional<std::int32_t> firmware;
    if (link_.DemoMode()) {
        firmware = kDemoFirmware;
        // In demo mode a parameter write reaches only the mirror, which stands in for the memory.
        link_.WriteParam16(address::kRiseTime, records::kDemoRiseTime);
        link_.WriteParam16(address::kHoldTime, records::kDemoHoldTime);
        link_.WriteParam16(address::kFallTime, records::kDemoFallTime);
    } else {
        // A failed first transaction ends the operation before anything is read, so the controls
        // unlock again.
        if (!link_.Transact("A3", 0, 0)) {
            // No instrument: the panel keeps what it shows and reads nothing.
            EndOperation();
            return;
        }
        link_.Transact("T7", 0, 0);
        // Without an answer the panel has no firmware number and leaves the label as it is.
        firmware = link_.Transact("T9", link::kFirmwareNumberItem, 0).value;
    }
    // Only a known firmware number updates the label and the identity.
    if (firmware) {
        emit FirmwareRead(FirmwareLabelText(*firmware));
        identity_.firmware = firmware;
        emit IdentityChanged(identity_);
    }

    // The settings are read inside the operation, while the controls are still locked.
    ReadSettingsParameters();

    EndOperation();
}

void PanelSession::RefreshSettings() {
    const QScopedValueRollback loading(state_.Loading, true);
    ReadSettingsParameters();
}

// The settings word, the clamp, the set current and the pulse times, into state and switches.
void PanelSession::ReadSettingsParameters() {
    const bool demo = link_.DemoMode();

    if (const std::optional<std::int32_t> word = link_.ReadParam16(address::kSettingsWord).value) {
        // Only the low 16 bits are kept: a read of -2 becomes 65534.
        state_.SettingsWord = *word & 0xFFFF;
        state_.SettingsWordKnown = true;
        // The simulated instrument has none of these; the word is written back without them.
        if (demo) state_.SettingsWord &= ~settings_bit::kInstrumentOnly;
        emit SwitchesChanged(SwitchTicksOf(state_.SettingsWord));
    }
    if (demo) {
        // In demo mode the clamp is never read, and ClampOnChanged is not emitted.
        state_.ClampOn = false;
    } else if (const std::optional<std::int32_t> clamp =
                   link_.ReadParam16(address::kClampOn).value) {
        state_.ClampOn = *clamp != 0;
        emit ClampOnChanged(state_.ClampOn);
    }

    if (const std::optional<std::int32_t> sensitivity =
            link_.ReadParam16(address::kClampSensitivity).value) {
        state_.ClampSensitivityRaw = *sensitivity;
        // The raw value is in hundredths: 250 is formatted as 2.5.
        emit ClampSensitivityChanged(
            records::FormatNumber(state_.ClampSensitivityRaw / 100.0, u"#0.#0"));
    }

    if (demo) {
        emit ActualCurrentChanged(QString::number(state_.DemoCurrent));
    } else if (const std::optional<std::int32_t> current =
                   link_.ReadParam16(address::kSetCurrent).value) {
        const QString text = SetCurrentText(*current);
        emit ActualCurrentChanged(text);
        // The same text also fills the demo current box.
        emit DemoCurrentChanged(text);
    }

    // Each pulse time is read on its own; one that fails keeps its earlier value while the others
    // update.
    for (const auto& [parameter, time] : {std::pair{address::kRiseTime, &state_.RiseTime},
                                          std::pair{address::kHoldTime, &state_.HoldTime},
                                          std::pair{address::kFallTime, &state_.FallTime}}) {
        if (const std::optional<std::int32_t> value = link_.ReadParam16(parameter).value)
            *time = *value;
    }
}

void PanelSession::ResetMeasurement() {
    timers_.Stop(PanelTimer::Measurement);
    timers_.Stop(PanelTimer::Update);
    state_.MeasureTimeUp = false;
    state_.UpdateDue = false;
    state_.AutoRestart = false;
    state_.StopRequested = false;
    state_.ContinuousRunning = false;
}

void PanelSession::PollStatus() {
    // After a failed poll the lamps keep what the last answer showed.
    const std::optional<std::int32_t> status = link_.Transact("TB", 0, state_.DemoStatusWord).value;
    // Only the low byte of the answer decides the lamps.
    if (status) emit LampsRead(LampsForStatus(*status & 0xFF));
}

void PanelSession::ServeStatusTick() {
    // The activity lamp toggles on every tick, whether or not the poll succeeds.
    activity_ = ToggledActivity(activity_);
    emit ActivityChanged(activity_);
    PollStatus();
    // UpdateDue is cleared before the timer restarts, so only the timer's next tick raises it
    // again.
    state_.UpdateDue = false;
    timers_.Start(PanelTimer::Update, statusInterval_);
}

void PanelSession::OnTick(PanelTimer timer) {
    switch (timer) {
        case PanelTimer::Update:
            state_.UpdateDue = true;
            break;
        case PanelTimer::Measurement:
            state_.MeasureTimeUp = true;
            break;
        case PanelTimer::AutoStart:
            ServeCountdownTick();
            break;
        case PanelTimer::DemoRamp:
            // Risen, or fallen; the measurement's loop takes it from there.
            if (demoState_ == 0 || demoState_ == 2) ++demoState_;
            break;
        case PanelTimer::DemoHold:
            demoHoldElapsed_ = true;
            break;
    }
}

}  // namespace brantor::panel
