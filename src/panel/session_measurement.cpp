// The measurement cycle of the panel session: Start/Stop, single and continuous measurements,
// the automatic restart, and fetching the newest record into the test object.

#include "link/command_catalogue.h"
#include "link/instrument_link.h"
#include "panel/cycle_time.h"
#include "panel/panel_session.h"
#include "records/number_pattern.h"
#include "records/read_record.h"

namespace brantor::panel {
namespace {

using namespace std::chrono_literals;

constexpr auto kSingleStatusInterval = 500ms;
constexpr auto kContinuousStatusInterval = 1000ms;
constexpr auto kAfterThePulse = 1000ms;
constexpr auto kContinuousTail = 4000ms;
constexpr auto kCountdownTick = 1000ms;

}  // namespace

std::optional<int> PanelSession::KnownSettingsWord() const {
    return state_.SettingsWordKnown ? std::optional(state_.SettingsWord) : std::nullopt;
}

// Continuous mode is the instrument's, and unknown until its settings word has been read.
bool PanelSession::Continuous() const {
    return (KnownSettingsWord().value_or(0) & settings_bit::kContinuousMode) != 0;
}

void PanelSession::StartPressed() {
    // The stop request comes first: nothing of a new start runs inside a measurement.
    if (operation_ == Operation::Measurement) {
        if (state_.ContinuousRunning) RequestStop();
        return;
    }
    if (Busy()) return;
    BeginOperation(Operation::Measurement);
    {
        // The mode and the pulse times as the instrument has them now.
        const platform::BusyPointer busy = view_.ShowBusy();
        RefreshSettings();
    }
    if (!closing_) Measure();
    EndOperation();
}

void PanelSession::RunMeasurement() {
    if (Busy()) return;
    BeginOperation(Operation::Measurement);
    Measure();
    EndOperation();
}

void PanelSession::RequestStop() {
    if (!state_.ContinuousRunning) return;
    state_.StopRequested = true;
    state_.ContinuousRunning = false;
    // Nothing to press during the tail of the run.
    emit StartEnabledChanged(false);
}

void PanelSession::RequestClose() {
    if (Busy()) closing_ = true;
    RequestStop();
}

void PanelSession::Measure() {
    const bool continuous = Continuous();
    if (continuous) {
        // The same button stops a continuous run, from the moment it is enabled: a press while
        // the start waits for its answer is the stop request.
        state_.ContinuousRunning = true;
        emit StartEnabledChanged(true);
    }
    link_.Transact("A0", 0, 0);
    activity_ = kAlarmOn;
    emit ActivityChanged(activity_);
    state_.MeasureTimeUp = false;
    if (continuous) {
        RunContinuous();
    } else {
        RunSingle();
    }
    if (state_.AutoRestart && !timers_.IsActive(PanelTimer::AutoStart))
        timers_.Start(PanelTimer::AutoStart, kCountdownTick);
    activity_ = kAlarmOff;
    emit ActivityChanged(activity_);
    emit PulseEnded();
}

void PanelSession::RunSingle() {
    const std::chrono::milliseconds pulse(state_.RiseTime + state_.HoldTime + state_.FallTime);
    timers_.Start(PanelTimer::Measurement, pulse + kAfterThePulse);
    state_.UpdateDue = false;
    statusInterval_ = kSingleStatusInterval;
    timers_.Start(PanelTimer::Update, statusInterval_);
    const bool demo = link_.DemoMode();
    if (demo) FileSimulatedRecord();
    // A lost line ends the wait: the record cannot be read, and saying so need not wait.
    while (!state_.MeasureTimeUp && !link_.LineLost()) {
        timers_.WaitUntil([this, demo] {
            return state_.MeasureTimeUp || state_.UpdateDue || (demo && SimulatedPulseMoved());
        });
        if (demo) StepSimulatedPulse();
        if (state_.UpdateDue) ServeStatusTick();
    }
    timers_.Stop(PanelTimer::Update);
    timers_.Stop(PanelTimer::Measurement);
    FetchRecord();
}

void PanelSession::RunContinuous() {
    state_.UpdateDue = false;
    statusInterval_ = kContinuousStatusInterval;
    timers_.Start(PanelTimer::Update, statusInterval_);
    // A stop requested before the start had ended fetches nothing: the stop follows at once.
    std::optional<std::int32_t> pointer;
    if (!state_.StopRequested) pointer = link_.ReadParam16(link::address::kRecordPointer).value;
    while (!state_.StopRequested && !link_.LineLost()) {
        timers_.WaitUntil([this] { return state_.StopRequested || state_.UpdateDue; });
        if (!state_.UpdateDue) continue;
        activity_ = ToggledActivity(activity_);
        emit ActivityChanged(activity_);
        // On every second tick: a new record filed is one the pointer has moved past. A failed
        // read keeps the pointer remembered.
        if (activity_ == kAlarmOn) {
            const std::optional<std::int32_t> now =
                link_.ReadParam16(link::address::kRecordPointer).value;
            // A record that cannot be read ends the run as a stop request does.
            if (now && pointer && *now != *pointer && !FetchRecord()) RequestStop();
            if (now) pointer = now;
        }
        PollStatus();
        state_.UpdateDue = false;
        timers_.Start(PanelTimer::Update, statusInterval_);
    }
    if (link_.LineLost()) {
        // No stop can reach the instrument: the operator must stop it there.
        timers_.Stop(PanelTimer::Update);
        state_.ContinuousRunning = false;
        state_.StopRequested = false;
        emit StartEnabledChanged(false);
        view_.TellConnectionLost();
        return;
    }
    timers_.Start(PanelTimer::Measurement, kContinuousTail);
    link_.Transact("A0", 0, 0);
    while (!state_.MeasureTimeUp) {
        timers_.WaitUntil([this] { return state_.MeasureTimeUp || state_.UpdateDue; });
        if (state_.UpdateDue) ServeStatusTick();
    }
    timers_.Stop(PanelTimer::Update);
    state_.ContinuousRunning = false;
    state_.StopRequested = false;
}

void PanelSession::ChooseAutoRestart(bool automatic) {
    state_.AutoRestart = automatic;
    if (automatic) emit CountdownChanged(state_.Countdown);
}

QString PanelSession::ValidateCycleTime(const QString& text) {
    // Inside an operation its own locking holds, Start/Stop as the stop of a continuous run
    // included.
    const bool lockHere = !Busy();
    if (lockHere) view_.LockControls();
    const CycleTimeEntry entry = [this, &text] {
        const platform::BusyPointer busy = view_.ShowBusy();
        return ValidatedCycleTime(text, state_.Countdown);
    }();
    state_.CycleTime = entry.cycleTime;
    state_.Countdown = entry.countdown;
    if (lockHere) view_.UnlockControls();
    return entry.text;
}

// A countdown that runs out while an operation runs holds at 0 and starts the measurement at
// the first tick after it, locked as one started by Start.
void PanelSession::ServeCountdownTick() {
    state_.Countdown = std::max(state_.Countdown - 1, 0);
    emit CountdownChanged(state_.Countdown);
    if (!state_.AutoRestart) {
        timers_.Stop(PanelTimer::AutoStart);
        return;
    }
    if (state_.Countdown > 0 || Busy()) return;
    state_.Countdown = static_cast<int>(records::RoundHalfEven(state_.CycleTime));
    RunMeasurement();
}

QString PanelSession::ClampCurrentText() {
    const QString none = QStringLiteral("-");
    if (!state_.ClampOn || (state_.SettingsWord & settings_bit::kContinuousMode) != 0) return none;
    // Without a sensitivity the quotient has no value.
    if (state_.ClampSensitivityRaw == 0) return none;
    const std::optional<std::int32_t> voltage = records::ReadClampVoltage(link_);
    if (!voltage) return none;
    return records::FormatNumber(static_cast<double>(*voltage) / state_.ClampSensitivityRaw,
                                 u"##0.0");
}

records::RecordQuery PanelSession::RecordQueryNow() const {
    records::RecordQuery query;
    query.variant9600 = link_.Variant9600();
    query.settingsWord = KnownSettingsWord();
    query.demoCurrent = state_.DemoCurrent;
    query.demoClampSensitivityRaw = state_.ClampSensitivityRaw;
    return query;
}

bool PanelSession::FetchRecord() {
    // The query asks for the newest record unless told a slot.
    const std::optional<records::MeasurementRecord> record =
        records::ReadRecord(link_, settings_, RecordQueryNow());
    if (!record) {
        emit ResistanceChanged(QStringLiteral("----"));
        view_.TellRecordNotRead();
        return false;
    }
    KnowSerialNumber(record->SerialNumber);
    const records::LastMeasurement& last = *record->Last;
    if (last.ClampSensitivityRaw) {
        state_.ClampSensitivityRaw = *last.ClampSensitivityRaw;
        emit ClampSensitivityChanged(
            records::FormatNumber(state_.ClampSensitivityRaw / 100.0, u"#0.#0"));
    }
    for (const auto& [read, kept] :
         {std::pair{last.RiseTime, &state_.RiseTime}, std::pair{last.HoldTime, &state_.HoldTime},
          std::pair{last.FallTime, &state_.FallTime}}) {
        if (read) *kept = *read;
    }

    emit MeasuringCurrentChanged(QString::number(record->MeasCurrent));
    emit ResistanceChanged(record->ValueText);
    const QString clampCurrent = ClampCurrentText();
    emit ClampCurrentChanged(clampCurrent);

    if (!object_.IsOpen()) return true;
    object_.ListMeasurement(
        records::FetchedRow(object_.Measurements().NextMeasurementNo(), *record, clampCurrent));
    return true;
}

void PanelSession::KnowSerialNumber(int serialNumber) {
    if (identity_.serialNumber == serialNumber) return;
    identity_.serialNumber = serialNumber;
    emit IdentityChanged(identity_);
}

}  // namespace brantor::panel
