/*
 * Runs link::Link against a pseudo-terminal peer: each frame the program writes reaches the
 * PtyPeer, whose responder returns the chunks to send back, possibly depending on the line speed.
 * The tests cover retries and the fall-back between 9600 and 115200 baud, error texts and message
 * boxes, the loss and reopening of a device, the refusal of calls made while a transaction waits,
 * the raw transfer line, demo mode, and parameter access through selection frames and the EEPROM
 * mirror in the settings store. The LinkPorts and SerialPort tests check port numbering and device
 * names without the fixture.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <optional>

#include "link/link.h"
#include "platform/serial_port.h"
#include "platform/translations.h"
#include "platform/wait.h"
#include "state/app_state.h"
#include "support/pty_peer.h"
#include "support/scripted_ui.h"
#include "support/temp_settings.h"

namespace brantor {
namespace {

using testing_support::Acknowledgement;
using testing_support::DataReply16;
using testing_support::DataReply32;
using testing_support::ErrorLine;
using testing_support::PtyPeer;
using Chunks = std::vector<QByteArray>;

// The program's side of a pty is COM1; a shortened clock keeps ten time-outs cheap. The texts are
// German, as the program's are by default.
class LinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        translations.Use(state::kGerman);
        // COM1 is mapped to the pty before opening, since the port number is resolved through the
        // "Ports" section of the store.
        settings.store.Write("Ports", "COM1", peer.DevicePath());
        // An ASSERT in SetUp stops the test before its body if the port fails to open.
        ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    }

    // Answers every frame with the same reply, but only at the given speed.
    void AnswerAt(int baud, Chunks reply) {
        // Returning no chunks leaves the line silent for that frame.
        peer.SetResponder([baud, reply](const QByteArray&, int lineBaud) {
            return lineBaud == baud ? reply : Chunks{};
        });
    }

    int NoCommunicationBoxes() const {
        return static_cast<int>(
            std::count_if(ui.messages.begin(), ui.messages.end(), [](const auto& m) {
                // Matches the German texts chosen in SetUp; the English test checks its box by
                // text instead.
                return m.text == "Keine Kommunikation" && m.title == "Keine Kommunikation" &&
                       m.buttons == platform::Buttons::Ok;
            }));
    }

    // Members are built in declaration order, so translations, ui, the store and the peer exist
    // before link takes ui and settings.store, and link is destroyed first.
    platform::Translations translations;
    state::AppState app;
    testing_support::ScriptedUi ui;
    testing_support::TempSettings settings;
    PtyPeer peer;
    link::Link link{ui, settings.store, platform::Timing(0.2)};
};

TEST_F(LinkTest, DataCommandSucceedsAndDecodes) {
    AnswerAt(9600, {DataReply16(339)});
    // The third argument is the answer only in demo mode and plays no part here; the parameter 1
    // goes out as "0001".
    const link::TransactResult result = link.Transact("T9", 1, 999);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value, 339);
    EXPECT_EQ(link.ReplyValue(), 339);
    EXPECT_TRUE(link.Variant9600());
    EXPECT_FALSE(link.HighBaud());
    EXPECT_EQ(link.LastCommand(), "T9");
    EXPECT_EQ(link.LastLinkError(), "");
    // The characters after ':' sum to 334, 334 mod 256 = 78, and 256 - 78 = 0xB2.
    EXPECT_EQ(peer.Received(), QList<QByteArray>{":T90001B2\r\n"});
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LinkTest, ThirtyTwoBitReadSetsTheHalves) {
    AnswerAt(9600, {DataReply32(0x0001FFFF)});
    const link::TransactResult result = link.Transact("T4", 0, 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value, 131071);
    EXPECT_EQ(result.halves, (link::Halves{1, 65535}));
    EXPECT_EQ(link.ReplyValue(), 131071);
    EXPECT_EQ(link.ReplyHigh(), 1);
    EXPECT_EQ(link.ReplyLow(), 65535);
}

TEST_F(LinkTest, FallsBackTo115200AfterTheThirdTry) {
    AnswerAt(115200, {Acknowledgement()});
    const link::TransactResult plain = link.Transact("T7", 0, 0);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain.value) << "a plain acknowledgement carries no value";
    // Three unanswered tries at 9600, then a fourth at 115200.
    EXPECT_EQ(peer.Received().size(), 4);
    EXPECT_TRUE(link.HighBaud());
    EXPECT_FALSE(link.Variant9600());

    // and back to 9600 when an instrument answers only there
    AnswerAt(9600, {Acknowledgement()});
    peer.ClearReceived();
    ASSERT_TRUE(link.Transact("T7", 0, 0));
    // From 115200 the same three tries are spent before switching back.
    EXPECT_EQ(peer.Received().size(), 4);
    EXPECT_FALSE(link.HighBaud());
    EXPECT_TRUE(link.Variant9600());
}

TEST_F(LinkTest, NoiseChunkBeforeTheReplyIsDropped) {
    // The first chunk starts with neither '!' nor ':', so only the data reply counts and no retry
    // is sent.
    AnswerAt(9600, {"\x00\xFFnoise", DataReply16(-2)});
    EXPECT_EQ(link.Transact("TB", 0, 0).value, -2);
    EXPECT_EQ(peer.Received().size(), 1);
}

TEST_F(LinkTest, ReplyInSmallPiecesIsCollected) {
    const QByteArray reply = DataReply16(0x1234);
    // Split into 5, 9 and the rest, so no chunk alone is a whole line.
    AnswerAt(9600, {reply.left(5), reply.mid(5, 9), reply.mid(14)});
    EXPECT_EQ(link.Transact("T2", 0, 0).value, 0x1234);
}

TEST_F(LinkTest, BadChecksumIsRetried) {
    QByteArray bad = DataReply16(77);
    bad[8] = bad[8] == '0' ? '1' : '0';
    int replies = 0;
    peer.SetResponder(
        [&](const QByteArray&, int) { return Chunks{++replies == 1 ? bad : DataReply16(78)}; });
    EXPECT_EQ(link.Transact("TB", 0, 0).value, 78);
    EXPECT_EQ(peer.Received().size(), 2);
}

TEST_F(LinkTest, ErrorLineTenTimesFailsWithoutABox) {
    peer.SetResponder([](const QByteArray&, int) { return Chunks{ErrorLine()}; });
    EXPECT_FALSE(link.Transact("T7", 0, 0));
    // Ten tries in all, the same count as every failing case below.
    EXPECT_EQ(peer.Received().size(), 10);
    EXPECT_TRUE(ui.messages.isEmpty());
    // An error line fails quietly: the failure is recorded only in LastLinkError.
    EXPECT_EQ(link.LastLinkError(), "Fehler Daten Kommunkation korrupt");
}

TEST_F(LinkTest, OtherElevenCharacterLineTenTimesShowsOneBox) {
    // A line of the acknowledgement's length that is not the acknowledgement; ten failures give a
    // single box, not one per try.
    peer.SetResponder([](const QByteArray&, int) { return Chunks{":NOTOKAY\r\n\r"}; });
    EXPECT_FALSE(link.Transact("T7", 0, 0));
    EXPECT_EQ(peer.Received().size(), 10);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(NoCommunicationBoxes(), 1);
    EXPECT_EQ(link.LastLinkError(), "Fehler Kommunikation !");
}

TEST_F(LinkTest, SilenceRecordsTheTimeOutAndKeepsReplyValue) {
    AnswerAt(9600, {DataReply16(1234)});
    ASSERT_TRUE(link.Transact("TB", 0, 0));
    peer.SetResponder({});
    const link::TransactResult silent = link.Transact("TB", 0, 0);
    EXPECT_EQ(silent.outcome, link::Outcome::Failed);
    // The failed transaction carries no value, yet ReplyValue still returns the last good one.
    EXPECT_FALSE(silent.value);
    EXPECT_EQ(link.ReplyValue(), 1234);
    EXPECT_EQ(link.LastLinkError(), "Fehler Timeout Kommunikation");
    // A time-out is recorded without a box.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LinkTest, EnglishTextsFollowTheLanguage) {
    translations.Use(state::kEnglish);
    link.ClosePort();
    EXPECT_FALSE(link.Transact("TB", 0, 0));
    ASSERT_EQ(ui.messages.size(), 1);
    // The box text follows the language switched to just before the transaction.
    EXPECT_EQ(ui.messages[0].text, "No communication");
    EXPECT_EQ(link.LastLinkError(), "Error communication !");
}

TEST_F(LinkTest, LanguageWithoutATranslationGivesTheEnglishTexts) {
    translations.Use(3);
    peer.SetResponder({});
    EXPECT_FALSE(link.Transact("TB", 0, 0));
    EXPECT_EQ(link.LastLinkError(), "Error timeout communication");
}

TEST_F(LinkTest, ClosedPortFailsAtOnceWithABox) {
    link.ClosePort();
    EXPECT_FALSE(link.Transact("TB", 0, 0));
    EXPECT_EQ(NoCommunicationBoxes(), 1);
    EXPECT_EQ(link.LastLinkError(), "Fehler Kommunikation !");
    // Nothing reaches the peer: a closed port fails before a frame is written.
    EXPECT_TRUE(peer.Received().isEmpty());
}

TEST_F(LinkTest, VanishingLineEndsTheTransactionWithABox) {
    peer.SetResponder([this](const QByteArray&, int) {
        // The close runs on a later event-loop turn, after the frame has arrived and while Link
        // waits for its reply.
        QTimer::singleShot(0, &peer, [this] { peer.Close(); });
        return Chunks{};
    });
    EXPECT_FALSE(link.Transact("A0", 0, 0));  // a 2500 ms command: must not wait ten intervals
    EXPECT_EQ(NoCommunicationBoxes(), 1);
    // The vanished line leaves the port closed.
    EXPECT_FALSE(link.PortOpen());
}

// An adapter pulled and plugged back in, played by ptys under one port number: the first
// transaction after the line vanished reopens the device at the speed it had, without moving
// ComPort; each vanishing gets that one reopen, and a reopen that fails is not tried again.
TEST_F(LinkTest, AVanishedDeviceIsReopenedOnceByTheNextTransaction) {
    const auto loseTheLine = [this](PtyPeer& line) {
        line.Close();
        // Waits until Link has noticed the loss itself, before the next transaction runs.
        ASSERT_TRUE(platform::WaitUntil([this] { return !link.PortOpen(); }, QDeadlineTimer(5000)));
    };
    const auto acknowledgeAt115200 = [](PtyPeer& line) {
        line.SetResponder([](const QByteArray&, int baud) {
            return baud == 115200 ? Chunks{Acknowledgement()} : Chunks{};
        });
    };
    acknowledgeAt115200(peer);
    ASSERT_TRUE(link.Transact("T7", 0, 0));
    ASSERT_TRUE(link.HighBaud());

    loseTheLine(peer);
    PtyPeer back;
    acknowledgeAt115200(back);
    // The same port number now names another device, and the reopen uses the new path.
    settings.store.Write("Ports", "COM1", back.DevicePath());
    EXPECT_TRUE(link.Transact("T7", 0, 0));
    EXPECT_EQ(back.Received().size(), 1) << "the first try runs at the speed the port had";
    EXPECT_EQ(link.LastLinkError(), "");
    EXPECT_EQ(link.ComPort(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());

    // Gone again, and what is there now does not open: the reopen is spent.
    loseTheLine(back);
    // A regular file is not a serial line, so opening it fails.
    QFile notALine(settings.dir.filePath("not-a-line"));
    ASSERT_TRUE(notALine.open(QIODevice::WriteOnly));
    notALine.close();
    settings.store.Write("Ports", "COM1", notALine.fileName());
    EXPECT_FALSE(link.Transact("T7", 0, 0));
    // The failed reopen shows a box and keeps port 1, unlike a failed OpenPort9600, which advances
    // the number.
    EXPECT_EQ(NoCommunicationBoxes(), 1);
    EXPECT_EQ(link.ComPort(), 1);

    PtyPeer third;
    acknowledgeAt115200(third);
    settings.store.Write("Ports", "COM1", third.DevicePath());
    EXPECT_FALSE(link.Transact("T7", 0, 0)) << "a closed port, as before";
    EXPECT_EQ(NoCommunicationBoxes(), 2);
    EXPECT_FALSE(link.PortOpen());

    // An explicit open works again and takes the third pty.
    ASSERT_EQ(link.OpenPort115200(), link::Outcome::Succeeded);
    EXPECT_TRUE(link.Transact("T7", 0, 0));
    EXPECT_EQ(third.Received().size(), 1);
}

TEST_F(LinkTest, APortClosedOnPurposeIsNotReopened) {
    peer.Close();
    ASSERT_TRUE(platform::WaitUntil([this] { return !link.PortOpen(); }, QDeadlineTimer(5000)));
    PtyPeer back;
    back.SetResponder([](const QByteArray&, int) { return Chunks{Acknowledgement()}; });
    settings.store.Write("Ports", "COM1", back.DevicePath());
    // A ClosePort after the loss rules out the reopen, although a responding device is there.
    link.ClosePort();
    EXPECT_FALSE(link.Transact("T7", 0, 0));
    EXPECT_EQ(NoCommunicationBoxes(), 1);
    EXPECT_FALSE(link.PortOpen());
}

TEST(SerialPort, OnlyAVanishedLineClosesThePort) {
    struct Case {
        QSerialPort::SerialPortError error;
        bool vanished;
    };
    for (const Case& c :
         {Case{QSerialPort::ReadError, true}, Case{QSerialPort::ResourceError, true},
          Case{QSerialPort::WriteError, false}, Case{QSerialPort::NoError, false},
          Case{QSerialPort::NotOpenError, false}, Case{QSerialPort::TimeoutError, false}}) {
        // Only ReadError and ResourceError count as the line vanishing; the other errors shown
        // leave the port open.
        EXPECT_EQ(platform::LineVanished(c.error), c.vanished) << c.error;
    }
}

TEST_F(LinkTest, NothingElseRunsWhileATransactionWaits) {
    struct Nested {
        link::Outcome transact, open9600, open115200, close, setComPort;
        bool transferLent;
    };
    std::optional<Nested> nested;
    peer.SetResponder([&](const QByteArray&, int) {
        if (!nested) {
            // The timer fires while the "TB" transaction waits for its reply, so each call here is
            // made inside a running transaction.
            QTimer::singleShot(0, [&] {
                nested = Nested{link.Transact("T8", 1, 0).outcome,
                                link.OpenPort9600(),
                                link.OpenPort115200(),
                                link.ClosePort(),
                                link.SetComPort(7),
                                link.BeginTransfer() != nullptr};
            });
        }
        // A reply goes back for each frame, but only one frame arrives, since the nested "T8" is
        // refused.
        return Chunks{DataReply16(5)};
    });
    EXPECT_TRUE(link.Transact("TB", 0, 0));
    ASSERT_TRUE(nested);
    for (const link::Outcome outcome : {nested->transact, nested->open9600, nested->open115200,
                                        nested->close, nested->setComPort})
        EXPECT_EQ(outcome, link::Outcome::Refused);
    EXPECT_FALSE(nested->transferLent);
    EXPECT_EQ(peer.Received(), QList<QByteArray>{":TB0000AA\r\n"});
    // SetComPort(7) was refused, so the port number and the open port are unchanged.
    EXPECT_EQ(link.ComPort(), 1);
    EXPECT_TRUE(link.PortOpen());
    EXPECT_EQ(link.ReplyValue(), 5);
}

TEST_F(LinkTest, AbandonEndsTheWaitQuietlyAndRefusesWhatFollows) {
    peer.SetResponder([this](const QByteArray&, int) {
        // Abandon runs while the "A3" transaction waits and ends it before a single try has
        // passed.
        QTimer::singleShot(0, [this] { link.Abandon(); });
        return Chunks{};
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(link.Transact("A3", 0, 0).outcome, link::Outcome::Failed);
    EXPECT_LT(clock.elapsed(), 500) << "the 500 ms of one try did not pass";
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(peer.Received().size(), 1);
    // After Abandon the next transaction is refused without writing a frame; closing the port
    // still succeeds.
    EXPECT_EQ(link.Transact("TB", 0, 0).outcome, link::Outcome::Refused);
    EXPECT_EQ(peer.Received().size(), 1);
    EXPECT_EQ(link.ClosePort(), link::Outcome::Succeeded) << "the port may close at exit";
}

TEST_F(LinkTest, TheTransferLineWritesRawAndRunsTheTimers) {
    // BeginTransfer lends the port as a raw line; while it is held, transactions and ClosePort are
    // refused.
    std::unique_ptr<link::TransferLine> line = link.BeginTransfer();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(link.BeginTransfer(), nullptr) << "lent once";
    EXPECT_EQ(link.Transact("TB", 0, 0).outcome, link::Outcome::Refused);
    EXPECT_EQ(link.ClosePort(), link::Outcome::Refused);

    peer.SetResponder([](const QByteArray& line, int) { return Chunks{"got " + line}; });
    // The bytes go out as given, and the peer's echo shows them unchanged.
    ASSERT_TRUE(line->Write(":020000040020DA\r\n"));
    EXPECT_TRUE(line->WaitUntilSent(QDeadlineTimer(2000)));
    QByteArray arrived;
    // Arrived data is collected in pieces until the echoed line end; TakeArrived empties it, so
    // ArrivedCount is 0 afterwards.
    platform::WaitUntil(
        [&] {
            arrived += line->TakeArrived();
            return arrived.endsWith('\n');
        },
        QDeadlineTimer(2000));
    EXPECT_EQ(arrived, "got :020000040020DA\r\n");
    EXPECT_EQ(line->ArrivedCount(), 0);

    // The two timers run independently: the 26 ms transfer timer expires first and the 200 ms link
    // timer later.
    line->StartTransferTimer(std::chrono::milliseconds(26));
    line->StartLinkTimer(std::chrono::milliseconds(200));
    EXPECT_FALSE(line->TransferTimedOut());
    EXPECT_TRUE(
        platform::WaitUntil([&] { return line->TransferTimedOut(); }, QDeadlineTimer(2000)));
    EXPECT_FALSE(line->LinkTimedOut()) << "the longer timer runs on";
    EXPECT_TRUE(platform::WaitUntil([&] { return line->LinkTimedOut(); }, QDeadlineTimer(2000)));

    // Releasing the line gives the port back to Link.
    line.reset();
    AnswerAt(9600, {Acknowledgement()});
    EXPECT_TRUE(link.Transact("T7", 0, 0)) << "the line is back";
}

TEST_F(LinkTest, DemoModeAnswersItselfWithoutThePort) {
    link.SetDemoMode(true);
    // In demo mode the third argument is the answer, no frame is sent and LastCommand stays empty.
    EXPECT_EQ(link.Transact("TB", 0, 16).value, 16);
    EXPECT_EQ(link.ReplyValue(), 16);
    EXPECT_EQ(link.LastCommand(), "");
    EXPECT_TRUE(peer.Received().isEmpty());
}

TEST_F(LinkTest, ReadParam16SelectsThenReads) {
    peer.SetResponder([](const QByteArray& frame, int) {
        // "T2" gets a data reply and every other frame, here the selecting "T0", an
        // acknowledgement.
        return Chunks{frame.startsWith(":T2") ? DataReply16(40000) : Acknowledgement()};
    });
    // Parameter 34 is selected as "0022" with "T0", then read with "T2"; 40000 read as signed 16
    // bits is 40000 - 65536 = -25536.
    EXPECT_EQ(link.ReadParam16(34).value, -25536);
    EXPECT_EQ(peer.Received(), (QList<QByteArray>{":T00022B8\r\n", ":T20000BA\r\n"}));
}

TEST_F(LinkTest, ReadParam32SetsValueAndHalves) {
    peer.SetResponder([](const QByteArray& frame, int) {
        return Chunks{frame.startsWith(":T4") ? DataReply32(0x0001FFFF) : Acknowledgement()};
    });
    const link::TransactResult result = link.ReadParam32(110);
    // 1 * 65536 + 65535.
    EXPECT_EQ(result.value, 65536 + 65535);
    EXPECT_EQ(result.halves, (link::Halves{1, 65535}));
}

TEST_F(LinkTest, WriteParamMirrorsFirstEvenWhenTheInstrumentIsOff) {
    // The mirror in the store keeps 828 although the instrument never answers.
    EXPECT_EQ(link.WriteParam16(34, 828), link::Outcome::Failed);
    EXPECT_EQ(settings.store.Read("EEPROM", "34"), "828");
    EXPECT_EQ(peer.Received().size(), 10);  // the failed "T0" ends the access
    for (const QByteArray& frame : peer.Received()) EXPECT_TRUE(frame.startsWith(":T0"));
}

TEST_F(LinkTest, WriteParam32SendsEightDigits) {
    AnswerAt(9600, {Acknowledgement()});
    ASSERT_EQ(link.WriteParam32(111, -1), link::Outcome::Succeeded);
    // 111 is 0x6F, selected with "T0"; then "T3" carries all 32 bits of -1 as FFFFFFFF.
    EXPECT_EQ(peer.Received(), (QList<QByteArray>{":T0006FA0\r\n", ":T3FFFFFFFF49\r\n"}));
    EXPECT_EQ(settings.store.Read("EEPROM", "111"), "-1");
}

TEST_F(LinkTest, DemoModeParametersLiveInTheMirror) {
    link.SetDemoMode(true);
    // Demo reads come from the EEPROM section of the store.
    EXPECT_EQ(link.ReadParam16(31).value, 0);  // no key yet
    ASSERT_EQ(link.WriteParam16(31, 7), link::Outcome::Succeeded);
    EXPECT_EQ(link.ReadParam16(31).value, 7);
    settings.store.Write("EEPROM", "30", "abc");  // not a number: treated as absent
    const link::TransactResult demo32 = link.ReadParam32(30);
    EXPECT_EQ(demo32.value, 0);
    EXPECT_FALSE(demo32.halves) << "demo mode keeps no halves";
    // A 16-bit read takes what the parameter can hold, signed or unsigned; a wider number in a
    // damaged store reads as absent, while a 32-bit read takes it.
    const struct {
        const char* stored;
        std::int32_t read16;
    } widths[] = {
        {"65535", 65535}, {"-32768", -32768}, {"65536", 0}, {"-32769", 0}, {"2147483647", 0}};
    // The 16-bit read accepts -32768 to 65535 and reads anything outside as 0, while the 32-bit
    // read takes toInt of the stored text, up to 2147483647.
    for (const auto& width : widths) {
        settings.store.Write("EEPROM", "31", width.stored);
        EXPECT_EQ(link.ReadParam16(31).value, width.read16) << width.stored;
        EXPECT_EQ(link.ReadParam32(31).value, QString(width.stored).toInt()) << width.stored;
    }
    // Demo mode never touches the port.
    EXPECT_TRUE(peer.Received().isEmpty());
}

TEST(LinkPorts, MissingPortAdvancesComPortAndWraps) {
    state::AppState app;
    testing_support::ScriptedUi ui;
    testing_support::TempSettings settings;
    for (int n = 1; n <= 15; ++n)
        settings.store.Write("Ports", QString("COM%1").arg(n), settings.dir.filePath("missing"));
    link::Link link(ui, settings.store, platform::Timing(0.2));
    ASSERT_EQ(link.SetComPort(14), link::Outcome::Succeeded);
    // A failed open advances to the next port: 14 becomes 15.
    EXPECT_EQ(link.OpenPort9600(), link::Outcome::Failed);
    EXPECT_EQ(link.ComPort(), 15);
    EXPECT_EQ(link.OpenPort115200(), link::Outcome::Failed);
    // After 15 the number wraps to 1.
    EXPECT_EQ(link.ComPort(), 1);
    // HighBaud follows the speed last asked for, although the open failed.
    EXPECT_TRUE(link.HighBaud());
    EXPECT_FALSE(link.PortOpen());
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(link::NextComPort(0), 1);
    // Numbers out of range restart at 1.
    EXPECT_EQ(link::NextComPort(99), 1);
}

TEST(LinkPorts, BusyPortCannotBeOpenedTwice) {
    PtyPeer peer;
    platform::SerialPort first;
    platform::SerialPort second;
    ASSERT_TRUE(first.Open(peer.DevicePath(), 9600));
    // The first SerialPort holds the device, so a second open of the same path fails and leaves it
    // closed.
    EXPECT_FALSE(second.Open(peer.DevicePath(), 9600));
    EXPECT_FALSE(second.IsOpen());
}

TEST(LinkPorts, DeviceOfAPortNumber) {
    testing_support::TempSettings settings;
    settings.store.Write("Ports", "COM3", "/dev/ttyUSB0");
    EXPECT_EQ(platform::PortDevice(3, settings.store), "/dev/ttyUSB0");
    // A port without an entry maps to /dev/ttyS with its number less one: COM1 is ttyS0, COM15
    // ttyS14.
    EXPECT_EQ(platform::PortDevice(1, settings.store), "/dev/ttyS0");
    EXPECT_EQ(platform::PortDevice(15, settings.store), "/dev/ttyS14");
}

TEST(LinkPorts, PortAndDeviceAsTheOperatorReadsThem) {
    struct Case {
        int port;
        const char* device;
        const char* expected;
    };
    const Case cases[] = {
        {1, "/dev/ttyUSB0", "COM1: /dev/ttyUSB0"},
        {15, "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0",
         "COM15: /dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
        {4, "COM4", "COM4"},  // Windows: the port is its own device
        {4, "COM14", "COM4: COM14"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::PortAndDevice(c.port, c.device), c.expected) << c.device;
}

}  // namespace
}  // namespace brantor
