#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/files.h"
#include "platform/settings_store.h"
#include "state/app_state.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// The drive list and the folder tree that the profile dialogs share, and the place they remember.
namespace brantor::records {

// Section and keys of the settings store that keep the last place chosen in a profile dialog.
inline constexpr char kPreviousFilenameSection[] = "Previous Filename";
inline constexpr char kKeyDrive[] = "Drive";
inline constexpr char kKeyPath[] = "Path";
inline constexpr char kKeyFilename[] = "Filename";
// The folder of the last protocol export or PDF, in the same section.
inline constexpr char kKeyExportPath[] = "ExportPath";

// The volume whose root holds the folder, the deepest one where mounts nest; nullopt when none
// does.
std::optional<qsizetype> VolumeHolding(const QList<platform::Volume>& volumes,
                                       const QString& folder);

// The names of the folders on the way down from a root to a folder it holds, the folder's own
// last: "/media/stick/Tests/CB7" below "/media/stick" gives "Tests", "CB7". None for the root.
QStringList FoldersBelow(const QString& root, const QString& folder);

// A drive list of the writable volumes and a tree of the chosen volume's folders, each folder's
// subfolders listed when it is opened. Paths use "/".
class FolderLists : public QObject {
    Q_OBJECT

  public:
    FolderLists(platform::Files& files, QComboBox& drives, QTreeWidget& folders);

    // Chooses the folder's volume and makes the folder the tree's current one. False when the
    // folder does not exist or lies on none of the volumes. Says nothing through FolderChosen.
    bool Show(const QString& folder);
    // Shows the folder stored last, or the home folder when that is gone, and notes what is shown
    // in ProfilePath and ProfileDrive. True when the stored folder is shown.
    bool ShowPreviousPlace(const platform::SettingsStore& settings, state::AppState& app);
    // The same for a new test object's location: the folder offered after the one stored
    // (NewObjectLocation), so that a new object's folder goes beside the last object's.
    bool ShowNewObjectPlace(const platform::SettingsStore& settings, state::AppState& app);
    // The current folder and drive become ProfilePath and ProfileDrive, and are stored.
    void RememberPlace(platform::SettingsStore& settings, state::AppState& app) const;

    QString CurrentFolder() const;  // "" while the tree is empty
    QString CurrentDrive() const;   // the chosen volume's root

  signals:
    // The operator chose a folder in the tree, or a drive, whose root is then the current folder.
    void FolderChosen();

  private:
    // The folder, or the home folder when it is gone, noted in ProfilePath and ProfileDrive.
    bool ShowPlace(const QString& folder, state::AppState& app);
    QTreeWidgetItem* ShowChosenVolumeRoot();
    // The subfolder of that name, listed if it is not (the listing leaves out hidden folders).
    QTreeWidgetItem* Subfolder(QTreeWidgetItem& parent, const QString& name);
    void ListSubfolders(QTreeWidgetItem& item);

    platform::Files& files_;
    QComboBox& drives_;
    QTreeWidget& folders_;
    QList<platform::Volume> volumes_;
};

}  // namespace brantor::records
