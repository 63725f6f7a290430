/*
 * Builds the options dialog's texts and the serial-port error messages from the installed
 * translation. OptionsMessages starts from the start-up table and overwrites its three port
 * entries. CurrentPortTestTexts bundles the port-changed pieces with the cause sentences, and
 * PortChangedText and WithPortCauses then join those bundles, the port numbers and what
 * SerialDeviceQueries reported into the final message.
 */
#include "shell/options_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "state/startup_messages.h"

namespace brantor::shell {
namespace {

// The options dialog's messages, shown through the program's state and the main window too.
struct OptionsDialogTexts {
    // Translations are looked up under the options dialog's class name as context, not under this
    // struct's name.
    Q_DECLARE_TR_FUNCTIONS(brantor::shell::Frm_Optionen)
};

struct PortCauseSentences {
    Q_DECLARE_TR_FUNCTIONS(brantor::shell::PortCauses)
};

}  // namespace

// Unqualified: lupdate loses the context of tr() in a function whose return type is qualified.
using state::MessageTable;

MessageTable OptionsMessages() {
    MessageTable table = state::StartupMessages();
    table.MsgNoPort = OptionsDialogTexts::tr("No Serialport available !");
    table.MsgPortErrorTitle = OptionsDialogTexts::tr("Error Serialport");
    table.MsgNoLinkTitle = OptionsDialogTexts::tr("Error communication ...");
    return table;
}

PortCauseTexts CurrentPortCauseTexts() {
    return {PortCauseSentences::tr("You lack read or write permission for %1."),
            PortCauseSentences::tr("You lack read or write permission for %1 (group %2)."),
            state::PortHolderText()};
}

PortTestTexts CurrentPortTestTexts() {
    return {OptionsDialogTexts::tr("Port No "),
            OptionsDialogTexts::tr(" is not available! Port No = "),
            OptionsDialogTexts::tr("Port not available"), CurrentPortCauseTexts()};
}

QString PortChangedText(const PortTestTexts& texts, int chosen, int opened) {
    // With chosen 3 and opened 4 the result is prefix, "3", middle, "4"; the pieces carry their
    // own spaces.
    return texts.prefix + QString::number(chosen) + texts.middle + QString::number(opened);
}

QString WithPortCauses(const QString& text, const PortCauseTexts& texts, const QString& device,
                       const PortCauses& causes) {
    QString message = text;
    QStringList named;  // the files already named, so that a device under two names comes once
    const auto addRights = [&](const QString& path, const platform::DeviceAccess& access) {
        // When the access names a target, that name decides duplicates, while the sentence still
        // names the path as given.
        const QString file = access.target.isEmpty() ? path : access.target;
        // A device this user may read and write adds no sentence.
        if (!platform::AccessDenied(access) || named.contains(file)) return;
        named << file;
        message += '\n' + (access.groupToJoin.isEmpty()
                               ? texts.rights.arg(path)
                               : texts.rightsWithGroup.arg(path, access.groupToJoin));
    };
    addRights(device, causes.access);
    for (const ListedDevice& listed : causes.listed) addRights(listed.path, listed.access);

    // The holder sentence comes after every rights sentence and concerns only the chosen device.
    if (causes.holder) message += '\n' + texts.holder.arg(*causes.holder);
    return message;
}

}  // namespace brantor::shell
