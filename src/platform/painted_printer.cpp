#include "platform/painted_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTransform>

#include "platform/print_metrics.h"

namespace brantor::platform {
namespace {

// PDF pages are laid out at a printer's resolution, so that lines are as many dots wide as on
// paper.
constexpr int kPdfDpi = 600;
// The printable area of a PDF page is that of a typical laser printer, the page less this on
// every side, so that a layout sits on the PDF's page where it sits on paper.
constexpr double kPdfUnprintableMm = 5;
constexpr double kA4Width = 210;
constexpr double kA4Height = 297;

}  // namespace

PaintedPrinter::PaintedPrinter(std::unique_ptr<QPagedPaintDevice> device,
                               std::unique_ptr<QIODevice> output, AbortPrinting abort)
    : output_(std::move(output)), device_(std::move(device)), abort_(std::move(abort)) {}

PaintedPrinter::~PaintedPrinter() {
    Abandon();
}

void PaintedPrinter::SetOrientation(PageOrientation orientation) {
    if (painter_ || finished_) return;
    device_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

double PaintedPrinter::PrintableWidth() const {
    return MmFromPixels(device_->width(), *device_);
}

double PaintedPrinter::PrintableHeight() const {
    return MmFromPixels(device_->height(), *device_);
}

void PaintedPrinter::SetFont(const PrinterFont& font) {
    if (font != design_.Font()) design_ = DesignFont(font);
}

PrinterFont PaintedPrinter::Font() const {
    return design_.Font();
}

double PaintedPrinter::TextWidth(const QString& text) const {
    return design_.TextWidthMm(text);
}

double PaintedPrinter::TextHeight(const QString&) const {
    return design_.HeightMm();
}

void PaintedPrinter::SetLineWidth(int dots) {
    lineWidthDots_ = dots;
    if (painter_ && painter_->isActive()) painter_->setPen(LinePen());
}

void PaintedPrinter::DrawText(double x, double y, const QString& text) {
    if (!ReadyToDraw()) return;
    // In the font that measured the text, scaled to the point size, with the origin on the
    // baseline: the caller places the text by its top. Everything else is drawn unscaled.
    const double scale = Px(design_.MmPerPixel());
    painter_->setTransform(QTransform(scale, 0, 0, scale, Px(x), Px(y + design_.AscentMm())));
    painter_->setFont(design_.QtFont());
    painter_->drawText(QPointF(0, 0), text);
    painter_->resetTransform();
}

void PaintedPrinter::DrawLine(double x1, double y1, double x2, double y2) {
    if (!ReadyToDraw()) return;
    painter_->drawLine(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2)));
}

void PaintedPrinter::DrawRectangle(double x1, double y1, double x2, double y2) {
    if (!ReadyToDraw()) return;
    painter_->drawRect(QRectF(QPointF(Px(x1), Px(y1)), QPointF(Px(x2), Px(y2))).normalized());
}

void PaintedPrinter::NewPage() {
    // Only once painting has begun: the device's first page is the first one drawn on.
    if (painter_ && !failure_ && !finished_) pageWanted_ = true;
}

void PaintedPrinter::EndDocument() {
    if (finished_) return;
    finished_ = true;
    if (failure_) {
        ThrowAway();
        return;
    }
    // Nothing drawn: nothing sent, and the output file is not created.
    if (!painter_ || !painter_->isActive()) return;
    if (!painter_->end()) {
        Fail(QStringLiteral("The document could not be finished."));
        ThrowAway();
        return;
    }
    if (auto* file = qobject_cast<QSaveFile*>(output_.get())) {
        if (!file->commit())
            Fail(QStringLiteral("The file could not be written: %1").arg(file->errorString()));
    } else if (output_) {
        output_->close();
    }
}

void PaintedPrinter::Abandon() {
    if (finished_) return;
    finished_ = true;
    ThrowAway();
}

std::optional<QString> PaintedPrinter::Failure() const {
    return failure_;
}

bool PaintedPrinter::ReadyToDraw() {
    if (finished_ || failure_) return false;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(device_.get())) {
            Fail(QStringLiteral("Printing could not be started."));
            return false;
        }
        painter_->setPen(LinePen());
        painter_->setBrush(Qt::NoBrush);
        return true;
    }
    if (pageWanted_) {
        pageWanted_ = false;
        if (!device_->newPage()) {
            Fail(QStringLiteral("A new page could not be started."));
            return false;
        }
    }
    return true;
}

QPen PaintedPrinter::LinePen() const {
    QPen pen(Qt::black);
    pen.setWidth(lineWidthDots_);
    // A cosmetic pen is one screen pixel wide whatever is asked.
    pen.setCosmetic(false);
    return pen;
}

double PaintedPrinter::Px(double mm) const {
    return PixelsFromMm(mm, *device_);
}

void PaintedPrinter::Fail(const QString& why) {
    if (!failure_) failure_ = why;
}

void PaintedPrinter::ThrowAway() {
    if (painter_ && painter_->isActive()) {
        if (abort_) abort_(*device_);
        painter_->end();
    }
    // The temporary file goes with the save file; the file at the path stays as it was.
    if (auto* file = qobject_cast<QSaveFile*>(output_.get())) file->cancelWriting();
}

MissingPrinter::MissingPrinter(const QString& deviceName) : deviceName_(deviceName) {}

double MissingPrinter::PrintableWidth() const {
    return orientation_ == PageOrientation::Portrait ? kA4Width : kA4Height;
}

double MissingPrinter::PrintableHeight() const {
    return orientation_ == PageOrientation::Portrait ? kA4Height : kA4Width;
}

void MissingPrinter::SetFont(const PrinterFont& font) {
    if (font != design_.Font()) design_ = DesignFont(font);
}

double MissingPrinter::TextWidth(const QString& text) const {
    return design_.TextWidthMm(text);
}

double MissingPrinter::TextHeight(const QString&) const {
    return design_.HeightMm();
}

void MissingPrinter::Fail() {
    if (!failure_) failure_ = QStringLiteral("There is no printer named \"%1\".").arg(deviceName_);
}

std::unique_ptr<Printer> OpenPdfPrinter(const QString& path) {
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) return nullptr;
    auto writer = std::make_unique<QPdfWriter>(file.get());
    writer->setResolution(kPdfDpi);
    const QMarginsF unprintable(kPdfUnprintableMm, kPdfUnprintableMm, kPdfUnprintableMm,
                                kPdfUnprintableMm);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, unprintable,
                                      QPageLayout::Millimeter));
    return std::make_unique<PaintedPrinter>(std::move(writer), std::move(file));
}

std::unique_ptr<Printer> PdfOnlyPrinters::OpenPrinter(const QString& deviceName) {
    return std::make_unique<MissingPrinter>(deviceName);
}

}  // namespace brantor::platform
