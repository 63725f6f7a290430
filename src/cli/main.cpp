// brantor-cli: one transaction, a parameter read or write, a stored measurement, or the whole
// memory read out or erased from the command line, on the same link and settings store as
// brantor-win; and the test protocol of a profile, written without a display.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTextStream>

#include "brantor_version.h"
#include "cli/cli_arguments.h"
#include "cli/cli_run.h"
#include "cli/console_ui.h"
#include "cli/protocol_command.h"
#include "link/link.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/painted_printer.h"
#include "platform/port_holder.h"
#include "platform/serial_port.h"
#include "platform/settings_store.h"
#include "platform/translations.h"
#include "state/app_state.h"
#include "state/stored_options.h"  // header only: read the options exactly as brantor-win does

namespace {

using namespace brantor;

constexpr int kUsageExit = 2;

int StoredLanguage(const platform::SettingsStore& settings) {
    return settings.ReadInt(state::kOptionsSection, state::kKeyLanguage).value_or(state::kGerman);
}

// The protocol is painted with Qt GUI's fonts on the offscreen platform: no display is needed.
int RunProtocol(int argc, char** argv, const cli::ProtocolRequest& request, QTextStream& out,
                QTextStream& err) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const platform::SettingsStore settings;
    cli::ConsoleUi ui(err);
    platform::DiskFiles files;
    cli::Console console{out, ui, files, request.language.value_or(StoredLanguage(settings)),
                         QLocale().decimalPoint()};
    platform::Translations translations;
    translations.Use(console.language);
    platform::PdfOnlyPrinters printers;
    const platform::SystemClock clock;
    return cli::WriteProtocol(request, console, printers, clock);
}

int RunOnTheInstrument(int argc, char** argv, const cli::CliCommand& command, QTextStream& out,
                       QTextStream& err) {
    QCoreApplication application(argc, argv);  // the link's waits run its event loop
    // Qt's own message handler writes the log to standard error.
    if (command.verbose)
        QLoggingCategory::setFilterRules(QStringLiteral("brantor.link.debug=true"));
    platform::SettingsStore settings;
    state::AppState app;
    app.Language = command.language.value_or(StoredLanguage(settings));
    platform::Translations translations;
    translations.Use(app.Language);
    cli::ConsoleUi ui(err);

    link::Link::DeviceResolver deviceFor;
    if (command.device)
        deviceFor = [device = *command.device](int) { return device; };
    else
        deviceFor = [&settings](int comPort) { return platform::PortDevice(comPort, settings); };
    link::Link link(ui, settings, platform::Timing(), deviceFor);

    if (command.demo) {
        link.SetDemoMode(true);
        link.SetVariant9600(true);
    } else {
        link.SetComPort(
            state::StoredComPort(settings.ReadInt(state::kOptionsSection, state::kKeyComPort)));
        const QString device = deviceFor(link.ComPort());
        // Not fatal: the transaction on the closed port reports it as brantor-win would.
        if (link.OpenPort9600() != link::Outcome::Succeeded) {
            err << cli::OpenFailureText(device, platform::FindPortHolder(device)) << Qt::endl;
        }
    }

    platform::DiskFiles files;
    cli::Console console{out, ui, files, app.Language, QLocale().decimalPoint()};
    return cli::Perform(link, settings, command.request, console);
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Parsed before any Qt application exists: which one depends on the command.
    const cli::ParseResult parsed = cli::ParseArguments(Arguments(argc, argv));
    if (std::holds_alternative<cli::HelpRequest>(parsed)) {
        out << cli::UsageText() << Qt::flush;
        return 0;
    }
    if (std::holds_alternative<cli::VersionRequest>(parsed)) {
        out << kVersion << '\n' << Qt::flush;
        return 0;
    }
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        err << "brantor-cli: " << error->reason << '\n' << cli::UsageText() << Qt::flush;
        return kUsageExit;
    }
    if (const auto* protocol = std::get_if<cli::ProtocolRequest>(&parsed))
        return RunProtocol(argc, argv, *protocol, out, err);
    return RunOnTheInstrument(argc, argv, std::get<cli::CliCommand>(parsed), out, err);
}
