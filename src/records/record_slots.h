#pragma once

#include <QString>

namespace brantor::records {

// The slot of the newest record: the record pointer (parameter 31) names the slot the next
// record goes to, so the newest is the one before it, and slot 99 when the pointer is 0.
inline int NewestSlot(int recordPointer) {
    return recordPointer == 0 ? 99 : recordPointer - 1;
}

// Demo mode files its simulated records in the settings section "EEPROM", eight keys per slot
// from 9000 upward.
enum class DemoRecordField {
    Value = 0,  // resistance in the unit of the next key
    Unit = 1,   // "mOhm" or "uOhm"
    Current = 2,
    Minute = 3,
    Hour = 4,
    Day = 5,
    Month = 6,
    Year = 7,  // year - 2000
};

// The key of a field of simulated record n in the "EEPROM" section: 9000 + 8 n + field.
inline QString DemoRecordKey(int slot, DemoRecordField field) {
    return QString::number(9000 + 8 * slot + static_cast<int>(field));
}

// The pulse of demo mode's simulated instrument, in ms: 1 s rise, 3 s hold, 1 s fall.
inline constexpr int kDemoRiseTime = 1000;
inline constexpr int kDemoHoldTime = 3000;
inline constexpr int kDemoFallTime = 1000;

}  // namespace brantor::records
