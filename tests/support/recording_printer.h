#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/print_metrics.h"
#include "platform/printer.h"

namespace brantor::testing_support {

// One thing a printer was asked to do, in mm: a text (x, y, text, font), a line or rectangle
// (x, y to x2, y2, lineWidth), a page break, the end of the document or its abandoning.
struct PrintedItem {
    enum class Kind { Text, Line, Rectangle, NewPage, End, Abandon };
    Kind kind = Kind::Text;
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
    QString text;
    platform::PrinterFont font;
    int lineWidth = 0;
};
using PrintLog = QList<PrintedItem>;

// The texts of a log in order; those of one page (from 1) only.
QStringList Texts(const PrintLog& log);
QStringList TextsOnPage(const PrintLog& log, int page);
// The drawn items of one page (texts, lines, rectangles).
PrintLog ItemsOnPage(const PrintLog& log, int page);
// Pages that something was drawn on: a page break counts only when drawing followed it.
int PagesDrawn(const PrintLog& log);

// Records what is printed into a log, measuring texts as a printer does, with the fonts' design
// metrics. The printable area is A4; failAtDrawing makes that drawing (counted from 1) and all
// later ones fail, as a printer that goes away would.
class RecordingPrinter : public platform::Printer {
  public:
    explicit RecordingPrinter(std::shared_ptr<PrintLog> log = std::make_shared<PrintLog>());

    void SetOrientation(platform::PageOrientation orientation) override {
        orientation_ = orientation;
    }
    double PrintableWidth() const override;
    double PrintableHeight() const override;
    void SetFont(const platform::PrinterFont& font) override;
    platform::PrinterFont Font() const override { return design_.Font(); }
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void SetLineWidth(int dots) override { lineWidth_ = dots; }
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRectangle(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDocument() override;
    void Abandon() override;
    std::optional<QString> Failure() const override { return failure_; }

    std::optional<int> failAtDrawing;
    std::shared_ptr<PrintLog> log;

  private:
    void Draw(PrintedItem item);

    platform::PageOrientation orientation_ = platform::PageOrientation::Portrait;
    platform::DesignFont design_{platform::PrinterFont{}};
    int lineWidth_ = 1;
    int drawings_ = 0;
    std::optional<QString> failure_;
};

// Printers for tests: the installed names and the default as set; every document opened is a
// RecordingPrinter whose log is kept in documents. A PDF path in unwritablePaths cannot be
// created.
class RecordingPrinters : public platform::Printers {
  public:
    QStringList Installed() override { return installed; }
    QString DefaultPrinter() override { return defaultPrinter; }
    std::unique_ptr<platform::Printer> OpenPrinter(const QString& deviceName) override;
    std::unique_ptr<platform::Printer> OpenPdf(const QString& path) override;

    QStringList installed;
    QString defaultPrinter;
    QStringList unwritablePaths;
    std::optional<int> failAtDrawing;  // for every document opened from now on

    struct Document {
        QString target;  // the device name, or "pdf:" + the path
        std::shared_ptr<PrintLog> log;
    };
    QList<Document> documents;

  private:
    std::unique_ptr<platform::Printer> Open(const QString& target);
};

}  // namespace brantor::testing_support
