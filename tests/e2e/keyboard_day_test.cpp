// The day's work at the desk, by keys alone and in German: the main window opens the panel on
// the stand-in, a test object is created beside the last one, measured three times, its points
// are named, it is saved and printed to a PDF in its folder, and the panel and the program are
// closed. The program runs as the operator has it: its real windows, Qt's own dialogs and boxes
// with Qt's German texts, the real line to the stand-in, files on disk. The operator only looks
// at the screen and types; nothing is clicked and no control is set from the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "gui/qt_ui.h"
#include "link/command_catalogue.h"
#include "link/link.h"
#include "panel/frm_veltra.h"
#include "platform/files.h"
#include "platform/painted_printer.h"
#include "platform/wait.h"
#include "records/frm_select_folder.h"
#include "services/services.h"
#include "shell/frm_haupt.h"
#include "state/app_state.h"
#include "state/stored_options.h"
#include "support/controls.h"
#include "support/fixed_clock.h"
#include "support/pdf_pages.h"
#include "support/qt_printers.h"
#include "support/sim_process.h"
#include "support/temp_settings.h"
#include "support/watchdog.h"

namespace brantor {
namespace {

using namespace std::chrono_literals;

// ---------------------------------------------------------------------------------------------
// The keyboard.

// Where a key goes: into the open menu, else to the widget with the focus, else to the active
// window.
QWidget* KeyTarget() {
    if (QWidget* menu = QApplication::activePopupWidget()) return menu;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no window takes keys";
    QTest::keyClick(target, key, modifiers);
}

// Character by character: QTest::keyClicks takes ASCII only.
void Type(const QString& text) {
    for (const QChar character : text) {
        QWidget* target = KeyTarget();
        ASSERT_NE(target, nullptr) << "no window takes keys";
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The operator.

// The modal window on the screen, as a failure message names it.
std::string ModalOnScreen() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return "no modal window";
    QString described =
        QString::fromLatin1(modal->metaObject()->className()) + " \"" + modal->windowTitle() + '"';
    if (const auto* box = qobject_cast<const QMessageBox*>(modal)) described += ": " + box->text();
    return described.toStdString();
}

struct Step {
    std::string waitsFor;         // what the operator waits to see, for the watchdog's message
    std::function<bool()> shown;  // true once it is on the screen
    std::function<void()> keys;   // what the operator types then
};

// Works through the steps from the event loop, also inside the modal loops the program opens:
// a step's keys go out once what it waits for is shown and the keys before have been handled,
// or have opened a window that now waits for the operator.
class Operator {
  public:
    explicit Operator(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Look(); });
    }

    // Returns when the last step's keys have been handled.
    void Work() {
        watchdog_.WaitingFor(steps_.front().waitsFor);
        tick_.start(10);
        platform::WaitUntil([this] { return next_ == steps_.size() && handled_; },
                            QDeadlineTimer::Forever);
        tick_.stop();
    }

  private:
    void Look() {
        ActivateAsTheDesktopDoes();
        watchdog_.OnScreen(ModalOnScreen());
        if (!handled_ || next_ == steps_.size() || !steps_[next_].shown()) return;
        const Step& step = steps_[next_++];
        watchdog_.WaitingFor(next_ < steps_.size() ? steps_[next_].waitsFor
                                                   : "the last keys to be handled");
        handled_ = false;
        // Queued: keys that open a modal window return only when it closes, and the operator
        // goes on meanwhile.
        QMetaObject::invokeMethod(
            &tick_, [&step] { step.keys(); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            &tick_, [this] { handled_ = true; }, Qt::QueuedConnection);
    }

    // When a window closes, the desktop activates the one it leaves to the operator: the modal
    // window that waits, else the main window. The offscreen platform has no window manager to
    // do it.
    static void ActivateAsTheDesktopDoes() {
        const QWidget* active = QApplication::activeWindow();
        if ((active != nullptr && active->isVisible()) || QApplication::activePopupWidget()) return;
        QWidget* left = QApplication::activeModalWidget();
        if (left == nullptr) {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr)
                    left = window;
        }
        if (left != nullptr) left->activateWindow();
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool handled_ = true;
    QTimer tick_;
    testing_support::Watchdog watchdog_{60s};
};

// ---------------------------------------------------------------------------------------------
// The desk.

// One printer on the desk, the default one; the protocol goes into a PDF file instead.
class DeskPrinters : public platform::PdfOnlyPrinters {
  public:
    QStringList Installed() override { return {kPrinter}; }
    QString DefaultPrinter() override { return kPrinter; }
    std::unique_ptr<platform::Printer> OpenPrinter(const QString& deviceName) override {
        paperPrinted << deviceName;
        return PdfOnlyPrinters::OpenPrinter(deviceName);
    }

    static inline const QString kPrinter = QStringLiteral("Labor");
    QStringList paperPrinted;
};

// What a window the operator was shown says on its buttons, sorted, and, in a file dialog,
// beside its controls.
struct ShownWindow {
    QString window;  // the object name, or Qt's class and the title
    QStringList buttons;
    QStringList captions;  // a file dialog's: where it looks, the file name, the file type
    bool operator==(const ShownWindow&) const = default;
};

void PrintTo(const ShownWindow& shown, std::ostream* out) {
    *out << shown.window.toStdString() << ": " << shown.buttons.join(" | ").toStdString() << "; "
         << shown.captions.join(" | ").toStdString();
}

ShownWindow TextsOf(const QWidget& window) {
    ShownWindow shown{window.objectName(), {}, {}};
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible()) shown.buttons << button->text();
    shown.buttons.sort();
    if (qobject_cast<const QMessageBox*>(&window) != nullptr)
        shown.window = "QMessageBox " + window.windowTitle();
    if (const auto* files = qobject_cast<const QFileDialog*>(&window)) {
        shown.window = "QFileDialog " + window.windowTitle();
        for (const QFileDialog::DialogLabel label :
             {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType})
            shown.captions << files->labelText(label);
    }
    return shown;
}

bool ModalIs(const char* objectName) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->objectName() == QLatin1String(objectName);
}

template <typename Window>
Window* ActiveModal() {
    return qobject_cast<Window*>(QApplication::activeModalWidget());
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The measurement file's lines lay their fields out in zones of 14 characters.
QString Zone(const QString& line, int field) {
    return line.mid(14 * field, 14);
}

QString Padded(const QString& field) {
    return field.leftJustified(14);
}

TEST(KeyboardDay, TheDaysWorkByKeysInGerman) {
    testing_support::SimProcess sim({"--variant", "115200", "--resistance", "1.234"});
    ASSERT_FALSE(sim.DevicePath().isEmpty()) << "brantor-sim did not start";
    testing_support::TempSettings settings;
    settings.MapPorts({{1, sim.DevicePath()}});
    settings.store.Write(state::kOptionsSection, state::kKeyLanguage, state::kGerman);

    // The last test object lies in its own folder, named as New names it; the new one goes
    // beside it.
    const QTemporaryDir desk;
    ASSERT_TRUE(desk.isValid());
    const QString lastObject = desk.filePath("Q1-Feld 3");
    ASSERT_TRUE(QDir().mkpath(lastObject));
    {
        QFile measurements(lastObject + "/Q1-Feld 3 2024 2 1.mvs");
        ASSERT_TRUE(measurements.open(QIODevice::WriteOnly));
    }
    settings.store.Write("Previous Filename", "Path", lastObject);
    const QString objectFolder = desk.filePath("CB7");
    const QString pdf = objectFolder + "/CB7.pdf";

    state::AppState app;
    gui::QtUi ui;
    platform::DiskFiles files;
    testing_support::FixedClock clock;  // 7 March 2024
    DeskPrinters printers;
    platform::Translations translations;
    // The stand-in is another process: at half the time-outs a busy machine still gets every
    // reply in time.
    link::Link link(ui, settings.store, platform::Timing(0.5));
    // Short pulses, as the instrument was left: rise, hold and fall of 100, 200 and 100 ms.
    ASSERT_EQ(link.OpenPort9600(), link::Outcome::Succeeded);
    ASSERT_TRUE(link.Transact("T8", link::WriteEnableCode, 0));
    for (const auto& [address, value] : {std::pair{21, 100}, std::pair{22, 200}, {23, 100}})
        ASSERT_EQ(link.WriteParam16(address, value), link::Outcome::Succeeded);
    ASSERT_TRUE(link.Transact("T7", 0, 0));
    link.ClosePort();

    shell::Frm_Haupt window(
        Services{app, link, settings.store, ui, files, clock, printers, translations});
    window.Load();
    window.show();
    window.ProbePort();
    ASSERT_TRUE(link.PortOpen());

    const auto panel = [&window] { return window.findChild<panel::Frm_VELTRA*>(); };
    // The panel is the window the operator works in, and it is idle.
    const auto panelReady = [&] {
        panel::Frm_VELTRA* shown = panel();
        return shown != nullptr && QApplication::activeWindow() == shown &&
               QApplication::activeModalWidget() == shown && !shown->Session().Busy() &&
               testing_support::Find<QPushButton>(*shown, "But_Start").isEnabled();
    };
    const auto measurementList = [&]() -> QTreeView& {
        return testing_support::Find<QTreeView>(*panel(), "Lsv_Measurements");
    };
    const auto listed = [&] { return measurementList().model()->rowCount(); };
    QList<ShownWindow> shown;
    const auto note = [&shown] { shown << TextsOf(*QApplication::activeModalWidget()); };

    std::vector<Step> steps{
        {"the main window", [&] { return QApplication::activeWindow() == &window; },
         [] {
             // Gerät, Fernsteuerung.
             Press(Qt::Key_G, Qt::AltModifier);
             Press(Qt::Key_F);
         }},
        {"the panel", panelReady, [] { Press(Qt::Key_N, Qt::ControlModifier); }},
        {"the new object dialog", [] { return ModalIs("Frm_NewObject"); },
         [&] {
             note();
             Type("CB7");
             Press(Qt::Key_Tab);
             Type("Leistungsschalter");
             Press(Qt::Key_Tab);
             Type("Müller");
             Press(Qt::Key_Return);
         }},
        {"the location dialog", [] { return ModalIs("Frm_SelectFolder"); },
         [&] {
             note();
             EXPECT_EQ(testing_support::Find<QLineEdit>(*ActiveModal<records::Frm_SelectFolder>(),
                                                        "Txt_Directoryname")
                           .text(),
                       QDir::toNativeSeparators(desk.path()))
                 << "the place beside the last object";
             Press(Qt::Key_Return);
         }},
    };
    // Start/Stopp, once the measurement before has been listed.
    for (int before = 0; before < 3; ++before) {
        steps.push_back(
            {"the new object's panel with " + std::to_string(before) + " measurements",
             [&, before] {
                 return panelReady() && listed() == before &&
                        testing_support::Find<QLabel>(*panel(), "Lbl_HdObjectID_Wert").text() ==
                            "CB7";
             },
             [] { Press(Qt::Key_S, Qt::AltModifier); }});
    }
    // Through the panel to its measurement list, where Tab comes to the top row, the last
    // measurement; the rows below are the ones before.
    steps.push_back({"three measurements", [&] { return panelReady() && listed() == 3; },
                     [&] {
                         for (int tab = 0;
                              tab < 40 && QApplication::focusWidget() != &measurementList(); ++tab)
                             Press(Qt::Key_Tab);
                         Press(Qt::Key_Return);
                     }});
    for (int row = 0; row < 3; ++row) {
        const QString name = QStringLiteral("L%1").arg(3 - row);
        steps.push_back({"the edit dialog of row " + std::to_string(row),
                         [] { return ModalIs("Frm_MeasurementEdit"); },
                         [&, name] {
                             note();
                             Type(name);
                             Press(Qt::Key_Return);
                         }});
        steps.push_back({"point " + name.toStdString() + " named",
                         [&, row, name] {
                             return panelReady() &&
                                    measurementList().model()->index(row, 0).data() == name;
                         },
                         [row] {
                             if (row < 2) {
                                 Press(Qt::Key_Down);
                                 Press(Qt::Key_F2);
                                 return;
                             }
                             // Datei, Beenden: closed by mistake before saving.
                             Press(Qt::Key_D, Qt::AltModifier);
                             Press(Qt::Key_B);
                         }});
    }
    steps.push_back({"the save question", [] { return ActiveModal<QMessageBox>() != nullptr; },
                     [&] {
                         note();
                         EXPECT_EQ(ActiveModal<QMessageBox>()->text(),
                                   "Es wurden Daten geändert, speichern?");
                         // The way back.
                         Press(Qt::Key_Escape);
                     }});
    steps.push_back({"the panel kept with its changes unsaved",
                     [&] { return panelReady() && panel()->isWindowModified(); },
                     [] { Press(Qt::Key_S, Qt::ControlModifier); }});
    steps.push_back({"the changes saved",
                     [&] { return panelReady() && !panel()->isWindowModified(); },
                     [] { Press(Qt::Key_P, Qt::ControlModifier); }});
    // The PDF file is the printer list's entry after the desk's printer.
    steps.push_back({"the print dialog", [] { return ModalIs("Dlg_Print"); },
                     [&] {
                         note();
                         const QWidget* printerList =
                             QApplication::activeModalWidget()->findChild<QWidget*>("Cmb_Printer");
                         for (int tab = 0; tab < 10 && QApplication::focusWidget() != printerList;
                              ++tab)
                             Press(Qt::Key_Tab);
                         Press(Qt::Key_Down);
                         // Alles drucken.
                         Press(Qt::Key_D, Qt::AltModifier);
                     }});
    steps.push_back(
        {"the PDF's file dialog", [] { return ActiveModal<QFileDialog>() != nullptr; },
         [&] {
             note();
             EXPECT_EQ(ActiveModal<QFileDialog>()->directory().absolutePath(), objectFolder)
                 << "the object's folder";
             // The name offered.
             Press(Qt::Key_Return);
         }});
    steps.push_back({"the protocol printed", [&] { return panelReady() && QFile::exists(pdf); },
                     [] {
                         Press(Qt::Key_D, Qt::AltModifier);
                         Press(Qt::Key_B);
                     }});
    steps.push_back({"the main window alone",
                     [&] { return panel() == nullptr && QApplication::activeWindow() == &window; },
                     [] {
                         Press(Qt::Key_D, Qt::AltModifier);
                         Press(Qt::Key_B);
                     }});

    Operator(std::move(steps)).Work();

    EXPECT_FALSE(window.isVisible()) << "the program has ended";
    EXPECT_FALSE(link.PortOpen());

    // Beside the last object, not inside it.
    EXPECT_TRUE(QDir(objectFolder).exists());
    EXPECT_FALSE(QDir(lastObject + "/CB7").exists());

    // The header line, then the rows as the list shows them, the last measurement first: each
    // point padded to its zone, the stand-in's 1.234 milliohm.
    const QStringList lines =
        QString::fromLatin1(FileBytes(objectFolder + "/CB7 2024 3 7.mvs")).split("\r\n");
    ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
    EXPECT_EQ(Zone(lines[0], 0), Padded("MeasPnt"));
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Zone(lines[row], 0), Padded(QStringLiteral("L%1").arg(4 - row)));
        EXPECT_EQ(Zone(lines[row], 3), Padded("1.234"));
        EXPECT_EQ(Zone(lines[row], 4), Padded("mOhm"));
    }
    EXPECT_EQ(lines[4], "") << "CR LF after the last line";

    // The German protocol of the object, on the desk's printer list's PDF entry.
    EXPECT_EQ(printers.paperPrinted, QStringList{});
    QStringList words;
    for (const testing_support::PdfWord& word : testing_support::ReadPdfWords(pdf))
        words << word.text;
    ASSERT_FALSE(words.isEmpty()) << "no PDF, or pdftotext (poppler-utils) read nothing";
    for (const char* expected : {"Projektkopf:", "CB7", "Leistungsschalter", "Müller", "MPunkt"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(words.filter(QRegularExpression("^L\\d$")), (QStringList{"L3", "L2", "L1"}));
    EXPECT_EQ(words.count("1.234"), 3);

    // Every box and dialog in German, Qt's own included.
    const QStringList editButtons = {"&Abbrechen", "&Speichern"};
    const QList<ShownWindow> expectedWindows = {
        {"Frm_NewObject", {"&Beenden", "&Neues Profil erstellen"}, {}},
        {"Frm_SelectFolder", {"&Abbrechen", "&Speicherort wählen"}, {}},
        {"Frm_MeasurementEdit", editButtons, {}},
        {"Frm_MeasurementEdit", editButtons, {}},
        {"Frm_MeasurementEdit", editButtons, {}},
        {"QMessageBox Geänderte Daten speichern?", {"&Ja", "&Nein", "Abbrechen"}, {}},
        {"Dlg_Print", {"&Abbrechen", "Alles &drucken", "Diese &Seite drucken"}, {}},
        {"QFileDialog Protokoll als PDF speichern: CB7",
         {"Abbrechen", "S&peichern"},
         {"Suchen in:", "Datei&name:", "Dateien des Typs:"}},
    };
    EXPECT_EQ(shown, expectedWindows);
}

}  // namespace
}  // namespace brantor
