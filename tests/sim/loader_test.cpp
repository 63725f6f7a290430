/*
 * Checks the simulated boot loader. At power-up it sends garbage, then the ready character every
 * 200 ms until it is echoed. It then waits for the erase code and answers ":". Once the erase time
 * has passed, it takes hex records and returns their data bytes in Output.imageData. Refused input
 * gets "!" and an accepted record gets no reply. Tests move time with Advance and send bytes with
 * Receive, and HexRecord builds records with a correct checksum.
 */
#include <gtest/gtest.h>

#include "loader.h"
#include "sim_frames.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;

// Restated here, not imported: a changed constant must show.
constexpr char kReady = 'U';
const std::string kEraseCode = "2741";

// Builds ':' followed by upper-case hex of the count, the two address bytes high first, the type,
// the data and a checksum, with no line end. The checksum is the two's complement of the byte sum;
// for example, a sum of 0x2F gives (256 - 47) % 256 = 209, which is 0xD1. The outer % 256 turns a
// sum that is a multiple of 256 into 00 instead of 256.
std::string HexRecord(int type, std::uint16_t address, const std::string& data) {
    std::string body;
    char digits[3];
    int sum = 0;
    const auto append = [&](int byte) {
        // The buffer holds two hex digits and the terminator; the & 0xFF keeps every value to two
        // digits.
        std::snprintf(digits, sizeof digits, "%02X", byte & 0xFF);
        body += digits;
        sum += byte & 0xFF;
    };
    append(static_cast<int>(data.size()));
    append(address >> 8);
    append(address & 0xFF);
    append(type);
    for (const char c : data) append(static_cast<unsigned char>(c));
    append((256 - sum % 256) % 256);
    return ":" + body;
}

// Joins all transmissions in order and drops their times.
std::string Sent(const Output& output) {
    std::string bytes;
    for (const Transmission& t : output.transmissions) bytes += t.bytes;
    return bytes;
}

// NextWakeUp says when Advance next has something to send; once the ready character is echoed it
// returns nullopt and the loader stays silent.
TEST(SimLoader, PowerUpGarbageThenTheReadyCharacterUntilEchoed) {
    Loader loader(LoaderConfig{});
    EXPECT_EQ(loader.NextWakeUp(), SimTime{0});
    const Output powerUp = loader.Advance(0s);
    ASSERT_EQ(powerUp.transmissions.size(), 1u);
    const std::string garbage = powerUp.transmissions[0].bytes;
    EXPECT_FALSE(garbage.empty());
    // The garbage must never contain the ready character or a record start.
    EXPECT_EQ(garbage.find(kReady), std::string::npos);
    EXPECT_EQ(garbage.find(':'), std::string::npos);

    // at least 300 ms of quiet, then every 200 ms
    EXPECT_TRUE(loader.Advance(499ms).transmissions.empty());
    // A single Advance sends every ready character due by then, each stamped with its own time.
    EXPECT_EQ(loader.Advance(1s).transmissions,
              (std::vector<Transmission>{{500ms, "U"}, {700ms, "U"}, {900ms, "U"}}));
    EXPECT_EQ(loader.NextWakeUp(), SimTime{1100ms});

    // A byte other than the ready character is ignored and does not stop the sequence.
    EXPECT_TRUE(loader.Receive(1050ms, 9600, "x").transmissions.empty());
    // The echo at 1150 ms first releases the ready character due at 1100 ms; the echo is heard at
    // 115200 as well.
    EXPECT_EQ(Sent(loader.Receive(1150ms, 115200, std::string(1, kReady))),
              "U");  // the one due at 1100
    EXPECT_EQ(loader.NextWakeUp(), std::nullopt);
    EXPECT_TRUE(loader.Advance(5s).transmissions.empty());
}

// A loader taken through the handshake: ready at 0.5 s, echoed at 0.6 s, erase code at 2 s.
class HandshakenLoader : public ::testing::Test {
  protected:
    // Order matters: power-up at 0 s, the echo, then the erase code, which the loader acknowledges
    // with ':'.
    void SetUp() override {
        loader.Advance(0s);
        loader.Receive(600ms, 9600, std::string(1, kReady));
        EXPECT_EQ(Sent(loader.Receive(2s, 9600, kEraseCode)), ":");
    }

    // Sends a record the way the program does: 25 characters, then the rest.
    std::string Deliver(SimTime at, const std::string& record) {
        // Records of up to 25 characters go in one send; the remainder follows 26 ms later.
        std::string answer = Sent(loader.Receive(at, 9600, record.substr(0, 25)));
        if (record.size() > 25) answer += Sent(loader.Receive(at + 26ms, 9600, record.substr(25)));
        return answer;
    }

    // The erase runs 10 s from the erase code at 2 s, so records are taken from 12 s on.
    Loader loader{LoaderConfig{.eraseTime = 10s}};
    std::string image;
};

// Every record goes in 25-character pieces 26 ms apart, and none gets a reply. Only the type 0
// records add to the image, in the order they arrive.
TEST_F(HandshakenLoader, GoodImageIsTakenWhole) {
    const std::string first(16, '\x11'), second = "\x00\xFF\x7E\x80\x01";
    const std::string records[] = {
        HexRecord(4, 0, "\x00\x00"),  // extended address: no data of the image
        HexRecord(0, 0x0000, first),
        HexRecord(0, 0x0010, std::string(second.data(), 5)),
        HexRecord(1, 0, ""),
    };
    SimTime at = 12s;
    std::string answers;
    for (const std::string& record : records) {
        for (std::size_t start = 0; start < record.size(); start += 25) {
            const Output output = loader.Receive(at, 9600, record.substr(start, 25));
            answers += Sent(output);
            image += output.imageData;
            at += 26ms;
        }
    }
    EXPECT_EQ(answers, "");
    EXPECT_EQ(image, first + std::string(second.data(), 5));
}

// Records in lower-case hex, checksum included, are taken; the instrument, by contrast, refuses a
// lower-case checksum.
TEST_F(HandshakenLoader, LowerCaseDigitsAreHexToo) {
    std::string record = HexRecord(0, 0x1234, "\xAB\xCD");
    for (char& c : record) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Output output = loader.Receive(12s, 9600, record);
    EXPECT_EQ(Sent(output), "");
    EXPECT_EQ(output.imageData, "\xAB\xCD");
}

// Each bad input gets its own '!' and leaves the next good record unharmed.
TEST_F(HandshakenLoader, BadRecordsAreRefusedOneByOne) {
    std::string badChecksum = HexRecord(0, 0, "abcdefgh");
    // Changes only the last checksum digit, so the rest of the record is intact.
    badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
    std::string badDigit = HexRecord(0, 0x10, "ijkl");
    // Index 12 falls in the data digits, after ':', the count, the address and the type.
    badDigit[12] = 'G';
    const std::string good = HexRecord(0, 0x20, "mnop");

    struct Case {
        SimTime at;
        std::string bytes;
        std::string answer;
        std::string data;
    };
    const Case cases[] = {
        {3s, good, "!", ""},  // still erasing
        {12s, badChecksum, "!", ""}, {12100ms, badDigit, "!", ""},
        {12200ms, good, "", "mnop"}, {12300ms, "\r\n", "!!", ""},  // no line ends between records
        {12400ms, ":ZZ", "!", ""},  // no count: the rest of it is passed over
        {12410ms, "0000", "", ""},   {12500ms, good, "", "mnop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Output output = loader.Receive(c.at, 9600, c.bytes);
        EXPECT_EQ(Sent(output), c.answer);
        EXPECT_EQ(output.imageData, c.data);
    }
}

// A record begun at 11 s, still within the erase, is refused with a single '!', and its second
// part is passed over without another. The next record at 12 s is taken.
TEST_F(HandshakenLoader, RecordSentInTwoPartsDuringTheEraseIsRefusedOnce) {
    EXPECT_EQ(Deliver(11s, HexRecord(0, 0, std::string(16, 'x'))), "!");
    EXPECT_EQ(Deliver(12s, HexRecord(0, 0, std::string(16, 'y'))), "");
}

// A wrong code gets '!' and the loader keeps waiting; a stray ready character before the right
// code is ignored.
TEST(SimLoader, WrongEraseCodeIsRefusedAndTheRightOneStillWorks) {
    Loader loader(LoaderConfig{});
    loader.Advance(0s);
    loader.Receive(600ms, 9600, "U");
    EXPECT_EQ(Sent(loader.Receive(2s, 9600, "1234")), "!");
    EXPECT_EQ(Sent(loader.Receive(3s, 9600, "U" + kEraseCode)), ":");
}

TEST(SimLoader, ListensAtAnySpeed) {
    Loader loader(LoaderConfig{});
    for (const int baud : {1200, 9600, 38400, 115200}) EXPECT_TRUE(loader.Hears(baud));
}

}  // namespace
}  // namespace brantor::sim
