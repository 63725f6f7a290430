#pragma once

#include <QString>

#include <span>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace brantor::gui {

// One text of a window in both languages: the control by object name (the window itself by its
// own name), the property it goes to ("text", "title", "windowTitle", "toolTip", or "columns"
// for a list view's column titles separated by tabs), and its German and English text.
struct WindowText {
    const char* control;
    const char* property;
    const char* german;
    const char* english;
};

// Gives a control the name its window's texts and the tests find it by.
template <typename Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// A new item at the end of the menu, named, with its design caption.
QAction* NamedAction(QMenu* menu, const QString& name, const QString& designCaption);

// Sets one text on the window's control of that name.
void SetWindowText(QObject& window, const QString& control, const char* property,
                   const QString& text);

// The window's menu titles win their access keys: a control whose key a title of the window's
// menu bar uses gives it up and keeps its text. Called once the window's texts are set.
void YieldKeysToMenuTitles(QWidget& window);

// Sets the texts for language 1 or 2; any other language leaves the design texts. Then the
// window's menu titles win their access keys: a control whose key a title of the window's menu
// bar uses gives it up and keeps its text. Set the window's other texts before this.
void ApplyWindowTexts(QWidget& window, std::span<const WindowText> texts, int language);

}  // namespace brantor::gui
