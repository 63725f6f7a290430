// brantor-sim as a program on a real pseudo-terminal: the speed rule, the baud fallback of the
// program's own link, registration, logging, the loader's image file, hang-up and shutdown.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "link/link.h"
#include "platform/settings_store.h"
#include "sim_frames.h"
#include "state/app_state.h"
#include "support/scripted_ui.h"
#include "support/sim_process.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Data16;

// Waits that end as soon as the expected bytes arrive. Only the waits for silence use a short
// limit, since they always run to the end.
constexpr auto kGenerous = 5s;

using testing_support::SimProcess;

// The program's end of the line, spoken to through plain termios.
class TermiosClient {
  public:
    // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal. O_NONBLOCK
    // lets read return right after poll instead of blocking.
    explicit TermiosClient(const std::string& device)
        : fd_(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~TermiosClient() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool IsOpen() const { return fd_ >= 0; }

    void SetBaud(speed_t speed) {
        termios settings{};
        tcgetattr(fd_, &settings);
        cfmakeraw(&settings);
        settings.c_cflag |= CLOCAL | CREAD;
        cfsetispeed(&settings, speed);
        cfsetospeed(&settings, speed);
        tcsetattr(fd_, TCSANOW, &settings);
    }

    void Write(std::string_view bytes) {
        // Being an ASSERT, a short write only ends this function, so callers carry on.
        ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What arrives until the condition holds on it or the time is up.
    template <typename Condition>
    std::string CollectUntil(Condition done, std::chrono::milliseconds limit) {
        std::string received;
        const auto deadline = Clock::now() + limit;
        // Once the line has hung up, later calls return at once with nothing.
        while (!done(received) && !hungUp_) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms) break;
            pollfd watched{fd_, POLLIN, 0};
            // A timeout or an interrupted poll loops back, so the deadline is checked again.
            if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[256];
            const ssize_t count = ::read(fd_, buffer, sizeof buffer);
            if (count > 0)
                received.append(buffer, static_cast<std::size_t>(count));
            else
                hungUp_ = (watched.revents & POLLHUP) != 0 || count == 0 || errno == EIO;
        }
        return received;
    }

    std::string Collect(std::size_t count, std::chrono::milliseconds limit) {
        // Counts bytes only. For example, 22 is an 11-byte data line plus the 11-byte
        // acknowledgement.
        return CollectUntil([count](const std::string& r) { return r.size() >= count; }, limit);
    }

    bool HungUp() const { return hungUp_; }

  private:
    int fd_;
    // Stays true once set.
    bool hungUp_ = false;
};

// Each test gets its own temporary config home, so registrations and settings from one test never
// reach another.
class SimPtyTest : public ::testing::Test {
  protected:
    QString ConfigHome() const { return home_.path(); }
    QString StoreFile() const { return home_.filePath("brantor-win/brantor-win.conf"); }
    std::string PathIn(const char* name) const { return home_.filePath(name).toStdString(); }

    // brantor-cli on the settings of this test, where the stand-in registered its line; what
    // it printed.
    QString Cli(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // XDG_CONFIG_HOME sends brantor-cli to this test's settings, where --register wrote the
        // line.
        environment.insert("XDG_CONFIG_HOME", ConfigHome());
        process.setProcessEnvironment(environment);
        process.start(BRANTOR_CLI, arguments);
        process.waitForFinished(60000);
        // Only standard output is kept, trimmed of the final newline.
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

  private:
    QTemporaryDir home_;
};

// Reads the whole file in binary mode. A missing file gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(SimPtyTest, SilentAtTheWrongSpeedAnswersAtItsOwn) {
    SimProcess sim({"--variant", "115200"}, ConfigHome());
    ASSERT_TRUE(sim.PtyDevice().startsWith("/dev/pts/")) << sim.PtyDevice().toStdString();
    TermiosClient client(sim.DevicePath().toStdString());
    ASSERT_TRUE(client.IsOpen());
    const std::string frame = ":TB0000AA\r\n";

    client.SetBaud(B9600);
    client.Write(frame);
    // At 9600 the 115200 instrument must not answer.
    EXPECT_EQ(client.Collect(1, 400ms), "");  // silence can only be waited for

    client.SetBaud(B115200);
    client.Write(frame);
    EXPECT_EQ(client.Collect(22, kGenerous), Data16("TB", 0));

    EXPECT_EQ(sim.StopWith(SIGTERM), 0);
    const std::string traffic = sim.TrafficLog().toStdString();
    // The traffic log keeps the frame that was not heard, tagged with the speed it came at.
    EXPECT_NE(traffic.find(R"(rx 9600    ":TB0000AA\r\n" (not heard))"), std::string::npos)
        << traffic;
    // The newline right after the closing quote shows this 115200 line carries no "(not heard)"
    // tag.
    EXPECT_NE(traffic.find(R"(rx 115200  ":TB0000AA\r\n")"
                           "\n"),
              std::string::npos)
        << traffic;
    EXPECT_NE(traffic.find(R"(tx 115200  "!TB0000AA\r\n:RETORE2F\r\n")"), std::string::npos)
        << traffic;
}

TEST_F(SimPtyTest, ProgramLinkFindsTheRegisteredInstrumentAfterTheBaudFallback) {
    SimProcess sim({"--variant", "115200", "--serial", "628", "--register", "COM1"}, ConfigHome());
    platform::SettingsStore settings(StoreFile());
    // --register wrote the pseudo-terminal's path under Ports/COM1 in the settings file.
    EXPECT_EQ(settings.Read("Ports", "COM1"), sim.PtyDevice());

    state::AppState app;
    testing_support::ScriptedUi ui;
    link::Link link(ui, settings, platform::Timing(0.5));
    // The link opens at 9600, gets no answer, falls back to 115200, and then reports the high
    // baud.
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    // Parameter 34 reads back the serial given on the command line.
    EXPECT_EQ(link.ReadParam16(34).value, 628);
    EXPECT_TRUE(link.HighBaud());
    EXPECT_FALSE(link.Variant9600());
    link.ClosePort();
    EXPECT_EQ(sim.StopWith(SIGINT), 0);
}

TEST_F(SimPtyTest, CommandLineToolReadsAndWritesThroughTheRegisteredPort) {
    SimProcess sim({"--variant", "115200", "--serial", "628", "--register", "COM1"}, ConfigHome());
    const auto cli = [this](const QStringList& arguments) { return Cli(arguments).toStdString(); };
    // Calls the tool a second time, only to show its output when the check fails.
    EXPECT_TRUE(cli({"read16", "34"}).starts_with("ok value=628 ")) << cli({"read16", "34"});
    EXPECT_TRUE(cli({"write16", "34", "828"}).starts_with("ok "));
    const std::string reread = cli({"read16", "34"});
    EXPECT_TRUE(reread.starts_with("ok value=828 ")) << reread;
    EXPECT_TRUE(reread.ends_with(" baud=115200")) << reread;
    EXPECT_EQ(sim.StopWith(SIGTERM), 0);
}

// The stand-in's records read back by the command-line tool, in both layouts: slot 4 is the
// newest of five, 50 A into about 1.234 milliohm; slot 7 is empty.
TEST_F(SimPtyTest, CommandLineToolReadsTheStoredMeasurementsOfBothVariants) {
    for (const auto& [variant, emptyDate, emptyValue] :
         {std::tuple{"9600", "00.00.05", ".0"}, std::tuple{"115200", "00.00.13", "0.00"}}) {
        SCOPED_TRACE(variant);
        SimProcess sim({"--variant", variant, "--records", "5", "--register", "COM1"},
                       ConfigHome());
        // With five records, slot 4 is the last one written.
        const QString newest = Cli({"newest"});
        EXPECT_TRUE(
            QRegularExpression(
                "^slot=4 value=1\\.\\d\\d\\d unit=mOhm current=50 date=\\d\\d\\.\\d\\d\\.\\d\\d "
                "time=\\d\\d:\\d\\d set_current=\\d+ clamp_sensitivity=\\d+\\.\\d\\d "
                "alpha=0\\.\\d{5} temperature=-?\\d+\\.\\d voltage_eut=-?\\d+\\.\\d\\d "
                "voltage_clamp=-?\\d+\\.\\d\\d voltage_shunt=-?\\d+\\.\\d\\d rise=\\d+ "
                "hold=\\d+ fall=\\d+ serial=0123 empty=0$")
                .match(newest)
                .hasMatch())
            << newest.toStdString();
        EXPECT_EQ(Cli({"record", "7"}),
                  QStringLiteral("slot=7 value=%1 unit=uOhm current=0 date=%2 time=00:00 "
                                 "serial=0123 empty=1")
                      .arg(emptyValue, emptyDate));
        EXPECT_EQ(sim.StopWith(SIGTERM), 0);
    }
}

TEST_F(SimPtyTest, LoaderWritesTheImageOfTheRecordsItAccepts) {
    const std::string image = PathIn("image.bin");
    SimProcess sim({"--loader", "--erase-time", "0", "--image-out", QString::fromStdString(image)},
                   ConfigHome());
    TermiosClient client(sim.DevicePath().toStdString());
    client.SetBaud(B9600);
    const std::string handshake = client.CollectUntil(
        [](const std::string& r) { return r.find('U') != std::string::npos; }, kGenerous);
    ASSERT_NE(handshake.find('U'), std::string::npos);
    // Sent only after the loader's handshake byte has arrived. The loader then prompts with a
    // colon.
    client.Write("U2741");
    EXPECT_EQ(client.CollectUntil([](const std::string& r) { return r.ends_with(':'); }, kGenerous)
                  .back(),
              ':');

    // 16 bytes 00..0F at 0, then 4 bytes AA BB CC DD at 0x10
    client.Write(":10000000000102030405060708090A0B0C0D0E0F78");
    client.Write(":04001000AABBCCDDDE");
    // The loader answers the bad line with "!". The image holds only the 20 bytes of the two
    // accepted lines.
    client.Write(":04002000AABBCCDDEF");  // wrong checksum
    EXPECT_EQ(client.Collect(1, kGenerous), "!");
    EXPECT_EQ(FileText(image),
              std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                          "\xAA\xBB\xCC\xDD",
                          20));
    EXPECT_EQ(sim.StopWith(SIGTERM), 0);
}

TEST_F(SimPtyTest, CloseFaultHangsUpTheLineAndEnds) {
    SimProcess sim({"--fault", "close"}, ConfigHome());
    TermiosClient client(sim.DevicePath().toStdString());
    client.SetBaud(B9600);
    client.Write(":TB0000AA\r\n");
    EXPECT_EQ(client.Collect(1, kGenerous), "");
    EXPECT_TRUE(client.HungUp());
    EXPECT_EQ(sim.ExitCode(), 0);
}

TEST_F(SimPtyTest, LinkNamesTheLineWhileServingAndReplacesAStaleOne) {
    const QString link = QString::fromStdString(PathIn("instrument"));
    ASSERT_TRUE(QFile::link("/dev/pts/left-by-a-killed-run", link));
    {
        SimProcess sim({"--link", link}, ConfigHome());
        ASSERT_FALSE(sim.DevicePath().isEmpty());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), sim.PtyDevice());
        TermiosClient client(link.toStdString());
        client.SetBaud(B9600);
        client.Write(":TB0000AA\r\n");
        EXPECT_EQ(client.Collect(22, kGenerous), Data16("TB", 0));
        EXPECT_EQ(sim.StopWith(SIGTERM), 0);
    }
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "removed at the end";

    // Anything but a link is not the stand-in's to replace.
    QFile notes(link);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("notes");
    notes.close();
    SimProcess refused({"--link", link}, ConfigHome());
    EXPECT_EQ(refused.DevicePath(), "");
    EXPECT_EQ(refused.ExitCode(), 1);
    EXPECT_TRUE(refused.ErrorOutput().contains("will not replace"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "notes");
}

TEST_F(SimPtyTest, WrongCommandLineEndsAtOnceWithoutADevice) {
    SimProcess sim({"--variant", "4800"}, ConfigHome());
    EXPECT_EQ(sim.DevicePath(), "");
    // A bad option value ends the program with exit code 2 before any device is made.
    EXPECT_EQ(sim.ExitCode(), 2);
    EXPECT_TRUE(sim.ErrorOutput().contains("invalid value '4800' for option '--variant'"));
}

}  // namespace
}  // namespace brantor::sim
