/*
 * Tests how the platform code names the process that holds a serial device open. SameDevice
 * decides whether an open file is the device, by path or by device number. ChooseHolder picks a
 * name from a list of process views and skips the asking process. FindPortHolder answers from a
 * /proc-style directory tree. The first two run on tables of cases; FindPortHolder runs on a fake
 * tree under a temporary directory, then on the real system with a pseudo-terminal.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/port_holder.h"

namespace brantor {
namespace {

using platform::FileIdentity;
using platform::ProcessView;

TEST(PortHolder, ADescriptorIsTheDeviceByPathOrByDeviceNumber) {
    struct Case {
        const char* what;
        FileIdentity descriptor;
        bool same;
    };
    // The device every case is compared with has a path and a device number. A match on either
    // counts: a different path with the same number does, and so does the same path with no
    // number.
    const FileIdentity device{"/dev/ttyUSB0", 0xBC00};
    const Case cases[] = {
        {"same path", {"/dev/ttyUSB0", 0xBC00}, true},
        {"same path, number unknown", {"/dev/ttyUSB0", std::nullopt}, true},
        {"another name for the same device", {"/dev/old-names/usb0", 0xBC00}, true},
        {"another device", {"/dev/ttyUSB1", 0xBC01}, false},
        {"a file without a device number", {"/home/op/notes.txt", std::nullopt}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::SameDevice(c.descriptor, device), c.same);
    }
    // Two empty identities do not match, so an empty path equal to another empty path is not taken
    // as the same device.
    EXPECT_FALSE(platform::SameDevice({}, {})) << "an unknown device is nobody's";
}

TEST(PortHolder, TheProcessWithTheDeviceOpenIsNamedElseAnUnreadableGrabber) {
    struct Case {
        const char* what;
        QList<ProcessView> processes;
        std::optional<QString> holder;
    };
    const qint64 self = 500;
    // As the cases read the flags of a view, the first tells whether its descriptors could be read
    // and the second whether one of them is the device. Both false marks a process hidden from
    // this user.
    const ProcessView minicom{700, "minicom", true, true};
    const ProcessView screen{800, "screen", true, true};
    const ProcessView shell{600, "bash", true, false};
    const ProcessView hiddenBrltty{300, "brltty", false, false};
    const ProcessView hiddenModemManager{400, "ModemManager", false, false};
    const ProcessView hiddenOther{450, "cupsd", false, false};
    // Together the cases set the order of the choice. The first process in the list seen holding
    // the device wins. Only when none does is a hidden brltty or ModemManager guessed. Other
    // hidden programs give nothing, and so do grabbers whose descriptors were read without the
    // device.
    const Case cases[] = {
        {"nobody", {shell}, std::nullopt},
        {"a holder", {shell, minicom}, "minicom"},
        {"two holders: the first", {minicom, screen}, "minicom"},
        {"a holder beats a grabber's guess", {hiddenBrltty, shell, minicom}, "minicom"},
        {"brltty hidden from this user", {hiddenBrltty, shell}, "brltty"},
        {"ModemManager hidden from this user", {shell, hiddenModemManager}, "ModemManager"},
        {"a grabber whose descriptors were read and are clean",
         {ProcessView{300, "brltty", true, false}},
         std::nullopt},
        {"another hidden program is no guess", {hiddenOther}, std::nullopt},
        {"this process is not its own holder",
         {ProcessView{self, "brantor-win", true, true}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::ChooseHolder(c.processes, self), c.holder);
    }
}

// A /proc of the test's making: a directory per process with its name in "comm" and its open
// files as links under "fd". A process whose "fd" is no directory stands for one that this user
// may not look into.
class FakeProc : public ::testing::Test {
  protected:
    // Each open file becomes a link fd/0, fd/1 and so on in the given order, pointing at the
    // file's path as a real descriptor link points at what is open.
    void AddProcess(int pid, const char* name, const QStringList& openFiles) {
        const QString dir = root_.filePath(QString::number(pid));
        ASSERT_TRUE(QDir().mkpath(dir + "/fd"));
        WriteFile(dir + "/comm", QByteArray(name) + '\n');
        int fd = 0;
        for (const QString& file : openFiles)
            ASSERT_TRUE(QFile::link(file, QStringLiteral("%1/fd/%2").arg(dir).arg(fd++)));
    }
    void AddHiddenProcess(int pid, const char* name) {
        const QString dir = root_.filePath(QString::number(pid));
        ASSERT_TRUE(QDir().mkpath(dir));
        WriteFile(dir + "/comm", QByteArray(name) + '\n');
        WriteFile(dir + "/fd", "");
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::optional<QString> Holder(const QString& device) const {
        // The fake tree stands for /proc and pid 1 for the asking process, so process 1 in a test
        // plays this program.
        return platform::FindPortHolder(device, root_.path(), 1);
    }
    QString Scratch(const char* name) const { return scratch_.filePath(name); }

  private:
    QTemporaryDir root_;
    QTemporaryDir scratch_;
};

TEST_F(FakeProc, TheHolderIsFoundAmongTheProcesses) {
    const QString device = Scratch("ttyUSB0");
    WriteFile(device, "");
    AddProcess(1, "brantor-win", {device});  // the asking process itself
    AddProcess(20, "bash", {"/dev/null", Scratch("other")});
    AddProcess(30, "minicom", {"/dev/null", device});
    AddHiddenProcess(10, "ModemManager");
    // Process 1 also holds the device but is the asker, and bash holds other files. minicom is
    // named even though a hidden ModemManager is present, since a seen holder comes before a
    // guess.
    EXPECT_EQ(Holder(device), "minicom");
    EXPECT_EQ(Holder(Scratch("missing")), std::nullopt) << "a missing device is nobody's";
}

TEST_F(FakeProc, AHiddenGrabberIsTheLikelyHolderWhenNoProcessShowsTheDevice) {
    const QString device = Scratch("ttyACM0");
    WriteFile(device, "");
    AddProcess(20, "bash", {"/dev/null"});
    AddHiddenProcess(10, "cupsd");
    EXPECT_EQ(Holder(device), std::nullopt);
    AddHiddenProcess(15, "brltty");
    EXPECT_EQ(Holder(device), "brltty");
}

TEST_F(FakeProc, ACharacterDeviceIsRecognisedUnderAnotherName) {
    const QString alias = Scratch("null-alias");
    // The descriptor link names the alias, itself a link to /dev/null, so the path written under
    // fd differs from the one asked about.
    ASSERT_TRUE(QFile::link("/dev/null", alias));
    AddProcess(40, "logger", {alias});
    EXPECT_EQ(Holder("/dev/null"), "logger");
}

TEST(PortHolder, ARealProcessHoldingAPseudoTerminalIsNamed) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    // openpty writes the terminal's device path into name, and this process keeps both ends open
    // until the end of the test.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const QString device = QString::fromLocal8Bit(name);
    EXPECT_EQ(platform::FindPortHolder(device), std::nullopt)
        << "this process holds both ends, and is not its own holder";

    QProcess sleeper;
    // The child gets the terminal as its standard input, so its fd 0 is the device, and a minute
    // of sleep keeps it open while it is looked up.
    sleeper.setStandardInputFile(device);
    sleeper.start("sleep", {"60"});
    ASSERT_TRUE(sleeper.waitForStarted());
    EXPECT_EQ(platform::FindPortHolder(device), "sleep");

    // The child is stopped and reaped before the terminal's ends are closed.
    sleeper.kill();
    sleeper.waitForFinished();
    ::close(master);
    ::close(slave);
}

}  // namespace
}  // namespace brantor
