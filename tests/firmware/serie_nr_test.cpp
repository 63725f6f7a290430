// The serial-number window of the manual firmware update, driven through its controls.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "firmware/frm_serie_nr.h"
#include "gui/screen_metrics.h"
#include "state/app_state.h"
#include "support/controls.h"
#include "support/window_environment.h"

namespace brantor::firmware {
namespace {

using testing_support::Find;

// What the connection sequence may have left before the operator asks for a manual update.
constexpr int kCodeBefore = 339;

// Each test gets its windows from OpenWindow, so every window starts from the same application
// state, and any message recorded came from that window alone.
class FrmSerieNrTest : public ::testing::Test, protected testing_support::WindowEnvironment {
  protected:
    // Sets FirmwareCode to kCodeBefore and clears ManualFirmwareUpdate and the recorded messages
    // before each window opens, so a case in a loop sees nothing left by the case before it.
    std::unique_ptr<Frm_SerieNr> OpenWindow() {
        app.FirmwareCode = kCodeBefore;
        app.ManualFirmwareUpdate = false;
        ui.messages.clear();
        auto window = std::make_unique<Frm_SerieNr>(MakeServices(), nullptr);
        window->show();
        return window;
    }
};

// The four results checked below. OldHardware reports an error and closes rejected. Update sets
// the code to 500 and closes accepted. InputError reports an error, empties the box and stays
// open. Nothing stays open, silent, with the text kept.
enum class Outcome { OldHardware, Update, InputError, Nothing };

struct NumberCase {
    const char* typed;
    Outcome outcome;
};

// Only 167 and 260 through 3999 update. The numbers next to them (166, 168, 259) are old hardware,
// 4000 and text that is not a number are input errors, and a sign or a decimal point brings
// neither a message nor a close.
const NumberCase kNumberCases[] = {
    {"0085", Outcome::OldHardware},  // the prompt's example: 85
    {"166", Outcome::OldHardware},  {"167", Outcome::Update},     {"168", Outcome::OldHardware},
    {"259", Outcome::OldHardware},  {"260", Outcome::Update},     {"3999", Outcome::Update},
    {"4000", Outcome::InputError},  {"abc", Outcome::InputError}, {"", Outcome::InputError},
    {"-5", Outcome::Nothing},       {"166.5", Outcome::Nothing},
};

// OK is pressed by its button or by Enter in the box: both must act once and alike.
enum class Press { Button, Enter };

TEST_F(FrmSerieNrTest, TheNumberTypedDecidesBetweenUpdateOldHardwareAndInputError) {
    // Both ways of pressing OK run every case. A press that acted twice would record two messages
    // and fail the count checked further down.
    for (const Press press : {Press::Button, Press::Enter}) {
        for (const NumberCase& c : kNumberCases) {
            SCOPED_TRACE(QStringLiteral("%1 by %2")
                             .arg(c.typed, press == Press::Button ? "button" : "Enter")
                             .toStdString());
            // A fresh window for each case, since a case that closes leaves its window hidden.
            const auto window = OpenWindow();
            auto& box = Find<QLineEdit>(*window, "Txt_SerNr");
            QTest::keyClicks(&box, c.typed);

            if (press == Press::Button) {
                Find<QPushButton>(*window, "But_Ok").click();
            } else {
                QTest::keyClick(&box, Qt::Key_Return);
            }

            // Every press sets ManualFirmwareUpdate, even one that is refused. Only an update
            // moves FirmwareCode, to 500.
            EXPECT_TRUE(app.ManualFirmwareUpdate);
            EXPECT_EQ(app.FirmwareCode, c.outcome == Outcome::Update ? 500 : kCodeBefore);
            const bool closes = c.outcome == Outcome::OldHardware || c.outcome == Outcome::Update;
            EXPECT_EQ(window->isVisible(), !closes);
            if (closes) {
                EXPECT_EQ(window->result(),
                          c.outcome == Outcome::Update ? QDialog::Accepted : QDialog::Rejected);
            }
            // An input error empties the box for a new entry; every other outcome leaves the typed
            // text.
            EXPECT_EQ(box.text(), c.outcome == Outcome::InputError ? QString() : QString(c.typed));

            // This test chooses no language, and the titles it expects are the German ones.
            std::optional<QString> title;
            if (c.outcome == Outcome::OldHardware) title = "Alte Hardware";
            if (c.outcome == Outcome::InputError) title = "Eingabefehler";
            ASSERT_EQ(ui.messages.size(), title ? 1 : 0);
            if (title) {
                EXPECT_EQ(ui.messages[0].title, *title);
                EXPECT_EQ(ui.messages[0].buttons, platform::Buttons::Ok);
                EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
            }
        }
    }
}

TEST_F(FrmSerieNrTest, EscapeAndCancelCloseWithoutAMessage) {
    // Both ways close with "0260" typed, a number that OK would turn into an update. This shows
    // that closing never reads the box or changes the code.
    const std::pair<const char*, std::function<void(Frm_SerieNr&)>> ways[] = {
        {"Esc",
         [](Frm_SerieNr& w) { QTest::keyClick(&Find<QLineEdit>(w, "Txt_SerNr"), Qt::Key_Escape); }},
        {"But_Beenden", [](Frm_SerieNr& w) { Find<QPushButton>(w, "But_Beenden").click(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        const auto window = OpenWindow();
        QTest::keyClicks(&Find<QLineEdit>(*window, "Txt_SerNr"), "0260");

        close(*window);

        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_EQ(app.FirmwareCode, kCodeBefore);
        EXPECT_FALSE(app.ManualFirmwareUpdate);
    }
}

// The texts come from the translations (complete, as their own test checks); a spot check of
// each language. The window's design texts are German, its messages' source texts English.
TEST_F(FrmSerieNrTest, TextsFollowTheLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* inputErrorTitle;
    };
    // For language 3 the window title comes from the German design text, "Serienummer nötig", and
    // the message title from the English source text, "Type error".
    const Case cases[] = {{1, "Serienummer nötig", "Eingabefehler"},
                          {2, "Serial number necessary", "Type error"},
                          {3, "Serienummer nötig", "Type error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        auto window = OpenWindow();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(Find<QPushButton>(*window, "But_Ok").text(), "&OK");

        // "x" is not a number, so OK records exactly one input error, whose title is checked.
        QTest::keyClicks(&Find<QLineEdit>(*window, "Txt_SerNr"), "x");
        Find<QPushButton>(*window, "But_Ok").click();

        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].title, c.inputErrorTitle);
    }
}

TEST_F(FrmSerieNrTest, OpensRightOfAndBelowTheMainWindow) {
    // The window opens 300 twips right of and below this stored position: 1500 + 300 = 1800 and
    // 600 + 300 = 900, both turned into pixels by the screen's metrics.
    app.WindowX = 1500;
    app.WindowY = 600;
    const auto window = OpenWindow();
    const gui::ScreenMetrics metrics = gui::MetricsOf(*window->screen());

    EXPECT_EQ(window->pos(), QPoint(metrics.ToPixels(1800), metrics.ToPixels(900)));
    // Pixel sizes are converted back to twips, so the minimum size holds on any screen density.
    EXPECT_GE(window->width() * metrics.TwipsPerPixel(), 6960);
    EXPECT_GE(window->height() * metrics.TwipsPerPixel(), 3180);
}

}  // namespace
}  // namespace brantor::firmware
