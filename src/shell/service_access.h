#pragma once

#include <QByteArray>
#include <QString>
#include <Qt>

#include <optional>

namespace brantor::platform {
class SettingsStore;
class Ui;
}  // namespace brantor::platform

namespace brantor::shell {

// The about window's service entry: X with Ctrl and Shift held and Alt not. Modifiers beyond
// those three (keypad, Meta) play no part.
bool IsServiceKey(int key, Qt::KeyboardModifiers modifiers);

// The service password is kept only as a salted PBKDF2-HMAC-SHA256 hash, in the settings store
// under "Service": "Salt" and "Hash" as hexadecimal text (the hash 32 bytes) and "Iterations".
struct ServicePasswordHash {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;

    bool operator==(const ServicePasswordHash&) const = default;
};

// The iterations of the program's own hash, and of new ones.
inline constexpr int kServiceHashIterations = 310000;
// More iterations than this would hold the program for minutes at every try, so a store that
// asks for them is treated as damaged.
inline constexpr int kMaxServiceHashIterations = 10'000'000;

QByteArray DeriveServiceHash(const QString& password, const QByteArray& salt, int iterations);

// The stored salt, hash and iterations; the program's default when none of them is stored;
// nullopt when what is stored is incomplete or unreadable, or its iterations lie outside
// 1..kMaxServiceHashIterations, so that no password matches a damaged store.
std::optional<ServicePasswordHash> StoredServicePassword(const platform::SettingsStore& settings);

// True when the typed text, exactly as typed, is the password behind the hash.
bool MatchesServicePassword(const QString& typed, const std::optional<ServicePasswordHash>& stored);

// Asks for the service password, hidden as it is typed. True for the right password; a wrong
// one is told in a warning; nothing is shown after an empty answer or Cancel.
bool AskServicePassword(platform::Ui& ui, const platform::SettingsStore& settings);

}  // namespace brantor::shell
