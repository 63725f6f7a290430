/*
 * Keeps a drive combo box and a folder tree in step for the profile dialogs, and fills the tree
 * only as far as it is opened. The combo box lists the writable volumes read once at construction.
 * Choosing a volume rebuilds the tree from that volume's root, and each item lists its subfolders
 * the first time it is expanded or walked through. Show picks the volume with the longest matching
 * root and walks down the path with signals blocked, so it does not emit FolderChosen. The
 * Show…Place methods fall back to the home folder and copy the place shown into AppState;
 * RememberPlace also writes it to the settings store.
 */
#include "records/folder_lists.h"

#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "records/profile_names.h"

namespace brantor::records {
namespace {

// Each item keeps its full "/" path in this role. Its text is only the folder name, or the native
// form of the root for the top item.
constexpr int kPathRole = Qt::UserRole;
// Set once the folder's subfolders are in the tree.
constexpr int kListedRole = Qt::UserRole + 1;

// The indicator is shown before any listing so that an unopened folder can still be expanded;
// ListSubfolders drops it once the folder proves empty.
QTreeWidgetItem* NewFolderItem(const QString& text, const QString& path) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kPathRole, path);
    // Whether there is anything inside is known once it is opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

}  // namespace

std::optional<qsizetype> VolumeHolding(const QList<platform::Volume>& volumes,
                                       const QString& folder) {
    std::optional<qsizetype> deepest;
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const QString& root = volumes[i].rootPath;
        // The trailing "/" stops root "/media/st" from claiming "/media/stick".
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        const bool holds = folder == root || folder.startsWith(prefix);
        // Where roots nest, the longer one wins. Example: both "/" and "/media/stick" hold
        // "/media/stick/a", and index of "/media/stick" is kept.
        if (holds && (!deepest || root.size() > volumes[*deepest].rootPath.size())) deepest = i;
    }
    return deepest;
}

QStringList FoldersBelow(const QString& root, const QString& folder) {
    // mid leaves "/Tests/CB7", and SkipEmptyParts drops the empty piece before the first "/". A
    // folder equal to the root leaves "" and gives no names.
    return folder.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
}

FolderLists::FolderLists(platform::Files& files, QComboBox& drives, QTreeWidget& folders)
    : files_(files), drives_(drives), folders_(folders), volumes_(files.WritableVolumes()) {
    for (const platform::Volume& volume : volumes_) {
        drives_.addItem(volume.displayName, volume.rootPath);
    }
    folders_.setHeaderHidden(true);

    // A new drive rebuilds the tree at its root first, so FolderChosen reports that root as the
    // current folder.
    connect(&drives_, &QComboBox::currentIndexChanged, this, [this] {
        ShowChosenVolumeRoot();
        emit FolderChosen();
    });
    connect(&folders_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { ListSubfolders(*item); });
    connect(&folders_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current != nullptr) emit FolderChosen();
    });
    // A click on the current folder chooses it too: after loading it may not be chosen yet.
    connect(&folders_, &QTreeWidget::itemClicked, this, &FolderLists::FolderChosen);
}

bool FolderLists::Show(const QString& folder) {
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    // Checked first because Subfolder adds items for names it does not find, so a path that does
    // not exist would still get items in the tree.
    if (!files_.FolderExists(path)) return false;
    const std::optional<qsizetype> volume = VolumeHolding(volumes_, path);
    if (!volume) return false;

    // With both widgets blocked, setCurrentIndex does not run the drive handler and setCurrentItem
    // does not emit FolderChosen. That is why the root is rebuilt by hand just below.
    const QSignalBlocker quietDrives(drives_);
    const QSignalBlocker quietFolders(folders_);
    drives_.setCurrentIndex(static_cast<int>(*volume));
    QTreeWidgetItem* item = ShowChosenVolumeRoot();
    for (const QString& name : FoldersBelow(volumes_[*volume].rootPath, path)) {
        // Each step lists the parent before searching it. A name missing from the listing is added
        // as a new item, so the walk always reaches the folder.
        item = Subfolder(*item, name);
    }
    folders_.setCurrentItem(item);
    folders_.scrollToItem(item);
    return true;
}

bool FolderLists::ShowPreviousPlace(const platform::SettingsStore& settings, state::AppState& app) {
    return ShowPlace(settings.Read(kPreviousFilenameSection, kKeyPath), app);
}

bool FolderLists::ShowNewObjectPlace(const platform::SettingsStore& settings,
                                     state::AppState& app) {
    const QString last =
        QDir::fromNativeSeparators(settings.Read(kPreviousFilenameSection, kKeyPath));
    // Only the stored folder's *.mvs files go to NewObjectLocation; a stored folder that is gone
    // gives it an empty list.
    const QStringList measurementFiles = files_.FolderExists(last)
                                             ? files_.FilesMatching(last, QStringLiteral("*.mvs"))
                                             : QStringList();
    return ShowPlace(NewObjectLocation(last, measurementFiles), app);
}

bool FolderLists::ShowPlace(const QString& folder, state::AppState& app) {
    const bool shown = Show(folder);
    // If the home folder cannot be shown either, whatever the tree already shows is what gets
    // noted.
    if (!shown) Show(files_.HomeFolder());
    app.ProfilePath = CurrentFolder();
    app.ProfileDrive = CurrentDrive();
    return shown;
}

void FolderLists::RememberPlace(platform::SettingsStore& settings, state::AppState& app) const {
    app.ProfilePath = CurrentFolder();
    app.ProfileDrive = CurrentDrive();
    settings.Write(kPreviousFilenameSection, kKeyPath, app.ProfilePath);
    settings.Write(kPreviousFilenameSection, kKeyDrive, app.ProfileDrive);
}

QString FolderLists::CurrentFolder() const {
    const QTreeWidgetItem* item = folders_.currentItem();
    return item != nullptr ? item->data(0, kPathRole).toString() : QString();
}

QString FolderLists::CurrentDrive() const {
    return drives_.currentData().toString();
}

// Blocking folders_ keeps the clear and setCurrentItem from emitting. The root item is listed and
// expanded at once, so its subfolders are visible without a click.
QTreeWidgetItem* FolderLists::ShowChosenVolumeRoot() {
    const QString root = CurrentDrive();
    const QSignalBlocker quietFolders(folders_);
    folders_.clear();
    QTreeWidgetItem* item = NewFolderItem(QDir::toNativeSeparators(root), root);
    folders_.addTopLevelItem(item);
    ListSubfolders(*item);
    item->setExpanded(true);
    folders_.setCurrentItem(item);
    return item;
}

QTreeWidgetItem* FolderLists::Subfolder(QTreeWidgetItem& parent, const QString& name) {
    ListSubfolders(parent);
    parent.setExpanded(true);
    for (int i = 0; i < parent.childCount(); ++i) {
        // Exact, case-sensitive comparison of the item text with the name.
        if (parent.child(i)->text(0) == name) return parent.child(i);
    }
    QTreeWidgetItem* item =
        NewFolderItem(name, JoinedPath(parent.data(0, kPathRole).toString(), name));
    parent.addChild(item);
    return item;
}

void FolderLists::ListSubfolders(QTreeWidgetItem& item) {
    // The flag makes the listing happen once per item, so expanding an item again, or walking
    // through it in Show, adds no duplicate children.
    if (item.data(0, kListedRole).toBool()) return;
    item.setData(0, kListedRole, true);
    const QString path = item.data(0, kPathRole).toString();
    for (const QString& name : files_.Subfolders(path)) {
        item.addChild(NewFolderItem(name, JoinedPath(path, name)));
    }
    if (item.childCount() == 0) {
        item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }
}

}  // namespace brantor::records
