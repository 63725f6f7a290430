/*
 * Tests the PDF printer and the design font by what a viewer would show. Pages are rendered with
 * pdftoppm and their ink box is measured in millimetres, pdfinfo gives the page count, and
 * pdftotext gives word positions. PdfPrinterTest gives each test its own folder: Open makes a
 * printer for a file there, and Pages renders that file. Coordinates passed to a printer are
 * millimetres from the printable area's top left corner, 5 mm in from the paper edges. Other tests
 * cover empty or abandoned documents, text measurement, line widths and printers opened by name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

#include "platform/painted_printer.h"
#include "platform/print_metrics.h"
#include "support/pdf_pages.h"
#include "support/qt_printers.h"

namespace brantor::platform {
namespace {

using testing_support::RenderPdfPages;

constexpr double kMmPerInch = 25.4;
const PrinterFont kArial12{QStringLiteral("Arial"), 12, false, false};

// An A4 width rendered at 50 dpi is about 413 pixels, and 413 × 25.4 / 50 ≈ 209.8 mm.
double MmFromRendered(int pixels, int dpi) {
    return pixels * kMmPerInch / dpi;
}

// The box around the ink in mm from the printable area's top left corner, which lies 5 mm from
// either edge of the paper.
std::optional<QRectF> InkInPrintableAreaMm(const QImage& page, int dpi) {
    constexpr double kUnprintable = 5;
    const std::optional<QRectF> ink = testing_support::InkBoxMm(page, dpi);
    if (!ink) return std::nullopt;
    // Shifting the box by -5 mm on both axes turns paper coordinates into the printable-area
    // coordinates the printer was given.
    return ink->translated(-kUnprintable, -kUnprintable);
}

// The page count as the PDF's page tree gives it (pdfinfo); -1 when it cannot be read.
int PageCount(const QString& pdfPath) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdfPath});
    // A tool that is missing, runs past 60 seconds or fails yields -1, which no case expects, so
    // the check fails rather than passing.
    if (!info.waitForFinished(60000) || info.exitCode() != 0) return -1;
    // MultilineOption lets ^ and $ match at each line of the report, so the Pages line is found
    // among the others.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// PDF documents in a folder of their own, and what a viewer would show of them.
class PdfPrinterTest : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    std::unique_ptr<Printer> Open(const QString& name = QStringLiteral("out.pdf")) const {
        auto printer = OpenPdfPrinter(PathOf(name));
        EXPECT_NE(printer, nullptr) << name.toStdString();
        return printer;
    }

    // The written document's pages at dpi; fails the test when the file is no PDF or cannot
    // be rendered.
    QList<QImage> Pages(int dpi, const QString& name = QStringLiteral("out.pdf")) const {
        QFile file(PathOf(name));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no file " << name.toStdString();
            return {};
        }
        // A file without the PDF header is reported but is still handed to the renderer.
        EXPECT_TRUE(file.read(4) == "%PDF") << name.toStdString();
        const QList<QImage> pages = RenderPdfPages(PathOf(name), dpi);
        EXPECT_FALSE(pages.isEmpty()) << "pdftoppm (poppler-utils) rendered nothing";
        return pages;
    }

    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

TEST_F(PdfPrinterTest, EachPageCarriesWhatWasDrawnOnIt) {
    constexpr int kDpi = 50;
    const double tops[] = {20, 100, 200};
    {
        auto printer = Open();
        ASSERT_NE(printer, nullptr);
        printer->SetFont(kArial12);
        // NewPage comes only before the second and third texts, so each of the three pages gets
        // exactly one text.
        for (int page = 0; page < 3; ++page) {
            if (page > 0) printer->NewPage();
            printer->DrawText(30, tops[page], QStringLiteral("Page %1").arg(page + 1));
        }
        printer->EndDocument();
        EXPECT_EQ(printer->Failure(), std::nullopt);
    }
    const QList<QImage> pages = Pages(kDpi);
    ASSERT_EQ(pages.size(), 3);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page + 1);
        const std::optional<QRectF> ink = InkInPrintableAreaMm(pages[page], kDpi);
        ASSERT_TRUE(ink.has_value());
        EXPECT_NEAR(ink->left(), 30, 1.5);
        // The ink is expected about 1 mm below the placed top, with 2 mm of slack at this coarse
        // resolution.
        EXPECT_NEAR(ink->top(), tops[page] + 1, 2);
    }
    // Only the finished PDF remains, with nothing left beside it.
    EXPECT_EQ(Entries(), QStringList{"out.pdf"});
}

TEST_F(PdfPrinterTest, APageBeginsOnlyWhenSomethingIsDrawnOnIt) {
    // d draws a line, n asks for a new page, . is nothing: the document then ends.
    struct Case {
        const char* steps;
        int pages;
    };
    // Worked rows: in dndn the trailing n has nothing drawn after it, so it adds no page. In ndnd
    // the leading n comes before anything is drawn and opens no page. In dnnd two requests in a
    // row make a single page.
    const Case cases[] = {
        {"d", 1}, {"dnd", 2}, {"dndn", 2}, {"ndnd", 2}, {"dnnd", 2}, {"ddnddn", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const QString name = QStringLiteral("%1.pdf").arg(QString::fromLatin1(c.steps));
        auto printer = Open(name);
        ASSERT_NE(printer, nullptr);
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'n') printer->NewPage();
            if (*step == 'd') printer->DrawLine(10, 10, 100, 10);
        }
        printer->EndDocument();
        EXPECT_EQ(printer->Failure(), std::nullopt);
        // The count comes from the file's page tree, not from rendering, so an empty trailing page
        // would be counted.
        EXPECT_EQ(PageCount(PathOf(name)), c.pages);
    }
}

TEST_F(PdfPrinterTest, ADocumentNotEndedOrWithNothingDrawnLeavesThePathAsItWas) {
    enum class Ending { EndWithNothingDrawn, NewPageOnlyThenEnd, AbandonAfterDrawing, Dropped };
    const Ending endings[] = {Ending::EndWithNothingDrawn, Ending::NewPageOnlyThenEnd,
                              Ending::AbandonAfterDrawing, Ending::Dropped};
    for (const bool fileExisted : {false, true}) {
        for (const Ending ending : endings) {
            SCOPED_TRACE(testing::Message() << "ending " << static_cast<int>(ending)
                                            << (fileExisted ? ", file existed" : ""));
            // A folder for each round, so nothing left by one ending shows up in another.
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("out.pdf"));
            if (fileExisted) {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old protocol");
            }
            auto printer = OpenPdfPrinter(path);
            ASSERT_NE(printer, nullptr);
            printer->SetFont(kArial12);
            if (ending == Ending::AbandonAfterDrawing || ending == Ending::Dropped)
                printer->DrawText(10, 10, QStringLiteral("never seen"));
            if (ending == Ending::NewPageOnlyThenEnd) printer->NewPage();
            if (ending == Ending::AbandonAfterDrawing) printer->Abandon();
            if (ending == Ending::EndWithNothingDrawn || ending == Ending::NewPageOnlyThenEnd)
                printer->EndDocument();
            // Destroying the printer here finishes no drawn document in any ending, so the path
            // must be missing again or still hold the old bytes.
            printer.reset();
            const QStringList entries =
                QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            // With no old file, nothing at all may remain, not even an empty out.pdf or a
            // temporary file.
            if (!fileExisted) {
                EXPECT_EQ(entries, QStringList{});
                continue;
            }
            EXPECT_EQ(entries, QStringList{"out.pdf"});
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "old protocol");
        }
    }
}

// The printable area of a typical laser printer: A4 less 5 mm on every side.
TEST_F(PdfPrinterTest, AnA4PageWithALaserPrintersPrintableAreaInEitherOrientation) {
    constexpr int kDpi = 50;
    struct Case {
        PageOrientation orientation;
        double paperWidth;
        double paperHeight;
    };
    const Case cases[] = {
        {PageOrientation::Portrait, 210, 297},
        {PageOrientation::Landscape, 297, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paperWidth);
        const QString name = QStringLiteral("%1.pdf").arg(c.paperWidth);
        auto printer = Open(name);
        ASSERT_NE(printer, nullptr);
        printer->SetOrientation(c.orientation);
        // A4 less 5 mm on each side gives 200 × 287 mm in portrait and 287 × 200 mm in landscape,
        // so the orientation swaps the two.
        const double width = printer->PrintableWidth();
        const double height = printer->PrintableHeight();
        EXPECT_NEAR(width, c.paperWidth - 10, 0.5);
        EXPECT_NEAR(height, c.paperHeight - 10, 0.5);
        // A frame around the whole printable area.
        printer->SetLineWidth(12);
        printer->DrawRectangle(0, 0, width, height);
        // Drawing must not change the printable area that was reported before it.
        EXPECT_NEAR(printer->PrintableWidth(), width, 0.001);
        printer->EndDocument();
        const QList<QImage> pages = Pages(kDpi, name);
        ASSERT_EQ(pages.size(), 1);
        // The rendered sheet is the whole A4 paper turned to match the orientation, not just the
        // printable area.
        EXPECT_NEAR(MmFromRendered(pages[0].width(), kDpi), c.paperWidth, 1);
        EXPECT_NEAR(MmFromRendered(pages[0].height(), kDpi), c.paperHeight, 1);
        const std::optional<QRectF> ink = testing_support::InkBoxMm(pages[0], kDpi);
        ASSERT_TRUE(ink.has_value());
        // The frame's outer edge lies on the printable border, 5 mm from each paper edge, within 1
        // mm to cover the line's half width and the pixel rounding.
        EXPECT_NEAR(ink->left(), 5, 1);
        EXPECT_NEAR(ink->top(), 5, 1);
        EXPECT_NEAR(ink->right(), c.paperWidth - 5, 1);
        EXPECT_NEAR(ink->bottom(), c.paperHeight - 5, 1);
    }
}

TEST_F(PdfPrinterTest, ATextIsAsWideInTheFileAsItWasMeasured) {
    // At 600 dpi none of these sizes is a whole number of pixels but 12 points.
    const PrinterFont fonts[] = {
        {"ARIAL", 8, false, false},
        {"ARIAL", 8, false, true},
        {"ARIAL", 12, true, false},
        {"ARIAL", 7, true, true},
    };
    // Each text is drawn with a suffix for size and italic, e.g. 24.12.13_8i, so every word read
    // back differs from the others and can be matched to its measurement by order.
    const QStringList texts = {"24.12.13", "03:15pm", "Serie_Nr.", "x6912345", "Wolfram"};
    QList<std::pair<QString, double>> measured;
    {
        auto printer = Open();
        ASSERT_NE(printer, nullptr);
        printer->SetFont(fonts[0]);
        printer->DrawText(0, 2, QStringLiteral("origin"));
        double y = 10;
        for (const PrinterFont& font : fonts) {
            printer->SetFont(font);
            for (const QString& text : texts) {
                const QString shown =
                    QStringLiteral("%1_%2%3").arg(text).arg(font.size).arg(font.italic ? "i" : "");
                // Measured with the font just set, before the text is drawn, and kept together
                // with the text as shown.
                measured.append({shown, printer->TextWidth(shown)});
                printer->DrawText(30.3, y, shown);
                y += 8;
            }
        }
        printer->EndDocument();
        ASSERT_EQ(printer->Failure(), std::nullopt);
    }
    const QList<testing_support::PdfWord> words = testing_support::ReadPdfWords(PathOf("out.pdf"));
    // One word for each measured text, plus the origin word first.
    ASSERT_EQ(words.size(), measured.size() + 1) << "pdftotext (poppler-utils) read other words";
    // The word drawn at 0 shows where the printable area begins on the paper: about 5 mm from
    // its edge, in whole points of the file.
    ASSERT_EQ(words.front().text, "origin");
    // Later left edges are taken relative to this one, so the margin's position does not count
    // against the placement check.
    const double origin = words.front().box.left();
    EXPECT_NEAR(origin, 5, 0.1);
    for (qsizetype index = 0; index < measured.size(); ++index) {
        const auto& [text, width] = measured[index];
        const testing_support::PdfWord& word = words[index + 1];
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(word.text, text);
        // 30.3 mm is about 85.9 points, not a whole number, yet the position must still hold to a
        // thousandth of a millimetre.
        EXPECT_NEAR(word.box.left() - origin, 30.3, 0.001);
        // By the glyphs' widths in the file, to a thousandth of a millimetre.
        EXPECT_NEAR(word.box.width(), width, 0.001);
    }
}

TEST(DesignFont, ATextMeasuresInProportionToThePointSizeOnEveryPrinter) {
    const QString text = QStringLiteral("24.12.13");
    const double at8 = DesignFont({"ARIAL", 8, false, false}).TextWidthMm(text);
    const double at12 = DesignFont({"ARIAL", 12, false, false}).TextWidthMm(text);
    // 12 points is 1.5 times 8, and the width scales by exactly that factor, to within 1e-9 mm.
    EXPECT_NEAR(at12, 1.5 * at8, 1e-9);
    // A text of eight digit-wide characters in the 8-point font fits a 12 mm column.
    EXPECT_LT(at8, 11);

    QTemporaryDir dir;
    auto pdf = OpenPdfPrinter(dir.filePath(QStringLiteral("out.pdf")));
    ASSERT_NE(pdf, nullptr);
    MissingPrinter missing(QStringLiteral("Office Laser"));
    // The PDF printer and a missing printer both give the design font's width, so a layout
    // measured on either one matches.
    for (Printer* printer : {pdf.get(), static_cast<Printer*>(&missing)}) {
        printer->SetFont({"ARIAL", 8, false, false});
        EXPECT_DOUBLE_EQ(printer->TextWidth(text), at8);
    }
}

TEST_F(PdfPrinterTest, ATextLandsWithItsTopLeftCornerWhereItIsPlaced) {
    constexpr int kDpi = 200;
    // The baseline lies at the placed y plus this ascent, and the H's bottom is compared against
    // it.
    const double ascent = DesignFont(kArial12).AscentMm();
    struct Case {
        PageOrientation orientation;
        double x;
        double y;
    };
    const Case cases[] = {
        {PageOrientation::Portrait, 30, 40},
        {PageOrientation::Portrait, 120.5, 250.5},
        {PageOrientation::Landscape, 200, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const QString name = QStringLiteral("%1.pdf").arg(c.x);
        const QString text = QStringLiteral("HHHH");
        auto printer = Open(name);
        ASSERT_NE(printer, nullptr);
        printer->SetOrientation(c.orientation);
        printer->SetFont(kArial12);
        const double width = printer->TextWidth(text);
        const double height = printer->TextHeight(text);
        printer->DrawText(c.x, c.y, text);
        printer->EndDocument();
        const QList<QImage> pages = Pages(kDpi, name);
        ASSERT_EQ(pages.size(), 1);
        const std::optional<QRectF> ink = InkInPrintableAreaMm(pages[0], kDpi);
        ASSERT_TRUE(ink.has_value());
        // An H stands on the baseline with a small bearing on either side.
        EXPECT_NEAR(ink->left(), c.x, 1);
        EXPECT_NEAR(ink->right(), c.x + width, 1);
        // The H's top falls between the text's top and its baseline. Its bottom sits on the
        // baseline within 0.3 mm, above the full text height.
        EXPECT_GT(ink->top(), c.y);
        EXPECT_LT(ink->top(), c.y + ascent);
        EXPECT_NEAR(ink->bottom(), c.y + ascent, 0.3);
        EXPECT_LT(ink->bottom(), c.y + height);
    }
}

TEST_F(PdfPrinterTest, LinesAreAsWideAsTheDotsAskedAndRectanglesStayUnfilled) {
    constexpr int kDpi = 200;
    // 600 dots to the inch in the PDF.
    struct Case {
        int dots;
        double halfWidth;  // mm
    };
    // 1 dot is 25.4 / 600 ≈ 0.042 mm, half of it about 0.02 mm; 24 dots are 1.016 mm, half 0.508
    // mm. The ink box grows by half the line width on each side.
    const Case cases[] = {{1, 0.02}, {24, 0.508}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots);
        const QString name = QStringLiteral("%1.pdf").arg(c.dots);
        auto printer = Open(name);
        ASSERT_NE(printer, nullptr);
        printer->SetLineWidth(c.dots);
        // The corners are given as (60, 50) and (20, 30), yet the ink spans left 20, top 30, right
        // 60 and bottom 50, so the order of the corners does not matter.
        printer->DrawRectangle(60, 50, 20, 30);
        printer->EndDocument();
        const QList<QImage> pages = Pages(kDpi, name);
        ASSERT_EQ(pages.size(), 1);
        const std::optional<QRectF> ink = InkInPrintableAreaMm(pages[0], kDpi);
        ASSERT_TRUE(ink.has_value());
        const double slack = 0.2;
        EXPECT_NEAR(ink->left(), 20 - c.halfWidth, slack);
        EXPECT_NEAR(ink->top(), 30 - c.halfWidth, slack);
        EXPECT_NEAR(ink->right(), 60 + c.halfWidth, slack);
        EXPECT_NEAR(ink->bottom(), 50 + c.halfWidth, slack);
        // The rectangle's centre, (40, 40) in the printable area, on the paper.
        const QPoint centre(qRound(45 / kMmPerInch * kDpi), qRound(45 / kMmPerInch * kDpi));
        EXPECT_EQ(pages[0].pixel(centre), qRgb(255, 255, 255));
    }
}

TEST_F(PdfPrinterTest, AFileThatCannotReplaceThePathIsAFailure) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
    auto printer = Open(QStringLiteral("sub/out.pdf"));
    ASSERT_NE(printer, nullptr);
    printer->DrawLine(10, 10, 20, 20);
    // The folder goes away under the document, as a pulled USB stick would take it.
    ASSERT_TRUE(QDir(PathOf(QStringLiteral("sub"))).removeRecursively());
    // Ending the document after its folder is gone must show up as a Failure rather than pass
    // silently.
    printer->EndDocument();
    EXPECT_NE(printer->Failure(), std::nullopt);
}

TEST(OpenPdfPrinter, NoDocumentWhereNoFileCanBeCreated) {
    QTemporaryDir dir;
    EXPECT_EQ(OpenPdfPrinter(dir.filePath(QStringLiteral("missing/out.pdf"))), nullptr);
    // A path that is an existing folder cannot become the PDF file either.
    EXPECT_EQ(OpenPdfPrinter(dir.path()), nullptr);
}

// With no real printers, none are installed and there is no default. A printer opened by name
// still measures text, and its failure appears only at the first drawing, quoting the printer's
// name.
TEST(PdfOnlyPrinters, APrinterByNameFailsAtItsFirstDrawingAndNamesIt) {
    PdfOnlyPrinters printers;
    EXPECT_EQ(printers.Installed(), QStringList{});
    EXPECT_EQ(printers.DefaultPrinter(), QString());
    auto printer = printers.OpenPrinter(QStringLiteral("Office Laser"));
    ASSERT_NE(printer, nullptr);
    printer->SetFont(kArial12);
    EXPECT_GT(printer->TextWidth(QStringLiteral("HHHH")), 0);
    EXPECT_EQ(printer->Failure(), std::nullopt);
    printer->DrawText(10, 10, QStringLiteral("x"));
    ASSERT_NE(printer->Failure(), std::nullopt);
    EXPECT_TRUE(printer->Failure()->contains(QStringLiteral("\"Office Laser\"")))
        << printer->Failure()->toStdString();
}

}  // namespace
}  // namespace brantor::platform
