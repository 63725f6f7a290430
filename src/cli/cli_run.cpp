/*
 * Carries out a parsed command over the instrument link and turns what came back into output lines
 * and exit codes. Perform dispatches: readout and erase go through ReadOutMemory and
 * EraseWholeMemory and their reports, while every other request goes through Execute, which yields
 * one Outcome that OutcomeLine prints. Measurement reading, readout and erase run over a
 * FirstFailureLink. It passes each call on to the real link and keeps the error text of the first
 * transaction that failed. Each result also carries the baud rate, read from the link after the
 * transactions.
 */
#include "cli/cli_run.h"

#include <QCoreApplication>

#include "cli/readout_csv.h"
#include "link/command_catalogue.h"
#include "link/link.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "records/instrument_memory.h"
#include "records/number_pattern.h"
#include "records/save_messages.h"
#include "state/startup_messages.h"

namespace brantor::cli {
namespace {

// The link as a measurement is read or the memory read out or erased through it, keeping the
// error of the first transaction that failed: reading goes on past a failed quantity, an erase
// ends with "T7", and the link's own error text is the last transaction's.
class FirstFailureLink : public link::InstrumentLink {
  public:
    // Each override delegates to link_; the base class gets the settings store as its mirror.
    FirstFailureLink(link::Link& link, platform::SettingsStore& mirror)
        : InstrumentLink(mirror), link_(link) {}

    link::TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                                  std::int32_t demoValue) override {
        // Only the first failure is kept, since by the end the link's own LastLinkError names the
        // last one.
        link::TransactResult result = link_.Transact(code, parameter, demoValue);
        if (!result && !firstError_) firstError_ = link_.LastLinkError();
        return result;
    }
    bool DemoMode() const override { return link_.DemoMode(); }
    bool Variant9600() const override { return link_.Variant9600(); }
    bool LineLost() const override { return link_.LineLost(); }

    // Empty as long as no transaction through Transact has failed.
    const std::optional<QString>& FirstError() const { return firstError_; }

  private:
    link::Link& link_;
    std::optional<QString> firstError_;
};

// A stored whole number of the mirror; absent counts as 0.
int Stored(const platform::SettingsStore& settings, int address) {
    // The key is the address written in decimal within the mirror section; an address of 123, for
    // example, is looked up under "123".
    return settings.ReadInt(link::kMirrorSection, QString::number(address)).value_or(0);
}

int BaudOf(const link::Link& link) {
    // Called after the transactions, so it reports the speed the link ended at.
    return link.HighBaud() ? 115200 : 9600;
}

// What decides a record's texts: the settings word, read first, and in demo mode the stored
// quantities of the simulated measurement. Nothing when the word cannot be read.
std::optional<records::RecordQuery> QueryAfterSettingsWord(
    link::InstrumentLink& link, const platform::SettingsStore& settings) {
    // The settings word comes first; if it cannot be read, nothing else is attempted.
    const std::optional<std::int32_t> word = link.ReadParam16(link::address::kSettingsWord).value;
    if (!word) return std::nullopt;
    records::RecordQuery query;
    query.variant9600 = link.Variant9600();
    query.settingsWord = *word;
    // These are taken from the mirror in every mode; an absent entry gives 0.
    query.demoCurrent = Stored(settings, link::address::kSetCurrent);
    query.demoClampSensitivityRaw = Stored(settings, link::address::kClampSensitivity);
    return query;
}

Outcome ReadMeasurement(link::Link& link, platform::SettingsStore& settings,
                        const RecordRequest& request) {
    FirstFailureLink recording(link, settings);
    // A failure reports the first error the wrapper recorded, or an empty text if there was none.
    const auto failed = [&] {
        return Outcome{false,
                       std::nullopt,
                       std::nullopt,
                       BaudOf(link),
                       recording.FirstError().value_or(QString()),
                       {}};
    };
    std::optional<records::RecordQuery> query = QueryAfterSettingsWord(recording, settings);
    if (!query) return failed();
    query->newest = request.newest;
    query->slot = request.slot;
    const std::optional<records::MeasurementRecord> record =
        records::ReadRecord(recording, settings, *query);
    // A record that did come back still counts as failed if any transaction on the way failed.
    if (!record || recording.FirstError()) return failed();
    // On success the record's fields travel as the record text, with no value or halves.
    return {true,         std::nullopt, std::nullopt,
            BaudOf(link), QString(),    RecordLine(*record, request.newest)};
}

// The messages of a readout or erase that stopped at a slot.
struct MemoryTexts {
    // The translations of these texts are looked up under the context
    // brantor::cli::MemoryMessages.
    Q_DECLARE_TR_FUNCTIONS(brantor::cli::MemoryMessages)
};

void TellSlotFailed(Console& console, const QString& text) {
    // Shown through the console's ui as an error message with only an OK button.
    console.ui.MessageBox(text, MemoryTexts::tr("Error!"), platform::Buttons::Ok,
                          platform::Icon::Error);
}

// Merges several lambdas into one visitor for std::visit. C++20 aggregate deduction finds Handlers
// from the braces, so no deduction guide is needed.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

Outcome OutcomeOf(const link::Link& link, const link::TransactResult& result) {
    // The error text is the link's last one, which here belongs to the transaction just made.
    if (!result) return {false, std::nullopt, std::nullopt, BaudOf(link), link.LastLinkError(), {}};
    return {true, result.value, result.halves, BaudOf(link), QString(), {}};
}

}  // namespace

// The fields every record line shares, in output order. The serial number stays last so that
// RecordLine can insert before it.
std::vector<NamedField> SlotFields(const records::MeasurementRecord& record) {
    return {{QStringLiteral("slot"), QString::number(record.Slot)},
            {QStringLiteral("value"), record.ValueText},
            {QStringLiteral("unit"),
             record.IsMilliOhm ? QStringLiteral("mOhm") : QStringLiteral("uOhm")},
            {QStringLiteral("current"), QString::number(record.MeasCurrent)},
            {QStringLiteral("date"), record.DateText},
            {QStringLiteral("time"), record.TimeText},
            {QStringLiteral("serial"), records::FormatNumber(record.SerialNumber, u"0000")}};
}

QString RecordLine(const records::MeasurementRecord& record, bool newest) {
    using records::FormatNumber;
    std::vector<NamedField> fields = SlotFields(record);
    // The extra quantities appear only for the newest measurement, and only when the record
    // carries them.
    if (newest && record.Last) {
        const records::LastMeasurement& last = *record.Last;
        // Raw voltages are in hundredths, and an absent one prints as 0; 1234, for example, is
        // formatted as 12.34.
        const auto hundredths = [](std::optional<std::int32_t> value) {
            return FormatNumber(value.value_or(0) / 100.0, u"###0.#0");
        };
        // Each raw value has its own divisor: 100 for clamp sensitivity, 100000 for alpha, 10 for
        // temperature. A TemperatureRaw of 235, for example, becomes 23.5.
        const NamedField lastFields[] = {
            {QStringLiteral("set_current"), QString::number(last.SetCurrent.value_or(0))},
            {QStringLiteral("clamp_sensitivity"),
             FormatNumber(last.ClampSensitivityRaw.value_or(0) / 100.0, u"#0.#0")},
            {QStringLiteral("alpha"),
             FormatNumber(last.AlphaRaw.value_or(0) / 100000.0, u"0.####0")},
            {QStringLiteral("temperature"),
             FormatNumber(last.TemperatureRaw.value_or(0) / 10.0, u"##0.0")},
            {QStringLiteral("voltage_eut"), hundredths(last.VoltageEut)},
            {QStringLiteral("voltage_clamp"), hundredths(last.VoltageClamp)},
            {QStringLiteral("voltage_shunt"), hundredths(last.VoltageShunt)},
            {QStringLiteral("rise"), QString::number(last.RiseTime.value_or(0))},
            {QStringLiteral("hold"), QString::number(last.HoldTime.value_or(0))},
            {QStringLiteral("fall"), QString::number(last.FallTime.value_or(0))}};
        // Between the time and the serial number.
        fields.insert(fields.end() - 1, std::begin(lastFields), std::end(lastFields));
    }
    // empty=0 or empty=1 always ends the line, after the serial number.
    fields.push_back(
        {QStringLiteral("empty"), record.Empty ? QStringLiteral("1") : QStringLiteral("0")});
    QStringList texts;
    // Each field becomes name=value, and the fields are joined by single spaces.
    for (const NamedField& field : fields) texts << field.name + u'=' + field.value;
    return texts.join(u' ');
}

// Precedence runs failure, then record line, then ok line. Value 5 with no halves at 9600 gives
// "ok value=5 baud=9600". A record line replaces the ok line entirely, so it carries no baud.
QString OutcomeLine(const Outcome& outcome) {
    if (!outcome.ok) return FailLine(outcome.error);
    if (!outcome.record.isEmpty()) return outcome.record;
    QString line = QStringLiteral("ok");
    if (outcome.value) line += QStringLiteral(" value=%1").arg(*outcome.value);
    if (outcome.halves)
        line +=
            QStringLiteral(" high=%1 low=%2").arg(outcome.halves->high).arg(outcome.halves->low);
    return line + QStringLiteral(" baud=%1").arg(outcome.baud);
}

QString FailLine(const QString& error) {
    return QStringLiteral("fail error=") + error;
}

// One line names the device; a second names the port's holder when that is known. Both start with
// the program prefix.
QString OpenFailureText(const QString& device, const std::optional<QString>& holder) {
    const QString prefix = QStringLiteral("brantor-cli: ");
    QString text = prefix + QStringLiteral("cannot open ") + device;
    if (holder) text += '\n' + prefix + state::PortHolderText().arg(*holder);
    return text;
}

int ExitCode(const Outcome& outcome) {
    return outcome.ok ? 0 : kFailedExit;
}

Outcome Execute(link::Link& link, platform::SettingsStore& settings,
                const OutcomeRequest& request) {
    return std::visit(
        Overloaded{
            [&](const TransactRequest& r) {
                return OutcomeOf(link, link.Transact(r.code, r.parameter, r.demoValue));
            },
            [&](const ReadRequest& r) {
                // The request's width picks the 16- or 32-bit read; value and halves come from the
                // reply.
                return OutcomeOf(link, r.width == Width::Bits16 ? link.ReadParam16(r.address)
                                                                : link.ReadParam32(r.address));
            },
            [&](const WriteRequest& r) {
                // Each write sits between write enable (T8) and end of writes (T7). The T8 result
                // is not consulted, so a failed enable shows only through the write's own result.
                link.Transact("T8", link::WriteEnableCode, 0);
                const link::Outcome written = r.width == Width::Bits16
                                                  ? link.WriteParam16(r.address, r.value)
                                                  : link.WriteParam32(r.address, r.value);
                // Built before T7 is sent, so on failure the error text is the write's, not T7's.
                // A write reports no value or halves.
                const Outcome outcome = OutcomeOf(link, {written, std::nullopt, std::nullopt});
                // Sent whether or not the write succeeded, so the writes are ended either way.
                link.Transact("T7", 0, 0);
                return outcome;
            },
            [&](const RecordRequest& r) { return ReadMeasurement(link, settings, r); },
        },
        request);
}

Readout ReadOutMemory(link::Link& link, platform::SettingsStore& settings) {
    FirstFailureLink recording(link, settings);
    Readout readout;
    // If the settings word cannot be read, the readout is skipped; ok then stays false with no
    // failed slot.
    const std::optional<records::RecordQuery> query = QueryAfterSettingsWord(recording, settings);
    if (query) {
        readout.failedSlot = records::ReadMemory(
            recording, settings, *query, [&readout](const records::MeasurementRecord& record) {
                // Empty slots are read but not kept.
                if (!record.Empty) readout.records.push_back(record);
            });
    }
    // ok needs both the settings word and a readout that was not stopped. A failure that did not
    // stop the readout leaves ok true, yet error may still hold its text.
    readout.ok = query && !readout.failedSlot;
    readout.error = recording.FirstError().value_or(QString());
    readout.baud = BaudOf(link);
    return readout;
}

Erasure EraseWholeMemory(link::Link& link, platform::SettingsStore& settings) {
    FirstFailureLink recording(link, settings);
    // Nobody at a console stops an erase halfway: every slot goes on to the next.
    const records::EraseResult result =
        records::EraseMemory(recording, settings, [](int) { return true; });
    Erasure erasure;
    // Only a Failed end records the slot and error; ReportErasure counts any other end as a full
    // erase.
    if (result.end == records::EraseResult::End::Failed) {
        erasure.failedSlot = result.slot;
        erasure.error = recording.FirstError().value_or(QString());
    }
    erasure.baud = BaudOf(link);
    return erasure;
}

int ReportReadout(const Readout& readout, const std::optional<QString>& csvFile, Console& console) {
    // Stays true when no CSV file is asked for, so only a failed write can make it false.
    bool written = true;
    if (csvFile) {
        // The records gathered so far are written even when the readout stopped early.
        const platform::EncodedText csv = ReadoutCsv(readout.records, console.decimalSeparator);
        written = console.files.Write(*csvFile, csv.bytes);
        // The replaced-characters warning is given only after a successful write.
        if (!written)
            records::TellNotSaved(console.ui, *csvFile);
        else if (csv.replaced)
            records::TellCharactersReplaced(console.ui);
    } else {
        // Without --csv each record is one line, leaving out the extra fields of a newest record.
        for (const records::MeasurementRecord& record : readout.records)
            console.out << RecordLine(record, false) << Qt::endl;
    }
    if (readout.failedSlot) {
        const int slot = *readout.failedSlot;
        TellSlotFailed(
            console,
            MemoryTexts::tr("Slot %1 could not be read; the readout was stopped.").arg(slot));
    }
    // A failed readout takes precedence over a failed write for the last line and the exit code.
    if (!readout.ok) {
        console.out << FailLine(readout.error) << Qt::endl;
        return kFailedExit;
    }
    if (!written) {
        console.out << FailLine(QStringLiteral("cannot write ") + *csvFile) << Qt::endl;
        return kFailedExit;
    }
    // With --csv a success ends with a summary. Without it the record lines are the whole output
    // and nothing follows.
    if (csvFile)
        console.out
            << QStringLiteral("ok records=%1 baud=%2").arg(readout.records.size()).arg(readout.baud)
            << Qt::endl;
    return 0;
}

// Success names the memory's slot count. A failure first names the slot through the ui, then
// prints the first error.
int ReportErasure(const Erasure& erasure, Console& console) {
    if (!erasure.failedSlot) {
        console.out
            << QStringLiteral("ok erased=%1 baud=%2").arg(records::kMemorySlots).arg(erasure.baud)
            << Qt::endl;
        return 0;
    }
    const int slot = *erasure.failedSlot;
    TellSlotFailed(
        console, MemoryTexts::tr("Slot %1 could not be erased; the erase was stopped.").arg(slot));
    console.out << FailLine(erasure.error) << Qt::endl;
    return kFailedExit;
}

int Perform(link::Link& link, platform::SettingsStore& settings, const Request& request,
            Console& console) {
    // The generic lambda takes the remaining requests, each also an alternative of OutcomeRequest,
    // so Execute accepts it. For readout and erase the non-template lambdas win overload
    // resolution over the template.
    return std::visit(Overloaded{
                          [&](const ReadoutRequest& r) {
                              return ReportReadout(ReadOutMemory(link, settings), r.csvFile,
                                                   console);
                          },
                          [&](const EraseRequest&) {
                              return ReportErasure(EraseWholeMemory(link, settings), console);
                          },
                          [&](const auto& single) {
                              const Outcome outcome = Execute(link, settings, single);
                              console.out << OutcomeLine(outcome) << Qt::endl;
                              return ExitCode(outcome);
                          },
                      },
                      request);
}

}  // namespace brantor::cli
