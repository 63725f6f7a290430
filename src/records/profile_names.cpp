/*
 * Checks whether a typed object identification can name one folder, and builds the profile
 * dialogs' paths and starting folders from plain strings with "/" separators. FolderNameFaultOf
 * tests for invalid names before it tests for reserved device names. BaseNameOfFile is the one
 * place that strips the extension, and both ProfileBaseOfFile and OfferedFileName use it.
 * NameIgnoringCase lets a file written in any letter case be found.
 */
#include "records/profile_names.h"

#include <QLatin1StringView>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "records/profile_store.h"

namespace brantor::records {
namespace {

constexpr int kExtensionLength = 4;  // ".mvs"

// The stem is the text before the first dot, so "con.txt" and "Com3.log" are reserved; "COM0" and
// "COM10" are not, because the stem must have four characters and end in 1 to 9.
bool IsReservedDeviceName(const QString& name) {
    // Windows reserves these names whatever follows the first dot.
    const QString stem = name.section(u'.', 0, 0).toUpper();
    static const QStringList kPlainNames = {"CON", "PRN", "AUX", "NUL"};
    if (kPlainNames.contains(stem)) return true;
    const bool numberedPort =
        stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT"));
    return numberedPort && stem.back() >= u'1' && stem.back() <= u'9';
}

bool IsForbiddenCharacter(QChar character) {
    return character.category() == QChar::Other_Control ||
           QStringView(u"<>:\"/\\|?*").contains(character);
}

bool HoldsPathSeparator(const QString& name) {
    return name.contains(u'/') || name.contains(u'\\');
}

// The name without its last four characters, the extension; nullopt for a name that cannot be
// one of the folder's files.
std::optional<QString> BaseNameOfFile(const QString& fileName) {
    // A name of exactly four characters passes with an empty base, which JoinedPath turns into the
    // folder with a trailing "/".
    if (fileName.size() < kExtensionLength) return std::nullopt;
    if (HoldsPathSeparator(fileName) || fileName.contains(u"..")) return std::nullopt;
    return fileName.chopped(kExtensionLength);
}

// The folder holding what the path names; a root keeps its separator ("/", "C:/").
QString ParentFolder(const QString& path) {
    // "/x" gives "" and then "/"; "C:/x" gives "C:" and then "C:/", so a root keeps its separator.
    QString parent = path.left(path.lastIndexOf(u'/'));
    if (parent.isEmpty() || parent.endsWith(u':')) parent += u'/';
    return parent;
}

}  // namespace

FolderNameFault FolderNameFaultOf(const QString& name) {
    // The invalid checks come first, so "CON." reports InvalidCharacters rather than
    // ReservedDeviceName.
    const bool invalid = name.isEmpty() || name == u"." || name == u".." ||
                         std::any_of(name.cbegin(), name.cend(), IsForbiddenCharacter) ||
                         name.endsWith(u'.') || name.endsWith(u' ');
    if (invalid) return FolderNameFault::InvalidCharacters;
    if (IsReservedDeviceName(name)) return FolderNameFault::ReservedDeviceName;
    return FolderNameFault::None;
}

ObjectIdCheck CheckedObjectId(const QString& typed) {
    // Trimming happens before the check, so " A1 " is checked and returned as "A1", and a text of
    // blanks becomes "" and is InvalidCharacters.
    const QString id = typed.trimmed();
    return {id, FolderNameFaultOf(id)};
}

QString JoinedPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

QString DatePart(QDate date) {
    return QStringLiteral(" %1 %2 %3").arg(date.year()).arg(date.month()).arg(date.day());
}

// Folder "C:/p", id "A1" and 7 March 2024 give "C:/p/A1 2024 3 7", still without an extension.
QString NewProfileBase(const QString& profileFolder, const QString& objectId, QDate created) {
    return JoinedPath(profileFolder, objectId + DatePart(created));
}

QString NewObjectLocation(const QString& lastFolder, const QStringList& measurementFiles) {
    const qsizetype slash = lastFolder.lastIndexOf(u'/');
    const QString name = lastFolder.mid(slash + 1);
    // A root ("/", "C:/") is no object's folder.
    if (slash < 0 || name.isEmpty()) return lastFolder;
    // The folder name is escaped so that its characters match only themselves; "/d/A1" holding "A1
    // 2024 3 7.MVS" gives "/d".
    const QRegularExpression ownProfile(
        QStringLiteral("^%1 \\d+ \\d+ \\d+\\.[Mm][Vv][Ss]$").arg(QRegularExpression::escape(name)));
    const bool ownFolder = std::any_of(
        measurementFiles.cbegin(), measurementFiles.cend(),
        [&ownProfile](const QString& file) { return ownProfile.match(file).hasMatch(); });
    return ownFolder ? ParentFolder(lastFolder) : lastFolder;
}

QString FileDialogFolder(const QString& openProfileBase, const QString& lastExportFolder,
                         const QString& homeFolder,
                         const std::function<bool(const QString&)>& folderExists) {
    // An open profile's base names a file, so its parent is the object's folder; if that folder is
    // gone, the export folder and then home are tried.
    if (!openProfileBase.isEmpty()) {
        const QString profileFolder = ParentFolder(openProfileBase);
        if (folderExists(profileFolder)) return profileFolder;
    }
    if (!lastExportFolder.isEmpty() && folderExists(lastExportFolder)) return lastExportFolder;
    return homeFolder;
}

std::optional<QString> ProfileBaseOfFile(const QString& folder, const QString& fileName) {
    const std::optional<QString> baseName = BaseNameOfFile(fileName);
    if (!baseName) return std::nullopt;
    return JoinedPath(folder, *baseName);
}

std::optional<QString> NameIgnoringCase(const QStringList& names, const QString& name) {
    // The exact name wins over a case variant; otherwise the first case match in list order is
    // returned.
    if (names.contains(name)) return name;
    for (const QString& listed : names) {
        if (listed.compare(name, Qt::CaseInsensitive) == 0) return listed;
    }
    return std::nullopt;
}

QString OfferedFileName(const QString& storedName, const QStringList& measurementFiles) {
    const std::optional<QString> baseName = BaseNameOfFile(storedName);
    if (!baseName) return {};
    // The match ignores case, so a stored "A1.MVS" is offered when the folder holds "a1.mvs", and
    // the stored spelling is what the box gets.
    const QString measurementFile = *baseName + QLatin1StringView(kMeasurementExtension);
    return NameIgnoringCase(measurementFiles, measurementFile) ? storedName : QString();
}

}  // namespace brantor::records
