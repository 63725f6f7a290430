#pragma once

#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPen>

#include <functional>
#include <memory>
#include <optional>

#include "platform/print_metrics.h"
#include "platform/printer.h"

class QPainter;

namespace brantor::platform {

// A printer that paints on a paged device (a system printer or a PDF writer) in device pixels
// converted from millimetres: a painter scaled to millimetres would scale the fonts with it.
// Texts are measured and drawn with their font's design metrics (DesignFont), so that a text is
// as wide on the page as it was measured.
// The painter begins at the first drawing, and a new page is started only when something is
// drawn after NewPage.
class PaintedPrinter : public Printer {
  public:
    // Stops a device's print run that has begun, so that ending the painter prints nothing.
    using AbortPrinting = std::function<void(QPagedPaintDevice& device)>;

    // output, when given, is the file the device writes into; it is committed at the end of the
    // document and thrown away when the document is abandoned. abort, when given, is called
    // when a document whose painting began is abandoned.
    explicit PaintedPrinter(std::unique_ptr<QPagedPaintDevice> device,
                            std::unique_ptr<QIODevice> output = nullptr,
                            AbortPrinting abort = nullptr);
    ~PaintedPrinter() override;
    PaintedPrinter(const PaintedPrinter&) = delete;
    PaintedPrinter& operator=(const PaintedPrinter&) = delete;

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
    // Begins the painter or the pending page before something is drawn; false after a failure
    // or the end of the document.
    bool ReadyToDraw();
    QPen LinePen() const;
    double Px(double mm) const;
    void Fail(const QString& why);
    // Ends the painter and throws the output away; used by Abandon and after a failure.
    void ThrowAway();

    std::unique_ptr<QIODevice> output_;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    AbortPrinting abort_;
    DesignFont design_{PrinterFont{}};
    int lineWidthDots_ = 1;
    bool pageWanted_ = false;  // NewPage was asked and nothing drawn since
    bool finished_ = false;    // ended or abandoned: nothing more is drawn or sent
    std::optional<QString> failure_;
};

// A printer that is not there: it measures like an A4 page so that a layout can be made, and its
// first drawing fails with a text that names the printer. Nothing is ever sent.
class MissingPrinter : public Printer {
  public:
    explicit MissingPrinter(const QString& deviceName);

    void SetOrientation(PageOrientation orientation) override { orientation_ = orientation; }
    double PrintableWidth() const override;
    double PrintableHeight() const override;
    void SetFont(const PrinterFont& font) override;
    PrinterFont Font() const override { return design_.Font(); }
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void SetLineWidth(int) override {}
    void DrawText(double, double, const QString&) override { Fail(); }
    void DrawLine(double, double, double, double) override { Fail(); }
    void DrawRectangle(double, double, double, double) override { Fail(); }
    void NewPage() override {}
    void EndDocument() override {}
    void Abandon() override {}
    std::optional<QString> Failure() const override { return failure_; }

  private:
    void Fail();

    QString deviceName_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    DesignFont design_{PrinterFont{}};
    std::optional<QString> failure_;
};

// A PDF document on A4 whose printable area is a laser printer's, the page less 5 mm on every
// side, written through a file that replaces path whole when the document ends; nullptr when
// that file cannot be created.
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
