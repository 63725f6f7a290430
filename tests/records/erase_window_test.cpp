// The erase window: its progress, Cancel between two slots, and that it never closes in the
// middle of an erase.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "platform/translations.h"
#include "records/frm_erase.h"
#include "state/app_state.h"
#include "support/controls.h"

namespace brantor::records {
namespace {

using End = EraseResult::End;
using testing_support::Find;

// An erase that only counts its slots, and lets the test act before each is reported.
struct CountingErase {
    std::function<void(int slot)> beforeSlot = [](int) {};
    QList<int> reported;
    int runs = 0;

    Frm_Erase::Erase Function() {
        return [this](const std::function<bool(int)>& slotErased) -> std::optional<EraseResult> {
            ++runs;
            for (int slot = 0; slot < kMemorySlots; ++slot) {
                beforeSlot(slot);
                reported << slot;
                if (!slotErased(slot)) return EraseResult{End::Cancelled, slot};
            }
            return EraseResult{End::Completed, kMemorySlots - 1};
        };
    }
};

class EraseWindowTest : public ::testing::Test {
  protected:
    state::AppState app;
    CountingErase erase;
};

TEST_F(EraseWindowTest, RunsTheWholeEraseShowingItsProgress) {
    Frm_Erase window(app, erase.Function(), nullptr);
    const auto& progress = Find<QProgressBar>(window, "Pgb_Erase");
    const auto& percent = Find<QLabel>(window, "Label2");
    QList<int> shownValues;
    QStringList shownTexts;
    erase.beforeSlot = [&](int) {
        shownValues << progress.value();
        shownTexts << percent.text();
    };

    EXPECT_EQ(window.exec(), QDialog::Accepted);

    ASSERT_TRUE(window.Result());
    EXPECT_EQ(window.Result()->end, End::Completed);
    EXPECT_EQ(erase.runs, 1);
    EXPECT_EQ(shownTexts.first(), "0%");
    EXPECT_EQ(shownTexts.last(), "98%");
    EXPECT_EQ(shownValues[50], 49);
    EXPECT_EQ(percent.text(), "99%") << "the window closes without showing 100%";
    EXPECT_EQ(progress.value(), 99);
}

TEST_F(EraseWindowTest, CancelAndEscapeStopAfterTheSlotBeingErased) {
    struct Case {
        const char* name;
        std::function<void(Frm_Erase&)> stop;
    };
    const Case cases[] = {
        {"Cancel",
         [](Frm_Erase& window) {
             QTest::mouseClick(&Find<QPushButton>(window, "But_Cancel"), Qt::LeftButton);
         }},
        {"Escape", [](Frm_Erase& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"close box", [](Frm_Erase& window) { window.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingErase counting;
        Frm_Erase window(app, counting.Function(), nullptr);
        bool openAfterStop = false;
        counting.beforeSlot = [&](int slot) {
            if (slot != 10) return;
            c.stop(window);
            openAfterStop = window.isVisible();
        };

        window.exec();

        EXPECT_TRUE(openAfterStop) << "closed in the middle of the erase";
        ASSERT_TRUE(window.Result());
        EXPECT_EQ(window.Result()->end, End::Cancelled);
        EXPECT_EQ(window.Result()->slot, 10);
        EXPECT_EQ(counting.reported.last(), 10);
    }
}

TEST_F(EraseWindowTest, ClosedBeforeItStartsNothingIsErased) {
    Frm_Erase window(app, erase.Function(), nullptr);
    QTimer::singleShot(0, &window, [&window] { QTest::keyClick(&window, Qt::Key_Escape); });
    // Escape arrives before the first tick, which comes 10 ms after the window was made.
    auto& start = Find<QTimer>(window, "Timer1");
    start.stop();
    start.start(200);

    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(erase.runs, 0);
    EXPECT_FALSE(window.Result());
}

// The texts come from the translations (complete, as their own test checks); a spot check of
// each language shows that the window takes them. Its design texts are English.
TEST_F(EraseWindowTest, TextsByLanguage) {
    platform::Translations translations;
    for (const auto& [language, caption] : {std::pair{state::kGerman, "Löschen der Messwerte ..."},
                                            std::pair{state::kEnglish, "Erase measurements ..."},
                                            std::pair{3, "Erase measurements ..."}}) {
        translations.Use(language);
        app.Language = language;
        const Frm_Erase window(app, erase.Function(), nullptr);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(caption));
        EXPECT_EQ(Find<QLabel>(window, "Label2").text(), "0%");
    }
}

}  // namespace
}  // namespace brantor::records
