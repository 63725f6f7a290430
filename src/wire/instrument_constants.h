#pragma once

#include <string_view>

// Values the instrument and the program agree on that are ours to fix. Both the program's link
// and the instrument stand-in include this header; nothing else is shared between them.
namespace brantor::wire {

// Parameter of "T8": the instrument accepts parameter writes only after it.
inline constexpr int WriteEnableCode = 0x5A3C;

// Boot loader: it sends this character until the program echoes it back.
inline constexpr char LoaderReadyChar = 'U';

// Boot loader: four decimal digits sent by the program to let it erase and program the flash.
inline constexpr std::string_view LoaderEraseCode = "2741";

}  // namespace brantor::wire
