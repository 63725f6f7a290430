#pragma once

#include <QString>

#include <array>
#include <optional>

#include "platform/printer.h"

namespace brantor::print {

// JobStatus values.
inline constexpr int kDialogOpening = 0;
inline constexpr int kPageByPage = 1;   // print one page, then ask again
inline constexpr int kPrintAll = 2;     // print all pages, or export into the file
inline constexpr int kCancelled = 255;  // cancelled, refused or failed: nothing more is printed

enum class ColumnAlign { Left = 0, Right = 1, Centred = 2 };

// One entry of the column table; mm.
struct Column {
    int ColX = 0;
    int ColWidth = 0;
    ColumnAlign ColAlign = ColumnAlign::Left;
    QString ColText;
    bool operator==(const Column&) const = default;
};

// 16 left edges: columns 0 to 14 can be defined, the last edge closes column 14.
inline constexpr int kColumnEntries = 16;

// The printer a job goes to: an installed printer by its device name, or a PDF file.
struct PrinterChoice {
    QString deviceName;  // "" for a PDF file
    bool IsPdf() const { return deviceName.isEmpty(); }
    bool operator==(const PrinterChoice&) const = default;
};

// The state of the one print job there is; it lives as long as the program, so that the printer
// chosen in one job is the current printer of the next.
struct JobState {
    QString JobName;
    bool JobActive = false;
    int JobStatus = kDialogOpening;
    int PageNo = 0;
    bool FileMode = false;
    QString ExportFileName;
    QString DefaultExportName;  // the export file name offered, "CB7.CSV"
    QString DefaultPdfName;     // the PDF file name offered, "CB7.pdf"
    // The titles of the export and PDF file dialogs, which say what is saved.
    QString ExportDialogTitle;  // "Protokoll exportieren: CB7"
    QString PdfDialogTitle;     // "Protokoll als PDF speichern: CB7"
    // The folder the export and PDF file dialogs start in ("" for the working folder), and the
    // file the job writes into, the export file or the PDF ("" for a printer).
    QString FileFolder;
    QString TargetFile;
    QString FileSep;  // written before the next cell in file mode: "" or ";"
    double CurY = 0;  // mm
    int LeftMargin = 0;
    int RightMargin = 0;
    int TopMargin = 0;
    int BottomLimit = 0;
    platform::PrinterFont HeaderFont;
    platform::PrinterFont ColHeaderFont;
    platform::PrinterFont BodyFont;
    std::array<Column, kColumnEntries> Columns{};
    int ColCount = 0;
    bool ColHasText = false;
    // Set at the first job: the system's default printer, or a PDF file when none is installed.
    std::optional<PrinterChoice> CurrentPrinter;
};

}  // namespace brantor::print
