#pragma once

#include <optional>

namespace brantor::state {

// Section and keys of the options the main window restores and the options dialog changes.
inline constexpr char kOptionsSection[] = "Optionen";
inline constexpr char kKeyComPort[] = "COMMPORT";
inline constexpr char kKeyLanguage[] = "Sprache";

inline constexpr int kFirstComPort = 1;
inline constexpr int kLastComPort = 15;

// The stored port number, or port 1 when it is missing, not a number or no port of ours.
inline int StoredComPort(std::optional<int> stored) {
    return stored && *stored >= kFirstComPort && *stored <= kLastComPort ? *stored : kFirstComPort;
}

}  // namespace brantor::state
