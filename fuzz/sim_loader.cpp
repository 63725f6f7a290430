// The stand-in's boot loader fed what a program might send during a firmware update: arbitrary
// chunks at times the input chooses, from switch-on through erasing and programming.
//
// Input: a byte of erase time (in 100 ms), then events: a byte (below 200 a chunk follows: a
// length byte, then the bytes; 200 and up the time passes only) and a byte of time passing, in
// 20 ms.

#include <string>

#include "fuzz_input.h"
#include "loader.h"

namespace {

using namespace brantor;
using namespace std::chrono_literals;
using fuzz::Require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Script input(data, size);
    sim::Loader loader(sim::LoaderConfig{input.Byte() * 100ms});
    sim::SimTime now{0};
    std::size_t imageBytes = 0;
    std::size_t received = 0;
    while (!input.Empty()) {
        const std::uint8_t event = input.Byte();
        if (event < 200) {
            const QByteArray chunk = input.Chunk();
            received += static_cast<std::size_t>(chunk.size());
            const sim::Output output = loader.Receive(
                now, 115200,
                std::string(chunk.constData(), static_cast<std::size_t>(chunk.size())));
            imageBytes += output.imageData.size();
            // A record of n data bytes takes 11 + 2 n characters.
            Require(2 * imageBytes <= received, "image data only from records received");
        }
        now += input.Byte() * 20ms;
        loader.Advance(now);
        const std::optional<sim::SimTime> wake = loader.NextWakeUp();
        Require(!wake || *wake > now, "the loader's next wake-up lies ahead");
    }
    return 0;
}
