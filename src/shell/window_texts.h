#pragma once

#include <span>

class QWidget;

namespace brantor::shell {

// One text of a window: the control by object name (the window's own name for its caption),
// its German and its English text. A list view takes its column titles separated by tabs.
struct WindowText {
    const char* control;
    const char* german;
    const char* english;
};

// Sets the texts for language 1 or 2; any other language leaves the design texts.
void ApplyWindowTexts(QWidget& window, std::span<const WindowText> texts, int language);

}  // namespace brantor::shell
