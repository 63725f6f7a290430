#pragma once

#include <array>
#include <cstdint>

namespace brantor::fuzz {

// Every code the catalogue knows, so that each reply class and time-out is reached.
inline constexpr std::array<const char*, 24> kCommandCodes = {
    "A0", "A1", "A2", "A3", "B0", "B1", "B2", "B3", "B4", "B5", "T0", "T1",
    "T2", "T3", "T4", "T7", "T8", "T9", "TA", "TB", "TC", "TD", "TE", "TF"};

inline const char* CommandCode(std::uint8_t choice) {
    return kCommandCodes[choice % kCommandCodes.size()];
}

}  // namespace brantor::fuzz
