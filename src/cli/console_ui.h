#pragma once

#include <QTextStream>

#include "platform/ui.h"

namespace brantor::cli {

// "message: TITLE | TEXT": how a message box reads on the console.
QString MessageLine(const QString& title, const QString& text);

// Nobody sits at a console to press buttons: every box becomes one line on the given stream
// and is answered with its first button, every input box with "".
class ConsoleUi : public platform::Ui {
  public:
    explicit ConsoleUi(QTextStream& out) : out_(out) {}

    using platform::Ui::MessageBox;
    // The default button plays no part: nobody presses Enter.
    platform::Button MessageBox(const QString& text, const QString& title,
                                platform::Buttons buttons, platform::Icon icon,
                                std::optional<platform::Button> defaultButton) override;
    QString InputBox(const QString& prompt, const QString& title) override;
    void Beep() override {}
    // Files are named on the command line, never asked for.
    std::optional<QString> ChooseFileToWrite(const QString&, const QStringList&, const QString&,
                                             const QString&) override {
        return std::nullopt;
    }
    void ShowBusyPointer(bool) override {}
    bool BusyPointerShown() const override { return false; }

  private:
    QTextStream& out_;
};

}  // namespace brantor::cli
