/*
 * Implements a UI double whose dialogs record what they were asked and answer from queues the test
 * fills, with defaults once a queue is empty. Message boxes then answer Yes when Yes is offered
 * and Ok otherwise. Input and password boxes share one answer queue and then give an empty string.
 * A file dialog then counts as cancelled.
 */
#include "support/scripted_ui.h"

namespace brantor::testing_support {

platform::Button ScriptedUi::MessageBox(const QString& text, const QString& title,
                                        platform::Buttons buttons, platform::Icon icon,
                                        std::optional<platform::Button> defaultButton) {
    messages.append({text, title, buttons, icon, defaultButton});
    // Runs after the message is recorded, so the callback finds it in messages.
    if (onMessage) onMessage();
    if (!buttonAnswers.empty()) {
        const platform::Button answer = buttonAnswers.front();
        buttonAnswers.pop_front();
        return answer;
    }
    // Without a queued answer, a Yes/No or Yes/No/Cancel box gets Yes and any other box gets Ok,
    // whatever default button was passed.
    const bool yesFirst =
        buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel;
    return yesFirst ? platform::Button::Yes : platform::Button::Ok;
}

QString ScriptedUi::InputBox(const QString& prompt, const QString& title) {
    inputPrompts.append(title + " | " + prompt);
    return NextInputAnswer();
}

QString ScriptedUi::PasswordBox(const QString& prompt, const QString& title) {
    passwordPrompts.append(title + " | " + prompt);
    return NextInputAnswer();
}

std::optional<QString> ScriptedUi::ChooseFileToWrite(const QString& title,
                                                     const QStringList& filters,
                                                     const QString& startFolder,
                                                     const QString& offeredName) {
    fileDialogs.append(title + " | " + filters.join(";;") + " | " + offeredName);
    // Kept in a list of its own, in step with fileDialogs.
    fileDialogFolders.append(startFolder);
    if (fileAnswers.empty()) return std::nullopt;
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    // An empty queued answer stands for cancelling and is used up like any other.
    if (answer.isEmpty()) return std::nullopt;
    return answer;
}

// InputBox and PasswordBox both take from this one queue, in call order.
QString ScriptedUi::NextInputAnswer() {
    if (inputAnswers.empty()) return {};
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

}  // namespace brantor::testing_support
