/*
 * Handles the two instrument-memory entries of the menu and reports their outcome in the test
 * object's lists. Reading goes straight to the session. Erasing first asks the operator to
 * confirm, then opens an erase window that drives the session's EraseMemory. The session's
 * MemoryRead and MemoryErased signals become notes under the lists, and OperationBegun clears the
 * last note. Connect must be called for the actions to reach these handlers.
 */
#include "panel/memory_menu.h"

#include <QAction>

#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/test_object_lists.h"
#include "records/frm_erase.h"

namespace brantor::panel {

// The session, lists and owner are held by reference, so they must outlive this menu.
MemoryMenu::MemoryMenu(Services services, PanelSession& session, TestObjectLists& lists,
                       QWidget& owner)
    : services_(services), session_(session), lists_(lists), owner_(owner) {
    connect(&session_, &PanelSession::MemoryRead, this, &MemoryMenu::Session_MemoryRead);
    connect(&session_, &PanelSession::MemoryErased, this, &MemoryMenu::Session_MemoryErased);
    // What the panel said of the operation before goes.
    connect(&session_, &PanelSession::OperationBegun, this, [this] { lists_.ShowNote(QString()); });
}

void MemoryMenu::Connect(QAction& read, QAction& erase) {
    connect(&read, &QAction::triggered, this, &MemoryMenu::mnu_readeeprom_Click);
    connect(&erase, &QAction::triggered, this, &MemoryMenu::mnu_clear_Click);
}

void MemoryMenu::mnu_readeeprom_Click() {
    session_.ReadMemory();
}

void MemoryMenu::mnu_clear_Click() {
    // While an operation runs, the entry does nothing, and no question is shown.
    if (session_.Busy()) return;
    const platform::Button answer = services_.ui.MessageBox(
        PanelTexts::tr("You are about to erase all stored measurements in the BRANTOR. All stored "
                       "data will be lost. Are you sure?"),
        PanelTexts::tr("Erase stored measurements ..."), platform::Buttons::YesNo,
        platform::Icon::None, platform::Button::No);
    // Any answer other than Yes ends here, and the question's default button is No.
    if (answer != platform::Button::Yes) return;
    // The erase window runs modally. Its callback passes the per-slot report function to the
    // session unchanged, so erasing proceeds only while the window is open.
    records::Frm_Erase window(
        services_.state,
        [this](const std::function<bool(int)>& slotErased) {
            return session_.EraseMemory(slotErased);
        },
        &owner_);
    window.exec();
}

// For zero records a separate sentence is shown. Otherwise %n takes the count, so 3 gives "3
// measurement(s) read." in whichever form the translation chooses for that number.
void MemoryMenu::Session_MemoryRead(int records) {
    lists_.ShowNote(records == 0 ? PanelTexts::tr("The instrument's memory is empty.")
                                 : PanelTexts::tr("%n measurement(s) read.", nullptr, records));
}

void MemoryMenu::Session_MemoryErased() {
    lists_.ShowNote(PanelTexts::tr("The instrument's memory was erased."));
}

}  // namespace brantor::panel
