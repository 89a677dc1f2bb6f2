// libFuzzer target: any bytes as a MIDI file, read as the music player reads one before it plays
// it (its length, with the tempo map of every track applied). A file it takes has a length of
// zero or more.
#include "platform/MidiFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<std::int64_t> length =
        lumadesk::MidiFileLengthMs(std::string_view(reinterpret_cast<const char*>(data), size));
    if (length && *length < 0) {
        std::fprintf(stderr, "midi: a negative length %lld\n", static_cast<long long>(*length));
        std::abort();
    }
    return 0;
}
