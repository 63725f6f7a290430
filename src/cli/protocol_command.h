#pragma once

#include "cli/cli_arguments.h"

namespace brantor::platform {
class Clock;
class Printers;
}  // namespace brantor::platform

namespace brantor::cli {

struct Console;

// The test protocol of a profile's three files, exactly as the panel prints or exports it after
// opening that profile: the export file and/or the PDF the request names, a name without any
// point getting ".CSV" or ".pdf". A line "ok csv=FILE measurements=N" (or pdf=) for each file;
// a profile that cannot be read whole, or a job that fails, ends in FailLine. Returns the exit
// status.
int WriteProtocol(const ProtocolRequest& request, Console& console, platform::Printers& printers,
                  const platform::Clock& clock);

}  // namespace brantor::cli
