/*
 * Checks the rules that lead from a typed object identification to a folder, to the base path of a
 * new profile inside it, and back from a stored file name to a profile's base. It also checks
 * which start folder the program offers for new objects and file dialogs. Each test runs a table
 * of cases through one function. SCOPED_TRACE names the case that failed. No state is shared
 * between tests.
 */
#include <gtest/gtest.h>

#include "records/profile_names.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

// A near miss of a device name, such as COM10, LPT0 or CONSOLE, passes. A reserved stem with any
// extension and in any letter case, such as "PRN.tar.gz", is ReservedDeviceName. A trailing dot or
// blank is InvalidCharacters even after a reserved stem, so "CON." is not reported as a device
// name.
TEST(FolderNameFaultOf, OnlyNamesThatAreOneFolderOnWindowsAndLinux) {
    using enum FolderNameFault;
    struct Case {
        QString name;
        FolderNameFault fault;
    };
    const Case cases[] = {
        {"CB7", None},
        {"CB 7", None},
        {"Schalter-ä", None},
        {"COM10", None},
        {"LPT0", None},
        {"CONSOLE", None},
        {"a.b", None},
        {"", InvalidCharacters},
        {".", InvalidCharacters},
        {"..", InvalidCharacters},
        {"a/b", InvalidCharacters},
        {"a\\b", InvalidCharacters},
        {"CON", ReservedDeviceName},
        {"con.txt", ReservedDeviceName},
        {"Nul", ReservedDeviceName},
        {"PRN.tar.gz", ReservedDeviceName},
        {"aux", ReservedDeviceName},
        {"LPT1", ReservedDeviceName},
        {"COM9", ReservedDeviceName},
        {"CON.", InvalidCharacters},
        {"a.", InvalidCharacters},
        {"a ", InvalidCharacters},
        {"a:b", InvalidCharacters},
        {"a*b", InvalidCharacters},
        {"a?b", InvalidCharacters},
        {"a<b", InvalidCharacters},
        {"a>b", InvalidCharacters},
        {"a|b", InvalidCharacters},
        {"a\"b", InvalidCharacters},
        {"a\tb", InvalidCharacters},
        {QString("a") + QChar(0x01) + "b", InvalidCharacters},
        {QString("a") + QChar(0x7F), InvalidCharacters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(FolderNameFaultOf(c.name), c.fault);
    }
}

// The blanks around a typed identification go before it is checked, so " lead" names the folder
// "lead" and " con " is refused as the device name it is.
TEST(CheckedObjectId, WithoutTheBlanksAroundItAndWithWhatKeepsItFromNamingAFolder) {
    using enum FolderNameFault;
    // id is the typed text with its surrounding blanks removed, and fault judges that trimmed
    // text.
    struct Case {
        QString typed;
        QString id;
        FolderNameFault fault;
    };
    // Only blanks gives an empty id, which fails exactly like an empty entry.
    const Case cases[] = {
        {"CB7", "CB7", None},
        {" lead", "lead", None},
        {"lead  ", "lead", None},
        {" Q1 Feld 3 ", "Q1 Feld 3", None},
        {" con ", "con", ReservedDeviceName},
        {"LPT1", "LPT1", ReservedDeviceName},
        {" a/b", "a/b", InvalidCharacters},
        {"   ", "", InvalidCharacters},
        {"", "", InvalidCharacters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const ObjectIdCheck checked = CheckedObjectId(c.typed);
        EXPECT_EQ(checked.id, c.id);
        EXPECT_EQ(checked.fault, c.fault);
    }
}

// A folder that already ends in a slash, such as "/" or "C:/", gets no second one before the name.
TEST(JoinedPath, OneSeparatorBetweenFolderAndName) {
    struct Case {
        const char* folder;
        const char* joined;
    };
    const Case cases[] = {
        {"/", "/x"},
        {"/a", "/a/x"},
        {"/a/", "/a/x"},
        {"C:/", "C:/x"},
        {"C:/Profile", "C:/Profile/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(JoinedPath(c.folder, "x"), c.joined);
    }
}

// DatePart starts with a blank and writes year, month and day without leading zeros, so 7 March
// 2024 gives " 2024 3 7". The new base joins the folder with the id followed by that part.
TEST(ProfileBase, DatePartWithoutLeadingZerosAndTheNewProfilesBase) {
    EXPECT_EQ(DatePart(QDate(2024, 3, 7)), " 2024 3 7");
    EXPECT_EQ(DatePart(QDate(2024, 12, 31)), " 2024 12 31");
    EXPECT_EQ(NewProfileBase("/t/CB7", "CB7", QDate(2024, 3, 7)), "/t/CB7/CB7 2024 3 7");
    EXPECT_EQ(NewProfileBase("/", "CB7", QDate(2024, 10, 1)), "/CB7 2024 10 1");
}

// The base is the folder joined with the file name minus its last four characters, with ".mvs"
// matched in any case. So "abcd" leaves an empty name rather than being refused. Names shorter
// than four characters, names holding either slash, and "...." give nullopt.
TEST(ProfileBaseOfFile, TheNameWithoutItsExtensionInsideTheFolder) {
    struct Case {
        const char* fileName;
        std::optional<QString> base;
    };
    const Case cases[] = {
        {"CB7 2024 3 7.mvs", "/t/CB7/CB7 2024 3 7"},
        {"x.MVS", "/t/CB7/x"},
        {"abcd", "/t/CB7/"},  // whether "/t/CB7/.mvs" exists decides later
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"../x.mvs", std::nullopt},
        {"..\\x.mvs", std::nullopt},
        {"a/b.mvs", std::nullopt},
        {"a\\b.mvs", std::nullopt},
        {"/etc/x.mvs", std::nullopt},
        {"....", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(ProfileBaseOfFile("/t/CB7", c.fileName), c.base);
    }
    EXPECT_EQ(ProfileBaseOfFile("/", "x.mvs"), "/x");
}

// An exact match wins over a match that differs only in letter case, even when it is listed later.
// Otherwise the case-only match is returned as the folder spells it. A longer or shorter name
// never matches.
TEST(NameIgnoringCase, TheNameItselfElseOneThatDiffersOnlyInLetterCase) {
    struct Case {
        QStringList names;
        std::optional<QString> found;
    };
    const Case cases[] = {
        {{"P.mvs"}, "P.mvs"},
        {{"P.MVS"}, "P.MVS"},
        {{"a.mvs", "p.Mvs"}, "p.Mvs"},
        {{"P.MVS", "P.mvs"}, "P.mvs"},
        {{"P.mvsx", "PP.mvs"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(", ").toStdString());
        EXPECT_EQ(NameIgnoringCase(c.names, "P.mvs"), c.found);
    }
}

// The name box offers only a name that opens a file of the folder shown.
TEST(OfferedFileName, TheStoredNameWhileItNamesAMeasurementFileOfTheFolder) {
    // files holds the measurement files of the folder shown. A stored name is offered unchanged
    // when it, or the measurement file beside a ".hed", is among them ignoring case. Anything else
    // gives an empty name, and so does an empty list.
    const QStringList files = {"CB7 2024 3 7.mvs", "P.MVS"};
    struct Case {
        const char* stored;
        const char* offered;
    };
    const Case cases[] = {
        {"CB7 2024 3 7.mvs", "CB7 2024 3 7.mvs"},
        {"cb7 2024 3 7.MVS", "cb7 2024 3 7.MVS"},  // opened under the name it has
        {"CB7 2024 3 7.hed", "CB7 2024 3 7.hed"},  // opens the measurement file beside it
        {"P.mvs", "P.mvs"},
        {"Q2 2024 3 8.mvs", ""},  // another object's, stored in another folder
        {"CB7 2024 3 7", ""},
        {"../CB7 2024 3 7.mvs", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(OfferedFileName(c.stored, files), c.offered);
    }
    EXPECT_EQ(OfferedFileName("CB7 2024 3 7.mvs", {}), "");
}

// After opening "Q1-Feld 3" the last folder is that object's own: a new object goes beside it.
TEST(NewObjectLocation, BesideTheLastObjectsOwnFolderElseInTheLastFolder) {
    // The parent is offered only when a file is named exactly as the folder, then a blank, then
    // three numbers, with ".mvs" in any case. A missing date part, a longer or prefixed name, or a
    // letter in the date keeps lastFolder. The "a.b" case shows the folder name is compared
    // literally.
    struct Case {
        const char* lastFolder;
        QStringList measurementFiles;
        const char* offered;
    };
    const Case cases[] = {
        {"/t/Q1-Feld 3", {"Q1-Feld 3 2024 3 7.mvs"}, "/t"},
        {"/t/CB7", {"a.mvs", "CB7 2024 12 31.mvs"}, "/t"},
        {"/t/CB7", {"CB7 2024 3 7.MVS"}, "/t"},
        {"/CB7", {"CB7 2024 3 7.mvs"}, "/"},
        {"C:/CB7", {"CB7 2024 3 7.mvs"}, "C:/"},
        {"/t/Q1 (alt)", {"Q1 (alt) 2024 3 7.mvs"}, "/t"},
        // The chosen parent of a new object, or a folder of older profiles: offered as it is.
        {"/t/Tests", {"CB7 2024 3 7.mvs"}, "/t/Tests"},
        {"/t/CB7", {}, "/t/CB7"},
        {"/t/CB7", {"CB7.mvs", "CB7 2024 3.mvs", "CB7 2024 3 7.mvs.bak"}, "/t/CB7"},
        {"/t/CB7", {"CB70 2024 3 7.mvs", "xCB7 2024 3 7.mvs", "CB7 2024 3 x.mvs"}, "/t/CB7"},
        {"/t/a.b", {"axb 2024 3 7.mvs"}, "/t/a.b"},
        {"/", {" 2024 3 7.mvs"}, "/"},
        {"C:/", {}, "C:/"},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastFolder);
        EXPECT_EQ(NewObjectLocation(c.lastFolder, c.measurementFiles), c.offered);
    }
}

// The lambda answers existence from the list existing, so no disk is read. The open profile's
// folder comes first when it exists, then the last export folder when set and existing, then the
// home folder passed in.
TEST(FileDialogFolder, TheOpenObjectsFolderElseTheLastExportsElseHome) {
    const QStringList existing = {"/t/CB7", "/exports", "/", "/home/op"};
    struct Case {
        const char* name;
        const char* openProfileBase;
        const char* lastExportFolder;
        const char* folder;
    };
    // The folder of a base directly in the root, "/CB7 2024 3 7", is "/" itself.
    const Case cases[] = {
        {"object open", "/t/CB7/CB7 2024 3 7", "/exports", "/t/CB7"},
        {"object in a root", "/CB7 2024 3 7", "/exports", "/"},
        {"none open", "", "/exports", "/exports"},
        {"never exported", "", "", "/home/op"},
        {"export folder gone", "", "/gone", "/home/op"},
        {"object's folder gone", "/stick/CB7/CB7 2024 3 7", "/exports", "/exports"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            FileDialogFolder(c.openProfileBase, c.lastExportFolder, "/home/op",
                             [&](const QString& folder) { return existing.contains(folder); }),
            c.folder);
    }
}

}  // namespace
}  // namespace brantor::records
