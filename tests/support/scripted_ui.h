#pragma once

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

#include "platform/ui.h"

namespace brantor::testing_support {

struct ShownMessage {
    QString text;
    QString title;
    platform::Buttons buttons;
    platform::Icon icon;
    std::optional<platform::Button> defaultButton;  // nullopt: the box's usual one
};

// Records what the program showed and answers from a script. Without a scripted answer a
// message box answers with its first button (OK or Yes) and an input box with "".
class ScriptedUi : public platform::Ui {
  public:
    using platform::Ui::MessageBox;
    platform::Button MessageBox(const QString& text, const QString& title,
                                platform::Buttons buttons, platform::Icon icon,
                                std::optional<platform::Button> defaultButton) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    // Answers from inputAnswers too, but records in passwordPrompts.
    QString PasswordBox(const QString& prompt, const QString& title) override;
    void Beep() override { ++beeps; }
    // Answers from fileAnswers; "" or none left is a cancel.
    std::optional<QString> ChooseFileToWrite(const QString& title, const QStringList& filters,
                                             const QString& startFolder,
                                             const QString& offeredName) override;
    void ShowBusyPointer(bool busy) override { busyPointer = busy; }
    bool BusyPointerShown() const override { return busyPointer; }
    std::deque<platform::Button> buttonAnswers;
    std::deque<QString> inputAnswers;
    std::deque<QString> fileAnswers;
    // Runs while each message box is shown, before it is answered.
    std::function<void()> onMessage;

    QList<ShownMessage> messages;
    QList<QString> inputPrompts;  // "title | prompt"
    QList<QString> passwordPrompts;
    int beeps = 0;
    QList<QString> fileDialogs;        // "title | filter;;filter | offered name"
    QList<QString> fileDialogFolders;  // the folder each started in
    bool busyPointer = false;

  private:
    QString NextInputAnswer();
};

}  // namespace brantor::testing_support
