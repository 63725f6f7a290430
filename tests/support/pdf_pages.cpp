/*
 * Renders a PDF to one image per page by running pdftoppm into a temporary folder, measures ink on
 * those images, and reads word boxes from the XHTML bounding-box output of pdftotext. Each
 * converter is waited on for up to a minute, and a timeout or a nonzero exit gives an empty list.
 * Pixel results become mm through the dpi the page was rendered at; word boxes become mm through
 * 72 points per inch.
 */
#include "support/pdf_pages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace brantor::testing_support {
namespace {

constexpr double kMmPerInch = 25.4;
// A point is 1/72 inch, so one point is 25.4 / 72, about 0.353 mm.
constexpr double kMmPerPoint = kMmPerInch / 72;

}  // namespace

QList<QImage> RenderPdfPages(const QString& pdfPath, int dpi) {
    // The folder and its PNG files are removed when this function returns; each QImage has loaded
    // its file before then.
    const QTemporaryDir folder;
    QProcess renderer;
    // pdftoppm writes each page as the "page" prefix plus a number and ".png" in the folder, which
    // the pattern below matches.
    renderer.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdfPath,
                    folder.filePath(QStringLiteral("page"))});
    // A failed start, a run past 60 s or a nonzero exit code all give the same empty list as a
    // file with no pages.
    if (!renderer.waitForFinished(60000) || renderer.exitCode() != 0) return {};
    QList<QImage> pages;
    const QDir dir(folder.path());
    // pdftoppm numbers the pages with as many digits as the last page needs: sorted by name.
    for (const QString& name :
         dir.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages.append(QImage(dir.filePath(name)));
    return pages;
}

int InkedPixels(const QImage& page) {
    int inked = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    return inked;
}

std::optional<QRectF> InkBoxMm(const QImage& page, int dpi) {
    // Grey gives one byte per pixel to compare; values of 250 and above count as paper, so faint
    // antialiasing at the edges is ignored.
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    // The box starts inverted, with left and top past the far edge and right and bottom at -1;
    // right still at -1 after the scan means no dark pixel.
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] >= 250) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    const auto mm = [dpi](int pixels) { return pixels * kMmPerInch / dpi; };
    // right + 1 and bottom + 1 take in the last pixel's full width: at 300 dpi a single dark pixel
    // at x = 0 spans 0 to about 0.085 mm.
    return QRectF(QPointF(mm(left), mm(top)), QPointF(mm(right + 1), mm(bottom + 1)));
}

QList<PdfWord> ReadPdfWords(const QString& pdfPath) {
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    // XHTML: <page> elements holding <word xMin= yMin= xMax= yMax=> elements, in points.
    QXmlStreamReader xml(reader.readAllStandardOutput());
    QList<PdfWord> words;
    // Counted up at each page element, so words carry page numbers from 1.
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") ++page;
        if (xml.name() != u"word") continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto mm = [&attributes](const char* name) {
            // For example, an xMin of 72 points becomes 25.4 mm.
            return attributes.value(QLatin1StringView(name)).toDouble() * kMmPerPoint;
        };
        const QRectF box(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
        // readElementText reads on to the word's end element, so the loop carries on after it.
        words.append({page, xml.readElementText(), box});
    }
    // A parse error anywhere discards every word already collected.
    return xml.hasError() ? QList<PdfWord>{} : words;
}

}  // namespace brantor::testing_support
