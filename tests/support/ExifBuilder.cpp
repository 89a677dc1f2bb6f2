#include "support/ExifBuilder.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace lumadesk::fixtures {

namespace {

constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::uint16_t kGpsPointer = 0x8825;
constexpr std::uint16_t kInteropPointer = 0xA005;

int Index(ExifDir d) { return static_cast<int>(d); }

void PutN(Bytes& b, std::size_t At, std::uint64_t Value, int Size, bool Little)
{
    if (b.size() < At + Size)
        b.resize(At + Size);
    for (int i = 0; i < Size; ++i) {
        const int shift = Little ? 8 * i : 8 * (Size - 1 - i);
        b[At + i] = static_cast<std::uint8_t>(Value >> shift);
    }
}

} // namespace

void ExifBlock::Put16(std::uint32_t Offset, std::uint16_t Value) { PutN(Tiff, Offset, Value, 2, LittleEndian); }
void ExifBlock::Put32(std::uint32_t Offset, std::uint32_t Value) { PutN(Tiff, Offset, Value, 4, LittleEndian); }

ExifBuilder& ExifBuilder::Add(ExifDir Dir, Entry E)
{
    FDirs[Index(Dir)].push_back(std::move(E));
    FPresent[Index(Dir)] = true;
    return *this;
}

ExifBuilder& ExifBuilder::Touch(ExifDir Dir)
{
    FPresent[Index(Dir)] = true;
    return *this;
}

ExifBuilder& ExifBuilder::Ascii(ExifDir Dir, std::uint16_t Tag, const std::string& Text)
{
    std::vector<std::uint64_t> e(Text.begin(), Text.end());
    for (auto& v : e)
        v &= 0xFF;
    e.push_back(0);
    return Add(Dir, {Tag, 2, static_cast<std::uint32_t>(e.size()), 1, e});
}

ExifBuilder& ExifBuilder::Bytes8(ExifDir Dir, std::uint16_t Tag, std::uint8_t Type, const Bytes& Values)
{
    return Add(Dir, {Tag, Type, static_cast<std::uint32_t>(Values.size()), 1, {Values.begin(), Values.end()}});
}

ExifBuilder& ExifBuilder::Shorts(ExifDir Dir, std::uint16_t Tag, const std::vector<std::uint16_t>& Values)
{
    return Add(Dir, {Tag, 3, static_cast<std::uint32_t>(Values.size()), 2, {Values.begin(), Values.end()}});
}

ExifBuilder& ExifBuilder::Longs(ExifDir Dir, std::uint16_t Tag, const std::vector<std::uint32_t>& Values)
{
    return Add(Dir, {Tag, 4, static_cast<std::uint32_t>(Values.size()), 4, {Values.begin(), Values.end()}});
}

ExifBuilder& ExifBuilder::SLongs(ExifDir Dir, std::uint16_t Tag, const std::vector<std::int32_t>& Values)
{
    std::vector<std::uint64_t> e;
    for (const std::int32_t v : Values)
        e.push_back(static_cast<std::uint32_t>(v));
    return Add(Dir, {Tag, 9, static_cast<std::uint32_t>(Values.size()), 4, e});
}

ExifBuilder& ExifBuilder::Rationals(ExifDir Dir, std::uint16_t Tag,
                                    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Values)
{
    std::vector<std::uint64_t> e;
    for (const auto& [n, d] : Values) {
        e.push_back(n);
        e.push_back(d);
    }
    return Add(Dir, {Tag, 5, static_cast<std::uint32_t>(Values.size()), 4, e});
}

ExifBuilder& ExifBuilder::Doubles(ExifDir Dir, std::uint16_t Tag, const std::vector<double>& Values)
{
    std::vector<std::uint64_t> e;
    for (const double v : Values)
        e.push_back(std::bit_cast<std::uint64_t>(v));
    return Add(Dir, {Tag, 12, static_cast<std::uint32_t>(Values.size()), 8, e});
}

ExifBuilder& ExifBuilder::Raw(ExifDir Dir, std::uint16_t Tag, std::uint16_t Type, std::uint32_t Count,
                              const Bytes& Data)
{
    return Add(Dir, {Tag, Type, Count, 1, {Data.begin(), Data.end()}});
}

ExifBlock ExifBuilder::Build() const
{
    auto dirs = FDirs;
    auto present = FPresent;
    // A child directory needs the directory holding its pointer.
    if (present[Index(ExifDir::Interop)])
        present[Index(ExifDir::Exif)] = true;
    if (present[Index(ExifDir::ThumbInterop)])
        present[Index(ExifDir::ThumbExif)] = true;
    if (present[Index(ExifDir::ThumbExif)])
        present[Index(ExifDir::IFD1)] = true;
    present[Index(ExifDir::IFD0)] = true;

    // Pointer entries get their values once the layout is known.
    struct Link { ExifDir From; std::uint16_t Tag; ExifDir To; };
    const Link links[] = {{ExifDir::IFD0, kExifPointer, ExifDir::Exif},
                          {ExifDir::IFD0, kGpsPointer, ExifDir::GPS},
                          {ExifDir::Exif, kInteropPointer, ExifDir::Interop},
                          {ExifDir::IFD1, kExifPointer, ExifDir::ThumbExif},
                          {ExifDir::ThumbExif, kInteropPointer, ExifDir::ThumbInterop}};
    for (const Link& l : links)
        if (present[Index(l.To)])
            dirs[Index(l.From)].push_back({l.Tag, 4, 1, 4, {0}});

    ExifBlock block;
    block.LittleEndian = FLittleEndian;
    // Layout: header, then each present directory followed by its out-of-line values.
    std::uint32_t at = 8;
    for (int d = 0; d < kExifDirCount; ++d) {
        if (!present[d])
            continue;
        block.DirOffset[d] = at;
        at += 2 + 12 * static_cast<std::uint32_t>(dirs[d].size()) + 4;
        for (const Entry& e : dirs[d]) {
            const std::uint32_t size = static_cast<std::uint32_t>(e.Elements.size()) * e.ElementSize;
            if (size > 4)
                at += size + (size & 1);
        }
    }
    Bytes& t = block.Tiff;
    t.assign(at, 0);
    t[0] = t[1] = FLittleEndian ? 'I' : 'M';
    PutN(t, 2, 42, 2, FLittleEndian);
    PutN(t, 4, block.DirOffset[0], 4, FLittleEndian);
    for (int d = 0; d < kExifDirCount; ++d) {
        if (!present[d])
            continue;
        std::uint32_t pos = block.DirOffset[d];
        std::uint32_t data = pos + 2 + 12 * static_cast<std::uint32_t>(dirs[d].size()) + 4;
        PutN(t, pos, dirs[d].size(), 2, FLittleEndian);
        pos += 2;
        for (Entry e : dirs[d]) {
            for (const Link& l : links)
                if (Index(l.From) == d && l.Tag == e.Tag && present[Index(l.To)] && e.Type == 4)
                    e.Elements = {block.DirOffset[Index(l.To)]};
            block.EntryAt[{static_cast<ExifDir>(d), e.Tag}] = pos;
            PutN(t, pos, e.Tag, 2, FLittleEndian);
            PutN(t, pos + 2, e.Type, 2, FLittleEndian);
            PutN(t, pos + 4, e.Count, 4, FLittleEndian);
            const std::uint32_t size = static_cast<std::uint32_t>(e.Elements.size()) * e.ElementSize;
            std::uint32_t valueAt = pos + 8;
            if (size > 4) {
                PutN(t, pos + 8, data, 4, FLittleEndian);
                valueAt = data;
                data += size + (size & 1);
            }
            for (std::size_t i = 0; i < e.Elements.size(); ++i)
                PutN(t, valueAt + i * e.ElementSize, e.Elements[i], e.ElementSize, FLittleEndian);
            pos += 12;
        }
        // IFD0 links to IFD1; no other directory has a next one.
        const std::uint32_t next = d == Index(ExifDir::IFD0) ? block.DirOffset[Index(ExifDir::IFD1)] : 0;
        PutN(t, pos, next, 4, FLittleEndian);
    }
    return block;
}

Bytes App1Segment(const Bytes& Tiff, const std::string& Identifier)
{
    const std::size_t length = 2 + Identifier.size() + Tiff.size();
    if (length > 0xFFFF)
        throw std::length_error("APP1 segment too long");
    Bytes s(2 + length);
    s[0] = 0xFF;
    s[1] = 0xE1;
    s[2] = static_cast<std::uint8_t>(length >> 8);
    s[3] = static_cast<std::uint8_t>(length);
    std::copy(Identifier.begin(), Identifier.end(), s.begin() + 4);
    std::copy(Tiff.begin(), Tiff.end(), s.begin() + 4 + static_cast<std::ptrdiff_t>(Identifier.size()));
    return s;
}

Bytes MinimalJpeg(const Bytes& Segments, int App0Length)
{
    Bytes j = {0xFF, 0xD8};
    if (App0Length > 0) {
        if (App0Length < 18)
            throw std::invalid_argument("a JFIF APP0 segment has at least 18 bytes");
        const int length = App0Length - 2;
        const Bytes jfif = {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
        j.insert(j.end(), {0xFF, 0xE0, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
        j.insert(j.end(), jfif.begin(), jfif.end());
        j.insert(j.end(), App0Length - 18, 0);
    }
    j.insert(j.end(), Segments.begin(), Segments.end());
    j.insert(j.end(), {0xFF, 0xD9});
    return j;
}

void WriteJpegFixture(const std::string& Path, const Bytes& Data)
{
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
    if (!out)
        throw std::runtime_error("cannot write " + Path);
}

} // namespace lumadesk::fixtures
