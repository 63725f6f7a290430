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

constexpr gui::WindowText kTexts[] = {
    {"Frm_NewObject", "windowTitle", "Neues Schalter/Testobjekt Profil erstellen",
     "Create new breaker/test object"},
    {"Label5", "text",
     "Um ein neues Schalter/Testobjekt Profil zu erstellen, muss mindestens die Objekt "
     "Identifikation eingegeben werden.",
     "To create a new breaker/test object protocol, at least the object identification name "
     "must be added."},
    {"Label6", "text", "Für die Objekt Identifkation sind nur Zahlen und Buchstaben erlaubt.",
     "Only numbers and alphanumeric characters are allowed."},
    {"Label1", "text", "Objekt Identifikation: *", "Object Identification: *"},
    {"Label2", "text", "Objekt Typ:", "Object Type:"},
    {"Label3", "text", "Operator:", "Operator:"},
    {"But_Create", "text", "&Neues Profil erstellen", "&Create new profile"},
    {"But_Beenden", "text", "&Beenden", "E&xit"},
};

QLineEdit* HeaderField(QWidget* window, const QString& name) {
    auto* field = Named(new QLineEdit(window), name);
    field->setMaxLength(kHeaderFieldLength);
    return field;
}

}  // namespace

Frm_NewObject::Frm_NewObject(Services services, const QString& profileBase, QWidget* owner)
    : QDialog(owner),
      Label5(Named(new QLabel(this), "Label5")),
      Label6(Named(new QLabel(this), "Label6")),
      Label1(Named(new QLabel(this), "Label1")),
      Label2(Named(new QLabel(this), "Label2")),
      Label3(Named(new QLabel(this), "Label3")),
      Txt_ObjectID(HeaderField(this, "Txt_ObjectID")),
      Txt_ObjectType(HeaderField(this, "Txt_ObjectType")),
      Txt_Operator(HeaderField(this, "Txt_Operator")),
      But_Create(Named(new QPushButton(this), "But_Create")),
      But_Beenden(Named(new QPushButton(this), "But_Beenden")),
      services_(services),
      language_(state::GermanOrEnglish(services.state.Language)),
      profileBase_(profileBase) {
    setObjectName("Frm_NewObject");
    Label5->setWordWrap(true);
    Label6->setWordWrap(true);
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

    gui::ApplyWindowTexts(*this, kTexts, language_);
    gui::SizeAndPlaceInTwips(*this, kWindowSize, services.state.WindowX + kWindowOffset,
                             services.state.WindowY + kWindowOffset);
}

void Frm_NewObject::ConnectHandlers() {
    connect(Txt_ObjectID, &QLineEdit::textChanged, this, &Frm_NewObject::Txt_ObjectID_Change);
    connect(But_Create, &QPushButton::clicked, this, &Frm_NewObject::But_Create_Click);
    connect(But_Beenden, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_NewObject::Txt_ObjectID_Change(const QString& text) {
    But_Create->setEnabled(!text.isEmpty());
}

void Frm_NewObject::But_Create_Click() {
    const QString objectId = Txt_ObjectID->text();
    Frm_SelectFolder location(services_, objectId, this);
    location.exec();
    switch (location.ProfileDialogResult()) {
        case kLocationCancelled:
            return;
        case kInvalidFolderName:
            TellInvalidName();
            Txt_ObjectID->setFocus();
            Txt_ObjectID->selectAll();
            return;
        case kFolderExists:
            if (!MayOverwrite()) return;
            break;
    }

    // Selecting the location left ProfilePath naming the object's own folder.
    const QString base =
        NewProfileBase(services_.state.ProfilePath, objectId, services_.clock.Today());
    const ProfileWrite written = CreateProfileFiles(
        services_.files, base, {objectId, Txt_ObjectType->text(), Txt_Operator->text()});
    if (!written.Succeeded()) {
        TellNotSaved(services_.ui, language_, written.failedPath);
        return;
    }
    if (written.replaced) TellCharactersReplaced(services_.ui, language_);
    profileBase_ = base;
    created_ = true;
    accept();
}

void Frm_NewObject::TellInvalidName() {
    services_.ui.MessageBox(
        state::ByLanguage(language_, "Die Objekt Identifikation enthält ungültige Zeichen!",
                          "The object identification contains invalid characters!"),
        state::ByLanguage(language_, "Achtung ungültige Zeichen ...",
                          "Caution invalid characters ..."),
        platform::Buttons::Ok, platform::Icon::Error);
}

bool Frm_NewObject::MayOverwrite() {
    // A plain question, as the panel's other Yes/No questions are.
    return services_.ui.MessageBox(
               state::ByLanguage(language_,
                                 "Der gewählte Profilname existiert bereits, Profil überschreiben?",
                                 "The profile name already exists, owerwrite?"),
               state::ByLanguage(language_, "Name schon vorhanden", "Name exists already"),
               platform::Buttons::YesNo, platform::Icon::None,
               platform::Button::No) == platform::Button::Yes;
}

}  // namespace brantor::records
