/*
 * Decodes the four 16-bit words of a stored record into fields, maps a slot to the parameter cells
 * that hold it, and renders value, time and date as the panel's texts. The variant's year offset
 * links decoding to the empty-slot test.
 */
#include "records/record_words.h"

#include "records/number_pattern.h"

namespace brantor::records {
namespace {

constexpr int kFirstSlotAddress = 110;

QString TwoDigits(int value) {
    return FormatNumber(value, u"0#");
}

}  // namespace

int YearOffset(bool variant9600) {
    return variant9600 ? 5 : 13;
}

int EmptySum(bool variant9600) {
    return YearOffset(variant9600);
}

RecordFields DecodeRecord(const RecordWords& words, bool variant9600) {
    // With w2 = 944, hour = (944 >> 6) & 0x1F = 14 and day = (944 >> 1) & 0x1F = 24; with w3 =
    // 0x0800 the year is 8 + 5 = 13 in the 9600 variant.
    const auto [w0, w1, w2, w3] = words;
    RecordFields fields;
    fields.milliOhm = (w0 & 0x2) != 0;
    fields.raw =
        static_cast<std::uint32_t>(w0 >> 2) | (static_cast<std::uint32_t>(w1 & 0x7E) << 13);
    fields.current = ((w0 & 1) << 9) | (w1 >> 7);
    fields.minute = ((w1 & 1) << 5) | (w2 >> 11);
    fields.hour = (w2 >> 6) & 0x1F;
    fields.day = (w2 >> 1) & 0x1F;
    fields.month = ((w2 & 1) << 3) | (w3 >> 13);
    fields.year = ((w3 >> 8) & 0x1F) + YearOffset(variant9600);
    return fields;
}

bool IsEmpty(const RecordFields& fields, bool variant9600) {
    // Hour, day, unit and value do not enter the sum.
    return fields.month + fields.minute + fields.year + fields.current == EmptySum(variant9600);
}

std::vector<int> SlotAddresses(int slot, bool variant9600) {
    if (variant9600) {
        // Slot 2 gives cells 118..121 here, and 114 and 115 in the 115200 variant.
        const int first = kFirstSlotAddress + 4 * slot;
        return {first, first + 1, first + 2, first + 3};
    }
    const int first = kFirstSlotAddress + 2 * slot;
    return {first, first + 1};
}

QString ValueText(std::uint32_t raw, bool milliOhm, bool variant9600) {
    const double value = raw;
    if (milliOhm) {
        // Milliohm raw 1234 gives 1.234 and 56789 gives 56.789; each larger range takes a pattern
        // with fewer places after the point.
        if (raw < 10000) return FormatNumber(value / 1000, u"###.##0");
        if (raw < 100000) return FormatNumber(value / 1000, u"###.#0");
        if (raw < 1000000) return FormatNumber(value / 1000, u"###.0");
        return QStringLiteral("----");
    }
    // Raw 1234 gives 123.4 here and 12.34 in the 115200 variant, which from 10000 on keeps one
    // place.
    if (variant9600) return FormatNumber(value / 10, u"###.0");
    return FormatNumber(value / 100, raw <= 9999 ? u"##0.#0" : u"##0.0");
}

QString DemoValueText(double value, const QString& decodedText) {
    if (value >= 100) return FormatNumber(value, u"##0.0");
    if (value >= 10) return FormatNumber(value, u"#0.#0");
    if (value >= 1) return FormatNumber(value, u"0.##0");
    return decodedText;
}

QString TimeText(int hour, int minute, bool twelveHourClock) {
    const QString minutes = TwoDigits(minute);
    if (!twelveHourClock) return TwoDigits(hour) + u':' + minutes;
    if (hour == 0) return QStringLiteral("12:") + minutes + QStringLiteral("am");
    if (hour < 12) return TwoDigits(hour) + u':' + minutes + QStringLiteral("am");
    if (hour == 12) return QStringLiteral("12:") + minutes + QStringLiteral("pm");
    return TwoDigits(hour - 12) + u':' + minutes + QStringLiteral("pm");
}

QString DateText(int day, int month, int year, bool monthFirst) {
    const QString first = TwoDigits(monthFirst ? month : day);
    const QString second = TwoDigits(monthFirst ? day : month);
    return first + u'.' + second + u'.' + TwoDigits(year);
}

}  // namespace brantor::records
