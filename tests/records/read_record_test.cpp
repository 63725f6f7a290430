// Reading a record through the link, against a scripted instrument.

#include <gtest/gtest.h>

#include "records/read_record.h"
#include "support/qt_printers.h"
#include "support/scripted_link.h"
#include "support/temp_settings.h"

namespace brantor::records {
namespace {

// The worked example (1.234 milliohm at 200 A, 24.12.13 15:15) in slot 5.
constexpr RecordWords kExample{0x134A, 0x6400, 0x7BF1, 0x8000};

// Each test gets a scripted link whose memory and answers describe one instrument, plus temporary
// settings that the link and ReadRecord share.
class ReadRecordTest : public ::testing::Test {
  protected:
    ReadRecordTest() {
        // Addresses map to the values read back; with 6 at address 31 the newest record is taken
        // from slot 5, where FileExampleAt puts the example, and address 34 gives serial number
        // 123.
        link.memory = {{31, 6},    {18, 200},  {30, 1250}, {40, 380},
                       {21, 1100}, {22, 2900}, {23, 900},  {34, 123}};
        // Whole frames map to replies; the B frames come in pairs, the first giving the high half:
        // "B1 0" -1 with "B0 0" 0 makes -65536, and "B3 0" 0 with "B2 0" -32768 makes 0x8000, the
        // low half taken as unsigned.
        link.answers = {{"T9 3", 251},  {"B1 0", -1}, {"B0 0", 0},     {"B5 0", 0},
                        {"B4 0", 1500}, {"B3 0", 0},  {"B2 0", -32768}};
    }

    // At 9600 each of the slot's four cells holds one word; at 115200 each of its two cells packs
    // two words, the first in the high half.
    void FileExampleAt(int slot, bool variant9600) {
        const std::vector<int> cells = SlotAddresses(slot, variant9600);
        if (variant9600) {
            for (std::size_t i = 0; i < 4; ++i) link.memory[cells[i]] = kExample[i];
        } else {
            link.memory[cells[0]] = static_cast<std::int32_t>((kExample[0] << 16) | kExample[1]);
            link.memory[cells[1]] = static_cast<std::int32_t>((kExample[2] << 16) | kExample[3]);
        }
    }

    // settings is declared before link because link is built from settings.store.
    testing_support::TempSettings settings;
    testing_support::ScriptedLink link{settings.store};
};

// Each address here is selected with "T0 n" and read with "T2 0"; the temperature and the B pairs
// come between 40 and 21.
const QStringList kLastMeasurementFrames = {
    "T0 18", "T2 0", "T0 30", "T2 0",  "T0 40", "T2 0",  "T9 3", "B1 0",  "B0 0", "B5 0",
    "B4 0",  "B3 0", "B2 0",  "T0 21", "T2 0",  "T0 22", "T2 0", "T0 23", "T2 0"};

TEST_F(ReadRecordTest, TheNewestRecordOfAnInstrumentAt115200) {
    FileExampleAt(5, false);
    const std::optional<MeasurementRecord> record =
        ReadRecord(link, settings.store, {.newest = true, .variant9600 = false});

    ASSERT_TRUE(record);
    // Order: the pointer at 31, the slot's two cells read with "T4 0" instead of "T2 0", the
    // last-measurement frames, and the serial number at 34 last.
    EXPECT_EQ(link.frames, QStringList({"T0 31", "T2 0", "T0 120", "T4 0", "T0 121", "T4 0"}) +
                               kLastMeasurementFrames + QStringList({"T0 34", "T2 0"}));
    EXPECT_EQ(record->Slot, 5);
    EXPECT_EQ(record->RawWords, kExample);
    EXPECT_EQ(record->ValueText, "1.234");
    EXPECT_TRUE(record->IsMilliOhm);
    EXPECT_EQ(record->MeasCurrent, 200);
    EXPECT_EQ(record->DateText, "24.12.13");
    EXPECT_EQ(record->TimeText, "15:15");
    EXPECT_EQ(record->SerialNumber, 123);
    EXPECT_FALSE(record->Empty);
    ASSERT_TRUE(record->Last);
    // The ten values in frame order: addresses 18, 30 and 40, the "T9 3" reply, the three combined
    // B pairs, then addresses 21, 22 and 23.
    EXPECT_EQ(*record->Last, (LastMeasurement{200, 1250, 380, 251, -65536, 1500,
                                              static_cast<std::int32_t>(0x8000), 1100, 2900, 900}));
}

TEST_F(ReadRecordTest, AnOlderSlotOfAnInstrumentAt9600WithTheSettingsWordsClock) {
    FileExampleAt(5, true);
    const std::optional<MeasurementRecord> record =
        ReadRecord(link, settings.store, {.newest = false, .slot = 5, .settingsWord = 0x0006});

    ASSERT_TRUE(record);
    EXPECT_EQ(link.frames, (QStringList{"T0 130", "T2 0", "T0 131", "T2 0", "T0 132", "T2 0",
                                        "T0 133", "T2 0", "T0 34", "T2 0"}));
    // The year is 05 here, not 13, because the 9600 variant decodes the same words with another
    // year offset.
    EXPECT_EQ(record->DateText, "12.24.05");
    EXPECT_EQ(record->TimeText, "03:15pm");
    EXPECT_FALSE(record->Last) << "kept only for the newest record";
}

TEST_F(ReadRecordTest, PointerZeroMeansSlot99) {
    // A pointer of 0 wraps to slot 99; memory holds nothing for that slot, so the record is empty
    // and shows the 9600 blank value and date.
    link.memory[31] = 0;
    const std::optional<MeasurementRecord> record = ReadRecord(link, settings.store, {});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Slot, 99);
    EXPECT_TRUE(record->Empty);
    EXPECT_EQ(record->ValueText, ".0");
    EXPECT_EQ(record->DateText, "00.00.05");
}

// A record is never made of leftovers: without its pointer, its words or the serial number it
// is not read at all; a quantity of the last measurement that fails is left empty on its own.
TEST_F(ReadRecordTest, FailedReads) {
    // failing lists frames that fail to send; failingReads lists addresses whose read fails.
    struct Case {
        const char* what;
        QSet<QString> failing;
        QSet<int> failingReads;
        bool read;
        const char* lastFrame;  // where reading stopped
    };
    // A failure in the pointer, a slot word or the serial number aborts the read right there, as
    // the last frame shows; a failure in a last-measurement quantity leaves only that quantity
    // empty, and reading goes on to the serial number.
    const Case cases[] = {
        {"pointer", {}, {31}, false, "T2 0"},
        {"select of the pointer", {"T0 31"}, {}, false, "T0 31"},
        {"a word", {}, {132}, false, "T2 0"},
        {"serial number", {}, {34}, false, "T2 0"},
        {"alpha", {}, {40}, true, "T2 0"},
        {"low half of a voltage", {"B0 0"}, {}, true, "T2 0"},
        {"temperature", {"T9 3"}, {}, true, "T2 0"},
    };
    // The example lies in slot 5 at 9600, whose cells 130 to 133 include the failing 132.
    FileExampleAt(5, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // frames is cleared for each case so that constLast shows where this case stopped.
        link.frames.clear();
        link.failing = c.failing;
        link.failingReads = c.failingReads;
        const std::optional<MeasurementRecord> record = ReadRecord(link, settings.store, {});
        ASSERT_EQ(record.has_value(), c.read);
        EXPECT_EQ(link.frames.constLast(), c.lastFrame);
        if (!record) continue;
        ASSERT_TRUE(record->Last);
        const LastMeasurement& last = *record->Last;
        EXPECT_EQ(last.AlphaRaw.has_value(), !c.failingReads.contains(40));
        EXPECT_EQ(last.VoltageEut.has_value(), !c.failing.contains("B0 0"));
        EXPECT_EQ(last.TemperatureRaw.has_value(), !c.failing.contains("T9 3"));
        EXPECT_TRUE(last.VoltageShunt && last.SetCurrent && last.FallTime);
        EXPECT_EQ(record->ValueText, "1.234");
    }
}

TEST_F(ReadRecordTest, DemoModeReadsTheSimulatedRecord) {
    link.demoMode = true;
    struct Case {
        std::map<QString, QString> stored;  // keys of slot 7
        const char* value;
        bool milliOhm;
        int current;
        const char* date;
        const char* time;
        bool empty;
    };
    // As the first case's texts show, keys 9056 to 9063 give value, unit, current, minute, hour,
    // day, month and year, and missing keys count as zero. A value of 0.5 is below one, so the
    // decoded text ".0" is kept, and with no current the record counts as empty.
    const Case cases[] = {
        {{{"9056", "300"},
          {"9057", "mOhm"},
          {"9058", "200"},
          {"9059", "5"},
          {"9060", "14"},
          {"9061", "3"},
          {"9062", "11"},
          {"9063", "26"}},
         "300.0",
         true,
         200,
         "03.11.26",
         "14:05",
         false},
        {{{"9056", "250"}, {"9057", "uOhm"}, {"9058", "150"}},
         "250.0",
         false,
         150,
         "00.00.05",
         "00:00",
         false},
        {{{"9056", "0.5"}, {"9057", "mOhm"}}, ".0", true, 0, "00.00.05", "00:00", true},
        {{}, ".0", false, 0, "00.00.05", "00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The stored pointer 8 selects slot 7, just as 6 in memory selected slot 5 above.
        settings.store.Write("EEPROM", "31", "8");
        // Clear all eight keys so that a case's missing keys are not left over from the previous
        // case.
        for (int key = 9056; key <= 9063; ++key)
            settings.store.Remove("EEPROM", QString::number(key));
        for (const auto& [key, value] : c.stored) settings.store.Write("EEPROM", key, value);

        const std::optional<MeasurementRecord> record =
            ReadRecord(link, settings.store, {.demoCurrent = 180, .demoClampSensitivityRaw = 1000});

        ASSERT_TRUE(record);
        EXPECT_EQ(record->Slot, 7);
        EXPECT_EQ(record->ValueText, c.value);
        EXPECT_EQ(record->IsMilliOhm, c.milliOhm);
        EXPECT_EQ(record->MeasCurrent, c.current);
        EXPECT_EQ(record->DateText, c.date);
        EXPECT_EQ(record->TimeText, c.time);
        EXPECT_EQ(record->Empty, c.empty);
        // In demo mode the serial number and every last-measurement value are fixed, except the
        // two passed in as demoCurrent and demoClampSensitivityRaw.
        EXPECT_EQ(record->SerialNumber, 999);
        ASSERT_TRUE(record->Last);
        EXPECT_EQ(*record->Last,
                  (LastMeasurement{180, 1000, 380, 250, 6000, 1500, 4500, 1000, 3000, 1000}));
    }
}

}  // namespace
}  // namespace brantor::records
