// Renders every window of the program in language 1 (German), 2 (English) and 3 (another one)
// into PNG files named <ObjectName>-<de|en|3>.png, and the texts of the message boxes, input and
// password prompts shown meanwhile into messages-<de|en|3>.txt: window_screenshots FOLDER.
// Two runs of one build give the same bytes, so that pictures drawn before and after a change
// show whether it moved a pixel. Each window is drawn as it opens, without its modal loop.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <optional>
#include <utility>

#include "firmware/frm_flash.h"
#include "firmware/frm_serie_nr.h"
#include "link/link.h"
#include "panel/frm_limits.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "platform/serial_port.h"
#include "print/dlg_print.h"
#include "print/job_dialog.h"
#include "records/frm_comment_edit.h"
#include "records/frm_erase.h"
#include "records/frm_measurement_edit.h"
#include "records/frm_new_object.h"
#include "records/frm_open.h"
#include "records/frm_plan.h"
#include "records/frm_select_folder.h"
#include "records/limits.h"
#include "records/profile_files.h"
#include "shell/frm_haupt.h"
#include "shell/frm_optionen.h"
#include "shell/frm_serial_change.h"
#include "shell/frm_version.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "state/stored_options.h"
#include "support/breaker_history.h"
#include "support/controls.h"
#include "support/failing_files.h"
#include "support/modal_answer.h"
#include "support/save_shot.h"
#include "support/window_environment.h"

namespace {

using namespace brantor;
using testing_support::BreakerHistory;
using testing_support::Find;
using testing_support::LinkLaterEnvironment;
using testing_support::WindowDoubles;

QString LanguageTag(int language) {
    if (language == state::kGerman) return QStringLiteral("de");
    if (language == state::kEnglish) return QStringLiteral("en");
    return QString::number(language);
}

// The disk with one volume, a folder of a fixed path, so that the profile dialogs show the same
// drives and folders wherever and whenever they are drawn.
struct FixedPlaceFiles : testing_support::FailingFiles {
    explicit FixedPlaceFiles(QString root) : root(std::move(root)) {}
    QList<platform::Volume> WritableVolumes() override { return {{root, QStringLiteral("Tests")}}; }
    QString HomeFolder() override { return root; }
    QString root;
};

// One language's pictures and the texts its windows showed through the program's dialogs.
class Sheet {
  public:
    Sheet(const QDir& folder, int language, const QString& place)
        : folder_(folder), language_(language), files_(place) {}

    // The doubles around a window in this sheet's language, on a demo link that opens no port.
    struct Environment : LinkLaterEnvironment {
        Environment(int language, platform::Files& files) : files(files) {
            // The one place that gives a window its language; the main window reads it from
            // the settings.
            UseLanguage(language);
            settings.store.Write(state::kOptionsSection, state::kKeyLanguage, language);
            // The device the main window and the options name for port 1; in demo mode the
            // link never opens it.
            const QString device = QStringLiteral("/dev/ttyUSB0");
            settings.store.Write(platform::kPortsSection, platform::PortName(1), device);
            MakeLinkTo(device);
            link->SetDemoMode(true);
            link->SetVariant9600(true);
        }
        Services MakeServices() {
            return {app, *link, settings.store, ui, files, clock, printers, translations};
        }
        platform::Files& files;
    };

    Environment MakeEnvironment() { return Environment(language_, files_); }
    int Language() const { return language_; }
    QString Place() const { return files_.root; }

    // The window as shown, then closed; what the environment's dialogs showed is noted.
    void Shoot(QWidget& window, Environment& env, const QString& variant = QString()) {
        if (!window.isVisible()) window.show();
        const QString name = NameOf(window) + (variant.isEmpty() ? "" : "-" + variant);
        ok_ = testing_support::SaveShot(window, folder_,
                                        name + "-" + LanguageTag(language_) + ".png") &&
              ok_;
        Note(name, env);
    }

    // The window's object name, or its class's name when it has none.
    static QString NameOf(const QWidget& window) {
        if (!window.objectName().isEmpty()) return window.objectName();
        return QString::fromLatin1(window.metaObject()->className()).split("::").last();
    }

    // What the environment's dialogs showed since the last note, under the window's name.
    void Note(const QString& name, Environment& env) {
        for (const testing_support::ShownMessage& message : env.ui.messages)
            messages_
                << QStringLiteral("%1 message: %2 | %3").arg(name, message.title, message.text);
        for (const QString& prompt : env.ui.inputPrompts)
            messages_ << QStringLiteral("%1 input: %2").arg(name, prompt);
        for (const QString& prompt : env.ui.passwordPrompts)
            messages_ << QStringLiteral("%1 password: %2").arg(name, prompt);
        env.ui.messages.clear();
        env.ui.inputPrompts.clear();
        env.ui.passwordPrompts.clear();
    }

    void Fail() { ok_ = false; }

    // Writes the texts noted, if any; true when nothing failed.
    bool Finish() {
        if (!messages_.isEmpty()) {
            const QString path =
                folder_.filePath(QStringLiteral("messages-%1.txt").arg(LanguageTag(language_)));
            QFile file(path);
            const QByteArray bytes = (messages_.join('\n') + '\n').toUtf8();
            const bool written =
                file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
            std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "cannot write",
                         qPrintable(path));
            ok_ = written && ok_;
        }
        return ok_;
    }

  private:
    QDir folder_;
    int language_;
    FixedPlaceFiles files_;
    QStringList messages_;
    bool ok_ = true;
};

// The system's serial devices as the options dialog lists them: one adapter, free to use.
shell::SerialDeviceQueries OneAdapter() {
    return {[] {
                return QList<platform::SerialDevice>{{QStringLiteral("/dev/ttyUSB0"),
                                                      QStringLiteral("USB-Serial Controller"),
                                                      QStringLiteral("A9K3X1")}};
            },
            [](const QString&) {
                platform::DeviceAccess access;
                access.exists = access.readable = access.writable = true;
                return access;
            },
            [](const QString&) { return std::optional<QString>(); }};
}

void ShellWindows(Sheet& sheet) {
    {
        auto env = sheet.MakeEnvironment();
        shell::Frm_Haupt window(env.MakeServices());
        window.Load();
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        shell::Frm_Haupt mainWindow(env.MakeServices());
        mainWindow.Load();
        shell::Frm_Optionen window(env.MakeServices(), mainWindow, OneAdapter());
        window.Load();
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        shell::Frm_Version window(env.MakeServices());
        window.Load();
        sheet.Shoot(window, env);
        // The service key asks for the password; none typed is a wrong one.
        window.KeyUp(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
        sheet.Note(Sheet::NameOf(window), env);
    }
    {
        // As it opens, before it asks anything of the instrument.
        auto env = sheet.MakeEnvironment();
        shell::Frm_SerialChange window(env.MakeServices());
        sheet.Shoot(window, env);
    }
}

void FirmwareWindows(Sheet& sheet) {
    // The program's folder with the image that firmware code 1 chooses (one data record), and
    // the fixed place, which has none.
    const QString program = sheet.Place() + "/program";
    QFile image(program + "/MOD02.vfw");
    if (!QDir().mkpath(program) || !image.open(QIODevice::WriteOnly) ||
        image.write(":0100000000FF\r\n:020000040020DA\r\n") < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(image.fileName()));
        sheet.Fail();
    }
    image.close();
    const std::pair<QString, QString> variants[] = {
        {"", program}, {"manual", program}, {"missing", sheet.Place()}};
    for (const auto& [variant, folder] : variants) {
        auto env = sheet.MakeEnvironment();
        env.app.ManualFirmwareUpdate = variant == "manual";
        env.app.FirmwareCode = 1;
        firmware::Frm_Flash window(env.MakeServices(), folder + "/brantor-win", nullptr);
        sheet.Shoot(window, env, variant);
    }
    QDir(program).removeRecursively();
    {
        auto env = sheet.MakeEnvironment();
        firmware::Frm_SerieNr window(env.MakeServices(), nullptr);
        sheet.Shoot(window, env);
    }
}

records::Limits BreakerLimits() {
    records::Limits limits;
    limits.upperMicroOhm = 38;
    limits.baselinePercent = 15;
    limits.polePercent = 15;
    return limits;
}

void PanelWindows(Sheet& sheet) {
    {
        auto env = sheet.MakeEnvironment();
        panel::PanelState state;
        panel::Frm_VELTRA window(env.MakeServices(), state, nullptr);
        window.Load();
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        panel::Frm_Limits window(env.MakeServices(), BreakerLimits(), records::LimitUnit::MicroOhm,
                                 nullptr);
        sheet.Shoot(window, env);
        Find<QLineEdit>(window, "Txt_Upper").setText(QStringLiteral("x"));
        Find<QPushButton>(window, "But_Ok").click();
        sheet.Note(Sheet::NameOf(window), env);
    }
    {
        auto env = sheet.MakeEnvironment();
        const QList<records::MeasurementRow> rows = BreakerHistory();
        const records::Limits limits = BreakerLimits();
        panel::Frm_Trend window(
            env.MakeServices(), [] { return QString(); }, nullptr);
        window.resize(900, 560);
        window.ShowRows(rows, records::JudgeRows(rows, limits, false), false, limits.upperMicroOhm);
        sheet.Shoot(window, env);
    }
}

void RecordsWindows(Sheet& sheet) {
    {
        auto env = sheet.MakeEnvironment();
        records::Frm_Erase window(
            env.app, [](const std::function<bool(int)>&) { return std::nullopt; }, nullptr);
        // Drawn before its timer starts the erase, which never gets its turn.
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        records::Frm_MeasurementEdit window(env.app, QStringLiteral("L3"),
                                            QStringLiteral("contacts cleaned"), nullptr);
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        records::Frm_CommentEdit window(env.app, QStringLiteral("yearly check"), nullptr);
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        records::Frm_NewObject window(env.MakeServices(), nullptr);
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        env.settings.store.Write(records::kPreviousFilenameSection, records::kKeyPath,
                                 sheet.Place() + "/CB7");
        records::Frm_SelectFolder window(env.MakeServices(), QStringLiteral("CB8"), nullptr);
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        env.settings.store.Write(records::kPreviousFilenameSection, records::kKeyPath,
                                 sheet.Place() + "/CB7");
        env.settings.store.Write(records::kPreviousFilenameSection, records::kKeyFilename,
                                 QStringLiteral("CB7 2026 12 13.mvs"));
        records::Frm_Open window(env.MakeServices(), nullptr);
        sheet.Shoot(window, env);
    }
    {
        auto env = sheet.MakeEnvironment();
        records::Frm_Plan window(env.MakeServices(), {"L1", "L2", "L3"}, nullptr);
        sheet.Shoot(window, env);
    }
}

void PrintWindows(Sheet& sheet) {
    auto env = sheet.MakeEnvironment();
    print::Dlg_Print window(env.app, nullptr);
    const QString pdf = print::PdfEntryText();
    const print::NewJobView view{QStringLiteral("ID: 4711, CB7"),
                                 state::StartupMessages().MsgPage + "1",
                                 QStringLiteral("Laser 1"),
                                 {QStringLiteral("Laser 1"), QStringLiteral("Laser 2"), pdf}};
    // Drawn while it waits for the operator, as the print engine shows it.
    testing_support::ModalAnswer answer([&](QWidget&) {
        sheet.Shoot(window, env);
        window.reject();
    });
    window.AskForJob(view);
    if (answer.Answered() != 1) sheet.Fail();
}

// The fixed place of the profile dialogs: one test object with its three files.
bool MakePlace(const QString& place) {
    QDir(place).removeRecursively();
    const QString base = place + "/CB7/CB7 2026 12 13";
    if (!QDir().mkpath(place + "/CB7") || !QDir().mkpath(place + "/CB8 old")) return false;
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    return write(base + ".hed",
                 records::FileBytes(records::HeaderFileLines({"CB7", "T-100", "OP1"})).bytes) &&
           write(base + ".cmt", records::FileBytes({"yearly check"}).bytes) &&
           write(base + ".mvs", records::MeasurementFileBytes(BreakerHistory()).bytes);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_screenshots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The same path in every run: the profile dialogs show it.
    const QString place = QDir::temp().filePath("brantor-window-screenshots");
    if (!MakePlace(place)) {
        std::fprintf(stderr, "cannot write the test object under %s\n", qPrintable(place));
        return 1;
    }
    bool ok = true;
    for (const int language : {1, 2, 3}) {
        Sheet sheet(folder, language, place);
        ShellWindows(sheet);
        FirmwareWindows(sheet);
        PanelWindows(sheet);
        RecordsWindows(sheet);
        PrintWindows(sheet);
        ok = sheet.Finish() && ok;
    }
    QDir(place).removeRecursively();
    return ok ? 0 : 1;
}
