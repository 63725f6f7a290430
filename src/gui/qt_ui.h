/*
 * Declares QtUi, the Qt-backed platform::Ui. The using declaration keeps the base class's other
 * MessageBox overloads visible beside this override. busyPointer_ records whether ShowBusyPointer
 * currently has a wait cursor pushed.
 */
#pragma once

#include "platform/ui.h"

class QWidget;

namespace brantor::gui {

// Message and input boxes as Qt dialogs, modal over the active window.
class QtUi : public platform::Ui {
  public:
    using Ui::MessageBox;
    platform::Button MessageBox(const QString& text, const QString& title,
                                platform::Buttons buttons, platform::Icon icon,
                                std::optional<platform::Button> defaultButton) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    QString PasswordBox(const QString& prompt, const QString& title) override;
    void Beep() override;
    std::optional<QString> ChooseFileToWrite(const QString& title, const QStringList& filters,
                                             const QString& startFolder,
                                             const QString& offeredName) override;
    void ShowBusyPointer(bool busy) override;
    // Reports the state last set through ShowBusyPointer, not the cursor on screen.
    bool BusyPointerShown() const override { return busyPointer_; }

  private:
    bool busyPointer_ = false;
};

}  // namespace brantor::gui
