#include "shell/options_texts.h"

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
    const auto add = [&message](const QString& sentence, const QString& name) {
        if (!sentence.isEmpty()) message += '\n' + sentence.arg(name);
    };
    if (platform::AccessDenied(causes.access)) {
        add(state::ByLanguage(language, "Ihnen fehlen Lese- oder Schreibrechte für %1.",
                              "You lack read or write permission for %1."),
            device);
    }
    if (causes.holder) {
        add(state::ByLanguage(language, "Der Port wird von %1 benutzt.",
                              "The port is in use by %1."),
            *causes.holder);
    }
    return message;
}

}  // namespace brantor::shell
