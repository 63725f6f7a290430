/*
 * Tests of PrintEngine driven through scripted fakes. The job dialog fake answers the new-job and
 * between-page questions. The UI fake answers file dialogs and message boxes and counts beeps. The
 * printers fake records every drawn item per document and can fail on a chosen drawing, and the
 * files fake makes chosen opens or writes fail. Each test starts a job with PrDialog_Start, lays
 * out pages with PrintStart and PrintPageHeader, draws, then ends with PrDialog_End or AbandonJob.
 * The fixture's JobState is shared with the engine and read directly, so the checks pin layout in
 * millimetres, German texts, the CSV format, and that a refused, cancelled or failed job draws
 * nothing more and frees the next one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "platform/translations.h"
#include "print/print_engine.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "support/failing_files.h"
#include "support/fixed_clock.h"
#include "support/recording_printer.h"
#include "support/scripted_job_dialog.h"
#include "support/scripted_ui.h"

namespace brantor::print {
namespace {

using platform::Button;
using platform::PrinterFont;
using testing_support::ItemsOnPage;
using testing_support::PagesDrawn;
using testing_support::PrintedItem;
using testing_support::PrintLog;
using testing_support::Texts;
using testing_support::TextsOnPage;
using Kind = PrintedItem::Kind;

// The job name is shown by the job dialog, printed as the page header's title, and quoted in the
// refusal of a second job.
const QString kJobName = QStringLiteral("ID: 4711, Schiene");
const QString kExportTitle = QStringLiteral("Protokoll exportieren: 4711");
const QString kPdfTitle = QStringLiteral("Protokoll als PDF speichern: 4711");
// The fonts the engine must set for the page header, the body and the column headers. The last two
// fields take the two flags that PrintAt passes, as the 16-point case below shows.
const PrinterFont kHeaderFont{"ARIAL", 12, false, false};
const PrinterFont kBodyFont{"ARIAL", 8, false, false};
const PrinterFont kColHeaderFont{"ARIAL", 8, false, true};
// The error text expected after the failing method's "Fehler in …(): " prefix when the recording
// printer fails a drawing.
const QString kFailure = QStringLiteral("The printer went away");

// Measures as the recording printer does, for the places the engine is to compute.
double WidthIn(const PrinterFont& font, const QString& text) {
    testing_support::RecordingPrinter printer;
    printer.SetFont(font);
    return printer.TextWidth(text);
}

qsizetype CountOf(const PrintLog& log, Kind kind) {
    return std::count_if(log.cbegin(), log.cend(),
                         [kind](const PrintedItem& item) { return item.kind == kind; });
}

// The height of "1" in a font is used as that font's line height, the unit in which PrintCRLF and
// the header box are sized.
double LineHeightIn(const PrinterFont& font) {
    testing_support::RecordingPrinter printer;
    printer.SetFont(font);
    return printer.TextHeight(QStringLiteral("1"));
}

class PrintEngineTest : public ::testing::Test {
  protected:
    // Every test starts in German with two installed printers, "Laser A" being the default. It
    // therefore expects "Laser A" as the current printer and "PDF-Datei" as the last list entry.
    PrintEngineTest() {
        app.Language = state::kGerman;
        translations.Use(app.Language);
        // Messages are reset to a fresh StartupMessages so nothing left in the application state
        // reaches the engine.
        app.Messages = state::StartupMessages();
        printers.installed = {"Laser A", "Laser B"};
        printers.defaultPrinter = "Laser A";
        job.JobName = kJobName;
        job.DefaultExportName = "CB7.CSV";
        job.DefaultPdfName = "CB7.pdf";
        job.ExportDialogTitle = kExportTitle;
        job.PdfDialogTitle = kPdfTitle;
    }

    int Start(DialogButton button, PrinterOption option = PrinterOption::CurrentPrinter,
              const QString& otherPrinter = {}) {
        // Queues exactly one answer, which PrDialog_Start consumes. The returned value is the job
        // status it settles on.
        dialog.jobAnswers.push_back({button, option, otherPrinter});
        return engine.PrDialog_Start();
    }

    // A printed job on the current printer up to the header of its first page.
    void StartPrinting(DialogButton button = DialogButton::PrintAll, int orientation = 1) {
        // PrintAll must give kPrintAll and PrintThisPage kPageByPage. A failed ASSERT only leaves
        // this helper, so callers go on with a job that may not have started.
        ASSERT_EQ(Start(button), button == DialogButton::PrintAll ? kPrintAll : kPageByPage);
        engine.PrintStart(orientation, job.JobName);
        engine.PrintPageHeader();
    }

    // Lines of text as the protocol prints them, stopping when the job is cancelled.
    void PrintRows(int count) {
        // The check of JobStatus lets a cancel given between pages stop the loop. PrintCRLF(1.2)
        // then advances 1.2 body line heights per row.
        for (int row = 1; row <= count && job.JobStatus != kCancelled; ++row) {
            engine.Print_1Spalte(QStringLiteral("Zeile %1").arg(row), job.LeftMargin, job.CurY);
            engine.PrintCRLF(1.2);
        }
    }

    // An export job into the file of that name in the temporary folder.
    int StartExport(const QString& name) {
        // The file answer is queued before the start, since choosing ExportFile opens the file
        // dialog inside PrDialog_Start.
        ui.fileAnswers.push_back(Path(name));
        return Start(DialogButton::PrintAll, PrinterOption::ExportFile);
    }

    // Reads the newest recorded document. It needs at least one document, so tests check
    // printers.documents before using it where none may exist.
    const PrintLog& Log() const { return *printers.documents.last().log; }
    QString Path(const QString& name) const { return dir.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const QString& name) const {
        QFile file(Path(name));
        // A missing file reads as "<missing>" so that it can never compare equal to any expected
        // content, not even to empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // A warning is exactly one OK message with the warning icon and exactly one beep.
    void ExpectOneWarning(const QString& text, const QString& title) const {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, text);
        EXPECT_EQ(ui.messages[0].title, title);
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
        EXPECT_EQ(ui.beeps, 1);
    }

    // Nothing is to be printed, and the next job may start.
    void ExpectRefused() const {
        EXPECT_EQ(job.JobStatus, kCancelled);
        EXPECT_FALSE(job.JobActive);
        EXPECT_FALSE(job.FileMode);
        EXPECT_FALSE(ui.busyPointer);
    }

    // Members are built in declaration order, and the engine comes last because it keeps
    // references to the job and to every fake. It is also destroyed first, so anything its
    // destructor does to an open job happens while the fakes still exist.
    QTemporaryDir dir;
    platform::Translations translations;
    state::AppState app;
    testing_support::ScriptedUi ui;
    testing_support::FailingFiles files;
    testing_support::RecordingPrinters printers;
    testing_support::FixedClock clock;
    testing_support::ScriptedJobDialog dialog;
    JobState job;
    PrintEngine engine{job, {app, ui, files, printers, clock, dialog}};
};

TEST_F(PrintEngineTest, CancelledAtTheStartPrintsNothing) {
    // With no answer queued the scripted dialog cancels. The view it was shown is still recorded
    // and checked below.
    EXPECT_EQ(engine.PrDialog_Start(), kCancelled);

    ASSERT_EQ(dialog.jobViews.size(), 1);
    const NewJobView& view = dialog.jobViews[0];
    EXPECT_EQ(view.jobName, kJobName);
    EXPECT_EQ(view.pageLabel, "Seite 1");
    EXPECT_EQ(view.currentPrinterName, "Laser A");
    // The PDF entry is appended after the installed printers.
    EXPECT_EQ(view.printerList, QStringList({"Laser A", "Laser B", "PDF-Datei"}));
    ExpectRefused();
    // Every call after a refused start must do nothing: no document is opened and no message is
    // shown. PrintCRLF(-1) would otherwise force a page break.
    engine.PrintStart(1, kJobName);
    engine.PrintPageHeader();
    engine.Print_1Spalte("x", 20, 10);
    engine.PrintRule();
    engine.PrintCRLF(-1);
    engine.PrDialog_End();
    EXPECT_TRUE(printers.documents.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintEngineTest, MarginsFollowTheOrientation) {
    struct Case {
        int orientation;
        int top, bottom, left, right;
        double pageWidth;
    };
    // Portrait case: top 10, bottom limit 282 (297 less 15), left 20, right 5 on a 210 mm width.
    // Landscape case: top 20, bottom limit 200 (210 less 10), left and right 5 on a 297 mm width.
    const Case cases[] = {
        {1, 10, 282, 20, 5, 210},  // A4 297 mm high, less 15
        {2, 20, 200, 5, 5, 297},   // 210 mm high, less 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        StartPrinting(DialogButton::PrintAll, c.orientation);
        EXPECT_EQ(job.TopMargin, c.top);
        EXPECT_EQ(job.BottomLimit, c.bottom);
        EXPECT_EQ(job.LeftMargin, c.left);
        EXPECT_EQ(job.RightMargin, c.right);
        EXPECT_EQ(job.HeaderFont, kHeaderFont);
        EXPECT_EQ(job.ColHeaderFont, kColHeaderFont);
        EXPECT_EQ(job.BodyFont, kBodyFont);
        // The first item on page 1 is the header box. It spans from the left margin to the page
        // width less the right margin, for example 210 − 5 = 205 in portrait.
        const PrintLog items = ItemsOnPage(Log(), 1);
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items[0].kind, Kind::Rectangle);
        EXPECT_DOUBLE_EQ(items[0].x, c.left);
        EXPECT_DOUBLE_EQ(items[0].y, c.top);
        EXPECT_DOUBLE_EQ(items[0].x2, c.pageWidth - c.right);
        // Ending each case's job is needed, or the next StartPrinting would be refused as a second
        // job.
        engine.PrDialog_End();
    }
}

TEST_F(PrintEngineTest, PageHeaderBoxHoldsTheTitleOnOneOrTwoLines) {
    struct Case {
        const char* name;
        QString title;
        bool wraps;
    };
    const Case cases[] = {
        {"short title", kJobName, false},
        {"title wider than the room",
         "ID: Hauptschiene Nord 4711, Kupferschiene mit Abgang zum Transformator und "
         "zur Schaltanlage West",
         true},
    };
    const double lineHeight = LineHeightIn(kHeaderFont);
    const QString rightText = "07.03.24  Seite  1";
    // The date and page text ends 3 mm inside the right margin: x = 210 − width − 5 − 3.
    const double rightX = 210 - WidthIn(kHeaderFont, rightText) - 5 - 3;
    // The title may use the space from the left margin 20 up to 10 mm short of the right text. A
    // longer title wraps onto a second line.
    const double room = rightX - 10 - 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        job.JobName = c.title;
        StartPrinting();

        // The box is 1.5 line heights for one title line and 3 line heights for two lines.
        const double boxHeight = (c.wraps ? 3 : 1.5) * lineHeight;
        const PrintLog items = ItemsOnPage(Log(), 1);
        // Items are box, title, date text and, only when the title wraps, its second line.
        ASSERT_EQ(items.size(), c.wraps ? 4 : 3);
        EXPECT_EQ(items[0].kind, Kind::Rectangle);
        EXPECT_EQ(items[0].lineWidth, 5);
        EXPECT_DOUBLE_EQ(items[0].x, 20);
        EXPECT_DOUBLE_EQ(items[0].y, 10);
        EXPECT_DOUBLE_EQ(items[0].x2, 205);
        EXPECT_DOUBLE_EQ(items[0].y2, 10 + boxHeight);

        // Both texts sit 20 % of the box height below its top and 2 mm inside the left margin. For
        // a single line of height h that is 10 + 0.3 h.
        const double textY = 10 + 0.2 * boxHeight;
        EXPECT_DOUBLE_EQ(items[1].x, 22);
        EXPECT_DOUBLE_EQ(items[1].y, textY);
        EXPECT_EQ(items[1].font, kHeaderFont);
        EXPECT_EQ(items[2].text, rightText);
        EXPECT_DOUBLE_EQ(items[2].x, rightX);
        EXPECT_DOUBLE_EQ(items[2].y, textY);
        // After the header CurY is textY + box height + 5. For one line that is 10 + 0.3 h + 1.5 h
        // + 5. A wrapped title adds one more 1.2 h line.
        double endY = textY + boxHeight + 5;
        if (c.wraps) {
            const QString first = items[1].text;
            const QString second = items[3].text;
            // The break loses no characters, blanks included, and the first part is the longest
            // prefix that fits: one more character would pass the room.
            EXPECT_EQ(first + second, c.title);
            EXPECT_LE(WidthIn(kHeaderFont, first), room);
            EXPECT_GT(WidthIn(kHeaderFont, first + second.front()), room);
            EXPECT_DOUBLE_EQ(items[3].x, 22);
            EXPECT_DOUBLE_EQ(items[3].y, textY + 1.2 * lineHeight);
            endY += 1.2 * lineHeight;
        } else {
            EXPECT_EQ(items[1].text, c.title);
        }
        EXPECT_DOUBLE_EQ(job.CurY, endY);
        engine.PrDialog_End();
    }
}

TEST_F(PrintEngineTest, CellsAreCutToTheirColumnAndAligned) {
    StartPrinting();
    // ResetColumns sets where the first column starts. Each further column starts 1 mm after the
    // one before it: 20 + 30 + 1 = 51, 51 + 30 + 1 = 82, 82 + 30 + 1 = 113.
    engine.ResetColumns(20);
    engine.DefineColumn(0, "", ColumnAlign::Left, 30);
    engine.DefineColumn(1, "", ColumnAlign::Right, 30);
    engine.DefineColumn(2, "", ColumnAlign::Centred, 30);
    engine.DefineColumn(3, "", ColumnAlign::Left, 10);
    EXPECT_EQ(job.Columns[1].ColX, 51);
    EXPECT_EQ(job.Columns[2].ColX, 82);
    EXPECT_EQ(job.Columns[3].ColX, 113);
    EXPECT_EQ(job.ColCount, 4);

    // Placed by the width of the text with its blanks, printed without them.
    const double padded = WidthIn(kBodyFont, " 12.5 ");
    struct Case {
        const char* name;
        std::optional<QString> text;
        int column;
        QString printed;  // "" when nothing is to be printed
        double x;
    };
    // Empty, blank-only and absent cells must draw nothing at all, so their expected x is never
    // read.
    const Case cases[] = {
        {"left", " 12.5 ", 0, "12.5", 20},
        {"right", " 12.5 ", 1, "12.5", 51 + 30 - padded},
        {"centred", " 12.5 ", 2, "12.5", 82 + (30 - padded) / 2},
        {"empty", "", 0, "", 0},
        {"blanks only", "   ", 0, "", 0},
        {"absent", std::nullopt, 0, "", 0},
    };
    const double y = job.CurY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = Log().size();
        engine.PrintCell(c.text, c.column, y);
        const PrintLog drawn = Log().mid(before);
        if (c.printed.isEmpty()) {
            EXPECT_TRUE(drawn.isEmpty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1);
        EXPECT_EQ(drawn[0].text, c.printed);
        EXPECT_DOUBLE_EQ(drawn[0].x, c.x);
        EXPECT_DOUBLE_EQ(drawn[0].y, y);
        EXPECT_EQ(drawn[0].font, kBodyFont);
    }

    // A cell too wide for its column is cut to the longest prefix whose width is at most the
    // column width less 1 mm (9 for the 10 mm column), and it is still drawn at the column's x.
    const QString longText = "Widerstand 123456";
    engine.PrintCell(longText, 3, y);
    const QString cut = Log().last().text;
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_TRUE(longText.startsWith(cut));
    EXPECT_LE(WidthIn(kBodyFont, cut), 9);
    EXPECT_GT(WidthIn(kBodyFont, longText.left(cut.size() + 1)), 9);
    EXPECT_DOUBLE_EQ(Log().last().x, 113);
    EXPECT_DOUBLE_EQ(job.CurY, y);  // cells never move the line
}

TEST_F(PrintEngineTest, TextsAtAPlaceKeepTheirBlanksAndLeaveTheFontAsItWas) {
    StartPrinting();
    const double y = job.CurY;
    const qsizetype before = Log().size();
    // Print_1Spalte draws its text with the blanks around it, yet text made only of blanks draws
    // nothing.
    engine.Print_1Spalte("  Objekt  ", 20, y);
    engine.Print_1Spalte("   ", 20, y);  // shows nothing, so draws nothing
    // PrintAt prints in its own 16-point font with both flags set. The engine must return to the
    // body font afterwards, which the check of the line feed below relies on.
    engine.PrintAt(120, y, "Summe", 16, true, true);
    engine.PrintCRLF(1);

    const PrintLog drawn = Log().mid(before);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0].text, "  Objekt  ");
    EXPECT_EQ(drawn[0].font, kBodyFont);
    EXPECT_EQ(drawn[1].text, "Summe");
    EXPECT_DOUBLE_EQ(drawn[1].x, 120);
    EXPECT_EQ(drawn[1].font, (PrinterFont{"ARIAL", 16, true, true}));
    // The line feed measures in the body font again.
    EXPECT_DOUBLE_EQ(job.CurY, y + LineHeightIn(kBodyFont));
}

TEST_F(PrintEngineTest, ColumnHeadersPrintInTheirFontOnlyWhenOneHasText) {
    StartPrinting();
    engine.ResetColumns(20);
    // A header of only blanks counts as no header, so PrintColHeader neither draws nor moves CurY.
    engine.DefineColumn(0, "  ", ColumnAlign::Left, 30);
    const double y = job.CurY;
    const qsizetype before = Log().size();
    engine.PrintColHeader();
    EXPECT_EQ(Log().size(), before);
    EXPECT_DOUBLE_EQ(job.CurY, y);

    engine.DefineColumn(1, "Wert", ColumnAlign::Left, 30);
    engine.PrintColHeader();
    const PrintLog drawn = Log().mid(before);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0].text, "Wert");
    EXPECT_EQ(drawn[0].font, kColHeaderFont);
    // Column headers sit 1.1 body line heights below CurY. CurY then moves a further 1.1
    // column-header line heights, and the body font is restored.
    const double textY = y + 1.1 * LineHeightIn(kBodyFont);
    EXPECT_DOUBLE_EQ(drawn[0].y, textY);
    EXPECT_DOUBLE_EQ(job.CurY, textY + 1.1 * LineHeightIn(kColHeaderFont));
    EXPECT_EQ(job.BodyFont, kBodyFont);
}

TEST_F(PrintEngineTest, LineFeedPastTheBottomLimitStartsANewPageWithItsHeader) {
    struct Case {
        const char* name;
        std::function<void()> feed;
    };
    const Case cases[] = {
        {"line by line", [this] { PrintRows(200); }},
        {"forced break", [this] { engine.PrintCRLF(-1); }},
    };
    const double lineHeight = LineHeightIn(kBodyFont);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPrinting();
        engine.Print_1Spalte("erste Zeile", 20, job.CurY);
        c.feed();
        EXPECT_GE(job.PageNo, 2);
        const PrintLog firstPage = ItemsOnPage(Log(), 1);
        // No item on page 1 may lie below the bottom limit.
        for (const PrintedItem& item : firstPage) EXPECT_LE(item.y, job.BottomLimit);
        if (QString(c.name) == "line by line") {
            // The last line of a page is the one after which another would not fit.
            EXPECT_GT(firstPage.last().y + 1.2 * lineHeight, job.BottomLimit);
        }
        const PrintLog secondPage = ItemsOnPage(Log(), 2);
        ASSERT_GE(secondPage.size(), 3);
        EXPECT_EQ(secondPage[0].kind, Kind::Rectangle);
        EXPECT_DOUBLE_EQ(secondPage[0].y, job.TopMargin);
        // Page 2 starts with its own header box at the top margin, and the header's third item
        // carries the new page number.
        EXPECT_EQ(secondPage[2].text, "07.03.24  Seite  2");
        engine.PrDialog_End();
    }
}

TEST_F(PrintEngineTest, PageByPageAsksBeforeEveryNewPage) {
    struct Case {
        const char* name;
        std::deque<DialogButton> answers;
        QStringList questions;
        int pages;  // 0: all of them
    };
    const QString asked = kJobName + " | ";
    // In page-by-page mode the dialog is asked "job name | Seite N" before each new page. PrintAll
    // answers all remaining pages at once, PrintThisPage asks again at the next page, and Cancel
    // stops before drawing the page asked about.
    const Case cases[] = {
        {"print all at page 2", {DialogButton::PrintAll}, {asked + "Seite 2"}, 0},
        {"page by page, then cancel",
         {DialogButton::PrintThisPage, DialogButton::PrintThisPage, DialogButton::Cancel},
         {asked + "Seite 2", asked + "Seite 3", asked + "Seite 4"},
         3},
        {"cancel at page 2", {DialogButton::Cancel}, {asked + "Seite 2"}, 1},
    };
    // 300 rows at 1.2 body lines each run past four pages, so the second case reaches the question
    // for page 4.
    constexpr int kRows = 300;  // more than four pages
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.pageQuestions.clear();
        dialog.pageAnswers = c.answers;
        StartPrinting(DialogButton::PrintThisPage);
        PrintRows(kRows);
        EXPECT_EQ(dialog.pageQuestions, c.questions);
        const bool cancelled = c.pages != 0;
        if (cancelled) {
            EXPECT_EQ(PagesDrawn(Log()), c.pages);
            EXPECT_FALSE(Texts(Log()).contains(QStringLiteral("Zeile %1").arg(kRows)));
            // A cancel between pages finishes the document by itself and frees the job, so
            // PrDialog_End is not called in this branch.
            ExpectRefused();
        } else {
            EXPECT_GE(PagesDrawn(Log()), 4);
            EXPECT_TRUE(Texts(Log()).contains(QStringLiteral("Zeile %1").arg(kRows)));
            EXPECT_EQ(job.JobStatus, kPrintAll);
            engine.PrDialog_End();
        }
        // Whether finished by a cancel or by PrDialog_End, the document gets exactly one End.
        EXPECT_EQ(CountOf(Log(), Kind::End), 1);
    }
}

TEST_F(PrintEngineTest, AfterACancelBetweenPagesNothingMoreIsPrinted) {
    dialog.pageAnswers = {DialogButton::Cancel};
    StartPrinting(DialogButton::PrintThisPage);
    PrintRows(300);
    ASSERT_EQ(job.JobStatus, kCancelled);
    const PrintLog ended = Log();

    // The protocol's remaining calls of the job, as a caller that checks late would make them.
    engine.ResetColumns(20);
    engine.DefineColumn(0, "Nr", ColumnAlign::Left, 20);
    engine.PrintColHeader();
    engine.PrintCell("1", 0, job.CurY);
    engine.Print_1Spalte("noch eine", 20, job.CurY);
    engine.PrintAt(20, job.CurY, "Text", 10, true, false);
    engine.PrintRule();
    engine.PrintPageHeader();
    engine.PrintCRLF(-1);
    engine.PrDialog_End();

    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(Log().size(), ended.size());
    EXPECT_EQ(CountOf(Log(), Kind::End), 1);
    EXPECT_EQ(PagesDrawn(Log()), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    ExpectRefused();
}

TEST_F(PrintEngineTest, SecondJobIsRefusedWhileOneIsActive) {
    StartPrinting();
    PrintRows(2);
    const PrintLog printed = Log();
    const int pageNo = job.PageNo;
    // The second answer is queued only to show that it is never asked for. The scripted dialog
    // keeps it unused.
    dialog.jobAnswers.push_back({DialogButton::PrintAll, PrinterOption::CurrentPrinter, {}});

    EXPECT_EQ(engine.PrDialog_Start(), kCancelled);

    ExpectOneWarning(
        "Print-Auftrag 'ID: 4711, Schiene' ist noch nicht beendet.\n"
        "Bitte diesen Auftrag zuerst beenden oder abbrechen!",
        "Print Fehler");
    // The refusal brings the running job's dialog to the front once, instead of showing a new job
    // question.
    EXPECT_EQ(dialog.broughtToFront, 1);
    EXPECT_EQ(dialog.jobViews.size(), 1);  // no new question
    EXPECT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(Log().size(), printed.size());
    // The running job goes on as it was.
    EXPECT_TRUE(job.JobActive);
    EXPECT_EQ(job.JobStatus, kPrintAll);
    EXPECT_EQ(job.PageNo, pageNo);
    // The running job still prints normally after the refusal.
    PrintRows(1);
    EXPECT_EQ(Texts(Log()).last(), "Zeile 1");
}

TEST_F(PrintEngineTest, ExportWritesTrimmedCellsSeparatedBySemicolonsInWindows1252) {
    ASSERT_EQ(StartExport("protokoll.CSV"), kPrintAll);
    EXPECT_TRUE(job.FileMode);
    EXPECT_EQ(job.ExportFileName, Path("protokoll.CSV"));

    // Page layout has no place in the file.
    engine.PrintStart(1, kJobName);
    engine.PrintPageHeader();
    engine.PrintRule();
    engine.ResetColumns(20);
    engine.DefineColumn(0, " Nr ", ColumnAlign::Left, 10);
    engine.DefineColumn(1, "Wert", ColumnAlign::Right, 10);
    // Column headers are written trimmed and joined by ';', and an empty header still leaves its
    // separator, giving "Nr;Wert;".
    engine.DefineColumn(2, "", ColumnAlign::Left, 10);
    engine.PrintColHeader();
    engine.PrintCell("a", 0, job.CurY);
    engine.PrintCell(" b ", 1, job.CurY);
    engine.PrintCell("c", 2, job.CurY);
    // Cells are written trimmed, and an absent cell adds neither text nor separator, so the line
    // stays "a;b;c".
    engine.PrintCell(std::nullopt, 2, job.CurY);
    engine.PrintCRLF(1.2);
    // WriteExportLine writes its text untrimmed as a whole line ending in CR LF.
    engine.WriteExportLine(" x ; y ");
    // Print_1Spalte and PrintAt add fields to the current line just as cells do, whatever position
    // or font they are given.
    engine.Print_1Spalte(QString::fromUtf8("20 °C"), 0, 0);
    engine.PrintAt(0, 0, QString::fromUtf8("1 Ω"), 12, true, false);
    engine.Print_1Spalte(QString::fromUtf8("2 Ω"), 0, 0);
    engine.PrintCRLF(1.2);
    EXPECT_TRUE(ui.messages.isEmpty());
    engine.PrDialog_End();

    // The file is Windows-1252: ° is kept as its single byte, and Ω, which that code page lacks,
    // becomes '?'.
    EXPECT_EQ(ReadFile("protokoll.CSV"), QByteArray("Nr;Wert;\r\n"
                                                    "a;b;c\r\n"
                                                    " x ; y \r\n"
                                                    "20 \xB0"
                                                    "C;1 ?;2 ?\r\n"));
    EXPECT_TRUE(printers.documents.isEmpty());
    // Replaced characters are reported once, when the job ends, however many were replaced.
    ASSERT_EQ(ui.messages.size(), 1);  // once for the whole file
    EXPECT_EQ(ui.messages[0].title, "Zeichen ersetzt");
    EXPECT_FALSE(job.FileMode);
    EXPECT_FALSE(job.JobActive);
    EXPECT_FALSE(ui.busyPointer);

    // The next export owes nothing to this one.
    ui.messages.clear();
    ASSERT_EQ(StartExport("zweites.CSV"), kPrintAll);
    engine.Print_1Spalte("ok", 0, 0);
    engine.PrDialog_End();
    // Without a final PrintCRLF the last line gets no CR LF, and the replacement notice of the
    // earlier export is not carried over.
    EXPECT_EQ(ReadFile("zweites.CSV"), "ok");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintEngineTest, ExportPathGetsCsvOnlyWithoutAnyPoint) {
    // A folder with a point in its name shows that ".CSV" is added only when the whole chosen path
    // has no point at all.
    ASSERT_TRUE(QDir(dir.path()).mkdir("v1.2"));
    struct Case {
        QString chosen;
        QString written;
    };
    const Case cases[] = {
        {"protokoll", "protokoll.CSV"},
        {"v1.2/protokoll", "v1.2/protokoll"},
        {"protokoll.txt", "protokoll.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        ui.fileDialogs.clear();
        ASSERT_EQ(StartExport(c.chosen), kPrintAll);
        // The file dialog is opened with "title | filter | default name" as the UI fake records
        // it.
        EXPECT_EQ(ui.fileDialogs,
                  QStringList({kExportTitle + " | Text (*.CSV);;Alle (*.*) | CB7.CSV"}));
        EXPECT_EQ(job.ExportFileName, Path(c.written));
        engine.WriteExportLine("x");
        engine.PrDialog_End();
        EXPECT_EQ(ReadFile(c.written), "x\r\n");
    }
    EXPECT_TRUE(ui.messages.isEmpty());  // none of them existed
}

// Every file dialog of a job starts in the job's folder. The job names the file it writes; one
// that writes none names none, whatever the job before it wrote.
TEST_F(PrintEngineTest, FileDialogsStartInTheJobsFolderAndTheJobNamesItsFile) {
    // Every case starts its file dialog in this folder. The printer case opens no dialog.
    job.FileFolder = dir.path();
    struct Case {
        const char* name;
        std::function<int()> start;
        int status;
        QString target;
        QStringList dialogFolders;
    };
    const Case cases[] = {
        {"export",
         [this] { return StartExport("protokoll"); },
         kPrintAll,
         Path("protokoll.CSV"),
         {dir.path()}},
        {"printer", [this] { return Start(DialogButton::PrintAll); }, kPrintAll, "", {}},
        {"PDF",
         [this] {
             // Choosing the PDF entry as the other printer asks for a file, and ".pdf" is added to
             // the name chosen.
             ui.fileAnswers = {Path("bericht")};
             return Start(DialogButton::PrintAll, PrinterOption::OtherPrinter, "PDF-Datei");
         },
         kPrintAll,
         Path("bericht.pdf"),
         {dir.path()}},
        {"file dialog cancelled",
         [this] { return Start(DialogButton::PrintAll, PrinterOption::ExportFile); },
         kCancelled,
         "",
         {dir.path()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.fileDialogFolders.clear();
        // Resetting the current printer keeps the PDF case from making the following cases print
        // into a PDF file.
        job.CurrentPrinter = PrinterChoice{"Laser A"};
        EXPECT_EQ(c.start(), c.status);
        EXPECT_EQ(job.TargetFile, c.target);
        EXPECT_EQ(ui.fileDialogFolders, c.dialogFolders);
        // Only started jobs are ended. A cancelled start has already freed the job.
        if (c.status != kCancelled) engine.PrDialog_End();
    }
}

TEST_F(PrintEngineTest, ExistingExportFileIsReplacedOnlyAfterYes) {
    struct Case {
        Button answer;
        bool replaced;
    };
    const Case cases[] = {{Button::Yes, true}, {Button::No, false}, {Button::Cancel, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        WriteFile("alt.CSV", "alt\r\n");
        ui.messages.clear();
        // One answer to the overwrite question per case. The old file is rewritten first, so every
        // case meets an existing file.
        ui.buttonAnswers = {c.answer};

        const int status = StartExport("alt.CSV");

        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, "Die Datei " + Path("alt.CSV") +
                                           " existiert bereits. Soll diese Datei "
                                           "überschieben werden?");
        EXPECT_EQ(ui.messages[0].title, "Datei überschreiben?");
        // The question offers Yes, No and Cancel with no icon, and No is its default. Only Yes
        // lets the job start.
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(ui.messages[0].icon, platform::Icon::None);
        EXPECT_EQ(ui.messages[0].defaultButton, Button::No);
        EXPECT_EQ(status, c.replaced ? kPrintAll : kCancelled);
        // After No or Cancel, writing and ending must not touch the old file.
        engine.WriteExportLine("neu");
        engine.PrDialog_End();
        EXPECT_EQ(ReadFile("alt.CSV"), c.replaced ? "neu\r\n" : "alt\r\n");
        EXPECT_TRUE(printers.documents.isEmpty());
        if (!c.replaced) ExpectRefused();
    }
}

// The engine's own texts come from the translations; a spot check of each language. Without a
// translation the question shows its English source and the PDF entry the dialog's German design
// text.
TEST_F(PrintEngineTest, OverwriteQuestionAndPdfEntryByLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* pdfEntry;
    };
    const Case cases[] = {{1, "Datei überschreiben?", "PDF-Datei"},
                          {2, "Overwrite file?", "PDF file"},
                          {3, "Overwrite file?", "PDF-Datei"}};
    // The file is written once. Answering No leaves it in place for every language.
    WriteFile("alt.CSV", "alt\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        translations.Use(c.language);
        ui.messages.clear();
        ui.buttonAnswers = {Button::No};

        EXPECT_EQ(StartExport("alt.CSV"), kCancelled);

        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(dialog.jobViews.last().printerList.last(), c.pdfEntry);
    }
}

TEST_F(PrintEngineTest, AbandonedExportLeavesTheNextJobToThePrinter) {
    struct Case {
        const char* name;
        QString chosen;  // "" cancels the file dialog
        bool cannotOpen;
    };
    const Case cases[] = {
        {"file dialog cancelled", "", false},
        {"file cannot be opened", "gesperrt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        ui.beeps = 0;
        // Opening a file ending in "gesperrt.CSV" fails. The name chosen in that case gets ".CSV"
        // added, since it has no point.
        files.failingSuffixes = {"gesperrt.CSV"};
        ui.fileAnswers = {c.chosen.isEmpty() ? "" : Path(c.chosen)};

        EXPECT_EQ(Start(DialogButton::PrintAll, PrinterOption::ExportFile), kCancelled);

        ExpectRefused();
        if (c.cannotOpen) {
            ExpectOneWarning(
                "Datei kann nicht geöffnet werden. Falls andere Anwendungen diese Datei "
                "bearbeiten, diese schliessen!",
                "Fehler Datei öffnen");
        } else {
            EXPECT_TRUE(ui.messages.isEmpty());
        }
        // Neither way leaves a file behind.
        EXPECT_FALSE(QFile::exists(Path("gesperrt.CSV")));

        // The next job goes to the printer, not into a file, so no file mode remains from the
        // abandoned export.
        StartPrinting();
        ASSERT_EQ(printers.documents.size(), 1);
        EXPECT_EQ(printers.documents[0].target, "Laser A");
        EXPECT_EQ(PagesDrawn(Log()), 1);
        engine.PrDialog_End();
        printers.documents.clear();
    }
}

TEST_F(PrintEngineTest, OtherPrinterIsTakenOnlyByItsExactName) {
    struct Case {
        DialogButton button;
        PrinterOption option;
        QString listText;
        QString printedOn;
    };
    // A list entry is taken only when it matches an installed printer exactly, case included.
    // Otherwise the current printer "Laser A" is used. With CurrentPrinter the list text is
    // ignored.
    const Case cases[] = {
        {DialogButton::PrintAll, PrinterOption::OtherPrinter, "Laser B", "Laser B"},
        {DialogButton::PrintThisPage, PrinterOption::OtherPrinter, "Laser B", "Laser B"},
        {DialogButton::PrintAll, PrinterOption::OtherPrinter, "Laser C", "Laser A"},
        {DialogButton::PrintAll, PrinterOption::OtherPrinter, "laser b", "Laser A"},
        {DialogButton::PrintAll, PrinterOption::CurrentPrinter, "Laser B", "Laser A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listText.toStdString() + " " + std::to_string(static_cast<int>(c.option)));
        // Each case starts again from the default printer.
        job.CurrentPrinter.reset();
        printers.documents.clear();
        EXPECT_NE(Start(c.button, c.option, c.listText), kCancelled);
        ASSERT_EQ(printers.documents.size(), 1);
        EXPECT_EQ(printers.documents[0].target, c.printedOn);
        // The busy pointer is shown from the start of a printing job until its end.
        EXPECT_TRUE(ui.busyPointer);
        engine.PrDialog_End();
        EXPECT_FALSE(ui.busyPointer);
    }
}

TEST_F(PrintEngineTest, PrinterChosenInOneJobIsTheCurrentOneOfTheNext) {
    ASSERT_EQ(Start(DialogButton::PrintAll, PrinterOption::OtherPrinter, "Laser B"), kPrintAll);
    engine.PrDialog_End();
    ASSERT_EQ(Start(DialogButton::PrintAll, PrinterOption::CurrentPrinter), kPrintAll);
    engine.PrDialog_End();
    // An unknown name keeps the printer chosen before it, "Laser B", rather than going back to the
    // default.
    ASSERT_EQ(Start(DialogButton::PrintAll, PrinterOption::OtherPrinter, "Drucker X"), kPrintAll);
    engine.PrDialog_End();

    ASSERT_EQ(dialog.jobViews.size(), 3);
    EXPECT_EQ(dialog.jobViews[0].currentPrinterName, "Laser A");
    EXPECT_EQ(dialog.jobViews[1].currentPrinterName, "Laser B");
    EXPECT_EQ(dialog.jobViews[2].currentPrinterName, "Laser B");
    ASSERT_EQ(printers.documents.size(), 3);
    EXPECT_EQ(printers.documents[1].target, "Laser B");
    EXPECT_EQ(printers.documents[2].target, "Laser B");

    // The list's last entry makes a PDF file the current printer.
    ui.fileAnswers = {Path("bericht")};
    ASSERT_EQ(Start(DialogButton::PrintAll, PrinterOption::OtherPrinter, "PDF-Datei"), kPrintAll);
    engine.PrDialog_End();
    // A PDF target is recorded as "pdf:" followed by the file path, with ".pdf" added.
    EXPECT_EQ(printers.documents.last().target, "pdf:" + Path("bericht.pdf"));
    // No answer is queued, so this start only shows the view and is cancelled. The PDF entry is
    // now named as the current printer.
    EXPECT_EQ(engine.PrDialog_Start(), kCancelled);
    EXPECT_EQ(dialog.jobViews.last().currentPrinterName, "PDF-Datei");
}

TEST_F(PrintEngineTest, WithoutInstalledPrintersTheJobGoesIntoAPdfFile) {
    // With no printers installed, the list holds only the PDF entry and the job asks for a PDF
    // file at once, under the PDF title with the PDF filter and the default name.
    printers.installed.clear();
    printers.defaultPrinter.clear();
    ui.fileAnswers = {Path("bericht")};

    ASSERT_EQ(Start(DialogButton::PrintAll), kPrintAll);

    ASSERT_EQ(dialog.jobViews.size(), 1);
    EXPECT_EQ(dialog.jobViews[0].currentPrinterName, "PDF-Datei");
    EXPECT_EQ(dialog.jobViews[0].printerList, QStringList({"PDF-Datei"}));
    EXPECT_EQ(ui.fileDialogs, QStringList({kPdfTitle + " | PDF (*.pdf) | CB7.pdf"}));
    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(printers.documents[0].target, "pdf:" + Path("bericht.pdf"));
    engine.PrintStart(1, kJobName);
    engine.PrintPageHeader();
    engine.PrDialog_End();
    EXPECT_EQ(PagesDrawn(Log()), 1);
    EXPECT_EQ(CountOf(Log(), Kind::End), 1);
}

TEST_F(PrintEngineTest, PdfFileNotChosenOrNotWritablePrintsNothing) {
    printers.installed.clear();
    printers.defaultPrinter.clear();
    WriteFile("alt.pdf", "alt");
    // The recording printers cannot create a document at this path, which must be reported as a
    // file that cannot be opened.
    printers.unwritablePaths = {Path("gesperrt.pdf")};
    struct Case {
        const char* name;
        QString chosen;  // "" cancels the file dialog
        QString warning;
    };
    // Cancelling the file dialog and refusing to replace an existing PDF are silent. Only the
    // unwritable path warns.
    const Case cases[] = {
        {"file dialog cancelled", "", ""},
        {"existing file not to be replaced", "alt.pdf", ""},
        {"not writable", "gesperrt",
         "Datei kann nicht geöffnet werden. Falls andere Anwendungen diese Datei "
         "bearbeiten, diese schliessen!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        ui.beeps = 0;
        // The No answer is used by the overwrite question of the existing file. In the other cases
        // it stays unused.
        ui.buttonAnswers = {Button::No};
        ui.fileAnswers = {c.chosen.isEmpty() ? "" : Path(c.chosen)};

        EXPECT_EQ(Start(DialogButton::PrintThisPage), kCancelled);

        ExpectRefused();
        EXPECT_TRUE(printers.documents.isEmpty());
        if (!c.warning.isEmpty()) ExpectOneWarning(c.warning, "Fehler Datei öffnen");
        // After the refusal, further printing calls still open no document.
        engine.PrintStart(1, kJobName);
        engine.PrintPageHeader();
        PrintRows(2);
        EXPECT_TRUE(printers.documents.isEmpty());
    }
    EXPECT_EQ(ReadFile("alt.pdf"), "alt");
}

TEST_F(PrintEngineTest, PrinterFailureIsToldOnceAndAbandoningFreesTheNextJob) {
    struct Case {
        const char* name;
        // failAtDrawing counts drawings from 1: box, title and date are 1 to 3, so 4 is the first
        // drawing after the header.
        int failAtDrawing;  // the header draws its box, the title and the date first
        std::function<void()> print;
        QString told;
    };
    const Case cases[] = {
        {"header box", 1, [] {}, "Fehler in PrintPageHeader(): "},
        {"header title", 2, [] {}, "Fehler in PrintAt(): "},
        {"text of a line", 4, [this] { engine.Print_1Spalte("1", 20, job.CurY); },
         "Fehler in Print_1Spalte(): "},
        {"cell, found by the line feed", 4,
         [this] {
             engine.ResetColumns(20);
             engine.DefineColumn(0, "", ColumnAlign::Left, 20);
             engine.PrintCell("1", 0, job.CurY);
             engine.PrintCRLF(1.2);
         },
         "Fehler in PrintCRLF(): "},
        {"column header", 4,
         [this] {
             engine.ResetColumns(20);
             engine.DefineColumn(0, "Nr", ColumnAlign::Left, 20);
             engine.PrintColHeader();
         },
         "Fehler in PrintColHeader(): "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        ui.beeps = 0;
        printers.failAtDrawing = c.failAtDrawing;
        StartPrinting();
        c.print();
        // A caller that looks late goes on printing for a while.
        PrintRows(3);
        engine.PrintRule();
        engine.PrintCRLF(-1);

        ExpectOneWarning(c.told + kFailure, "Fehler!");
        EXPECT_EQ(job.JobStatus, kCancelled);
        EXPECT_EQ(CountOf(Log(), Kind::NewPage), 0);

        // The failed job still holds the program until it is abandoned.
        EXPECT_EQ(engine.PrDialog_Start(), kCancelled);
        EXPECT_EQ(ui.messages.size(), 2);
        // AbandonJob closes the document with Abandon instead of End and frees the job and the
        // pointer.
        engine.AbandonJob();
        EXPECT_EQ(Log().last().kind, Kind::Abandon);
        EXPECT_EQ(CountOf(Log(), Kind::End), 0);
        EXPECT_FALSE(job.JobActive);
        EXPECT_FALSE(ui.busyPointer);

        printers.failAtDrawing.reset();
        StartPrinting();
        // The next job works again: page 1 holds just the header title and date texts, and no
        // further warning appears.
        EXPECT_EQ(TextsOnPage(Log(), 1).size(), 2);
        engine.PrDialog_End();
        EXPECT_EQ(ui.messages.size(), 2);
    }
}

TEST_F(PrintEngineTest, FullDiskDuringExportLeavesTheOldFile) {
    WriteFile("protokoll.CSV", "alt\r\n");
    // Every write to a file ending in "protokoll.CSV" fails, while the open succeeds after the
    // overwrite question.
    files.writeFailingSuffix = "protokoll.CSV";
    ASSERT_EQ(StartExport("protokoll.CSV"), kPrintAll);
    ui.messages.clear();  // the overwrite question

    engine.Print_1Spalte("a", 0, 0);
    engine.WriteExportLine("b");
    engine.PrintCell("c", 0, 0);
    engine.PrintCRLF(1.2);

    // The first write fails during Print_1Spalte. Later writes and the line feed add no second
    // warning.
    ExpectOneWarning("Fehler in Print_1Spalte(): No space left on device", "Fehler!");
    EXPECT_EQ(job.JobStatus, kCancelled);
    engine.AbandonJob();
    EXPECT_FALSE(job.FileMode);
    EXPECT_FALSE(job.JobActive);
    // The abandoned export leaves the old file content as it was.
    EXPECT_EQ(ReadFile("protokoll.CSV"), "alt\r\n");
    EXPECT_EQ(ui.messages.size(), 1);

    // The next export starts a fresh line.
    ASSERT_EQ(StartExport("neu.CSV"), kPrintAll);
    engine.Print_1Spalte("a", 0, 0);
    engine.PrintCRLF(1.2);
    engine.PrDialog_End();
    EXPECT_EQ(ReadFile("neu.CSV"), "a\r\n");
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(PrintEngineTest, ExportFileThatCannotBeCompletedIsToldAtTheEnd) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("stick"));
    ASSERT_EQ(StartExport("stick/protokoll.CSV"), kPrintAll);
    engine.Print_1Spalte(QString::fromUtf8("1 Ω"), 0, 0);
    engine.PrintCRLF(1.2);
    // Removing the folder after writing makes the file impossible to complete, which only
    // PrDialog_End can find out.
    ASSERT_TRUE(QDir(Path("stick")).removeRecursively());  // the stick was pulled

    engine.PrDialog_End();

    // The failure is reported with a non-empty detail after the prefix, and the replacement notice
    // for Ω is not shown in addition.
    ASSERT_EQ(ui.messages.size(), 1);  // and nothing about replaced characters
    EXPECT_TRUE(ui.messages[0].text.startsWith("Fehler in PrDialog_End(): "));
    EXPECT_GT(ui.messages[0].text.size(), QString("Fehler in PrDialog_End(): ").size());
    EXPECT_EQ(ui.messages[0].title, "Fehler!");
    ExpectRefused();
}

TEST_F(PrintEngineTest, EngineGoingAwayThrowsAnOpenJobAway) {
    WriteFile("protokoll.CSV", "alt\r\n");
    struct Case {
        const char* name;
        std::function<void(PrintEngine&)> begin;
    };
    const Case cases[] = {
        {"printing",
         [this](PrintEngine& shortLived) {
             dialog.jobAnswers.push_back(
                 {DialogButton::PrintAll, PrinterOption::CurrentPrinter, {}});
             ASSERT_EQ(shortLived.PrDialog_Start(), kPrintAll);
             shortLived.PrintStart(1, kJobName);
             shortLived.PrintPageHeader();
         }},
        {"exporting",
         [this](PrintEngine& shortLived) {
             ui.fileAnswers = {Path("protokoll.CSV")};
             dialog.jobAnswers.push_back({DialogButton::PrintAll, PrinterOption::ExportFile, {}});
             ASSERT_EQ(shortLived.PrDialog_Start(), kPrintAll);
             shortLived.WriteExportLine("neu");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Leaving this block destroys the engine with its job still open, and the destroyed
            // engine must abandon that job.
            PrintEngine shortLived{job, {app, ui, files, printers, clock, dialog}};
            c.begin(shortLived);
        }
        EXPECT_FALSE(job.JobActive);
        EXPECT_FALSE(job.FileMode);
    }
    // Only the printing case opens a document. Its log ends with Abandon and no End, and the
    // abandoned export leaves the old file unchanged.
    ASSERT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(Log().last().kind, Kind::Abandon);
    EXPECT_EQ(CountOf(Log(), Kind::End), 0);
    EXPECT_EQ(ReadFile("protokoll.CSV"), "alt\r\n");
}

}  // namespace
}  // namespace brantor::print
