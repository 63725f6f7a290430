/*
 * Checks the mnemonic helpers against Qt's own reading of '&' marks, then the rule by which
 * captions give up keys that menu titles claim. Each caption goes through MnemonicOf,
 * WithoutMnemonic and QKeySequence::mnemonic, so the helpers and the toolkit must agree on every
 * case.
 */
#include <gtest/gtest.h>

#include <QKeySequence>

#include <optional>

#include "gui/mnemonics.h"

namespace brantor::gui {
namespace {

TEST(Mnemonics, TheKeyAndTheCaptionWithoutItAsTheToolkitReadsThem) {
    struct Case {
        QString caption;
        std::optional<QChar> key;
        QString without;
    };
    // The key comes back upper-cased whatever the letter's case: "Ö&ffnen" gives 'F' and "&ändern"
    // gives 'Ä'.
    const Case cases[] = {
        {"&Drucken", u'D', "Drucken"},
        {"Ö&ffnen Testobjekt", u'F', "Öffnen Testobjekt"},
        {"E&xit", u'X', "Exit"},
        {"&ändern", u'Ä', "ändern"},
        {"COM&1", u'1', "COM1"},
        {"&?", u'?', "?"},
        {"Gerät", std::nullopt, "Gerät"},
        {"", std::nullopt, ""},
        // "&&" shows one '&' and marks nothing; a final '&' marks nothing either
        {"A && B", std::nullopt, "A && B"},
        {"&&Drucken &Speichern", u'S', "&&Drucken Speichern"},
        {"Ende&", std::nullopt, "Ende&"},
        // the first mark counts
        {"a&b&c", u'B', "ab&c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(MnemonicOf(c.caption), c.key);
        EXPECT_EQ(WithoutMnemonic(c.caption), c.without);
        const QKeySequence toolkit = QKeySequence::mnemonic(c.caption);
        // Qt reports a mark as Alt plus the key, and an empty sequence where nothing is marked.
        EXPECT_EQ(toolkit,
                  c.key ? QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(c.key->unicode())))
                        : QKeySequence());
    }
}

TEST(Mnemonics, MenuTitlesWin) {
    const QStringList menuTitles = {"&Datei", "Gerät", "&?"};
    // A caption loses only the mark whose key a menu title also claims, letters compared without
    // case: "Alles &drucken" yields 'D' to "&Datei", while "&Gerät" keeps its mark because "Gerät"
    // claims nothing.
    EXPECT_EQ(
        YieldToMenuTitles(menuTitles, {"&Drucken", "&Start/Stopp", "Alles &drucken", "&Gerät",
                                       "Ohne", "A && D", "&?"}),
        QStringList({"Drucken", "&Start/Stopp", "Alles drucken", "&Gerät", "Ohne", "A && D", "?"}));
    EXPECT_EQ(YieldToMenuTitles({}, {"&Drucken"}), QStringList{"&Drucken"});
}

}  // namespace
}  // namespace brantor::gui
