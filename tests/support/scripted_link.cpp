/*
 * Answers Transact from fields the test sets, checked in a fixed order: refused frames are dropped
 * without being recorded, then the frame is recorded and reported, then demo mode, a lost line or
 * a scripted failure ends the call, and only after that does the memory model act.
 */
#include "support/scripted_link.h"

#include "link/command_catalogue.h"

namespace brantor::testing_support {

link::TransactResult ScriptedLink::Transact(QByteArrayView code, std::int32_t parameter,
                                            std::int32_t demoValue) {
    const QString frame =
        QString::fromLatin1(code.toByteArray()) + ' ' + QString::number(parameter);
    // Refused frames are not added to frames, and onFrame is not called for them.
    if (refused.contains(frame)) return {link::Outcome::Refused, std::nullopt, std::nullopt};
    frames << frame;
    if (onFrame) onFrame(frame);
    if (demoMode) return {link::Outcome::Succeeded, demoValue, std::nullopt};
    // Returns the same default result as a failing frame.
    if (lineLost) return {};
    const bool read = code == "T2" || code == "T4";
    // failingReads is checked against the selected address, so "T0 5" then "T2 0" fails when 5 is
    // listed.
    if (failing.contains(frame) || (read && failingReads.contains(selected_))) return {};

    if (code == "T0") selected_ = parameter;
    // A write stores the parameter at the selected cell; a cell never written reads as 0.
    if (code == "T1" || code == "T3") memory[selected_] = parameter;
    if (read) {
        const auto cell = memory.find(selected_);
        const std::int32_t value = cell == memory.end() ? 0 : cell->second;
        if (code == "T2") return {link::Outcome::Succeeded, value, std::nullopt};
        // For T4 the bits split into high and low 16: 0x00012345 gives halves 1 and 0x2345, and -1
        // gives 0xFFFF and 0xFFFF.
        const auto bits = static_cast<std::uint32_t>(value);
        return {link::Outcome::Succeeded, value,
                link::Halves{static_cast<int>(bits >> 16), static_cast<int>(bits & 0xFFFF)}};
    }
    if (link::ReplyClassOf(code) == link::ReplyClass::Plain)
        return {link::Outcome::Succeeded, std::nullopt, std::nullopt};
    const auto answer = answers.find(frame);
    // A data command with no table entry answers 0.
    return {link::Outcome::Succeeded, answer == answers.end() ? 0 : answer->second, std::nullopt};
}

}  // namespace brantor::testing_support
