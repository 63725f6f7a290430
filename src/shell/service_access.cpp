/*
 * Guards the service window with a password kept only as a salted PBKDF2 hash. IsServiceKey
 * recognises the key combination; AskServicePassword prompts, reads salt, hash and iteration count
 * through StoredServicePassword, or takes the built-in default when none of them is stored,
 * derives a hash from the typed text and compares the two in constant time. A damaged store gives
 * nullopt, which MatchesServicePassword rejects for every input.
 */
#include "shell/service_access.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

#include "platform/settings_store.h"
#include "platform/ui.h"

namespace brantor::shell {
namespace {

// The service entry's prompts, shown over the about window.
struct ServiceTexts {
    // The prompts are translated under the about window's class name as context.
    Q_DECLARE_TR_FUNCTIONS(brantor::shell::Frm_Version)
};

constexpr int kServiceKey = Qt::Key_X;  // key code 88
constexpr int kHashBytes = 32;

const QString kServiceSection = QStringLiteral("Service");
const QString kKeySalt = QStringLiteral("Salt");
const QString kKeyHash = QStringLiteral("Hash");
const QString kKeyIterations = QStringLiteral("Iterations");

// The program's own password when none is stored, derived once with kServiceHashIterations.
constexpr char kDefaultSalt[] = "acbde9c9438f228dcc2279559418f587";
constexpr char kDefaultHash[] = "8052aae406ca6f4f50d3a8425d2537ae0864de8e0447b37bc60fdb3fbe2dd901";

std::optional<QByteArray> StrictHex(const QString& text, int bytes) {
    // Anchored at both ends and made of digit pairs: odd-length text, spaces or a 0x prefix fail,
    // and so does "" because + needs one pair.
    static const QRegularExpression hexDigits(QStringLiteral("\\A(?:[0-9a-fA-F]{2})+\\z"));
    if (!hexDigits.match(text).hasMatch()) return std::nullopt;
    const QByteArray value = QByteArray::fromHex(text.toLatin1());
    // A bytes of 0 accepts any length, as the salt needs; the hash must be exactly 32 bytes.
    if (bytes > 0 && value.size() != bytes) return std::nullopt;
    return value;
}

// Takes as long for every pair of equally long values, so a guess learns nothing from timing.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b) {
    // Only the length may end the comparison early.
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Differences are ORed over all bytes instead of stopping at the first mismatch.
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

bool IsServiceKey(int key, Qt::KeyboardModifiers modifiers) {
    // Masking drops keypad and Meta; Ctrl+Shift+Alt+X still fails because Alt stays in held.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return key == kServiceKey && held == (Qt::ShiftModifier | Qt::ControlModifier);
}

QByteArray DeriveServiceHash(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kHashBytes);
}

std::optional<ServicePasswordHash> StoredServicePassword(const platform::SettingsStore& settings) {
    const QString keys[] = {kKeySalt, kKeyHash, kKeyIterations};
    // The default applies only when none of the three keys exists; once any one is present, all
    // three must read correctly.
    if (std::none_of(std::begin(keys), std::end(keys), [&settings](const QString& key) {
            return settings.Contains(kServiceSection, key);
        })) {
        return ServicePasswordHash{QByteArray::fromHex(kDefaultSalt),
                                   QByteArray::fromHex(kDefaultHash), kServiceHashIterations};
    }
    const auto salt = StrictHex(settings.Read(kServiceSection, kKeySalt), 0);
    const auto hash = StrictHex(settings.Read(kServiceSection, kKeyHash), kHashBytes);
    const auto iterations = settings.ReadInt(kServiceSection, kKeyIterations);
    // An iteration count of 0, a negative one or one above the maximum makes the store count as
    // damaged.
    if (!salt || !hash || !iterations || *iterations < 1 ||
        *iterations > kMaxServiceHashIterations) {
        return std::nullopt;
    }
    return ServicePasswordHash{*salt, *hash, *iterations};
}

bool MatchesServicePassword(const QString& typed,
                            const std::optional<ServicePasswordHash>& stored) {
    return stored && ConstantTimeEquals(DeriveServiceHash(typed, stored->salt, stored->iterations),
                                        stored->hash);
}

bool AskServicePassword(platform::Ui& ui, const platform::SettingsStore& settings) {
    const QString typed = ui.PasswordBox(
        ServiceTexts::tr(
            "This function changes the intern calibration. please enter the password !"),
        ServiceTexts::tr("Hardware initialisation"));
    // An empty answer returns before the costly derivation and without a warning.
    if (typed.isEmpty()) return false;
    if (MatchesServicePassword(typed, StoredServicePassword(settings))) return true;
    ui.MessageBox(ServiceTexts::tr("Wrong password !"), ServiceTexts::tr("Input error"),
                  platform::Buttons::Ok, platform::Icon::Warning);
    return false;
}

}  // namespace brantor::shell
