#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/printer.h"
#include "print/job_dialog.h"
#include "print/print_job.h"

namespace brantor::platform {
class Clock;
class Files;
class OutputFile;
class Ui;
}  // namespace brantor::platform

namespace brantor::state {
struct AppState;
}

namespace brantor::print {

// What the engine reaches outside itself: texts and language, message boxes and the pointer,
// the export file, the printers, today's date, and the operator's answers.
struct PrintContext {
    const state::AppState& app;
    platform::Ui& ui;
    platform::Files& files;
    platform::Printers& printers;
    const platform::Clock& clock;
    JobDialog& dialog;
};

// The print engine: lays a job out in millimetres on the current printer, with a boxed header on
// every page, a table of columns and page breaks, or writes it into the export file as
// semicolon-separated cells. One job runs at a time; the job state outlives the engine.
class PrintEngine {
  public:
    PrintEngine(JobState& job, PrintContext context);
    ~PrintEngine();
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    const JobState& Job() const { return job_; }

    // Refuses a second job; asks the operator how to print JobName and opens the printer, the
    // PDF file or the export file. kCancelled when nothing is to be printed, else JobStatus.
    int PrDialog_Start();
    // Orientation 1 portrait, 2 landscape. Nothing in file mode.
    void PrintStart(int orientation, const QString& jobName);
    void PrintPageHeader();
    void ResetColumns(int firstLeftEdge);
    // Refuses an index past the table (PrintWarning, kCancelled).
    void DefineColumn(int index, const QString& text, ColumnAlign align, int width);
    void PrintColHeader();
    // An absent text prints nothing.
    void PrintCell(const std::optional<QString>& text, int index, double y);
    void Print_1Spalte(const std::optional<QString>& text, double x, double y);
    void PrintAt(double x, double y, const QString& text, int size, bool bold, bool italic);
    // A factor of exactly -1 forces a page break.
    void PrintCRLF(double factor);
    void PrintRule();
    int PrDialog_NextPage();
    void PrDialog_End();
    void PrintWarning(const QString& text, const QString& title);

    // In file mode: one whole line of the export file, written as it is, with CR LF.
    void WriteExportLine(const QString& line);
    // Ends a job that stopped on an error without printing or writing anything more: the
    // document is thrown away, the export file left as it was, and the job is no longer active.
    void AbandonJob();

  private:
    JobState& job_;
    PrintContext context_;
    std::unique_ptr<platform::Printer> printer_;
    std::unique_ptr<platform::OutputFile> exportFile_;
    bool charactersReplaced_ = false;  // the export file got a '?' for a character
};

}  // namespace brantor::print
