// brantor-sim: a simulated instrument, or its boot loader, on a pseudo-terminal.

#include <signal.h>
#include <sys/signalfd.h>

#include <QString>

#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "brantor_version.h"
#include "device_link.h"
#include "instrument.h"
#include "loader.h"
#include "options.h"
#include "platform/settings_store.h"
#include "pty_line.h"
#include "server.h"

namespace {

using namespace brantor::sim;

// Deleter for the unique_ptr below, so the log and image files are closed however Serve ends, even
// by an exception.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// An empty path means the feature is off. The null file then reaches the Server as a null pointer.
File OpenFile(const std::string& path, const char* mode) {
    if (path.empty()) return nullptr;
    File file(std::fopen(path.c_str(), mode));
    // The message says "write" because both callers open the file for writing.
    if (!file) throw std::runtime_error("cannot write " + path);
    return file;
}

// Converts the wall clock to the local calendar and time of day, so the instrument's clock starts
// at local time.
std::chrono::local_seconds LocalNow() {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const year_month_day date{year{local.tm_year + 1900},
                              month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

// The program looks up the device of port COMn under "Ports" in its settings store.
void Register(const std::string& port, const std::string& devicePath) {
    brantor::platform::SettingsStore store;
    store.Write("Ports", QString::fromStdString(port), QString::fromStdString(devicePath));
    store.Sync();
    std::cerr << "brantor-sim: " << port << " is " << devicePath << " in "
              << store.FileName().toStdString() << '\n';
}

int Serve(Options options, int signalFd) {
    PtyLine line;
    // The link object is held for as long as Serve runs.
    const DeviceLink link(options.linkPath, line.DevicePath());
    if (!options.registerPort.empty()) Register(options.registerPort, line.DevicePath());
    const File log = OpenFile(options.logFile, "w");
    const File image = OpenFile(options.imageOut, "wb");
    // The device path is the first line on standard output. endl flushes it, so a script reading
    // the output sees it at once.
    std::cout << line.DevicePath() << std::endl;

    // The start instant and the instrument clock are taken together, just before the device is
    // built, so that simulated time 0 matches clockAtStart.
    const auto start = std::chrono::steady_clock::now();
    options.instrument.clockAtStart = LocalNow();
    std::unique_ptr<Device> device;
    if (options.loaderMode)
        device = std::make_unique<Loader>(options.loader);
    else
        device = std::make_unique<Instrument>(options.instrument);

    Server server(*device, line, options.wireTime, start, log.get(), image.get());
    switch (server.Run(signalFd)) {
        case Server::End::Signal:
            return 0;
        case Server::End::HangUp:
            std::cerr << "brantor-sim: line closed on request\n";
            return 0;
        case Server::End::LineLost:
            std::cerr << "brantor-sim: the line failed\n";
            return 1;
    }
    // Reached only for an End value the switch does not list.
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = ParseCommandLine({argv + 1, argv + argc});
    if (commandLine.helpAsked) {
        std::cout << UsageText();
        return 0;
    }
    if (commandLine.versionAsked) {
        std::cout << brantor::kVersion << '\n';
        return 0;
    }
    if (!commandLine.options) {
        std::cerr << "brantor-sim: " << commandLine.error << "\nTry 'brantor-sim --help'.\n";
        return 2;
    }

    // SIGTERM and SIGINT arrive as data on a descriptor, so serving ends between two steps.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Blocking the signals is required before signalfd can be used. Without it, SIGTERM or SIGINT
    // would end the process at once instead of queueing on the descriptor. Blocking happens before
    // Serve, so signals sent during setup wait too.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signalFd < 0) {
        std::cerr << "brantor-sim: cannot wait for signals\n";
        return 1;
    }

    // Exceptions from opening the pseudo-terminal or the files end the program with status 1. A
    // bad command line gives 2; help, version and a normal end give 0.
    try {
        return Serve(*commandLine.options, signalFd);
    } catch (const std::exception& error) {
        std::cerr << "brantor-sim: " << error.what() << '\n';
        return 1;
    }
}
