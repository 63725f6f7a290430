// The instrument's memory in the panel session: every stored record read into the list, and the
// memory erased. Neither starts while another operation runs.

#include "link/instrument_link.h"
#include "panel/panel_session.h"

namespace brantor::panel {

void PanelSession::ReadMemory() {
    if (Busy()) return;
    BeginOperation(Operation::Readout);
    int listed = 0;
    std::optional<int> unread;
    {
        const platform::BusyPointer busy = view_.ShowBusy();
        unread = records::ReadMemory(
            link_, settings_, RecordQueryNow(), [this, &listed](const auto& record) {
                KnowSerialNumber(record.SerialNumber);
                if (record.Empty) {
                    // The display counts down the slots; slot 0 leaves it as after a reset.
                    emit ResistanceChanged(record.Slot == 0
                                               ? QStringLiteral("----")
                                               : QStringLiteral("%1:--").arg(record.Slot));
                    return;
                }
                emit ResistanceChanged(record.ValueText);
                emit MeasuringCurrentChanged(QString::number(record.MeasCurrent));
                object_.ListReadRow(records::ReadoutRow(record));
                ++listed;
            });
        // Also when the memory was empty: the operator read it into the lists.
        object_.MarkChanged();
    }
    if (unread) {
        view_.TellSlotNotRead(*unread);
    } else {
        emit MemoryRead(listed);
    }
    EndOperation();
}

std::optional<records::EraseResult> PanelSession::EraseMemory(
    const std::function<bool(int slot)>& slotErased) {
    if (Busy()) return std::nullopt;
    BeginOperation(Operation::Erasing);
    const records::EraseResult result = records::EraseMemory(link_, settings_, slotErased);
    if (result.end == records::EraseResult::End::Failed) view_.TellSlotNotErased(result.slot);
    if (result.end == records::EraseResult::End::Completed) emit MemoryErased();
    EndOperation();
    return result;
}

}  // namespace brantor::panel
