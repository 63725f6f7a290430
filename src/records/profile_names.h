#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where a profile's files go: the object identification names a folder and the files, so it
// must be one plain folder name on Windows and on Linux.
namespace brantor::records {

// What keeps a name from being one plain folder name.
enum class FolderNameFault {
    None,
    // "", "." and "..", a path separator, control characters, the characters Windows forbids
    // (< > : " / \ | ? *), a trailing dot or blank.
    InvalidCharacters,
    // CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, with or without an extension, any letter case.
    ReservedDeviceName,
};

FolderNameFault FolderNameFaultOf(const QString& name);

// An object identification as a new profile takes it: the blanks around the typed text removed,
// and what keeps the rest from naming the object's folder.
struct ObjectIdCheck {
    QString id;
    FolderNameFault fault = FolderNameFault::None;
};

ObjectIdCheck CheckedObjectId(const QString& typed);

// The folder and the name with one "/" between them, also when the folder is a root ("/",
// "C:/") that already ends in a separator.
QString JoinedPath(const QString& folder, const QString& name);

// " 2024 3 7" for 7 March 2024: blank, year, blank, month, blank, day, no leading zeros.
QString DatePart(QDate date);

// The base path (without extension) of a new profile's files: the object identification and the
// date part, inside the profile's own folder.
QString NewProfileBase(const QString& profileFolder, const QString& objectId, QDate created);

// The folder offered for a new test object, given the folder last used in the profile dialogs
// and the measurement files in it ("/" paths). When that folder is a test object's own, named
// like its object as New names them (it holds "<its name> 2024 3 7.mvs"), the folder holding
// it, so that the new object's folder stands beside it; otherwise the folder itself.
QString NewObjectLocation(const QString& lastFolder, const QStringList& measurementFiles);

// The folder the file dialogs of the protocol and the trend start in: the open test object's
// folder; with none open (openProfileBase ""), the folder of the last export; else the home
// folder. A folder that is gone is passed over.
QString FileDialogFolder(const QString& openProfileBase, const QString& lastExportFolder,
                         const QString& homeFolder,
                         const std::function<bool(const QString&)>& folderExists);

// The base path of the measurement file a name typed or chosen in the open dialog names: the
// name without its last four characters (".mvs"). nullopt when the name has fewer than four
// characters or holds a path separator or "..".
std::optional<QString> ProfileBaseOfFile(const QString& folder, const QString& fileName);

// Of the names of a folder's files, the name itself, or else the first that differs from it only
// in letter case; nullopt when there is neither.
std::optional<QString> NameIgnoringCase(const QStringList& names, const QString& name);

// The name the open dialog offers in its name box: the name stored last when the measurement file
// it names (as ProfileBaseOfFile takes it, with ".mvs" in any letter case) is one of the folder's
// measurement files; "" otherwise, so that the box never offers a name that cannot be opened.
QString OfferedFileName(const QString& storedName, const QStringList& measurementFiles);

}  // namespace brantor::records
