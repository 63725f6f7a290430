#include "gui/window_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include "gui/mnemonics.h"

namespace brantor::gui {
namespace {

// The languages of a window's texts, numbered as the program's settings number them.
constexpr int kGerman = 1;
constexpr int kEnglish = 2;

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

void ApplyWindowTexts(QWidget& window, std::span<const WindowText> texts, int language) {
    if (language != kGerman && language != kEnglish) return;
    for (const WindowText& entry : texts) {
        SetWindowText(window, QString::fromUtf8(entry.control), entry.property,
                      QString::fromUtf8(language == kGerman ? entry.german : entry.english));
    }
    YieldKeysToMenuTitles(window);
}

}  // namespace brantor::gui
