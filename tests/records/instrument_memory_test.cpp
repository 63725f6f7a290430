// Reading the instrument's whole memory and erasing it: the frames against a scripted
// instrument, and the whole conversation against the stand-in on a pty.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>

#include <map>
#include <memory>
#include <vector>

#include "link/link.h"
#include "records/instrument_memory.h"
#include "state/app_state.h"
#include "support/qt_printers.h"
#include "support/scripted_link.h"
#include "support/scripted_ui.h"
#include "support/sim_process.h"
#include "support/temp_settings.h"

namespace brantor::records {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;

// Restated from the wire: the parameter of "T8", and where the slots lie.
const QString kWriteEnable = QStringLiteral("T8 23100");
// Slot s takes four cells from 110 + 4s in the 9600 variant and two cells from 110 + 2s in the
// 115200 variant. Slot 99 thus lies at 506 to 509, or at 308 and 309, as the expected first frames
// show.
constexpr int kFirstSlotCell = 110;

// Ten empty sub-items: what the instrument keeps for its newest record only.
const QStringList kNotKept(10, QString());

// A row has 19 texts: slot, date, time, value, unit, an empty text, current, the ten not-kept
// texts, the serial and a trailing empty text.
QStringList Row(const QString& slot, const QString& date, const QString& time, const QString& value,
                const QString& unit, const QString& current, const QString& serial) {
    return QStringList{slot, date, time, value, unit, "", current} + kNotKept +
           QStringList{serial, ""};
}

// The writes that empty the slots first..last, as "T0 cell" and "T1 0" or "T3 0".
QStringList SlotWrites(int first, int last, bool variant9600) {
    // Every cell of every slot gets a select frame and a zero write. For slots 0 to 10 in the
    // two-cell layout, that means cells 110 to 131, 22 pairs, the same range the cancel test
    // checks.
    const int cells = variant9600 ? 4 : 2;
    QStringList frames;
    for (int cell = kFirstSlotCell + cells * first; cell < kFirstSlotCell + cells * (last + 1);
         ++cell) {
        frames << QStringLiteral("T0 %1").arg(cell) << (variant9600 ? "T1 0" : "T3 0");
    }
    return frames;
}

// The pointer write clears cell 31 and comes only after a full erase. The end frame closes every
// erase, even a failed one.
const QStringList kPointerWrite = {"T0 31", "T1 0"};
const QStringList kWritesEnd = {"T7 0"};

// What a readout hands out as it goes: every slot read, and the rows of the records found.
struct Seen {
    // handedOut lists every slot in the order the callback gets it, empty ones included; rows
    // keeps only the non-empty ones.
    std::vector<int> handedOut;
    std::map<int, QStringList> rows;  // of the records that are not empty, by slot

    std::vector<int> NonEmpty() const {
        std::vector<int> slotsWithRecords;
        // rows is a std::map, so the slots come out ascending.
        for (const auto& [slot, row] : rows) slotsWithRecords.push_back(slot);
        return slotsWithRecords;
    }
};

std::optional<int> Readout(link::InstrumentLink& link, const platform::SettingsStore& mirror,
                           bool variant9600, Seen& seen) {
    // ReadMemory yields nullopt once the whole memory is read, or the slot at which it stopped (40
    // in the failure tests).
    return ReadMemory(link, mirror, {.variant9600 = variant9600},
                      [&seen](const MeasurementRecord& record) {
                          seen.handedOut.push_back(record.Slot);
                          if (!record.Empty) seen.rows[record.Slot] = TextsOf(ReadoutRow(record));
                      });
}

std::vector<int> Descending(int from, int to) {
    std::vector<int> numbers;
    for (int slot = from; slot >= to; --slot) numbers.push_back(slot);
    return numbers;
}

std::vector<int> Ascending(int from, int to) {
    std::vector<int> numbers;
    for (int slot = from; slot <= to; ++slot) numbers.push_back(slot);
    return numbers;
}

class MemoryTest : public ::testing::Test {
  protected:
    // At 9600 each of the four words gets its own cell. At 115200 two words share a 32-bit cell,
    // the first in the upper 16 bits.
    void FileRecord(int slot, const RecordWords& words) {
        if (link.variant9600) {
            for (int i = 0; i < 4; ++i) link.memory[kFirstSlotCell + 4 * slot + i] = words[i];
        } else {
            link.memory[kFirstSlotCell + 2 * slot] =
                static_cast<std::int32_t>((words[0] << 16) | words[1]);
            link.memory[kFirstSlotCell + 2 * slot + 1] =
                static_cast<std::int32_t>((words[2] << 16) | words[3]);
        }
    }

    // Erases, noting every slot reported; cancels after the given one.
    EraseResult Erase(std::vector<int>& erased, int cancelAfter = kMemorySlots) {
        // The default cancelAfter is kMemorySlots, which no slot number reaches, so the erase runs
        // through. With cancelAfter 10, slot 10 is still reported and then stops the erase.
        return EraseMemory(link, settings.store, [&erased, cancelAfter](int slot) {
            erased.push_back(slot);
            return slot != cancelAfter;
        });
    }

    // settings is declared before link so that it is built first; the link is constructed with its
    // store.
    testing_support::TempSettings settings;
    testing_support::ScriptedLink link{settings.store};
};

// 1.234 milliohm at 200 A on 24.12. at 15:15, year field 0.
constexpr RecordWords kMilliOhmRecord{0x134A, 0x6400, 0x7BF1, 0x8000};
// R 1234 in the microohm range at 50 A on 3.7. at 9:05, year field 20.
constexpr RecordWords kMicroOhmRecord{0x1348, 0x1900, 0x2A46, 0xF400};
// 56.789 milliohm at 600 A (current bit 9 in w0) on 31.12. at 23:45 (minute bit 5 in w1), year
// field 31.
constexpr RecordWords kHighBitsRecord{0x7757, 0x2C07, 0x6DFF, 0x9F00};

TEST_F(MemoryTest, ReadoutHandsOutEverySlotFrom99Down) {
    struct Case {
        bool variant9600;
        QStringList firstFrames;  // slot 99, then the serial number
        std::map<int, QStringList> rows;
    };
    // The same record words give different years in the two variants, and for the microohm record
    // a different value. At 9600 every read is T2; at 115200 slot cells are read with T4, while
    // the serial cell is still read with T2.
    const Case cases[] = {
        {true,
         {"T0 506", "T2 0", "T0 507", "T2 0", "T0 508", "T2 0", "T0 509", "T2 0", "T0 34", "T2 0"},
         {{0, Row("Mpi:0 ", "24.12.05", "15:15", "1.234", "mOhm", "200", "x690042")},
          {1, Row("Mpi:1 ", "03.07.25", "09:05", "123.4", "uOhm", "50", "x690042")},
          {2, Row("Mpi:2 ", "31.12.36", "23:45", "56.79", "mOhm", "600", "x690042")}}},
        {false,
         {"T0 308", "T4 0", "T0 309", "T4 0", "T0 34", "T2 0"},
         {{0, Row("Mpi:0 ", "24.12.13", "15:15", "1.234", "mOhm", "200", "x690042")},
          {1, Row("Mpi:1 ", "03.07.33", "09:05", "12.34", "uOhm", "50", "x690042")},
          {2, Row("Mpi:2 ", "31.12.44", "23:45", "56.79", "mOhm", "600", "x690042")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant9600 ? "9600" : "115200");
        // Only cell 34 is preset; clearing frames makes mid(0, ...) start at this readout's first
        // frame.
        link.memory = {{34, 42}};
        link.frames.clear();
        link.variant9600 = c.variant9600;
        FileRecord(0, kMilliOhmRecord);
        FileRecord(1, kMicroOhmRecord);
        FileRecord(2, kHighBitsRecord);

        Seen seen;
        EXPECT_EQ(Readout(link, settings.store, c.variant9600, seen), std::nullopt);

        EXPECT_EQ(link.frames.mid(0, c.firstFrames.size()), c.firstFrames);
        EXPECT_EQ(seen.handedOut, Descending(99, 0));
        EXPECT_EQ(seen.rows, c.rows);
    }
}

TEST_F(MemoryTest, ReadoutStopsAtTheFirstSlotThatCannotBeRead) {
    link.variant9600 = true;
    // At 9600, slot 40 starts at 110 + 4 × 40 = 270, so cell 271 is its second word.
    link.failingReads = {271};  // the second word of slot 40
    Seen seen;

    // Slot 40 is returned but not handed out: slots 99 to 41 are.
    EXPECT_EQ(Readout(link, settings.store, true, seen), 40);

    EXPECT_EQ(seen.handedOut, Descending(99, 41));
    EXPECT_EQ(link.frames.mid(link.frames.size() - 2), (QStringList{"T0 271", "T2 0"}))
        << "nothing is read after the failure";
}

TEST_F(MemoryTest, EraseWritesEverySlotThenThePointer) {
    for (const bool variant9600 : {true, false}) {
        SCOPED_TRACE(variant9600 ? "9600" : "115200");
        link.variant9600 = variant9600;
        link.frames.clear();
        // Cell 31 starts non-zero so that its write to 0 can be seen. The loop below checks only
        // cells present in memory: the pointer and the filed slots.
        link.memory = {{31, 57}};
        FileRecord(0, kMilliOhmRecord);
        FileRecord(99, kHighBitsRecord);
        std::vector<int> erased;

        const EraseResult result = Erase(erased);

        EXPECT_EQ(result.end, EraseResult::End::Completed);
        EXPECT_EQ(result.slot, 99);
        EXPECT_EQ(erased, Ascending(0, 99));
        // The order is fixed: enable, slots 0 to 99, pointer, end.
        EXPECT_EQ(link.frames, QStringList{kWriteEnable} + SlotWrites(0, 99, variant9600) +
                                   kPointerWrite + kWritesEnd);
        for (const auto& [cell, value] : link.memory) EXPECT_EQ(value, 0) << "parameter " << cell;
    }
}

TEST_F(MemoryTest, CancelLeavesTheLaterSlotsAndThePointer) {
    // This test leaves the link's variant as built, and its expected frames use the two-cell
    // layout.
    link.memory = {{31, 57}};
    for (int slot = 0; slot < kMemorySlots; ++slot) FileRecord(slot, kMilliOhmRecord);
    const std::map<int, std::int32_t> before = link.memory;
    std::vector<int> erased;

    const EraseResult result = Erase(erased, 10);

    EXPECT_EQ(result.end, EraseResult::End::Cancelled);
    EXPECT_EQ(result.slot, 10);
    EXPECT_EQ(erased, Ascending(0, 10));
    // No pointer write on cancel, yet the end frame is still sent.
    EXPECT_EQ(link.frames, QStringList{kWriteEnable} + SlotWrites(0, 10, false) + kWritesEnd);
    for (const auto& [cell, value] : link.memory) {
        const bool inErasedSlot = cell >= 110 && cell <= 131;
        EXPECT_EQ(value, inErasedSlot ? 0 : before.at(cell)) << "parameter " << cell;
    }
}

// A cell in failing stays in the frames but gets no acknowledgement. One in refused does not
// appear in the frames. The end frame is always last, and a failure at the end frame alone still
// counts as Completed.
TEST_F(MemoryTest, EraseStopsAtAFailureAndStillEndsTheWrites) {
    struct Case {
        const char* what;
        QSet<QString> failing;
        QSet<QString> refused;
        EraseResult::End end;
        int slot;
        QStringList frames;
    };
    const Case cases[] = {
        {"write enable not acknowledged",
         {kWriteEnable},
         {},
         EraseResult::End::Failed,
         0,
         {kWriteEnable, "T7 0"}},
        {"write enable refused", {}, {kWriteEnable}, EraseResult::End::Failed, 0, {"T7 0"}},
        {"select of slot 40 not acknowledged",
         {"T0 270"},
         {},
         EraseResult::End::Failed,
         40,
         QStringList{kWriteEnable} + SlotWrites(0, 39, true) + QStringList{"T0 270", "T7 0"}},
        {"third cell of slot 40 refused",
         {},
         {"T0 272"},
         EraseResult::End::Failed,
         40,
         QStringList{kWriteEnable} + SlotWrites(0, 39, true) +
             QStringList{"T0 270", "T1 0", "T0 271", "T1 0", "T7 0"}},
        {"record pointer not written",
         {"T0 31"},
         {},
         EraseResult::End::Failed,
         99,
         QStringList{kWriteEnable} + SlotWrites(0, 99, true) + QStringList{"T0 31", "T7 0"}},
        {"end of the writes not acknowledged",
         {"T7 0"},
         {},
         EraseResult::End::Completed,
         99,
         QStringList{kWriteEnable} + SlotWrites(0, 99, true) + kPointerWrite + kWritesEnd},
    };
    // All cases use the four-cell layout, so slot 40 is cells 270 to 273.
    link.variant9600 = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.frames.clear();
        link.failing = c.failing;
        link.refused = c.refused;
        std::vector<int> erased;

        const EraseResult result = Erase(erased);

        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.slot, c.slot);
        EXPECT_EQ(link.frames, c.frames);
        // When a slot fails, only the slots before it are reported. A failing enable gives slot 0
        // and so an empty list, Ascending(0, -1). A pointer failure (slot 99) comes after all 100
        // slots were reported.
        const bool slotFailed = c.end == EraseResult::End::Failed && c.slot < 99;
        EXPECT_EQ(erased, slotFailed ? Ascending(0, c.slot - 1) : Ascending(0, 99));
    }
}

TEST_F(MemoryTest, DemoModeErasesTheSimulatedRecords) {
    // In demo mode the records live in the settings store's EEPROM section, eight keys per slot
    // from 9000 + 8 × slot. Slot 4 is 9032 to 9039; slot 99 ends at 9799.
    link.demoMode = true;
    link.variant9600 = true;
    settings.store.Write("EEPROM", "31", "5");
    const std::map<QString, QString> slot4 = {{"9032", "12.5"}, {"9033", "mOhm"}, {"9034", "150"},
                                              {"9035", "30"},   {"9036", "10"},   {"9037", "2"},
                                              {"9038", "3"},    {"9039", "24"}};
    for (const auto& [key, value] : slot4) settings.store.Write("EEPROM", key, value);
    settings.store.Write("EEPROM", "9799", "7");  // the year of slot 99

    Seen before;
    ASSERT_EQ(Readout(link, settings.store, true, before), std::nullopt);
    // Slot 99 has only one key set, and it still counts as a record.
    EXPECT_EQ(before.NonEmpty(), (std::vector<int>{4, 99}));
    EXPECT_EQ(before.rows[4], Row("Mpi:4 ", "02.03.24", "10:30", "12.50", "mOhm", "150", "x690999"))
        << "demo mode's quantities of a last measurement are no part of the readout";

    link.frames.clear();
    std::vector<int> erased;
    const EraseResult result = Erase(erased);

    EXPECT_EQ(result.end, EraseResult::End::Completed);
    EXPECT_EQ(erased, Ascending(0, 99));
    // Only the enable and end frames go to the link; the slots and the pointer ("31") are cleared
    // in the settings store instead.
    EXPECT_EQ(link.frames, (QStringList{kWriteEnable, "T7 0"})) << "nothing but the two is sent";
    for (int key = 9000; key <= 9799; ++key)
        EXPECT_EQ(settings.store.Read("EEPROM", QString::number(key)), "0") << key;
    EXPECT_EQ(settings.store.Read("EEPROM", "31"), "0");

    Seen after;
    EXPECT_EQ(Readout(link, settings.store, true, after), std::nullopt);
    EXPECT_EQ(after.handedOut, Descending(99, 0));
    EXPECT_TRUE(after.rows.empty());
}

// The link on the stand-in's line at the stand-in's speed.
class StandInMemoryTest : public ::testing::Test {
  protected:
    // The stand-in is another process: at half the time-outs a busy machine still gets every
    // reply in time, and a silent slot costs ten tries of 250 ms.
    void Attach(const testing_support::SimProcess& sim, bool variant9600) {
        ASSERT_FALSE(sim.DevicePath().isEmpty()) << "brantor-sim did not start";
        // The port number passed to the callback is ignored; every port opens the simulator's pty.
        link = std::make_unique<link::Link>(ui, settings.store, platform::Timing(0.5),
                                            [device = sim.DevicePath()](int) { return device; });
        // The port is opened at the speed of the variant under test, and opening must succeed
        // before anything is read.
        const link::Outcome opened = variant9600 ? link->OpenPort9600() : link->OpenPort115200();
        ASSERT_EQ(opened, link::Outcome::Succeeded);
    }

    state::AppState app;
    testing_support::ScriptedUi ui;
    testing_support::TempSettings settings;
    std::unique_ptr<link::Link> link;
};

// The stand-in files its records 7 minutes apart, the last one 7 minutes before it started.
QStringList StoredRow(int slot, const QDateTime& standInStarted, const QString& value) {
    constexpr int kCurrents[] = {50, 100, 200};
    // Slot 0 was filed 21 minutes before the start, slot 1 14 minutes, and slot 2 7 minutes.
    const QDateTime filed = standInStarted.addSecs(-7 * 60 * (3 - slot));
    return Row(QStringLiteral("Mpi:%1 ").arg(slot), filed.toString("dd.MM.yy"),
               filed.toString("hh:mm"), value, "mOhm", QString::number(kCurrents[slot]), "x694711");
}

TEST_F(StandInMemoryTest, ReadoutThenEraseEmptiesTheRing) {
    for (const bool variant9600 : {true, false}) {
        const QString variant = variant9600 ? "9600" : "115200";
        SCOPED_TRACE(variant.toStdString());
        // The stand-in reads its clock between these two.
        const QDateTime beforeStart = QDateTime::currentDateTime();
        testing_support::SimProcess sim(
            {"--variant", variant, "--records", "3", "--serial", "4711"});
        const QDateTime afterStart = QDateTime::currentDateTime();
        Attach(sim, variant9600);

        // Cell 31 reads 3, matching the --records argument.
        ASSERT_EQ(link->ReadParam16(31).value, 3);
        EXPECT_EQ(link->Variant9600(), variant9600);
        Seen seen;
        // The variant the link detected is passed on, so the readout follows what the link found.
        EXPECT_EQ(Readout(*link, settings.store, link->Variant9600(), seen), std::nullopt);
        EXPECT_EQ(seen.handedOut, Descending(99, 0));
        ASSERT_EQ(seen.NonEmpty(), (std::vector<int>{0, 1, 2}));
        for (const auto& [slot, row] : seen.rows) {
            SCOPED_TRACE(slot);
            // The stand-in spreads its stored values by up to 3 per cent.
            EXPECT_NEAR(row[3].toDouble(), 1.234, 0.04);
            // The row's own value is put into the expected row, so every other field must match
            // exactly.
            EXPECT_THAT(row, AnyOf(Eq(StoredRow(slot, beforeStart, row[3])),
                                   Eq(StoredRow(slot, afterStart, row[3]))));
        }

        std::vector<int> erased;
        const EraseResult result = EraseMemory(*link, settings.store, [&erased](int slot) {
            erased.push_back(slot);
            return true;
        });
        EXPECT_EQ(result.end, EraseResult::End::Completed);
        EXPECT_EQ(erased, Ascending(0, 99));

        Seen after;
        EXPECT_EQ(Readout(*link, settings.store, variant9600, after), std::nullopt);
        EXPECT_EQ(after.handedOut, Descending(99, 0));
        EXPECT_TRUE(after.rows.empty());
        // A full erase leaves cell 31 at 0, and no message was shown to the operator.
        EXPECT_EQ(link->ReadParam16(31).value, 0);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(StandInMemoryTest, ReadoutStopsWhereTheStandInFallsSilent) {
    // Slots 99 to 41 take ten frames each at 9600 baud, answered 0 ms late, that is on time;
    // from slot 40 on nothing is answered.
    testing_support::SimProcess sim({"--fault", "late:0:590", "--fault", "silent"});
    Attach(sim, true);
    Seen seen;

    // As with the scripted link, slot 40 is where the readout stops and is not handed out.
    EXPECT_EQ(Readout(*link, settings.store, true, seen), 40);

    EXPECT_EQ(seen.handedOut, Descending(99, 41));
}

}  // namespace
}  // namespace brantor::records
