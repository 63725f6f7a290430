// The access keys of every window of the program, in German and English: Alt and a letter
// belongs to one thing of a window at a time.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>

#include <functional>
#include <map>
#include <memory>

#include "firmware/frm_flash.h"
#include "firmware/frm_serie_nr.h"
#include "panel/frm_limits.h"
#include "panel/frm_trend.h"
#include "panel/frm_veltra.h"
#include "print/dlg_print.h"
#include "records/frm_comment_edit.h"
#include "records/frm_erase.h"
#include "records/frm_measurement_edit.h"
#include "records/frm_new_object.h"
#include "records/frm_open.h"
#include "records/frm_plan.h"
#include "records/frm_select_folder.h"
#include "shell/frm_haupt.h"
#include "shell/frm_optionen.h"
#include "shell/frm_serial_change.h"
#include "shell/frm_version.h"
#include "state/app_state.h"
#include "state/startup_messages.h"
#include "state/stored_options.h"
#include "support/window_environment.h"

namespace brantor {
namespace {

// What claims a key in a window, as the toolkit grabs it: the titles of the window's menu bar,
// its buttons (push, check, option), group boxes and labels with a buddy; hidden ones as well,
// for they may show later. Other labels show their '&'. By key, the names of the claimants.
std::map<QString, QStringList> ClaimsOf(QWidget& window) {
    // By key text such as "Alt+D", one entry per claimant of the form "<objectName> <caption>".
    std::map<QString, QStringList> claims;
    const auto claim = [&claims](const QString& caption, const QObject& claimant) {
        // An empty key comes back for a caption without '&' (or with only "&&"); such captions
        // claim nothing and are skipped.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) claims[key.toString()] << claimant.objectName() + ' ' + caption;
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Controls inside another top-level window, such as a dialog parented to this one, belong
        // to that window's keys and are left out.
        if (control->window() != &window) continue;
        // Menu bars are tested first; only the titles of their top-level menus are taken, not the
        // items inside the menus.
        if (const auto* bar = qobject_cast<QMenuBar*>(control)) {
            for (const QAction* title : bar->actions()) claim(title->text(), *title);
        } else if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            claim(button->text(), *button);
        } else if (const auto* frame = qobject_cast<QGroupBox*>(control)) {
            claim(frame->title(), *frame);
        } else if (const auto* label = qobject_cast<QLabel*>(control);
                   label != nullptr && label->buddy() != nullptr) {
            claim(label->text(), *label);
        }
    }
    return claims;
}

// The environment supplies MakeServices, app, link, settings and UseLanguage, all of which the
// windows below are built from.
class WindowKeysTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // Every window, opened as the program opens it, its texts set; none is shown.
    std::map<QString, std::function<std::unique_ptr<QWidget>()>> Windows() {
        using Opened = std::unique_ptr<QWidget>;
        // The map is rebuilt on every call and ordered by name, so the windows open
        // alphabetically, each time from new services in the current language.
        return {
            {"Frm_Haupt",
             [this]() -> Opened {
                 auto window = std::make_unique<shell::Frm_Haupt>(MakeServices());
                 // An empty device list keeps the main window's Load from listing the system's
                 // real serial devices.
                 window->SetSerialDeviceQueries(
                     {.list = [] { return QList<platform::SerialDevice>{}; }});
                 window->Load();
                 return window;
             }},
            {"Frm_Optionen",
             [this]() -> Opened {
                 // The options dialog is handed the fixture's single main window, which is built
                 // once and never loaded.
                 auto window = std::make_unique<shell::Frm_Optionen>(
                     MakeServices(), mainWindow, shell::SerialDeviceQueries{.list = [] {
                         return QList<platform::SerialDevice>{};
                     }});
                 window->Load();
                 return window;
             }},
            {"Frm_Version",
             [this]() -> Opened {
                 auto window = std::make_unique<shell::Frm_Version>(MakeServices());
                 window->Load();
                 return window;
             }},
            {"Frm_SerialChange",
             [this]() -> Opened {
                 return std::make_unique<shell::Frm_SerialChange>(MakeServices());
             }},
            {"Frm_VELTRA",
             [this]() -> Opened {
                 // Demo mode and the variant are set on the shared link before the panel is built,
                 // as in the stored-settings test.
                 link.SetDemoMode(true);
                 link.SetVariant9600(true);
                 auto window =
                     std::make_unique<panel::Frm_VELTRA>(MakeServices(), panelState, nullptr);
                 window->Load();
                 return window;
             }},
            {"Frm_Limits",
             [this]() -> Opened {
                 // Empty limits in micro-ohm; only the captions matter here.
                 return std::make_unique<panel::Frm_Limits>(MakeServices(), records::Limits{},
                                                            records::LimitUnit::MicroOhm, nullptr);
             }},
            {"Frm_Trend",
             [this]() -> Opened {
                 return std::make_unique<panel::Frm_Trend>(
                     MakeServices(), [] { return QString(); }, nullptr);
             }},
            {"Frm_CommentEdit",
             [this]() -> Opened {
                 return std::make_unique<records::Frm_CommentEdit>(app, QString(), nullptr);
             }},
            {"Frm_MeasurementEdit",
             [this]() -> Opened {
                 return std::make_unique<records::Frm_MeasurementEdit>(app, QString(), QString(),
                                                                       nullptr);
             }},
            {"Frm_Erase",
             [this]() -> Opened {
                 // The erase callback returns no result; the window is only built and then
                 // searched for keys.
                 return std::make_unique<records::Frm_Erase>(
                     app,
                     [](const std::function<bool(int)>&) {
                         return std::optional<records::EraseResult>();
                     },
                     nullptr);
             }},
            {"Frm_NewObject",
             [this]() -> Opened {
                 return std::make_unique<records::Frm_NewObject>(MakeServices(), nullptr);
             }},
            {"Frm_Open",
             [this]() -> Opened {
                 return std::make_unique<records::Frm_Open>(MakeServices(), nullptr);
             }},
            {"Frm_Plan",
             [this]() -> Opened {
                 return std::make_unique<records::Frm_Plan>(MakeServices(), QStringList{"L1", "L2"},
                                                            nullptr);
             }},
            {"Frm_SelectFolder",
             [this]() -> Opened {
                 return std::make_unique<records::Frm_SelectFolder>(MakeServices(), "CB7", nullptr);
             }},
            {"Dlg_Print",
             [this]() -> Opened { return std::make_unique<print::Dlg_Print>(app, nullptr); }},
            {"Frm_Flash",
             [this]() -> Opened {
                 // The firmware window gets a folder under the test's settings directory instead
                 // of the program's own.
                 return std::make_unique<firmware::Frm_Flash>(
                     MakeServices(), settings.dir.filePath("brantor-win"), nullptr);
             }},
            {"Frm_SerieNr",
             [this]() -> Opened {
                 return std::make_unique<firmware::Frm_SerieNr>(MakeServices(), nullptr);
             }},
        };
    }

    // Built with the fixture, before the test writes any language; it serves only as the options
    // dialog's main window.
    shell::Frm_Haupt mainWindow{MakeServices()};
    panel::PanelState panelState;
};

TEST_F(WindowKeysTest, NoKeyIsClaimedTwiceInAnyWindow) {
    for (const int language : {state::kGerman, state::kEnglish}) {
        SCOPED_TRACE(language);
        // As the main window reads it at start-up and the options dialog sets it.
        settings.store.Write(state::kOptionsSection, state::kKeyLanguage, language);
        UseLanguage(language);
        // Each language starts from a freshly built StartupMessages instead of the texts left by
        // the previous round.
        app.Messages = state::StartupMessages();
        for (const auto& [name, open] : Windows()) {
            SCOPED_TRACE(name.toStdString());
            // Each window lives only for this iteration and is destroyed before the next one
            // opens.
            const std::unique_ptr<QWidget> window = open();
            const std::map<QString, QStringList> claims = ClaimsOf(*window);
            // Exactly one claimant per key; a failure names the key and every control that claims
            // it.
            for (const auto& [key, claimants] : claims)
                EXPECT_EQ(claimants.size(), 1)
                    << key.toStdString() << ": " << claimants.join(", ").toStdString();
            // The panel's File menu and its Print button both began with D in German.
            if (name == "Frm_VELTRA") {
                // The File menu's key follows the language: "&Datei" gives Alt+D, "&File" gives
                // Alt+F.
                const QString fileKey = language == state::kGerman ? "Alt+D" : "Alt+F";
                ASSERT_TRUE(claims.contains(fileKey));
                // The text before the first space is the claimant's object name, so the key must
                // belong to the menu and not to the Print button.
                EXPECT_EQ(claims.at(fileKey).first().section(' ', 0, 0), "Mnu_Datei");
                // The Instrument menu has a key of its own, so that readout and erase need no
                // mouse.
                const QString instrumentKey = language == state::kGerman ? "Alt+G" : "Alt+I";
                ASSERT_TRUE(claims.contains(instrumentKey));
                EXPECT_EQ(claims.at(instrumentKey).first().section(' ', 0, 0), "mnu_instrument");
            }
        }
    }
}

}  // namespace
}  // namespace brantor
