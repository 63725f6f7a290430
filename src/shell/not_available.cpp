/*
 * Shows the operator an information box with only OK, saying the chosen function is not available
 * yet, its sentence picked through state::ByLanguage.
 */
#include "shell/not_available.h"

#include "platform/ui.h"
#include "state/app_state.h"

namespace brantor::shell {

void TellNotAvailableYet(platform::Ui& ui, int language) {
    ui.MessageBox(
        state::ByLanguage(language, QString::fromUtf8("Diese Funktion ist noch nicht verfügbar."),
                          QStringLiteral("This function is not available yet.")),
        QStringLiteral("BRANTOR Win"), platform::Buttons::Ok, platform::Icon::Information);
}

}  // namespace brantor::shell
