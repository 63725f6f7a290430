// When the link reopens a device that vanished under its port: a table of what happens to the
// port, and what each transaction start is told.

#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

#include "link/replug.h"

namespace brantor::link {
namespace {

// The line vanished under the port open at this speed.
struct Vanish {
    int baud;
};
// The port was opened, closed or switched on purpose.
struct OnPurpose {};
// A transaction starts and finds the device there or not; what it is told.
struct Start {
    bool devicePresent;
    std::optional<int> reopenAt;
};
using Event = std::variant<Vanish, OnPurpose, Start>;

TEST(Replug, OnceForEachVanishingOnceTheDeviceIsBack) {
    struct Case {
        const char* what;
        std::vector<Event> events;
    };
    const Case cases[] = {
        {"nothing vanished", {Start{true, std::nullopt}}},
        {"back at its speed, once",
         {Vanish{115200}, Start{true, 115200}, Start{true, std::nullopt}}},
        {"still away: nothing spent until it is back",
         {Vanish{9600}, Start{false, std::nullopt}, Start{false, std::nullopt}, Start{true, 9600},
          Start{true, std::nullopt}}},
        {"each vanishing gets its own reopen",
         {Vanish{9600}, Start{true, 9600}, Vanish{115200}, Start{true, 115200}}},
        {"vanishing twice before a start: the later speed",
         {Vanish{9600}, Vanish{115200}, Start{true, 115200}, Start{true, std::nullopt}}},
        {"the operator's open or close forgets it",
         {Vanish{9600}, OnPurpose{}, Start{true, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Replug replug;
        for (const Event& event : c.events) {
            if (const auto* vanish = std::get_if<Vanish>(&event)) {
                replug.Vanished(vanish->baud);
            } else if (std::holds_alternative<OnPurpose>(event)) {
                replug.Forget();
            } else {
                const Start& start = std::get<Start>(event);
                EXPECT_EQ(replug.ReopenAt(start.devicePresent), start.reopenAt);
            }
        }
    }
}

}  // namespace
}  // namespace brantor::link
