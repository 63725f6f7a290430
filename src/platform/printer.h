#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace brantor::platform {

enum class PageOrientation { Portrait = 1, Landscape = 2 };

// A font as the print engine selects it: face, size in points, bold, italic.
struct PrinterFont {
    QString face;
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool operator==(const PrinterFont&) const = default;
};

// One printed document, laid out in millimetres from the top left corner of the printable area.
// A text is placed by its top left corner; its height is the line height of the current font.
// A page begins only when something is drawn on it, so that a document ended right after
// NewPage has no blank last page, and one with nothing drawn sends nothing.
// Drawing does not throw: the first failure (the device cannot be opened, a write fails) is kept
// and Failure() tells it; whatever is asked after that does nothing.
class Printer {
  public:
    virtual ~Printer() = default;
    // Before the first drawing only.
    virtual void SetOrientation(PageOrientation orientation) = 0;
    virtual double PrintableWidth() const = 0;   // mm
    virtual double PrintableHeight() const = 0;  // mm
    virtual void SetFont(const PrinterFont& font) = 0;
    virtual PrinterFont Font() const = 0;
    // In the current font, mm.
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    // Lines and rectangles drawn from now on are this many device dots wide.
    virtual void SetLineWidth(int dots) = 0;
    virtual void DrawText(double x, double y, const QString& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // An unfilled rectangle between two corners.
    virtual void DrawRectangle(double x1, double y1, double x2, double y2) = 0;
    // What is drawn next goes on a new page.
    virtual void NewPage() = 0;
    // Ends the document: a printer prints it, a file is written whole. Nothing drawn, nothing
    // sent (and no file).
    virtual void EndDocument() = 0;
    // Throws the document away: nothing is printed, an existing file stays as it was.
    virtual void Abandon() = 0;
    virtual std::optional<QString> Failure() const = 0;
};

// The system's printers, and PDF files as a printer of their own.
class Printers {
  public:
    virtual ~Printers() = default;
    // The installed printers' device names, in the system's order.
    virtual QStringList Installed() = 0;
    // The system's default printer; "" when none is installed.
    virtual QString DefaultPrinter() = 0;
    // A document on the installed printer of that name; when it cannot print, its Failure says
    // why at the first drawing.
    virtual std::unique_ptr<Printer> OpenPrinter(const QString& deviceName) = 0;
    // A PDF document on A4 with the whole page printable, written whole to path when it ends;
    // nullptr when the file cannot be created there.
    virtual std::unique_ptr<Printer> OpenPdf(const QString& path) = 0;
};

}  // namespace brantor::platform
