#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace brantor::platform {

// The per-user settings store: sections and keys of text values.
class SettingsStore {
  public:
    // The user's own store (organisation and application "brantor-win").
    SettingsStore();
    // A store in the given INI file; tests and tools use this.
    explicit SettingsStore(const QString& iniFile);

    QString Read(const QString& section, const QString& key, const QString& fallback = {}) const;
    void Write(const QString& section, const QString& key, const QString& value);
    void Write(const QString& section, const QString& key, long long value);
    void Remove(const QString& section, const QString& key);
    // The stored value as a whole number; a missing key or a text that is not one gives nullopt.
    std::optional<int> ReadInt(const QString& section, const QString& key) const;
    bool Contains(const QString& section, const QString& key) const;
    // Writes pending changes to disk now (another process may be reading the store).
    void Sync();
    QString FileName() const;

  private:
    std::unique_ptr<QSettings> settings_;
};

inline constexpr auto kStoreName = "brantor-win";

}  // namespace brantor::platform
