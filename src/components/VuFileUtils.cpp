#include "components/VuFileUtils.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadesk {

namespace {

bool ModeIsReadOnly(std::uint16_t Mode)
{
    if (Mode == fmCreate)
        return false;
    if ((Mode & 3) != 0) // write, read-write, or the invalid access 3
        return false;
    return (Mode & 0xF0) <= 0x40; // sharing beyond "deny none" names nothing
}

// The absolute, normalised form of a file name, as error messages show it.
std::string ExpandFileName(const std::string& FileName)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(FileName), ec);
    if (ec)
        return FileName;
    return p.lexically_normal().string();
}

} // namespace

TVuWideFileStream::TVuWideFileStream(const std::string& FileName, std::uint16_t Mode)
    : FFileName(FileName)
{
    if (ModeIsReadOnly(Mode) && !FileName.empty()) {
        // O_NONBLOCK keeps a FIFO that happens to carry a picture's name from blocking the
        // caller; it has no effect on regular files.
        do {
            FHandle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        } while (FHandle < 0 && errno == EINTR);
    }
    if (FHandle < 0)
        throw EFOpenError("VuWideFileStreamOpenError: " + ExpandFileName(FileName));
}

TVuWideFileStream::~TVuWideFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

std::size_t TVuWideFileStream::Read(void* Buffer, std::size_t Count)
{
    std::size_t done = 0;
    auto* out = static_cast<unsigned char*>(Buffer);
    while (done < Count) {
        const ssize_t n = ::pread(FHandle, out + done, Count - done, FPosition);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
        FPosition += n;
    }
    return done;
}

bool TVuWideFileStream::ReadBuffer(void* Buffer, std::size_t Count)
{
    return Read(Buffer, Count) == Count;
}

bool TVuWideFileStream::Seek(std::int64_t Position)
{
    if (Position < 0)
        return false;
    FPosition = Position;
    return true;
}

std::int64_t TVuWideFileStream::Size() const
{
    struct stat st {};
    if (::fstat(FHandle, &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool FileExistsW(const std::string& FileName)
{
    if (FileName.empty())
        return false;
    struct stat st {};
    return ::stat(FileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace lumadesk
