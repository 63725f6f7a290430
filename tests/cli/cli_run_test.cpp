#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "cli/cli_run.h"
#include "cli/console_ui.h"
#include "cli/readout_csv.h"
#include "link/link.h"
#include "platform/translations.h"
#include "state/app_state.h"
#include "support/failing_files.h"
#include "support/pty_peer.h"
#include "support/scripted_ui.h"
#include "support/temp_settings.h"

namespace brantor::cli {
namespace {

using testing_support::Acknowledgement;
using testing_support::ErrorLine;
using testing_support::PtyPeer;
using Chunks = std::vector<QByteArray>;

}  // namespace

// Lets gtest print a failing Outcome as the line the CLI would print, not as raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* os) {
    *os << OutcomeLine(outcome).toStdString();
}

namespace {

// A slot that holds a measurement, as the memory keeps it: no quantities of a last measurement.
records::MeasurementRecord StoredRecord(int slot, const QString& valueText, bool milliOhm) {
    // Last is left unset, so RecordLine without the quantity flag has nothing extra to print.
    records::MeasurementRecord record;
    record.Slot = slot;
    record.ValueText = valueText;
    record.IsMilliOhm = milliOhm;
    record.MeasCurrent = 200;
    record.DateText = "24.12.13";
    record.TimeText = "03:15pm";
    record.SerialNumber = 7;
    record.Empty = false;
    return record;
}

// With the flag set, raw quantities are scaled: 1250 gives clamp_sensitivity=12.50, 380 gives
// alpha=0.00380, 251 gives temperature=25.1 and -65536 gives voltage_eut=-655.36. The serial is
// padded to four digits, so 123 prints as 0123.
TEST(CliOutput, ARecordLine) {
    records::MeasurementRecord record = StoredRecord(5, "1.234", true);
    record.SerialNumber = 123;
    record.Last =
        records::LastMeasurement{200, 1250, 380, 251, -65536, 1500, 4500, 1000, 3000, 1000};
    EXPECT_EQ(RecordLine(record, false),
              "slot=5 value=1.234 unit=mOhm current=200 date=24.12.13 time=03:15pm serial=0123 "
              "empty=0");
    EXPECT_EQ(RecordLine(record, true),
              "slot=5 value=1.234 unit=mOhm current=200 date=24.12.13 time=03:15pm "
              "set_current=200 clamp_sensitivity=12.50 alpha=0.00380 temperature=25.1 "
              "voltage_eut=-655.36 voltage_clamp=15.00 voltage_shunt=45.00 rise=1000 hold=3000 "
              "fall=1000 serial=0123 empty=0");
    // An outcome that carries a record line prints that line alone, with no "ok" or baud.
    EXPECT_EQ(OutcomeLine({true, std::nullopt, std::nullopt, 9600, "", RecordLine(record, false)}),
              RecordLine(record, false));
}

// Optional parts appear only when set. High and low follow the value, and baud always closes an ok
// line. A failure prints only its error text, even an empty one. The exit code is 0 for ok and 1
// otherwise.
TEST(CliOutput, OutcomeLines) {
    const std::pair<Outcome, const char*> cases[] = {
        {{true, 339, std::nullopt, 9600, "", {}}, "ok value=339 baud=9600"},
        {{true, -2, link::Halves{65535, 65534}, 115200, "", {}},
         "ok value=-2 high=65535 low=65534 baud=115200"},
        {{true, std::nullopt, std::nullopt, 9600, "", {}},
         "ok baud=9600"},  // a plain acknowledgement
        {{false, std::nullopt, std::nullopt, 9600, "Fehler Timeout Kommunikation", {}},
         "fail error=Fehler Timeout Kommunikation"},
        {{false, std::nullopt, std::nullopt, 9600, "", {}},
         "fail error="},  // an error without a text
    };
    for (const auto& [outcome, line] : cases) {
        EXPECT_EQ(OutcomeLine(outcome), line);
        EXPECT_EQ(ExitCode(outcome), outcome.ok ? 0 : 1);
    }
}

// Every box is answered with its first button (Ok or Yes) and an input box with an empty text, so
// a script never blocks. Each call prints one line with the title first.
TEST(CliOutput, MessageBoxesBecomeLinesAnsweredWithTheFirstButton) {
    QString printed;
    QTextStream stream(&printed);
    ConsoleUi ui(stream);
    using platform::Button;
    using platform::Buttons;
    EXPECT_EQ(ui.MessageBox("Keine Kommunikation", "Titel", Buttons::Ok, platform::Icon::None),
              Button::Ok);
    EXPECT_EQ(ui.MessageBox("b", "t", Buttons::OkCancel, platform::Icon::Error), Button::Ok);
    EXPECT_EQ(ui.MessageBox("c", "t", Buttons::YesNo, platform::Icon::Warning), Button::Yes);
    EXPECT_EQ(ui.MessageBox("d", "t", Buttons::YesNoCancel, platform::Icon::None), Button::Yes);
    EXPECT_EQ(ui.InputBox("Name?", "Eingabe"), "");
    EXPECT_EQ(printed,
              "message: Titel | Keine Kommunikation\nmessage: t | b\nmessage: t | c\n"
              "message: t | d\ninput: Eingabe | Name?\n");
}

// The header is written even with no records. The decimal separator changes only the value field;
// the date keeps its points.
TEST(CliCsv, ReadoutFileIsWindows1252WithCrLfAndSemicolons) {
    struct Case {
        const char* name;
        std::vector<records::MeasurementRecord> records;
        const char* decimalSeparator;
        QByteArray bytes;
        bool replaced;
    };
    const QByteArray header = "slot;value;unit;current;date;time;serial\r\n";
    const std::vector<records::MeasurementRecord> twoRecords{StoredRecord(99, "1.234", true),
                                                             StoredRecord(3, ".500", false)};
    // In the last case the value holds a semicolon, so it is quoted. µ exists in Windows-1252 and
    // stays one byte, while Ω does not and becomes '?', which sets replaced.
    const Case cases[] = {
        {"no records", {}, ",", header, false},
        {"two records on an English system", twoRecords, ".",
         header + "99;1.234;mOhm;200;24.12.13;03:15pm;0007\r\n"
                  "3;.500;uOhm;200;24.12.13;03:15pm;0007\r\n",
         false},
        // Only the value is a decimal number; the date keeps its points.
        {"two records on a German system", twoRecords, ",",
         header + "99;1,234;mOhm;200;24.12.13;03:15pm;0007\r\n"
                  "3;,500;uOhm;200;24.12.13;03:15pm;0007\r\n",
         false},
        {"a text with a separator and characters of both sets",
         {StoredRecord(5, QString::fromUtf8("1;5 µΩ"), true)},
         ",",
         header + "5;\"1;5 \xB5?\";mOhm;200;24.12.13;03:15pm;0007\r\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::EncodedText csv = ReadoutCsv(c.records, c.decimalSeparator);
        EXPECT_EQ(csv.bytes, c.bytes);
        EXPECT_EQ(csv.replaced, c.replaced);
    }
}

// The report of a readout, on the console doubles: what was read is never lost to what failed
// after it.
class CliReadoutReportTest : public ::testing::Test {
  protected:
    // Language 1 gives the German texts and 2 the English ones, as the expectations below show.
    // Use must run before the Console is built so its messages come out translated.
    int Report(const Readout& readout, const std::optional<QString>& csvFile, int language = 2) {
        translations.Use(language);
        Console console{stream, ui, files, language, QStringLiteral(",")};  // a German system
        return ReportReadout(readout, csvFile, console);
    }
    QString File(const QString& name) { return dir.filePath(name); }
    // A file that cannot be read yields "missing", which never equals expected CSV bytes.
    QByteArray Written(const QString& name) { return files.Read(File(name)).value_or("missing"); }

    platform::Translations translations;
    QString printed;
    QTextStream stream{&printed};
    testing_support::ScriptedUi ui;
    testing_support::FailingFiles files;
    QTemporaryDir dir;
    const std::vector<records::MeasurementRecord> twoRecords{StoredRecord(99, "1.234", true),
                                                             StoredRecord(98, "2.5", true)};
    const QString lines =
        "slot=99 value=1.234 unit=mOhm current=200 date=24.12.13 time=03:15pm serial=0007 "
        "empty=0\n"
        "slot=98 value=2.5 unit=mOhm current=200 date=24.12.13 time=03:15pm serial=0007 "
        "empty=0\n";
};

// Without a CSV file, each record read is printed as a line. A stopped readout still prints every
// line it got, then the fail line, and shows one error box naming the slot it stopped at.
TEST_F(CliReadoutReportTest, LinesAndTheSlotThatStoppedTheReadout) {
    EXPECT_EQ(Report({true, twoRecords, std::nullopt, "", 115200}, std::nullopt), 0);
    EXPECT_EQ(printed, lines);
    EXPECT_TRUE(ui.messages.isEmpty());

    printed.clear();
    EXPECT_EQ(Report({false, twoRecords, 97, "Error timeout communication", 9600}, std::nullopt, 1),
              1);
    EXPECT_EQ(printed, lines + "fail error=Error timeout communication\n");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              "Speicherplatz 97 konnte nicht gelesen werden; das Auslesen wurde beendet.");
    EXPECT_EQ(ui.messages[0].title, "Fehler!");
    EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
}

// With a file, records go to the file instead of the console, so only the fail line is printed.
TEST_F(CliReadoutReportTest, CsvFileHoldsWhatWasReadEvenWhenTheReadoutStopped) {
    EXPECT_EQ(
        Report({false, twoRecords, 97, "Error timeout communication", 9600}, File("readout.csv")),
        1);
    EXPECT_EQ(Written("readout.csv"), ReadoutCsv(twoRecords, ",").bytes);
    EXPECT_TRUE(Written("readout.csv").contains("\r\n99;1,234;mOhm;"));
    EXPECT_EQ(printed, "fail error=Error timeout communication\n");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "Slot 97 could not be read; the readout was stopped.");
    EXPECT_EQ(ui.messages[0].title, "Error!");

    // Failing before the first slot: the settings word was not read, so no slot is named.
    printed.clear();
    ui.messages.clear();
    // With no stopped slot the box is skipped, but the file is still written with the header
    // alone.
    EXPECT_EQ(Report({false, {}, std::nullopt, "Error communication !", 9600}, File("none.csv")),
              1);
    EXPECT_EQ(Written("none.csv"), ReadoutCsv({}, ",").bytes);
    EXPECT_EQ(printed, "fail error=Error communication !\n");
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A readout that succeeded still exits with 1 when its file cannot be written. The path appears
// both in the fail line and in the box.
TEST_F(CliReadoutReportTest, CsvFileThatCannotBeWrittenIsNamed) {
    files.failingSuffixes = {".csv"};
    EXPECT_EQ(Report({true, twoRecords, std::nullopt, "", 9600}, File("readout.csv")), 1);
    EXPECT_FALSE(QFile::exists(File("readout.csv")));
    EXPECT_EQ(printed, "fail error=cannot write " + File("readout.csv") + "\n");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "The file " + File("readout.csv") + " could not be saved.");
}

// Both records lose their Ω, yet the replacement box is shown once. After a file is written, the
// console gets a summary line with the record count.
TEST_F(CliReadoutReportTest, ReplacedCharactersAreToldOnce) {
    const std::vector<records::MeasurementRecord> foreign{
        StoredRecord(9, QString::fromUtf8("1 Ω"), true),
        StoredRecord(8, QString::fromUtf8("2 Ω"), true)};
    EXPECT_EQ(Report({true, foreign, std::nullopt, "", 9600}, File("readout.csv")), 0);
    EXPECT_TRUE(Written("readout.csv").contains("\r\n9;1 ?;mOhm;"));
    EXPECT_EQ(printed, "ok records=2 baud=9600\n");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, "Some characters could not be saved and were replaced by '?'.");

    // Lines keep every character: the console is not a Windows-1252 file.
    printed.clear();
    ui.messages.clear();
    EXPECT_EQ(Report({true, foreign, std::nullopt, "", 9600}, std::nullopt), 0);
    EXPECT_TRUE(printed.startsWith(QString::fromUtf8("slot=9 value=1 Ω unit=mOhm")));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A write on a shortened clock; the peer answers each command as the case says.
class CliWriteTest : public ::testing::Test {
  protected:
    // The translations follow the language stored in the application state.
    CliWriteTest() { translations.Use(app.Language); }

    platform::Translations translations;
    state::AppState app;
    testing_support::ScriptedUi ui;
    testing_support::TempSettings settings;
    PtyPeer peer;
    // Every port number resolves to the peer's pty. Timing(0.2) shortens the link's time-outs so
    // failing tries end quickly.
    link::Link link{ui, settings.store, platform::Timing(0.2),
                    [this](int) { return peer.DevicePath(); }};
};

// Execute ends with T7 whatever happened to T1. The outcome follows the write's reply alone, so a
// refused T7 after an acknowledged write still counts as ok.
TEST_F(CliWriteTest, OutcomeIsTheWritesNotTheClosingT7s) {
    struct Case {
        const char* name;
        QByteArray writeReply;  // answer to T1
        QByteArray endReply;    // answer to T7
        Outcome expected;
    };
    const Case cases[] = {
        {"write refused, T7 acknowledged",
         ErrorLine(),
         Acknowledgement(),
         {false,
          std::nullopt,
          std::nullopt,
          115200,
          "Fehler Daten Kommunkation korrupt",
          {}}},  // switched at try 3
        {"write acknowledged, T7 refused",
         Acknowledgement(),
         ErrorLine(),
         {true, std::nullopt, std::nullopt, 9600, "", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frames other than T1 and T7 are acknowledged, so the only fault is the one the case
        // chooses.
        peer.SetResponder([&c](const QByteArray& frame, int) {
            if (frame.startsWith(":T1")) return Chunks{c.writeReply};
            if (frame.startsWith(":T7")) return Chunks{c.endReply};
            return Chunks{Acknowledgement()};
        });
        // Received frames are cleared per case so the T7 check looks only at this case's traffic.
        // The port is reopened at 9600 because the first case leaves the link at 115200.
        peer.ClearReceived();
        ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
        EXPECT_EQ(Execute(link, settings.store, WriteRequest{Width::Bits16, 34, 828}), c.expected);
        ASSERT_FALSE(peer.Received().isEmpty());
        EXPECT_TRUE(peer.Received().back().startsWith(":T7"));
    }
}

// A refused T8 does not stop the write. The written value is also stored in the settings under its
// address.
TEST_F(CliWriteTest, FailedEnableDoesNotStopTheWrite) {
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    peer.SetResponder([](const QByteArray& frame, int) {
        return Chunks{frame.startsWith(":T8") ? ErrorLine() : Acknowledgement()};
    });
    EXPECT_TRUE(Execute(link, settings.store, WriteRequest{Width::Bits32, 111, -1}).ok);
    EXPECT_EQ(settings.store.Read("EEPROM", "111"), "-1");
}

// The first line always names the device. A second line, translated into the chosen language,
// follows only when the program holding the port is known.
TEST(OpenFailureText, NamesTheDeviceAndTheProgramThatHoldsIt) {
    struct Case {
        std::optional<QString> holder;
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, 1, "brantor-cli: cannot open /dev/ttyUSB0"},
        {"minicom", 1,
         "brantor-cli: cannot open /dev/ttyUSB0\nbrantor-cli: Der Port wird von minicom benutzt."},
        {"minicom", 2,
         "brantor-cli: cannot open /dev/ttyUSB0\nbrantor-cli: The port is in use by minicom."},
        {"ModemManager", 3,
         "brantor-cli: cannot open /dev/ttyUSB0\nbrantor-cli: The port is in use by "
         "ModemManager."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        platform::Translations translations;
        translations.Use(c.language);
        EXPECT_EQ(OpenFailureText("/dev/ttyUSB0", c.holder), QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace brantor::cli
