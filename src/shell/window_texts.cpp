/*
 * Applies a table of German and English texts to a window's controls found by object name, trying
 * the window's own caption, then a group box, button, label and tree widget in that order.
 */
#include "shell/window_texts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>

#include "state/app_state.h"

namespace brantor::shell {

void ApplyWindowTexts(QWidget& window, std::span<const WindowText> texts, int language) {
    // Any other language keeps the design texts untouched.
    if (language != state::kGerman && language != state::kEnglish) return;
    for (const WindowText& entry : texts) {
        const QString text = state::ByLanguage(language, entry.german, entry.english);
        if (window.objectName() == entry.control) {
            window.setWindowTitle(text);
        } else if (auto* frame = window.findChild<QGroupBox*>(entry.control)) {
            frame->setTitle(text);
        } else if (auto* button = window.findChild<QAbstractButton*>(entry.control)) {
            button->setText(text);
        } else if (auto* label = window.findChild<QLabel*>(entry.control)) {
            label->setText(text);
        } else if (auto* list = window.findChild<QTreeWidget*>(entry.control)) {
            // "Name\tSize" gives two column headers.
            list->setHeaderLabels(text.split('\t'));
        } else {
            // A name matching no control stops a debug build; a release build skips the entry.
            Q_ASSERT_X(false, "ApplyWindowTexts", entry.control);
        }
    }
}

}  // namespace brantor::shell
