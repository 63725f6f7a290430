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

// A window whose menu bar and controls claim keys in one language and not in the other.
TEST(WindowTexts, MenuTitlesWinTheirKeys) {
    struct Case {
        const char* language;
        QString menu, print, printAll, frame, fileLabel, note, start;   // as set
        QString printShown, printAllShown, frameShown, fileLabelShown;  // once the menu wins
    };
    const Case cases[] = {
        {"German", "&Datei", "&Drucken", "Alles &drucken", "&Drucker", "&Dateiname", "&Drucken",
         "&Start", "Drucken", "Alles drucken", "Drucker", "Dateiname"},
        {"English", "&File", "&Print", "Print &all", "Printer", "File &name", "&File", "&Start",
         "&Print", "Print &all", "Printer", "File &name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QWidget window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu(c.menu);
        auto* print = new QPushButton(c.print, &window);
        auto* printAll = new QCheckBox(c.printAll, &window);
        auto* frame = new QGroupBox(c.frame, &window);
        auto* fileLabel = new QLabel(c.fileLabel, &window);
        fileLabel->setBuddy(new QLineEdit(&window));
        // Without a buddy a label shows its '&' and claims no key.
        auto* note = new QLabel(c.note, &window);
        auto* start = new QPushButton(c.start, &window);
        // A window of its own keeps its keys.
        QDialog inner(&window);
        auto* innerButton = new QPushButton(QStringLiteral("&Drucken"), &inner);

        YieldKeysToMenuTitles(window);

        EXPECT_EQ(print->text(), c.printShown);
        EXPECT_EQ(printAll->text(), c.printAllShown);
        EXPECT_EQ(frame->title(), c.frameShown);
        EXPECT_EQ(fileLabel->text(), c.fileLabelShown);
        EXPECT_EQ(note->text(), c.note);
        EXPECT_EQ(start->text(), c.start);
        EXPECT_EQ(innerButton->text(), "&Drucken");
    }
}

}  // namespace
}  // namespace brantor::gui
