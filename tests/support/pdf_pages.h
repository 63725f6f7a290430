#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace brantor::testing_support {

// The pages of a PDF file rendered to images at that resolution (by pdftoppm); empty when the
// file cannot be rendered.
QList<QImage> RenderPdfPages(const QString& pdfPath, int dpi);

// Pixels that are not white: ink on the page.
int InkedPixels(const QImage& page);

}  // namespace brantor::testing_support
