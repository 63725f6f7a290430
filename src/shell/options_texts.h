#pragma once

#include <QString>

#include "platform/device_access.h"
#include "state/app_state.h"

namespace brantor::shell {

// The shared texts as the options dialog fills them when it applies a language: the start-up
// texts with its own spelling of the port messages. All empty for a language other than German
// or English.
state::MessageTable OptionsMessages(int language);

// The port-changed message of the options dialog, in the language the dialog loaded with.
struct PortTestTexts {
    QString prefix;
    QString middle;
    QString title;

    bool operator==(const PortTestTexts&) const = default;
};

PortTestTexts PortTestTextsFor(int language);

// The chosen port failed and a later one opened: "Port Nr. 3 ist nicht verfügbar! Port Nr. = 4".
QString PortChangedText(const PortTestTexts& texts, int chosen, int opened);

// A port message, followed by a sentence in the message's language when the chosen device is
// there but this user may not read or write it: the one cause the operator can only learn here.
QString WithAccessCause(const QString& text, int language, const QString& device,
                        platform::DeviceAccess access);

}  // namespace brantor::shell
