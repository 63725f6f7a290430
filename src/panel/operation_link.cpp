#include "panel/operation_link.h"

namespace brantor::panel {

link::TransactResult OperationLink::Transact(QByteArrayView code, std::int32_t parameter,
                                             std::int32_t demoValue) {
    if (lost_) return {link::Outcome::Refused, std::nullopt, std::nullopt};
    link::TransactResult result = line_.Transact(code, parameter, demoValue);
    if (!result && line_.LineLost()) lost_ = true;
    return result;
}

}  // namespace brantor::panel
