/*
 * A dialog that collects a new test object's header and creates its profile. Create is enabled
 * only while the identification holds more than blanks. On a click, the identification is checked
 * for folder-name faults and Frm_SelectFolder asks for a location and sets ProfilePath. An
 * existing folder needs the operator's consent to overwrite. CreateProfileFiles then writes the
 * files under a base made from that path, the identification and today's date. Only a successful
 * write sets ProfileBase and Created and accepts; a failed write reports the path and leaves the
 * dialog open.
 */
#include "records/frm_new_object.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialog_buttons.h"
#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "records/frm_select_folder.h"
#include "records/profile_names.h"
#include "records/profile_store.h"
#include "records/save_messages.h"

namespace brantor::records {
namespace {

using gui::Named;

// What each header line of a profile holds at most.
constexpr int kHeaderFieldLength = 30;
// Twips.
constexpr QSize kWindowSize(4680, 3270);
constexpr int kWindowOffset = 600;

// All three header boxes share one length cap.
QLineEdit* HeaderField(QWidget* window, const QString& name) {
    auto* field = Named(new QLineEdit(window), name);
    field->setMaxLength(kHeaderFieldLength);
    return field;
}

}  // namespace

Frm_NewObject::Frm_NewObject(Services services, QWidget* owner)
    : QDialog(owner),
      Label5(Named(new QLabel(tr("To create a new breaker/test object protocol, at least the "
                                 "object identification name must be added."),
                              this),
                   "Label5")),
      Label6(Named(new QLabel(tr("Only numbers and alphanumeric characters are allowed."), this),
                   "Label6")),
      Label1(Named(new QLabel(tr("Object Identification: *"), this), "Label1")),
      Label2(Named(new QLabel(tr("Object Type:"), this), "Label2")),
      Label3(Named(new QLabel(tr("Operator:"), this), "Label3")),
      Txt_ObjectID(HeaderField(this, "Txt_ObjectID")),
      Txt_ObjectType(HeaderField(this, "Txt_ObjectType")),
      Txt_Operator(HeaderField(this, "Txt_Operator")),
      But_Create(Named(new QPushButton(tr("&Create new profile"), this), "But_Create")),
      But_Beenden(Named(new QPushButton(tr("E&xit"), this), "But_Beenden")),
      services_(services) {
    setObjectName("Frm_NewObject");
    setWindowTitle(tr("Create new breaker/test object"));
    Label5->setWordWrap(true);
    Label6->setWordWrap(true);
    // Disabled until the identification holds more than blanks; each textChanged re-checks this.
    But_Create->setEnabled(false);

    auto* fields = new QFormLayout;
    fields->addRow(Label1, Txt_ObjectID);
    fields->addRow(Label2, Txt_ObjectType);
    fields->addRow(Label3, Txt_Operator);
    QHBoxLayout* buttons = gui::ButtonRow(But_Create, {But_Create, But_Beenden});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addWidget(Label6);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    ConnectHandlers();

    gui::SizeAndPlaceInTwips(*this, kWindowSize, services.state.WindowX + kWindowOffset,
                             services.state.WindowY + kWindowOffset);
}

void Frm_NewObject::ConnectHandlers() {
    connect(Txt_ObjectID, &QLineEdit::textChanged, this, &Frm_NewObject::Txt_ObjectID_Change);
    connect(But_Create, &QPushButton::clicked, this, &Frm_NewObject::But_Create_Click);
    connect(But_Beenden, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_NewObject::Txt_ObjectID_Change(const QString& text) {
    // Blanks alone are no identification: they are removed before anything else.
    But_Create->setEnabled(!CheckedObjectId(text).id.isEmpty());
}

void Frm_NewObject::But_Create_Click() {
    // Checked before a location is asked for: a name that cannot be a folder asks nothing more.
    const ObjectIdCheck checked = CheckedObjectId(Txt_ObjectID->text());
    // Any fault stops the click here, before a location dialog opens.
    if (checked.fault != FolderNameFault::None) {
        RefuseObjectId(checked);
        return;
    }
    // The checked identification, not the raw text in the box, names the folder and the files.
    const QString& objectId = checked.id;
    Frm_SelectFolder location(services_, objectId, this);
    location.exec();
    // The location dialog checks the name as above, so it never reports an invalid one here.
    switch (location.ProfileDialogResult()) {
        case kLocationCancelled:
            return;
        case kFolderExists:
            // Declining leaves the files untouched and the dialog open.
            if (!MayOverwrite()) return;
            break;
    }

    // Selecting the location left ProfilePath naming the object's own folder.
    const QString base =
        NewProfileBase(services_.state.ProfilePath, objectId, services_.clock.Today());
    // Type and operator are passed as typed; only the identification went through CheckedObjectId.
    const ProfileWrite written = CreateProfileFiles(
        services_.files, base, {objectId, Txt_ObjectType->text(), Txt_Operator->text()});
    if (!written.Succeeded()) {
        // The dialog stays open, so the operator can try again or exit.
        TellNotSaved(services_.ui, written.failedPath);
        return;
    }
    // Files written with replaced characters still count as created; the operator is only told.
    if (written.replaced) TellCharactersReplaced(services_.ui);
    profileBase_ = base;
    created_ = true;
    accept();
}

void Frm_NewObject::RefuseObjectId(const ObjectIdCheck& checked) {
    // A reserved device name gets its own message naming the identification. Every other fault
    // gets the invalid-characters message.
    if (checked.fault == FolderNameFault::ReservedDeviceName) {
        services_.ui.MessageBox(
            tr("\"%1\" is a reserved device name on Windows and cannot name a folder.")
                .arg(checked.id),
            tr("Error!"), platform::Buttons::Ok, platform::Icon::Error);
    } else {
        services_.ui.MessageBox(tr("The object identification contains invalid characters!"),
                                tr("Caution invalid characters ..."), platform::Buttons::Ok,
                                platform::Icon::Error);
    }
    // Focus goes back to the box with its text selected, ready to be retyped.
    Txt_ObjectID->setFocus();
    Txt_ObjectID->selectAll();
}

bool Frm_NewObject::MayOverwrite() {
    // A plain question, as the panel's other Yes/No questions are.
    return services_.ui.MessageBox(tr("The profile name already exists, owerwrite?"),
                                   tr("Name exists already"), platform::Buttons::YesNo,
                                   platform::Icon::None,
                                   platform::Button::No) == platform::Button::Yes;
}

}  // namespace brantor::records
