// Fuzz target for the EXIF reader: every input is a file's content, read through the same path
// the program uses (locate the APP1 marker, parse, ask for the date). The file lives in memory.
#include "components/ExifInfo.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int MemoryFile()
{
    static const int fd = memfd_create("fuzz_exif", MFD_CLOEXEC);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const int fd = MemoryFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || (Size > 0 && pwrite(fd, Data, Size, 0) != static_cast<ssize_t>(Size)))
        return 0;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    lumadesk::TExifInfo exif;
    exif.SetSearchBytes(Size > 0 ? Data[Size - 1] : 16);
    exif.OnError = [](lumadesk::TExifInfo*, int, bool& AllowError) { AllowError = false; };
    if (!exif.HasExif(path))
        return 0;
    exif.SetImageFileName(path);
    for (const auto* list : {&exif.Entries(), &exif.ThumbEntries()}) {
        for (const lumadesk::TEntryItem& item : *list) {
            (void)item.AsString();
            for (int i = 0; i < item.ValueCount && i < 64; ++i) {
                (void)item.AsUnsigned(i);
                (void)item.AsSigned(i);
                (void)item.AsRational(i);
                (void)item.AsFloat(i);
            }
            (void)item.AsBytes();
        }
    }
    try {
        (void)exif.DateTimeOriginal();
    } catch (const lumadesk::EExifError&) {
    } catch (const lumadesk::EExifDateRangeError&) {
    }
    return 0;
}
