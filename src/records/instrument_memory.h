#pragma once

#include <functional>
#include <optional>

#include "records/read_record.h"

namespace brantor::link {
class InstrumentLink;
}

namespace brantor::platform {
class SettingsStore;
}

// The instrument's memory of its last 100 records, read whole or erased, by the panel and by
// brantor-cli alike. In demo mode both work on the simulated records of the mirror.
namespace brantor::records {

inline constexpr int kMemorySlots = 100;

// Reads slots 99 down to 0 with ReadRecord (the query's slot and newest are set per slot) and
// hands every record read, empty or not, to slotRead in that order. Stops at the first slot that
// cannot be read and returns it; nullopt when all were read.
std::optional<int> ReadMemory(link::InstrumentLink& link, const platform::SettingsStore& mirror,
                              RecordQuery query,
                              const std::function<void(const MeasurementRecord&)>& slotRead);

// The row of the measurement list for a record of the readout: "Mpi:n " with date, time, value,
// unit, measuring current and serial number; the other sub-items empty.
MeasurementRow ReadoutRow(const MeasurementRecord& record);

// How an erase ended.
struct EraseResult {
    enum class End { Completed, Cancelled, Failed };
    End end = End::Completed;
    // The last slot erased (Completed, Cancelled) or the slot that could not be erased (Failed).
    int slot = 0;
};

// Erases slots 0 to 99 between "T8" and "T7": with 16-bit writes of 0 to parameters 110 + 4 i ..
// 113 + 4 i (9600 variant), with 32-bit writes to 110 + 2 i and 111 + 2 i (115200 variant), or in
// demo mode by storing "0" in the simulated record's keys. After each slot slotErased is told
// the slot and answers whether to go on. Only after all 100 slots is the record pointer set to
// 0. A failed "T8" or write stops the erase at that slot; "T7" is sent whatever happened.
// A refused call counts as a failed one. A failed "T8" ends Failed at slot 0 with nothing
// written; a failed write of the record pointer ends Failed at slot 99: every slot is empty, but
// the next record would not go into slot 0. Whether "T7" succeeds does not change the result.
EraseResult EraseMemory(link::InstrumentLink& link, platform::SettingsStore& mirror,
                        const std::function<bool(int slot)>& slotErased);

}  // namespace brantor::records
