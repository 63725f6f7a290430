#pragma once

#include "platform/printer.h"

namespace brantor::platform {

// The printers installed on this system (through the system's print service) and PDF files.
class SystemPrinters : public Printers {
  public:
    QStringList Installed() override;
    QString DefaultPrinter() override;
    std::unique_ptr<Printer> OpenPrinter(const QString& deviceName) override;
    std::unique_ptr<Printer> OpenPdf(const QString& path) override;
};

}  // namespace brantor::platform
