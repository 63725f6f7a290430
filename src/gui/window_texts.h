#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace brantor::gui {

// Gives a control the name the tests find it by.
template <typename Control>
Control* Named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// A new item at the end of the menu, named, with its caption.
QAction* NamedAction(QMenu* menu, const QString& name, const QString& caption);

// The window's menu titles win their access keys: a control whose key a title of the window's
// menu bar uses gives it up and keeps its text. Called once the window's texts are set.
void YieldKeysToMenuTitles(QWidget& window);

}  // namespace brantor::gui
