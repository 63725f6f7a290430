/*
 * Gives the PDF entry's text from the print dialog's translation context, so it is translated with
 * the dialog's texts.
 */
#include "print/job_dialog.h"

#include <QCoreApplication>

namespace brantor::print {
namespace {

struct PrintDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(brantor::print::Dlg_Print)
};

}  // namespace

QString PdfEntryText() {
    return PrintDialogTexts::tr("PDF-Datei");
}

}  // namespace brantor::print
