#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "device.h"
#include "faults.h"
#include "record_words.h"
#include "wire_format.h"

namespace brantor::sim {

// Parameter addresses the instrument gives a meaning to.
namespace address {
inline constexpr int kSettingsWord = 1;
inline constexpr int kSetCurrent = 18;
inline constexpr int kRiseTime = 21;
inline constexpr int kHoldTime = 22;
inline constexpr int kFallTime = 23;
inline constexpr int kClampOn = 29;
inline constexpr int kClampSensitivity = 30;
inline constexpr int kRecordPointer = 31;
inline constexpr int kSerialNumber = 34;
inline constexpr int kAlpha = 40;
}  // namespace address

// Status word bits ("TB").
namespace status {
inline constexpr int kMicroOhmRange = 0x02;
inline constexpr int kMilliOhmRange = 0x04;
inline constexpr int kRising = 0x10;
inline constexpr int kHolding = 0x20;
inline constexpr int kCurrentDeviates = 0x40;
inline constexpr int kFalling = 0x80;
}  // namespace status

inline constexpr int kContinuousModeBit = 0x0001;

struct InstrumentConfig {
    Variant variant = Variant::Baud9600;
    int firmware = 340;
    int serialNumber = 123;
    double resistanceMilliOhm = 1.234;
    // Each measurement lies within this many per cent of the resistance.
    double spreadPercent = 0.0;
    // Records in the ring at switch-on, in slots 0 and up, filed seven minutes apart before it.
    int storedRecords = 0;
    bool answersTc = true;
    std::vector<Fault> faults;
    // The instrument's clock at time 0.
    std::chrono::local_seconds clockAtStart{};
};

// The instrument: its parameter memory with the 100-slot record ring, the current pulse with
// its status bits, the commands of the catalogue, and misbehaviour on request.
class Instrument : public Device {
  public:
    explicit Instrument(const InstrumentConfig& config);

    bool Hears(int lineBaud) const override;
    Output Receive(SimTime now, int lineBaud, std::string_view bytes) override;
    Output Advance(SimTime now) override;
    std::optional<SimTime> NextWakeUp() const override { return std::nullopt; }

  private:
    struct Pulse {
        SimTime start{0};
        SimTime rise{0};
        SimTime hold{0};
        SimTime fall{0};
        bool continuous = false;
        int setCurrent = 0;
        int measurementsFiled = 0;
        std::optional<SimTime> stoppedAt;

        SimTime Cycle() const;
    };

    void Answer(std::string_view line, SimTime now, std::vector<Transmission>& sent);
    // The reply to a well-formed frame; empty when the instrument keeps silent.
    std::string Reply(const Frame& frame, SimTime now);
    std::string Write(std::uint32_t value);
    void StartOrStopPulse(SimTime now);
    // Files the records of the measurements that have ended by now.
    void CatchUp(SimTime now);
    void FileRecord(SimTime endedAt, int setCurrent);
    int StatusWord(SimTime now) const;
    double NominalMicroOhm() const { return config_.resistanceMilliOhm * 1000.0; }
    // The resistance of one measurement: the nominal one within the spread.
    double MeasuredMicroOhm();
    // -1 .. 1, the same sequence on every run.
    double NextSpread();
    int AchievedCurrent(int setCurrent) const;
    int MaxCurrent() const;
    void Store(const RecordFields& record);
    std::uint32_t& At(int address) { return memory_.at(static_cast<std::size_t>(address)); }
    std::uint32_t At(int address) const { return memory_.at(static_cast<std::size_t>(address)); }

    InstrumentConfig config_;
    std::vector<std::uint32_t> memory_;
    std::uint32_t selected_ = 0;
    bool writesEnabled_ = false;
    std::string received_;
    FaultScript faults_;
    std::optional<Pulse> pulse_;
    int rangeBits_ = 0;
    std::int32_t voltageEut_ = 0;
    std::int32_t voltageShunt_ = 0;
    std::int32_t voltageClamp_ = 0;
    std::minstd_rand spread_{1};
};

}  // namespace brantor::sim
