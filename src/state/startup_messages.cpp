/*
 * Builds the shared message table from the installed translation at start-up, and gives the
 * sentence that names the process holding a port. Without a translation each entry stays its
 * English source text. OptionsMessages starts from this table and replaces its three port entries
 * with the options dialog's own spellings.
 */
#include "state/startup_messages.h"

#include <QCoreApplication>

namespace brantor::state {
namespace {

struct MessageTableTexts {
    // This context differs from the options dialog's, so "No serialport available!" here and that
    // dialog's "No Serialport available !" are translated apart.
    Q_DECLARE_TR_FUNCTIONS(brantor::state::MessageTable)
};

struct PortTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::state::PortMessages)
};

}  // namespace

MessageTable StartupMessages() {
    MessageTable table;
    table.MsgNoPort = MessageTableTexts::tr("No serialport available!");
    table.MsgPortErrorTitle = MessageTableTexts::tr("Error serialport");
    table.MsgNoLinkDemo = MessageTableTexts::tr(
        "No communication possible! Please verify the cable connection and the correct COM port "
        "setting under File/Option!\n"
        "The demo mode with restricted functionality is now activated!");
    table.MsgNoLinkTitle = MessageTableTexts::tr("Error communication ... ");
    table.MsgProjectHeader = MessageTableTexts::tr("Project header:");
    table.MsgCannotOpenFile = MessageTableTexts::tr(
        "Unable to open file. Close other applications if they use this file!");
    table.MsgFileOpenErrorTitle = MessageTableTexts::tr("Error opening file");
    // Some entries are fragments that keep their trailing space or quote; "Print-Job '" and the
    // text beginning "' is not finished" open and close a quotation between them.
    table.MsgPage = MessageTableTexts::tr("Page ");
    table.MsgErrorTitle = MessageTableTexts::tr("Error!");
    table.MsgErrPrint1Col = MessageTableTexts::tr("Error in print_1 column(): ");
    table.MsgErrPrDialogEnd = MessageTableTexts::tr("Error in PrDialog_End(): ");
    table.MsgPrintErrorTitle = MessageTableTexts::tr("Print error");
    table.MsgPrintJob = MessageTableTexts::tr("Print-Job '");
    table.MsgJobNotFinished =
        MessageTableTexts::tr("' is not finished now.\nPlease finish or cancel this job first!");
    table.MsgErrPrintAt = MessageTableTexts::tr("Error in PrintAt(): ");
    table.MsgErrPrintColHeader = MessageTableTexts::tr("Error in PrintColHeader(): ");
    table.MsgErrPrintCRLF = MessageTableTexts::tr("Error in PrintCRLF(): ");
    table.MsgErrPrintPageHeader = MessageTableTexts::tr("Error in PrintPageHeader(): ");
    return table;
}

QString PortHolderText() {
    // %1 is later filled with the holder's name through QString::arg.
    return PortTexts::tr("The port is in use by %1.");
}

}  // namespace brantor::state
