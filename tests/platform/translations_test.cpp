#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/translations.h"

namespace brantor::platform {
namespace {

// What a language number installs: the program's translation where one is built in (German and
// English), Qt's own along with it, and nothing for any other number.
TEST(Translations, TheLanguageNumberChoosesWhatIsInstalled) {
    struct Case {
        int language;
        bool builtIn;
        const char* cancel;  // a text of the erase window, whose design texts are English
        const char* qtYes;   // a button of Qt's own message box
    };
    const Case cases[] = {
        {1, true, "&Abbrechen", "&Ja"}, {2, true, "&Cancel", "&Yes"},
        {3, false, "&Cancel", "&Yes"},  {4, false, "&Cancel", "&Yes"},
        {0, false, "&Cancel", "&Yes"},  {-1, false, "&Cancel", "&Yes"},
        {99, false, "&Cancel", "&Yes"},
    };
    Translations translations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Translations::BuiltIn(c.language), c.builtIn);
        EXPECT_EQ(translations.Use(c.language), c.builtIn);
        EXPECT_EQ(QCoreApplication::translate("brantor::records::Frm_Erase", "&Cancel"), c.cancel);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), c.qtYes);
    }
}

// Translators of two owners in one process, as tests make them: the one used last wins, and
// destroying it takes its texts away rather than leaving a dangling translator installed.
TEST(Translations, TheLastUsedWinsAndLeavesWithItsOwner) {
    Translations german;
    german.Use(1);
    {
        Translations english;
        english.Use(2);
        EXPECT_EQ(QCoreApplication::translate("brantor::records::Frm_Erase", "&Cancel"), "&Cancel");
    }
    EXPECT_EQ(QCoreApplication::translate("brantor::records::Frm_Erase", "&Cancel"), "&Abbrechen");
}

}  // namespace
}  // namespace brantor::platform
