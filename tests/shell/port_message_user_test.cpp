// The port message as an ordinary user meets it: another program of the same user holds a
// pseudo-terminal, and the program's open of it fails. Root passes every access check and
// ignores exclusive mode, so both sides run as uid 65534 under setpriv.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(PortMessageAsAnOperator, NamesTheProgramThatHoldsThePortAndItsExclusiveMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can run the two sides as uid 65534";
    if (!NobodyMayRun(PORT_USER))
        GTEST_SKIP() << "uid 65534 cannot reach " << PORT_USER
                     << ": build in a folder that others may search";

    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    ASSERT_EQ(::fchown(slave, kNobody, kNobody), 0);
    const QString device = QString::fromLocal8Bit(name);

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
        QProcess user;
        user.start("setpriv", AsNobody({"open", device, language}));
        ASSERT_TRUE(user.waitForFinished(10000));
        EXPECT_EQ(QString::fromUtf8(user.readAllStandardOutput()), "plain: busy\n" + message)
            << user.readAllStandardError().toStdString();
    }

    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(10000));
    ::close(master);
    ::close(slave);
}

}  // namespace
}  // namespace brantor
