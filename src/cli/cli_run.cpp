#include "cli/cli_run.h"

#include "link/command_catalogue.h"
#include "link/link.h"
#include "platform/settings_store.h"
#include "records/number_pattern.h"

namespace brantor::cli {
namespace {

// The link as a measurement is read through it, keeping the error of the first transaction that
// failed: reading goes on past a failed quantity, and the link's own error text is the last
// transaction's.
class FirstFailureLink : public link::InstrumentLink {
  public:
    FirstFailureLink(link::Link& link, platform::SettingsStore& mirror)
        : InstrumentLink(mirror), link_(link) {}

    link::TransactResult Transact(QByteArrayView code, std::int32_t parameter,
                                  std::int32_t demoValue) override {
        link::TransactResult result = link_.Transact(code, parameter, demoValue);
        if (!result && !firstError_) firstError_ = link_.LastLinkError();
        return result;
    }
    bool DemoMode() const override { return link_.DemoMode(); }
    bool Variant9600() const override { return link_.Variant9600(); }

    const std::optional<QString>& FirstError() const { return firstError_; }

  private:
    link::Link& link_;
    std::optional<QString> firstError_;
};

// A stored whole number of the mirror; absent counts as 0.
int Stored(const platform::SettingsStore& settings, int address) {
    return settings.ReadInt(link::kMirrorSection, QString::number(address)).value_or(0);
}

Outcome ReadMeasurement(link::Link& link, platform::SettingsStore& settings,
                        const RecordRequest& request) {
    FirstFailureLink recording(link, settings);
    const int baud = link.HighBaud() ? 115200 : 9600;
    const auto failed = [&] {
        return Outcome{
            false, std::nullopt, std::nullopt, baud, recording.FirstError().value_or(QString()),
            {}};
    };
    const std::optional<std::int32_t> word =
        recording.ReadParam16(link::address::kSettingsWord).value;
    if (!word) return failed();
    records::RecordQuery query;
    query.newest = request.newest;
    query.slot = request.slot;
    query.variant9600 = link.Variant9600();
    query.settingsWord = *word;
    query.demoCurrent = Stored(settings, link::address::kSetCurrent);
    query.demoClampSensitivityRaw = Stored(settings, link::address::kClampSensitivity);
    const std::optional<records::MeasurementRecord> record =
        records::ReadRecord(recording, settings, query);
    if (!record || recording.FirstError()) return failed();
    return {true, std::nullopt, std::nullopt, baud, QString(), RecordLine(*record, request.newest)};
}

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

Outcome OutcomeOf(const link::Link& link, const link::TransactResult& result) {
    const int baud = link.HighBaud() ? 115200 : 9600;
    if (!result) return {false, std::nullopt, std::nullopt, baud, link.LastLinkError(), {}};
    return {true, result.value, result.halves, baud, QString(), {}};
}

}  // namespace

QString RecordLine(const records::MeasurementRecord& record, bool newest) {
    using records::FormatNumber;
    QStringList fields{QStringLiteral("slot=%1").arg(record.Slot),
                       QStringLiteral("value=") + record.ValueText,
                       QStringLiteral("unit=") +
                           (record.IsMilliOhm ? QStringLiteral("mOhm") : QStringLiteral("uOhm")),
                       QStringLiteral("current=%1").arg(record.MeasCurrent),
                       QStringLiteral("date=") + record.DateText,
                       QStringLiteral("time=") + record.TimeText};
    if (newest && record.Last) {
        const records::LastMeasurement& last = *record.Last;
        const auto hundredths = [](std::optional<std::int32_t> value) {
            return FormatNumber(value.value_or(0) / 100.0, u"###0.#0");
        };
        fields << QStringLiteral("set_current=%1").arg(last.SetCurrent.value_or(0))
               << QStringLiteral("clamp_sensitivity=") +
                      FormatNumber(last.ClampSensitivityRaw.value_or(0) / 100.0, u"#0.#0")
               << QStringLiteral("alpha=") +
                      FormatNumber(last.AlphaRaw.value_or(0) / 100000.0, u"0.####0")
               << QStringLiteral("temperature=") +
                      FormatNumber(last.TemperatureRaw.value_or(0) / 10.0, u"##0.0")
               << QStringLiteral("voltage_eut=") + hundredths(last.VoltageEut)
               << QStringLiteral("voltage_clamp=") + hundredths(last.VoltageClamp)
               << QStringLiteral("voltage_shunt=") + hundredths(last.VoltageShunt)
               << QStringLiteral("rise=%1").arg(last.RiseTime.value_or(0))
               << QStringLiteral("hold=%1").arg(last.HoldTime.value_or(0))
               << QStringLiteral("fall=%1").arg(last.FallTime.value_or(0));
    }
    fields << QStringLiteral("serial=") + FormatNumber(record.SerialNumber, u"0000")
           << QStringLiteral("empty=%1").arg(record.Empty ? 1 : 0);
    return fields.join(u' ');
}

QString OutcomeLine(const Outcome& outcome) {
    if (!outcome.ok) return QStringLiteral("fail error=%1").arg(outcome.error);
    if (!outcome.record.isEmpty()) return outcome.record;
    QString line = QStringLiteral("ok");
    if (outcome.value) line += QStringLiteral(" value=%1").arg(*outcome.value);
    if (outcome.halves)
        line +=
            QStringLiteral(" high=%1 low=%2").arg(outcome.halves->high).arg(outcome.halves->low);
    return line + QStringLiteral(" baud=%1").arg(outcome.baud);
}

int ExitCode(const Outcome& outcome) {
    return outcome.ok ? 0 : 1;
}

Outcome Execute(link::Link& link, platform::SettingsStore& settings, const Request& request) {
    return std::visit(
        Overloaded{
            [&](const TransactRequest& r) {
                return OutcomeOf(link, link.Transact(r.code, r.parameter, r.demoValue));
            },
            [&](const ReadRequest& r) {
                return OutcomeOf(link, r.width == Width::Bits16 ? link.ReadParam16(r.address)
                                                                : link.ReadParam32(r.address));
            },
            [&](const WriteRequest& r) {
                link.Transact("T8", link::WriteEnableCode, 0);
                const link::Outcome written = r.width == Width::Bits16
                                                  ? link.WriteParam16(r.address, r.value)
                                                  : link.WriteParam32(r.address, r.value);
                const Outcome outcome = OutcomeOf(link, {written, std::nullopt, std::nullopt});
                link.Transact("T7", 0, 0);
                return outcome;
            },
            [&](const RecordRequest& r) { return ReadMeasurement(link, settings, r); },
        },
        request);
}

}  // namespace brantor::cli
