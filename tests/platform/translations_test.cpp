#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/translations.h"

namespace brantor::platform {
namespace {

// What a language number installs: the program's translation where one is built in (German and
// English always), Qt's own along with it, and nothing for a number that names no language.
TEST(Translations, TheLanguageNumberChoosesWhatIsInstalled) {
    struct Case {
        int language;
        bool builtIn;
        const char* cancel;  // a text of the erase window, whose design texts are English
        const char* qtYes;   // a button of Qt's own message box
    };
    const Case cases[] = {
        {1, true, "&Abbrechen", "&Ja"}, {2, true, "&Cancel", "&Yes"},
        {0, false, "&Cancel", "&Yes"},  {5, false, "&Cancel", "&Yes"},
        {-1, false, "&Cancel", "&Yes"}, {99, false, "&Cancel", "&Yes"},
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

// French and Italian are installed when their translation is built in, and otherwise leave the
// design texts, whatever translation was installed before.
TEST(Translations, FrenchAndItalianWhenBuiltIn) {
    Translations translations;
    for (const int language : {3, 4}) {
        SCOPED_TRACE(language);
        translations.Use(1);
        EXPECT_EQ(translations.Use(language), Translations::BuiltIn(language));
        if (!Translations::BuiltIn(language)) {
            EXPECT_EQ(QCoreApplication::translate("brantor::records::Frm_Erase", "&Cancel"),
                      "&Cancel");
        }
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
