#include "records/save_messages.h"

#include <QDir>

#include "platform/ui.h"
#include "state/app_state.h"

namespace brantor::records {

void TellNotSaved(platform::Ui& ui, int language, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    ui.MessageBox(
        state::ByLanguage(
            language, QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(shown),
            QStringLiteral("The file %1 could not be saved.").arg(shown)),
        state::ByLanguage(language, QStringLiteral("Fehler!"), QStringLiteral("Error!")),
        platform::Buttons::Ok, platform::Icon::Error);
}

void TellCharactersReplaced(platform::Ui& ui, int language) {
    ui.MessageBox(
        state::ByLanguage(language,
                          QStringLiteral("Einige Zeichen konnten nicht gespeichert werden und "
                                         "wurden durch '?' ersetzt."),
                          QStringLiteral("Some characters could not be saved and were replaced "
                                         "by '?'.")),
        state::ByLanguage(language, QStringLiteral("Zeichen ersetzt"),
                          QStringLiteral("Characters replaced")),
        platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace brantor::records
