// The port message as an ordinary user meets it: another program of the same user holds a
// pseudo-terminal, and the program's open of it fails; devices of a group the user is not in
// refuse it. Root passes every access check and ignores exclusive mode, so the programs run as
// uid 65534 under setpriv.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace brantor {
namespace {

constexpr uid_t kNobody = 65534;

QStringList AsNobody(const QStringList& arguments) {
    return QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", PORT_USER} + arguments;
}

// Whether uid 65534 may run the helper: every folder on the way searchable by others, the
// program itself readable and runnable by them.
bool NobodyMayRun(const QString& program) {
    struct stat info {};
    if (::stat(QFile::encodeName(program).constData(), &info) != 0 ||
        (info.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
        return false;
    for (QString folder = QFileInfo(program).absolutePath();; folder = QFileInfo(folder).path()) {
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 ||
            (info.st_mode & S_IXOTH) == 0)
            return false;
        if (folder == "/") return true;
    }
}

class PortMessageAsAnOperator : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "only root can run the programs as uid 65534";
        if (!NobodyMayRun(PORT_USER))
            GTEST_SKIP() << "uid 65534 cannot reach " << PORT_USER
                         << ": build in a folder that others may search";
    }

    struct Printed {
        QString out;
        std::string errors;
    };

    // What the helper prints when it tries the device as uid 65534.
    static Printed OpenAsNobody(const QStringList& arguments) {
        QProcess user;
        user.start("setpriv", AsNobody(QStringList{"open"} + arguments));
        if (!user.waitForFinished(10000)) return {"", "no end within 10 s"};
        return {QString::fromUtf8(user.readAllStandardOutput()),
                user.readAllStandardError().toStdString()};
    }
};

TEST_F(PortMessageAsAnOperator, NamesTheProgramThatHoldsThePortAndItsExclusiveMode) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    ASSERT_EQ(::fchown(slave, kNobody, kNobody), 0);
    // Opened through a link of the test's own: the port's lock file is named after the name it
    // is opened by, and a killed program's stale lock for the same pty number would otherwise
    // hold it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString device = dir.filePath("line");
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(name), device));

    QProcess holder;
    holder.start("setpriv", AsNobody({"hold", device}));
    const QDeadlineTimer deadline(10000);
    while (!holder.canReadLine() && holder.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
        holder.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    ASSERT_EQ(holder.readLine(), "held\n") << holder.readAllStandardError().toStdString();

    for (const auto& [language, message] :
         {std::pair{"1", QStringLiteral("Kein Serialport verfügbar !\n"
                                        "Der Port wird von port-user benutzt.\n")},
          std::pair{"2", QStringLiteral("No Serialport available !\n"
                                        "The port is in use by port-user.\n")}}) {
        SCOPED_TRACE(language);
        const Printed printed = OpenAsNobody({device, language});
        EXPECT_EQ(printed.out, "plain: busy\n" + message) << printed.errors;
    }

    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(10000));
    ::close(master);
    ::close(slave);
}

// Devices as a first start meets them: root's, in group dialout. The group is named where its
// bits would let the user in, the chosen device first, and a device listed under a second name
// only once.
TEST_F(PortMessageAsAnOperator, NamesTheGroupThatWouldGrantTheDevices) {
    const struct group* dialout = getgrnam("dialout");
    if (dialout == nullptr) GTEST_SKIP() << "this system has no group dialout";
    const gid_t dialoutId = dialout->gr_gid;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const auto make = [&dir, dialoutId](const char* name, mode_t mode) {
        const QString path = dir.filePath(name);
        QFile file(path);
        const QByteArray encoded = QFile::encodeName(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_EQ(::chown(encoded.constData(), 0, dialoutId), 0);
        EXPECT_EQ(::chmod(encoded.constData(), mode), 0);
        return path;
    };
    const QString chosen = make("ttyUSB0", 0660);
    const QString adapter = make("ttyACM0", 0660);
    const QString closed = make("ttyS0", 0600);  // joining dialout would not help
    const QString open = make("ttyS1", 0666);
    const QString stable = dir.filePath("usb-FTDI_FT232R-if00-port0");
    ASSERT_TRUE(QFile::link(chosen, stable));

    const QStringList listed = {stable, adapter, closed, open};
    struct Case {
        const char* language;
        QString noPort;
        QString rights;
        QString group;
    };
    const Case cases[] = {
        {"1", QStringLiteral("Kein Serialport verfügbar !"),
         QStringLiteral("Ihnen fehlen Lese- oder Schreibrechte für "), " (Gruppe dialout)"},
        {"2", "No Serialport available !", "You lack read or write permission for ",
         " (group dialout)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Printed printed = OpenAsNobody(QStringList{chosen, c.language} + listed);
        EXPECT_EQ(printed.out, "plain: failed\n" + c.noPort + "\n" + c.rights + chosen + c.group +
                                   ".\n" + c.rights + adapter + c.group + ".\n" + c.rights +
                                   closed + ".\n")
            << printed.errors;
    }
}

}  // namespace
}  // namespace brantor
