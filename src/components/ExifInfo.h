#pragma once
// Reader of the EXIF block of a JPEG file: finds the APP1 segment, parses its directories into
// entry lists and answers the date a picture was taken.
//
// The parse never looks outside the APP1 segment: every directory, entry and value must lie
// inside it, the segment must carry the "Exif\0\0" identifier, sizes are computed in 64 bits and
// a directory offset met twice ends the parse. A value is a view into the one copy of the
// segment, so a crafted block cannot make the reader allocate more than the segment itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumadesk {

class TVuWideFileStream;

// The reader's own error; its message is "TExifInfo: " followed by the text of the error.
class EExifError : public std::runtime_error {
public:
    EExifError(int Code, const std::string& Text);
    int Code() const { return FCode; }

private:
    int FCode;
};

// A date text whose parts are numbers outside the calendar or the clock (month 13, hour 24).
class EExifDateRangeError : public std::range_error {
public:
    using std::range_error::range_error;
};

// Error codes of the error dispatch and their texts.
constexpr int exErrFileNotFound = -1;
constexpr int exErrNotExif = -2;
constexpr int exErrUserComment = -3;
constexpr int exErrNotAscii = -4;
constexpr int exErrStream = -5;
constexpr int exErrIndex = -6;
constexpr int exErrTagNotFound = -7;
constexpr int exErrDateUnknown = -8;
std::string ExifErrorText(int ErrCode);

// TIFF value types.
enum : std::uint8_t {
    exifByte = 1, exifAscii = 2, exifShort = 3, exifLong = 4, exifRational = 5, exifSByte = 6,
    exifUndefined = 7, exifSShort = 8, exifSLong = 9, exifSRational = 10, exifFloat = 11,
    exifDouble = 12
};
// Bytes per value of a type; 0 for a type code the format does not define.
int ExifTypeSize(std::uint8_t DataType);

// Tags the reader follows or the program asks for.
constexpr std::uint16_t tagExifIFDPointer = 0x8769;
constexpr std::uint16_t tagGPSInfoIFDPointer = 0x8825;
constexpr std::uint16_t tagInteropIFDPointer = 0xA005;
constexpr std::uint16_t tagDateTimeOriginal = 0x9003;

// A calendar date with a time of day (whole seconds).
struct TExifDateTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    friend bool operator==(const TExifDateTime&, const TExifDateTime&) = default;
};

// Converts an EXIF date text "YYYY:MM:DD hh:mm:ss". Throws EExifError "日時は不明です" when the
// text has no ":" or a part is empty or not a number, EExifDateRangeError when a part is a
// number the calendar or the clock does not have.
TExifDateTime ExifDateToDateTime(const std::string& Text);

struct TExifRational {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 0;
};

class TExifInfo;

// One directory entry.
class TEntryItem {
public:
    std::int32_t ValueCount = 0; // values held: Count, or 1 for ASCII (0 when empty) and UNDEFINED
    std::int32_t Count = 0;      // the count field as stored
    std::uint8_t DataType = 0;   // low byte of the type field
    std::uint8_t IFD = 0;        // directory number, see TExifInfo
    std::uint32_t ValueOffset = 0; // where the values lie when not inside the entry, else 0
    std::uint16_t Tag = 0;

    // ASCII: the bytes up to the first zero byte; "" for any other type.
    std::string AsString() const;
    // LONG: value Index when 0 <= Index < ValueCount; 0 otherwise.
    std::uint32_t AsInteger(int Index) const;
    // BYTE, SHORT, LONG: value Index; 0 for other types or indexes.
    std::uint32_t AsUnsigned(int Index) const;
    // SBYTE, SSHORT, SLONG: value Index; 0 for other types or indexes.
    std::int32_t AsSigned(int Index) const;
    // RATIONAL, SRATIONAL: value Index as numerator and denominator; {0, 0} otherwise.
    TExifRational AsRational(int Index) const;
    // FLOAT, DOUBLE: value Index; 0 otherwise.
    double AsFloat(int Index) const;
    // The value bytes as stored in the file (the byte block of an UNDEFINED entry).
    std::vector<std::uint8_t> AsBytes() const;

private:
    friend class TExifInfo;
    const std::uint8_t* Data() const;
    std::uint64_t Read(std::uint32_t At, int Size) const;

    std::shared_ptr<const std::vector<std::uint8_t>> FBlock; // the APP1 payload
    std::uint32_t FStart = 0; // first value byte within FBlock
    std::uint32_t FSize = 0;  // value bytes
    bool FLittleEndian = false;
};

// The entries of one list, in the order read.
class TEntryItems {
public:
    explicit TEntryItems(TExifInfo* Owner) : FOwner(Owner) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    const TEntryItem& operator[](int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // Index of the first item with that tag and directory number, -1 when none.
    int IndexOf(std::uint16_t Tag, std::uint8_t IFD) const;
    void Clear() { FItems.clear(); }
    TExifInfo* Owner() const { return FOwner; }

    std::int64_t BaseOffset = 0; // file position of the TIFF header

private:
    friend class TExifInfo;
    TExifInfo* FOwner;
    std::vector<TEntryItem> FItems;
};

// Directory numbers: in Entries 0 IFD0, 1 Exif, 2 GPS, 3 Interoperability; in ThumbEntries
// 0 IFD1, 1 the Exif directory IFD1 points to, 3 the Interoperability directory that one points to.
class TExifInfo {
public:
    using TExifReadErrorEvent = std::function<void(TExifInfo* Sender, int ErrCode, bool& AllowError)>;
    using TNotifyEvent = std::function<void(TExifInfo* Sender)>;

    TExifInfo();
    ~TExifInfo();
    TExifInfo(const TExifInfo&) = delete;
    TExifInfo& operator=(const TExifInfo&) = delete;

    // Assigning clears both lists and fires OnUpdate; a non-empty name is then located and parsed
    // (errors -1, -2, -5 through DoError), and OnUpdate fires again after a successful parse.
    const std::string& ImageFileName() const { return FImageFileName; }
    void SetImageFileName(const std::string& Value);

    // How far after the start-of-image marker the byte scan looks for an APP1 marker when the
    // file's segments cannot be walked; negative values store 0.
    int SearchBytes() const { return FSearchBytes; }
    void SetSearchBytes(int Value) { FSearchBytes = Value < 0 ? 0 : Value; }

    TExifReadErrorEvent OnError;
    TNotifyEvent OnUpdate;

    const TEntryItems& Entries() const { return FEntries; }
    const TEntryItems& ThumbEntries() const { return FThumbEntries; }
    // File position of the APP1 marker found last, -1 when none.
    std::int64_t ExifPosition() const { return FExifPosition; }
    // The first two bytes of the TIFF header as stored ("II" = 0x4949 means little-endian).
    std::uint16_t ByteOrder() const { return FByteOrder; }
    // File position of the TIFF header; offsets inside the block count from it.
    std::int64_t TiffBase() const { return FTiffBase; }

    // True when the file starts with a start-of-image marker and an APP1 segment lies among the
    // segments before the picture data (an "Exif" one preferred), or, in a file whose segments
    // cannot be walked, within SearchBytes. Never throws.
    bool HasExif(const std::string& FileName);
    bool TagExists(std::uint16_t Tag, std::uint8_t IFD) const;
    // The date taken (tag 0x9003 of the Exif directory). Throws EExifError "日時は不明です"
    // when the tag is missing or not a date, EExifDateRangeError when it is out of range.
    TExifDateTime DateTimeOriginal() const;
    // The error dispatch: asks OnError, then throws EExifError unless it said no.
    void DoError(int ErrCode);
    void DoUpdate();
    // The text of the entry of Entries with that tag and directory number; "" (and error -7
    // through DoError when RaiseIfMissing) when there is none.
    void GetTagText(std::uint16_t Tag, std::uint8_t IFD, std::string& Text, bool RaiseIfMissing);

private:
    std::int64_t LocateExif(const std::string& FileName);
    std::int64_t WalkSegmentsForExif(TVuWideFileStream& Stream) const;
    std::int64_t ScanForApp1(TVuWideFileStream& Stream) const;
    bool ReadExif();

    std::string FImageFileName;
    int FSearchBytes = 16;
    TEntryItems FEntries{this};
    TEntryItems FThumbEntries{this};
    std::int64_t FExifPosition = -1;
    std::uint16_t FByteOrder = 0;
    std::int64_t FTiffBase = 0;
    bool FDestroying = false;
};

} // namespace lumadesk
