#pragma once
// Writes EXIF blocks for tests: a TIFF structure in either byte order with IFD0, the Exif, GPS and
// Interoperability directories, IFD1 and the directories IFD1 points to; values inline or at an
// offset as their size demands; the block wrapped in an APP1 segment inside a minimal JPEG file.
// The layout is reported, so that a test can damage a chosen directory or entry.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumadesk::fixtures {

enum class ExifDir { IFD0, Exif, GPS, Interop, IFD1, ThumbExif, ThumbInterop };
constexpr int kExifDirCount = 7;

using Bytes = std::vector<std::uint8_t>;

struct ExifBlock {
    Bytes Tiff;              // from the byte-order mark on
    bool LittleEndian = false;
    // Offset of each directory from the start of the TIFF header, 0 when absent.
    std::array<std::uint32_t, kExifDirCount> DirOffset{};
    // Offset of the 12-byte entry of each (directory, tag), pointer entries included.
    std::map<std::pair<ExifDir, std::uint16_t>, std::uint32_t> EntryAt;

    std::uint32_t Dir(ExifDir d) const { return DirOffset[static_cast<int>(d)]; }
    std::uint32_t Entry(ExifDir d, std::uint16_t Tag) const { return EntryAt.at({d, Tag}); }
    // Overwrite 16 or 32 bits at Offset in the block's byte order.
    void Put16(std::uint32_t Offset, std::uint16_t Value);
    void Put32(std::uint32_t Offset, std::uint32_t Value);
};

class ExifBuilder {
public:
    explicit ExifBuilder(bool LittleEndian) : FLittleEndian(LittleEndian) {}

    // ASCII text with its terminating zero byte (count = length + 1).
    ExifBuilder& Ascii(ExifDir Dir, std::uint16_t Tag, const std::string& Text);
    ExifBuilder& Bytes8(ExifDir Dir, std::uint16_t Tag, std::uint8_t Type, const Bytes& Values);
    ExifBuilder& Shorts(ExifDir Dir, std::uint16_t Tag, const std::vector<std::uint16_t>& Values);
    ExifBuilder& Longs(ExifDir Dir, std::uint16_t Tag, const std::vector<std::uint32_t>& Values);
    ExifBuilder& SLongs(ExifDir Dir, std::uint16_t Tag, const std::vector<std::int32_t>& Values);
    ExifBuilder& Rationals(ExifDir Dir, std::uint16_t Tag,
                           const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Values);
    ExifBuilder& Doubles(ExifDir Dir, std::uint16_t Tag, const std::vector<double>& Values);
    // An entry with any type code and count; Data is written byte for byte as the value field
    // when it has at most 4 bytes, else at an offset, whatever the type and count say.
    ExifBuilder& Raw(ExifDir Dir, std::uint16_t Tag, std::uint16_t Type, std::uint32_t Count, const Bytes& Data);
    // Makes a directory present even without entries.
    ExifBuilder& Touch(ExifDir Dir);

    ExifBlock Build() const;

private:
    struct Entry {
        std::uint16_t Tag;
        std::uint16_t Type;
        std::uint32_t Count;
        int ElementSize;
        std::vector<std::uint64_t> Elements;
    };
    ExifBuilder& Add(ExifDir Dir, Entry E);

    bool FLittleEndian;
    std::array<std::vector<Entry>, kExifDirCount> FDirs;
    std::array<bool, kExifDirCount> FPresent{};
};

// An APP1 segment: FF E1, the length, the identifier and the TIFF block.
Bytes App1Segment(const Bytes& Tiff, const std::string& Identifier = std::string("Exif\0\0", 6));

// A minimal JPEG file: start-of-image, a JFIF APP0 segment of App0Length bytes in all (none when
// 0; at least 18), the given segments, end-of-image.
Bytes MinimalJpeg(const Bytes& Segments, int App0Length = 0);

void WriteJpegFixture(const std::string& Path, const Bytes& Data);

} // namespace lumadesk::fixtures
