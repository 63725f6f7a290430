#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "cli/cli_arguments.h"
#include "link/results.h"

namespace brantor::link {
class Link;
}

namespace brantor::cli {

// How a command ended: what its reply carried, the speed, or the link's error text.
struct Outcome {
    bool ok = false;
    std::optional<std::int32_t> value;   // a data reply's value
    std::optional<link::Halves> halves;  // "T4" only
    int baud = 9600;
    QString error;
    bool operator==(const Outcome&) const = default;
};

// "ok [value=V] [high=H low=L] baud=B", with only what the reply carried, or "fail error=TEXT".
QString OutcomeLine(const Outcome& outcome);
int ExitCode(const Outcome& outcome);

// Runs the request on an opened link (or one in demo mode). A write is bracketed by "T8" with
// the write-enable code and "T7"; its outcome is the write's own, whatever the brackets do.
Outcome Execute(link::Link& link, const Request& request);

}  // namespace brantor::cli
