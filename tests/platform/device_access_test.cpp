/*
 * Tests three device-access helpers. AccessDenied is a pure function of three flags. GroupToJoin
 * decides, from a device file's owner, group, group name and mode and from the user's id and
 * groups, which group would grant read and write. ProbeDeviceAccess builds a DeviceAccess from a
 * real path. The first two run from case tables; the probe tests make files in a QTemporaryDir,
 * and giving a file to another owner runs only as root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <grp.h>
#include <unistd.h>

#include "platform/device_access.h"

namespace brantor {
namespace {

using platform::DeviceAccess;
using platform::FileOwnership;
using platform::ProcessCredentials;

TEST(DeviceAccess, DeniedOnlyWhenTheDeviceIsThereButNotBothReadableAndWritable) {
    struct Case {
        bool exists;
        bool readable;
        bool writable;
        bool denied;
    };
    // A missing device is never denied, so a caller can tell "not there" apart from "no rights";
    // only a present device that lacks either right is denied.
    const Case cases[] = {
        {false, false, false, false},  // missing: not a question of rights
        {true, true, true, false},    {true, false, true, true},
        {true, true, false, true},    {true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exists << c.readable << c.writable);
        const DeviceAccess access{
            .exists = c.exists, .readable = c.readable, .writable = c.writable};
        EXPECT_EQ(platform::AccessDenied(access), c.denied);
    }
}

TEST(DeviceAccess, TheGroupIsNamedOnlyWhereJoiningItGrantsReadAndWrite) {
    constexpr std::uint32_t kDialout = 20;
    constexpr std::uint32_t kNobody = 65534;
    constexpr std::uint32_t kCharDevice = 020000;  // st_mode's file type beside the bits
    // The user nobody is alone in its own group and owns none of the files below except in the
    // owner row, so the group bits decide.
    const ProcessCredentials nobody{kNobody, {kNobody}};
    struct Case {
        const char* what;
        FileOwnership file;
        ProcessCredentials user;
        QString group;
    };
    // Worked rows: mode 0660 gives the group rw, and nobody is neither owner nor member, so
    // dialout is named; 0600 gives the group nothing; 0640 and 0620 give only one right each. In
    // the owner row the owner digit 0 applies, not the group's 6, so joining would not help.
    const Case cases[] = {
        {"the usual serial device",
         {0, kDialout, "dialout", kCharDevice | 0660},
         nobody,
         "dialout"},
        {"group bits grant nothing", {0, kDialout, "dialout", kCharDevice | 0600}, nobody, ""},
        {"group may only read", {0, kDialout, "dialout", 0640}, nobody, ""},
        {"group may only write, as on a terminal", {0, 5, "tty", 0620}, nobody, ""},
        {"a group without a name", {0, 4242, "", 0660}, nobody, ""},
        {"already in it as a supplementary group",
         {0, kDialout, "dialout", 0660},
         {1000, {1000, 24, kDialout}},
         ""},
        {"already in it as the effective group",
         {0, kDialout, "dialout", 0660},
         {1000, {kDialout}},
         ""},
        {"the owner, whose own bits apply", {kNobody, kDialout, "dialout", 0060}, nobody, ""},
        {"no groups at all", {0, kDialout, "dialout", 0660}, {1000, {}}, "dialout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::GroupToJoin(c.file, c.user), c.group);
    }
}

TEST(DeviceAccess, ProbeReadsTheFileModeForThisUser) {
    QTemporaryDir dir;
    EXPECT_EQ(platform::ProbeDeviceAccess(dir.filePath("missing")), DeviceAccess{});

    const QString path = dir.filePath("device");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // canonicalPath resolves links in the temporary folder's own path, the same way the reported
    // target is resolved.
    const QString target = QDir(dir.path()).canonicalPath() + "/device";
    // This user's own file: its group is never one to join.
    const DeviceAccess own{.exists = true, .readable = true, .writable = true, .target = target};
    EXPECT_EQ(platform::ProbeDeviceAccess(path), own);
    // Under another name the device leads to the same file.
    const QString link = dir.filePath("link");
    // The probe follows the link, so even target equals the file's own result.
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(platform::ProbeDeviceAccess(link), own);

    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    // The skip comes after the mode change, because root's write check passes whatever the bits
    // say.
    if (geteuid() == 0) GTEST_SKIP() << "root may write whatever the mode says";
    EXPECT_EQ(
        platform::ProbeDeviceAccess(path),
        (DeviceAccess{.exists = true, .readable = true, .writable = false, .target = target}));
    ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
    EXPECT_EQ(
        platform::ProbeDeviceAccess(path),
        (DeviceAccess{.exists = true, .readable = false, .writable = false, .target = target}));
}

// Root passes every check but is in no group of a file it does not own: the probe names the
// group by its number's name, or leaves it out when the number has none.
TEST(DeviceAccess, ProbeNamesTheGroupOfAFileThatAnotherUserOwns) {
    // chown to another user needs root; the effective group must be 0 too, so the process is not
    // in the groups the cases set.
    if (geteuid() != 0 || getegid() != 0) GTEST_SKIP() << "only root can give a file away";
    const struct group* dialout = getgrnam("dialout");
    if (dialout == nullptr) GTEST_SKIP() << "this system has no group dialout";
    const gid_t dialoutId = dialout->gr_gid;
    // Counts up to the first group id with no entry in the group database, for the row whose group
    // has no name.
    gid_t unnamed = 4242;
    while (getgrgid(unnamed) != nullptr) ++unnamed;

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).canonicalPath() + "/ttyUSB0";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray name = QFile::encodeName(path);
    struct Case {
        gid_t group;
        mode_t mode;
        QString joined;
    };
    const Case cases[] = {
        {dialoutId, 0660, "dialout"},
        {dialoutId, 0600, ""},
        {unnamed, 0660, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << std::oct << c.mode);
        // Each round gives the file to user 65534 and the row's group, then sets the mode. Root
        // still reads and writes it, so only groupToJoin changes: dialout for 0660, empty for 0600
        // or for a group without a name.
        ASSERT_EQ(::chown(name.constData(), 65534, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        EXPECT_EQ(platform::ProbeDeviceAccess(path), (DeviceAccess{.exists = true,
                                                                   .readable = true,
                                                                   .writable = true,
                                                                   .groupToJoin = c.joined,
                                                                   .target = path}));
    }
}

}  // namespace
}  // namespace brantor
