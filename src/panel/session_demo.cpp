// Demo mode's simulated instrument: each single measurement files a record in the mirror and
// plays the current pulse on the status word.

#include <QDateTime>

#include "link/command_catalogue.h"
#include "link/instrument_link.h"
#include "panel/panel_session.h"
#include "platform/numeric_input.h"
#include "platform/settings_store.h"
#include "records/number_pattern.h"
#include "records/record_slots.h"

namespace brantor::panel {
namespace {

// The simulated current rises and falls in the rise time, and holds for the hold time.
constexpr std::chrono::milliseconds kRampTime{records::kDemoRiseTime};
constexpr std::chrono::milliseconds kHoldTime{records::kDemoHoldTime};

constexpr int kMicroOhmRange = 0x02;
constexpr int kMilliOhmRange = 0x04;
constexpr int kRising = 0x10;
constexpr int kHolding = 0x20;
constexpr int kFalling = 0x80;

}  // namespace

void PanelSession::TakeDemoCurrent(const QString& text) {
    state_.DemoCurrent =
        static_cast<int>(records::RoundHalfEven(platform::ClampToRange(text, 5, 600)));
    const QString shown = QString::number(state_.DemoCurrent);
    emit DemoCurrentChanged(shown);
    emit ActualCurrentChanged(shown);
}

void PanelSession::TakeDemoResistance(const QString& text) {
    state_.DemoResistance = platform::ClampToRange(text, 0, 999.9);
    emit DemoResistanceChanged(records::FormatNumber(state_.DemoResistance, u"##0.###0"));
}

// The record step: the record goes into the slot the pointer names, and the pointer moves on
// without wrapping at 100.
void PanelSession::FileSimulatedRecord() {
    demoState_ = 0;
    demoHoldElapsed_ = false;
    state_.DemoStatusWord = kRising;
    timers_.Start(PanelTimer::DemoRamp, kRampTime);

    const int slot = link_.ReadParam16(link::address::kRecordPointer).value.value_or(0);
    const bool milliOhm = state_.DemoResistance >= 1.0;
    const double value = milliOhm ? state_.DemoResistance : state_.DemoResistance * 1000;
    state_.DemoStatusWord |= milliOhm ? kMilliOhmRange : kMicroOhmRange;

    const QDateTime now = QDateTime::currentDateTime();
    const auto store = [this, slot](records::DemoRecordField field, const QString& text) {
        settings_.Write(link::kMirrorSection, records::DemoRecordKey(slot, field), text);
    };
    using Field = records::DemoRecordField;
    // The shortest text that reads back as the same number, with a point on every system.
    store(Field::Value, QString::number(value, 'g', 15));
    store(Field::Unit, milliOhm ? QStringLiteral("mOhm") : QStringLiteral("uOhm"));
    store(Field::Current, QString::number(state_.DemoCurrent));
    store(Field::Minute, QString::number(now.time().minute()));
    store(Field::Hour, QString::number(now.time().hour()));
    store(Field::Day, QString::number(now.date().day()));
    store(Field::Month, QString::number(now.date().month()));
    store(Field::Year, QString::number(now.date().year() - 2000));
    link_.WriteParam16(link::address::kRecordPointer, slot + 1);
}

bool PanelSession::SimulatedPulseMoved() const {
    return demoState_ == 1 || demoState_ == 3 || demoHoldElapsed_;
}

// The pulse step, on every turn of a single measurement's loop: the plateau after the rise,
// the fall after the plateau, idle after the fall.
void PanelSession::StepSimulatedPulse() {
    if (demoState_ == 1) {
        demoState_ = 2;
        state_.DemoStatusWord = (state_.DemoStatusWord & ~kRising) | kHolding;
        timers_.Start(PanelTimer::DemoHold, kHoldTime);
        demoHoldElapsed_ = false;
    }
    if (demoHoldElapsed_) {
        demoHoldElapsed_ = false;
        state_.DemoStatusWord = (state_.DemoStatusWord & ~kHolding) | kFalling;
        timers_.Start(PanelTimer::DemoRamp, kRampTime);
    }
    if (demoState_ == 3) {
        demoState_ = 0;
        state_.DemoStatusWord &= ~kFalling;
    }
}

}  // namespace brantor::panel
