/*
 * Simulates the instrument behind the serial line: a 65536-cell memory holds settings and record
 * slots, a buffer collects arriving bytes into lines, and an optional pulse tracks a measurement
 * in progress. Receive cuts lines and passes each to Answer, which asks the fault script whether
 * to run the command and how to deliver the reply. Reply dispatches on the two-character code.
 * Time moves only inside Reply, through CatchUp, which files records for measurement cycles
 * finished by that moment. Records made at construction fill the slots before any frame arrives.
 */
#include "instrument.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "wire/instrument_constants.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;

// Each address handled through At indexes into this many cells, all zero at construction apart
// from the defaults.
constexpr std::size_t kMemoryCells = 65536;
// A frame is at most 15 characters; anything longer without a line end is noise.
constexpr std::size_t kLongestLine = 64;
// Read back as 231 for T9 with parameter 3.
constexpr int kTemperatureTenths = 231;
// Used to derive the shunt voltage from the achieved current.
constexpr double kShuntMicroOhm = 100.0;
// The current source cannot drive more than this across the test object.
constexpr double kComplianceVolts = 5.0;
// Lower bound on a cycle, so rise, hold and fall of 0, 50 and 0 ms still give 100 ms.
constexpr SimTime kShortestMeasurement = 100ms;
// Records made at construction are spaced this far apart, ending before the clock at start.
constexpr auto kStoredRecordSpacing = 7min;
// Currents for records made at construction, taken by slot in turn and capped at MaxCurrent.
constexpr std::array kStoredCurrents{50, 100, 200, 100};
// Records made at construction lie within plus or minus 3 % of the nominal resistance.
constexpr double kStoredSpreadPercent = 3.0;

// Settings at switch-on: buzzer on, the 600 A model; 1 s rise, 3 s hold, 1 s fall.
constexpr int kDefaultSettingsWord = 0x0018;
constexpr int kDefaultSetCurrent = 100;
constexpr int kDefaultRiseMs = 1000;
constexpr int kDefaultHoldMs = 3000;
constexpr int kDefaultFallMs = 1000;
constexpr int kDefaultClampSensitivity = 1000;  // 10 mV/A
constexpr int kDefaultAlpha = 393;              // copper

std::string Acknowledgement() {
    return std::string(kAcknowledgement);
}
std::string ErrorLine() {
    return std::string(kErrorLine);
}

// The rise, hold and fall cells hold milliseconds.
SimTime Milliseconds(std::uint32_t cell) {
    return std::chrono::milliseconds(cell);
}

}  // namespace

SimTime Instrument::Pulse::Cycle() const {
    return std::max(rise + hold + fall, kShortestMeasurement);
}

Instrument::Instrument(const InstrumentConfig& config) : config_(config), memory_(kMemoryCells, 0) {
    At(address::kSettingsWord) = kDefaultSettingsWord;
    At(address::kSetCurrent) = kDefaultSetCurrent;
    At(address::kRiseTime) = kDefaultRiseMs;
    At(address::kHoldTime) = kDefaultHoldMs;
    At(address::kFallTime) = kDefaultFallMs;
    At(address::kClampSensitivity) = kDefaultClampSensitivity;
    At(address::kSerialNumber) = static_cast<std::uint32_t>(config.serialNumber);
    At(address::kAlpha) = kDefaultAlpha;
    for (const Fault& fault : config.faults) faults_.Add(fault);

    // At most kSlotCount records are made. Slot i is filed 7 min times (stored − i) before the
    // clock at start, so with three records they lie 21, 14 and 7 min before it.
    const int stored = std::clamp(config.storedRecords, 0, kSlotCount);
    for (int slot = 0; slot < stored; ++slot) {
        const double microOhm =
            NominalMicroOhm() * (1.0 + kStoredSpreadPercent / 100.0 * NextSpread());
        const int current = std::min(kStoredCurrents[slot % kStoredCurrents.size()], MaxCurrent());
        const auto filedAt = config.clockAtStart - kStoredRecordSpacing * (stored - slot);
        Store(MeasuredRecord(microOhm, current, filedAt, config.variant));
    }
}

bool Instrument::Hears(int lineBaud) const {
    return lineBaud == BaudOf(config_.variant);
}

Output Instrument::Receive(SimTime now, int lineBaud, std::string_view bytes) {
    Output output;
    if (!Hears(lineBaud)) {
        // At another speed the UART makes out only garbage, and loses any frame begun before.
        received_.clear();
        return output;
    }
    received_ += bytes;
    // Each line up to a line feed is handled on its own. Text before the first ':' is dropped, and
    // a line without ':' is ignored and uses up no fault.
    for (std::size_t end = received_.find('\n'); end != std::string::npos;
         end = received_.find('\n')) {
        const std::string line = received_.substr(0, end + 1);
        received_.erase(0, end + 1);
        const std::size_t start = line.find(':');
        if (start != std::string::npos)
            Answer(std::string_view(line).substr(start), now, output.transmissions);
    }
    // Leftover bytes past kLongestLine with no line feed are noise and are discarded.
    if (received_.size() > kLongestLine) received_.clear();
    return output;
}

// The instrument never sends anything of its own accord.
Output Instrument::Advance(SimTime) {
    return {};
}

void Instrument::Answer(std::string_view line, SimTime now, std::vector<Transmission>& sent) {
    // A fault is taken before parsing, so even an unparsable frame uses up one frame of the
    // script.
    const std::optional<Fault> fault = faults_.TakeForFrame();
    std::string reply;
    // When the fault stops the command, Reply is never called: memory, the pulse and the filing of
    // finished cycles all wait until a later frame.
    if (!fault || CommandRunsUnder(fault->kind)) {
        const std::optional<Frame> frame = ParseFrame(line);
        reply = frame ? Reply(*frame, now) : ErrorLine();
    }
    if (fault) {
        for (Transmission& transmission : Misdeliver(*fault, now, reply))
            sent.push_back(std::move(transmission));
    } else if (!reply.empty()) {
        sent.push_back({now, std::move(reply)});
    }
}

std::string Instrument::Reply(const Frame& frame, SimTime now) {
    // Finished cycles are filed first, so the status, the voltages and the records answer as of
    // now.
    CatchUp(now);
    const std::string& code = frame.code;
    const std::uint32_t parameter = frame.parameter;
    // Sends the low 16 bits of the value as a data line, followed by the acknowledgement.
    const auto data16 = [&code](std::uint32_t value) {
        return DataLine16(code, static_cast<std::uint16_t>(value & 0xFFFF)) + Acknowledgement();
    };

    if (code == "A0") {
        StartOrStopPulse(now);
        return Acknowledgement();
    }
    if (code == "A1") {
        // The current must lie in 1..MaxCurrent for the model bits in force at the moment.
        if (parameter < 1 || parameter > static_cast<std::uint32_t>(MaxCurrent()))
            return ErrorLine();
        At(address::kSetCurrent) = parameter;
        return Acknowledgement();
    }
    if (code == "A2" || code == "A3") return Acknowledgement();
    if (code == "T0") {
        selected_ = parameter;
        return Acknowledgement();
    }
    // T1 and T3 both write to the address chosen by the last T0.
    if (code == "T1" || code == "T3") return Write(parameter);
    if (code == "T2") return data16(At(static_cast<int>(selected_)));
    if (code == "T4") return DataLine32(code, At(static_cast<int>(selected_))) + Acknowledgement();
    if (code == "T7") {
        writesEnabled_ = false;
        return Acknowledgement();
    }
    if (code == "T8") {
        // Any parameter other than the enable code turns writes off as well as failing.
        writesEnabled_ = parameter == static_cast<std::uint32_t>(wire::WriteEnableCode);
        return writesEnabled_ ? Acknowledgement() : ErrorLine();
    }
    if (code == "T9") {
        if (parameter == 1) return data16(static_cast<std::uint32_t>(config_.firmware));
        if (parameter == 3) return data16(kTemperatureTenths);
        return ErrorLine();
    }
    if (code == "TB") return data16(static_cast<std::uint32_t>(StatusWord(now)));
    if (code == "TC")
        return config_.answersTc ? data16(static_cast<std::uint32_t>(config_.firmware)) : "";
    if (code == "TA" || code == "TD" || code == "TE" || code == "TF") return data16(0);
    // B0 to B5 read three voltages in halves. The digit divided by 2 picks EUT, shunt or clamp,
    // and an even digit gives the low 16 bits, an odd one the high 16. B3 gives the shunt
    // voltage's high half, from the last filed record.
    if (code[0] == 'B' && code[1] >= '0' && code[1] <= '5') {
        const std::array voltages{voltageEut_, voltageShunt_, voltageClamp_};
        const auto voltage =
            static_cast<std::uint32_t>(voltages[static_cast<std::size_t>(code[1] - '0') / 2]);
        return data16((code[1] - '0') % 2 == 0 ? voltage : voltage >> 16);
    }
    return ErrorLine();
}

std::string Instrument::Write(std::uint32_t value) {
    if (!writesEnabled_) return ErrorLine();
    // The record pointer accepts only a slot index below kSlotCount.
    if (selected_ == address::kRecordPointer && value >= kSlotCount) return ErrorLine();
    At(static_cast<int>(selected_)) = value;
    return Acknowledgement();
}

void Instrument::StartOrStopPulse(SimTime now) {
    // A0 during a single pulse, or after a stop, changes nothing.
    if (pulse_) {
        // A second "A0" ends continuous measuring; a pulse under way otherwise runs its course.
        if (pulse_->continuous && !pulse_->stoppedAt) pulse_->stoppedAt = now;
        return;
    }
    // The pulse copies its timings and current when it starts, so writes during it affect only the
    // next pulse.
    pulse_ = Pulse{
        .start = now,
        .rise = Milliseconds(At(address::kRiseTime)),
        .hold = Milliseconds(At(address::kHoldTime)),
        .fall = Milliseconds(At(address::kFallTime)),
        .continuous = (At(address::kSettingsWord) & kContinuousModeBit) != 0,
        .setCurrent = static_cast<int>(At(address::kSetCurrent) & 0xFFFF),
        .measurementsFiled = 0,
        .stoppedAt = std::nullopt,
    };
    // The range bits come from the nominal resistance at the start and stay after the pulse ends.
    rangeBits_ =
        InMicroOhmRange(NominalMicroOhm()) ? status::kMicroOhmRange : status::kMilliOhmRange;
}

void Instrument::CatchUp(SimTime now) {
    while (pulse_) {
        Pulse& pulse = *pulse_;
        // The n-th measurement ends n cycles after the start. With a 5 s cycle started at 10 s and
        // asked at 21 s, a continuous pulse files records at 15 s and 20 s. A stop cuts this off
        // at stoppedAt.
        const SimTime ended = pulse.start + pulse.Cycle() * (pulse.measurementsFiled + 1);
        if (ended > std::min(now, pulse.stoppedAt.value_or(now))) break;
        FileRecord(ended, pulse.setCurrent);
        ++pulse.measurementsFiled;
        // A single pulse ends with its first record.
        if (!pulse.continuous) pulse_.reset();
    }
    // A stopped continuous pulse lingers for its fall time, which StatusWord reports as falling.
    if (pulse_ && pulse_->stoppedAt && now >= *pulse_->stoppedAt + pulse_->fall) pulse_.reset();
}

void Instrument::FileRecord(SimTime endedAt, int setCurrent) {
    const double microOhm = MeasuredMicroOhm();
    const int current = AchievedCurrent(setCurrent);
    // The clock at start plus the whole seconds elapsed since then.
    const auto filedAt = config_.clockAtStart + std::chrono::floor<std::chrono::seconds>(endedAt);
    Store(MeasuredRecord(microOhm, current, filedAt, config_.variant));
    // Voltages in 0.01 mV: microohms times amperes are microvolts.
    voltageEut_ = static_cast<std::int32_t>(std::lround(microOhm * current / 10.0));
    voltageShunt_ = static_cast<std::int32_t>(std::lround(kShuntMicroOhm * current / 10.0));
    // Non-zero only while the clamp cell is 1: the low 16 bits of the sensitivity times the
    // current.
    voltageClamp_ =
        At(address::kClampOn) == 1
            ? static_cast<std::int32_t>(At(address::kClampSensitivity) & 0xFFFF) * current
            : 0;
}

int Instrument::StatusWord(SimTime now) const {
    // With no pulse, only the range bits remain.
    if (!pulse_) return rangeBits_;
    const Pulse& pulse = *pulse_;
    if (pulse.stoppedAt && now >= *pulse.stoppedAt)
        return rangeBits_ | status::kFalling | status::kCurrentDeviates;
    // Modulo the cycle, so a continuous pulse repeats rise, hold and fall. With 1, 3 and 1 s, 0.5
    // s is rising, 2 s holding and 4.5 s falling.
    const SimTime intoCycle = (now - pulse.start) % pulse.Cycle();
    if (intoCycle < pulse.rise) return rangeBits_ | status::kRising | status::kCurrentDeviates;
    if (intoCycle < pulse.rise + pulse.hold) {
        // During hold, the deviation bit is set only when the compliance limit cuts the current.
        const bool limited = AchievedCurrent(pulse.setCurrent) != pulse.setCurrent;
        return rangeBits_ | status::kHolding | (limited ? status::kCurrentDeviates : 0);
    }
    return rangeBits_ | status::kFalling | status::kCurrentDeviates;
}

double Instrument::NextSpread() {
    // Maps the generator's output linearly onto [-1, 1].
    const auto range = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return 2.0 * static_cast<double>(spread_() - std::minstd_rand::min()) / range - 1.0;
}

double Instrument::MeasuredMicroOhm() {
    return NominalMicroOhm() * (1.0 + config_.spreadPercent / 100.0 * NextSpread());
}

int Instrument::AchievedCurrent(int setCurrent) const {
    // The limit is 5 V divided by the resistance in ohms: 10000 µΩ gives 500 A, so a set 600 A is
    // held to 500 A, with fractions truncated.
    const double limit = kComplianceVolts / (NominalMicroOhm() / 1e6);
    return setCurrent <= limit ? setCurrent : static_cast<int>(limit);
}

int Instrument::MaxCurrent() const {
    // Only bit 0x0010 of the two model bits decides: 0x0010 and 0x0030 give 600 A, 0x0000 and
    // 0x0020 give 200 A. The default word 0x0018 gives 600 A.
    const std::uint32_t model = At(address::kSettingsWord) & 0x0030;
    return model == 0x0010 || model == 0x0030 ? 600 : 200;
}

void Instrument::Store(const RecordFields& record) {
    // Writes to the slot under the record pointer and then advances it, wrapping from the last
    // slot back to 0, so the oldest record is overwritten first.
    const int slot = static_cast<int>(At(address::kRecordPointer) % kSlotCount);
    for (const Cell& cell : SlotCells(slot, EncodeRecord(record, config_.variant), config_.variant))
        At(cell.address) = cell.value;
    At(address::kRecordPointer) = static_cast<std::uint32_t>((slot + 1) % kSlotCount);
}

}  // namespace brantor::sim
