/*
 * Sorts command codes by the reply they bring. T4 is 32-bit, codes starting with B and the listed
 * T codes are 16-bit, and all others are plain. Codes starting with A wait 2500 ms for a reply
 * instead of 500 ms.
 */
#include "link/command_catalogue.h"

#include <array>

namespace brantor::link {
namespace {

constexpr std::array<QByteArrayView, 8> kData16Codes = {"TF", "TE", "TD", "TC",
                                                        "TB", "TA", "T9", "T2"};

int Unsigned16(int reply) {
    return reply < 0 ? reply + 65536 : reply;
}

}  // namespace

ReplyClass ReplyClassOf(QByteArrayView code) {
    if (code == "T4") return ReplyClass::Data32;
    if (code.startsWith('B')) return ReplyClass::Data16;
    for (QByteArrayView data16 : kData16Codes)
        if (code == data16) return ReplyClass::Data16;
    return ReplyClass::Plain;
}

std::chrono::milliseconds ReplyTimeout(QByteArrayView code) {
    using namespace std::chrono_literals;
    return code.startsWith('A') ? 2500ms : 500ms;
}

std::int32_t CombineHalves(int highReply, int lowReply) {
    // Both halves are read as unsigned 16-bit and joined, and a negative high half takes 2^32 off.
    // High -1 and low -2 give 4294967294, then -2.
    const long long combined = Unsigned16(highReply) * 65536LL + Unsigned16(lowReply);
    return static_cast<std::int32_t>(highReply < 0 ? combined - 4294967296LL : combined);
}

}  // namespace brantor::link
