/*
 * Tests how a window's text table is applied; each row names a control, a property and the texts
 * for German and English. Language 1 sets the German text, 2 the English one, and any other leaves
 * the design text in place. SetWindowText ends the program with a message naming the control when
 * it lacks the control or the property. It also does so when tab-separated columns go to a control
 * that is no list view.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "platform/window_texts.h"

namespace brantor::platform {
namespace {

constexpr WindowText kTexts[] = {
    {"Window", "windowTitle", "Fenster", "Window"},
    {"Lbl_Caption", "text", "Beschriftung", "Caption"},
};

struct Window {
    Window() {
        widget.setObjectName(QStringLiteral("Window"));
        Named(new QLabel(&widget), QStringLiteral("Lbl_Caption"));
    }
    QWidget widget;
};

TEST(WindowTexts, ByLanguageAndTheDesignTextsOtherwise) {
    for (const auto& [language, title, caption] :
         {std::tuple{1, "Fenster", "Beschriftung"}, std::tuple{2, "Window", "Caption"},
          std::tuple{3, "design", "design"}}) {
        SCOPED_TRACE(language);
        Window window;
        window.widget.setWindowTitle(QStringLiteral("design"));
        window.widget.findChild<QLabel*>()->setText(QStringLiteral("design"));
        ApplyWindowTexts(window.widget, kTexts, language);
        EXPECT_EQ(window.widget.windowTitle(), title);
        EXPECT_EQ(window.widget.findChild<QLabel*>()->text(), caption);
    }
}

// A fault of a window's table stops the program in every build, this one included.
TEST(WindowTextsDeathTest, AMissingControlOrPropertyStops) {
    // The threadsafe style runs each death check in a fresh run of the test binary, not in a fork
    // of a process that may already have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Window window;
    EXPECT_DEATH(SetWindowText(window.widget, QStringLiteral("Lbl_Missing"), "text", "x"),
                 "no control Lbl_Missing");
    EXPECT_DEATH(SetWindowText(window.widget, QStringLiteral("Lbl_Caption"), "txt", "x"),
                 "Lbl_Caption has no property txt");
    EXPECT_DEATH(SetWindowText(window.widget, QStringLiteral("Lbl_Caption"), "columns", "a\tb"),
                 "Lbl_Caption is no list view");
}

}  // namespace
}  // namespace brantor::platform
