/*
 * Tests PreferStableNames. It takes the reported devices and a list of by-id links, each with the
 * path it resolves to. It gives the devices back with each path replaced by the first link
 * pointing at it. A device's two other strings stay as they were. Links to paths not reported add
 * no device, and the result comes back in path order.
 */
#include <gtest/gtest.h>

#include "platform/serial_devices.h"

namespace brantor {
namespace {

using platform::SerialDevice;
using platform::StableName;

TEST(SerialDevices, StableNamesReplaceThePathsTheyResolveTo) {
    struct Case {
        const char* name;
        QList<SerialDevice> devices;
        QList<StableName> stableNames;
        QList<SerialDevice> expected;
    };
    const QString ftdi = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    const QString acm = "/dev/serial/by-id/usb-Arduino_Uno_7573-if00";
    const Case cases[] = {
        {"no links: paths kept, sorted",
         {{"/dev/ttyUSB0", "FT232R", "A50285BI"}, {"/dev/ttyS0", "", ""}},
         {},
         {{"/dev/ttyS0", "", ""}, {"/dev/ttyUSB0", "FT232R", "A50285BI"}}},
        {"a link replaces its target only",
         {{"/dev/ttyUSB0", "FT232R", "A50285BI"}, {"/dev/ttyS0", "", ""}},
         {{ftdi, "/dev/ttyUSB0"}},
         {{ftdi, "FT232R", "A50285BI"}, {"/dev/ttyS0", "", ""}}},
        {"two links to one device: the first wins",
         {{"/dev/ttyACM0", "Uno", "7573"}},
         {{acm, "/dev/ttyACM0"}, {acm + "-port1", "/dev/ttyACM0"}},
         {{acm, "Uno", "7573"}}},
        {"a link to a device not reported adds nothing",
         {{"/dev/ttyS1", "", ""}},
         {{ftdi, "/dev/ttyUSB3"}},
         {{"/dev/ttyS1", "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::PreferStableNames(c.devices, c.stableNames), c.expected);
    }
}

}  // namespace
}  // namespace brantor
