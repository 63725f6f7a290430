#include "shell/options_texts.h"

#include <QStringList>

#include "state/startup_messages.h"

namespace brantor::shell {
state::MessageTable OptionsMessages(int language) {
    state::MessageTable table = state::StartupMessages(language);
    table.MsgNoPort =
        state::ByLanguage(language, "Kein Serialport verfügbar !", "No Serialport available !");
    table.MsgPortErrorTitle = state::ByLanguage(language, "Fehler Serialport", "Error Serialport");
    table.MsgNoLinkTitle =
        state::ByLanguage(language, "Fehler Kommunikation ... ", "Error communication ...");
    return table;
}

PortTestTexts PortTestTextsFor(int language) {
    return {state::ByLanguage(language, "Port Nr. ", "Port No "),
            state::ByLanguage(language,
                              " ist nicht verfügbar! Port Nr. = ", " is not available! Port No = "),
            state::ByLanguage(language, "Port nicht vorhanden", "Port not available")};
}

QString PortChangedText(const PortTestTexts& texts, int chosen, int opened) {
    return texts.prefix + QString::number(chosen) + texts.middle + QString::number(opened);
}

QString WithPortCauses(const QString& text, int language, const QString& device,
                       const PortCauses& causes) {
    QString message = text;
    const QString rights =
        state::ByLanguage(language, "Ihnen fehlen Lese- oder Schreibrechte für %1.",
                          "You lack read or write permission for %1.");
    const QString rightsWithGroup =
        state::ByLanguage(language, "Ihnen fehlen Lese- oder Schreibrechte für %1 (Gruppe %2).",
                          "You lack read or write permission for %1 (group %2).");
    // No sentences without texts for the language (QString::arg on "" warns).
    if (rights.isEmpty()) return message;

    QStringList named;  // the files already named, so that a device under two names comes once
    const auto addRights = [&](const QString& path, const platform::DeviceAccess& access) {
        const QString file = access.target.isEmpty() ? path : access.target;
        if (!platform::AccessDenied(access) || named.contains(file)) return;
        named << file;
        message +=
            '\n' + (access.groupToJoin.isEmpty() ? rights.arg(path)
                                                 : rightsWithGroup.arg(path, access.groupToJoin));
    };
    addRights(device, causes.access);
    for (const ListedDevice& listed : causes.listed) addRights(listed.path, listed.access);

    if (causes.holder) message += '\n' + state::PortHolderText(language, *causes.holder);
    return message;
}

}  // namespace brantor::shell
