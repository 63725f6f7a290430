#include "cli/cli_run.h"

#include "link/command_catalogue.h"
#include "link/link.h"

namespace brantor::cli {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

Outcome OutcomeOf(const link::Link& link, bool ok) {
    return {ok,
            link.ReplyValue(),
            link.ReplyHigh(),
            link.ReplyLow(),
            link.HighBaud() ? 115200 : 9600,
            ok ? QString() : link.LastLinkError()};
}

}  // namespace

QString OutcomeLine(const Outcome& outcome) {
    if (!outcome.ok) return QStringLiteral("fail error=%1").arg(outcome.error);
    return QStringLiteral("ok value=%1 high=%2 low=%3 baud=%4")
        .arg(outcome.value)
        .arg(outcome.high)
        .arg(outcome.low)
        .arg(outcome.baud);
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
                const bool ok = r.width == Width::Bits16 ? link.ReadParam16(r.address)
                                                         : link.ReadParam32(r.address);
                return OutcomeOf(link, ok);
            },
            [&](const WriteRequest& r) {
                link.Transact("T8", link::WriteEnableCode, 0);
                const bool ok = r.width == Width::Bits16 ? link.WriteParam16(r.address, r.value)
                                                         : link.WriteParam32(r.address, r.value);
                const Outcome outcome = OutcomeOf(link, ok);
                link.Transact("T7", 0, 0);
                return outcome;
            },
        },
        request);
}

}  // namespace brantor::cli
