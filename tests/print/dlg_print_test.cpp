// The print dialog driven through its controls while it is open modally, as the engine opens it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "gui/screen_metrics.h"
#include "platform/translations.h"
#include "print/dlg_print.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/modal_answer.h"
#include "support/qt_printers.h"

namespace brantor::print {

// Lets gtest show a JobRequest in a failure message: the button and the option as their numbers,
// then the other printer's text. It sits in the request's namespace so gtest finds it.
void PrintTo(const JobRequest& request, std::ostream* out) {
    *out << "{button " << static_cast<int>(request.button) << ", option "
         << static_cast<int>(request.option) << ", \"" << request.otherPrinter.toStdString()
         << "\"}";
}

namespace {

using testing_support::Find;

// The fields are, in order, the job name, the page label, the current printer's name and the
// printer list. The current printer is also the list's first entry, and the list is expected to
// open on it.
const NewJobView kView{
    "ID: 4711, Schiene", "Seite 1", "Laser Büro", {"Laser Büro", "Tinte Labor", "PDF-Datei"}};

// Current printer, other printer, export: the option of PrinterOption's index.
QRadioButton& OptPrinter(const Dlg_Print& dialog, int index) {
    // Indexes 0 to 2 match PrinterOption's values, so a test turns an option into its button with
    // static_cast<int>.
    return Find<QRadioButton>(dialog, QStringLiteral("Opt_Printer%1").arg(index));
}

// The controls that can be used and the option chosen, as one line that reads well in a
// failure.
std::string Controls(const Dlg_Print& dialog) {
    // The order here sets the order of the words in the returned line, which expected strings such
    // as kNewJob follow.
    const std::pair<const char*, QWidget*> controls[] = {
        {"frame", &Find<QGroupBox>(dialog, "Fra_Printer")},
        {"current", &OptPrinter(dialog, 0)},
        {"other", &OptPrinter(dialog, 1)},
        {"export", &OptPrinter(dialog, 2)},
        {"list", &Find<QComboBox>(dialog, "Cmb_Printer")},
        {"all", &Find<QPushButton>(dialog, "But_PrintAll")},
        {"page", &Find<QPushButton>(dialog, "But_Print1Page")},
        {"esc", &Find<QPushButton>(dialog, "But_Esc")},
    };
    QStringList usable;
    for (const auto& [name, control] : controls) {
        if (control->isEnabled()) usable << name;
    }
    // Stays -1 when no option is checked; if several were checked, the last would be reported.
    int chosen = -1;
    for (int index = 0; index < 3; ++index) {
        if (OptPrinter(dialog, index).isChecked()) chosen = index;
    }
    return (usable.join(' ') + QStringLiteral(" | option %1").arg(chosen)).toStdString();
}

// A fresh job: every control usable and the current printer chosen.
constexpr char kNewJob[] = "frame current other export list all page esc | option 0";

class DlgPrintTest : public ::testing::Test {
  protected:
    // Runs a question of the dialog; the operator's actions run once it is open and are to
    // close it.
    template <typename Question>
    auto Ask(const std::function<void()>& operatorActions, Question question) {
        // The answer runs while question() is blocked in the dialog's modal loop. Rejecting a
        // dialog that stayed open ends that loop, so the test fails instead of hanging.
        testing_support::ModalAnswer answer([&](QWidget& modal) {
            EXPECT_EQ(&modal, dialog.get());
            operatorActions();
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        auto result = question();
        // A count other than one means the dialog did not open modally exactly once.
        EXPECT_EQ(answer.Answered(), 1) << "the dialog was not shown modally";
        return result;
    }

    JobRequest AskForJob(const std::function<void()>& operatorActions,
                         const NewJobView& view = kView) {
        return Ask(operatorActions, [&] { return dialog->AskForJob(view); });
    }

    DialogButton AskForNextPage(const std::function<void()>& operatorActions,
                                const QString& pageLabel) {
        return Ask(operatorActions,
                   [&] { return dialog->AskForNextPage(kView.jobName, pageLabel); });
    }

    // Selecting all first makes the typed name replace the list's current text instead of being
    // added to it.
    void TypePrinter(const QString& name) {
        QLineEdit* typed = Find<QComboBox>(*dialog, "Cmb_Printer").lineEdit();
        typed->selectAll();
        QTest::keyClicks(typed, name);
    }

    state::AppState app;
    // Members are destroyed in reverse order, so the dialog goes before the translations whose
    // texts it shows.
    platform::Translations translations;
    std::unique_ptr<Dlg_Print> dialog = std::make_unique<Dlg_Print>(app, nullptr);
};

// The texts come from the translations (complete, as their own test checks); a spot check of
// each language: the first option, whose design text no translation keeps.
TEST_F(DlgPrintTest, TextsFollowTheLanguageAndOtherLanguagesKeepTheDesignTexts) {
    const std::pair<int, const char*> cases[] = {
        {1, "&Windows Standart:"}, {2, "&Windows default:"}, {3, "&Windows Default:"}};
    for (const auto& [language, currentPrinter] : cases) {
        SCOPED_TRACE(language);
        translations.Use(language);
        // The dialog is built again after each Use so that its texts come from the translation
        // just installed. The check inside the open dialog shows that opening keeps them.
        dialog = std::make_unique<Dlg_Print>(app, nullptr);
        EXPECT_EQ(OptPrinter(*dialog, 0).text(), currentPrinter);
        AskForJob([&] {
            EXPECT_EQ(OptPrinter(*dialog, 0).text(), currentPrinter);
            Find<QPushButton>(*dialog, "But_Esc").click();
        });
    }

    // The language chosen in the options while the program runs holds from the next job on.
    translations.Use(state::kGerman);
    dialog = std::make_unique<Dlg_Print>(app, nullptr);
    // English is installed after a German dialog was built, yet the dialog opens in English, so
    // its texts are set again when a job is asked for.
    translations.Use(state::kEnglish);
    AskForJob([&] {
        EXPECT_EQ(dialog->windowTitle(), "Print protocol");
        EXPECT_EQ(OptPrinter(*dialog, 0).text(), "&Windows default:");
        Find<QPushButton>(*dialog, "But_Esc").click();
    });
}

TEST_F(DlgPrintTest, FixedSizeBesideTheMainWindowWithTheButtonsMovedBelowTheFrameForAJob) {
    // WindowX 1500 and WindowY 900 put the dialog at 2100 and 1500 twips, 600 twips further each
    // way. At 15 twips per pixel that is 140 and 100 pixels.
    app.WindowX = 1500;
    app.WindowY = 900;
    dialog = std::make_unique<Dlg_Print>(app, nullptr);
    const gui::ScreenMetrics metrics = gui::MetricsOf(*dialog->screen());
    const auto twips = [&](int pixels) { return pixels * metrics.TwipsPerPixel(); };

    // The position is stated in twips and converted through this screen's metrics, so the check
    // holds at any resolution.
    EXPECT_EQ(dialog->pos(), QPoint(metrics.ToPixels(2100), metrics.ToPixels(1500)));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_GE(twips(dialog->width()), 5580);
    // Before a job the print buttons stand at 2910 twips; while a job is asked they move down to
    // 2975.
    EXPECT_EQ(Find<QPushButton>(*dialog, "But_PrintAll").y(), metrics.ToPixels(2910));

    // The frame's controls sit at their places inside the frame.
    EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_DefPrinter").parentWidget(),
              &Find<QGroupBox>(*dialog, "Fra_Printer"));
    EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_DefPrinter").pos(),
              QPoint(metrics.ToPixels(1920), metrics.ToPixels(360)));
    EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").parentWidget(),
              &Find<QGroupBox>(*dialog, "Fra_Printer"));
    EXPECT_EQ(OptPrinter(*dialog, 2).pos(), QPoint(metrics.ToPixels(120), metrics.ToPixels(1080)));
    // Only the frame's caption is red.
    EXPECT_EQ(Find<QGroupBox>(*dialog, "Fra_Printer").palette().color(QPalette::WindowText),
              QColor(Qt::red));
    // The red set on the frame's palette must not pass on to the controls inside it.
    EXPECT_NE(OptPrinter(*dialog, 0).palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_NE(Find<QLabel>(*dialog, "Lbl_DefPrinter").palette().color(QPalette::WindowText),
              QColor(Qt::red));

    AskForJob([&] {
        for (QPushButton* button : {&Find<QPushButton>(*dialog, "But_PrintAll"),
                                    &Find<QPushButton>(*dialog, "But_Print1Page"),
                                    &Find<QPushButton>(*dialog, "But_Esc")})
            EXPECT_EQ(button->y(), metrics.ToPixels(2975)) << button->objectName().toStdString();
        // The buttons' bottom at 3350 twips and the margin below them.
        EXPECT_GE(twips(dialog->height()), 3850);
        // With the line above, the height is 3850 twips rounded up to whole pixels. At 15 twips
        // per pixel, 3850 / 15 = 256.7 becomes 257 pixels, which is 3855 twips and below 3865.
        EXPECT_LT(twips(dialog->height()), 3850 + metrics.TwipsPerPixel());
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(dialog->pos(), QPoint(metrics.ToPixels(2100), metrics.ToPixels(1500)));
        Find<QPushButton>(*dialog, "But_Esc").click();
    });
}

struct AnswerCase {
    PrinterOption option;
    const char* button;
    DialogButton answer;
};

TEST_F(DlgPrintTest, AskForJobAnswersTheButtonTheOptionAndThePrinterListsText) {
    // Every pairing of option and button except export with this page, which the next test shows
    // to be disabled.
    const AnswerCase cases[] = {
        {PrinterOption::CurrentPrinter, "But_Print1Page", DialogButton::PrintThisPage},
        {PrinterOption::CurrentPrinter, "But_PrintAll", DialogButton::PrintAll},
        {PrinterOption::CurrentPrinter, "But_Esc", DialogButton::Cancel},
        {PrinterOption::OtherPrinter, "But_Print1Page", DialogButton::PrintThisPage},
        {PrinterOption::OtherPrinter, "But_PrintAll", DialogButton::PrintAll},
        {PrinterOption::OtherPrinter, "But_Esc", DialogButton::Cancel},
        // Export has no page by page (below).
        {PrinterOption::ExportFile, "But_PrintAll", DialogButton::PrintAll},
        {PrinterOption::ExportFile, "But_Esc", DialogButton::Cancel},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("option %1, %2")
                         .arg(static_cast<int>(c.option))
                         .arg(c.button)
                         .toStdString());
        const JobRequest request = AskForJob([&] {
            // A name typed into the list that it does not hold is handed on as typed.
            TypePrinter("Netz 3");
            // The name is typed before the option is chosen, so the request shows the typed text
            // whatever option follows.
            QTest::mouseClick(&OptPrinter(*dialog, static_cast<int>(c.option)), Qt::LeftButton);
            QTest::mouseClick(&Find<QPushButton>(*dialog, c.button), Qt::LeftButton);
        });
        EXPECT_EQ(request, (JobRequest{c.answer, c.option, "Netz 3"}));
    }
}

TEST_F(DlgPrintTest, ExportDisablesThisPageAndEitherPrinterEnablesItAgain) {
    AskForJob([&] {
        const auto option = [&](int index) { return &OptPrinter(*dialog, index); };
        QTest::mouseClick(option(2), Qt::LeftButton);
        EXPECT_EQ(Controls(*dialog), "frame current other export list all esc | option 2");
        // A click on the disabled button does nothing.
        QTest::mouseClick(&Find<QPushButton>(*dialog, "But_Print1Page"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());

        // Either printer option enables this page again after export.
        QTest::mouseClick(option(0), Qt::LeftButton);
        EXPECT_EQ(Controls(*dialog), kNewJob);
        QTest::mouseClick(option(2), Qt::LeftButton);
        QTest::mouseClick(option(1), Qt::LeftButton);
        EXPECT_EQ(Controls(*dialog), "frame current other export list all page esc | option 1");

        // Choosing a printer of the list chooses the other printer, and with it page by page.
        QTest::mouseClick(option(2), Qt::LeftButton);
        // Down moves the list from Laser Büro to its next entry. Picking from the list also
        // switches the option from export to the other printer.
        QTest::keyClick(&Find<QComboBox>(*dialog, "Cmb_Printer"), Qt::Key_Down);
        EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").currentText(), "Tinte Labor");
        EXPECT_EQ(Controls(*dialog), "frame current other export list all page esc | option 1");
        Find<QPushButton>(*dialog, "But_Esc").click();
    });
}

TEST_F(DlgPrintTest, TypingANameDoesNotChooseTheOtherPrinterOrAddToTheList) {
    const JobRequest request = AskForJob([&] {
        TypePrinter("Netz 3");
        // Return in the editable list must not add the typed name, so the count stays 3, nor move
        // the option away from the current printer.
        QTest::keyClick(&Find<QComboBox>(*dialog, "Cmb_Printer"), Qt::Key_Return);
        EXPECT_EQ(Controls(*dialog), kNewJob);
        EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").count(), 3);
        Find<QPushButton>(*dialog, "But_PrintAll").click();
    });
    // The typed name comes back even though the current printer stayed chosen.
    EXPECT_EQ(request,
              (JobRequest{DialogButton::PrintAll, PrinterOption::CurrentPrinter, "Netz 3"}));
}

TEST_F(DlgPrintTest, ShowsTheJobThePrinterListAndTheCurrentPrinterOfTheView) {
    AskForJob([&] {
        EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_PrintWhat").text(), "ID: 4711, Schiene");
        EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_Seite").text(), "Seite 1");
        EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_DefPrinter").text(), "Laser Büro");
        ASSERT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").count(), 3);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").itemText(row),
                      kView.printerList[row]);
        EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").currentText(), "Laser Büro");
        Find<QPushButton>(*dialog, "But_Esc").click();
    });

    // A printer chosen in the last job is the current one now; the list is filled anew.
    const NewJobView second{
        "ID: 12, Kabel", "Seite 1", "Tinte Labor", {"Tinte Labor", "PDF-Datei"}};
    // The second view replaces the labels and the list, so nothing of the first job's three
    // entries remains.
    AskForJob(
        [&] {
            EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_PrintWhat").text(), "ID: 12, Kabel");
            EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_DefPrinter").text(), "Tinte Labor");
            // Picking from the list and then the current printer leaves the current printer's
            // label showing the view's name, not the list's.
            QTest::keyClick(&Find<QComboBox>(*dialog, "Cmb_Printer"), Qt::Key_Down);
            QTest::mouseClick(&OptPrinter(*dialog, 0), Qt::LeftButton);
            EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_DefPrinter").text(), "Tinte Labor");
            ASSERT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").count(), 2);
            EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").itemText(0), "Tinte Labor");
            Find<QPushButton>(*dialog, "But_Esc").click();
        },
        second);

    // No printer installed: the list stays empty and says nothing.
    const NewJobView noPrinter{"ID: 12, Kabel", "Seite 1", "PDF-Datei", {}};
    const JobRequest request = AskForJob(
        [&] {
            EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").count(), 0);
            EXPECT_EQ(Find<QComboBox>(*dialog, "Cmb_Printer").currentText(), "");
            Find<QPushButton>(*dialog, "But_PrintAll").click();
        },
        noPrinter);
    EXPECT_EQ(request.otherPrinter, "");
}

TEST_F(DlgPrintTest, EscTheCancelButtonAndTheCloseBoxCancelAndEnterPrintsNothing) {
    // Three ways of leaving: Escape while an option has focus, the cancel button, and closing the
    // window.
    const std::pair<const char*, std::function<void(Dlg_Print&)>> ways[] = {
        {"Esc", [](Dlg_Print& d) { QTest::keyClick(&OptPrinter(d, 1), Qt::Key_Escape); }},
        {"But_Esc",
         [](Dlg_Print& d) { QTest::mouseClick(&Find<QPushButton>(d, "But_Esc"), Qt::LeftButton); }},
        {"close box", [](Dlg_Print& d) { d.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        const JobRequest request = AskForJob([&] {
            QTest::mouseClick(&OptPrinter(*dialog, 1), Qt::LeftButton);
            // Enter on a print button or in the list must not start a job.
            for (QWidget* focus :
                 {static_cast<QWidget*>(&Find<QPushButton>(*dialog, "But_PrintAll")),
                  static_cast<QWidget*>(&Find<QPushButton>(*dialog, "But_Print1Page")),
                  static_cast<QWidget*>(&Find<QComboBox>(*dialog, "Cmb_Printer"))}) {
                // Focus is set before each key so that Return and Enter reach that control; the
                // dialog must still be open after both.
                focus->setFocus();
                QTest::keyClick(focus, Qt::Key_Return);
                QTest::keyClick(focus, Qt::Key_Enter);
                EXPECT_TRUE(dialog->isVisible()) << focus->objectName().toStdString();
            }
            leave(*dialog);
        });
        // A cancel still reports the option and list text of that moment: the other printer, and
        // Laser Büro since the list was never moved.
        EXPECT_EQ(request,
                  (JobRequest{DialogButton::Cancel, PrinterOption::OtherPrinter, "Laser Büro"}));
        // A cancelled job leaves the choice open.
        EXPECT_EQ(Controls(*dialog), "frame current other export list all page esc | option 1");
    }
}

TEST_F(DlgPrintTest, PageByPageKeepsThePrinterChoiceClosedBetweenPages) {
    const JobRequest request = AskForJob([&] {
        // Down picks Tinte Labor, which also chooses the other printer, before this page is asked
        // for.
        QTest::keyClick(&Find<QComboBox>(*dialog, "Cmb_Printer"), Qt::Key_Down);
        QTest::mouseClick(&Find<QPushButton>(*dialog, "But_Print1Page"), Qt::LeftButton);
    });
    EXPECT_EQ(request, (JobRequest{DialogButton::PrintThisPage, PrinterOption::OtherPrinter,
                                   "Tinte Labor"}));
    // Between pages only the three buttons stay usable, so the printer cannot change in the middle
    // of a job.
    EXPECT_EQ(Controls(*dialog), "all page esc | option 1");

    struct PageCase {
        const char* label;
        const char* button;
        DialogButton answer;
    };
    const PageCase pages[] = {
        {"Seite 2", "But_Print1Page", DialogButton::PrintThisPage},
        {"Seite 3", "But_Print1Page", DialogButton::PrintThisPage},
        {"Seite 4", "But_PrintAll", DialogButton::PrintAll},
    };
    for (const PageCase& page : pages) {
        SCOPED_TRACE(page.label);
        // Each next page shows the first view's job name and the label passed in, with the printer
        // choice still closed.
        const DialogButton answer = AskForNextPage(
            [&] {
                EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_PrintWhat").text(), kView.jobName);
                EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_Seite").text(), page.label);
                EXPECT_EQ(Controls(*dialog), "all page esc | option 1");
                QTest::mouseClick(&Find<QPushButton>(*dialog, page.button), Qt::LeftButton);
            },
            page.label);
        EXPECT_EQ(answer, page.answer);
    }

    // Everything at once: nothing is left to choose.
    AskForJob([&] { Find<QPushButton>(*dialog, "But_PrintAll").click(); });
    // That job opened on the current printer, option 0, and printing everything leaves only cancel
    // usable.
    EXPECT_EQ(Controls(*dialog), "esc | option 0");
}

TEST_F(DlgPrintTest, EveryJobStartsWithTheCurrentPrinterAndEverythingOpen) {
    // Each last job below ends differently. The job after it must still open with every control
    // usable, the current printer chosen and the view's printer in the label.
    const std::pair<const char*, std::function<void()>> lastJobs[] = {
        {"export cancelled",
         [&] {
             AskForJob([&] {
                 QTest::mouseClick(&OptPrinter(*dialog, 2), Qt::LeftButton);
                 QTest::keyClick(dialog.get(), Qt::Key_Escape);
             });
         }},
        {"export accepted",
         [&] {
             AskForJob([&] {
                 QTest::mouseClick(&OptPrinter(*dialog, 2), Qt::LeftButton);
                 Find<QPushButton>(*dialog, "But_PrintAll").click();
             });
         }},
        {"page by page, cancelled between pages",
         [&] {
             AskForJob([&] {
                 QTest::mouseClick(&OptPrinter(*dialog, 1), Qt::LeftButton);
                 Find<QPushButton>(*dialog, "But_Print1Page").click();
             });
             // Closing the window between pages answers Cancel.
             EXPECT_EQ(AskForNextPage([&] { dialog->close(); }, "Seite 2"), DialogButton::Cancel);
         }},
    };
    for (const auto& [name, lastJob] : lastJobs) {
        SCOPED_TRACE(name);
        lastJob();
        AskForJob([&] {
            EXPECT_EQ(Controls(*dialog), kNewJob);
            EXPECT_EQ(Find<QLabel>(*dialog, "Lbl_DefPrinter").text(), kView.currentPrinterName);
            Find<QPushButton>(*dialog, "But_Esc").click();
        });
    }
}

TEST_F(DlgPrintTest, BringToFrontDoesNotOpenAClosedDialog) {
    // Called on a dialog never shown, it leaves it hidden.
    dialog->BringToFront();
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace brantor::print
