#include "support/pdf_pages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace brantor::testing_support {

QList<QImage> RenderPdfPages(const QString& pdfPath, int dpi) {
    const QTemporaryDir folder;
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdfPath,
                    folder.filePath(QStringLiteral("page"))});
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

}  // namespace brantor::testing_support
