#pragma once

// Measurement records as the instrument files them: four 16-bit words per slot.
//   w0  bit 0: current bit 9; bit 1: unit (1 milliohm, 0 microohm); bits 2..15: R bits 0..13
//   w1  bit 0: minute bit 5; bits 1..6: R bits 14..19; bits 7..15: current bits 0..8
//   w2  bit 0: month bit 3; bits 1..5: day; bits 6..10: hour; bits 11..15: minute bits 0..4
//   w3  bits 8..12: two-digit year minus the variant's offset; bits 13..15: month bits 0..2
// R counts microohms in a milliohm record, and tenths (9600 variant) or hundredths (115200
// variant) of a microohm in a microohm record.
//
// The 9600 variant keeps slot n in the 16-bit cells 110+4n .. 113+4n and counts years from 2005;
// the 115200 variant keeps it in the 32-bit cells 110+2n (w0 high, w1 low) and 111+2n (w2, w3)
// and counts years from 2013.

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace brantor::sim {

enum class Variant { Baud9600, Baud115200 };

int BaudOf(Variant variant);
int YearOffset(Variant variant);

inline constexpr int kSlotCount = 100;
inline constexpr int kFirstSlotAddress = 110;

// Below one milliohm the instrument measures in its microohm range.
bool InMicroOhmRange(double microOhm);

struct RecordFields {
    bool milliOhm = false;
    std::uint32_t raw = 0;  // R, 0..1048575
    int current = 0;        // A, 0..1023
    int year = 0;           // two digits: 13 for 2013
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    bool operator==(const RecordFields&) const = default;
};

// The record of a measurement of so many microohms at a current (A), filed at a local time.
RecordFields MeasuredRecord(double microOhm, int current, std::chrono::local_seconds filedAt,
                            Variant variant);

using RecordWords = std::array<std::uint16_t, 4>;

RecordWords EncodeRecord(const RecordFields& record, Variant variant);

struct Cell {
    int address = 0;
    std::uint32_t value = 0;

    bool operator==(const Cell&) const = default;
};

// The parameter cells that hold a slot's words, in the variant's layout.
std::vector<Cell> SlotCells(int slot, const RecordWords& words, Variant variant);

}  // namespace brantor::sim
