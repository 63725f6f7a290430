#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace brantor::gui {

// Access keys of captions, read as the toolkit reads them: the character after the first '&'
// that does not stand for itself ("&&" shows one '&'), pressed with Alt.

// The caption's access key in upper case ("Ö&ffnen" → 'F'); none when it has none.
std::optional<QChar> MnemonicOf(const QString& caption);

// The caption without its access key and otherwise as it was ("&Drucken" → "Drucken").
QString WithoutMnemonic(const QString& caption);

// The captions of a window's controls beside the titles of its menus: a caption whose key a
// menu title uses gives it up, so that the key always opens the menu (menu titles win).
QStringList YieldToMenuTitles(const QStringList& menuTitles, const QStringList& captions);

}  // namespace brantor::gui
