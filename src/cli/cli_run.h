#pragma once

#include <QString>
#include <QTextStream>

#include <cstdint>
#include <optional>
#include <vector>

#include "cli/cli_arguments.h"
#include "link/results.h"
#include "records/read_record.h"
#include "state/app_state.h"

namespace brantor::link {
class Link;
}

namespace brantor::platform {
class Files;
class SettingsStore;
class Ui;
}  // namespace brantor::platform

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

inline constexpr int kFailedExit = 1;

struct NamedField {
    QString name;
    QString value;
    bool operator==(const NamedField&) const = default;
};

// What a record of any slot shows, with the panel's texts: slot, value, unit, current, date,
// time and serial.
std::vector<NamedField> SlotFields(const records::MeasurementRecord& record);

// A measurement as one line of fields: "slot=5 value=1.234 unit=mOhm current=200 date=24.12.13
// time=15:15", for the newest record the quantities of the last measurement, then "serial=0123
// empty=0".
QString RecordLine(const records::MeasurementRecord& record, bool newest);

// "ok [value=V] [high=H low=L] baud=B", with only what the reply carried, the fields of a
// measurement, or FailLine.
QString OutcomeLine(const Outcome& outcome);
QString FailLine(const QString& error);  // "fail error=TEXT"

// Standard error's lines when the port does not open: "brantor-cli: cannot open DEVICE", then,
// when another process holds the device, one naming it as brantor-win's port message does, in
// the language of the installed translation.
QString OpenFailureText(const QString& device, const std::optional<QString>& holder);
int ExitCode(const Outcome& outcome);

// Runs the request on an opened link (or one in demo mode). A write is bracketed by "T8" with
// the write-enable code and "T7"; its outcome is the write's own, whatever the brackets do. A
// measurement is read after the settings word, which decides its texts; any transaction on the
// way that fails fails the command. The settings store is the link's mirror, where demo mode
// finds its measurements.
Outcome Execute(link::Link& link, platform::SettingsStore& settings, const OutcomeRequest& request);

// The instrument's memory as far as a readout came: the records that hold a measurement, from
// slot 99 down. Read after the settings word, as a single record is.
struct Readout {
    bool ok = false;
    std::vector<records::MeasurementRecord> records;
    std::optional<int> failedSlot;  // the slot that could not be read; the readout stopped there
    QString error;                  // the first failed transaction's text
    int baud = 9600;
};
Readout ReadOutMemory(link::Link& link, platform::SettingsStore& settings);

struct Erasure {
    std::optional<int> failedSlot;  // the slot that could not be erased; the erase stopped there
    QString error;
    int baud = 9600;
};
// All 100 slots; "T7" ends it whatever happened, and as with a write only the erase itself
// decides the outcome.
Erasure EraseWholeMemory(link::Link& link, platform::SettingsStore& settings);

// Where a command's results go: lines on out, messages as boxes in the chosen language, files
// through files; CSV files with the decimal separator of the user's locale.
struct Console {
    QTextStream& out;
    platform::Ui& ui;
    platform::Files& files;
    int language = state::kGerman;
    QString decimalSeparator = QStringLiteral(".");
};

// The records as RecordLine lines, or written whole to the CSV file; then a slot that stopped
// the readout is named in a message, and a failure ends with FailLine, a CSV file with "ok
// records=N baud=B". Returns the exit status.
int ReportReadout(const Readout& readout, const std::optional<QString>& csvFile, Console& console);
// "ok erased=100 baud=B", or the slot that stopped the erase and FailLine.
int ReportErasure(const Erasure& erasure, Console& console);

// Runs a request to the instrument and reports it on the console; returns the exit status.
int Perform(link::Link& link, platform::SettingsStore& settings, const Request& request,
            Console& console);

}  // namespace brantor::cli
