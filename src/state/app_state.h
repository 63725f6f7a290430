#pragma once

#include <QString>

namespace brantor::state {

// Shared texts of the user interface, filled from the translation of the chosen language at
// start-up and refilled by the options dialog.
struct MessageTable {
    QString MsgNoPort;
    QString MsgPortErrorTitle;
    QString MsgNoLinkDemo;
    QString MsgNoLinkTitle;
    QString MsgProjectHeader;
    QString MsgCannotOpenFile;
    QString MsgFileOpenErrorTitle;
    QString MsgPage;
    QString MsgErrorTitle;
    QString MsgErrPrint1Col;
    QString MsgErrPrDialogEnd;
    QString MsgPrintErrorTitle;
    QString MsgPrintJob;
    QString MsgJobNotFinished;
    QString MsgErrPrintAt;
    QString MsgErrPrintColHeader;
    QString MsgErrPrintCRLF;
    QString MsgErrPrintPageHeader;

    bool operator==(const MessageTable&) const = default;
};

inline constexpr int kGerman = 1;
inline constexpr int kEnglish = 2;

// The options, about and panel windows open this far right of and below the main window's
// restored place (twips).
inline constexpr int kSecondaryWindowOffset = 300;

// Program-wide state that every window reads; created once by main and passed by reference.
struct AppState {
    int Language = kGerman;
    MessageTable Messages;
    int WindowX = 0;  // twips, as restored at start-up
    int WindowY = 0;
    int FirmwareCode = 0;
    bool ManualFirmwareUpdate = false;
    QString ProfileDrive;
    QString ProfilePath;
    QString ProfileFileName;
};

}  // namespace brantor::state
