#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

#include "panel/connection_status.h"
#include "panel/operation_link.h"
#include "panel/panel_state.h"
#include "panel/panel_timers.h"
#include "panel/settings_word.h"
#include "panel/status_lamps.h"
#include "platform/ui.h"
#include "records/instrument_memory.h"
#include "records/test_object.h"

namespace brantor::link {
class InstrumentLink;
}

namespace brantor::platform {
class SettingsStore;
}

namespace brantor::panel {

// What only the panel's frame can do for the session: lock its controls, show the busy pointer,
// tell the operator and ask. Everything the parts show they hear from the session's signals.
// The panel window implements it; tests record the calls.
class PanelView {
  public:
    virtual ~PanelView() = default;

    // Disable and enable the operating controls around an instrument operation.
    virtual void LockControls() = 0;
    virtual void UnlockControls() = 0;
    // The hourglass while the panel talks to the instrument, for as long as the guard lives;
    // guards nest.
    [[nodiscard]] virtual platform::BusyPointer ShowBusy() = 0;

    // "The measurement could not be read."
    virtual void TellRecordNotRead() = 0;
    // A slot of the instrument's memory that could not be read or erased: the operation stopped.
    virtual void TellSlotNotRead(int slot) = 0;
    virtual void TellSlotNotErased(int slot) = 0;
    // The line went during a continuous run: the instrument may still be measuring.
    virtual void TellConnectionLost() = 0;
};

// The panel without its widgets: its state and every conversation with the instrument, whose
// records it lists into the test object. It reads only values that a call delivered: a read that
// fails leaves the state and the display as they were.
class PanelSession : public QObject {
    Q_OBJECT

  public:
    PanelSession(PanelState& state, link::InstrumentLink& link, platform::SettingsStore& settings,
                 records::TestObject& object, PanelView& view, PanelTimers& timers);

    // Demo mode starts from the current and resistance of the newest simulated record.
    void StartDemo();
    // The instrument's identity and settings, once when the panel opens.
    void ReadInstrumentSettings();
    // The settings parameters again, before every start of a measurement.
    void RefreshSettings();

    // No measurement runs when the panel opens.
    void ResetMeasurement();

    // Start/Stop: starts a measurement, or asks a continuous one to stop. Skipped while another
    // operation runs. The measurement begins before the settings are read again for it.
    void StartPressed();
    // One measurement as the countdown starts it: single, or continuous until a stop request,
    // with the controls locked as for Start. Skipped while another operation runs.
    void RunMeasurement();
    // The newest record into the displays and, with a test object open, its list, named after
    // the plan's next point when there is a plan; false when it could not be read.
    bool FetchRecord();
    // "Automatic start" or "Single measurement" chosen.
    void ChooseAutoRestart(bool automatic);
    // Txt_Zyklus confirmed: the cycle time and the countdown taken from its text, with the
    // controls locked for the moment unless an operation holds them already; the text it shows
    // then.
    QString ValidateCycleTime(const QString& text);
    // The demo frame's boxes confirmed: the simulated current (5..600 A) and resistance
    // (0..999.9 milliohm); a text that is no number gives the middle of the range.
    void TakeDemoCurrent(const QString& text);
    void TakeDemoResistance(const QString& text);

    // The instrument's settings (session_settings.cpp). Nothing is written while another
    // operation runs; a control that was changed then shows its state again.
    // A preset box confirmed: bounded and shown again; nothing is sent.
    void ValidatePreset(int row, const QString& text);
    // A preset button: the current set on the instrument, then, with "Immediate start", a
    // measurement.
    void PresetPressed(int row, bool immediateStart);
    // The clamp sensitivity confirmed by its button or Enter, written at once.
    void SetClampSensitivity(const QString& text);
    // A switch of the settings word (its bit) or of the clamp clicked, a date order chosen.
    // Not while the panel sets them from instrument data, nor while the word is unknown.
    void SwitchClicked(int bit, bool ticked);
    void ClampSwitchClicked(bool ticked);
    void DateOrderChosen(DateOrder order);
    // The instrument prints on its own printer.
    void PrintPressed();

    // The instrument's memory (session_memory.cpp). Every stored record, slot 99 down to 0, at the
    // top of the test object's list, open or not, the display counting the slots down; it stops
    // at a slot that cannot be read, keeping the rows read before it.
    void ReadMemory();
    // The memory erased, slotErased told of each slot and answering whether to go on; nothing
    // when another operation runs.
    std::optional<records::EraseResult> EraseMemory(
        const std::function<bool(int slot)>& slotErased);
    // An instrument operation runs; the panel closes only after it.
    bool Busy() const { return operation_ != Operation::None; }
    // A running continuous measurement is asked to stop.
    void RequestStop();
    // The panel is to close: a running continuous measurement is asked to stop, and one that has
    // not sent its first frame yet ends without sending it.
    void RequestClose();

    // One status poll: "TB", and the lamps set from the answer.
    void PollStatus();
    // A status tick of a measurement: the activity lamp blinks, the status is polled and the
    // timer runs again.
    void ServeStatusTick();
    // A timer's tick only raises its flag.
    void OnTick(PanelTimer timer);

    PanelState& State() { return state_; }
    const InstrumentIdentity& Identity() const { return identity_; }

  signals:
    // The firmware version for the label; nullopt hides the label and the temperature switch,
    // which older firmware lacks.
    void FirmwareRead(const std::optional<QString>& label);
    // What is known of the instrument, each time more of it has been read.
    void IdentityChanged(const InstrumentIdentity& identity);
    // The line found lost by an operation (true), or answering again at the first transaction
    // that succeeds after that (false).
    void LineLostChanged(bool lost);
    // The switches of the settings word as read, or put back after a click that wrote nothing;
    // the same for the clamp and the date order.
    void SwitchesChanged(const SwitchTicks& ticks);
    void ClampOnChanged(bool on);
    void DateOrderChanged(DateOrder order);
    void ClampSensitivityChanged(const QString& text);
    // Txt_Actual, the current last set.
    void ActualCurrentChanged(const QString& text);
    // A preset row's box, bounded.
    void PresetChanged(int row, const QString& text);
    // The demo frame's boxes.
    void DemoCurrentChanged(const QString& text);
    void DemoResistanceChanged(const QString& text);

    // The lamps of a status word read.
    void LampsRead(const StatusLamps& lamps);
    void ActivityChanged(const QColor& colour);
    // The end of a pulse: the three pulse lamps dark.
    void PulseEnded();
    // The displays of a record: resistance and measuring current, and the clamp current.
    void ResistanceChanged(const QString& text);
    void MeasuringCurrentChanged(const QString& text);
    void ClampCurrentChanged(const QString& text);
    // Start/Stop alone, apart from the locking: it stops a continuous run.
    void StartEnabledChanged(bool enabled);
    // The seconds left to the automatic restart.
    void CountdownChanged(int seconds);

    // The readout has read every slot and listed this many records; none: the memory is empty.
    void MemoryRead(int records);
    // The erase has emptied every slot.
    void MemoryErased();
    // An instrument operation begins: what the panel said of the one before is over.
    void OperationBegun();
    // An instrument operation has ended; a close asked for meanwhile may take effect now.
    void OperationEnded();

  private:
    enum class Operation { None, StartUp, Measurement, Writing, Readout, Erasing };

    // An operation begins before its first frame and ends after its last: the controls are
    // locked for it, and the line is tried anew.
    void BeginOperation(Operation operation);
    void EndOperation();
    // The measurement of an operation begun: single, or continuous until a stop request or a
    // lost line, then the record fetched.
    void Measure();

    void ReadSettingsParameters();
    // The settings word once a read of it has succeeded.
    std::optional<int> KnownSettingsWord() const;
    bool Continuous() const;
    // How records are read now: variant, settings word, the demo current and sensitivity.
    records::RecordQuery RecordQueryNow() const;
    void RunContinuous();
    void RunSingle();
    void ServeCountdownTick();
    QString ClampCurrentText();
    // The serial number a record was read with.
    void KnowSerialNumber(int serialNumber);
    // Writes of the settings (session_settings.cpp): T8, the writes, T7, with the controls locked.
    void WriteSettings(const std::function<void()>& writes);
    // Demo mode (session_demo.cpp).
    void FileSimulatedRecord();
    void StepSimulatedPulse();
    bool SimulatedPulseMoved() const;

    PanelState& state_;
    OperationLink link_;
    platform::SettingsStore& settings_;
    records::TestObject& object_;
    PanelView& view_;
    PanelTimers& timers_;
    QColor activity_;
    std::chrono::milliseconds statusInterval_{500};
    Operation operation_ = Operation::None;
    bool closing_ = false;  // asked to close during the operation under way
    InstrumentIdentity identity_;
    // The simulated pulse: 0 rising or idle, 1 risen, 2 holding or falling, 3 fallen.
    int demoState_ = 0;
    bool demoHoldElapsed_ = false;
};

}  // namespace brantor::panel
