/*
 * Carries out the File menu's New, Open and Save on the test object, and answers the object's
 * questions through message boxes. New and Open first pass through ConfirmSaveChanges, which can
 * abort them. After that, only a created profile or an accepted dialog reaches the object. Save
 * runs the preset callback before the object saves. The object's NotSaved, CharactersReplaced and
 * FileCorrupt signals are turned into messages through the services' ui.
 */
#include "panel/profile_menu.h"

#include <QAction>

#include "panel/panel_texts.h"
#include "records/frm_new_object.h"
#include "records/frm_open.h"
#include "records/profile_store.h"
#include "records/save_messages.h"

namespace brantor::panel {

ProfileMenu::ProfileMenu(Services services, records::TestObject& object,
                         std::function<void()> storePresets, QWidget& owner)
    : services_(services), object_(object), storePresets_(std::move(storePresets)), owner_(owner) {}

void ProfileMenu::Connect(QAction& newObject, QAction& open, QAction& save) {
    connect(&newObject, &QAction::triggered, this, &ProfileMenu::mnu_newbraker_Click);
    connect(&open, &QAction::triggered, this, &ProfileMenu::mnu_openbreaker_Click);
    connect(&save, &QAction::triggered, this, &ProfileMenu::Mnu_Save_Click);
    using records::TestObject;
    // These reports are connected only in Connect; anything the object signals earlier is not
    // shown.
    connect(&object_, &TestObject::NotSaved, this, &ProfileMenu::Object_NotSaved);
    connect(&object_, &TestObject::CharactersReplaced, this,
            &ProfileMenu::Object_CharactersReplaced);
    connect(&object_, &TestObject::FileCorrupt, this, &ProfileMenu::Object_FileCorrupt);
}

// Left without a profile created or chosen, New and Open change nothing: the object, its unsaved
// rows (after No to the save question), its limits and its plan stay as they were.
void ProfileMenu::mnu_newbraker_Click() {
    if (!ConfirmSaveChanges()) return;
    records::Frm_NewObject dialog(services_, &owner_);
    // The exec result is ignored here: Created decides whether the new object is made.
    dialog.exec();
    if (!dialog.Created()) return;
    object_.New(dialog.ProfileBase());
}

void ProfileMenu::mnu_openbreaker_Click() {
    if (!ConfirmSaveChanges()) return;
    records::Frm_Open dialog(services_, &owner_);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString base = dialog.ProfileBase();
    // The profile's files are read by base name, and the object opens with both the base and what
    // was read.
    object_.Open(base, records::ReadProfileFiles(services_.files, base));
}

void ProfileMenu::Mnu_Save_Click() {
    // The callback runs first, so what it stores is in place before the object saves.
    storePresets_();
    object_.Save();
}

bool ProfileMenu::ConfirmSaveChanges() {
    if (!object_.HasUnsavedChanges()) return true;
    // Enter saves; Cancel is the way back from a New, Open or close chosen by mistake.
    const platform::Button answer = services_.ui.MessageBox(
        PanelTexts::tr("Data has been changed, save?"), PanelTexts::tr("Save changed data?"),
        platform::Buttons::YesNoCancel, platform::Icon::None, platform::Button::Yes);
    // On Yes, the outcome of WriteFiles decides: a failed write returns false, and the New, Open
    // or close that asked is abandoned.
    if (answer == platform::Button::Yes) return object_.WriteFiles();
    // No continues without saving. Cancel, or any other answer, returns false.
    return answer == platform::Button::No;
}

bool ProfileMenu::AskToRecover(int rows) {
    const platform::Button answer = services_.ui.MessageBox(
        PanelTexts::tr("%1 unsaved measurements were found. Put them back into the list? (No "
                       "discards them.)")
            .arg(rows),
        PanelTexts::tr("Unsaved measurements"), platform::Buttons::YesNo, platform::Icon::None);
    // Any answer but Yes, a closed box included, counts as discarding the rows.
    return answer == platform::Button::Yes;
}

std::optional<QString> ProfileMenu::CreateProfileForLists() {
    records::Frm_NewObject dialog(services_, &owner_);
    dialog.exec();
    // As with New, Created decides whether a profile exists; nothing is returned when none was
    // created.
    if (!dialog.Created()) return std::nullopt;
    return dialog.ProfileBase();
}

void ProfileMenu::Object_NotSaved(const QString& path) {
    records::TellNotSaved(services_.ui, path);
}

void ProfileMenu::Object_CharactersReplaced() {
    records::TellCharactersReplaced(services_.ui);
}

void ProfileMenu::Object_FileCorrupt(const QString& extension) {
    services_.ui.MessageBox(
        PanelTexts::tr("The file with the extention ") + extension + PanelTexts::tr(" is corrupt"),
        PanelTexts::tr("File corrupt!"), platform::Buttons::Ok, platform::Icon::Error);
}

bool ProfileNeeded(platform::Ui& ui, const records::TestObject& object, const QString& text,
                   const QString& title) {
    // With a profile open, this returns false and shows nothing.
    if (object.IsOpen()) return false;
    ui.MessageBox(text, title, platform::Buttons::Ok, platform::Icon::Information);
    return true;
}

}  // namespace brantor::panel
