/*
 * Switches a Linux serial line into exclusive and low-latency mode through ioctl and reads back
 * what took effect. The decisions sit in ExclusiveNeeded and LowLatencyFlags, which take optional
 * readings and so work without a device. ApplyLineModes feeds them the ioctl results, then asks
 * the line again instead of trusting the set calls. On other systems it reports both modes off.
 */
#include "platform/line_modes.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace brantor::platform {
namespace {

#ifdef Q_OS_LINUX
constexpr int kLowLatency = ASYNC_LOW_LATENCY;
#else
// Off Linux only LowLatencyFlags uses this value; no ioctl is compiled there.
constexpr int kLowLatency = 1 << 13;
#endif

}  // namespace

bool ExclusiveNeeded(std::optional<int> reported) {
    return !reported || *reported == 0;
}

std::optional<int> LowLatencyFlags(std::optional<int> flags) {
    // Nothing when the flags are unknown or the bit is already set, so TIOCSSERIAL is called only
    // for a real change.
    if (!flags || (*flags & kLowLatency) != 0) return std::nullopt;
    return *flags | kLowLatency;
}

#ifdef Q_OS_LINUX
namespace {

std::optional<int> ReportedExclusive(int descriptor) {
    int exclusive = 0;
    if (::ioctl(descriptor, TIOCGEXCL, &exclusive) != 0) return std::nullopt;
    return exclusive;
}

}  // namespace

LineModes ApplyLineModes(int descriptor) {
    if (ExclusiveNeeded(ReportedExclusive(descriptor))) ::ioctl(descriptor, TIOCEXCL);

    serial_struct info{};
    const bool hasSerialInfo = ::ioctl(descriptor, TIOCGSERIAL, &info) == 0;
    if (const std::optional<int> flags =
            LowLatencyFlags(hasSerialInfo ? std::optional(info.flags) : std::nullopt)) {
        info.flags = *flags;
        // A driver that refuses keeps batching; the line still works, only slower.
        ::ioctl(descriptor, TIOCSSERIAL, &info);
    }

    LineModes modes;
    // Read back after the set calls; a line that cannot tell counts as not exclusive.
    modes.exclusive = ReportedExclusive(descriptor).value_or(0) != 0;
    serial_struct now{};
    modes.lowLatency =
        ::ioctl(descriptor, TIOCGSERIAL, &now) == 0 && (now.flags & kLowLatency) != 0;
    return modes;
}
#else
LineModes ApplyLineModes(int descriptor) {
    Q_UNUSED(descriptor);
    return {};
}
#endif

}  // namespace brantor::platform
