/*
 * Checks the option window's message texts against the startup ones and how a failed-port message
 * gets its cause sentences appended. In() installs the translation for a language, calls a text
 * function while that translation is in effect, and returns its result, so each expectation is
 * read in the language it names. The tests treat language 1 as German and 2 as English, and expect
 * language 3, which has no translation, to give the English texts. The tests cover three things:
 * message tables that must match field by field, a port-changed sentence built from pieces, and
 * the order in which WithPortCauses appends rights and holder sentences.
 */
#include <gtest/gtest.h>

#include "platform/translations.h"
#include "shell/options_texts.h"
#include "state/startup_messages.h"

namespace brantor {
namespace {

using platform::DeviceAccess;
using state::MessageTable;

// The texts of a function called with the language's translation installed.
template <typename Texts>
auto In(int language, Texts texts) {
    // texts() runs while this object is alive, so whatever Use() installed applies to the texts it
    // builds.
    platform::Translations translations;
    translations.Use(language);
    return texts();
}

TEST(OptionsTexts, MessagesDifferFromStartUpOnlyInThePortAndLinkTitles) {
    // German starts from the startup table with only MsgNoPort replaced, so any other field that
    // differs in OptionsMessages fails the comparison.
    MessageTable german = In(1, state::StartupMessages);
    german.MsgNoPort = QStringLiteral("Kein Serialport verfügbar !");
    EXPECT_EQ(In(1, shell::OptionsMessages), german);

    // English differs in three fields: the no-port text and the port-error and no-link titles.
    MessageTable english = In(2, state::StartupMessages);
    english.MsgNoPort = "No Serialport available !";
    english.MsgPortErrorTitle = "Error Serialport";
    english.MsgNoLinkTitle = "Error communication ...";
    EXPECT_EQ(In(2, shell::OptionsMessages), english);

    // Without a translation, the English texts instead of none.
    EXPECT_EQ(In(3, shell::OptionsMessages), english);
}

// The pieces are joined with no spaces or punctuation of their own. For German with chosen 3 and
// opened 4, the result is "Port Nr. 3 ist nicht verfügbar! Port Nr. = 4".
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
        {3, 3, 4, "Port No 3 is not available! Port No = 4", "Port not available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The test texts carry their own cause texts, which must equal the standalone cause texts
        // in the same language.
        const shell::PortTestTexts texts = In(c.language, shell::CurrentPortTestTexts);
        EXPECT_EQ(texts.causes, In(c.language, shell::CurrentPortCauseTexts));
        EXPECT_EQ(shell::PortChangedText(texts, c.chosen, c.opened), c.text);
        EXPECT_EQ(texts.title, c.title);
    }
}

// Each cause goes on its own line after the message. The rights sentence comes when the device
// exists but is not both readable and writable. The holder sentence follows when a holder is
// named. An allowed device without a holder, or a missing one, leaves the text unchanged.
TEST(OptionsTexts, CausesFollowTheMessageInItsLanguageRightsFirstThenTheHolder) {
    const QString device = "/dev/ttyUSB0";
    const QString noPort = QStringLiteral("Kein Serialport verfügbar !");
    const QString changed = "Port No 3 is not available! Port No = 4";
    const QString germanRights =
        QStringLiteral("\nIhnen fehlen Lese- oder Schreibrechte für /dev/ttyUSB0.");
    const QString englishRights = "\nYou lack read or write permission for /dev/ttyUSB0.";
    // Lacking either right is enough. The next case, which lacks only write, gets the same
    // sentence.
    const DeviceAccess denied{.exists = true, .readable = false, .writable = true};
    const DeviceAccess allowed{.exists = true, .readable = true, .writable = true};
    // A default DeviceAccess, which the cases expect to add no rights sentence.
    const DeviceAccess missing{};
    struct Case {
        QString text;
        int language;
        DeviceAccess access;
        const char* holder;  // nullptr: held by nobody
        QString expected;
    };
    const Case cases[] = {
        {noPort, 1, denied, nullptr, noPort + germanRights},
        {noPort,
         1,
         {.exists = true, .readable = true, .writable = false},
         nullptr,
         noPort + germanRights},
        {changed,
         2,
         {.exists = true, .readable = false, .writable = false},
         nullptr,
         changed + englishRights},
        {changed, 2, allowed, nullptr, changed},  // busy, nobody to name
        {changed, 2, missing, nullptr, changed},
        {noPort, 1, allowed, "minicom", noPort + "\nDer Port wird von minicom benutzt."},
        {changed, 2, allowed, "ModemManager", changed + "\nThe port is in use by ModemManager."},
        {noPort, 1, denied, "brltty",
         noPort + germanRights + "\nDer Port wird von brltty benutzt."},
        {changed, 2, denied, "screen", changed + englishRights + "\nThe port is in use by screen."},
        {"34", 3, denied, "minicom", "34" + englishRights + "\nThe port is in use by minicom."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The third member, the listed devices, stays empty here, so only the chosen device is
        // judged.
        const shell::PortCauses causes{
            c.access, c.holder ? std::optional<QString>(c.holder) : std::nullopt, {}};
        EXPECT_EQ(shell::WithPortCauses(c.text, In(c.language, shell::CurrentPortCauseTexts),
                                        device, causes),
                  c.expected);
    }
}

// The chosen device first, then every listed one this user may not use, each file once; the
// group is named where joining it would give the rights.
TEST(OptionsTexts, RightsSentencesNameTheGroupToJoinForTheChosenAndTheListedDevices) {
    const QString chosen = "/dev/ttyUSB0";
    // The listed entries that carry this access, under another name or the same path, are expected
    // to add no sentence of their own, since their target is the chosen device.
    const DeviceAccess deniedToOthers{.exists = true,
                                      .readable = false,
                                      .writable = false,
                                      .groupToJoin = "dialout",
                                      .target = "/dev/ttyUSB0"};
    // No group to join, so the sentence ends without a group suffix, as for ttyS0 below.
    const DeviceAccess deniedToAll{.exists = true, .readable = false, .writable = false};
    const DeviceAccess allowed{.exists = true, .readable = true, .writable = true};
    // Missing only write access is enough to name this device and its group uucp.
    const shell::ListedDevice acm{
        "/dev/ttyACM0",
        {.exists = true, .readable = true, .writable = false, .groupToJoin = "uucp"}};
    const shell::ListedDevice closed{"/dev/ttyS0", deniedToAll};
    // Fully allowed, so it is never expected to produce a sentence.
    const shell::ListedDevice open{"/dev/ttyS1", allowed};
    // The chosen device again, by its stable name and by the path itself.
    const shell::ListedDevice stable{"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0",
                                     deniedToOthers};
    const shell::ListedDevice same{chosen, deniedToOthers};
    struct Case {
        const char* what;
        int language;
        DeviceAccess access;
        QList<shell::ListedDevice> listed;
        const char* holder;
        QStringList sentences;
    };
    const Case cases[] = {
        {"the chosen device in its group",
         2,
         deniedToOthers,
         {},
         nullptr,
         {"You lack read or write permission for /dev/ttyUSB0 (group dialout)."}},
        {"German",
         1,
         deniedToOthers,
         {},
         nullptr,
         {QStringLiteral(
             "Ihnen fehlen Lese- oder Schreibrechte für /dev/ttyUSB0 (Gruppe dialout).")}},
        {"listed ones after the chosen one, each once",
         2,
         deniedToOthers,
         {stable, acm, closed, open, same},
         nullptr,
         {"You lack read or write permission for /dev/ttyUSB0 (group dialout).",
          "You lack read or write permission for /dev/ttyACM0 (group uucp).",
          "You lack read or write permission for /dev/ttyS0."}},
        {"the holder of the chosen device last",
         1,
         deniedToAll,
         {acm},
         "brltty",
         {QStringLiteral("Ihnen fehlen Lese- oder Schreibrechte für /dev/ttyUSB0."),
          QStringLiteral("Ihnen fehlen Lese- oder Schreibrechte für /dev/ttyACM0 (Gruppe uucp)."),
          "Der Port wird von brltty benutzt."}},
        {"a missing chosen device, the adapter that is there denied",
         2,
         {},
         {{"/dev/ttyUSB1", {.exists = true, .groupToJoin = "dialout"}}, open},
         nullptr,
         {"You lack read or write permission for /dev/ttyUSB1 (group dialout)."}},
        {"the chosen device allowed, a listed one denied",
         2,
         allowed,
         {acm},
         nullptr,
         {"You lack read or write permission for /dev/ttyACM0 (group uucp)."}},
        {"nothing denied", 2, allowed, {open}, nullptr, {}},
        {"no translation",
         3,
         deniedToOthers,
         {acm},
         "brltty",
         {"You lack read or write permission for /dev/ttyUSB0 (group dialout).",
          "You lack read or write permission for /dev/ttyACM0 (group uucp).",
          "The port is in use by brltty."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const shell::PortCauses causes{
            c.access, c.holder ? std::optional<QString>(c.holder) : std::nullopt, c.listed};
        // The expected text is the message followed by each sentence on its own line. With no
        // sentences, join gives the message unchanged.
        EXPECT_EQ(
            shell::WithPortCauses("No Serialport available !",
                                  In(c.language, shell::CurrentPortCauseTexts), chosen, causes),
            QStringList(QStringList{"No Serialport available !"} + c.sentences).join('\n'));
    }
}

}  // namespace
}  // namespace brantor
