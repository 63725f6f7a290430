#include "print/job_dialog.h"

#include "state/app_state.h"

namespace brantor::print {

QString PdfEntryText(int language) {
    return language == state::kEnglish ? QStringLiteral("PDF file") : QStringLiteral("PDF-Datei");
}

}  // namespace brantor::print
