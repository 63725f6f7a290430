/*
 * MarkerOf finds the access-key marker once, and both the key lookup and its removal build on it.
 * YieldToMenuTitles gathers the menu titles' keys in a set and strips the marker from each caption
 * whose key is in the set.
 */
#include "gui/mnemonics.h"

#include <QSet>

namespace brantor::gui {
namespace {

// Where the '&' that marks the access key stands, if anywhere.
std::optional<qsizetype> MarkerOf(const QString& caption) {
    // Stops one short of the end, since a trailing '&' marks nothing. For "a&&b&c" the pair at 1
    // is skipped and 4 is returned.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;  // one '&' shown
        } else if (caption[i + 1].isPrint()) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QChar> MnemonicOf(const QString& caption) {
    const std::optional<qsizetype> marker = MarkerOf(caption);
    if (!marker) return std::nullopt;
    return caption[*marker + 1].toUpper();
}

QString WithoutMnemonic(const QString& caption) {
    const std::optional<qsizetype> marker = MarkerOf(caption);
    if (!marker) return caption;
    QString without = caption;
    without.remove(*marker, 1);
    return without;
}

QStringList YieldToMenuTitles(const QStringList& menuTitles, const QStringList& captions) {
    QSet<QChar> taken;
    for (const QString& title : menuTitles) {
        if (const std::optional<QChar> key = MnemonicOf(title)) taken.insert(*key);
    }
    QStringList yielded;
    for (const QString& caption : captions) {
        const std::optional<QChar> key = MnemonicOf(caption);
        yielded << (key && taken.contains(*key) ? WithoutMnemonic(caption) : caption);
    }
    return yielded;
}

}  // namespace brantor::gui
