/*
 * Reads one stored measurement record over the instrument link and turns it into the texts of the
 * panel's list. ReadRecord picks the slot, either from the record pointer for the newest record or
 * from the query. It reads the slot's words, the last measurement's quantities for the newest
 * record, and the serial number, then decodes the words with the record-word helpers. In demo mode
 * the simulated record filed in the mirror replaces the decoded fields before they become texts.
 * FetchedRow then lays a finished record out as one list row.
 */
#include "records/read_record.h"

#include <QLocale>

#include "link/command_catalogue.h"
#include "link/instrument_link.h"
#include "platform/numeric_input.h"
#include "platform/settings_store.h"
#include "records/number_pattern.h"
#include "records/record_slots.h"

namespace brantor::records {
namespace {

namespace address = link::address;

// Bits of the settings word that shape the texts of a record.
constexpr int kTwelveHourClockBit = 0x0002;
constexpr int kMonthFirstDateBit = 0x0004;

// Item of "T9" that answers the temperature, and what demo mode answers: 25.0 °C.
constexpr int kTemperatureItem = 3;
constexpr int kDemoTemperature = 250;

// The quantities of a simulated measurement.
constexpr int kDemoAlpha = 380;
constexpr int kDemoVoltageEut = 6000;
constexpr int kDemoVoltageClamp = 1500;
constexpr int kDemoVoltageShunt = 4500;
constexpr int kDemoSerialNumber = 999;

std::optional<int> Read16(link::InstrumentLink& link, int parameter) {
    return link.ReadParam16(parameter).value;
}

// Fills w0..w3 in the order SlotAddresses gives: four 16-bit reads in the 9600 variant, or two
// 32-bit reads with the high half first, so cell 110 + 2n yields w0 and w1. Any failed read drops
// the whole slot rather than leave words at zero.
std::optional<RecordWords> ReadWords(link::InstrumentLink& link, int slot, bool variant9600) {
    RecordWords words{};
    const std::vector<int> cells = SlotAddresses(slot, variant9600);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (variant9600) {
            const std::optional<int> word = Read16(link, cells[i]);
            if (!word) return std::nullopt;
            words[i] = static_cast<std::uint16_t>(*word);
        } else {
            const link::TransactResult cell = link.ReadParam32(cells[i]);
            if (!cell.halves) return std::nullopt;
            words[2 * i] = static_cast<std::uint16_t>(cell.halves->high);
            words[2 * i + 1] = static_cast<std::uint16_t>(cell.halves->low);
        }
    }
    return words;
}

// A voltage in two 16-bit halves, the high one first.
std::optional<std::int32_t> ReadVoltage(link::InstrumentLink& link, QByteArrayView highCode,
                                        QByteArrayView lowCode) {
    // The low half is not asked for once the high half failed.
    const std::optional<std::int32_t> high = link.Transact(highCode, 0, 0).value;
    if (!high) return std::nullopt;
    const std::optional<std::int32_t> low = link.Transact(lowCode, 0, 0).value;
    if (!low) return std::nullopt;
    return link::CombineHalves(*high, *low);
}

// A number of the last measurement with its pattern, or "" when it was not read.
QString Shown(std::optional<std::int32_t> value, double divisor, QStringView pattern) {
    // A clamp sensitivity of 1250 with divisor 100 gives 12.5 before the pattern is applied; a
    // temperature of 250 with divisor 10 gives 25.0.
    return value ? FormatNumber(*value / divisor, pattern) : QString();
}

// Every quantity is asked for even after one fails; a failure leaves only its own field empty, and
// the record is still returned.
LastMeasurement ReadLastMeasurement(link::InstrumentLink& link) {
    LastMeasurement last;
    last.SetCurrent = Read16(link, address::kSetCurrent);
    last.ClampSensitivityRaw = Read16(link, address::kClampSensitivity);
    last.AlphaRaw = Read16(link, address::kAlpha);
    last.TemperatureRaw = link.Transact("T9", kTemperatureItem, kDemoTemperature).value;
    last.VoltageEut = ReadVoltage(link, "B1", "B0");
    last.VoltageClamp = ReadVoltage(link, "B5", "B4");
    last.VoltageShunt = ReadVoltage(link, "B3", "B2");
    last.RiseTime = Read16(link, address::kRiseTime);
    last.HoldTime = Read16(link, address::kHoldTime);
    last.FallTime = Read16(link, address::kFallTime);
    return last;
}

// A key of a simulated record; absent or not a number counts as 0.
double StoredNumber(const platform::SettingsStore& mirror, int slot, DemoRecordField field) {
    const QString text = mirror.Read(link::kMirrorSection, DemoRecordKey(slot, field));
    // Read in the C locale, so a stored decimal point does not depend on the system's locale.
    return platform::ParseNumber(text, QLocale::c()).value_or(0);
}

// Demo mode files its records in the mirror, in their own unit and with the time of filing.
void TakeSimulatedRecord(const platform::SettingsStore& mirror, const RecordQuery& query,
                         MeasurementRecord& record, RecordFields& fields) {
    const int slot = record.Slot;
    const auto number = [&](DemoRecordField field) {
        return static_cast<int>(StoredNumber(mirror, slot, field));
    };
    // A stored 12.5 takes the "#0.#0" pattern; a value under 1, an absent or unreadable key
    // included, keeps the text decoded from the slot's words.
    record.ValueText =
        DemoValueText(StoredNumber(mirror, slot, DemoRecordField::Value), record.ValueText);
    // Any other unit text, an absent key included, means microohms.
    fields.milliOhm =
        mirror.Read(link::kMirrorSection, DemoRecordKey(slot, DemoRecordField::Unit)) ==
        QStringLiteral("mOhm");
    fields.current = number(DemoRecordField::Current);
    fields.minute = number(DemoRecordField::Minute);
    fields.hour = number(DemoRecordField::Hour);
    fields.day = number(DemoRecordField::Day);
    fields.month = number(DemoRecordField::Month);
    const int year = number(DemoRecordField::Year);
    // A year of 0 becomes the empty sum, so a slot with no simulated record sums to EmptySum and
    // is marked empty, because its month, minute and current also read 0.
    fields.year = year == 0 ? EmptySum(query.variant9600) : year;
    record.SerialNumber = kDemoSerialNumber;
    // Demo mode sets Last for every slot, not only the newest.
    record.Last = LastMeasurement{query.demoCurrent, query.demoClampSensitivityRaw,
                                  kDemoAlpha,        kDemoTemperature,
                                  kDemoVoltageEut,   kDemoVoltageClamp,
                                  kDemoVoltageShunt, kDemoRiseTime,
                                  kDemoHoldTime,     kDemoFallTime};
}

}  // namespace

std::optional<std::int32_t> ReadClampVoltage(link::InstrumentLink& link) {
    return ReadVoltage(link, "B5", "B4");
}

QString SerialNumberText(int serialNumber) {
    return QStringLiteral("x69") + FormatNumber(serialNumber, u"0000");
}

MeasurementRow FetchedRow(int number, const MeasurementRecord& record,
                          const QString& clampCurrentText) {
    // Without Last every quantity below is empty, so those columns get empty texts.
    const LastMeasurement last = record.Last.value_or(LastMeasurement{});
    MeasurementRow row;
    row.point = QStringLiteral("Mp:%1 ").arg(number);
    row.date = record.DateText;
    row.time = record.TimeText;
    row.value = record.ValueText;
    row.unit = record.IsMilliOhm ? QStringLiteral("mOhm") : QStringLiteral("uOhm");
    row.setCurrent = last.SetCurrent ? QString::number(*last.SetCurrent) : QString();
    row.current = QString::number(record.MeasCurrent);
    row.clampSensitivity = Shown(last.ClampSensitivityRaw, 100, u"#0.#0");
    row.clampCurrent = clampCurrentText;
    row.alpha = Shown(last.AlphaRaw, 100000, u"0.####0");
    row.temperature = Shown(last.TemperatureRaw, 10, u"##0.0");
    row.voltageEut = Shown(last.VoltageEut, 100, u"###0.#0");
    row.voltageClamp = Shown(last.VoltageClamp, 100, u"###0.#0");
    row.voltageShunt = Shown(last.VoltageShunt, 100, u"###0.#0");
    row.rise = Shown(last.RiseTime, 1, u"###0");
    row.hold = Shown(last.HoldTime, 1, u"###0");
    row.fall = Shown(last.FallTime, 1, u"###0");
    row.serial = SerialNumberText(record.SerialNumber);
    return row;
}

std::optional<MeasurementRecord> ReadRecord(link::InstrumentLink& link,
                                            const platform::SettingsStore& mirror,
                                            const RecordQuery& query) {
    MeasurementRecord record;
    // A failed read of the record pointer ends the read with nothing, as no slot can be chosen.
    if (query.newest) {
        const std::optional<int> pointer = Read16(link, address::kRecordPointer);
        if (!pointer) return std::nullopt;
        record.Slot = NewestSlot(*pointer);
    } else {
        record.Slot = query.slot;
    }
    const std::optional<RecordWords> words = ReadWords(link, record.Slot, query.variant9600);
    if (!words) return std::nullopt;
    record.RawWords = *words;
    if (query.newest) record.Last = ReadLastMeasurement(link);
    const std::optional<int> serial = Read16(link, address::kSerialNumber);
    if (!serial) return std::nullopt;
    record.SerialNumber = *serial;

    RecordFields fields = DecodeRecord(record.RawWords, query.variant9600);
    record.ValueText = ValueText(fields.raw, fields.milliOhm, query.variant9600);
    // Runs after the decoded ValueText exists, which it may keep. It also runs before the fields
    // are copied into the record, so the simulated unit, current, time and date reach every text
    // and the empty check.
    if (link.DemoMode()) TakeSimulatedRecord(mirror, query, record, fields);
    record.IsMilliOhm = fields.milliOhm;
    record.MeasCurrent = fields.current;
    // An unknown settings word counts as 0, with both bits clear; a word of 0x0006 sets both and
    // gives "01:15pm"-style times and month-first dates.
    const int word = query.settingsWord.value_or(0);
    record.TimeText = TimeText(fields.hour, fields.minute, (word & kTwelveHourClockBit) != 0);
    record.DateText =
        DateText(fields.day, fields.month, fields.year, (word & kMonthFirstDateBit) != 0);
    record.Empty = IsEmpty(fields, query.variant9600);
    return record;
}

}  // namespace brantor::records
