#include <gtest/gtest.h>

#include "records/profile_names.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

TEST(IsPlainFolderName, OnlyNamesThatAreOneFolderOnWindowsAndLinux) {
    struct Case {
        QString name;
        bool plain;
    };
    const Case cases[] = {
        {"CB7", true},
        {"CB 7", true},
        {"Schalter-ä", true},
        {"COM10", true},
        {"LPT0", true},
        {"CONSOLE", true},
        {"a.b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"CON", false},
        {"con.txt", false},
        {"Nul", false},
        {"PRN.tar.gz", false},
        {"LPT1", false},
        {"COM9", false},
        {"a.", false},
        {"a ", false},
        {"a:b", false},
        {"a*b", false},
        {"a?b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\"b", false},
        {"a\tb", false},
        {QString("a") + QChar(0x01) + "b", false},
        {QString("a") + QChar(0x7F), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(IsPlainFolderName(c.name), c.plain);
    }
}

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

TEST(ProfileBase, DatePartWithoutLeadingZerosAndTheNewProfilesBase) {
    EXPECT_EQ(DatePart(QDate(2024, 3, 7)), " 2024 3 7");
    EXPECT_EQ(DatePart(QDate(2024, 12, 31)), " 2024 12 31");
    EXPECT_EQ(NewProfileBase("/t/CB7", "CB7", QDate(2024, 3, 7)), "/t/CB7/CB7 2024 3 7");
    EXPECT_EQ(NewProfileBase("/", "CB7", QDate(2024, 10, 1)), "/CB7 2024 10 1");
}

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

// After opening "Q1-Feld 3" the last folder is that object's own: a new object goes beside it.
TEST(NewObjectLocation, BesideTheLastObjectsOwnFolderElseInTheLastFolder) {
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

TEST(FileDialogFolder, TheOpenObjectsFolderElseTheLastExportsElseHome) {
    const QStringList existing = {"/t/CB7", "/exports", "/", "/home/op"};
    struct Case {
        const char* name;
        const char* openProfileBase;
        const char* lastExportFolder;
        const char* folder;
    };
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
