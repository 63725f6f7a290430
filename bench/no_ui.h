/*
 * A platform::Ui that shows nothing and waits for nobody: a message goes to standard error and is
 * answered Ok, an input box answers empty, no file to write is chosen, and the busy pointer stays
 * hidden.
 */
#pragma once

#include <QString>

#include <cstdio>

#include "platform/ui.h"

namespace brantor::bench {

// The benchmarks expect no message: one that comes is reported on standard error.
class NoUi : public platform::Ui {
  public:
    using platform::Ui::MessageBox;
    // Only the text is reported; Ok comes back whatever buttons were offered.
    platform::Button MessageBox(const QString& text, const QString&, platform::Buttons,
                                platform::Icon, std::optional<platform::Button>) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return platform::Button::Ok;
    }
    QString InputBox(const QString&, const QString&) override { return {}; }
    void Beep() override {}
    std::optional<QString> ChooseFileToWrite(const QString&, const QStringList&, const QString&,
                                             const QString&) override {
        return std::nullopt;
    }
    void ShowBusyPointer(bool) override {}
    bool BusyPointerShown() const override { return false; }
};

}  // namespace brantor::bench
