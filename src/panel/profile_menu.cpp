// The test object's profile: New, Open and Save of the File menu, the save question, and what
// the test object asks and tells on the way. Changed lists are never thrown away after the
// operator asked to save them and the save did not happen.

#include "panel/frm_veltra.h"
#include "records/frm_new_object.h"
#include "records/frm_open.h"
#include "records/profile_store.h"
#include "records/save_messages.h"

namespace brantor::panel {

// Left without a profile created or chosen, New and Open change nothing: the object, its unsaved
// rows (after No to the save question), its limits and its plan stay as they were.
void Frm_VELTRA::mnu_newbraker_Click() {
    if (!ConfirmSaveChanges()) return;
    records::Frm_NewObject dialog(services_, this);
    dialog.exec();
    if (!dialog.Created()) return;
    object_.New(dialog.ProfileBase());
}

void Frm_VELTRA::mnu_openbreaker_Click() {
    if (!ConfirmSaveChanges()) return;
    records::Frm_Open dialog(services_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString base = dialog.ProfileBase();
    object_.Open(base, records::ReadProfileFiles(services_.files, base));
}

void Frm_VELTRA::Mnu_Save_Click() {
    SaveProfile();
}

void Frm_VELTRA::SaveProfile() {
    StorePresets();
    object_.Save();
}

bool Frm_VELTRA::ConfirmSaveChanges() {
    if (!object_.HasUnsavedChanges()) return true;
    // Enter saves; Cancel is the way back from a New, Open or close chosen by mistake.
    const platform::Button answer = services_.ui.MessageBox(
        tr("Data has been changed, save?"), tr("Save changed data?"),
        platform::Buttons::YesNoCancel, platform::Icon::None, platform::Button::Yes);
    if (answer == platform::Button::Yes) return object_.WriteFiles();
    return answer == platform::Button::No;
}

std::optional<QString> Frm_VELTRA::CreateProfileForLists() {
    records::Frm_NewObject dialog(services_, this);
    dialog.exec();
    if (!dialog.Created()) return std::nullopt;
    return dialog.ProfileBase();
}

void Frm_VELTRA::Object_NotSaved(const QString& path) {
    records::TellNotSaved(services_.ui, path);
}

void Frm_VELTRA::Object_CharactersReplaced() {
    records::TellCharactersReplaced(services_.ui);
}

void Frm_VELTRA::Object_FileCorrupt(const QString& extension) {
    services_.ui.MessageBox(tr("The file with the extention ") + extension + tr(" is corrupt"),
                            tr("File corrupt!"), platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::panel
