#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <optional>

#include "platform/line_modes.h"
#include "platform/serial_port.h"

namespace brantor {
namespace {

using platform::LineModes;

// ASYNC_LOW_LATENCY of <linux/serial.h>, restated.
constexpr int kLowLatency = 0x2000;

TEST(LineModes, ExclusiveModeIsSetUnlessTheLineReportsItOn) {
    const std::pair<std::optional<int>, bool> cases[] = {
        {std::nullopt, true},  // the line cannot tell: set it all the same
        {0, true},
        {1, false},
    };
    for (const auto& [reported, needed] : cases) {
        SCOPED_TRACE(reported.value_or(-1));
        EXPECT_EQ(platform::ExclusiveNeeded(reported), needed);
    }
}

TEST(LineModes, LowLatencyIsAddedToTheDriversFlagsOnlyWhereItHasThemAndLacksIt) {
    const std::pair<std::optional<int>, std::optional<int>> cases[] = {
        {std::nullopt, std::nullopt},  // a pty: no serial_struct, nothing to switch
        {0, kLowLatency},
        {0x10000040, 0x10000040 | kLowLatency},  // the driver's other flags are kept
        {kLowLatency, std::nullopt},             // on already
        {0x40 | kLowLatency, std::nullopt},
    };
    for (const auto& [flags, written] : cases) {
        SCOPED_TRACE(flags.value_or(-1));
        EXPECT_EQ(platform::LowLatencyFlags(flags), written);
    }
}

// A pseudo-terminal whose far end the test holds, as the stand-in does.
class PtyLine : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[256] = {};
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        path_ = QString::fromLocal8Bit(name);
    }
    void TearDown() override {
        ::close(master_);
        ::close(slave_);
    }

    // Exclusive mode belongs to the line, so any descriptor of it tells.
    int ReportedExclusive() const {
        int exclusive = -1;
        EXPECT_EQ(::ioctl(slave_, TIOCGEXCL, &exclusive), 0);
        return exclusive;
    }

    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

TEST_F(PtyLine, TheOpenPortHoldsTheLineExclusivelyUntilItCloses) {
    platform::SerialPort port;
    ASSERT_TRUE(port.Open(path_, 9600));
    EXPECT_EQ(ReportedExclusive(), 1);
    EXPECT_EQ(port.Modes(), (LineModes{true, false})) << "a pty has no latency to lower";

    // The port's own reopen (the speed switch) must find the line free again.
    port.Close();
    EXPECT_EQ(ReportedExclusive(), 0);
    ASSERT_TRUE(port.Open(path_, 115200));
    EXPECT_EQ(ReportedExclusive(), 1);
}

TEST_F(PtyLine, ModesAreAppliedToALineThatLacksThem) {
    ASSERT_EQ(ReportedExclusive(), 0);
    EXPECT_EQ(platform::ApplyLineModes(slave_), (LineModes{true, false}));
    EXPECT_EQ(ReportedExclusive(), 1);
    EXPECT_EQ(platform::ApplyLineModes(slave_), (LineModes{true, false})) << "twice is harmless";
}

TEST(SerialPortOpen, APathUnderARegularFileFailsAndLeavesThePortClosed) {
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString underFile = dir.filePath("file/ttyUSB0");

    platform::SerialPort port;
    EXPECT_FALSE(port.Open(underFile, 9600));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Modes(), LineModes{});
    EXPECT_FALSE(platform::DevicePresent(underFile));
    EXPECT_TRUE(platform::DevicePresent(file.fileName()));
    EXPECT_FALSE(port.Open(file.fileName(), 9600)) << "a file that is no serial line";
    EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace brantor
