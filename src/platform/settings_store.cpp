/*
 * Wraps one QSettings, either the user's native store or a given INI file, and addresses every
 * value as "section/key". Numbers are written as decimal text and read back by parsing, so the
 * store holds nothing but strings.
 */
#include "platform/settings_store.h"

namespace brantor::platform {
namespace {

QString Path(const QString& section, const QString& key) {
    // QSettings takes the slash as a group separator, so "Ports" and "COM1" become key COM1 under
    // the [Ports] group of an INI file.
    return section + '/' + key;
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            kStoreName, kStoreName)) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QString SettingsStore::Read(const QString& section, const QString& key,
                            const QString& fallback) const {
    // A missing key gives the fallback; any other stored type is turned into text.
    return settings_->value(Path(section, key), fallback).toString();
}

void SettingsStore::Write(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(Path(section, key), value);
}

void SettingsStore::Write(const QString& section, const QString& key, long long value) {
    // Any long long is written, though ReadInt reads back only values within int.
    Write(section, key, QString::number(value));
}

void SettingsStore::Remove(const QString& section, const QString& key) {
    settings_->remove(Path(section, key));
}

std::optional<int> SettingsStore::ReadInt(const QString& section, const QString& key) const {
    bool ok = false;
    // Trimming lets " 42 " read as 42; an empty text from a missing key, or one beyond int such as
    // "3000000000", makes toInt fail and gives nullopt.
    const int value = Read(section, key).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool SettingsStore::Contains(const QString& section, const QString& key) const {
    return settings_->contains(Path(section, key));
}

void SettingsStore::Sync() {
    settings_->sync();
}

QString SettingsStore::FileName() const {
    return settings_->fileName();
}

}  // namespace brantor::platform
