/*
 * Hands out the remembered reopen speed only once the device is present, and then only once.
 */
#include "link/replug.h"

#include <utility>

namespace brantor::link {

std::optional<int> Replug::ReopenAt(bool devicePresent) {
    if (!devicePresent) return std::nullopt;
    return std::exchange(baud_, std::nullopt);
}

}  // namespace brantor::link
