#include "records/instrument_memory.h"

#include "link/command_catalogue.h"
#include "link/instrument_link.h"
#include "platform/settings_store.h"
#include "records/record_slots.h"
#include "records/record_words.h"

namespace brantor::records {
namespace {

constexpr DemoRecordField kDemoRecordFields[] = {
    DemoRecordField::Value,  DemoRecordField::Unit, DemoRecordField::Current,
    DemoRecordField::Minute, DemoRecordField::Hour, DemoRecordField::Day,
    DemoRecordField::Month,  DemoRecordField::Year,
};

// In demo mode a record lives in its simulated keys; "0" in every one reads back as an empty
// slot.
void EraseSimulatedSlot(platform::SettingsStore& mirror, int slot) {
    for (const DemoRecordField field : kDemoRecordFields)
        mirror.Write(link::kMirrorSection, DemoRecordKey(slot, field), QStringLiteral("0"));
}

// Zeroes the slot's cells in the variant's layout; false at the first write that does not
// succeed, so that nothing after it is written.
bool EraseInstrumentSlot(link::InstrumentLink& link, int slot) {
    const bool variant9600 = link.Variant9600();
    for (const int cell : SlotAddresses(slot, variant9600)) {
        const link::Outcome written =
            variant9600 ? link.WriteParam16(cell, 0) : link.WriteParam32(cell, 0);
        if (written != link::Outcome::Succeeded) return false;
    }
    return true;
}

bool EraseSlot(link::InstrumentLink& link, platform::SettingsStore& mirror, int slot) {
    if (!link.DemoMode()) return EraseInstrumentSlot(link, slot);
    EraseSimulatedSlot(mirror, slot);
    return true;
}

// Everything between the write enable and its end.
EraseResult EraseSlots(link::InstrumentLink& link, platform::SettingsStore& mirror,
                       const std::function<bool(int slot)>& slotErased) {
    if (!link.Transact("T8", link::WriteEnableCode, 0)) return {EraseResult::End::Failed, 0};
    for (int slot = 0; slot < kMemorySlots; ++slot) {
        if (!EraseSlot(link, mirror, slot)) return {EraseResult::End::Failed, slot};
        if (!slotErased(slot)) return {EraseResult::End::Cancelled, slot};
    }
    // The next record goes into slot 0 only when the whole ring is empty.
    constexpr int kLastSlot = kMemorySlots - 1;
    if (link.WriteParam16(link::address::kRecordPointer, 0) != link::Outcome::Succeeded)
        return {EraseResult::End::Failed, kLastSlot};
    return {EraseResult::End::Completed, kLastSlot};
}

}  // namespace

std::optional<int> ReadMemory(link::InstrumentLink& link, const platform::SettingsStore& mirror,
                              RecordQuery query,
                              const std::function<void(const MeasurementRecord&)>& slotRead) {
    query.newest = false;
    for (int slot = kMemorySlots - 1; slot >= 0; --slot) {
        query.slot = slot;
        const std::optional<MeasurementRecord> record = ReadRecord(link, mirror, query);
        if (!record) return slot;
        slotRead(*record);
    }
    return std::nullopt;
}

MeasurementRow ReadoutRow(const MeasurementRecord& record) {
    // The columns of the list, without the quantities of a last measurement: the instrument
    // keeps those for its newest record only (demo mode simulates them for every slot).
    MeasurementRecord stored = record;
    stored.Last.reset();
    MeasurementRow row = FetchedRow(record.Slot, stored, QString());
    row.point = QStringLiteral("Mpi:%1 ").arg(record.Slot);
    return row;
}

EraseResult EraseMemory(link::InstrumentLink& link, platform::SettingsStore& mirror,
                        const std::function<bool(int slot)>& slotErased) {
    const EraseResult result = EraseSlots(link, mirror, slotErased);
    // Parameter writes end here whatever happened; the slots are as they are either way.
    link.Transact("T7", 0, 0);
    return result;
}

}  // namespace brantor::records
