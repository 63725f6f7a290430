/*
 * Passes each transaction to the underlying line and, once one finds the line lost, refuses the
 * rest until BeginOperation clears the flag.
 */
#include "panel/operation_link.h"

namespace brantor::panel {

link::TransactResult OperationLink::Transact(QByteArrayView code, std::int32_t parameter,
                                             std::int32_t demoValue) {
    if (lost_) return {link::Outcome::Refused, std::nullopt, std::nullopt};
    link::TransactResult result = line_.Transact(code, parameter, demoValue);
    if (result) {
        KnowLineLost(false);
    } else if (line_.LineLost()) {
        lost_ = true;
        KnowLineLost(true);
    }
    return result;
}

void OperationLink::KnowLineLost(bool lost) {
    // Only changes are reported, so a run of successes or a run of losses calls the callback once.
    if (lost == knownLost_) return;
    knownLost_ = lost;
    lineKnownLost_(lost);
}

}  // namespace brantor::panel
