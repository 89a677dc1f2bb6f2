#pragma once
// File stream and existence test used by the EXIF reader. Paths are UTF-8 byte strings, which
// is what Linux file names are, so any name the file system holds can be opened.
//
// The stream is read-only: the component that uses it never writes, and every file the program
// writes goes through its atomic writer instead.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace lumadesk {

// The file-open error: its message names the fully expanded file name.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Open modes: the access is Mode & 3 (0 read, 1 write, 2 read and write), the sharing
// (Mode & 0xF0) >> 4, and 0xFFFF creates the file.
constexpr std::uint16_t fmOpenRead = 0x0000;
constexpr std::uint16_t fmShareExclusive = 0x0010;
constexpr std::uint16_t fmShareDenyWrite = 0x0020;
constexpr std::uint16_t fmShareDenyNone = 0x0040;
constexpr std::uint16_t fmCreate = 0xFFFF;

class TVuWideFileStream {
public:
    // Opens an existing file for reading. The sharing bits are accepted and have no effect (Linux
    // has no mandatory sharing); a mode that asks to write or create is refused like a file that
    // cannot be opened. Throws EFOpenError "VuWideFileStreamOpenError: <expanded name>".
    TVuWideFileStream(const std::string& FileName, std::uint16_t Mode);
    ~TVuWideFileStream();
    TVuWideFileStream(const TVuWideFileStream&) = delete;
    TVuWideFileStream& operator=(const TVuWideFileStream&) = delete;

    const std::string& FileName() const { return FFileName; }
    int Handle() const { return FHandle; }

    // Reads up to Count bytes at the current position; returns how many were read (0 at the end
    // of the file or on a read error).
    std::size_t Read(void* Buffer, std::size_t Count);
    // Reads exactly Count bytes or returns false (the position is then unspecified).
    bool ReadBuffer(void* Buffer, std::size_t Count);
    // Moves to an absolute position; a negative position is refused.
    bool Seek(std::int64_t Position);
    std::int64_t Position() const { return FPosition; }
    // The size of the file in bytes, -1 when it cannot be told.
    std::int64_t Size() const;

private:
    std::string FFileName;
    int FHandle = -1;
    std::int64_t FPosition = 0;
};

// True when FileName names an existing file that is not a folder (symbolic links followed).
bool FileExistsW(const std::string& FileName);

} // namespace lumadesk
