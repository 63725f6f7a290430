#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "platform/device_access.h"

namespace brantor {
namespace {

using platform::DeviceAccess;

TEST(DeviceAccess, DeniedOnlyWhenTheDeviceIsThereButNotBothReadableAndWritable) {
    struct Case {
        DeviceAccess access;
        bool denied;
    };
    const Case cases[] = {
        {{false, false, false}, false},  // missing: not a question of rights
        {{true, true, true}, false},    {{true, false, true}, true},
        {{true, true, false}, true},    {{true, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.access.exists << c.access.readable << c.access.writable);
        EXPECT_EQ(platform::AccessDenied(c.access), c.denied);
    }
}

TEST(DeviceAccess, ProbeReadsTheFileModeForThisUser) {
    QTemporaryDir dir;
    EXPECT_EQ(platform::ProbeDeviceAccess(dir.filePath("missing")), DeviceAccess{});

    const QString path = dir.filePath("device");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(platform::ProbeDeviceAccess(path), (DeviceAccess{true, true, true}));

    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner));
    if (geteuid() == 0) GTEST_SKIP() << "root may write whatever the mode says";
    EXPECT_EQ(platform::ProbeDeviceAccess(path), (DeviceAccess{true, true, false}));
    ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
    EXPECT_EQ(platform::ProbeDeviceAccess(path), (DeviceAccess{true, false, false}));
}

}  // namespace
}  // namespace brantor
