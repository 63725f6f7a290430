#pragma once

#include <QList>
#include <QString>

#include <deque>
#include <functional>

#include "platform/ui.h"

namespace brantor::testing_support {

struct ShownMessage {
    QString text;
    QString title;
    platform::Buttons buttons;
    platform::Icon icon;
};

// Records what the program showed and answers from a script. Without a scripted answer a
// message box answers with its first button (OK or Yes) and an input box with "".
class ScriptedUi : public platform::Ui {
  public:
    platform::Button MessageBox(const QString& text, const QString& title,
                                platform::Buttons buttons, platform::Icon icon) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    // Answers from inputAnswers too, but records in passwordPrompts.
    QString PasswordBox(const QString& prompt, const QString& title) override;
    void Beep() override { ++beeps; }

    std::deque<platform::Button> buttonAnswers;
    std::deque<QString> inputAnswers;
    // Runs while each message box is shown, before it is answered.
    std::function<void()> onMessage;

    QList<ShownMessage> messages;
    QList<QString> inputPrompts;  // "title | prompt"
    QList<QString> passwordPrompts;
    int beeps = 0;

  private:
    QString NextInputAnswer();
};

}  // namespace brantor::testing_support
