#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "gui/window_texts.h"

namespace brantor::gui {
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

// A window whose menu bar and controls claim keys in one language and not in the other.
constexpr WindowText kKeyedTexts[] = {
    {"Mnu_Datei", "text", "&Datei", "&File"},
    {"But_Print", "text", "&Drucken", "&Print"},
    {"Chk_Druck", "text", "Alles &drucken", "Print &all"},
    {"Fra_Drucker", "title", "&Drucker", "Printer"},
    {"Lbl_Datei", "text", "&Dateiname", "File &name"},
    {"Lbl_Note", "text", "&Drucken", "&File"},
    {"But_Start", "text", "&Start", "&Start"},
};

TEST(WindowTexts, MenuTitlesWinTheirKeys) {
    struct Case {
        int language;
        QString print, printAll, frame, fileLabel, start;
    };
    const Case cases[] = {
        {1, "Drucken", "Alles drucken", "Drucker", "Dateiname", "&Start"},
        {2, "&Print", "Print &all", "Printer", "File &name", "&Start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QWidget window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("design"))->menuAction()->setObjectName("Mnu_Datei");
        auto* print = Named(new QPushButton(&window), QStringLiteral("But_Print"));
        auto* printAll = Named(new QCheckBox(&window), QStringLiteral("Chk_Druck"));
        auto* frame = Named(new QGroupBox(&window), QStringLiteral("Fra_Drucker"));
        auto* fileLabel = Named(new QLabel(&window), QStringLiteral("Lbl_Datei"));
        fileLabel->setBuddy(new QLineEdit(&window));
        // Without a buddy a label shows its '&' and claims no key.
        auto* note = Named(new QLabel(&window), QStringLiteral("Lbl_Note"));
        auto* start = Named(new QPushButton(&window), QStringLiteral("But_Start"));
        // A window of its own keeps its keys.
        QDialog inner(&window);
        auto* innerButton = new QPushButton(QStringLiteral("&Drucken"), &inner);

        ApplyWindowTexts(window, kKeyedTexts, c.language);

        EXPECT_EQ(print->text(), c.print);
        EXPECT_EQ(printAll->text(), c.printAll);
        EXPECT_EQ(frame->title(), c.frame);
        EXPECT_EQ(fileLabel->text(), c.fileLabel);
        EXPECT_EQ(note->text(), c.language == 1 ? "&Drucken" : "&File");
        EXPECT_EQ(start->text(), c.start);
        EXPECT_EQ(innerButton->text(), "&Drucken");
    }
}

// A fault of a window's table stops the program in every build, this one included.
TEST(WindowTextsDeathTest, AMissingControlOrPropertyStops) {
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
}  // namespace brantor::gui
