// The test object's profile: New, Open and Save of the File menu, the save question, and the
// three files read into and written from the lists. Changed lists are never thrown away after
// the operator asked to save them and the save did not happen.

#include <QDir>

#include "panel/frm_veltra.h"
#include "records/frm_new_object.h"
#include "records/frm_open.h"
#include "records/measurement_plan.h"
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
    ClearProfile();
    state_.ProfileBase = dialog.ProfileBase();
    ForgetReplacedProfile();
    ReadProfile();
    StartTypePlan();
}

void Frm_VELTRA::mnu_openbreaker_Click() {
    if (!ConfirmSaveChanges()) return;
    records::Frm_Open dialog(services_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    ClearProfile();
    state_.ProfileBase = dialog.ProfileBase();
    ReadProfile();
}

void Frm_VELTRA::Mnu_Save_Click() {
    SaveProfile();
}

void Frm_VELTRA::SaveProfile() {
    StorePresets();
    if (!state_.DataChanged) return;
    if (WriteProfileData()) SetDataChanged(false);
}

void Frm_VELTRA::TestObject_ListsChanged() {
    SetDataChanged(true);
}

void Frm_VELTRA::TestObject_MeasurementEdited(int row, const QString& point,
                                              const QString& comment) {
    session_.RenameRow(row, point, comment);
}

bool Frm_VELTRA::ConfirmSaveChanges() {
    if (!state_.DataChanged) return true;
    // Nothing to save and nowhere to save it: no question.
    if (!state_.ProfileOpen && ListsEmpty()) return true;
    // Enter saves; Cancel is the way back from a New, Open or close chosen by mistake.
    const platform::Button answer = services_.ui.MessageBox(
        tr("Data has been changed, save?"), tr("Save changed data?"),
        platform::Buttons::YesNoCancel, platform::Icon::None, platform::Button::Yes);
    if (answer == platform::Button::Yes) return WriteProfileData();
    return answer == platform::Button::No;
}

void Frm_VELTRA::ClearProfile() {
    session_.Comments().Clear();
    session_.Measurements().Clear();
    SetProfileOpen(false);
    JudgeMeasurements({}, session_.Measurements().JudgedAt20());
}

void Frm_VELTRA::ReadProfile() {
    if (state_.ProfileBase.isEmpty()) return;
    const records::ProfileContents contents =
        records::ReadProfileFiles(services_.files, state_.ProfileBase);
    if (contents.header) ShowHeader(*contents.header);
    if (contents.comments) session_.Comments().Open(*contents.comments);
    if (contents.measurements) session_.Measurements().SetRows(*contents.measurements);
    if (!contents.damagedExtension.isEmpty()) {
        services_.ui.MessageBox(
            tr("The file with the extention ") + contents.damagedExtension + tr(" is corrupt"),
            tr("File corrupt!"), platform::Buttons::Ok, platform::Icon::Error);
    }
    ReadLimits();
    if (state_.ProfileOpen) session_.OfferUnsavedRows();
    // After the rows offered back: the plan named them before the panel ended.
    ReadPlan();
}

void Frm_VELTRA::ShowHeader(const records::ProfileHeader& header) {
    testObject_->ShowHeader(header,
                            QDir::toNativeSeparators(records::ProfileFilePath(
                                services_.files, state_.ProfileBase, records::kHeaderExtension)));
    objectType_ = header.objectType;
    state_.ProfileOpen = true;
}

void Frm_VELTRA::SetProfileOpen(bool open) {
    state_.ProfileOpen = open;
    if (open) return;
    testObject_->ShowNoProfile();
    objectType_.clear();
    session_.SetPlan({});
}

// Into the open profile's files; with none open, into a profile the operator creates for them.
bool Frm_VELTRA::WriteProfileData() {
    if (!state_.ProfileOpen) {
        if (ListsEmpty()) return true;
        if (!CreateProfileForLists()) return false;
    }
    const records::ProfileWrite written =
        records::WriteProfileFiles(services_.files, state_.ProfileBase, session_.Comments().Lines(),
                                   session_.Measurements().Rows());
    if (written.replaced) records::TellCharactersReplaced(services_.ui);
    if (!written.Succeeded()) {
        records::TellNotSaved(services_.ui, written.failedPath);
        return false;
    }
    if (!journal_.ProfileWritten(state_.ProfileBase, session_.Measurements().Rows()))
        TellJournalNotKept();
    return true;
}

void Frm_VELTRA::ForgetReplacedProfile() {
    if (!journal_.ProfileWritten(state_.ProfileBase, {})) TellJournalNotKept();
    services_.files.Remove(state_.ProfileBase + QLatin1String(records::kLimitsExtension));
    services_.files.Remove(state_.ProfileBase + QLatin1String(records::kPlanExtension));
}

// The lists stay as they are and become the new profile's.
bool Frm_VELTRA::CreateProfileForLists() {
    records::Frm_NewObject dialog(services_, this);
    dialog.exec();
    if (!dialog.Created()) return false;
    state_.ProfileBase = dialog.ProfileBase();
    ForgetReplacedProfile();
    const records::ProfileContents created =
        records::ReadProfileFiles(services_.files, state_.ProfileBase);
    ShowHeader(created.header.value_or(records::ProfileHeader{}));
    session_.Comments().EnsureNewLineRow();
    StartTypePlan();
    return true;
}

void Frm_VELTRA::SetDataChanged(bool changed) {
    state_.DataChanged = changed;
    ShowDataChanged(changed);
}

bool Frm_VELTRA::ListsEmpty() const {
    return session_.Comments().rowCount() == 0 && session_.Measurements().rowCount() == 0;
}

}  // namespace brantor::panel
