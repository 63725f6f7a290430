#include "traffic_log.h"

#include <cstdio>

namespace brantor::sim {
namespace {

std::string Spelt(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\\' || c == '"') {
            text += '\\';
            text += c;
        } else if (code < 0x20 || code >= 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::string LogLine(SimTime at, Direction direction, int lineBaud, std::string_view bytes,
                    bool heard) {
    // Seconds with six decimals, written with integers: a "%f" would follow the process's
    // locale and write a comma on a German system.
    const long long micros = at.count();
    char head[64];
    std::snprintf(head, sizeof head, "%4lld.%06lld %s %-7d ", micros / 1000000, micros % 1000000,
                  direction == Direction::Received ? "rx" : "tx", lineBaud);
    std::string line = head;
    line += '"' + Spelt(bytes) + '"';
    if (!heard) line += " (not heard)";
    return line;
}

}  // namespace brantor::sim
