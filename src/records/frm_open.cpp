/*
 * A dialog for choosing an existing profile by its measurement file. The folder lists drive the
 * file list: each folder chosen relists that folder's *.mvs files and clears the name box. A
 * click, a keyboard move or a double-click in the list fills the name box and ProfileFileName. On
 * opening, Load restores the stored folder and offers the stored name only while it names a listed
 * file. Open stores the place and name in the settings before checking them, then accepts only a
 * name that maps to a profile base whose measurement file can be read.
 */
#include "records/frm_open.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "gui/dialog_buttons.h"
#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "records/profile_names.h"
#include "records/profile_store.h"

namespace brantor::records {
namespace {

using gui::Named;

// Twips.
constexpr QSize kWindowSize(6030, 3435);
constexpr int kWindowOffset = 600;

}  // namespace

Frm_Open::Frm_Open(Services services, QWidget* owner)
    : QDialog(owner),
      Txt_Filename(Named(new QLineEdit(this), "Txt_Filename")),
      Fle_Filebox(Named(new QListWidget(this), "Fle_Filebox")),
      Dir_Directorybox(Named(new QTreeWidget(this), "Dir_Directorybox")),
      Dri_Drivebox(Named(new QComboBox(this), "Dri_Drivebox")),
      But_Laden(Named(new QPushButton(tr("&Open project"), this), "But_Laden")),
      But_Beenden(Named(new QPushButton(tr("E&xit"), this), "But_Beenden")),
      services_(services),
      lists_(services.files, *Dri_Drivebox, *Dir_Directorybox) {
    setObjectName("Frm_Open");
    setWindowTitle(tr("Select a project ..."));
    QHBoxLayout* buttons = gui::ButtonRow(But_Laden, {But_Laden, But_Beenden});
    auto* layout = new QGridLayout(this);
    layout->addWidget(Txt_Filename, 0, 0);
    layout->addWidget(Fle_Filebox, 1, 0);
    layout->addWidget(Dri_Drivebox, 0, 1);
    layout->addWidget(Dir_Directorybox, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);

    // Load runs before the handlers are connected, so filling the lists here calls none of them.
    Load();
    ConnectHandlers();
}

void Frm_Open::ConnectHandlers() {
    connect(&lists_, &FolderLists::FolderChosen, this, &Frm_Open::Dir_Directorybox_Change);
    // The current file follows the keyboard as well as the mouse.
    connect(Fle_Filebox, &QListWidget::currentItemChanged, this, &Frm_Open::Fle_Filebox_Click);
    connect(Fle_Filebox, &QListWidget::itemClicked, this, &Frm_Open::Fle_Filebox_Click);
    connect(Fle_Filebox, &QListWidget::itemDoubleClicked, this, &Frm_Open::Fle_Filebox_DblClick);
    connect(But_Laden, &QPushButton::clicked, this, &Frm_Open::But_Laden_Click);
    connect(But_Beenden, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Open::Load() {
    state::AppState& app = services_.state;
    // The stored name is read before the folder is shown, because ShowPreviousPlace may replace
    // the folder with the home folder.
    app.ProfileFileName = services_.settings.Read(kPreviousFilenameSection, kKeyFilename);
    const bool previousPlace = lists_.ShowPreviousPlace(services_.settings, app);
    // The file list is filled even for the home folder, but the name is offered only for the
    // stored folder.
    const QStringList listed = ListFiles();
    // The name stored belongs to the folder stored, not to the home folder shown instead, and is
    // offered only while it names a file there: the stored folder may be another object's since.
    if (previousPlace) Txt_Filename->setText(OfferedFileName(app.ProfileFileName, listed));

    gui::SizeAndPlaceInTwips(*this, kWindowSize, app.WindowX + kWindowOffset,
                             app.WindowY + kWindowOffset);
}

bool Frm_Open::ChooseFolder(const QString& path) {
    // Show emits nothing, so the file list is refreshed here by hand.
    if (!lists_.Show(path)) return false;
    Dir_Directorybox_Change();
    return true;
}

QStringList Frm_Open::ListFiles() {
    const QStringList names = services_.files.FilesMatching(lists_.CurrentFolder(), "*.mvs");
    Fle_Filebox->clear();
    Fle_Filebox->addItems(names);
    return names;
}

void Frm_Open::Dir_Directorybox_Change() {
    ListFiles();
    // A new list has no file selected.
    Txt_Filename->clear();
}

void Frm_Open::Fle_Filebox_Click(const QListWidgetItem* item) {
    // Clearing the list emits currentItemChanged with no item, which is ignored here.
    if (item == nullptr) return;
    Txt_Filename->setText(item->text());
    services_.state.ProfileFileName = item->text();
}

void Frm_Open::Fle_Filebox_DblClick(const QListWidgetItem* item) {
    // The clicked name goes into the box first, so Open works on the file that was double-clicked.
    Fle_Filebox_Click(item);
    But_Laden_Click();
}

void Frm_Open::But_Laden_Click() {
    const QString fileName = Txt_Filename->text();
    // An empty name stores nothing.
    if (fileName.isEmpty()) {
        TellWrongFileName();
        Txt_Filename->setFocus();
        return;
    }
    state::AppState& app = services_.state;
    app.ProfileFileName = fileName;
    // The place and name are stored even if the file then proves unreadable, so Load offers them
    // the next time.
    lists_.RememberPlace(services_.settings, app);
    services_.settings.Write(kPreviousFilenameSection, kKeyFilename, fileName);

    std::optional<QString> base;
    {
        // The busy pointer lasts only for the lookup and the read, and ends before any message
        // box.
        const platform::BusyPointer busy(services_.ui);
        base = ProfileBaseOfFile(lists_.CurrentFolder(), fileName);
        // A base is kept only when its measurement file can be read. A name that gives no base and
        // a file that cannot be read are both treated as a wrong name.
        if (base &&
            !services_.files.Read(ProfileFilePath(services_.files, *base, kMeasurementExtension)))
            base.reset();
    }
    if (!base) {
        TellWrongFileName();
        Txt_Filename->setFocus();
        // The box gets back the name just tried, selected so it can be retyped.
        Txt_Filename->setText(app.ProfileFileName);
        Txt_Filename->selectAll();
        return;
    }
    profileBase_ = *base;
    accept();
}

void Frm_Open::TellWrongFileName() {
    services_.ui.MessageBox(tr("Wrong Filename, please verify!"), tr("Filename wrong!"),
                            platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace brantor::records
