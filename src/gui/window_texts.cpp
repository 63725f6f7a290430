#include "gui/window_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "gui/mnemonics.h"

namespace brantor::gui {
namespace {

// A caption of the window that claims its access key: a button's (push, check or option), a
// group box's, or a label's whose key gives the focus to its buddy. Other labels show an '&'.
struct KeyedCaption {
    QObject* control;
    const char* property;
};

QList<KeyedCaption> KeyedCaptionsOf(QWidget& window) {
    QList<KeyedCaption> captions;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window) continue;  // a window of its own
        const auto* label = qobject_cast<QLabel*>(control);
        if (qobject_cast<QAbstractButton*>(control) != nullptr ||
            (label != nullptr && label->buddy() != nullptr)) {
            captions.append({control, "text"});
        } else if (qobject_cast<QGroupBox*>(control) != nullptr) {
            captions.append({control, "title"});
        }
    }
    return captions;
}

QStringList MenuTitlesOf(QWidget& window) {
    QStringList titles;
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->window() != &window) continue;
        for (const QAction* title : bar->actions()) titles << title->text();
    }
    return titles;
}

}  // namespace

// Alt and a letter that both a menu title and a control claim would take turns between them.
void YieldKeysToMenuTitles(QWidget& window) {
    const QStringList titles = MenuTitlesOf(window);
    if (titles.isEmpty()) return;
    const QList<KeyedCaption> controls = KeyedCaptionsOf(window);
    QStringList captions;
    for (const KeyedCaption& control : controls)
        captions << control.control->property(control.property).toString();
    const QStringList yielded = YieldToMenuTitles(titles, captions);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (yielded[i] != captions[i])
            controls[i].control->setProperty(controls[i].property, yielded[i]);
    }
}

QAction* NamedAction(QMenu* menu, const QString& name, const QString& caption) {
    return Named(menu->addAction(caption), name);
}

}  // namespace brantor::gui
