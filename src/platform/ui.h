#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace brantor::platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Error, Warning, Information };
enum class Button { Ok, Cancel, Yes, No };

// What the program shows the operator: message boxes, the input box and the beep. The windows
// get a Qt implementation; tests a scripted double; the command-line tool prints.
class Ui {
  public:
    virtual ~Ui() = default;
    // Shows a modal message and returns the button pressed. Enter presses the box's usual
    // default button.
    Button MessageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) {
        return MessageBox(text, title, buttons, icon, std::nullopt);
    }
    // As above, Enter pressing defaultButton (one of the buttons shown) when one is given. A
    // question whose Yes destroys data (erase, delete, overwrite) gives No, so that an Enter
    // typed by habit destroys nothing.
    virtual Button MessageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                              std::optional<Button> defaultButton) = 0;
    // Asks for a line of text; "" when the operator cancels.
    virtual QString InputBox(const QString& prompt, const QString& title) = 0;
    // Asks for a secret, as InputBox, but what is typed is not shown. A front end without a
    // screen to hide it from may ask as InputBox does.
    virtual QString PasswordBox(const QString& prompt, const QString& title) {
        return InputBox(prompt, title);
    }
    virtual void Beep() = 0;
    // Asks for a file to write: the title, the filters ("Text (*.CSV)", the first one chosen), the
    // folder the dialog starts in ("" for the process's working folder) and the name offered. A
    // file that does not exist yet may be named; an existing one is not questioned here. nullopt
    // when the operator cancels or the dialog fails.
    virtual std::optional<QString> ChooseFileToWrite(const QString& title,
                                                     const QStringList& filters,
                                                     const QString& startFolder,
                                                     const QString& offeredName) = 0;
    // The busy pointer (an hourglass) over the whole program, or the normal one again.
    virtual void ShowBusyPointer(bool busy) = 0;
    virtual bool BusyPointerShown() const = 0;
};

// The busy pointer for as long as the guard lives, then the pointer as it was: a guard inside
// another, or inside a pointer shown otherwise, leaves the hourglass up.
class BusyPointer {
  public:
    explicit BusyPointer(Ui& ui) : ui_(ui), wasShown_(ui.BusyPointerShown()) {
        ui_.ShowBusyPointer(true);
    }
    ~BusyPointer() { ui_.ShowBusyPointer(wasShown_); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Ui& ui_;
    bool wasShown_;
};

}  // namespace brantor::platform
