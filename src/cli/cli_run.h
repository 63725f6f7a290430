#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "cli/cli_arguments.h"
#include "link/results.h"
#include "records/read_record.h"

namespace brantor::link {
class Link;
}

namespace brantor::platform {
class SettingsStore;
}

namespace brantor::cli {

// How a command ended: what its reply carried, the speed, or the link's error text.
struct Outcome {
    bool ok = false;
    std::optional<std::int32_t> value;   // a data reply's value
    std::optional<link::Halves> halves;  // "T4" only
    int baud = 9600;
    QString error;
    QString record;  // the fields of a measurement read, instead of the reply
    bool operator==(const Outcome&) const = default;
};

// A measurement as one line of fields, with the panel's texts: "slot=5 value=1.234 unit=mOhm
// current=200 date=24.12.13 time=15:15", for the newest record the quantities of the last
// measurement, then "serial=0123 empty=0".
QString RecordLine(const records::MeasurementRecord& record, bool newest);

// "ok [value=V] [high=H low=L] baud=B", with only what the reply carried, the fields of a
// measurement, or "fail error=TEXT".
QString OutcomeLine(const Outcome& outcome);
int ExitCode(const Outcome& outcome);

// Runs the request on an opened link (or one in demo mode). A write is bracketed by "T8" with
// the write-enable code and "T7"; its outcome is the write's own, whatever the brackets do. A
// measurement is read after the settings word, which decides its texts; any transaction on the
// way that fails fails the command. The settings store is the link's mirror, where demo mode
// finds its measurements.
Outcome Execute(link::Link& link, platform::SettingsStore& settings, const Request& request);

}  // namespace brantor::cli
