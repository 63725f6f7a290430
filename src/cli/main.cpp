// brantor-cli: one transaction, a parameter read or write, a stored measurement, or the whole
// memory read out or erased from the command line, on the same link and settings store as
// brantor-win.

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include "cli/cli_arguments.h"
#include "cli/cli_run.h"
#include "cli/console_ui.h"
#include "link/link.h"
#include "platform/files.h"
#include "platform/serial_port.h"
#include "platform/settings_store.h"
#include "state/app_state.h"
#include "state/stored_options.h"  // header only: read the options exactly as brantor-win does

namespace {

using namespace brantor;

constexpr int kUsageExit = 2;

int Run(const cli::CliCommand& command, QTextStream& out, QTextStream& err) {
    // Qt's own message handler writes the log to standard error.
    if (command.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("brantor.link.debug=true"));
    platform::SettingsStore settings;
    state::AppState app;
    app.Language = command.language.value_or(
        settings.ReadInt(state::kOptionsSection, state::kKeyLanguage).value_or(state::kGerman));
    cli::ConsoleUi ui(err);

    link::Link::DeviceResolver deviceFor;
    if (command.device)
        deviceFor = [device = *command.device](int) { return device; };
    else
        deviceFor = [&settings](int comPort) { return platform::PortDevice(comPort, settings); };
    link::Link link(app, ui, settings, platform::Timing(), deviceFor);

    if (command.demo) {
        link.SetDemoMode(true);
        link.SetVariant9600(true);
    } else {
        link.SetComPort(
            state::StoredComPort(settings.ReadInt(state::kOptionsSection, state::kKeyComPort)));
        const QString device = deviceFor(link.ComPort());
        // Not fatal: the transaction on the closed port reports it as brantor-win would.
        if (link.OpenPort9600() != link::Outcome::Succeeded)
            err << "brantor-cli: cannot open " << device << Qt::endl;
    }

    platform::DiskFiles files;
    cli::Console console{out, ui, files, app.Language};
    return cli::Perform(link, settings, command.request, console);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // the link's waits run its event loop
    QTextStream out(stdout);
    QTextStream err(stderr);

    const cli::ParseResult parsed = cli::ParseArguments(application.arguments().mid(1));
    if (std::holds_alternative<cli::HelpRequest>(parsed)) {
        out << cli::UsageText() << Qt::flush;
        return 0;
    }
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        err << "brantor-cli: " << error->reason << '\n' << cli::UsageText() << Qt::flush;
        return kUsageExit;
    }
    return Run(std::get<cli::CliCommand>(parsed), out, err);
}
