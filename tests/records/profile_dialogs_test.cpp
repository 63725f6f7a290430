/*
 * Tests three profile dialogs and the helpers that map a folder to the volume holding it. The
 * first dialog chooses where a new object's folder goes. The second creates an object's header,
 * comment and measurement files. The third opens an existing measurement file. Each fixture test
 * builds its dialogs on a TestDisk inside a temporary folder, with the settings store, message
 * recorder, pointer state and clock from WindowEnvironment. Results are then read back from the
 * disk, the stored previous-filename keys, the app state fields and the recorded messages. The
 * location dialog that Create opens modally is answered by ModalAnswer callbacks, which must be
 * set up before the click that opens it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <optional>

#include "gui/screen_metrics.h"
#include "platform/files.h"
#include "records/folder_lists.h"
#include "records/frm_new_object.h"
#include "records/frm_open.h"
#include "records/frm_select_folder.h"
#include "services/services.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/qt_printers.h"
#include "support/window_environment.h"

namespace brantor::records {
namespace {

using platform::Volume;
using testing_support::Find;
using testing_support::ModalAnswer;

// The disk inside a temporary folder that holds the home folder and a second volume, a stick, so
// that nothing depends on the machine's own. Writes can be refused, as on a full disk.
class TestDisk : public platform::DiskFiles {
  public:
    // Creates home and stick/Tests (mkpath makes the missing parents), so every test starts with
    // an empty home folder and a stick that holds a single folder.
    TestDisk() {
        QDir(root.path()).mkpath("home");
        QDir(root.path()).mkpath("stick/Tests");
    }

    // Only joins the relative path onto the temporary root; it does not check that the result
    // exists.
    QString Path(const QString& relative) const { return root.filePath(relative); }

    // The home folder lies under the temporary root, which is under "/" but not under the stick,
    // so it belongs to the "/" volume; the tests expect drive "/" whenever they fall back to home.
    QList<Volume> WritableVolumes() override { return {{"/", "/"}, {Path("stick"), "STICK"}}; }
    QString HomeFolder() override { return Path("home"); }
    // The flag is tested first, so a refused write never reaches the base class and leaves no file
    // behind.
    bool Write(const QString& path, const QByteArray& bytes) override {
        return !refuseWrites && DiskFiles::Write(path, bytes);
    }
    std::optional<QByteArray> Read(const QString& path) override {
        // The hook runs before the read, so it sees the pointer state at the moment the dialog
        // touches the disk.
        if (onReadOrCreate) onReadOrCreate();
        return DiskFiles::Read(path);
    }
    platform::FolderCreation CreateFolder(const QString& path) override {
        // Same hook as Read, so one lambda covers both looking for a file and creating a folder.
        if (onReadOrCreate) onReadOrCreate();
        return DiskFiles::CreateFolder(path);
    }

    // The temporary folder removes itself with the fixture, so no test sees another's files.
    QTemporaryDir root;
    bool refuseWrites = false;
    // Tests reset this to nullptr right after their action, because the lambdas capture loop
    // locals by reference that go out of scope afterwards.
    std::function<void()> onReadOrCreate;  // before a file is read or a folder created
};

// A failing ASSERT here returns only from this helper and not from the test; the path is printed
// to show which file could not be made.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Returns nullopt for a missing or unreadable file, so a missing file stays distinct from an empty
// one.
std::optional<QByteArray> FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Keeps the list's display order, so comparisons against a QStringList check order as well as
// content.
QStringList ListedFiles(const QListWidget& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i) names.append(list.item(i)->text());
    return names;
}

void ClickItem(QListWidget& list, const QString& name) {
    // Exactly one item must match the whole name; otherwise the helper stops before clicking
    // anything.
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // Clicks the centre of the item's rectangle through the viewport, the way a user's mouse
    // would, so the dialog's own click handling runs.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
}

// Clicks once and then double-clicks at the same point, so the item is already current when the
// double-click arrives, as with a real mouse.
void DoubleClickItem(QListWidget& list, const QString& name) {
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QPoint centre = list.visualItemRect(found[0]).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}

// The profile dialogs on a disk of their own, a settings file of their own and 7 March 2024,
// in English unless a test says otherwise.
class ProfileDialogsTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // Every test starts in English; a test can switch with UseLanguage before it builds a dialog.
    ProfileDialogsTest() { UseLanguage(state::kEnglish); }

    // The dialogs see the test's disk.
    Services TheServices() {
        // The order must match the Services aggregate; only disk is this fixture's own, and the
        // rest come from WindowEnvironment.
        return {app, link, settings.store, ui, disk, clock, printers, translations};
    }
    QString Stored(const char* key) const {
        // Reads a key from the previous-filename section, where the dialogs remember the last
        // folder, drive and file.
        return settings.store.Read(kPreviousFilenameSection, key);
    }
    void StorePlace(const QString& path, const QString& drive) {
        // Writes path and drive just as a dialog leaves them, so a test can start from a place
        // remembered earlier.
        settings.store.Write(kPreviousFilenameSection, kKeyPath, path);
        settings.store.Write(kPreviousFilenameSection, kKeyDrive, drive);
    }
    QString Shown(const QString& relative) const {
        // The text fields show native separators; on a platform that uses '/', this is the plain
        // path.
        return QDir::toNativeSeparators(disk.Path(relative));
    }
    // The one message shown since the last look.
    void ExpectOneMessage(const QString& text, const QString& title, platform::Buttons buttons,
                          platform::Icon icon,
                          std::optional<platform::Button> defaultButton = std::nullopt) {
        // ASSERT stops the helper when the count is wrong, so the indexed checks never read past
        // the list.
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, text);
        EXPECT_EQ(ui.messages[0].title, title);
        EXPECT_EQ(ui.messages[0].buttons, buttons);
        EXPECT_EQ(ui.messages[0].icon, icon);
        EXPECT_EQ(ui.messages[0].defaultButton, defaultButton);
        // Clearing means the next call sees only messages shown after this one.
        ui.messages.clear();
    }

    TestDisk disk;
};

// ---- the folder and drive lists

TEST(FolderListsTest, AFolderBelongsToTheDeepestVolumeThatHoldsIt) {
    // Volumes nest: INNER lies inside STICK, which lies inside "/", and a drive-letter root stands
    // beside them.
    const QList<Volume> volumes = {
        {"/", "/"}, {"/media/stick", "STICK"}, {"/media/stick/inner", "INNER"}, {"C:/", "C:"}};
    // Each case gives the expected index into volumes, or nullopt when none holds the folder, and
    // the folder names between that volume's root and the folder.
    const struct {
        QString folder;
        std::optional<qsizetype> volume;
        QStringList below;
    } cases[] = {
        {"/", 0, {}},
        {"/home/op", 0, {"home", "op"}},
        {"/media/stick", 1, {}},
        {"/media/stick/Tests/CB7", 1, {"Tests", "CB7"}},
        {"/media/sticky", 0, {"media", "sticky"}},
        {"/media/stick/inner/x", 2, {"x"}},
        {"C:/Tests", 3, {"Tests"}},
        {"relative/path", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    // "/media/sticky" falls to "/" (index 0), not STICK, because a prefix counts only up to a
    // separator. "/media/stick/inner/x" picks INNER (index 2) as the deepest holder. Relative or
    // empty paths belong to no volume.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        const std::optional<qsizetype> volume = VolumeHolding(volumes, c.folder);
        EXPECT_EQ(volume, c.volume);
        if (volume) {
            // FoldersBelow is checked only when a volume was found; a volume's own root gives an
            // empty list.
            EXPECT_EQ(FoldersBelow(volumes[*volume].rootPath, c.folder), c.below);
        }
    }
}

// ---- Frm_SelectFolder

TEST_F(ProfileDialogsTest, SelectFolderShowsTheStoredFolderAgain) {
    // Stores the stick's Tests folder and drive; building the dialog without showing it is enough
    // to fill its fields.
    StorePlace(disk.Path("stick/Tests"), disk.Path("stick"));
    Frm_SelectFolder dialog(TheServices(), "CB7", nullptr);

    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), Shown("stick/Tests"));
    EXPECT_TRUE(Find<QLineEdit>(dialog, "Txt_Directoryname").isReadOnly());
    EXPECT_EQ(Find<QComboBox>(dialog, "Dri_Drivebox").currentText(), "STICK");
    ASSERT_NE(Find<QTreeWidget>(dialog, "Dir_Directorybox").currentItem(), nullptr);
    EXPECT_EQ(Find<QTreeWidget>(dialog, "Dir_Directorybox").currentItem()->text(0), "Tests");
    // Loading also copies the place into app.ProfilePath and app.ProfileDrive, before anything is
    // chosen.
    EXPECT_EQ(app.ProfilePath, disk.Path("stick/Tests"));
    EXPECT_EQ(app.ProfileDrive, disk.Path("stick"));
    // The result stays cancelled until the location button acts.
    EXPECT_EQ(dialog.ProfileDialogResult(), kLocationCancelled);
}

TEST_F(ProfileDialogsTest, SelectFolderFallsBackToTheHomeFolderWithoutChoosingIt) {
    // An empty path, a folder that no longer exists and a relative path each make the dialog fall
    // back to the home folder.
    const QString stored[] = {"", disk.Path("stick/Gone"), "Tests"};
    for (const QString& path : stored) {
        SCOPED_TRACE(path.toStdString());
        // The drive is always the stick, yet the fallback shows drive "/", because home lies on
        // that volume.
        StorePlace(path, disk.Path("stick"));
        Frm_SelectFolder dialog(TheServices(), "CB7", nullptr);
        dialog.show();

        // The field stays empty even though home is current in the tree; an empty field is what
        // marks that nothing is chosen yet.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), "");
        EXPECT_EQ(Find<QComboBox>(dialog, "Dri_Drivebox").currentText(), "/");
        ASSERT_NE(Find<QTreeWidget>(dialog, "Dir_Directorybox").currentItem(), nullptr);
        EXPECT_EQ(Find<QTreeWidget>(dialog, "Dir_Directorybox").currentItem()->text(0), "home");
        EXPECT_EQ(app.ProfilePath, disk.Path("home"));
        EXPECT_EQ(app.ProfileDrive, "/");

        // Nothing chosen yet: the location button cannot be pressed, by mouse or by Enter.
        EXPECT_FALSE(Find<QPushButton>(dialog, "But_Laden").isEnabled());
        // Neither a click on the disabled button nor Enter in the tree acts: the dialog stays
        // open, the stored key keeps its old value and home gets no new folder.
        QTest::mouseClick(&Find<QPushButton>(dialog, "But_Laden"), Qt::LeftButton);
        QTest::keyClick(&Find<QTreeWidget>(dialog, "Dir_Directorybox"), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.ProfileDialogResult(), kLocationCancelled);
        EXPECT_EQ(Stored(kKeyPath), path);
        EXPECT_EQ(QDir(disk.Path("home")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList());

        // A click on the folder shown chooses it, and the button acts on it.
        QTreeWidget& tree = Find<QTreeWidget>(dialog, "Dir_Directorybox");
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualItemRect(tree.currentItem()).center());
        // Clicking the current item fills the field with the home path in native separators.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), Shown("home"));
        EXPECT_TRUE(Find<QPushButton>(dialog, "But_Laden").isEnabled());
        QTest::mouseClick(&Find<QPushButton>(dialog, "But_Laden"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        // Home now holds CB7, the object identification given to the constructor.
        EXPECT_EQ(dialog.ProfileDialogResult(), kFolderCreated);
        EXPECT_TRUE(QDir(disk.Path("home/CB7")).exists());
        // Removes CB7 so the next iteration starts with an empty home folder again.
        QDir(disk.Path("home/CB7")).removeRecursively();
    }
}

// The folder stored last is an object's own after Open; a new object is offered its parent.
TEST_F(ProfileDialogsTest, SelectFolderOffersTheFolderBesideTheLastObject) {
    // Makes the stored folder look like one Open leaves behind: an object folder holding a
    // measurement file.
    QDir(disk.Path("stick/Tests")).mkpath("Q1-Feld 3");
    WriteFile(disk.Path("stick/Tests/Q1-Feld 3/Q1-Feld 3 2024 3 1.mvs"), "MeasPnt\r\n");
    struct Case {
        const char* stored;
        const char* offered;
    };
    // The first case stores the object's folder and is offered its parent; the second stores the
    // parent itself and is offered it unchanged.
    const Case cases[] = {
        {"stick/Tests/Q1-Feld 3", "stick/Tests"},
        {"stick/Tests", "stick/Tests"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StorePlace(disk.Path(c.stored), disk.Path("stick"));
        Frm_SelectFolder dialog(TheServices(), "CB7", nullptr);
        dialog.show();

        EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), Shown(c.offered));
        EXPECT_EQ(app.ProfilePath, disk.Path(c.offered));
        // An offered folder counts as chosen, so the button is enabled straight away.
        ASSERT_TRUE(Find<QPushButton>(dialog, "But_Laden").isEnabled());
        QTest::mouseClick(&Find<QPushButton>(dialog, "But_Laden"), Qt::LeftButton);
        EXPECT_EQ(dialog.ProfileDialogResult(), kFolderCreated);
        // After the button acts, ProfilePath gains the object identification, here
        // stick/Tests/CB7, while the stored key stays on the parent folder.
        EXPECT_EQ(app.ProfilePath, disk.Path(c.offered) + "/CB7");
        EXPECT_EQ(Stored(kKeyPath), disk.Path(c.offered)) << "the key keeps its meaning";
        // Removes the created folder so the second case starts from the same disk.
        QDir(disk.Path(c.offered) + "/CB7").removeRecursively();
    }
}

TEST_F(ProfileDialogsTest, SelectFolderListsADrivesFoldersAndShowsTheOneChosen) {
    // Gives Tests a subfolder, so the lazy listing below can be seen.
    QDir(disk.Path("stick/Tests")).mkdir("Old");
    Frm_SelectFolder dialog(TheServices(), "CB7", nullptr);
    dialog.show();

    QComboBox& drives = Find<QComboBox>(dialog, "Dri_Drivebox");
    // Choosing the STICK drive shows its root path in the field and lists only that drive's top
    // folders.
    drives.setCurrentIndex(drives.findText("STICK"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), Shown("stick"));
    QTreeWidgetItem* root = Find<QTreeWidget>(dialog, "Dir_Directorybox").topLevelItem(0);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 1);
    QTreeWidgetItem* tests = root->child(0);
    EXPECT_EQ(tests->text(0), "Tests");
    // Subfolders are listed only when an item is expanded, so Tests has no children yet.
    EXPECT_EQ(tests->childCount(), 0) << "listed before it was opened";

    // Expanding fills in Tests' children from the disk.
    tests->setExpanded(true);
    ASSERT_EQ(tests->childCount(), 1);
    EXPECT_EQ(tests->child(0)->text(0), "Old");
    QTreeWidget& tree = Find<QTreeWidget>(dialog, "Dir_Directorybox");
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tests).center());
    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), Shown("stick/Tests"));
    // A folder that does not exist is refused, and the field keeps the folder chosen before.
    EXPECT_FALSE(dialog.ChooseFolder(disk.Path("stick/Gone")));
    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Directoryname").text(), Shown("stick/Tests"));
}

// One case for the location button; result is the dialog result expected for the given object
// identification.
struct LocationCase {
    const char* name;
    QString objectId;
    bool existsBefore;
    int result;
};

TEST_F(ProfileDialogsTest, SelectLocationCreatesTheObjectsFolderInTheChosenOne) {
    // A plain name gives created or exists, depending on existsBefore. Names with a separator, a
    // parent reference or a reserved device name give kInvalidFolderName and make nothing.
    const LocationCase cases[] = {
        {"new folder", "CB7", false, kFolderCreated},
        {"existing folder", "CB7", true, kFolderExists},
        {"path separator", "a/b", false, kInvalidFolderName},
        {"parent folder", "..", false, kInvalidFolderName},
        {"device name", "CON", false, kInvalidFolderName},
    };
    const QString chosen = disk.Path("stick/Tests");
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the chosen folder empty for each case, so entries left by an earlier case
        // cannot count.
        QDir(chosen).removeRecursively();
        QDir().mkpath(chosen);
        if (c.existsBefore) QDir(chosen).mkdir(c.objectId);
        Frm_SelectFolder dialog(TheServices(), c.objectId, nullptr);
        dialog.show();
        ASSERT_TRUE(dialog.ChooseFolder(chosen));
        // Left unset when the hook never runs, so "never looked at the disk" differs from "looked
        // while not busy".
        std::optional<bool> busyWhileCreating;
        disk.onReadOrCreate = [&] { busyWhileCreating = ui.busyPointer; };

        Find<QPushButton>(dialog, "But_Laden").click();

        // Cleared before the loop locals that the lambda captures go out of scope.
        disk.onReadOrCreate = nullptr;
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.ProfileDialogResult(), c.result);
        if (c.result == kFolderCreated) {
            // The pointer is checked only when a folder was made; the other results need not touch
            // the disk.
            EXPECT_EQ(busyWhileCreating, true) << "the hourglass while the folder is made";
        }
        // Whatever the result, the normal pointer is back once the button's work ends.
        EXPECT_FALSE(ui.busyPointer) << "the normal pointer after";
        const bool plainName = c.result != kInvalidFolderName;
        // Created or existing: the chosen folder holds exactly the object's folder. Refused: it
        // holds nothing.
        EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  plainName ? QStringList{c.objectId} : QStringList());
        // The stick's root still holds only Tests, so neither "a/b" nor ".." made anything outside
        // the chosen folder.
        EXPECT_EQ(QDir(disk.Path("stick")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"Tests"});
        // ProfilePath is chosen plus identification even for refused names; only the result tells
        // them apart.
        EXPECT_EQ(app.ProfilePath, chosen + "/" + c.objectId);
        EXPECT_EQ(app.ProfileDrive, disk.Path("stick"));
        // The chosen folder and drive are stored whatever the result.
        EXPECT_EQ(Stored(kKeyPath), chosen);
        EXPECT_EQ(Stored(kKeyDrive), disk.Path("stick"));
    }
}

TEST_F(ProfileDialogsTest, SelectLocationReportsAFolderThatCouldNotBeCreated) {
    Frm_SelectFolder dialog(TheServices(), "CB7", nullptr);
    dialog.show();
    ASSERT_TRUE(dialog.ChooseFolder(disk.Path("stick/Tests")));
    // Gone between choosing and creating, as a stick pulled out.
    QDir(disk.Path("stick/Tests")).removeRecursively();

    Find<QPushButton>(dialog, "But_Laden").click();

    // The failure shows up as its own result rather than as a cancel.
    EXPECT_EQ(dialog.ProfileDialogResult(), kFolderNotCreated);
}

TEST_F(ProfileDialogsTest, SelectFolderCancelledByButtonEscapeOrCloseBox) {
    // Each way of leaving gets a fresh dialog that already has a folder chosen, so leaving is the
    // only thing that differs between cases.
    const std::pair<const char*, std::function<void(Frm_SelectFolder&)>> ways[] = {
        {"cancel button", [](Frm_SelectFolder& d) { Find<QPushButton>(d, "But_Beenden").click(); }},
        {"Escape",
         [](Frm_SelectFolder& d) {
             QTest::keyClick(&Find<QTreeWidget>(d, "Dir_Directorybox"), Qt::Key_Escape);
         }},
        {"close box", [](Frm_SelectFolder& d) { d.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Frm_SelectFolder dialog(TheServices(), "CB7", nullptr);
        dialog.show();
        ASSERT_TRUE(dialog.ChooseFolder(disk.Path("stick/Tests")));

        leave(dialog);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.ProfileDialogResult(), kLocationCancelled);
        // Nothing is created, and the path key stays empty because this fixture never stored one.
        EXPECT_FALSE(QDir(disk.Path("stick/Tests/CB7")).exists());
        EXPECT_EQ(Stored(kKeyPath), "");
    }
}

// ---- Frm_NewObject

// Answers the location dialog that the create button opens.
std::function<void(QWidget&)> ChooseLocation(const QString& folder) {
    // Runs when the modal window opens. The cast fails for any other window, and the ASSERT then
    // returns from this lambda only.
    return [folder](QWidget& window) {
        auto* location = qobject_cast<Frm_SelectFolder*>(&window);
        ASSERT_NE(location, nullptr);
        EXPECT_TRUE(location->ChooseFolder(folder));
        // Pressing the location button ends the modal dialog and returns control to the create
        // button's handler.
        Find<QPushButton>(*location, "But_Laden").click();
    };
}

void CancelLocation(QWidget& window) {
    auto* location = qobject_cast<Frm_SelectFolder*>(&window);
    ASSERT_NE(location, nullptr);
    // Leaves the location dialog by its cancel button, so the create step sees a cancelled
    // location.
    Find<QPushButton>(*location, "But_Beenden").click();
}

void TypeHeader(Frm_NewObject& dialog, const QString& id, const QString& type,
                const QString& operatorName) {
    // Types key by key, so change signals and the fields' length limits act as they would for a
    // user.
    QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_ObjectID"), id);
    QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_ObjectType"), type);
    QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_Operator"), operatorName);
}

void ClickCreate(Frm_NewObject& dialog, const std::function<void(QWidget&)>& answerLocation) {
    // Set up before the click, because the location dialog opens and runs modally inside it.
    ModalAnswer location(answerLocation);
    Find<QPushButton>(dialog, "But_Create").click();
    // Exactly one location dialog must have been answered, so Create asked for a location once and
    // only once.
    EXPECT_EQ(location.Answered(), 1);
}

void ExpectStillOpenWithoutAProfile(const Frm_NewObject& dialog) {
    EXPECT_TRUE(dialog.isVisible());
    // Created and ProfileBase are what callers read, so both must still show no profile.
    EXPECT_FALSE(dialog.Created());
    EXPECT_EQ(dialog.ProfileBase(), "");
}

TEST_F(ProfileDialogsTest, NewObjectCreateIsEnabledExactlyWhileAnIdentificationIsTyped) {
    Frm_NewObject dialog(TheServices(), nullptr);
    dialog.show();
    EXPECT_FALSE(Find<QPushButton>(dialog, "But_Create").isEnabled());
    // Closes any window that opens, so the test cannot hang if Enter wrongly created; the count
    // then shows it.
    ModalAnswer location([](QWidget& window) { window.close(); });
    QTest::keyClick(&Find<QLineEdit>(dialog, "Txt_ObjectID"), Qt::Key_Return);
    EXPECT_EQ(location.Answered(), 0) << "Enter created while the button was disabled";
    EXPECT_TRUE(dialog.isVisible());

    // One character is enough to enable the button, and deleting it disables it again.
    QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_ObjectID"), "C");
    EXPECT_TRUE(Find<QPushButton>(dialog, "But_Create").isEnabled());
    QTest::keyClick(&Find<QLineEdit>(dialog, "Txt_ObjectID"), Qt::Key_Backspace);
    EXPECT_FALSE(Find<QPushButton>(dialog, "But_Create").isEnabled());
    // Blanks alone are no identification.
    QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_ObjectID"), "  ");
    EXPECT_FALSE(Find<QPushButton>(dialog, "But_Create").isEnabled());
    Find<QLineEdit>(dialog, "Txt_ObjectID").clear();

    for (QLineEdit* field :
         {&Find<QLineEdit>(dialog, "Txt_ObjectID"), &Find<QLineEdit>(dialog, "Txt_ObjectType"),
          &Find<QLineEdit>(dialog, "Txt_Operator")}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Each field keeps at most 30 characters: 35 typed x's leave 30.
        QTest::keyClicks(field, QString(35, 'x'));
        EXPECT_EQ(field->text(), QString(30, 'x'));
    }
}

TEST_F(ProfileDialogsTest, NewObjectCreatesTheObjectsFolderAndItsThreeFiles) {
    Frm_NewObject dialog(TheServices(), nullptr);
    dialog.show();
    // Fills identification, type and operator, so each header label gets a value to write.
    TypeHeader(dialog, "CB7", "T-100", "OP1");
    ModalAnswer location(ChooseLocation(disk.Path("stick/Tests")));

    // Enter in the last field acts as the create button, then the location dialog is answered with
    // stick/Tests.
    QTest::keyClick(&Find<QLineEdit>(dialog, "Txt_Operator"), Qt::Key_Return);

    EXPECT_EQ(location.Answered(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Created());
    // The base is the object's folder plus the identification and the date from the test clock.
    const QString base = disk.Path("stick/Tests/CB7/CB7 2024 3 7");
    EXPECT_EQ(dialog.ProfileBase(), base);
    // The header holds label lines and value lines in pairs, each ended with CR LF.
    EXPECT_EQ(FileBytes(base + ".hed"),
              QByteArray("Object Id\r\nCB7\r\nObject Type\r\nT-100\r\nOperator\r\nOP1\r\n"));
    // The comment file is a single empty CR LF line.
    EXPECT_EQ(FileBytes(base + ".cmt"), QByteArray("\r\n"));
    const std::optional<QByteArray> measurements = FileBytes(base + ".mvs");
    ASSERT_TRUE(measurements);
    EXPECT_TRUE(measurements->startsWith("Measuring Point"));
    // The measurement file holds just its header line, with no measurement lines yet.
    EXPECT_EQ(measurements->count("\r\n"), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ProfileDialogsTest, NewObjectAsksBeforeOverwritingAnExistingProfile) {
    // The same base name is made again on purpose, so Create meets an existing header file.
    const QString base = disk.Path("stick/Tests/CB7/CB7 2024 3 7");
    const struct {
        platform::Button answer;
        bool created;
    } cases[] = {{platform::Button::Yes, true}, {platform::Button::No, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.created);
        QDir().mkpath(disk.Path("stick/Tests/CB7"));
        WriteFile(base + ".hed", "old header\r\n");
        // The recorded ui answers the overwrite question with this button.
        ui.buttonAnswers = {c.answer};
        Frm_NewObject dialog(TheServices(), nullptr);
        dialog.show();
        TypeHeader(dialog, "CB7", "T-100", "OP1");

        ClickCreate(dialog, ChooseLocation(disk.Path("stick/Tests")));

        ExpectOneMessage("The profile name already exists, owerwrite?", "Name exists already",
                         platform::Buttons::YesNo, platform::Icon::None, platform::Button::No);
        // Yes overwrites and closes; No keeps the dialog open without a profile.
        if (c.created) {
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_TRUE(dialog.Created());
            EXPECT_EQ(dialog.ProfileBase(), base);
        } else {
            ExpectStillOpenWithoutAProfile(dialog);
        }
        // Both cases leave a header file, so the dereference is valid. Only Yes replaces the old
        // content with the new header.
        EXPECT_EQ(FileBytes(base + ".hed")->startsWith("Object Id\r\nCB7"), c.created);
    }
}

// The identification is taken without the blanks around it and checked when Create is pressed:
// one that cannot name the object's folder is refused with its reason, and no location is asked.
TEST_F(ProfileDialogsTest, NewObjectChecksTheIdentificationBeforeAskingForALocation) {
    // German, so the refusal messages are checked in a second language.
    UseLanguage(state::kGerman);
    const QString invalid = QStringLiteral("Die Objekt Identifikation enthält ungültige Zeichen!");
    const QString invalidTitle = QStringLiteral("Achtung ungültige Zeichen ...");
    struct Case {
        QString typed;
        QString created;  // the identification the profile is created with; "" when refused
        QString message;
        QString title;
    };
    // Blanks around the identification are dropped. Reserved device names are refused, including
    // lower case and with an extension. Slash, backslash and a trailing dot are refused as invalid
    // characters.
    const Case cases[] = {
        {"CB7", "CB7", "", ""},
        {" lead", "lead", "", ""},
        {"Q1 Feld 3 ", "Q1 Feld 3", "", ""},
        {"CON", "",
         QStringLiteral("„CON“ ist unter Windows ein reservierter Gerätename und kann kein "
                        "Ordnername sein."),
         "Fehler!"},
        {" lpt1.txt", "",
         QStringLiteral("„lpt1.txt“ ist unter Windows ein reservierter Gerätename und kann kein "
                        "Ordnername sein."),
         "Fehler!"},
        {"LPT1", "",
         QStringLiteral("„LPT1“ ist unter Windows ein reservierter Gerätename und kann kein "
                        "Ordnername sein."),
         "Fehler!"},
        {"a/b", "", invalid, invalidTitle},
        {"a\\b", "", invalid, invalidTitle},
        {"CB7.", "", invalid, invalidTitle},
    };
    const QString chosen = disk.Path("stick/Tests");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Frm_NewObject dialog(TheServices(), nullptr);
        dialog.show();
        QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_ObjectID"), c.typed);
        ModalAnswer location(ChooseLocation(chosen));

        Find<QPushButton>(dialog, "But_Create").click();

        // A refused identification asks for no location, shows its reason once and keeps the
        // dialog open.
        if (c.created.isEmpty()) {
            EXPECT_EQ(location.Answered(), 0) << "the location was asked for";
            ExpectOneMessage(c.message, c.title, platform::Buttons::Ok, platform::Icon::Error);
            ExpectStillOpenWithoutAProfile(dialog);
            // The whole typed text, blanks included, is selected so the user can retype it at
            // once.
            EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_ObjectID").selectedText(), c.typed);
            EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                      QStringList());
            continue;
        }
        EXPECT_EQ(location.Answered(), 1);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_TRUE(dialog.Created());
        // Both the folder and the base name use the trimmed identification, e.g. " lead" gives
        // lead/lead plus the date.
        const QString base = chosen + "/" + c.created + "/" + c.created + " 2024 3 7";
        EXPECT_EQ(dialog.ProfileBase(), base);
        EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{c.created});
        const std::optional<QByteArray> header = FileBytes(base + ".hed");
        ASSERT_TRUE(header);
        // Splitting on LF leaves the CR on each line; the second line is the identification value.
        EXPECT_EQ(header->split('\n').value(1), c.created.toLatin1() + "\r");
        // Removes the object's folder so the next case sees an empty chosen folder.
        QDir(chosen + "/" + c.created).removeRecursively();
    }
}

TEST_F(ProfileDialogsTest, NewObjectStaysOpenWhenTheLocationIsCancelled) {
    Frm_NewObject dialog(TheServices(), nullptr);
    dialog.show();
    TypeHeader(dialog, "CB7", "", "");

    // Cancelling the location leaves the dialog open, makes no folder and shows no message.
    ClickCreate(dialog, CancelLocation);

    ExpectStillOpenWithoutAProfile(dialog);
    EXPECT_FALSE(QDir(disk.Path("stick/Tests/CB7")).exists());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ProfileDialogsTest, NewObjectStaysOpenWhenTheFilesCannotBeWritten) {
    // Every write is refused, so the profile files cannot be saved.
    disk.refuseWrites = true;
    Frm_NewObject dialog(TheServices(), nullptr);
    dialog.show();
    TypeHeader(dialog, "CB7", "", "");

    ClickCreate(dialog, ChooseLocation(disk.Path("stick/Tests")));

    // The error names the header file's full path in native separators.
    ExpectOneMessage(
        "The file " + Shown("stick/Tests/CB7/CB7 2024 3 7.hed") + " could not be saved.", "Error!",
        platform::Buttons::Ok, platform::Icon::Error);
    // A failed write leaves no profile, so the caller sees nothing created.
    ExpectStillOpenWithoutAProfile(dialog);
}

TEST_F(ProfileDialogsTest, NewObjectLeftWithoutCreatingGivesNoProfile) {
    // Escape, the exit button and the close box each leave with an identification typed but not
    // created.
    const std::pair<const char*, std::function<void(Frm_NewObject&)>> ways[] = {
        {"Escape",
         [](Frm_NewObject& d) {
             QTest::keyClick(&Find<QLineEdit>(d, "Txt_ObjectID"), Qt::Key_Escape);
         }},
        {"exit button", [](Frm_NewObject& d) { Find<QPushButton>(d, "But_Beenden").click(); }},
        {"close box", [](Frm_NewObject& d) { d.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Frm_NewObject dialog(TheServices(), nullptr);
        dialog.show();
        QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_ObjectID"), "CB7");

        leave(dialog);

        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.Created());
        EXPECT_EQ(dialog.ProfileBase(), "");
    }
}

// ---- Frm_Open

class FrmOpenTest : public ProfileDialogsTest {
  protected:
    // CB7 holds two measurement files and a text file, Tests holds one measurement file and home
    // holds one, so each folder's listing can be told apart.
    FrmOpenTest() {
        QDir().mkpath(disk.Path("stick/Tests/CB7"));
        WriteFile(disk.Path("stick/Tests/CB7/CB7 2024 3 7.mvs"), "header\r\n");
        WriteFile(disk.Path("stick/Tests/CB7/other.mvs"), "header\r\n");
        WriteFile(disk.Path("stick/Tests/CB7/notes.txt"), "");
        WriteFile(disk.Path("stick/Tests/x.mvs"), "header\r\n");
        WriteFile(disk.Path("home/home.mvs"), "header\r\n");
    }

    // The folder the Open tests choose, holding the two .mvs files that the list shows.
    QString Folder() const { return disk.Path("stick/Tests/CB7"); }
};

TEST_F(FrmOpenTest, AChosenFileGivesItsBaseAndIsRememberedWithItsPlace) {
    // Four ways to choose the same file, each expected to give the same base, stored keys and app
    // state.
    const std::pair<const char*, std::function<void(Frm_Open&)>> ways[] = {
        {"click and open button",
         [](Frm_Open& d) {
             ClickItem(Find<QListWidget>(d, "Fle_Filebox"), "CB7 2024 3 7.mvs");
             Find<QPushButton>(d, "But_Laden").click();
         }},
        {"click and Enter",
         [](Frm_Open& d) {
             ClickItem(Find<QListWidget>(d, "Fle_Filebox"), "CB7 2024 3 7.mvs");
             QTest::keyClick(&Find<QListWidget>(d, "Fle_Filebox"), Qt::Key_Return);
         }},
        {"double-click",
         [](Frm_Open& d) {
             DoubleClickItem(Find<QListWidget>(d, "Fle_Filebox"), "CB7 2024 3 7.mvs");
         }},
        {"typed name and Enter",
         [](Frm_Open& d) {
             QTest::keyClicks(&Find<QLineEdit>(d, "Txt_Filename"), "CB7 2024 3 7.mvs");
             QTest::keyClick(&Find<QLineEdit>(d, "Txt_Filename"), Qt::Key_Return);
         }},
    };
    for (const auto& [name, choose] : ways) {
        SCOPED_TRACE(name);
        // Removes the stored name, so the check below reflects this iteration's choice.
        settings.store.Remove(kPreviousFilenameSection, kKeyFilename);
        Frm_Open dialog(TheServices(), nullptr);
        dialog.show();
        ASSERT_TRUE(dialog.ChooseFolder(Folder()));
        // Only .mvs files are listed, so notes.txt is left out.
        EXPECT_EQ(ListedFiles(Find<QListWidget>(dialog, "Fle_Filebox")),
                  (QStringList{"CB7 2024 3 7.mvs", "other.mvs"}));
        bool busyWhileReading = false;
        // Records the pointer state when the dialog reads the disk to look for the file.
        disk.onReadOrCreate = [&] { busyWhileReading = ui.busyPointer; };

        choose(dialog);

        disk.onReadOrCreate = nullptr;
        EXPECT_TRUE(busyWhileReading) << "the hourglass while the file is looked for";
        EXPECT_FALSE(ui.busyPointer) << "the normal pointer after";
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The base is the folder and file name without the .mvs extension.
        EXPECT_EQ(dialog.ProfileBase(), Folder() + "/CB7 2024 3 7");
        EXPECT_TRUE(ui.messages.isEmpty());
        // The stored keys remember the file, its folder and its drive, and the app state gets the
        // same three values.
        EXPECT_EQ(Stored(kKeyFilename), "CB7 2024 3 7.mvs");
        EXPECT_EQ(Stored(kKeyPath), Folder());
        EXPECT_EQ(Stored(kKeyDrive), disk.Path("stick"));
        EXPECT_EQ(app.ProfileFileName, "CB7 2024 3 7.mvs");
        EXPECT_EQ(app.ProfilePath, Folder());
        EXPECT_EQ(app.ProfileDrive, disk.Path("stick"));
    }
}

TEST_F(FrmOpenTest, ANameThatNamesNoMeasurementFileHereIsRefused) {
    // An empty name, a name without extension, a missing file, a name leading out of the folder
    // and a base without .mvs are all refused.
    const QString names[] = {"", "abc", "missing.mvs", "../x.mvs", "CB7 2024 3 7"};
    bool busyWhileTold = false;
    // Captures the pointer state at the moment the message is shown.
    ui.onMessage = [&] { busyWhileTold = ui.busyPointer; };
    for (const QString& typed : names) {
        SCOPED_TRACE(typed.toStdString());
        Frm_Open dialog(TheServices(), nullptr);
        dialog.show();
        ASSERT_TRUE(dialog.ChooseFolder(Folder()));
        QTest::keyClicks(&Find<QLineEdit>(dialog, "Txt_Filename"), typed);

        Find<QPushButton>(dialog, "But_Laden").click();

        ExpectOneMessage("Wrong Filename, please verify!", "Filename wrong!", platform::Buttons::Ok,
                         platform::Icon::Error);
        // The message appears under the normal pointer, not the hourglass.
        EXPECT_FALSE(busyWhileTold) << "the normal pointer under the message";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.ProfileBase(), "");
        // The typed name is kept and fully selected, so the user can correct it straight away.
        EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Filename").text(), typed);
        EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Filename").selectedText(), typed);
    }
}

// Every way out without opening chooses nothing, so that the panel keeps what it has.
TEST_F(FrmOpenTest, EscapeExitAndTheCloseBoxChooseNothing) {
    const std::pair<const char*, std::function<void(Frm_Open&)>> ways[] = {
        {"Escape",
         [](Frm_Open& d) {
             QTest::keyClick(&Find<QListWidget>(d, "Fle_Filebox"), Qt::Key_Escape);
         }},
        {"exit button", [](Frm_Open& d) { Find<QPushButton>(d, "But_Beenden").click(); }},
        {"close box", [](Frm_Open& d) { d.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        Frm_Open dialog(TheServices(), nullptr);
        dialog.show();
        ASSERT_TRUE(dialog.ChooseFolder(Folder()));
        // A file is selected before leaving, so a selection alone is shown not to count as
        // opening.
        ClickItem(Find<QListWidget>(dialog, "Fle_Filebox"), "other.mvs");

        leave(dialog);

        EXPECT_FALSE(dialog.isVisible());
        // Each way of leaving rejects the dialog and leaves ProfileBase empty.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.ProfileBase(), "");
    }
}

TEST_F(FrmOpenTest, LoadShowsTheStoredFileAgainOrTheHomeFolderWithoutAName) {
    // Stores a file name, folder and drive, as Open leaves them after a file was chosen.
    settings.store.Write(kPreviousFilenameSection, kKeyFilename, "other.mvs");
    StorePlace(Folder(), disk.Path("stick"));
    {
        // Building the dialog without showing it loads the stored file, drive and listing.
        Frm_Open dialog(TheServices(), nullptr);
        EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Filename").text(), "other.mvs");
        EXPECT_EQ(Find<QComboBox>(dialog, "Dri_Drivebox").currentText(), "STICK");
        EXPECT_EQ(ListedFiles(Find<QListWidget>(dialog, "Fle_Filebox")),
                  (QStringList{"CB7 2024 3 7.mvs", "other.mvs"}));
        EXPECT_EQ(app.ProfileFileName, "other.mvs");
        EXPECT_EQ(app.ProfilePath, Folder());
        EXPECT_EQ(app.ProfileDrive, disk.Path("stick"));
    }

    // With the stored folder gone, the dialog falls back to the home folder on "/" with an empty
    // name.
    QDir(Folder()).removeRecursively();
    Frm_Open dialog(TheServices(), nullptr);
    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Filename").text(), "");
    EXPECT_EQ(Find<QComboBox>(dialog, "Dri_Drivebox").currentText(), "/");
    // The home folder's listing is shown instead, holding only home.mvs.
    EXPECT_EQ(ListedFiles(Find<QListWidget>(dialog, "Fle_Filebox")), QStringList{"home.mvs"});
    EXPECT_EQ(app.ProfilePath, disk.Path("home"));
    EXPECT_EQ(app.ProfileDrive, "/");
}

TEST_F(FrmOpenTest, ChoosingAnotherFolderListsItsFilesAndForgetsTheName) {
    Frm_Open dialog(TheServices(), nullptr);
    dialog.show();
    ASSERT_TRUE(dialog.ChooseFolder(Folder()));
    ClickItem(Find<QListWidget>(dialog, "Fle_Filebox"), "other.mvs");
    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Filename").text(), "other.mvs");

    QTreeWidget& tree = Find<QTreeWidget>(dialog, "Dir_Directorybox");
    // The parent of the current tree item is the stick's Tests folder.
    QTreeWidgetItem* parent = tree.currentItem()->parent();
    ASSERT_NE(parent, nullptr);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(parent).center());

    // Choosing another folder replaces the listing with that folder's files and clears the typed
    // name.
    EXPECT_EQ(ListedFiles(Find<QListWidget>(dialog, "Fle_Filebox")), QStringList{"x.mvs"});
    EXPECT_EQ(Find<QLineEdit>(dialog, "Txt_Filename").text(), "");
}

// ---- all three

struct CaptionCase {
    // The value passed to UseLanguage; the expected texts below are per window.
    int language;
    const char* selectFolderTitle;
    const char* newObjectCreate;  // But_Create
    const char* openButton;       // But_Laden
};

// The texts come from the translations (complete, as their own test checks); a spot check of
// each window and language shows that the windows take them. Their design texts are English.
TEST_F(ProfileDialogsTest, CaptionsFollowTheLanguageAndTheWindowsOpenBesideTheMainWindow) {
    // Language 1 gives the German texts, while languages 2 and 3 both give the English ones.
    const CaptionCase cases[] = {
        {1, "Auswählen des Profilspeicherortes ...", "&Neues Profil erstellen", "Projekt öffnen"},
        {2, "Selection of profile location ...", "&Create new profile", "&Open project"},
        {3, "Selection of profile location ...", "&Create new profile", "&Open project"},
    };
    // The main window's position, in the units that ToPixels converts.
    app.WindowX = 1200;
    app.WindowY = 2400;
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.language);
        // Switched before the windows are built, because the tests read their texts right after
        // construction.
        UseLanguage(c.language);
        const Frm_SelectFolder selectFolder(TheServices(), "CB7", nullptr);
        const Frm_NewObject newObject(TheServices(), nullptr);
        const Frm_Open open(TheServices(), nullptr);

        EXPECT_EQ(selectFolder.windowTitle(), QString::fromUtf8(c.selectFolderTitle));
        EXPECT_EQ(Find<QPushButton>(newObject, "But_Create").text(),
                  QString::fromUtf8(c.newObjectCreate));
        EXPECT_EQ(Find<QPushButton>(open, "But_Laden").text(), QString::fromUtf8(c.openButton));

        // The conversion is taken from the screen Open is on, since the expected positions depend
        // on its metrics.
        const gui::ScreenMetrics metrics = gui::MetricsOf(*open.screen());
        // The select folder window sits 900 units to the right of and below the main window: 1200
        // + 900 = 2100 and 2400 + 900 = 3300.
        EXPECT_EQ(selectFolder.pos(), QPoint(metrics.ToPixels(2100), metrics.ToPixels(3300)));
        // New object and Open sit 600 units away: 1200 + 600 = 1800 and 2400 + 600 = 3000.
        EXPECT_EQ(newObject.pos(), QPoint(metrics.ToPixels(1800), metrics.ToPixels(3000)));
        EXPECT_EQ(open.pos(), QPoint(metrics.ToPixels(1800), metrics.ToPixels(3000)));
        // Open's width is 6030 units rounded by ToPixelsCovering, so the window covers at least
        // that width.
        EXPECT_EQ(open.width(), metrics.ToPixelsCovering(6030));
    }
}

}  // namespace
}  // namespace brantor::records
