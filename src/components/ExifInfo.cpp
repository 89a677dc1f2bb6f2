#include "components/ExifInfo.h"

#include "components/VuFileUtils.h"

#include <bit>
#include <cstring>
#include <optional>
#include <set>

namespace lumadesk {

namespace {

const char* const kDateUnknown = "日時は不明です";

// Bytes read one at a time from the start of a file, fetched in blocks.
class ByteScanner {
public:
    explicit ByteScanner(TVuWideFileStream& Stream) : FStream(Stream) {}

    std::optional<std::uint8_t> Next()
    {
        if (FAt == FFill) {
            FFill = FStream.Read(FBuffer, sizeof FBuffer);
            FAt = 0;
            if (FFill == 0)
                return std::nullopt;
        }
        ++FConsumed;
        return FBuffer[FAt++];
    }
    std::int64_t Consumed() const { return FConsumed; }

private:
    TVuWideFileStream& FStream;
    std::uint8_t FBuffer[4096];
    std::size_t FAt = 0;
    std::size_t FFill = 0;
    std::int64_t FConsumed = 0;
};

// The TIFF part of an APP1 payload with bounded reads in the block's byte order.
class TiffView {
public:
    TiffView(const std::vector<std::uint8_t>& Block, std::uint32_t Start, bool LittleEndian)
        : FBlock(Block), FStart(Start), FSize(static_cast<std::uint32_t>(Block.size()) - Start),
          FLittleEndian(LittleEndian)
    {
    }
    std::uint32_t Size() const { return FSize; }
    bool Fits(std::uint64_t Offset, std::uint64_t Length) const
    {
        return Offset <= FSize && Length <= FSize - Offset;
    }
    std::uint16_t U16(std::uint32_t Offset) const { return static_cast<std::uint16_t>(Get(Offset, 2)); }
    std::uint32_t U32(std::uint32_t Offset) const { return static_cast<std::uint32_t>(Get(Offset, 4)); }
    std::uint32_t BlockIndex(std::uint32_t Offset) const { return FStart + Offset; }

private:
    std::uint64_t Get(std::uint32_t Offset, int Size) const
    {
        const std::uint8_t* p = FBlock.data() + FStart + Offset;
        std::uint64_t v = 0;
        for (int i = 0; i < Size; ++i) {
            const int shift = FLittleEndian ? 8 * i : 8 * (Size - 1 - i);
            v |= static_cast<std::uint64_t>(p[i]) << shift;
        }
        return v;
    }

    const std::vector<std::uint8_t>& FBlock;
    std::uint32_t FStart;
    std::uint32_t FSize;
    bool FLittleEndian;
};

// Trims characters with codes up to 32 at both ends and reads a whole number held in 16 bits;
// 65535 for an empty text or one that is not a decimal number.
std::uint16_t DatePart(const std::string& Text, std::size_t Start, std::size_t Length)
{
    std::string part = Start < Text.size() ? Text.substr(Start, Length) : std::string();
    std::size_t b = 0, e = part.size();
    while (b < e && static_cast<unsigned char>(part[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(part[e - 1]) <= 32)
        --e;
    part = part.substr(b, e - b);
    bool negative = false;
    std::size_t i = 0;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) {
        negative = part[i] == '-';
        ++i;
    }
    if (i == part.size())
        return 65535;
    std::int64_t value = 0;
    for (; i < part.size(); ++i) {
        if (part[i] < '0' || part[i] > '9')
            return 65535;
        value = value * 10 + (part[i] - '0'); // a part has at most four characters
    }
    return static_cast<std::uint16_t>(negative ? -value : value);
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

} // namespace

EExifError::EExifError(int Code, const std::string& Text)
    : std::runtime_error("TExifInfo: " + Text), FCode(Code)
{
}

std::string ExifErrorText(int ErrCode)
{
    switch (ErrCode) {
    case exErrFileNotFound: return "ファイルが見つかりません";
    case exErrNotExif: return "Exif、またはDCF形式ではありません";
    case exErrUserComment: return "ユーザコメントは不明な形式です";
    case exErrNotAscii: return "ASCII文字以外は書き込みできません";
    case exErrStream: return "不正なストリーム";
    case exErrIndex: return "不正なインデックス";
    case exErrTagNotFound: return "タグが見つかりません";
    case exErrDateUnknown: return kDateUnknown;
    default: return "不明なエラーです";
    }
}

int ExifTypeSize(std::uint8_t DataType)
{
    switch (DataType) {
    case exifByte: case exifSByte: case exifAscii: case exifUndefined: return 1;
    case exifShort: case exifSShort: return 2;
    case exifLong: case exifSLong: case exifFloat: return 4;
    case exifRational: case exifSRational: case exifDouble: return 8;
    default: return 0;
    }
}

TExifDateTime ExifDateToDateTime(const std::string& Text)
{
    if (Text.find(':') == std::string::npos)
        throw EExifError(exErrDateUnknown, kDateUnknown);
    const std::uint16_t parts[6] = {DatePart(Text, 0, 4), DatePart(Text, 5, 2), DatePart(Text, 8, 2),
                                    DatePart(Text, 11, 2), DatePart(Text, 14, 2), DatePart(Text, 17, 2)};
    for (const std::uint16_t p : parts)
        if (p == 65535)
            throw EExifError(exErrDateUnknown, kDateUnknown);
    TExifDateTime d{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    const bool dateOk = d.Year >= 1 && d.Year <= 9999 && d.Month >= 1 && d.Month <= 12 && d.Day >= 1
        && d.Day <= DaysInMonth(d.Year, d.Month);
    const bool timeOk = d.Hour < 24 && d.Minute < 60 && d.Second < 60;
    if (!dateOk || !timeOk)
        throw EExifDateRangeError("Invalid date or time: " + Text);
    return d;
}

// ---- TEntryItem ---------------------------------------------------------------------------

const std::uint8_t* TEntryItem::Data() const
{
    return FBlock ? FBlock->data() + FStart : nullptr;
}

std::uint64_t TEntryItem::Read(std::uint32_t At, int Size) const
{
    if (std::uint64_t(At) + Size > FSize) // callers check type and index; this is the last guard
        return 0;
    const std::uint8_t* p = Data() + At;
    std::uint64_t v = 0;
    for (int i = 0; i < Size; ++i) {
        const int shift = FLittleEndian ? 8 * i : 8 * (Size - 1 - i);
        v |= static_cast<std::uint64_t>(p[i]) << shift;
    }
    return v;
}

std::string TEntryItem::AsString() const
{
    if (DataType != exifAscii || FSize == 0)
        return {};
    const char* p = reinterpret_cast<const char*>(Data());
    const void* zero = std::memchr(p, 0, FSize);
    return std::string(p, zero ? static_cast<const char*>(zero) - p : FSize);
}

std::uint32_t TEntryItem::AsInteger(int Index) const
{
    return DataType == exifLong ? AsUnsigned(Index) : 0;
}

std::uint32_t TEntryItem::AsUnsigned(int Index) const
{
    if (Index < 0 || Index >= ValueCount)
        return 0;
    const auto i = static_cast<std::uint32_t>(Index);
    switch (DataType) {
    case exifByte: return static_cast<std::uint32_t>(Read(i, 1));
    case exifShort: return static_cast<std::uint32_t>(Read(2 * i, 2));
    case exifLong: return static_cast<std::uint32_t>(Read(4 * i, 4));
    default: return 0;
    }
}

std::int32_t TEntryItem::AsSigned(int Index) const
{
    if (Index < 0 || Index >= ValueCount)
        return 0;
    const auto i = static_cast<std::uint32_t>(Index);
    switch (DataType) {
    case exifSByte: return static_cast<std::int8_t>(Read(i, 1));
    case exifSShort: return static_cast<std::int16_t>(Read(2 * i, 2));
    case exifSLong: return static_cast<std::int32_t>(Read(4 * i, 4));
    default: return 0;
    }
}

TExifRational TEntryItem::AsRational(int Index) const
{
    if (Index < 0 || Index >= ValueCount)
        return {};
    if (DataType != exifRational && DataType != exifSRational)
        return {};
    const auto i = static_cast<std::uint32_t>(Index);
    const auto num = static_cast<std::uint32_t>(Read(8 * i, 4));
    const auto den = static_cast<std::uint32_t>(Read(8 * i + 4, 4));
    if (DataType == exifRational)
        return {num, den};
    return {static_cast<std::int32_t>(num), static_cast<std::int32_t>(den)};
}

double TEntryItem::AsFloat(int Index) const
{
    if (Index < 0 || Index >= ValueCount)
        return 0;
    const auto i = static_cast<std::uint32_t>(Index);
    if (DataType == exifFloat)
        return std::bit_cast<float>(static_cast<std::uint32_t>(Read(4 * i, 4)));
    if (DataType == exifDouble)
        return std::bit_cast<double>(Read(8 * i, 8));
    return 0;
}

std::vector<std::uint8_t> TEntryItem::AsBytes() const
{
    if (FSize == 0)
        return {};
    return std::vector<std::uint8_t>(Data(), Data() + FSize);
}

// ---- TEntryItems --------------------------------------------------------------------------

int TEntryItems::IndexOf(std::uint16_t Tag, std::uint8_t IFD) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Tag == Tag && FItems[i].IFD == IFD)
            return static_cast<int>(i);
    return -1;
}

// ---- TExifInfo ----------------------------------------------------------------------------

TExifInfo::TExifInfo() = default;

TExifInfo::~TExifInfo()
{
    FDestroying = true;
}

void TExifInfo::SetImageFileName(const std::string& Value)
{
    FImageFileName = Value;
    FEntries.Clear();
    FThumbEntries.Clear();
    DoUpdate();
    if (Value.empty())
        return;
    if (!FileExistsW(Value)) {
        DoError(exErrFileNotFound);
        return;
    }
    if (LocateExif(Value) < 0) {
        DoError(exErrNotExif);
        return;
    }
    if (!ReadExif())
        DoError(exErrStream);
}

bool TExifInfo::HasExif(const std::string& FileName)
{
    return LocateExif(FileName) >= 0;
}

std::int64_t TExifInfo::LocateExif(const std::string& FileName)
{
    FExifPosition = -1;
    try {
        TVuWideFileStream stream(FileName, fmOpenRead | fmShareExclusive);
        std::uint8_t soi[2];
        if (!stream.ReadBuffer(soi, 2) || soi[0] != 0xFF || soi[1] != 0xD8)
            return -1;
        // Cameras put comment, ICC and maker segments before the EXIF block, so walk the
        // segments up to the picture data; files too damaged for the walk get the short byte
        // scan near the start.
        std::int64_t found = WalkSegmentsForExif(stream);
        if (found < 0 && stream.Seek(2))
            found = ScanForApp1(stream);
        FExifPosition = found;
        return found;
    } catch (const EFOpenError&) {
        return -1;
    }
}

std::int64_t TExifInfo::WalkSegmentsForExif(TVuWideFileStream& Stream) const
{
    // Enough for every real file (a JPEG carries a dozen segments at most before its picture
    // data) and a bound for crafted ones.
    constexpr int kMaxSegments = 256;
    static const std::uint8_t identifier[6] = {'E', 'x', 'i', 'f', 0, 0};
    const std::int64_t size = Stream.Size();
    std::int64_t at = 2;
    std::int64_t firstApp1 = -1;
    for (int n = 0; n < kMaxSegments && at + 2 <= size; ++n) {
        std::uint8_t m[2];
        if (!Stream.Seek(at) || !Stream.ReadBuffer(m, 2) || m[0] != 0xFF)
            return firstApp1;
        while (m[1] == 0xFF) { // fill bytes before a marker
            ++at;
            if (!Stream.ReadBuffer(&m[1], 1))
                return firstApp1;
        }
        const std::uint8_t marker = m[1];
        if (marker == 0xDA || marker == 0xD9) // picture data or the end: no EXIF block after them
            return firstApp1;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            at += 2;
            continue;
        }
        std::uint8_t len[2];
        if (!Stream.ReadBuffer(len, 2))
            return firstApp1;
        const int length = (len[0] << 8) | len[1];
        if (length < 2)
            return firstApp1;
        if (marker == 0xE1) {
            std::uint8_t id[6];
            if (length >= 8 && Stream.ReadBuffer(id, 6) && std::memcmp(id, identifier, 6) == 0)
                return at;
            // Another APP1 (XMP); remembered so that a damaged EXIF block is still reported as one.
            if (firstApp1 < 0)
                firstApp1 = at;
        }
        at += 2 + length;
    }
    return firstApp1;
}

std::int64_t TExifInfo::ScanForApp1(TVuWideFileStream& Stream) const
{
    ByteScanner in(Stream);
    std::int64_t counted = 0;
    for (;;) {
        const auto b = in.Next();
        if (!b)
            return -1;
        ++counted;
        if (*b == 0xFF) {
            const auto marker = in.Next();
            if (!marker)
                return -1;
            if (*marker == 0xE1)
                return 2 + in.Consumed() - 2;
            if (!in.Next()) // a marker other than APP1 skips one more byte
                return -1;
        }
        if (counted > FSearchBytes)
            return -1;
    }
}

bool TExifInfo::ReadExif()
{
    FTiffBase = 0;
    FByteOrder = 0;
    auto block = std::make_shared<std::vector<std::uint8_t>>();
    try {
        TVuWideFileStream stream(FImageFileName, fmOpenRead | fmShareExclusive);
        std::uint8_t head[4];
        if (!stream.Seek(FExifPosition) || !stream.ReadBuffer(head, 4))
            return false;
        // The length counts its own two bytes; a segment the file cuts short is bounded by the
        // end of the file.
        const std::size_t length = (std::size_t(head[2]) << 8) | head[3];
        if (head[0] != 0xFF || head[1] != 0xE1 || length < 2)
            return false;
        block->resize(length - 2);
        block->resize(stream.Read(block->data(), block->size()));
    } catch (const EFOpenError&) {
        return false;
    }

    static const std::uint8_t identifier[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (block->size() < 6 + 8 || std::memcmp(block->data(), identifier, 6) != 0)
        return false;
    const std::uint32_t tiffStart = 6;
    FTiffBase = FExifPosition + 4 + tiffStart;
    FEntries.BaseOffset = FTiffBase;
    FThumbEntries.BaseOffset = FTiffBase;

    const std::uint8_t* header = block->data() + tiffStart;
    FByteOrder = static_cast<std::uint16_t>(header[0] | (header[1] << 8));
    const bool little = header[0] == 'I' && header[1] == 'I';
    const TiffView tiff(*block, tiffStart, little);

    std::set<std::uint32_t> visited;
    // Reads the directory at Offset into List with the directory number Number; returns the
    // offset of the next directory, or nothing when the directory does not fit in the segment
    // or was read before in this parse.
    auto readDirectory = [&](TEntryItems& List, std::uint32_t Offset,
                             std::uint8_t Number) -> std::optional<std::uint32_t> {
        if (!visited.insert(Offset).second || !tiff.Fits(Offset, 2))
            return std::nullopt;
        const unsigned count = tiff.U16(Offset);
        std::uint32_t at = Offset + 2;
        for (unsigned n = 0; n < count; ++n, at += 12) {
            if (!tiff.Fits(at, 12))
                return std::nullopt;
            TEntryItem item;
            item.Tag = tiff.U16(at);
            item.DataType = static_cast<std::uint8_t>(tiff.U16(at + 2) & 0xFF);
            const std::uint32_t rawCount = tiff.U32(at + 4);
            item.Count = static_cast<std::int32_t>(rawCount);
            item.IFD = Number;
            item.FBlock = block;
            item.FLittleEndian = little;
            const int typeSize = ExifTypeSize(item.DataType);
            if (typeSize > 0) {
                const std::uint64_t size = std::uint64_t(typeSize) * rawCount;
                std::uint32_t valueAt = at + 8;
                if (size > 4) {
                    item.ValueOffset = tiff.U32(at + 8);
                    if (!tiff.Fits(item.ValueOffset, size))
                        return std::nullopt;
                    valueAt = item.ValueOffset;
                }
                item.FStart = tiff.BlockIndex(valueAt);
                item.FSize = static_cast<std::uint32_t>(size);
                if (item.DataType == exifAscii)
                    item.ValueCount = rawCount > 0 ? 1 : 0;
                else if (item.DataType == exifUndefined)
                    item.ValueCount = 1;
                else
                    item.ValueCount = static_cast<std::int32_t>(rawCount);
            }
            // An entry of a type the format does not define keeps no values: its 12 bytes are
            // passed over.
            List.FItems.push_back(std::move(item));
        }
        if (!tiff.Fits(at, 4))
            return std::nullopt;
        return tiff.U32(at);
    };
    auto pointer = [](const TEntryItems& List, std::uint16_t Tag, std::uint8_t IFD) -> std::uint32_t {
        const int i = List.IndexOf(Tag, IFD);
        return i < 0 ? 0 : List[i].AsInteger(0);
    };
    auto follow = [&](TEntryItems& List, std::uint16_t Tag, std::uint8_t From, std::uint8_t Number) {
        const std::uint32_t offset = pointer(List, Tag, From);
        return offset == 0 || readDirectory(List, offset, Number).has_value();
    };

    const auto next = readDirectory(FEntries, tiff.U32(4), 0);
    if (!next || !follow(FEntries, tagExifIFDPointer, 0, 1) || !follow(FEntries, tagGPSInfoIFDPointer, 0, 2)
        || !follow(FEntries, tagInteropIFDPointer, 1, 3))
        return false;
    if (*next > 0) {
        if (!readDirectory(FThumbEntries, *next, 0) || !follow(FThumbEntries, tagExifIFDPointer, 0, 1)
            || !follow(FThumbEntries, tagInteropIFDPointer, 1, 3))
            return false;
    }
    DoUpdate();
    return true;
}

bool TExifInfo::TagExists(std::uint16_t Tag, std::uint8_t IFD) const
{
    return FEntries.IndexOf(Tag, IFD) >= 0;
}

TExifDateTime TExifInfo::DateTimeOriginal() const
{
    const int i = FEntries.IndexOf(tagDateTimeOriginal, 1);
    return ExifDateToDateTime(i < 0 ? std::string() : FEntries[i].AsString());
}

void TExifInfo::DoError(int ErrCode)
{
    bool allowError = true;
    if (OnError)
        OnError(this, ErrCode, allowError);
    if (allowError)
        throw EExifError(ErrCode, ExifErrorText(ErrCode));
}

void TExifInfo::DoUpdate()
{
    if (OnUpdate && !FDestroying)
        OnUpdate(this);
}

void TExifInfo::GetTagText(std::uint16_t Tag, std::uint8_t IFD, std::string& Text, bool RaiseIfMissing)
{
    const int i = FEntries.IndexOf(Tag, IFD);
    if (i >= 0) {
        Text = FEntries[i].AsString();
        return;
    }
    Text.clear();
    if (RaiseIfMissing)
        DoError(exErrTagNotFound);
}

} // namespace lumadesk
