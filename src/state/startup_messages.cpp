#include "state/startup_messages.h"

namespace brantor::state {

MessageTable StartupMessages(int language) {
    const auto text = [language](const char* german, const char* english) {
        return ByLanguage(language, QString::fromUtf8(german), QString::fromUtf8(english));
    };
    MessageTable table;
    table.MsgNoPort = text("Kein Serialport verfügbar!", "No serialport available!");
    table.MsgPortErrorTitle = text("Fehler Serialport", "Error serialport");
    table.MsgNoLinkDemo = text(
        "Keine Kommunikation möglich! Bitte überprüfen Sie die Kabelverbindung und unter "
        "Datei/Optionen die korrekte Einstellung des COM Ports!\n"
        "Die Fernsteuerung startet im Demo Modus mit eingeschränkter Funktionalität!",
        "No communication possible! Please verify the cable connection and the correct COM port "
        "setting under File/Option!\n"
        "The demo mode with restricted functionality is now activated!");
    table.MsgNoLinkTitle = text("Fehler Kommunikation ... ", "Error communication ... ");
    table.MsgProjectHeader = text("Projektkopf:", "Project header:");
    table.MsgFileOpenSuffix = text(" eröffnen", " file open");
    table.MsgCannotOpenFile = text(
        "Datei kann nicht geöffnet werden. Falls andere Anwendungen diese Datei bearbeiten, "
        "diese schliessen!",
        "Unable to open file. Close other applications if they use this file!");
    table.MsgFileOpenErrorTitle = text("Fehler Datei öffnen", "Error opening file");
    table.MsgPage = text("Seite ", "Page ");
    table.MsgErrorTitle = text("Fehler!", "Error!");
    table.MsgErrPrint1Col = text("Fehler in Print_1Spalte(): ", "Error in print_1 column(): ");
    table.MsgErrPrDialogEnd = text("Fehler in PrDialog_End(): ", "Error in PrDialog_End(): ");
    table.MsgPrintErrorTitle = text("Print Fehler", "Print error");
    table.MsgPrintJob = text("Print-Auftrag '", "Print-Job '");
    table.MsgJobNotFinished =
        text("' ist noch nicht beendet.\nBitte diesen Auftrag zuerst beenden oder abbrechen!",
             "' is not finished now.\nPlease finish or cancel this job first!");
    table.MsgErrPrintAt = text("Fehler in PrintAt(): ", "Error in PrintAt(): ");
    table.MsgErrPrintColHeader =
        text("Fehler in PrintColHeader(): ", "Error in PrintColHeader(): ");
    table.MsgErrPrintCRLF = text("Fehler in PrintCRLF(): ", "Error in PrintCRLF(): ");
    table.MsgErrPrintPageHeader =
        text("Fehler in PrintPageHeader(): ", "Error in PrintPageHeader(): ");
    return table;
}

QString PortHolderText(int language, const QString& holder) {
    const QString text = ByLanguage(language, QString::fromUtf8("Der Port wird von %1 benutzt."),
                                    QStringLiteral("The port is in use by %1."));
    return text.isEmpty() ? text : text.arg(holder);
}

}  // namespace brantor::state
