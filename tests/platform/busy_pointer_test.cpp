#include <gtest/gtest.h>

#include "platform/ui.h"
#include "support/scripted_ui.h"

namespace brantor::platform {
namespace {

// A busy scope inside another, or inside an hourglass shown otherwise, must not take the
// hourglass down while the outer work goes on.
TEST(BusyPointer, AScopeLeavesThePointerAsItFoundIt) {
    testing_support::ScriptedUi ui;
    {
        const BusyPointer outer(ui);
        EXPECT_TRUE(ui.busyPointer);
        {
            const BusyPointer inner(ui);
            EXPECT_TRUE(ui.busyPointer);
        }
        EXPECT_TRUE(ui.busyPointer) << "the outer scope still works";
    }
    EXPECT_FALSE(ui.busyPointer);

    ui.ShowBusyPointer(true);
    { const BusyPointer scope(ui); }
    EXPECT_TRUE(ui.busyPointer) << "shown before the scope";
}

}  // namespace
}  // namespace brantor::platform
