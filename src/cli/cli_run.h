#pragma once

#include <QString>

#include <cstdint>

#include "cli/cli_arguments.h"

namespace brantor::link {
class Link;
}

namespace brantor::cli {

// What a command left behind on the link, taken right after the operation itself.
struct Outcome {
    bool ok = false;
    std::int32_t value = 0;
    int high = 0;
    int low = 0;
    int baud = 9600;
    QString error;
    bool operator==(const Outcome&) const = default;
};

// "ok value=V high=H low=L baud=B" or "fail error=TEXT".
QString OutcomeLine(const Outcome& outcome);
int ExitCode(const Outcome& outcome);

// Runs the request on an opened link (or one in demo mode). A write is bracketed by "T8" with
// the write-enable code and "T7"; its outcome is the write's own, whatever the brackets do.
Outcome Execute(link::Link& link, const Request& request);

}  // namespace brantor::cli
