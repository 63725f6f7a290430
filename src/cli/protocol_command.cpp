/*
 * Writes the test protocol of a profile's files to the CSV and/or PDF file a request names, with
 * no one at the screen. WriteProtocol reads the three files under the profile's base path and
 * gives up with a fail line when one is damaged or missing. Otherwise it opens them in a
 * TestObject and derives the protocol data. For each file named, CSV first, then PDF, it runs its
 * own print job. FixedAnswers answers the print dialog with everything, and NamedFileUi answers
 * the file dialog with the named path.
 */
#include "cli/protocol_command.h"

#include <QFileInfo>

#include "cli/cli_run.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "print/job_dialog.h"
#include "print/print_engine.h"
#include "print/print_layout.h"
#include "print/protocol.h"
#include "records/profile_store.h"
#include "records/test_object.h"
#include "state/startup_messages.h"

namespace brantor::cli {
namespace {

// The print dialog's answer is fixed by the command: everything, into the file or the PDF.
class FixedAnswers : public print::JobDialog {
  public:
    explicit FixedAnswers(print::PrinterOption option) : option_(option) {}
    print::JobRequest AskForJob(const print::NewJobView&) override {
        // The printer option is the one WriteProtocol picked for this output; the third member
        // stays empty.
        return {print::DialogButton::PrintAll, option_, {}};
    }
    print::DialogButton AskForNextPage(const QString&, const QString&) override {
        // Every further page is printed as well, so a job never stops partway.
        return print::DialogButton::PrintAll;
    }
    void BringToFront() override {}

  private:
    print::PrinterOption option_;
};

// The console's boxes, with the file named on the command line as the answer of the file dialog.
class NamedFileUi : public platform::Ui {
  public:
    // Message and input boxes go to the console's Ui; only the file dialog is answered here,
    // always with path_, which is where the job writes its file.
    NamedFileUi(platform::Ui& console, QString path) : console_(console), path_(std::move(path)) {}
    platform::Button MessageBox(const QString& text, const QString& title,
                                platform::Buttons buttons, platform::Icon icon,
                                std::optional<platform::Button> defaultButton) override {
        return console_.MessageBox(text, title, buttons, icon, defaultButton);
    }
    QString InputBox(const QString& prompt, const QString& title) override {
        return console_.InputBox(prompt, title);
    }
    void Beep() override {}
    std::optional<QString> ChooseFileToWrite(const QString&, const QStringList&, const QString&,
                                             const QString&) override {
        return path_;
    }
    void ShowBusyPointer(bool) override {}
    bool BusyPointerShown() const override { return false; }

  private:
    platform::Ui& console_;
    QString path_;
};

// The profile's base path, absolute, without ".hed".
QString ProfileBase(const QString& profile) {
    // Absolute first, so the base stays valid whatever the working folder is; the header extension
    // is then chopped off in any letter case, e.g. "Test.HED" in /data becomes "/data/Test".
    QString base = QFileInfo(profile).absoluteFilePath();
    if (base.endsWith(QLatin1String(records::kHeaderExtension), Qt::CaseInsensitive))
        base.chop(static_cast<int>(qstrlen(records::kHeaderExtension)));
    return base;
}

// What reading found missing or damaged, or "" when the profile was read whole.
QString ReadFailure(const records::ProfileContents& contents, const QString& base) {
    // A damaged file is reported before any missing one. Missing files are checked header, then
    // comments, then measurements, and only the first one missing is named.
    if (!contents.damagedExtension.isEmpty())
        return QStringLiteral("damaged file %1").arg(base + contents.damagedExtension);
    const char* missing = !contents.header         ? records::kHeaderExtension
                          : !contents.comments     ? records::kCommentExtension
                          : !contents.measurements ? records::kMeasurementExtension
                                                   : nullptr;
    if (missing) return QStringLiteral("cannot read %1").arg(base + QLatin1String(missing));
    return {};
}

// One job of the protocol into path; true when it ended without failure.
bool RunJob(const print::ProtocolData& data, print::PrinterOption option, const QString& path,
            Console& console, platform::Printers& printers, const platform::Clock& clock) {
    // Each job gets a fresh AppState, JobState and answer objects, so the CSV job leaves nothing
    // behind for the PDF job.
    state::AppState app;
    app.Language = console.language;
    app.Messages = state::StartupMessages();
    print::JobState job;
    print::NameJob(job, data);
    NamedFileUi ui(console.ui, path);
    FixedAnswers answers(option);
    print::PrintEngine engine(job, {app, ui, console.files, printers, clock, answers});
    print::PrintListe(engine, data, console.decimalSeparator);
    // Any end other than cancellation counts as success.
    return job.JobStatus != print::kCancelled;
}

}  // namespace

int WriteProtocol(const ProtocolRequest& request, Console& console, platform::Printers& printers,
                  const platform::Clock& clock) {
    const QString base = ProfileBase(request.profile);
    records::ProfileContents contents = records::ReadProfileFiles(console.files, base);
    if (const QString failure = ReadFailure(contents, base); !failure.isEmpty()) {
        console.out << FailLine(failure) << Qt::endl;
        return kFailedExit;
    }
    // Opened as the panel opens it, without the journal: the command lists and saves nothing.
    records::TestObject object(console.files, std::nullopt);
    // The contents are moved into the object and are not used after this line.
    object.Open(base, std::move(contents));
    const print::ProtocolData data =
        print::ProtocolFromProfile(object, state::StartupMessages().MsgProjectHeader);

    struct Output {
        const char* name;
        std::optional<QString> file;
        print::PrinterOption option;
        const char* extension;
    };
    // The order here is the order of the jobs and of the ok lines: csv, then pdf.
    const Output outputs[] = {
        {"csv", request.csvFile, print::PrinterOption::ExportFile, ".CSV"},
        {"pdf", request.pdfFile, print::PrinterOption::CurrentPrinter, ".pdf"},
    };
    for (const Output& output : outputs) {
        if (!output.file) continue;
        // The extension is added only when the name has none, e.g. "report" becomes "report.CSV"
        // but "report.txt" stays as it is.
        const QString path =
            print::WithExtensionIfNone(*output.file, QString::fromLatin1(output.extension));
        // A failed job stops the loop, so a PDF is not tried after a failed CSV. The ok line of an
        // earlier file has already been written.
        if (!RunJob(data, output.option, path, console, printers, clock)) {
            console.out << FailLine(QStringLiteral("%1 not written").arg(path)) << Qt::endl;
            return kFailedExit;
        }
        console.out << QStringLiteral("ok %1=%2 measurements=%3")
                           .arg(QLatin1String(output.name), path)
                           .arg(data.measurements.size())
                    << Qt::endl;
    }
    // Also reached when the request names neither file: nothing is written and the status is 0.
    return 0;
}

}  // namespace brantor::cli
