/*
 * Shows the two save warnings in the platform's message box. Both functions take their texts from
 * one translation context, SaveMessages.
 */
#include "records/save_messages.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/ui.h"

namespace brantor::records {
namespace {

// This type is never constructed; it exists only so that tr() looks up texts under the
// SaveMessages context.
struct SaveTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::records::SaveMessages)
};

}  // namespace

void TellNotSaved(platform::Ui& ui, const QString& path) {
    // The path is shown with the platform's own separators, for example backslashes on Windows.
    const QString shown = QDir::toNativeSeparators(path);
    ui.MessageBox(SaveTexts::tr("The file %1 could not be saved.").arg(shown),
                  SaveTexts::tr("Error!"), platform::Buttons::Ok, platform::Icon::Error);
}

void TellCharactersReplaced(platform::Ui& ui) {
    ui.MessageBox(SaveTexts::tr("Some characters could not be saved and were replaced by '?'."),
                  SaveTexts::tr("Characters replaced"), platform::Buttons::Ok,
                  platform::Icon::Warning);
}

}  // namespace brantor::records
