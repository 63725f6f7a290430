/*
 * Implements a printer double that appends each drawing call as a PrintedItem to a shared log, and
 * a printer set that hands out such printers and keeps their logs by target. The page size swaps
 * A4 width and height by orientation, and text is measured with the current DesignFont. Once the
 * drawing count reaches failAtDrawing, a failure is stored and later drawings, page breaks and end
 * markers are no longer logged, while Abandon still is. Free functions split a log into texts and
 * pages and count the pages that were actually drawn on.
 */
#include "support/recording_printer.h"

namespace brantor::testing_support {
namespace {

constexpr double kA4Width = 210;
constexpr double kA4Height = 297;

PrintedItem Marker(PrintedItem::Kind kind) {
    PrintedItem item;
    item.kind = kind;
    return item;
}

// These three kinds put something on the page; the other kinds are markers.
bool IsDrawing(PrintedItem::Kind kind) {
    return kind == PrintedItem::Kind::Text || kind == PrintedItem::Kind::Line ||
           kind == PrintedItem::Kind::Rectangle;
}

}  // namespace

QStringList Texts(const PrintLog& log) {
    QStringList texts;
    for (const PrintedItem& item : log)
        if (item.kind == PrintedItem::Kind::Text) texts.append(item.text);
    return texts;
}

PrintLog ItemsOnPage(const PrintLog& log, int page) {
    PrintLog items;
    // Pages count from 1, and each NewPage marker starts the next one; the marker itself is never
    // returned.
    int current = 1;
    for (const PrintedItem& item : log) {
        if (item.kind == PrintedItem::Kind::NewPage) ++current;
        if (current == page && IsDrawing(item.kind)) items.append(item);
    }
    return items;
}

QStringList TextsOnPage(const PrintLog& log, int page) {
    return Texts(ItemsOnPage(log, page));
}

int PagesDrawn(const PrintLog& log) {
    // Text, NewPage, NewPage, Line counts 2, because the first break had nothing drawn before the
    // second; a log of markers only counts 0.
    int pages = 0;
    bool pageStarted = false;
    for (const PrintedItem& item : log) {
        if (item.kind == PrintedItem::Kind::NewPage) pageStarted = false;
        if (IsDrawing(item.kind) && !pageStarted) {
            pageStarted = true;
            ++pages;
        }
    }
    return pages;
}

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintLog> log) : log(std::move(log)) {}

double RecordingPrinter::PrintableWidth() const {
    return orientation_ == platform::PageOrientation::Portrait ? kA4Width : kA4Height;
}

double RecordingPrinter::PrintableHeight() const {
    return orientation_ == platform::PageOrientation::Portrait ? kA4Height : kA4Width;
}

void RecordingPrinter::SetFont(const platform::PrinterFont& font) {
    // A DesignFont is built only when the font differs, so setting the same font again keeps the
    // existing one.
    if (font != design_.Font()) design_ = platform::DesignFont(font);
}

double RecordingPrinter::TextWidth(const QString& text) const {
    return design_.TextWidthMm(text);
}

double RecordingPrinter::TextHeight(const QString&) const {
    return design_.HeightMm();
}

void RecordingPrinter::Draw(PrintedItem item) {
    // After a failure nothing more is counted or logged.
    if (failure_) return;
    ++drawings_;
    // With failAtDrawing at 3, the first two drawings are logged, and the third sets the failure
    // and is dropped.
    if (failAtDrawing && drawings_ >= *failAtDrawing) {
        failure_ = QStringLiteral("The printer went away");
        return;
    }
    // The font and line width in force at the call overwrite whatever the item carried.
    item.font = design_.Font();
    item.lineWidth = lineWidth_;
    log->append(item);
}

void RecordingPrinter::DrawText(double x, double y, const QString& text) {
    // Fields in order: kind, x, y, x2, y2, text, font, lineWidth; Draw fills in the last two.
    Draw({PrintedItem::Kind::Text, x, y, 0, 0, text, {}, 0});
}

void RecordingPrinter::DrawLine(double x1, double y1, double x2, double y2) {
    Draw({PrintedItem::Kind::Line, x1, y1, x2, y2, {}, {}, 0});
}

void RecordingPrinter::DrawRectangle(double x1, double y1, double x2, double y2) {
    Draw({PrintedItem::Kind::Rectangle, x1, y1, x2, y2, {}, {}, 0});
}

void RecordingPrinter::NewPage() {
    if (!failure_) log->append(Marker(PrintedItem::Kind::NewPage));
}

void RecordingPrinter::EndDocument() {
    if (!failure_) log->append(Marker(PrintedItem::Kind::End));
}

void RecordingPrinter::Abandon() {
    // Logged even after a failure, so a test can see that the job was abandoned.
    log->append(Marker(PrintedItem::Kind::Abandon));
}

std::unique_ptr<platform::Printer> RecordingPrinters::Open(const QString& target) {
    // Each printer gets a fresh log of its own; documents keeps a shared pointer to it, so the log
    // outlives the printer.
    auto printer = std::make_unique<RecordingPrinter>();
    // Copied when the document opens, so a later change to failAtDrawing affects only documents
    // opened after it.
    printer->failAtDrawing = failAtDrawing;
    documents.append({target, printer->log});
    return printer;
}

std::unique_ptr<platform::Printer> RecordingPrinters::OpenPrinter(const QString& deviceName) {
    return Open(deviceName);
}

std::unique_ptr<platform::Printer> RecordingPrinters::OpenPdf(const QString& path) {
    // Gives nullptr and records no document.
    if (unwritablePaths.contains(path)) return nullptr;
    return Open(QStringLiteral("pdf:") + path);
}

}  // namespace brantor::testing_support
