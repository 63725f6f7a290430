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
    QObject* target =
        window.objectName() == control ? &window : window.findChild<QObject*>(control);
    Q_ASSERT_X(target, "SetWindowText", qPrintable(control));
    if (qstrcmp(property, "columns") == 0) {
        auto* list = qobject_cast<QTreeWidget*>(target);
        Q_ASSERT_X(list, "SetWindowText", "columns of a control that is no list view");
        list->setHeaderLabels(text.split(u'\t'));
        return;
    }
    [[maybe_unused]] const bool known = target->setProperty(property, text);
    Q_ASSERT_X(known, "SetWindowText", property);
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
