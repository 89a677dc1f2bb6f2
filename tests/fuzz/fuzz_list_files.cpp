// libFuzzer target: any bytes as a list file ("Dir.dat" or "BGM.dat"), loaded as the program
// loads it (entries that name nothing are dropped), and parse -> write -> parse is stable.
#include "settings/ListFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int MemoryFile()
{
    static const int fd = memfd_create("fuzz_list_files", MFD_CLOEXEC);
    return fd;
}

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "list files: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumadesk;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> entries = ParseListFile(bytes);

    std::vector<std::string> refused;
    const std::string text = SerialiseListFile(entries, &refused);
    Check(refused.empty(), "a parsed entry cannot be written back");
    Check(ParseListFile(text) == entries, "parse, write, parse changes the entries");
    Check(SerialiseListFile(ParseListFile(text), nullptr) == text, "the written text settles");
    for (const std::string& e : entries) {
        Check(FindListEntry(entries, e) >= 0, "an entry is not found in its own list");
        (void)FolderOfFile(e);
    }

    const int fd = MemoryFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        return 0;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    for (const TListKind kind : {TListKind::Folders, TListKind::MusicFiles}) {
        const TListLoad load = LoadListFile(path, kind);
        Check(load.Error.empty(), "a readable list file reports an error");
        Check(load.LinesRead == static_cast<int>(entries.size()), "lines read");
        Check(load.Missing + static_cast<int>(load.Entries.size()) == load.LinesRead, "lines kept and dropped");
    }
    return 0;
}
