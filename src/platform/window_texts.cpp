#include "platform/window_texts.h"

#include <QMenu>
#include <QTreeWidget>

#include "state/app_state.h"

namespace brantor::platform {

QAction* NamedAction(QMenu* menu, const QString& name, const QString& designCaption) {
    return Named(menu->addAction(designCaption), name);
}

void SetWindowText(QObject& window, const QString& control, const char* property,
                   const QString& text) {
    // A text for a control or property that is not there is a fault of the window's table:
    // stop in every build rather than show a window with a design text left in it.
    QObject* target =
        window.objectName() == control ? &window : window.findChild<QObject*>(control);
    if (target == nullptr) qFatal("SetWindowText: no control %s", qPrintable(control));
    if (qstrcmp(property, "columns") == 0) {
        auto* list = qobject_cast<QTreeWidget*>(target);
        if (list == nullptr) qFatal("SetWindowText: %s is no list view", qPrintable(control));
        list->setHeaderLabels(text.split(u'\t'));
        return;
    }
    // setProperty makes a dynamic property of a name the control does not know, and says so.
    if (!target->setProperty(property, text))
        qFatal("SetWindowText: %s has no property %s", qPrintable(control), property);
}

void ApplyWindowTexts(QObject& window, std::span<const WindowText> texts, int language) {
    if (language != state::kGerman && language != state::kEnglish) return;
    for (const WindowText& entry : texts) {
        SetWindowText(window, QString::fromUtf8(entry.control), entry.property,
                      state::ByLanguage(language, QString::fromUtf8(entry.german),
                                        QString::fromUtf8(entry.english)));
    }
}

}  // namespace brantor::platform
