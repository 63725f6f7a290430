/*
 * Lists the system's printers through QPrinterInfo and hands out platform::Printer objects. An
 * unknown device name gives a MissingPrinter, and a known one a high-resolution QPrinter wrapped
 * in a PaintedPrinter. PDF output goes to platform::OpenPdfPrinter.
 */
#include "gui/system_printers.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/painted_printer.h"

namespace brantor::gui {

using platform::Printer;

QStringList SystemPrinters::Installed() {
    QStringList names;
    for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters())
        names.append(printer.printerName());
    return names;
}

QString SystemPrinters::DefaultPrinter() {
    // A null QPrinterInfo when none is installed: its name is "".
    return QPrinterInfo::defaultPrinter().printerName();
}

std::unique_ptr<Printer> SystemPrinters::OpenPrinter(const QString& deviceName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull()) return std::make_unique<platform::MissingPrinter>(deviceName);
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // The abort callback casts the device back to the QPrinter it was given here, to stop the job.
    return std::make_unique<platform::PaintedPrinter>(
        std::move(printer), nullptr,
        [](QPagedPaintDevice& device) { static_cast<QPrinter&>(device).abort(); });
}

std::unique_ptr<Printer> SystemPrinters::OpenPdf(const QString& path) {
    return platform::OpenPdfPrinter(path);
}

}  // namespace brantor::gui
