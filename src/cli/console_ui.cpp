/*
 * Every message or input box becomes one line on the stream the ConsoleUi holds, and gets its
 * answer without anyone pressing a button: Yes or Ok for a message box, an empty text for an input
 * box.
 */
#include "cli/console_ui.h"

namespace brantor::cli {

QString MessageLine(const QString& title, const QString& text) {
    return QStringLiteral("message: %1 | %2").arg(title, text);
}

platform::Button ConsoleUi::MessageBox(const QString& text, const QString& title,
                                       platform::Buttons buttons, platform::Icon,
                                       std::optional<platform::Button>) {
    out_ << MessageLine(title, text) << Qt::endl;
    // YesNo and YesNoCancel are answered Yes; any other set of buttons is answered Ok.
    const bool yesFirst =
        buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel;
    return yesFirst ? platform::Button::Yes : platform::Button::Ok;
}

QString ConsoleUi::InputBox(const QString& prompt, const QString& title) {
    out_ << QStringLiteral("input: %1 | %2").arg(title, prompt) << Qt::endl;
    return {};
}

}  // namespace brantor::cli
