#pragma once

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

inline int DemoRecordKey(int slot, DemoRecordField field) {
    return 9000 + 8 * slot + static_cast<int>(field);
}

}  // namespace brantor::records
