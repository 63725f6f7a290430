/*
 * Builds the stored form of a measurement. MeasuredRecord picks the range and scales the
 * resistance to raw counts, and takes the date and minute from the filing time. EncodeRecord packs
 * these fields into four 16-bit words. SlotCells places the words at the parameter addresses of a
 * ring slot, one word per cell for the 9600 variant and two per cell for the 115200 variant.
 */
#include "record_words.h"

#include <algorithm>
#include <cmath>

namespace brantor::sim {
namespace {

// 20 bits: EncodeRecord splits the raw value into 14 bits in the first word and 6 in the second.
constexpr std::uint32_t kMaxRaw = 0xFFFFF;
constexpr double kMicroOhmsPerMilliOhm = 1000.0;

std::uint32_t RawValue(double counts) {
    // Rounded to the nearest count and clamped: a negative value gives 0, anything above 0xFFFFF
    // gives 0xFFFFF.
    return static_cast<std::uint32_t>(std::clamp(std::lround(counts), 0L, long{kMaxRaw}));
}

}  // namespace

int BaudOf(Variant variant) {
    return variant == Variant::Baud9600 ? 9600 : 115200;
}

int YearOffset(Variant variant) {
    // The record keeps the two-digit year minus this offset.
    return variant == Variant::Baud9600 ? 5 : 13;
}

bool InMicroOhmRange(double microOhm) {
    // Below 1000 µΩ, that is below 1 mΩ, a value falls in the micro-ohm range.
    return microOhm < kMicroOhmsPerMilliOhm;
}

RecordFields MeasuredRecord(double microOhm, int current, std::chrono::local_seconds filedAt,
                            Variant variant) {
    using namespace std::chrono;
    const local_days day = floor<days>(filedAt);
    const year_month_day date{day};
    const hh_mm_ss time{floor<minutes>(filedAt - day)};

    RecordFields record;
    record.milliOhm = !InMicroOhmRange(microOhm);
    // In the milli-ohm range one count is 1 µΩ, so 1.234 mΩ = 1234 µΩ gives raw 1234. In the
    // micro-ohm range 456.7 µΩ gives 4567 on the 9600 variant and 45670 on the 115200 variant.
    const double countsPerMicroOhm = record.milliOhm                ? 1.0
                                     : variant == Variant::Baud9600 ? 10.0
                                                                    : 100.0;
    record.raw = RawValue(microOhm * countsPerMicroOhm);
    // The current is clamped to the 10 bits it has in the words.
    record.current = std::clamp(current, 0, 1023);
    record.year = static_cast<int>(date.year()) % 100;
    record.month = static_cast<int>(static_cast<unsigned>(date.month()));
    record.day = static_cast<int>(static_cast<unsigned>(date.day()));
    record.hour = static_cast<int>(time.hours().count());
    record.minute = static_cast<int>(time.minutes().count());
    return record;
}

RecordWords EncodeRecord(const RecordFields& record, Variant variant) {
    const auto raw = record.raw;
    const auto current = static_cast<unsigned>(record.current);
    const auto minute = static_cast<unsigned>(record.minute);
    const auto month = static_cast<unsigned>(record.month);
    const auto year = static_cast<unsigned>(record.year - YearOffset(variant));
    const auto word = [](unsigned value) { return static_cast<std::uint16_t>(value & 0xFFFF); };
    // Field bits are spread across word boundaries. Word 0 holds raw bits 0–13, the range flag in
    // bit 1 and current bit 9. Word 1 holds current bits 0–8, raw bits 14–19 in bits 1–6 and
    // minute bit 5. Word 2 holds minute bits 0–4, hour, day and month bit 3. Word 3 holds month
    // bits 0–2 in the top bits and the 5-bit year at bit 8.
    return {
        word((raw & 0x3FFF) << 2 | (record.milliOhm ? 2u : 0u) | (current >> 9 & 1)),
        word((current & 0x1FF) << 7 | (raw >> 14 & 0x3F) << 1 | (minute >> 5 & 1)),
        word((minute & 0x1F) << 11 | (static_cast<unsigned>(record.hour) & 0x1F) << 6 |
             (static_cast<unsigned>(record.day) & 0x1F) << 1 | (month >> 3 & 1)),
        word((month & 7) << 13 | (year & 0x1F) << 8),
    };
}

std::vector<Cell> SlotCells(int slot, const RecordWords& words, Variant variant) {
    if (variant == Variant::Baud9600) {
        // Four cells per slot: slot 3 starts at kFirstSlotAddress + 12.
        const int first = kFirstSlotAddress + 4 * slot;
        return {
            {first, words[0]}, {first + 1, words[1]}, {first + 2, words[2]}, {first + 3, words[3]}};
    }
    // Two cells per slot, each holding two words with the first in the high half: slot 3 starts at
    // kFirstSlotAddress + 6.
    const int first = kFirstSlotAddress + 2 * slot;
    const auto pair = [](std::uint16_t high, std::uint16_t low) {
        return static_cast<std::uint32_t>(high) << 16 | low;
    };
    return {{first, pair(words[0], words[1])}, {first + 1, pair(words[2], words[3])}};
}

}  // namespace brantor::sim
