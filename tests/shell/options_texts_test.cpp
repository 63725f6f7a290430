#include <gtest/gtest.h>

#include "shell/options_texts.h"
#include "state/startup_messages.h"

namespace brantor {
namespace {

using platform::DeviceAccess;
using state::MessageTable;

TEST(OptionsTexts, MessagesDifferFromStartUpOnlyInThePortAndLinkTitles) {
    MessageTable german = state::StartupMessages(1);
    german.MsgNoPort = QStringLiteral("Kein Serialport verfügbar !");
    EXPECT_EQ(shell::OptionsMessages(1), german);

    MessageTable english = state::StartupMessages(2);
    english.MsgNoPort = "No Serialport available !";
    english.MsgPortErrorTitle = "Error Serialport";
    english.MsgNoLinkTitle = "Error communication ...";
    EXPECT_EQ(shell::OptionsMessages(2), english);

    EXPECT_EQ(shell::OptionsMessages(3), MessageTable{});
}

TEST(OptionsTexts, PortChangedMessageJoinsTheTextsWithoutSeparators) {
    struct Case {
        int language;
        int chosen;
        int opened;
        QString text;
        QString title;
    };
    const Case cases[] = {
        {1, 3, 4, QStringLiteral("Port Nr. 3 ist nicht verfügbar! Port Nr. = 4"),
         "Port nicht vorhanden"},
        {1, 15, 1, QStringLiteral("Port Nr. 15 ist nicht verfügbar! Port Nr. = 1"),
         "Port nicht vorhanden"},
        {2, 3, 4, "Port No 3 is not available! Port No = 4", "Port not available"},
        {3, 3, 4, "34", ""},  // no texts for the languages to come
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const shell::PortTestTexts texts = shell::PortTestTextsFor(c.language);
        EXPECT_EQ(shell::PortChangedText(texts, c.chosen, c.opened), c.text);
        EXPECT_EQ(texts.title, c.title);
    }
}

TEST(OptionsTexts, CausesFollowTheMessageInItsLanguageRightsFirstThenTheHolder) {
    const QString device = "/dev/ttyUSB0";
    const QString noPort = QStringLiteral("Kein Serialport verfügbar !");
    const QString changed = "Port No 3 is not available! Port No = 4";
    const QString germanRights =
        QStringLiteral("\nIhnen fehlen Lese- oder Schreibrechte für /dev/ttyUSB0.");
    const QString englishRights = "\nYou lack read or write permission for /dev/ttyUSB0.";
    const DeviceAccess denied{true, false, true};
    const DeviceAccess allowed{true, true, true};
    const DeviceAccess missing{false, false, false};
    struct Case {
        QString text;
        int language;
        DeviceAccess access;
        const char* holder;  // nullptr: held by nobody
        QString expected;
    };
    const Case cases[] = {
        {noPort, 1, denied, nullptr, noPort + germanRights},
        {noPort, 1, {true, true, false}, nullptr, noPort + germanRights},
        {changed, 2, {true, false, false}, nullptr, changed + englishRights},
        {changed, 2, allowed, nullptr, changed},  // busy, nobody to name
        {changed, 2, missing, nullptr, changed},
        {noPort, 1, allowed, "minicom", noPort + "\nDer Port wird von minicom benutzt."},
        {changed, 2, allowed, "ModemManager", changed + "\nThe port is in use by ModemManager."},
        {noPort, 1, denied, "brltty",
         noPort + germanRights + "\nDer Port wird von brltty benutzt."},
        {changed, 2, denied, "screen", changed + englishRights + "\nThe port is in use by screen."},
        {"34", 3, denied, "minicom", "34"},  // no sentences without a language
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        const shell::PortCauses causes{c.access,
                                       c.holder ? std::optional<QString>(c.holder) : std::nullopt};
        EXPECT_EQ(shell::WithPortCauses(c.text, c.language, device, causes), c.expected);
    }
}

}  // namespace
}  // namespace brantor
