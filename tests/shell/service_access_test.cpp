/*
 * Tests the service-mode gate: the key combination that asks for it, reading a salted hash and
 * iteration count from the settings, comparing a typed password, and the prompt run through
 * ScriptedUi. A fresh settings store yields a default entry with 310000 iterations that accepts
 * "4817". Any incomplete or malformed entry makes StoredServicePassword return nullopt, and
 * MatchesServicePassword then accepts nothing. AskServicePassword prompts once and shows a warning
 * only when something was typed and it is wrong.
 */
#include <gtest/gtest.h>

#include "platform/translations.h"
#include "shell/service_access.h"
#include "support/scripted_ui.h"
#include "support/temp_settings.h"

namespace brantor {
namespace {

using testing_support::ScriptedUi;
using testing_support::TempSettings;

// Ctrl+Shift+X is the service key, and the keypad flag does not matter. Adding Alt, dropping Ctrl
// or Shift, or using another key rejects it.
TEST(ServiceAccess, OnlyCtrlShiftXWithoutAltIsTheServiceKey) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool service;
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Case cases[] = {
        {Qt::Key_X, ctrlShift, true},
        {Qt::Key_X, ctrlShift | Qt::KeypadModifier, true},
        {Qt::Key_X, ctrlShift | Qt::AltModifier, false},
        {Qt::Key_X, Qt::ControlModifier, false},
        {Qt::Key_X, Qt::ShiftModifier, false},
        {Qt::Key_X, Qt::NoModifier, false},
        {Qt::Key_Y, ctrlShift, false},
    };
    for (const Case& c : cases) {
        // Prints the key code and the modifier bits so a failing case can be identified.
        SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers.toInt());
        EXPECT_EQ(shell::IsServiceKey(c.key, c.modifiers), c.service);
    }
}

// Stores a password as an operator's tool would, with few iterations to keep the test fast.
void StorePassword(TempSettings& settings, const QString& password) {
    // The salt and the hash are stored as hexadecimal text, which is the form the damaged-store
    // cases show being checked.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    settings.store.Write("Service", "Salt", QString::fromLatin1(salt.toHex()));
    // The hash is derived with the same 1000 iterations written below, so the stored entry
    // describes it consistently.
    settings.store.Write(
        "Service", "Hash",
        QString::fromLatin1(shell::DeriveServiceHash(password, salt, 1000).toHex()));
    settings.store.Write("Service", "Iterations", 1000);
}

TEST(ServiceAccess, DefaultPasswordMatchesOnlyExactly) {
    const TempSettings settings;
    const auto stored = shell::StoredServicePassword(settings.store);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->iterations, 310000);
    EXPECT_TRUE(shell::MatchesServicePassword("4817", stored));
    // Typed text is not trimmed, so surrounding spaces make the password wrong.
    for (const char* typed : {" 4817", "4817 ", "4818"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(shell::MatchesServicePassword(typed, stored));
    }
}

TEST(ServiceAccess, StoredHashReplacesTheDefault) {
    TempSettings settings;
    StorePassword(settings, "Kalibrier-7");

    const auto stored = shell::StoredServicePassword(settings.store);
    EXPECT_TRUE(shell::MatchesServicePassword("Kalibrier-7", stored));
    EXPECT_FALSE(shell::MatchesServicePassword("4817", stored));
    // The comparison is case sensitive.
    EXPECT_FALSE(shell::MatchesServicePassword("kalibrier-7", stored));
}

TEST(ServiceAccess, DamagedStoreMatchesNothing) {
    // 64 hexadecimal characters. The cases below show that 62 are rejected.
    const QString hash(64, 'a');
    struct Case {
        const char* name;
        const char* salt;  // nullptr: key missing
        QString hash;
        const char* iterations;
    };
    // A partial store does not fall back to the default password: "4817" fails in every case. Zero
    // iterations, bad or empty salt, and a short or non-hex hash all make the entry unreadable.
    const Case cases[] = {
        {"salt only", "00112233", {}, nullptr},
        {"hash only", nullptr, hash, nullptr},
        {"iterations only", nullptr, {}, "1000"},
        {"no iterations", "00112233", hash, nullptr},
        {"iterations not a number", "00112233", hash, "many"},
        {"no iterations at all", "00112233", hash, "0"},
        {"salt not hexadecimal", "0011zz33", hash, "1000"},
        {"salt of odd length", "0011223", hash, "1000"},
        {"empty salt", "", hash, "1000"},
        {"hash too short", "00112233", hash.left(62), "1000"},
        {"hash not hexadecimal", "00112233", hash.left(63) + 'g', "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempSettings settings;
        if (c.salt) settings.store.Write("Service", "Salt", c.salt);
        if (!c.hash.isNull()) settings.store.Write("Service", "Hash", c.hash);
        if (c.iterations) settings.store.Write("Service", "Iterations", c.iterations);
        const auto stored = shell::StoredServicePassword(settings.store);
        EXPECT_EQ(stored, std::nullopt);
        EXPECT_FALSE(shell::MatchesServicePassword("4817", stored));
    }
}

// A store asking for more iterations than the program will spend reads as damaged instead of
// freezing the about window at every try.
TEST(ServiceAccess, IterationsAboveTenMillionAreUnreadable) {
    struct Case {
        const char* iterations;
        std::optional<int> readAs;  // nullopt: unreadable
    };
    // The limit is inclusive at 10,000,000. 2147483648 does not fit in an int and is rejected as
    // well.
    const Case cases[] = {
        {"1", 1},
        {"9999999", 9'999'999},
        {"10000000", 10'000'000},
        {"10000001", std::nullopt},
        {"2147483647", std::nullopt},
        {"2147483648", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        TempSettings settings;
        settings.store.Write("Service", "Salt", "00112233");
        settings.store.Write("Service", "Hash", QString(64, 'a'));
        settings.store.Write("Service", "Iterations", c.iterations);
        const auto stored = shell::StoredServicePassword(settings.store);
        const std::optional<int> readAs =
            stored ? std::optional<int>(stored->iterations) : std::nullopt;
        EXPECT_EQ(readAs, c.readAs);
    }
}

// "4817 " with a trailing space is wrong for the stored "4817". That gives exactly one prompt and
// one warning with only an Ok button, whose text depends on the installed language.
TEST(ServiceAccess, PromptAndWrongPasswordSpeakTheLanguage) {
    const std::pair<int, const char*> cases[] = {
        {1, "Falsches Passwort !"},
        {2, "Wrong password !"},
        {3, "Wrong password !"},  // no translation: the English texts
    };
    TempSettings settings;
    StorePassword(settings, "4817");
    for (const auto& [language, errorText] : cases) {
        SCOPED_TRACE(language);
        platform::Translations translations;
        translations.Use(language);
        ScriptedUi ui;
        ui.inputAnswers = {"4817 "};
        EXPECT_FALSE(shell::AskServicePassword(ui, settings.store));
        ASSERT_EQ(ui.passwordPrompts.size(), 1);
        // The prompt is recorded as title and prompt text joined by " | ", so splitting it must
        // give two non-empty parts.
        const QStringList titleAndPrompt = ui.passwordPrompts[0].split(" | ");
        ASSERT_EQ(titleAndPrompt.size(), 2);
        EXPECT_FALSE(titleAndPrompt[0].isEmpty());
        EXPECT_FALSE(titleAndPrompt[1].isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, errorText);
        EXPECT_FALSE(ui.messages[0].title.isEmpty());
        EXPECT_EQ(ui.messages[0].icon, platform::Icon::Warning);
        EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
    }
}

// Uses the default store. An empty answer is denied but, unlike a wrong password, shows no
// warning.
TEST(ServiceAccess, RightPasswordOrNothingTypedShowsNoMessage) {
    const TempSettings settings;
    struct Case {
        const char* typed;  // "" is also what Cancel gives
        bool granted;
    };
    for (const Case c : {Case{"4817", true}, Case{"", false}}) {
        SCOPED_TRACE(c.typed);
        ScriptedUi ui;
        ui.inputAnswers = {c.typed};
        EXPECT_EQ(shell::AskServicePassword(ui, settings.store), c.granted);
        EXPECT_EQ(ui.passwordPrompts.size(), 1);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

}  // namespace
}  // namespace brantor
