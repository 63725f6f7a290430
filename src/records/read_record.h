#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "records/measurement_row.h"
#include "records/record_words.h"

namespace brantor::link {
class InstrumentLink;
}

namespace brantor::platform {
class SettingsStore;
}

namespace brantor::records {

// What the instrument keeps only for its last measurement. A quantity whose read failed is
// empty rather than a number the instrument never gave.
struct LastMeasurement {
    std::optional<int> SetCurrent;             // A, parameter 18
    std::optional<int> ClampSensitivityRaw;    // 0.01 mV/A, parameter 30
    std::optional<int> AlphaRaw;               // 0.00001 / K, parameter 40
    std::optional<int> TemperatureRaw;         // 0.1 °C, "T9" item 3
    std::optional<std::int32_t> VoltageEut;    // 0.01 mV, "B1" and "B0"
    std::optional<std::int32_t> VoltageClamp;  // "B5" and "B4"
    std::optional<std::int32_t> VoltageShunt;  // "B3" and "B2"
    std::optional<int> RiseTime;               // ms, parameters 21, 22, 23
    std::optional<int> HoldTime;
    std::optional<int> FallTime;

    bool operator==(const LastMeasurement&) const = default;
};

// One record as the panel shows it.
struct MeasurementRecord {
    int Slot = 0;
    RecordWords RawWords{};
    QString ValueText;
    int MeasCurrent = 0;  // A
    bool IsMilliOhm = false;
    QString DateText;
    QString TimeText;
    int SerialNumber = 0;  // parameter 34, for every record
    bool Empty = true;
    // Read with the newest record, and in demo mode with every record.
    std::optional<LastMeasurement> Last;
};

// Which record, and what decides its texts.
struct RecordQuery {
    bool newest = true;
    int slot = 0;  // when not the newest
    bool variant9600 = true;
    // The instrument's settings word (parameter 1) for the time and date texts; while it is
    // unknown they take the 24-hour, day-first forms.
    std::optional<int> settingsWord = std::nullopt;
    // Demo mode: the set current and the clamp sensitivity of the simulated measurement.
    int demoCurrent = 0;
    int demoClampSensitivityRaw = 0;
};

// The instrument's serial number as the list shows it: "x69" and four digits, "x690123".
QString SerialNumberText(int serialNumber);

// The clamp voltage of the last measurement ("B5", "B4"), in 0.01 mV; nothing when either half
// is not answered.
std::optional<std::int32_t> ReadClampVoltage(link::InstrumentLink& link);

// The row of the measurement list for a record: "Mp:n " and the sub-items date, time, value,
// unit, set current, measuring current, clamp sensitivity, clamp current, temperature
// coefficient, temperature, the three voltages, the three pulse times, serial number and an
// empty comment. The clamp current is its display's text; a quantity of the last measurement
// that was not read stays empty.
MeasurementRow FetchedRow(int number, const MeasurementRecord& record,
                          const QString& clampCurrentText);

// Reads a record from the instrument, or in demo mode from the simulated records of the
// mirror. Nothing when a read of the record pointer, of the slot's words or of the serial
// number fails: a record is never made up of values left over from other replies.
std::optional<MeasurementRecord> ReadRecord(link::InstrumentLink& link,
                                            const platform::SettingsStore& mirror,
                                            const RecordQuery& query);

}  // namespace brantor::records
