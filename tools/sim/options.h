#pragma once

#include <optional>
#include <string>
#include <vector>

#include "instrument.h"
#include "loader.h"

namespace brantor::sim {

struct Options {
    bool loaderMode = false;
    InstrumentConfig instrument;
    LoaderConfig loader;
    bool wireTime = false;
    std::string imageOut;      // loader only; empty: the image is not kept
    std::string registerPort;  // "COMn"; empty: the settings store is left alone
    std::string linkPath;      // a symbolic link to the device while serving; empty: none
    std::string logFile;       // empty: no log
};

struct CommandLine {
    std::optional<Options> options;  // nullopt after --help or --version, or for a wrong line
    bool helpAsked = false;
    bool versionAsked = false;
    std::string error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace brantor::sim
