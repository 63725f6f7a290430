#pragma once

#include <QPen>

#include <memory>
#include <optional>

#include "platform/printer.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace brantor::platform {

// A printer that paints on a paged device (a system printer or a PDF writer) in device pixels
// converted from millimetres: a painter scaled to millimetres would scale the fonts with it.
// The painter begins at the first drawing, and a new page is started only when something is
// drawn after NewPage.
class PaintedPrinter : public Printer {
  public:
    // output, when given, is the file the device writes into; it is committed at the end of the
    // document and thrown away when the document is abandoned.
    explicit PaintedPrinter(std::unique_ptr<QPagedPaintDevice> device,
                            std::unique_ptr<QIODevice> output = nullptr);
    ~PaintedPrinter() override;

    void SetOrientation(PageOrientation orientation) override;
    double PrintableWidth() const override;
    double PrintableHeight() const override;
    void SetFont(const PrinterFont& font) override;
    PrinterFont Font() const override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void SetLineWidth(int dots) override;
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDocument() override;
    void Abandon() override;
    std::optional<QString> Failure() const override;

  private:
    // Begins the painter or the pending page before something is drawn; false after a failure.
    bool ReadyToDraw();

    std::unique_ptr<QIODevice> output_;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    PrinterFont font_;
    int lineWidthDots_ = 1;
    bool pageWanted_ = false;  // NewPage was asked and nothing drawn since
    std::optional<QString> failure_;
};

// A PDF document on A4 with the whole page printable, written through a file that replaces
// path whole when the document ends; nullptr when that file cannot be created.
std::unique_ptr<Printer> OpenPdfPrinter(const QString& path);

// Printers without a printer: PDF files only. For the command-line tool, which has no printer
// dialog and no widgets.
class PdfOnlyPrinters : public Printers {
  public:
    QStringList Installed() override { return {}; }
    QString DefaultPrinter() override { return {}; }
    std::unique_ptr<Printer> OpenPrinter(const QString& deviceName) override;
    std::unique_ptr<Printer> OpenPdf(const QString& path) override { return OpenPdfPrinter(path); }
};

}  // namespace brantor::platform
