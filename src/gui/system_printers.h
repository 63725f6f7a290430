#pragma once

#include "platform/printer.h"

namespace brantor::gui {

// The printers installed on this system (through the system's print service) and PDF files.
class SystemPrinters : public platform::Printers {
  public:
    QStringList Installed() override;
    QString DefaultPrinter() override;
    std::unique_ptr<platform::Printer> OpenPrinter(const QString& deviceName) override;
    std::unique_ptr<platform::Printer> OpenPdf(const QString& path) override;
};

}  // namespace brantor::gui
