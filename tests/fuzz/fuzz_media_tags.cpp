// libFuzzer target: any bytes as a music file, its tags read as the program reads them (the reader
// is chosen by the file's extension, which the first byte picks), then every tag the reader names.
// The file lies in shared memory when it can, so that writing it costs little.
#include "components/sMediaTagReader.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const char* const kExtensions[] = {".mp3", ".mp2", ".rmp", ".aac", ".ape", ".cda", ".flac", ".fla", ".ogg",
                                   ".vqf", ".svf", ".wav", ".asf", ".wma", ".mpc", ".txt"};

std::string Folder()
{
    static const std::string folder = [] {
        char name[] = "/dev/shm/fuzz_media_tags-XXXXXX";
        return std::string(mkdtemp(name) ? name : "/tmp");
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumadesk;
    if (size == 0)
        return 0;
    const std::string path = Folder() + "/track" + kExtensions[data[0] % std::size(kExtensions)];
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);

    // The program's lookup reads the file as the facade below does; its facade is read once, for
    // speed, and asked every tag it names (the artist and the title among them).
    TsMediaTagReader reader;
    if (reader.ReadFromFile(path)) {
        if (const auto names = reader.GetTagNames())
            for (const std::string& name : *names)
                (void)reader.GetValue(name);
    }
    unlink(path.c_str());
    return 0;
}
