#include "cli/cli_run.h"

#include "link/command_catalogue.h"
#include "link/link.h"

namespace brantor::cli {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

Outcome OutcomeOf(const link::Link& link, const link::TransactResult& result) {
    const int baud = link.HighBaud() ? 115200 : 9600;
    if (!result) return {false, std::nullopt, std::nullopt, baud, link.LastLinkError()};
    return {true, result.value, result.halves, baud, QString()};
}

}  // namespace

QString OutcomeLine(const Outcome& outcome) {
    if (!outcome.ok) return QStringLiteral("fail error=%1").arg(outcome.error);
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

Outcome Execute(link::Link& link, const Request& request) {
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
        },
        request);
}

}  // namespace brantor::cli
