/*
 * Gives gtest PrintTo overloads so that failed comparisons show image lines, damaged-image results
 * and transfer steps in readable form. Byte arrays are percent-encoded with space, colon and a few
 * punctuation marks left as they are, so control bytes and CR LF show as %XX escapes. Each
 * overload sits in the namespace of its type, where gtest finds it by argument-dependent lookup.
 * Send and Finished reuse the byte and End printers.
 */
#pragma once

#include <QByteArray>

#include <ostream>

#include "firmware/firmware_image.h"
#include "firmware/firmware_transfer.h"

// Readable image lines and transfer steps in the failure messages of gtest.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" :!$.,-").toStdString() << '"';
}
QT_END_NAMESPACE

namespace brantor::firmware {

inline void PrintTo(const DamagedImage& damaged, std::ostream* out) {
    *out << "DamagedImage{line " << damaged.line << '}';
}

namespace transfer_step {

inline void PrintTo(End end, std::ostream* out) {
    // The array is indexed by the enum's value, so the names must follow the order of End's
    // enumerators.
    constexpr const char* kNames[] = {"Done", "Error", "Abandoned", "LineFailed"};
    *out << kNames[static_cast<int>(end)];
}
inline void PrintTo(const DiscardInput&, std::ostream* out) {
    *out << "DiscardInput";
}
inline void PrintTo(const Send& send, std::ostream* out) {
    *out << "Send ";
    PrintTo(send.bytes, out);
}
inline void PrintTo(const StartLinkTimer& start, std::ostream* out) {
    *out << "StartLinkTimer " << start.interval.count() << " ms";
}
inline void PrintTo(const StartTransferTimer& start, std::ostream* out) {
    *out << "StartTransferTimer " << start.interval.count() << " ms";
}
inline void PrintTo(const AwaitSent&, std::ostream* out) {
    *out << "AwaitSent";
}
inline void PrintTo(const ShowProgress& show, std::ostream* out) {
    *out << "ShowProgress \"" << show.text.toStdString() << '"';
}
inline void PrintTo(const ToggleIndicator&, std::ostream* out) {
    *out << "ToggleIndicator";
}
inline void PrintTo(const Finished& finished, std::ostream* out) {
    *out << "Finished ";
    PrintTo(finished.end, out);
}

}  // namespace transfer_step
}  // namespace brantor::firmware
