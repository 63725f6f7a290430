/*
 * Checks the startup message table in each language. A Translations object selects a language
 * through Use, and StartupMessages fills a MessageTable from whatever translation is then in
 * place. Language 1 is German and language 2 is English. Every entry must be filled and must
 * differ between the two. Any other language gets exactly the English table. PortHolderText
 * follows the same selection, with the process name filled into its placeholder.
 */
#include <gtest/gtest.h>

#include "platform/translations.h"
#include "state/startup_messages.h"

namespace brantor {
namespace {

using state::MessageTable;

// Pointers to the members let one loop check every text entry of the table.
constexpr QString MessageTable::*kEntries[] = {
    &MessageTable::MsgNoPort,
    &MessageTable::MsgPortErrorTitle,
    &MessageTable::MsgNoLinkDemo,
    &MessageTable::MsgNoLinkTitle,
    &MessageTable::MsgProjectHeader,
    &MessageTable::MsgCannotOpenFile,
    &MessageTable::MsgFileOpenErrorTitle,
    &MessageTable::MsgPage,
    &MessageTable::MsgErrorTitle,
    &MessageTable::MsgErrPrint1Col,
    &MessageTable::MsgErrPrDialogEnd,
    &MessageTable::MsgPrintErrorTitle,
    &MessageTable::MsgPrintJob,
    &MessageTable::MsgJobNotFinished,
    &MessageTable::MsgErrPrintAt,
    &MessageTable::MsgErrPrintColHeader,
    &MessageTable::MsgErrPrintCRLF,
    &MessageTable::MsgErrPrintPageHeader,
};

// The table in the language whose translation is installed.
MessageTable StartupMessagesIn(int language) {
    // The table is built while this Translations object is still alive, right after Use chose the
    // language.
    platform::Translations translations;
    translations.Use(language);
    return state::StartupMessages();
}

TEST(StartupMessages, GermanAndEnglishFillEveryEntryDifferently) {
    const MessageTable german = StartupMessagesIn(1);
    const MessageTable english = StartupMessagesIn(2);
    for (const auto entry : kEntries) {
        EXPECT_FALSE((german.*entry).isEmpty());
        EXPECT_FALSE((english.*entry).isEmpty());
        // Identical texts would mean an entry was left untranslated.
        EXPECT_NE(german.*entry, english.*entry);
    }
}

// A language without a translation shows the English texts, where the table was empty before.
TEST(StartupMessages, OtherLanguagesGetTheEnglishTexts) {
    const MessageTable english = StartupMessagesIn(2);
    // The list includes 0 and a negative number, as well as unknown positive languages.
    for (const int language : {0, 3, 4, -1}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(StartupMessagesIn(language), english);
    }
}

// The texts whose blanks, line breaks, umlauts and spellings are easy to get wrong.
TEST(StartupMessages, TextsCharacterForCharacter) {
    const MessageTable german = StartupMessagesIn(1);
    const MessageTable english = StartupMessagesIn(2);
    EXPECT_EQ(german.MsgNoPort, QStringLiteral("Kein Serialport verfügbar!"));
    EXPECT_EQ(english.MsgNoPort, "No serialport available!");
    EXPECT_EQ(english.MsgPortErrorTitle, "Error serialport");
    EXPECT_EQ(german.MsgNoLinkDemo,
              QStringLiteral("Keine Kommunikation möglich! Bitte überprüfen Sie die "
                             "Kabelverbindung und unter Datei/Optionen die korrekte Einstellung "
                             "des COM Ports!\nDie Fernsteuerung startet im Demo Modus mit "
                             "eingeschränkter Funktionalität!"));
    EXPECT_EQ(english.MsgNoLinkDemo,
              "No communication possible! Please verify the cable connection and the correct "
              "COM port setting under File/Option!\nThe demo mode with restricted functionality "
              "is now activated!");
    // The trailing blank after the dots is part of the text.
    EXPECT_EQ(german.MsgNoLinkTitle, "Fehler Kommunikation ... ");
    EXPECT_EQ(english.MsgNoLinkTitle, "Error communication ... ");
    EXPECT_EQ(german.MsgCannotOpenFile,
              QStringLiteral("Datei kann nicht geöffnet werden. Falls andere Anwendungen diese "
                             "Datei bearbeiten, diese schliessen!"));
    // The blank after the word is kept, so a page number can be appended.
    EXPECT_EQ(german.MsgPage, "Seite ");
    EXPECT_EQ(english.MsgPage, "Page ");
    EXPECT_EQ(english.MsgErrPrint1Col, "Error in print_1 column(): ");
    EXPECT_EQ(german.MsgPrintJob, "Print-Auftrag '");
    EXPECT_EQ(german.MsgJobNotFinished,
              "' ist noch nicht beendet.\nBitte diesen Auftrag zuerst beenden oder abbrechen!");
    EXPECT_EQ(english.MsgJobNotFinished,
              "' is not finished now.\nPlease finish or cancel this job first!");
    EXPECT_EQ(german.MsgErrPrintPageHeader, "Fehler in PrintPageHeader(): ");
}

TEST(PortHolderText, NamesTheProcessInTheLanguage) {
    const std::pair<int, const char*> cases[] = {
        {1, "Der Port wird von minicom benutzt."},
        {2, "The port is in use by minicom."},
        {3, "The port is in use by minicom."},
    };
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(language);
        platform::Translations translations;
        translations.Use(language);
        // arg fills the process name into the placeholder. Language 3 has no translation of its
        // own and gets the English sentence.
        EXPECT_EQ(state::PortHolderText().arg("minicom"), expected);
    }
}

}  // namespace
}  // namespace brantor
