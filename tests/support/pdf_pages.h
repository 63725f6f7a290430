#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace brantor::testing_support {

// The pages of a PDF file rendered to images at that resolution (by pdftoppm); empty when the
// file cannot be rendered.
QList<QImage> RenderPdfPages(const QString& pdfPath, int dpi);

// Pixels that are not white: ink on the page.
int InkedPixels(const QImage& page);

// The box around the pixels that are not white, in mm from the page's top left corner, for a
// page rendered at dpi; nullopt on a blank page. A line thinner than a pixel comes out as one
// light grey pixel.
std::optional<QRectF> InkBoxMm(const QImage& page, int dpi);

// A word as a PDF viewer reads it from the file: its text and the box of its glyphs in mm from
// the page's top left corner. The box runs from the first glyph's origin to the end of the last
// glyph's advance, as the file's own font widths give them.
struct PdfWord {
    int page = 0;  // from 1
    QString text;
    QRectF box;
};

// The words of a PDF file in reading order (by pdftotext); empty when the file cannot be read.
QList<PdfWord> ReadPdfWords(const QString& pdfPath);

}  // namespace brantor::testing_support
