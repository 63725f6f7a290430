#pragma once

// Measurement records as the instrument files them: four 16-bit words per slot.
//   w0  bit 0: current bit 9; bit 1: unit (1 milliohm, 0 microohm); bits 2..15: R bits 0..13
//   w1  bit 0: minute bit 5; bits 1..6: R bits 14..19; bits 7..15: current bits 0..8
//   w2  bit 0: month bit 3; bits 1..5: day; bits 6..10: hour; bits 11..15: minute bits 0..4
//   w3  bits 8..12: two-digit year minus the variant's offset; bits 13..15: month bits 0..2;
//       bits 0..7 unused
// The 9600 variant keeps slot n in the 16-bit cells 110+4n .. 113+4n and counts years from
// 2005; the 115200 variant keeps it in the 32-bit cells 110+2n (w0 high, w1 low) and 111+2n
// (w2 high, w3 low) and counts years from 2013.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace brantor::records {

using RecordWords = std::array<std::uint16_t, 4>;

// The fields of a record's words.
struct RecordFields {
    bool milliOhm = false;
    std::uint32_t raw = 0;  // R, 0..1048575
    int current = 0;        // A, 0..1023
    int minute = 0;
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;  // two digits, the variant's offset added

    bool operator==(const RecordFields&) const = default;
};

// 5 for the 9600 variant, 13 for the 115200 variant.
int YearOffset(bool variant9600);

// The sum month + minute + year + current of a slot whose words are all zero: the year offset.
// A record with that sum counts as empty.
int EmptySum(bool variant9600);

RecordFields DecodeRecord(const RecordWords& words, bool variant9600);
bool IsEmpty(const RecordFields& fields, bool variant9600);

// The parameter cells of slot n: four 16-bit ones (9600 variant) or two 32-bit ones.
std::vector<int> SlotAddresses(int slot, bool variant9600);

// The resistance as the panel shows it: a milliohm R counts microohms, a microohm R tenths
// (9600 variant) or hundredths of a microohm; a milliohm value of 1000 or more is "----".
QString ValueText(std::uint32_t raw, bool milliOhm, bool variant9600);

// A simulated record's value (in its own unit) as shown; below 1 the text decoded from the
// slot's words stands.
QString DemoValueText(double value, const QString& decodedText);

// "14:05", or with the 12-hour clock "12:05am", "09:30am", "12:00pm", "01:15pm".
QString TimeText(int hour, int minute, bool twelveHourClock);

// "24.12.13", or month first "12.24.13".
QString DateText(int day, int month, int year, bool monthFirst);

}  // namespace brantor::records
