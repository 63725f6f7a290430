/*
 * Checks LimitTyping on a QLineEdit with a limit of three characters: typing, deleting,
 * overwriting and pasting are held to the limit, while text the program sets with setText passes
 * through whole and is not cut.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "gui/typing_limit.h"
#include "support/qt_printers.h"

namespace brantor::gui {
namespace {

struct Case {
    const char* what;
    const char* setByProgram;
    // The operator's edit, applied after the program's text is set.
    std::function<void(QLineEdit&)> edit;
    const char* shown;
};

TEST(LimitTyping, LimitsWhatIsTypedButShowsWhatTheProgramSets) {
    const Case cases[] = {
        {"set by the program", "1000", [](QLineEdit&) {}, "1000"},
        {"typed up to the limit", "", [](QLineEdit& box) { QTest::keyClicks(&box, "12345"); },
         "123"},
        {"typing onto a longer text", "1000", [](QLineEdit& box) { QTest::keyClicks(&box, "5"); },
         "1000"},
        {"shortened", "1000", [](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Backspace); },
         "100"},
        {"shortened, then typed to the limit again", "1000",
         [](QLineEdit& box) {
             QTest::keyClick(&box, Qt::Key_Backspace);
             QTest::keyClick(&box, Qt::Key_Backspace);
             QTest::keyClicks(&box, "77");
         },
         "107"},
        {"overwritten", "1000",
         [](QLineEdit& box) {
             // With everything selected, the first key replaces the text, so only "250" of "2500"
             // fits.
             box.selectAll();
             QTest::keyClicks(&box, "2500");
         },
         "250"},
        {"pasted", "",
         [](QLineEdit& box) {
             QApplication::clipboard()->setText(QStringLiteral("98765"));
             // A paste that would pass the limit is refused whole: the box stays empty, whereas
             // typing "12345" keeps "123".
             box.paste();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit box;
        LimitTyping(box, 3);
        box.setText(QString::fromLatin1(c.setByProgram));
        // Puts the cursor after the program's text, so typing appends and Backspace removes the
        // last character.
        box.setCursorPosition(static_cast<int>(box.text().size()));
        c.edit(box);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown));
    }
}

}  // namespace
}  // namespace brantor::gui
