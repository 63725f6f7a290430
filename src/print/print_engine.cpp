/*
 * Runs a print job from the operator's answer to its end, sending the same calls either to a
 * printer or PDF document or, in file mode, to a semicolon-separated export file. PrDialog_Start
 * asks through the dialog and opens the output. PrintStart sets page and fonts; PrintPageHeader,
 * the column calls, PrintCell, Print_1Spalte and PrintAt write; PrintCRLF advances lines and
 * breaks pages; PrDialog_End finishes. The job's state lives in the JobState held by reference,
 * while the engine owns the open printer and export file. A failure sets the status to kCancelled
 * and is shown once per job.
 */
#include "print/print_engine.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "platform/ui.h"
#include "print/print_layout.h"
#include "records/save_messages.h"
#include "state/app_state.h"

namespace brantor::print {
namespace {

// Pen width for the header box and what is drawn after it; PrintStart and PrintPageHeader both set
// it.
constexpr int kHeaderLineWidthDots = 5;
// Passed to PrintCRLF as the factor, it puts CurY below BottomLimit so that a new page begins at
// once.
constexpr double kForcedBreak = -1;
constexpr double kColumnHeaderSpacing = 1.1;  // line heights above and below the column headers
// Line heights moved before a title's second line and after an export file's column header row.
constexpr double kTitleLineFeed = 1.2;

// Gives the engine's own texts the PrintEngine translation context.
struct EngineTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::print::PrintEngine)
};

// Leading and trailing blanks only, as the cells and the export file have always been trimmed.
QString TrimBlanks(const QString& text) {
    // Example: "  a b  " gives "a b" and a text of blanks only gives ""; tabs and other white
    // space stay.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') ++first;
    while (end > first && text[end - 1] == u' ') --end;
    return text.mid(first, end - first);
}

}  // namespace

// The job's state is the caller's: every call of this engine changes that JobState.
PrintEngine::PrintEngine(JobState& job, PrintContext context) : job_(job), context_(context) {}

PrintEngine::~PrintEngine() {
    // The job cannot go on without its engine; what is open is thrown away, not half sent.
    if (printer_ || exportFile_) {
        DropOutput();
        job_.JobActive = false;
    }
}

int PrintEngine::PrDialog_Start() {
    const state::MessageTable& texts = context_.app.Messages;
    // A second job while one runs is refused; the running job's dialog comes to the front and its
    // state is left alone.
    if (job_.JobActive) {
        context_.dialog.BringToFront();
        PrintWarning(texts.MsgPrintJob + job_.JobName + texts.MsgJobNotFinished,
                     texts.MsgPrintErrorTitle);
        return kCancelled;
    }
    DropOutput();  // nothing of an earlier job may end up in this one
    // Each job starts at page 1 with no separator pending, no target file and its own failure and
    // replacement flags.
    job_.PageNo = 1;
    job_.JobStatus = kDialogOpening;
    job_.JobActive = false;
    job_.FileSep.clear();
    job_.TargetFile.clear();
    failureReported_ = false;
    charactersReplaced_ = false;
    // The printer chosen stays for later jobs; the default printer is taken only while none has
    // been chosen.
    if (!job_.CurrentPrinter)
        job_.CurrentPrinter = PrinterChoice{context_.printers.DefaultPrinter()};

    QStringList printerList = context_.printers.Installed();
    // The PDF entry always ends the list, after the installed printers.
    printerList.append(PdfEntryText());
    const NewJobView view{job_.JobName, texts.MsgPage + QStringLiteral("1"), CurrentPrinterName(),
                          printerList};
    // Until a print button decides, leaving the dialog means cancel.
    job_.JobStatus = kCancelled;
    // The pointer is normal while the operator answers; the accepting paths make it busy again.
    context_.ui.ShowBusyPointer(false);
    const JobRequest request = context_.dialog.AskForJob(view);
    switch (request.button) {
        // A cancel at the start has opened nothing, so PrDialog_End only resets the pointer and
        // the job.
        case DialogButton::Cancel:
            job_.JobActive = false;
            PrDialog_End();
            return kCancelled;
        case DialogButton::PrintThisPage:
            AcceptPrintThisPage(request);
            break;
        case DialogButton::PrintAll:
            AcceptPrintAll(request);
            break;
    }
    // An export file not chosen, not confirmed or not opened has refused the job inside
    // AcceptPrintAll.
    if (job_.JobStatus == kCancelled) return kCancelled;
    // In file mode the export file is open already; otherwise the printer or PDF document opens
    // here, and a PDF file not chosen or not opened cancels the job.
    if (!job_.FileMode && !OpenDocument()) return kCancelled;
    return job_.JobStatus;
}

QString PrintEngine::CurrentPrinterName() const {
    // No printer chosen yet counts as the PDF entry, as the dialog shows it.
    if (!job_.CurrentPrinter || job_.CurrentPrinter->IsPdf()) return PdfEntryText();
    return job_.CurrentPrinter->deviceName;
}

void PrintEngine::SetPrinter(const JobRequest& request) {
    // With the current printer or export chosen the printer stays as it was; so does it for a
    // typed name that is neither an installed printer nor the PDF entry's text.
    if (request.option != PrinterOption::OtherPrinter) return;
    if (context_.printers.Installed().contains(request.otherPrinter))
        job_.CurrentPrinter = PrinterChoice{request.otherPrinter};
    else if (request.otherPrinter == PdfEntryText())
        job_.CurrentPrinter = PrinterChoice{};
}

void PrintEngine::AcceptPrintThisPage(const JobRequest& request) {
    // The printer is taken from the answer only while no job is running.
    if (!job_.JobActive) {
        job_.JobActive = true;
        SetPrinter(request);
    }
    job_.JobStatus = kPageByPage;
    context_.ui.ShowBusyPointer(true);
}

void PrintEngine::AcceptPrintAll(const JobRequest& request) {
    if (!job_.JobActive) SetPrinter(request);
    job_.JobStatus = kPrintAll;
    // File mode holds only once OpenExportFile has opened its file; a printer or PDF job writes to
    // the document.
    job_.FileMode = false;
    job_.JobActive = true;
    context_.ui.ShowBusyPointer(true);
    if (request.option == PrinterOption::ExportFile) OpenExportFile();
}

void PrintEngine::OpenExportFile() {
    const state::MessageTable& texts = context_.app.Messages;
    // A cancelled file dialog or a declined overwrite has refused the job inside ChooseTarget
    // already.
    const std::optional<QString> path = ChooseTarget(
        job_.ExportDialogTitle, {EngineTexts::tr("Text (*.CSV)"), EngineTexts::tr("Alle (*.*)")},
        job_.DefaultExportName, QStringLiteral(".CSV"));
    if (!path) return;
    context_.ui.ShowBusyPointer(true);
    std::unique_ptr<platform::OutputFile> file = context_.files.OpenForWriting(*path);
    // A file that cannot be opened ends the job before anything is written, and the operator is
    // warned.
    if (!file) {
        RefuseJob();
        PrintWarning(texts.MsgCannotOpenFile, texts.MsgFileOpenErrorTitle);
        return;
    }
    // The engine owns the file from here: PrDialog_End commits it, DropOutput and the destructor
    // throw it away.
    exportFile_ = std::move(file);
    job_.ExportFileName = *path;
    job_.TargetFile = *path;
    job_.FileMode = true;
}

bool PrintEngine::OpenDocument() {
    // A printer opens without a question; PDF, also when no printer has been chosen yet, needs a
    // file first.
    if (job_.CurrentPrinter && !job_.CurrentPrinter->IsPdf()) {
        printer_ = context_.printers.OpenPrinter(job_.CurrentPrinter->deviceName);
        return true;
    }
    const std::optional<QString> path =
        ChooseTarget(job_.PdfDialogTitle, {EngineTexts::tr("PDF (*.pdf)")}, job_.DefaultPdfName,
                     QStringLiteral(".pdf"));
    if (!path) return false;
    printer_ = context_.printers.OpenPdf(*path);
    if (!printer_) {
        RefuseJob();
        const state::MessageTable& texts = context_.app.Messages;
        PrintWarning(texts.MsgCannotOpenFile, texts.MsgFileOpenErrorTitle);
        return false;
    }
    // TargetFile names only a file written to; a printer job keeps it empty from PrDialog_Start.
    job_.TargetFile = *path;
    return true;
}

std::optional<QString> PrintEngine::ChooseTarget(const QString& title, const QStringList& filters,
                                                 const QString& offeredName,
                                                 const QString& extension) {
    const std::optional<QString> chosen =
        context_.ui.ChooseFileToWrite(title, filters, job_.FileFolder, offeredName);
    // A cancelled file dialog and a No or Cancel to the overwrite question both refuse the job, so
    // callers only test for nullopt.
    if (!chosen) {
        RefuseJob();
        return std::nullopt;
    }
    const QString path = WithExtensionIfNone(*chosen, extension);
    if (!ConfirmOverwrite(path)) {
        RefuseJob();
        return std::nullopt;
    }
    return path;
}

bool PrintEngine::ConfirmOverwrite(const QString& path) {
    // A new file needs no question.
    if (!context_.files.FileExists(path)) return true;
    const QString question =
        EngineTexts::tr("The file ") + QDir::toNativeSeparators(path) +
        EngineTexts::tr(" already exists. Overwrite the existing file with new data?");
    const QString title = EngineTexts::tr("Overwrite file?");
    // No is the default button, so Enter keeps the existing file; Cancel counts as No.
    return context_.ui.MessageBox(question, title, platform::Buttons::YesNoCancel,
                                  platform::Icon::None,
                                  platform::Button::No) == platform::Button::Yes;
}

void PrintEngine::RefuseJob() {
    // The printer choice and any open output stay as they are; only status, activity, file mode
    // and pointer change.
    job_.JobStatus = kCancelled;
    job_.JobActive = false;
    job_.FileMode = false;
    context_.ui.ShowBusyPointer(false);
}

void PrintEngine::DropOutput() {
    // Abandon throws a started document away, unlike EndDocument in PrDialog_End.
    if (printer_) printer_->Abandon();
    printer_.reset();
    exportFile_.reset();  // uncommitted: the old file stays
    job_.FileMode = false;
}

void PrintEngine::PrintStart(int orientation, const QString& jobName) {
    // Without a document the job's margins and fonts stay as they were.
    if (!HasDocument()) return;
    context_.ui.ShowBusyPointer(true);
    job_.JobName = jobName;
    job_.PageNo = 1;
    // orientation is compared with the int value of PageOrientation::Landscape; any other number
    // prints portrait.
    const bool landscape = orientation == static_cast<int>(platform::PageOrientation::Landscape);
    printer_->SetOrientation(landscape ? platform::PageOrientation::Landscape
                                       : platform::PageOrientation::Portrait);
    const double height = printer_->PrintableHeight();
    // Landscape takes top 20, left 5 and a bottom limit 10 above the printable height; portrait
    // 10, 20 and 15. Example: portrait with printable height 297 gives BottomLimit 282.
    job_.TopMargin = landscape ? 20 : 10;
    job_.BottomLimit = static_cast<int>(std::lround(height - (landscape ? 10 : 15)));
    job_.LeftMargin = landscape ? 5 : 20;
    job_.RightMargin = 5;
    const QString face = QStringLiteral("ARIAL");
    job_.HeaderFont = {face, 12, false, false};
    job_.ColHeaderFont = {face, 8, false, true};
    job_.BodyFont = {face, 8, false, false};
    printer_->SetLineWidth(kHeaderLineWidthDots);
    // The first page header starts at the top margin.
    job_.CurY = job_.TopMargin;
}

void PrintEngine::PrintPageHeader() {
    if (!HasDocument()) return;
    const state::MessageTable& texts = context_.app.Messages;
    printer_->SetLineWidth(kHeaderLineWidthDots);
    platform::PrinterFont font = printer_->Font();
    // Only the size is put back at the end; the face stays the header's.
    const int rememberedSize = font.size;
    font.face = job_.HeaderFont.face;
    font.size = job_.HeaderFont.size;
    printer_->SetFont(font);

    const QString rightText =
        PageHeaderRightText(context_.clock.Today(), texts.MsgPage, job_.PageNo);
    const double pageWidth = printer_->PrintableWidth();
    // The right text ends 3 units inside the right margin; the title gets the width left, less a
    // gap of 10, and may wrap to two lines.
    const double rightX = pageWidth - Width(rightText) - job_.RightMargin - 3;
    const WrappedTitle title = WrapTitle(job_.JobName, rightX - 10 - job_.LeftMargin,
                                         [this](const QString& text) { return Width(text); });
    const bool twoLines = !title.secondLine.isEmpty();
    // Example: a text height of 5 gives a box 7.5 high for one line, 15 for two; from CurY 10 the
    // title prints at 11.5 and, for one line, CurY ends at 11.5 + 7.5 + 5 = 24.
    const double boxHeight = (twoLines ? 3 : 1.5) * printer_->TextHeight(title.firstLine);
    printer_->DrawRectangle(job_.LeftMargin, job_.CurY, pageWidth - job_.RightMargin,
                            job_.CurY + boxHeight);
    // After a failed rectangle no header text is printed.
    if (!PrinterHolds(texts.MsgErrPrintPageHeader)) return;

    const platform::PrinterFont& header = job_.HeaderFont;
    job_.CurY += 0.2 * boxHeight;
    PrintAt(job_.LeftMargin + 2, job_.CurY, title.firstLine, header.size, header.bold,
            header.italic);
    PrintAt(rightX, job_.CurY, rightText, header.size, header.bold, header.italic);
    if (twoLines) {
        // The second line goes through PrintCRLF, which can cancel the job, so HasDocument is
        // checked again after it.
        PrintCRLF(kTitleLineFeed);
        if (!HasDocument()) return;
        PrintAt(job_.LeftMargin + 2, job_.CurY, title.secondLine, header.size, header.bold,
                header.italic);
    }
    font = printer_->Font();
    font.size = rememberedSize;
    printer_->SetFont(font);
    job_.CurY += boxHeight + 5;
    PrinterHolds(texts.MsgErrPrintPageHeader);
}

void PrintEngine::ResetColumns(int firstLeftEdge) {
    // The whole table, so that no edge of an earlier table is left past the new columns.
    job_.Columns.fill(Column{});
    // Each later left edge is written by DefineColumn for the entry after the one it defines.
    job_.Columns[0].ColX = firstLeftEdge;
    job_.ColCount = 0;
    job_.ColHasText = false;
}

void PrintEngine::DefineColumn(int index, const QString& text, ColumnAlign align, int width) {
    // The entry after index must exist to take the next left edge, so the last entry is never a
    // column.
    if (index < 0 || index + 1 >= kColumnEntries) return;
    Column& column = job_.Columns[index];
    column.ColWidth = width;
    column.ColAlign = align;
    column.ColText = text;
    // Example: a left edge of 20 and a width of 30 put the next column at 51, one unit of gap.
    job_.Columns[index + 1].ColX = column.ColX + width + 1;
    ++job_.ColCount;
    // Headers are printed only when some column has a text other than blanks.
    if (!TrimBlanks(text).isEmpty()) job_.ColHasText = true;
}

void PrintEngine::PrintColHeader() {
    if (!job_.ColHasText) return;
    // The last entry only holds an edge, so at most kColumnEntries - 1 headers print.
    const int count = std::clamp(job_.ColCount, 0, kColumnEntries - 1);
    // In file mode the headers become the row's fields, separated as cells are, and the row ends
    // with a line end; no spacing applies.
    if (job_.FileMode) {
        for (int index = 0; index < count; ++index)
            PrintCell(job_.Columns[index].ColText, index, job_.CurY);
        PrintCRLF(kTitleLineFeed);
        return;
    }
    if (!HasDocument()) return;
    job_.CurY += kColumnHeaderSpacing * LineHeight();
    // PrintCell selects BodyFont, so the column header font stands in for it while the headers
    // print and is swapped back after.
    const platform::PrinterFont body = job_.BodyFont;
    job_.BodyFont = job_.ColHeaderFont;
    for (int index = 0; index < count; ++index)
        PrintCell(job_.Columns[index].ColText, index, job_.CurY);
    job_.CurY += kColumnHeaderSpacing * LineHeight();
    job_.BodyFont = body;
    PrinterHolds(context_.app.Messages.MsgErrPrintColHeader);
}

void PrintEngine::PrintCell(const std::optional<QString>& text, int index, double y) {
    // A missing text prints nothing and in file mode writes no field, leaving the pending
    // separator as it was.
    if (!text || index < 0 || index >= kColumnEntries) return;
    const Column& column = job_.Columns[index];
    if (job_.FileMode) {
        // The export ignores widths and alignment: only the trimmed text becomes a field.
        Print_1Spalte(text, column.ColX, y);
        return;
    }
    if (!HasDocument()) return;
    SelectBodyFont();
    // Cut and placed by the width of the text as given, printed without its blanks.
    const QString cut =
        CutToColumn(*text, column.ColWidth, [this](const QString& part) { return Width(part); });
    DrawTextIfAny(CellLeft(column, Width(cut)), y, TrimBlanks(cut));
}

void PrintEngine::Print_1Spalte(const std::optional<QString>& text, double x, double y) {
    if (!text) return;
    const state::MessageTable& texts = context_.app.Messages;
    if (job_.FileMode) {
        if (!HasExportFile()) return;
        // Example: cells "a" and " b " in one row write "a;b"; PrintCRLF or WriteExportLine clears
        // the separator for the next row.
        WriteToFile(job_.FileSep + TrimBlanks(*text), texts.MsgErrPrint1Col);
        job_.FileSep = QStringLiteral(";");
        return;
    }
    if (!HasDocument()) return;
    SelectBodyFont();
    // On paper the text keeps its blanks, unlike a cell's.
    DrawTextIfAny(x, y, *text);
    PrinterHolds(texts.MsgErrPrint1Col);
}

void PrintEngine::PrintAt(double x, double y, const QString& text, int size, bool bold,
                          bool italic) {
    // In file mode position and font are dropped and the text becomes the next field.
    if (job_.FileMode) {
        Print_1Spalte(text, x, y);
        return;
    }
    if (!HasDocument()) return;
    // The whole font is put back afterwards, so size, bold and italic hold for this text only.
    const platform::PrinterFont remembered = printer_->Font();
    platform::PrinterFont font = remembered;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    printer_->SetFont(font);
    DrawTextIfAny(x, y, text);
    printer_->SetFont(remembered);
    PrinterHolds(context_.app.Messages.MsgErrPrintAt);
}

void PrintEngine::PrintCRLF(double factor) {
    // After a cancel or a failure no line end is written and no page begun.
    if (job_.JobStatus == kCancelled) return;
    const QString& errorText = context_.app.Messages.MsgErrPrintCRLF;
    if (job_.FileMode) {
        if (!HasExportFile()) return;
        WriteToFile(QStringLiteral("\r\n"), errorText);
        job_.FileSep.clear();
        return;
    }
    if (!HasDocument()) return;
    if (factor == kForcedBreak)
        job_.CurY = job_.BottomLimit + 1;
    else
        job_.CurY += factor * LineHeight();
    // The line just printed may have failed; no new page or question after that.
    if (!PrinterHolds(errorText)) return;
    // Only a line past BottomLimit starts a new page.
    if (job_.CurY <= job_.BottomLimit) return;

    printer_->NewPage();
    ++job_.PageNo;
    if (!PrinterHolds(errorText)) return;
    // A cancel here has ended the document already.
    if (job_.JobStatus == kPageByPage && PrDialog_NextPage() == kCancelled) return;
    // The new page begins with its header at the top margin, reached only if the job goes on.
    job_.CurY = job_.TopMargin;
    PrintPageHeader();
}

void PrintEngine::PrintRule() {
    if (!HasDocument()) return;
    // Ruled between the margins with the current pen; CurY then moves down one unit.
    printer_->DrawLine(job_.LeftMargin, job_.CurY, printer_->PrintableWidth() - job_.RightMargin,
                       job_.CurY);
    job_.CurY += 1;
}

int PrintEngine::PrDialog_NextPage() {
    // Outside page-by-page the status returns unchanged and nothing is asked.
    if (job_.JobStatus != kPageByPage) return job_.JobStatus;
    // Leaving the question any way but by a print button keeps kCancelled.
    job_.JobStatus = kCancelled;
    context_.ui.ShowBusyPointer(false);
    const QString pageLabel = context_.app.Messages.MsgPage + QString::number(job_.PageNo);
    switch (context_.dialog.AskForNextPage(job_.JobName, pageLabel)) {
        case DialogButton::PrintThisPage:
            job_.JobStatus = kPageByPage;
            context_.ui.ShowBusyPointer(true);
            break;
        // The remaining pages print without further questions.
        case DialogButton::PrintAll:
            job_.JobStatus = kPrintAll;
            context_.ui.ShowBusyPointer(true);
            break;
        // The document is ended with EndDocument in PrDialog_End, not abandoned, so the pages so
        // far are finished.
        case DialogButton::Cancel:
            job_.JobActive = false;
            PrDialog_End();
            break;
    }
    return job_.JobStatus;
}

void PrintEngine::PrDialog_End() {
    const QString& errorText = context_.app.Messages.MsgErrPrDialogEnd;
    // The pointer is normal before any message of the end shows.
    context_.ui.ShowBusyPointer(false);
    // An export file is kept only if Commit succeeds, and only then is the operator told of
    // replaced characters.
    if (job_.FileMode) {
        job_.FileMode = false;
        if (exportFile_) {
            const bool committed = exportFile_->Commit();
            if (!committed) ReportFailure(errorText + exportFile_->ErrorText());
            exportFile_.reset();
            if (committed && charactersReplaced_) records::TellCharactersReplaced(context_.ui);
        }
    } else if (printer_) {
        // A failure at the end is reported like any other, once per job.
        printer_->EndDocument();
        PrinterHolds(errorText);
        printer_.reset();
    }
    charactersReplaced_ = false;
    job_.JobActive = false;
}

void PrintEngine::PrintWarning(const QString& text, const QString& title) {
    context_.ui.Beep();
    context_.ui.MessageBox(text, title, platform::Buttons::Ok, platform::Icon::Warning);
}

// Writes a ready line as it is, untrimmed and without the pending separator, and begins a new row.
void PrintEngine::WriteExportLine(const QString& line) {
    if (!HasExportFile()) return;
    WriteToFile(line + QStringLiteral("\r\n"), context_.app.Messages.MsgErrPrint1Col);
    job_.FileSep.clear();
}

// Throws away what is open without ending it; JobStatus is left as it was.
void PrintEngine::AbandonJob() {
    DropOutput();
    job_.JobActive = false;
    context_.ui.ShowBusyPointer(false);
}

void PrintEngine::SelectBodyFont() {
    // Sets the whole font, face included, not only the size.
    printer_->SetFont(job_.BodyFont);
}

void PrintEngine::DrawTextIfAny(double x, double y, const QString& text) {
    // Blanks show nothing and must not begin a page of their own.
    if (TrimBlanks(text).isEmpty()) return;
    printer_->DrawText(x, y, text);
}

void PrintEngine::WriteToFile(const QString& text, const QString& errorText) {
    // The export is Windows-1252; a character without a code there is replaced, and the operator
    // is told once the file is committed.
    const platform::EncodedText encoded = platform::EncodeWindows1252(text);
    if (encoded.replaced) charactersReplaced_ = true;
    if (!exportFile_->Write(encoded.bytes)) ReportFailure(errorText + exportFile_->ErrorText());
}

bool PrintEngine::PrinterHolds(const QString& errorText) {
    // Callers need an open printer; a failure cancels the job and is shown at most once.
    const std::optional<QString> failure = printer_->Failure();
    if (!failure) return true;
    ReportFailure(errorText + *failure);
    return false;
}

void PrintEngine::ReportFailure(const QString& text) {
    // Every failure cancels, also when its message is held back because one was shown already.
    job_.JobStatus = kCancelled;
    if (failureReported_) return;
    failureReported_ = true;
    PrintWarning(text, context_.app.Messages.MsgErrorTitle);
}

}  // namespace brantor::print
