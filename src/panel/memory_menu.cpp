// The Instrument menu: the instrument's stored records read into the list, and erased in the
// erase window after a question. Each says what it did in a note beside the header, which needs
// no answer; a failure is told in a box.

#include "panel/frm_veltra.h"
#include "records/frm_erase.h"

namespace brantor::panel {

void Frm_VELTRA::mnu_readeeprom_Click() {
    session_.ReadMemory();
}

void Frm_VELTRA::mnu_clear_Click() {
    if (session_.Busy()) return;
    const platform::Button answer = services_.ui.MessageBox(
        tr("You are about to erase all stored measurements in the BRANTOR. All stored data will "
           "be lost. Are you sure?"),
        tr("Erase stored measurements ..."), platform::Buttons::YesNo, platform::Icon::None,
        platform::Button::No);
    if (answer != platform::Button::Yes) return;
    records::Frm_Erase window(
        services_.state,
        [this](const std::function<bool(int)>& slotErased) {
            return session_.EraseMemory(slotErased);
        },
        this);
    window.exec();
}

void Frm_VELTRA::TellSlotNotRead(int slot) {
    services_.ui.MessageBox(tr("Slot %1 could not be read; the readout was stopped.").arg(slot),
                            windowTitle(), platform::Buttons::Ok, platform::Icon::Error);
}

void Frm_VELTRA::TellMemoryRead(int records) {
    testObject_->ShowNote(records == 0 ? tr("The instrument's memory is empty.")
                                       : tr("%n measurement(s) read.", nullptr, records));
}

void Frm_VELTRA::TellMemoryErased() {
    testObject_->ShowNote(tr("The instrument's memory was erased."));
}

void Frm_VELTRA::TellSlotNotErased(int slot) {
    services_.ui.MessageBox(tr("Slot %1 could not be erased; the erase was stopped.").arg(slot),
                            windowTitle(), platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::panel
