/*
 * A dialog for choosing the folder a new profile goes into. FolderLists fills the drive and folder
 * lists and reports each folder the operator picks, which is then shown in the read-only field and
 * enables the location button. On confirmation the place is remembered, the object's folder is
 * created inside it, and ProfilePath is pointed at that folder. result_ holds the creation
 * outcome, or stays kLocationCancelled when the dialog is closed any other way.
 */
#include "records/frm_select_folder.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/dialog_buttons.h"
#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "records/profile_names.h"

namespace brantor::records {
namespace {

using gui::Named;

// Twips.
constexpr QSize kWindowSize(4005, 3900);
constexpr int kWindowOffset = 900;

// The object's own folder inside the chosen one. A name that is no plain folder name creates
// nothing: it could reach outside the chosen folder or be refused by Windows.
int CreateObjectFolder(platform::Files& files, const QString& folder, const QString& objectId) {
    // An unusable name returns here before anything on disk is touched.
    if (FolderNameFaultOf(objectId) != FolderNameFault::None) return kInvalidFolderName;
    switch (files.CreateFolder(JoinedPath(folder, objectId))) {
        case platform::FolderCreation::Created:
            return kFolderCreated;
        case platform::FolderCreation::Exists:
            return kFolderExists;
        case platform::FolderCreation::Failed:
            break;
    }
    // Failed, and any value not listed above, ends up here.
    return kFolderNotCreated;
}

}  // namespace

Frm_SelectFolder::Frm_SelectFolder(Services services, const QString& objectId, QWidget* owner)
    : QDialog(owner),
      Label1(Named(new QLabel(tr("Profile location to be selected"), this), "Label1")),
      Txt_Directoryname(Named(new QLineEdit(this), "Txt_Directoryname")),
      Dir_Directorybox(Named(new QTreeWidget(this), "Dir_Directorybox")),
      Dri_Drivebox(Named(new QComboBox(this), "Dri_Drivebox")),
      But_Laden(Named(new QPushButton(tr("&Select location"), this), "But_Laden")),
      But_Beenden(Named(new QPushButton(tr("&Cancel"), this), "But_Beenden")),
      services_(services),
      objectId_(objectId),
      lists_(services.files, *Dri_Drivebox, *Dir_Directorybox) {
    setObjectName("Frm_SelectFolder");
    setWindowTitle(tr("Selection of profile location ..."));
    Txt_Directoryname->setReadOnly(true);
    QHBoxLayout* buttons = gui::ButtonRow(But_Laden, {But_Laden, But_Beenden});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Txt_Directoryname);
    layout->addWidget(Dir_Directorybox);
    layout->addWidget(Dri_Drivebox);
    layout->addLayout(buttons);

    // Load runs before the handlers are connected, so it shows an offered folder itself instead of
    // through FolderChosen.
    Load();
    ConnectHandlers();
}

void Frm_SelectFolder::ConnectHandlers() {
    connect(&lists_, &FolderLists::FolderChosen, this, &Frm_SelectFolder::ShowChosenFolder);
    connect(But_Laden, &QPushButton::clicked, this, &Frm_SelectFolder::But_Laden_Click);
    connect(But_Beenden, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_SelectFolder::Load() {
    const state::AppState& app = services_.state;
    // Only a folder offered from the one stored counts as chosen; the home folder shown instead
    // does not, and the location button waits for the operator's choice.
    But_Laden->setEnabled(false);
    // True only when a stored place was offered.
    if (lists_.ShowNewObjectPlace(services_.settings, services_.state)) ShowChosenFolder();

    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
}

bool Frm_SelectFolder::ChooseFolder(const QString& path) {
    // When the folder does not exist, the lists and the field stay as they were.
    if (!lists_.Show(path)) return false;
    ShowChosenFolder();
    return true;
}

void Frm_SelectFolder::ShowChosenFolder() {
    Txt_Directoryname->setText(QDir::toNativeSeparators(lists_.CurrentFolder()));
    // An empty folder text keeps the button disabled.
    But_Laden->setEnabled(!Txt_Directoryname->text().isEmpty());
}

void Frm_SelectFolder::But_Laden_Click() {
    // The parent folder is read from ProfilePath after RememberPlace has run, so this order
    // matters.
    lists_.RememberPlace(services_.settings, services_.state);
    const QString folder = services_.state.ProfilePath;

    {
        const platform::BusyPointer busy(services_.ui);
        // The busy pointer lasts only while the folder is being created.
        result_ = CreateObjectFolder(services_.files, folder, objectId_);
    }
    // ProfilePath names the object's folder whatever the creation reported. result_ is what tells
    // the caller how the creation went.
    services_.state.ProfilePath = JoinedPath(folder, objectId_);
    accept();
}

}  // namespace brantor::records
