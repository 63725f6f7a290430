/*
 * Runs the brantor-cli executable as a separate process and checks its standard output, standard
 * error, exit code and the files and settings it leaves behind. Every test goes through the
 * fixture's Run, which points the child at a fresh temporary config home via XDG_CONFIG_HOME,
 * waits on the event loop until the child ends, and returns a CliRun. Serial traffic goes to one
 * of two places: a PtyPeer in this process, whose responder lambda answers each frame it receives
 * at a given baud, or a SimProcess started with record and fault options. The settings store is
 * shared with the child only through its file, so the test syncs it before each run and again
 * before reading what the child wrote. The free helpers near the end build expected record lines,
 * CSV row patterns and a profile on disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

#include "platform/files.h"
#include "platform/serial_port.h"
#include "platform/settings_store.h"
#include "platform/wait.h"
#include "records/profile_store.h"
#include "support/pdf_pages.h"
#include "support/pty_peer.h"
#include "support/sim_process.h"

namespace brantor {
namespace {

using namespace std::chrono_literals;
using testing_support::Acknowledgement;
using testing_support::DataReply16;
using testing_support::DataReply32;
using testing_support::PtyPeer;
using testing_support::SimProcess;
using Chunks = std::vector<QByteArray>;

// The wire as the instrument sees it, restated here rather than built by the program's codec.
const QByteArray kSelect34 = ":T00022B8\r\n";
const QByteArray kRead16 = ":T20000BA\r\n";
const QByteArray kWriteEnable = ":T85A3C88\r\n";  // T8 with the write-enable code 0x5A3C
// Every write sequence is expected to end with this frame, both in the write tests and in the
// erase tests.
const QByteArray kEndWrites = ":T70000B5\r\n";

// The result of one finished program. Run puts -1 in exitCode when the process crashed or did not
// exit normally, so a crash can never pass as exit code 0.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// A settings store of its own, as XDG_CONFIG_HOME makes the program find it.
struct ConfigHome {
    QTemporaryDir dir;
    // The store is declared after the directory and so is built after it, which means the
    // directory path already exists. The relative path under the directory is where the child
    // looks once XDG_CONFIG_HOME points there.
    platform::SettingsStore store{dir.filePath("brantor-win/brantor-win.conf")};
};

// brantor-cli in a process of its own. The pty peer lives in this process and answers from
// the event loop, so the test waits on the program's end instead of blocking.
class CliProgramTest : public ::testing::Test {
  protected:
    // The program runs under this process's locale, or the one given (its LC_ALL).
    CliRun Run(const QStringList& arguments, const QString& locale = {}) {
        // The sync flushes this process's pending writes to the file before the child starts, so
        // the child reads what the test just stored.
        home->store.Sync();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL is set only when a locale is given. Otherwise the child inherits this process's
        // locale.
        if (!locale.isEmpty()) environment.insert("LC_ALL", locale);
        environment.insert("XDG_CONFIG_HOME", home->dir.path());
        // The runtime directory shares the temporary home, so nothing from the real user session
        // leaks into the child.
        environment.insert("XDG_RUNTIME_DIR", home->dir.path());  // private, as Qt GUI wants it
        // As on a machine without a display: the program chooses its platform itself.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        process.setProcessEnvironment(environment);
        // The flag is set either when the child ends or when it fails to start. Without the second
        // case, a binary that never started would hold the wait for the full 30 s.
        bool finished = false;
        QObject::connect(&process, &QProcess::finished, [&] { finished = true; });
        QObject::connect(&process, &QProcess::errorOccurred, [&](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) finished = true;
        });
        process.start(BRANTOR_CLI_PATH, arguments);
        // Waiting through WaitUntil instead of a blocking waitForFinished lets the event loop keep
        // running, so the peer's responder can answer the child's frames while the test waits.
        if (!platform::WaitUntil([&] { return finished; }, QDeadlineTimer(30s))) {
            // A child that hangs is killed and reaped, so it neither keeps the pty open nor
            // outlives the test.
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "brantor-cli did not end within 30 s";
        }
        // Both output streams are read only after the child has ended, so each holds everything
        // the child wrote.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // What the program left in the store; Sync picks up the other process's changes.
    QString Stored(const QString& section, const QString& key) {
        home->store.Sync();
        return home->store.Read(section, key);
    }

    // Adds the peer's device as the explicit port in front of the given arguments.
    QStringList OnPeer(const QStringList& arguments) {
        return QStringList{"--port", peer.DevicePath()} + arguments;
    }

    static QStringList OnSim(const SimProcess& sim, const QStringList& arguments) {
        return QStringList{"--port", sim.DevicePath()} + arguments;
    }

    // An unreadable file yields the text "missing" instead of empty bytes, so the comparisons that
    // follow fail visibly rather than matching an empty expectation.
    QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    // The home is held by pointer so a test can swap in a fresh ConfigHome, which gives a new
    // directory and an empty store for each case.
    std::unique_ptr<ConfigHome> home = std::make_unique<ConfigHome>();
    PtyPeer peer;
};

TEST_F(CliProgramTest, ReadsOverTheGivenPort) {
    struct Case {
        QStringList arguments;
        Chunks data;  // the answer to the read; the select is acknowledged
        QList<QByteArray> frames;
        const char* line;
    };
    // Each case pins the exact frames and the printed line. For read16, the reply 40000 comes out
    // as -25536 because it is read as signed 16-bit (40000 − 65536). For read32, 0x0001FFFF prints
    // as 131071, with high word 1 and low word 65535. The hex register 0x6F is accepted as input.
    // The transact case sends its single frame with no select before it.
    const Case cases[] = {
        {{"read16", "34"},
         {DataReply16(40000)},
         {kSelect34, kRead16},
         "ok value=-25536 baud=9600\n"},
        {{"read32", "0x6F"},
         {DataReply32(0x0001FFFF)},
         {":T0006FA0\r\n", ":T40000B8\r\n"},
         "ok value=131071 high=1 low=65535 baud=9600\n"},
        {{"transact", "T9", "1", "999"},
         {DataReply16(339)},
         {":T90001B2\r\n"},
         "ok value=339 baud=9600\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        peer.ClearReceived();
        // The responder acknowledges select frames (":T0…") and answers every other frame with the
        // case's data. It gives nothing at any baud other than 9600, so these runs stay at 9600.
        peer.SetResponder([&c](const QByteArray& frame, int baud) {
            if (baud != 9600) return Chunks{};
            return frame.startsWith(":T0") ? Chunks{Acknowledgement()} : c.data;
        });
        const CliRun run = Run(OnPeer(c.arguments));
        EXPECT_EQ(run.out, c.line);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitCode, 0);
        // The peer records the frames in the order they arrived, so this comparison also checks
        // that the select comes before the read.
        EXPECT_EQ(peer.Received(), c.frames);
    }
}

TEST_F(CliProgramTest, WritesAreBracketedAndMirrored) {
    struct Case {
        QStringList arguments;
        QByteArray writeFrame;
        const char* mirrorKey;
        const char* mirrorValue;
    };
    // Values are mirrored in decimal under the decimal register key: 0x33C is stored as 828,
    // register 0x6F as key 111, and -1 stays -1.
    const Case cases[] = {
        {{"write16", "34", "0x33C"}, ":T1033CA2\r\n", "34", "828"},
        {{"write32", "0x6F", "-1"}, ":T3FFFFFFFF49\r\n", "111", "-1"},
    };
    peer.SetResponder([](const QByteArray&, int) { return Chunks{Acknowledgement()}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        peer.ClearReceived();
        const CliRun run = Run(OnPeer(c.arguments));
        EXPECT_EQ(run.out, "ok baud=9600\n");
        EXPECT_EQ(run.exitCode, 0);
        // Register 34 uses the shared select constant. The other case selects 0x6F with the same
        // frame that the read32 case above expects.
        const QByteArray select = QByteArray(c.mirrorKey) == "34" ? kSelect34 : ":T0006FA0\r\n";
        // Each write is bracketed by the write-enable frame before the select and the end-writes
        // frame after the write.
        EXPECT_EQ(peer.Received(),
                  (QList<QByteArray>{kWriteEnable, select, c.writeFrame, kEndWrites}));
        EXPECT_EQ(Stored("EEPROM", c.mirrorKey), c.mirrorValue);
    }
}

TEST_F(CliProgramTest, VerboseWritesTheTrafficLogToStandardError) {
    // The peer is silent at 9600, so the program has to give up there and move on to 115200 before
    // it gets an answer.
    peer.SetResponder([](const QByteArray&, int baud) {
        return baud == 115200 ? Chunks{DataReply16(7)} : Chunks{};
    });
    const CliRun quiet = Run(OnPeer({"transact", "TB", "0"}));
    // The same exchange without --verbose must leave standard error empty. This shows that the log
    // lines counted below appear only because of the option.
    EXPECT_EQ(quiet.err, "") << "the log is off by default";

    const CliRun run = Run(QStringList{"--verbose"} + OnPeer({"transact", "TB", "0"}));
    EXPECT_EQ(run.out, "ok value=7 baud=115200\n");
    // Empty pieces are skipped, so the trailing newline does not add a line without a timestamp
    // that would fail the check below.
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    const auto count = [&lines](const QString& part) {
        return std::count_if(lines.begin(), lines.end(),
                             [&part](const QString& line) { return line.contains(part); });
    };
    // The log writes CR LF as the literal characters backslash-r backslash-n, hence the doubled
    // backslashes in the C++ literal. The counts show three unanswered tries at 9600, each timing
    // out, followed by one open, one send and one acknowledgement at 115200.
    EXPECT_EQ(count("sent :TB0000AA\\r\\n at 9600"), 3);
    EXPECT_EQ(count("timed out"), 3);
    EXPECT_EQ(count("opened at 115200"), 1);
    EXPECT_EQ(count("sent :TB0000AA\\r\\n at 115200"), 1);
    EXPECT_EQ(count(" at 115200 acknowledged"), 1);
    // Each line starts with the time of day.
    for (const QString& line : lines)
        EXPECT_TRUE(QRegularExpression("\\d\\d:\\d\\d:\\d\\d\\.\\d{3} ").match(line).hasMatch())
            << line.toStdString();
}

TEST_F(CliProgramTest, BaudIs115200WhenTheInstrumentAnswersOnlyThere) {
    peer.SetResponder([](const QByteArray&, int baud) {
        return baud == 115200 ? Chunks{DataReply16(7)} : Chunks{};
    });
    const CliRun run = Run(OnPeer({"transact", "TB", "0"}));
    EXPECT_EQ(run.out, "ok value=7 baud=115200\n");
    // Four frames in all: the three unanswered tries at 9600 and the one answered at 115200,
    // matching the counts in the verbose test.
    EXPECT_EQ(peer.Received().size(), 4);
}

// Runs at the real clock: ten tries of 500 ms.
TEST_F(CliProgramTest, SilentPeerTimesOut) {
    // No responder is set, so the peer answers nothing. At the stated ten tries of 500 ms, this
    // run takes about 5 s of real time.
    const CliRun run = Run(OnPeer({"read16", "1"}));
    EXPECT_EQ(run.out, "fail error=Fehler Timeout Kommunikation\n");
    EXPECT_EQ(run.err, "");  // a silent instrument is no box of the link's
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(peer.Received().size(), 10);  // the failed select ends the read
}

TEST_F(CliProgramTest, MissingDeviceTextsFollowTheLanguage) {
    struct Case {
        const char* storedLanguage;  // nullptr: nothing stored
        QStringList options;
        const char* message;
        const char* error;
    };
    // The stored language "2" switches to English, and --lang overrides whatever is stored in
    // either direction. An unrecognised stored value such as "englisch" falls back to the German
    // texts, the same as nothing stored.
    const Case cases[] = {
        {nullptr, {}, "Keine Kommunikation", "Fehler Kommunikation !"},
        {nullptr, {"--lang", "2"}, "No communication", "Error communication !"},
        {"2", {}, "No communication", "Error communication !"},
        {"2", {"--lang", "1"}, "Keine Kommunikation", "Fehler Kommunikation !"},
        {"englisch", {}, "Keine Kommunikation", "Fehler Kommunikation !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString() + " stored " +
                     (c.storedLanguage ? c.storedLanguage : "-"));
        // A fresh home for each case keeps a language stored by an earlier case from leaking into
        // this one.
        home = std::make_unique<ConfigHome>();
        if (c.storedLanguage) home->store.Write("Optionen", "Sprache", c.storedLanguage);
        // The path lies inside the temporary directory and is never created, so opening it always
        // fails.
        const QString missing = home->dir.filePath("no-such-tty");
        const CliRun run = Run(c.options + QStringList{"--port", missing, "read16", "1"});
        EXPECT_EQ(run.out, QString("fail error=%1\n").arg(c.error));
        EXPECT_EQ(
            run.err,
            QString("brantor-cli: cannot open %1\nmessage: %2 | %2\n").arg(missing, c.message));
        EXPECT_EQ(run.exitCode, 1);
    }
}

// Another program has the port open: the open fails, and the program that holds it is named,
// as brantor-win's port message names it. Here that program is this test.
TEST_F(CliProgramTest, ABusyPortNamesTheProgramThatHoldsIt) {
    // Holding the pty open from this process makes the child's open fail, so the child has to
    // report who holds the port.
    platform::SerialPort holder;
    ASSERT_TRUE(holder.Open(peer.DevicePath(), 9600));
    // The kernel's name for this process, trimmed of its newline, is the program name the child is
    // expected to report as the holder.
    QFile comm("/proc/self/comm");
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    const QString self = QString::fromLocal8Bit(comm.readAll().trimmed());
    const std::pair<const char*, QString> cases[] = {
        {"1", QString("Der Port wird von %1 benutzt.").arg(self)},
        {"2", QString("The port is in use by %1.").arg(self)},
    };
    for (const auto& [language, sentence] : cases) {
        SCOPED_TRACE(language);
        const CliRun run = Run({"--lang", language, "--port", peer.DevicePath(), "read16", "1"});
        // Only the start of standard error is fixed; the child may print more after these two
        // lines.
        EXPECT_TRUE(run.err.startsWith(QString("brantor-cli: cannot open %1\nbrantor-cli: %2\n")
                                           .arg(peer.DevicePath(), sentence)))
            << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 1);
    }
}

TEST_F(CliProgramTest, WithoutPortTheStoredNumberAndItsMappingAreUsed) {
    struct Case {
        const char* storedComPort;  // nullptr: nothing stored
        const char* mappedKey;
    };
    // Stored "3" maps to COM3. Nothing stored, the non-number "drei" and the out-of-range "99" all
    // fall back to COM1.
    const Case cases[] = {{"3", "COM3"}, {nullptr, "COM1"}, {"drei", "COM1"}, {"99", "COM1"}};
    peer.SetResponder([](const QByteArray&, int) { return Chunks{DataReply16(5)}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mappedKey);
        home = std::make_unique<ConfigHome>();
        if (c.storedComPort) home->store.Write("Optionen", "COMMPORT", c.storedComPort);
        // Both keys first point at a path that does not exist. Only the expected key is then
        // overwritten with the peer's device, so a wrong mapping fails to open instead of reaching
        // the peer.
        for (const char* key : {"COM1", "COM3"})
            home->store.Write("Ports", key, home->dir.filePath("elsewhere"));
        home->store.Write("Ports", c.mappedKey, peer.DevicePath());
        peer.ClearReceived();
        const CliRun run = Run({"transact", "TB", "0"});
        EXPECT_EQ(run.out, "ok value=5 baud=9600\n");
        // Exactly one frame arrives: the transact, sent at 9600 with no select.
        EXPECT_EQ(peer.Received(), QList<QByteArray>{":TB0000AA\r\n"});
    }
}

TEST_F(CliProgramTest, DemoModeAnswersItselfAndKeepsParametersInTheMirror) {
    // Stored before the steps so that the last step can read it back with read32, which shows that
    // demo reads come from the mirror.
    home->store.Write("EEPROM", "110", "-7");
    struct Step {
        QStringList arguments;
        const char* line;
    };
    // The steps run in order against one shared store, so the write16 to register 31 is what makes
    // the later read16 of 31 return 7. In these runs, transact answers with its trailing argument
    // when one is given, and with 0 when it is not.
    const Step steps[] = {
        {{"--demo", "transact", "TB", "0", "16"}, "ok value=16 baud=9600\n"},
        {{"--demo", "transact", "TB", "0"}, "ok value=0 baud=9600\n"},
        {{"--demo", "read16", "31"}, "ok value=0 baud=9600\n"},
        {{"--demo", "write16", "31", "7"}, "ok baud=9600\n"},
        {{"--demo", "read16", "31"}, "ok value=7 baud=9600\n"},
        {{"--demo", "read32", "110"}, "ok value=-7 baud=9600\n"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arguments.join(' ').toStdString());
        const CliRun run = Run(step.arguments);
        EXPECT_EQ(run.out, step.line);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitCode, 0);
    }
    // The demo write must also reach the store file, not only the answers within one run.
    EXPECT_EQ(Stored("EEPROM", "31"), "7");
}

TEST_F(CliProgramTest, DemoModeReadsTheSimulatedMeasurements) {
    // Keys 9056 to 9063 are the eight fields of slot 7, at 9000 + 8 × 7 as in the demo readout
    // test. Under the 12-hour setting in key 1, the stored 14 and 5 show up as 02:05pm.
    for (const auto& [key, value] : std::map<QString, QString>{{"1", "6"},  // 12 h, month first
                                                               {"31", "8"},
                                                               {"18", "180"},
                                                               {"30", "1000"},
                                                               {"9056", "300"},
                                                               {"9057", "mOhm"},
                                                               {"9058", "200"},
                                                               {"9059", "5"},
                                                               {"9060", "14"},
                                                               {"9061", "3"},
                                                               {"9062", "11"},
                                                               {"9063", "26"}})
        home->store.Write("EEPROM", key, value);
    const CliRun newest = Run({"--demo", "newest"});
    EXPECT_EQ(newest.out,
              "slot=7 value=300.0 unit=mOhm current=200 date=11.03.26 time=02:05pm "
              "set_current=180 clamp_sensitivity=10.00 alpha=0.00380 temperature=25.0 "
              "voltage_eut=60.00 voltage_clamp=15.00 voltage_shunt=45.00 rise=1000 hold=3000 "
              "fall=1000 serial=0999 empty=0\n");
    EXPECT_EQ(newest.exitCode, 0);
    // A slot with nothing stored still prints a line, with zeroed fields and empty=1.
    const CliRun empty = Run({"--demo", "record", "3"});
    EXPECT_EQ(empty.out,
              "slot=3 value=.0 unit=uOhm current=0 date=00.00.05 time=12:00am serial=0999 "
              "empty=1\n");
}

TEST_F(CliProgramTest, AFailedTransactionFailsTheMeasurement) {
    // The pointer and the words are answered, the serial number is not.
    peer.SetResponder([selected = QByteArray()](const QByteArray& frame, int baud) mutable {
        if (baud != 9600) return Chunks{};
        if (frame.startsWith(":T0")) selected = frame.mid(3, 4);
        if (frame.startsWith(":T2")) return selected == "0022" ? Chunks{} : Chunks{DataReply16(0)};
        return Chunks{frame.startsWith(":T9") || frame.startsWith(":B") ? DataReply16(0)
                                                                        : Acknowledgement()};
    });
    const CliRun run = Run(OnPeer({"record", "2"}));
    // One unanswered transaction fails the whole record, and the failure is reported as a timeout.
    EXPECT_EQ(run.out, "fail error=Fehler Timeout Kommunikation\n");
    EXPECT_EQ(run.exitCode, 1);
}

// The stand-in's stored records: slot n holds about 1.234 milliohm (within 3 %) at 50, 100,
// 200 and 100 A for n = 0, 1, 2, 3 and so on.
int StoredCurrent(int slot) {
    constexpr int kCurrents[] = {50, 100, 200, 100};
    // The index is the slot modulo 4, so slots 97 and 99 both expect 100 A and slot 98 expects 200
    // A.
    return kCurrents[slot % 4];
}

QString StoredRecordPattern(int slot) {
    // A full record line with the slot and the expected current filled in. The value, date and
    // time are matched only by shape, since only their form is fixed.
    return QStringLiteral(
               "slot=%1 value=1\\.\\d\\d\\d unit=mOhm current=%2 date=\\d\\d\\.\\d\\d\\.\\d\\d "
               "time=\\d\\d:\\d\\d serial=0123 empty=0")
        .arg(slot)
        .arg(StoredCurrent(slot));
}

// The same record as a row of the CSV file, with its CR; the value with the decimal separator
// of the locale the file was written under, the date with its points.
QRegularExpression StoredRecordRow(int slot, const QString& decimalSeparator) {
    // QString::arg replaces the lowest-numbered placeholder first, so the three calls fill %1 with
    // the slot, %2 with the current and %3 with the escaped separator, even though %3 appears
    // first in the text. The final \r stays because rows are split on LF alone.
    return QRegularExpression(
        QStringLiteral("^%1;1%3\\d\\d\\d;mOhm;%2;\\d\\d\\.\\d\\d\\.\\d\\d;\\d\\d:\\d\\d;0123\\r$")
            .arg(slot)
            .arg(StoredCurrent(slot))
            .arg(QRegularExpression::escape(decimalSeparator)));
}

// The locales a test pins, with their decimal separators.
struct Locale {
    const char* name;
    const char* decimalSeparator;
};
// Both locales are passed as LC_ALL, so the installed system must provide them for these tests to
// run as intended.
constexpr Locale kGerman{"de_DE.UTF-8", ","};
constexpr Locale kEnglish{"en_US.UTF-8", "."};

void ExpectStoredRecordLines(const QStringList& lines, const QList<int>& expectedSlots) {
    // Checking the count first makes the indexed loop safe and prints every line when the count
    // differs.
    ASSERT_EQ(lines.size(), expectedSlots.size()) << lines.join('\n').toStdString();
    for (qsizetype i = 0; i < expectedSlots.size(); ++i)
        EXPECT_TRUE(QRegularExpression('^' + StoredRecordPattern(expectedSlots[i]) + '$')
                        .match(lines[i])
                        .hasMatch())
            << lines[i].toStdString();
}

TEST_F(CliProgramTest, ReadoutListsTheFilledSlotsFromTheTopInBothVariants) {
    for (const char* variant : {"9600", "115200"}) {
        SCOPED_TRACE(variant);
        // Three records fill slots 0 to 2. The readout lists them from the top down, as 2, 1, 0,
        // for each of the two variants.
        SimProcess sim({"--variant", variant, "--records", "3"});
        const CliRun run = Run(OnSim(sim, {"readout"}));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        ExpectStoredRecordLines(lines, {2, 1, 0});
        ASSERT_EQ(lines.size(), 3);
        // Reading one slot must give exactly the same line that the full readout printed for that
        // slot.
        EXPECT_EQ(Run(OnSim(sim, {"record", "1"})).out, lines[1] + '\n');
    }
}

TEST_F(CliProgramTest, ReadoutCsvFileOpensInASpreadsheet) {
    for (const Locale& locale : {kGerman, kEnglish}) {
        SCOPED_TRACE(locale.name);
        SimProcess sim({"--records", "2"});
        const QString file = home->dir.filePath("readout.csv");
        // In CSV mode, standard output carries only the summary line, and the records go to the
        // file.
        const CliRun run = Run(OnSim(sim, {"readout", "--csv", file}), locale.name);
        EXPECT_EQ(run.out, "ok records=2 baud=9600\n");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitCode, 0);

        const QByteArray bytes = FileBytes(file);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Counting LF against CR LF shows that no line ends in a bare LF.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "every line ends in CR LF";
        const QList<QByteArray> rows = bytes.split('\n');
        // Splitting on LF after the final CR LF leaves one empty last element, hence four pieces
        // for a header and two records.
        ASSERT_EQ(rows.size(), 4);  // the header, two records, nothing after the last CR LF
        EXPECT_EQ(rows[0], "slot;value;unit;current;date;time;serial\r");
        for (const int row : {1, 2}) {
            // File rows come top down, like the printed readout: row 1 is slot 1 and row 2 is slot
            // 0.
            EXPECT_TRUE(StoredRecordRow(2 - row, locale.decimalSeparator)
                            .match(QString::fromLatin1(rows[row]))
                            .hasMatch())
                << rows[row].toStdString();
        }
        EXPECT_EQ(rows[3], "");
    }
}

// The stand-in hangs up in the middle of a slot, as a pulled cable would: the program has what
// it read before, and says where it stopped.
TEST_F(CliProgramTest, ReadoutStopsAtTheSlotThatCannotBeRead) {
    // 9600 layout: the settings word takes two frames, every slot ten (four words and the serial
    // number, each a select and a read). Slot 97 fails on its fourth frame.
    const QString answered = QStringLiteral("late:0:%1").arg(2 + 2 * 10 + 3);
    struct Case {
        QStringList options;
        bool csv;
        const char* message;
    };
    const Case cases[] = {
        {{},
         false,
         "message: Fehler! | Speicherplatz 97 konnte nicht gelesen werden; das Auslesen wurde "
         "beendet.\n"},
        {{"--lang", "2"},
         true,
         "message: Error! | Slot 97 could not be read; the readout was stopped.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The two fault options are given together: frames are answered only up to the count, and
        // then the connection closes.
        SimProcess sim({"--records", "100", "--fault", answered, "--fault", "close"});
        const QString file = home->dir.filePath("stopped.csv");
        const QStringList csv = c.csv ? QStringList{"--csv", file} : QStringList{};
        // The English locale pins the decimal point that the CSV rows below are matched against.
        const CliRun run = Run(c.options + OnSim(sim, QStringList{"readout"} + csv), kEnglish.name);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.endsWith(c.message)) << run.err.toStdString();
        QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        // The failure is the last line on standard output. Whatever comes before it is the records
        // read so far.
        EXPECT_TRUE(lines.takeLast().startsWith("fail error=")) << run.out.toStdString();
        if (c.csv) {
            // With --csv, standard output holds nothing but the failure. The file keeps the
            // header, slots 99 and 98, and the empty piece after the final CR LF.
            EXPECT_TRUE(lines.isEmpty());
            const QList<QByteArray> rows = FileBytes(file).split('\n');
            ASSERT_EQ(rows.size(), 4);
            EXPECT_TRUE(StoredRecordRow(99, kEnglish.decimalSeparator)
                            .match(QString::fromLatin1(rows[1]))
                            .hasMatch())
                << rows[1].toStdString();
            EXPECT_TRUE(StoredRecordRow(98, kEnglish.decimalSeparator)
                            .match(QString::fromLatin1(rows[2]))
                            .hasMatch())
                << rows[2].toStdString();
        } else {
            // Without --csv, the two slots read before the failure are printed as normal lines.
            ExpectStoredRecordLines(lines, {99, 98});
        }
    }
}

TEST_F(CliProgramTest, EraseClearsEverySlotOfBothVariants) {
    for (const char* variant : {"9600", "115200"}) {
        SCOPED_TRACE(variant);
        SimProcess sim({"--variant", variant, "--records", "5"});
        const CliRun run = Run(OnSim(sim, {"erase", "--yes"}));
        // The count is 100 even though only 5 records were filled, so erase clears all 100 slots
        // and not just the filled ones.
        EXPECT_EQ(run.out, QString("ok erased=100 baud=%1\n").arg(variant));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitCode, 0);
        const QList<QByteArray> frames = sim.ReceivedFrames();
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_EQ(frames.front(), kWriteEnable);
        EXPECT_EQ(frames.back(), kEndWrites);

        // A readout after the erase finds no filled slot. It prints nothing and still succeeds.
        const CliRun readout = Run(OnSim(sim, {"readout"}));
        EXPECT_EQ(readout.out, "");
        EXPECT_EQ(readout.exitCode, 0);
    }
}

TEST_F(CliProgramTest, EraseStopsAtTheSlotThatCannotBeErased) {
    // 9600 layout: the write enable, then every slot four writes of a select and a write. Slot 3
    // fails on its first frame.
    const QString answered = QStringLiteral("late:0:%1").arg(1 + 3 * 8);
    const std::pair<QStringList, const char*> cases[] = {
        {{"--lang", "1"},
         "message: Fehler! | Speicherplatz 3 konnte nicht gelöscht werden; das Löschen wurde "
         "beendet.\n"},
        {{"--lang", "2"}, "message: Error! | Slot 3 could not be erased; the erase was stopped.\n"},
    };
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(message);
        SimProcess sim({"--records", "5", "--fault", answered, "--fault", "close"});
        const CliRun run = Run(options + OnSim(sim, {"erase", "--yes"}));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.endsWith(QString::fromUtf8(message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("fail error=")) << run.out.toStdString();
        // A failed erase prints exactly one line on standard output, and that line is the failure.
        EXPECT_EQ(run.out.count('\n'), 1);
    }
}

TEST_F(CliProgramTest, DemoModeReadsOutAndErasesTheSimulatedRecords) {
    home->store.Write("EEPROM", "1", "6");  // 12 h, month first
    const std::pair<int, QStringList> records[] = {
        {7, {"300", "mOhm", "200", "5", "14", "3", "11", "26"}},
        {2, {"12.5", "uOhm", "100", "30", "9", "1", "2", "25"}},
    };
    // Each field lands at 9000 + 8 × slot + field: slot 7 fills 9056 to 9063, and slot 2 fills
    // 9016 to 9023.
    for (const auto& [slot, fields] : records)
        for (int field = 0; field < fields.size(); ++field)
            home->store.Write("EEPROM", QString::number(9000 + 8 * slot + field), fields[field]);
    // Filled slots are listed top down, so slot 7 comes before slot 2.
    const QString lines =
        "slot=7 value=300.0 unit=mOhm current=200 date=11.03.26 time=02:05pm serial=0999 "
        "empty=0\n"
        "slot=2 value=12.50 unit=uOhm current=100 date=02.01.25 time=09:30am serial=0999 "
        "empty=0\n";
    // The folder does not exist, so the CSV cannot be saved. The run fails with exit code 1 and an
    // English message on standard error.
    const QString unwritable = home->dir.filePath("no-such-folder/readout.csv");
    struct Step {
        QStringList arguments;
        QString out;
        QString err;
        int exitCode;
    };
    // The steps share one store and run in order, so the erase step empties the readout that
    // follows it.
    const Step steps[] = {
        {{"--demo", "readout"}, lines, "", 0},
        {{"--demo", "--lang", "2", "readout", "--csv", unwritable},
         "fail error=cannot write " + unwritable + "\n",
         "message: Error! | The file " + unwritable + " could not be saved.\n",
         1},
        {{"--demo", "erase", "--yes"}, "ok erased=100 baud=9600\n", "", 0},
        {{"--demo", "readout"}, "", "", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arguments.join(' ').toStdString());
        const CliRun run = Run(step.arguments);
        EXPECT_EQ(run.out, step.out);
        EXPECT_EQ(run.err, step.err);
        EXPECT_EQ(run.exitCode, step.exitCode);
    }
    // The erase also zeroes the mirrored value field of slot 7.
    EXPECT_EQ(Stored("EEPROM", "9056"), "0");
}

TEST_F(CliProgramTest, UsageErrorsExitWithTwo) {
    // Each of these is rejected before any port is opened: no command, erase without --yes, --csv
    // without a file, an extra readout argument, an unknown command, a missing or non-numeric
    // register, a malformed transact code, language 3, and a 32-bit value that is one too large.
    const QStringList cases[] = {
        {},
        {"erase"},
        {"readout", "--csv"},
        {"readout", "all"},
        {"frobnicate"},
        {"read16"},
        {"read16", "zz"},
        {"transact", "TBX", "0"},
        {"--lang", "3", "read16", "1"},
        {"write32", "1", "0x100000000"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith("brantor-cli: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("usage: brantor-cli [--port DEVICE]"));
    }
    // No usage error may send a single frame to the peer.
    EXPECT_TRUE(peer.Received().isEmpty());

    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: brantor-cli [--port DEVICE]"));
}

// A profile written by the program's own store, as the panel leaves it.
QString WriteProfile(const QString& folder) {
    // The free function uses EXPECT rather than ASSERT, because the fatal ASSERT macros can only
    // be used in functions that return void.
    platform::DiskFiles files;
    const QString base = folder + "/CB7";
    EXPECT_TRUE(records::CreateProfileFiles(files, base, {"CB7", "T-100", "OP1"}).Succeeded());
    records::MeasurementRow row;
    row.point = "Mp:1";
    row.value = "123.4";
    row.temperature = "21.5";
    // Thirty identical rows go under one comment line. The °C in the comment is what the CSV
    // export is later checked to write as a single byte.
    EXPECT_TRUE(records::WriteProfileFiles(files, base, {"Temperatur 21 °C"},
                                           QList<records::MeasurementRow>(30, row))
                    .Succeeded());
    return base + ".hed";
}

TEST_F(CliProgramTest, ProtocolOfAProfileAsExportAndPdfWithoutADisplay) {
    const QString profile = WriteProfile(home->dir.path());
    // The file name has no extension, so the program appends ".CSV", and the expected outputs use
    // csv + ".CSV".
    const QString csv = home->dir.filePath("cb7");  // no point: ".CSV" is appended
    const QString pdf = home->dir.filePath("cb7.pdf");
    const CliRun run =
        Run({"protocol", profile, "--csv", csv, "--pdf", pdf, "--lang", "1"}, kEnglish.name);
    EXPECT_EQ(run.out,
              QString("ok csv=%1.CSV measurements=30\nok pdf=%2 measurements=30\n").arg(csv, pdf));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);

    const QByteArray bytes = FileBytes(csv + ".CSV");
    const QList<QByteArray> lines = bytes.split('\n');
    // Forty-two pieces: ten head lines, one comment line, thirty rows, and the empty piece after
    // the final LF.
    ASSERT_EQ(lines.size(), 10 + 1 + 30 + 1);  // the head with one comment, 30 rows, after the last
    // The head names the profile's .hed path in the local 8-bit file-name encoding, as
    // QFile::encodeName gives it.
    EXPECT_EQ(lines[4], "Proj. Name:" + QFile::encodeName(home->dir.filePath("CB7.hed")) +
                            ";;;;;;;;;;;;;;;;;;\r");
    // The literal is split after \xB0 because "\xB0C" would otherwise read C as one more hex digit
    // of the same escape.
    EXPECT_EQ(lines[7],
              "Temperatur 21 \xB0"
              "C;;;;;;;;;;;;;;;;;;\r");
    // The values as the profile's zones hold them, blanks kept: nothing is trimmed.
    const QList<QByteArray> values = lines[12].split(';');
    // Nineteen fields plus the trailing piece that holds only the CR.
    ASSERT_EQ(values.size(), 19 + 1);
    EXPECT_EQ(values[0].trimmed(), "Mp:1");
    EXPECT_EQ(values[3].trimmed(), "123.4");
    EXPECT_EQ(values[10].trimmed(), "21.5");
    EXPECT_EQ(values[19], "\r");

    const QList<QImage> pages = testing_support::RenderPdfPages(pdf, 30);
    ASSERT_GE(pages.size(), 2);
    // Every page must carry more than 100 inked pixels, so a blank page rendered without a display
    // fails the test.
    for (const QImage& page : pages) EXPECT_GT(testing_support::InkedPixels(page), 100);
}

TEST_F(CliProgramTest, ProtocolExportTakesTheDecimalSeparatorOfTheUsersLocale) {
    const QString profile = WriteProfile(home->dir.path());
    for (const Locale& locale : {kGerman, kEnglish}) {
        SCOPED_TRACE(locale.name);
        const QString csv = home->dir.filePath(QStringLiteral("cb7 %1.csv").arg(locale.name));
        // No --lang is passed; only LC_ALL differs between the two runs.
        const CliRun run = Run({"protocol", profile, "--csv", csv}, locale.name);
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();

        const QList<QByteArray> lines = FileBytes(csv).split('\n');
        ASSERT_EQ(lines.size(), 10 + 1 + 30 + 1);
        const QList<QByteArray> values = lines[12].split(';');
        ASSERT_EQ(values.size(), 19 + 1);
        EXPECT_EQ(values[0].trimmed(), "Mp:1");
        // The same stored "123.4" is written with the locale's separator: a comma under German and
        // a point under English.
        EXPECT_EQ(values[3].trimmed(), QByteArray("123") + locale.decimalSeparator + "4");
        EXPECT_EQ(values[10].trimmed(), QByteArray("21") + locale.decimalSeparator + "5");
    }
}

TEST_F(CliProgramTest, ProtocolOfAProfileThatCannotBeReadWritesNothing) {
    const QString profile = WriteProfile(home->dir.path());
    // Removing one of the profile's files makes it unreadable. The error names the missing file,
    // and no output file is created.
    QFile::remove(home->dir.filePath("CB7.mvs"));
    const QString csv = home->dir.filePath("out.csv");
    const CliRun run = Run({"protocol", profile, "--csv", csv});
    EXPECT_EQ(run.out, QString("fail error=cannot read %1\n").arg(home->dir.filePath("CB7.mvs")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(csv));

    // A .hed path that does not exist also fails with exit code 1 and writes nothing, this time
    // with a PDF target.
    const CliRun missing = Run({"protocol", home->dir.filePath("none.hed"), "--pdf", csv});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(csv));
}

}  // namespace
}  // namespace brantor
