// Renders the print dialog as it asks for a new job in German, with two printers and the PDF
// entry, into a PNG file: print_dialog_screenshot FOLDER. docs/print_dialog.png comes from here.

#include <QApplication>
#include <QDir>

#include <cstdio>

#include "platform/translations.h"
#include "print/dlg_print.h"
#include "print/job_dialog.h"
#include "state/app_state.h"
#include "support/modal_answer.h"

int main(int argc, char** argv) {
    using namespace brantor;
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_dialog_screenshot FOLDER\n");
        return 2;
    }
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath("print_dialog.png");

    state::AppState app;
    app.Language = state::kGerman;
    platform::Translations translations;
    translations.Use(app.Language);
    print::Dlg_Print dialog(app, nullptr);
    const print::NewJobView view{"ID: 4711, Schiene",
                                 "Seite 1",
                                 "Laser Büro",
                                 {"Laser Büro", "Tinte Labor", print::PdfEntryText()}};
    // The picture is taken while the dialog waits for the operator, as the engine shows it.
    bool saved = false;
    testing_support::ModalAnswer answer([&](QWidget&) {
        saved = dialog.grab().save(path);
        dialog.reject();
    });
    dialog.AskForJob(view);

    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "cannot write",
                 qPrintable(path));
    return saved ? 0 : 1;
}
