// The link's reply side: the chunks a port delivers gathered into a reply for a command, and its
// data line decoded.
//
// Input: a byte choosing the command code, then chunks (a length byte, then the bytes).

#include "fuzz_input.h"
#include "link/frame_codec.h"
#include "link/reply_collector.h"
#include "link_codes.h"

namespace {

using namespace brantor;
using fuzz::Require;

void Decode(const QByteArray& reply) {
    const link::Reply16 data16 = link::DecodeReply16(reply);
    Require(!data16.valid || reply.size() >= 22, "a 16-bit line needs 22 characters");
    Require(data16.value >= -32768 && data16.value <= 32767, "a 16-bit value is signed 16 bits");
    const link::Reply32 data32 = link::DecodeReply32(reply);
    Require(!data32.valid || (reply.size() >= 26 && data32.hasHalves),
            "a valid 32-bit line has its halves");
    Require(data32.high >= 0 && data32.high <= 0xFFFF && data32.low >= 0 && data32.low <= 0xFFFF,
            "the halves are unsigned 16 bits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    const int expected = link::ExpectedReplyLength(fuzz::CommandCode(input.Byte()));

    link::ReplyCollector collector(expected);
    bool complete = false;
    while (!complete && !input.Empty()) complete = collector.Feed(input.Chunk());
    const QByteArray& reply = collector.Reply();
    Require(complete == (reply.size() >= expected), "complete once the expected length is in");
    Require(reply.isEmpty() || reply.startsWith(':') || reply.startsWith('!'),
            "a reply starts with its first line");

    Decode(reply);
    // What follows, taken whole as a reply.
    Decode(input.Rest());
    return 0;
}
