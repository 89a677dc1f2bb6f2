#include "components/ExifInfo.h"
#include "support/ExifBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

class ExifInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "exif-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        FDir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }

    std::string Write(const std::string& Name, const Bytes& Data)
    {
        const std::string path = FDir + "/" + Name;
        WriteJpegFixture(path, Data);
        return path;
    }

    // Assigns the file with a handler that records and silences errors.
    std::vector<int> AssignQuietly(TExifInfo& Exif, const std::string& Path)
    {
        std::vector<int> codes;
        Exif.OnError = [&codes](TExifInfo*, int Code, bool& AllowError) {
            codes.push_back(Code);
            AllowError = false;
        };
        Exif.SetImageFileName(Path);
        Exif.OnError = nullptr;
        return codes;
    }

    std::string FDir;
};

const std::string kDate = "2004:07:15 18:30:05";

// A block with values of every kind, inline and at offsets, in all seven directories.
ExifBuilder FullBuilder(bool Little)
{
    ExifBuilder b(Little);
    b.Ascii(ExifDir::IFD0, 0x010F, "Lumacam")                 // make: 8 bytes, at an offset
        .Shorts(ExifDir::IFD0, 0x0112, {6})                   // orientation, inline
        .Rationals(ExifDir::IFD0, 0x011A, {{72, 1}})          // x resolution
        .Ascii(ExifDir::Exif, 0x9003, kDate)
        .Rationals(ExifDir::Exif, 0x829A, {{1, 250}})         // exposure time
        .Shorts(ExifDir::Exif, 0x8827, {400, 800})            // two shorts fill the value field
        .Bytes8(ExifDir::Exif, 0x9286, 7, {'A', 'S', 'C', 'I', 'I', 0, 0, 0, 'h', 'i'}) // comment
        .SLongs(ExifDir::Exif, 0x9204, {-3})                  // exposure bias as a signed long
        .Doubles(ExifDir::Exif, 0xC000, {-1.25})
        .Raw(ExifDir::Exif, 0xC001, 13, 1, {1, 2, 3, 4})      // a type the format does not define
        .Ascii(ExifDir::GPS, 0x0001, "N")                     // inline text
        .Rationals(ExifDir::GPS, 0x0002, {{35, 1}, {39, 1}, {3121, 100}})
        .Ascii(ExifDir::Interop, 0x0001, "R98")               // count 4, inline
        .Shorts(ExifDir::IFD1, 0x0103, {6})
        .Longs(ExifDir::IFD1, 0x0201, {1234, 5678})
        .Ascii(ExifDir::ThumbExif, 0x9003, "2001:01:01 00:00:00")
        .Ascii(ExifDir::ThumbInterop, 0x0001, "THM");
    return b;
}

} // namespace

// ---- Locating the APP1 marker ------------------------------------------------------------

TEST_F(ExifInfoTest, Location)
{
    const Bytes app1 = App1Segment(ExifBuilder(false).Ascii(ExifDir::Exif, 0x9003, kDate).Build().Tiff);
    struct Case {
        const char* name;
        Bytes file;
        int searchBytes;
        std::int64_t position; // -1: not found
    };
    const Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0xFF, 0xE1, 0, 8};
    const Case cases[] = {
        {"APP1 right after SOI", MinimalJpeg(app1), 0, 2},
        {"18-byte JFIF APP0", MinimalJpeg(app1, 18), 16, 20},
        // The segments are walked, so a longer APP0 no longer hides the block.
        {"19-byte JFIF APP0", MinimalJpeg(app1, 19), 16, 21},
        {"19-byte JFIF APP0, no byte scan", MinimalJpeg(app1, 19), 0, 21},
        {"PNG", png, 16, -1},
        {"text", {'h', 'e', 'l', 'l', 'o'}, 16, -1},
        {"SOI only", {0xFF, 0xD8}, 16, -1},
        {"empty", {}, 16, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("f.jpg", c.file);
        TExifInfo exif;
        exif.SetSearchBytes(c.searchBytes);
        EXPECT_EQ(exif.HasExif(path), c.position >= 0);
        EXPECT_EQ(exif.ExifPosition(), c.position);
        if (c.position < 0) {
            try {
                exif.SetImageFileName(path);
                ADD_FAILURE() << "no error";
            } catch (const EExifError& e) {
                EXPECT_EQ(e.Code(), -2);
                EXPECT_STREQ(e.what(), "TExifInfo: Exif、またはDCF形式ではありません");
            }
        }
    }
}

// Segment orders written by real cameras and editors: the shooting date is found wherever the
// EXIF block lies before the picture data.
TEST_F(ExifInfoTest, ShootingDateFoundAmongOtherSegments)
{
    auto segment = [](std::uint8_t Marker, const std::string& Payload) {
        Bytes b = {0xFF, Marker, static_cast<std::uint8_t>((Payload.size() + 2) >> 8),
                   static_cast<std::uint8_t>(Payload.size() + 2)};
        b.insert(b.end(), Payload.begin(), Payload.end());
        return b;
    };
    auto join = [](std::initializer_list<Bytes> Parts) {
        Bytes all;
        for (const Bytes& p : Parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Bytes exif = App1Segment(ExifBuilder(true).Ascii(ExifDir::Exif, 0x9003, kDate).Build().Tiff);
    const Bytes comment = segment(0xFE, std::string(300, 'c'));
    const Bytes icc = segment(0xE2, "ICC_PROFILE" + std::string(1, '\0') + std::string(600, 'p'));
    const Bytes xmp = segment(0xE1, "http://ns.adobe.com/xap/1.0/" + std::string(1, '\0') + "<x/>");
    const Bytes quant = segment(0xDB, std::string(65, 'q'));
    const Bytes sos = join({segment(0xDA, std::string(10, 's')), Bytes{0x12, 0x34, 0x56}});
    struct Case {
        const char* name;
        Bytes file;
        bool dated;
    };
    const Case cases[] = {
        {"APP0 + APP1", MinimalJpeg(exif, 18), true},
        {"APP0 + COM + APP1", MinimalJpeg(join({comment, exif}), 18), true},
        {"APP1 first", MinimalJpeg(join({exif, comment}), 0), true},
        {"APP2/ICC before APP1", MinimalJpeg(join({icc, exif}), 18), true},
        {"XMP APP1 before the EXIF APP1", MinimalJpeg(join({xmp, quant, exif}), 18), true},
        {"fill bytes before the marker", MinimalJpeg(join({comment, Bytes{0xFF, 0xFF}, exif}), 18), true},
        {"EXIF after the first SOS is ignored", MinimalJpeg(join({comment, sos, exif}), 18), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("camera.jpg", c.file);
        TExifInfo exif;
        EXPECT_EQ(exif.HasExif(path), c.dated);
        const std::vector<int> codes = AssignQuietly(exif, path);
        if (c.dated) {
            EXPECT_TRUE(codes.empty());
            const TExifDateTime date = exif.DateTimeOriginal();
            EXPECT_EQ(date.Year, 2004);
            EXPECT_EQ(date.Second, 5);
        } else {
            EXPECT_EQ(codes, std::vector<int>{-2});
        }
    }
}

TEST_F(ExifInfoTest, MissingFileIsErrorMinusOneAndTheHandlerCanSilenceIt)
{
    TExifInfo exif;
    const std::string missing = FDir + "/none.jpg";
    EXPECT_FALSE(exif.HasExif(missing));
    try {
        exif.SetImageFileName(missing);
        ADD_FAILURE() << "no error";
    } catch (const EExifError& e) {
        EXPECT_EQ(e.Code(), -1);
        EXPECT_STREQ(e.what(), "TExifInfo: ファイルが見つかりません");
    }
    // A folder is not a file either.
    EXPECT_EQ(AssignQuietly(exif, FDir), std::vector<int>{-1});
    EXPECT_EQ(AssignQuietly(exif, missing), std::vector<int>{-1});
    EXPECT_EQ(exif.Entries().Count(), 0);
    EXPECT_EQ(exif.ThumbEntries().Count(), 0);
}

TEST_F(ExifInfoTest, SearchBytesStoresNegativeAsZero)
{
    TExifInfo exif;
    EXPECT_EQ(exif.SearchBytes(), 16);
    exif.SetSearchBytes(-5);
    EXPECT_EQ(exif.SearchBytes(), 0);
}

// ---- Parsing -----------------------------------------------------------------------------

TEST_F(ExifInfoTest, BothByteOrdersGiveTheSameEntriesAndDate)
{
    TExifInfo mm, ii;
    const ExifBlock bigBlock = FullBuilder(false).Build();
    mm.SetImageFileName(Write("mm.jpg", MinimalJpeg(App1Segment(bigBlock.Tiff), 18)));
    ii.SetImageFileName(Write("ii.jpg", MinimalJpeg(App1Segment(FullBuilder(true).Build().Tiff), 18)));

    EXPECT_EQ(mm.ByteOrder(), 0x4D4D);
    EXPECT_EQ(ii.ByteOrder(), 0x4949);
    EXPECT_EQ(mm.ExifPosition(), 20);
    EXPECT_EQ(mm.TiffBase(), 20 + 4 + 6);
    EXPECT_EQ(mm.Entries().BaseOffset, mm.TiffBase());
    EXPECT_EQ(mm.ThumbEntries().BaseOffset, mm.TiffBase());

    for (const bool thumb : {false, true}) {
        const TEntryItems& a = thumb ? mm.ThumbEntries() : mm.Entries();
        const TEntryItems& b = thumb ? ii.ThumbEntries() : ii.Entries();
        ASSERT_EQ(a.Count(), b.Count());
        for (int i = 0; i < a.Count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[i].Tag, b[i].Tag);
            EXPECT_EQ(a[i].IFD, b[i].IFD);
            EXPECT_EQ(a[i].DataType, b[i].DataType);
            EXPECT_EQ(a[i].Count, b[i].Count);
            EXPECT_EQ(a[i].ValueCount, b[i].ValueCount);
            EXPECT_EQ(a[i].ValueOffset, b[i].ValueOffset);
            EXPECT_EQ(a[i].AsString(), b[i].AsString());
            for (int v = 0; v < a[i].ValueCount; ++v) {
                EXPECT_EQ(a[i].AsUnsigned(v), b[i].AsUnsigned(v));
                EXPECT_EQ(a[i].AsSigned(v), b[i].AsSigned(v));
                EXPECT_EQ(a[i].AsRational(v).Numerator, b[i].AsRational(v).Numerator);
                EXPECT_EQ(a[i].AsRational(v).Denominator, b[i].AsRational(v).Denominator);
                EXPECT_EQ(a[i].AsFloat(v), b[i].AsFloat(v));
            }
            if (a[i].DataType == exifUndefined) {
                EXPECT_EQ(a[i].AsBytes(), b[i].AsBytes());
            }
        }
    }
    EXPECT_EQ(mm.DateTimeOriginal(), (TExifDateTime{2004, 7, 15, 18, 30, 5}));
    EXPECT_EQ(ii.DateTimeOriginal(), mm.DateTimeOriginal());

    // The values themselves, read from the little-endian file.
    const TEntryItems& e = ii.Entries();
    auto at = [&e](std::uint16_t tag, std::uint8_t ifd) -> const TEntryItem& {
        const int i = e.IndexOf(tag, ifd);
        EXPECT_GE(i, 0) << std::hex << tag;
        return e[i < 0 ? 0 : i];
    };
    EXPECT_EQ(at(0x010F, 0).AsString(), "Lumacam");
    EXPECT_EQ(at(0x0112, 0).AsUnsigned(0), 6u);
    EXPECT_EQ(at(0x011A, 0).AsRational(0).Numerator, 72);
    EXPECT_EQ(at(0x8827, 1).AsUnsigned(1), 800u);
    EXPECT_EQ(at(0x9204, 1).AsSigned(0), -3);
    EXPECT_EQ(at(0xC000, 1).AsFloat(0), -1.25);
    EXPECT_EQ(at(0x9286, 1).ValueCount, 1);
    EXPECT_EQ(at(0x9286, 1).AsBytes().size(), 10u);
    EXPECT_EQ(at(0xC001, 1).ValueCount, 0);          // unknown type: kept without values
    EXPECT_EQ(at(0x0002, 2).AsRational(2).Numerator, 3121);
    EXPECT_EQ(at(0x0001, 2).AsString(), "N");
    EXPECT_EQ(at(0x0001, 3).AsString(), "R98");
    EXPECT_TRUE(ii.TagExists(0x9003, 1));
    EXPECT_FALSE(ii.TagExists(0x9003, 0));
    // AsInteger answers LONG entries only.
    EXPECT_EQ(at(0x8769, 0).AsInteger(0), bigBlock.Dir(ExifDir::Exif));
    EXPECT_EQ(at(0x0112, 0).AsInteger(0), 0u);
    EXPECT_EQ(at(0x8769, 0).AsInteger(1), 0u);

    const TEntryItems& t = ii.ThumbEntries();
    EXPECT_EQ(t[t.IndexOf(0x0201, 0)].AsInteger(1), 5678u);
    EXPECT_EQ(t[t.IndexOf(0x9003, 1)].AsString(), "2001:01:01 00:00:00");
    EXPECT_EQ(t[t.IndexOf(0x0001, 3)].AsString(), "THM");
    EXPECT_EQ(e.IndexOf(0x0201, 0), -1); // thumbnail entries stay in their own list
}

TEST_F(ExifInfoTest, AsciiInsideTheEntryAndAtAnOffset)
{
    const std::string twenty = "Lumadesk camera 190"; // 19 letters and the zero byte
    const ExifBlock block = ExifBuilder(true)
                                .Ascii(ExifDir::IFD0, 0x010F, "abc")
                                .Ascii(ExifDir::IFD0, 0x0110, twenty)
                                .Build();
    const Bytes app1 = App1Segment(block.Tiff);
    ASSERT_LT(app1[2], 1) << "the segment is shorter than 256 bytes";
    TExifInfo exif;
    exif.SetImageFileName(Write("a.jpg", MinimalJpeg(app1)));
    const TEntryItems& e = exif.Entries();
    const TEntryItem& inl = e[e.IndexOf(0x010F, 0)];
    const TEntryItem& far = e[e.IndexOf(0x0110, 0)];
    EXPECT_EQ(inl.Count, 4);
    EXPECT_EQ(inl.ValueOffset, 0u);
    EXPECT_EQ(inl.AsString(), "abc");
    // Accessors of other types answer 0 for a text, whatever bytes lie after it.
    EXPECT_EQ(inl.AsRational(0).Numerator, 0);
    EXPECT_EQ(inl.AsRational(0).Denominator, 0);
    EXPECT_EQ(inl.AsUnsigned(0), 0u);
    EXPECT_EQ(inl.AsFloat(0), 0.0);
    EXPECT_EQ(far.Count, 20);
    EXPECT_NE(far.ValueOffset, 0u);
    EXPECT_EQ(far.AsString(), twenty);
    EXPECT_EQ(far.ValueCount, 1);
    EXPECT_EQ(far.AsInteger(0), 0u);
    std::string text;
    exif.GetTagText(0x0110, 0, text, true);
    EXPECT_EQ(text, twenty);
}

TEST_F(ExifInfoTest, MissingTagTextIsEmptyOrErrorMinusSeven)
{
    TExifInfo exif;
    exif.SetImageFileName(Write("a.jpg", MinimalJpeg(App1Segment(ExifBuilder(false).Build().Tiff))));
    std::string text = "old";
    exif.GetTagText(0x9003, 1, text, false);
    EXPECT_EQ(text, "");
    try {
        exif.GetTagText(0x9003, 1, text, true);
        ADD_FAILURE() << "no error";
    } catch (const EExifError& e) {
        EXPECT_EQ(e.Code(), -7);
        EXPECT_STREQ(e.what(), "TExifInfo: タグが見つかりません");
    }
}

TEST_F(ExifInfoTest, UpdateFiresAfterClearingAndAfterASuccessfulParse)
{
    const std::string good = Write("g.jpg", MinimalJpeg(App1Segment(FullBuilder(true).Build().Tiff)));
    const std::string bad = Write("b.jpg", {'x'});
    TExifInfo exif;
    std::vector<int> counts; // entry counts seen at each update
    exif.OnUpdate = [&counts](TExifInfo* Sender) { counts.push_back(Sender->Entries().Count()); };

    exif.SetImageFileName(good);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0], 0);
    EXPECT_GT(counts[1], 0);

    counts.clear();
    exif.SetImageFileName(good); // the same name again parses anew
    EXPECT_EQ(counts.size(), 2u);

    counts.clear();
    exif.SetImageFileName("");
    EXPECT_EQ(counts, std::vector<int>{0});
    EXPECT_EQ(exif.ThumbEntries().Count(), 0);

    counts.clear();
    EXPECT_EQ(AssignQuietly(exif, bad), std::vector<int>{-2});
    EXPECT_EQ(counts, std::vector<int>{0});
}

TEST_F(ExifInfoTest, ErrorTextsOfTheDispatch)
{
    const std::pair<int, const char*> texts[] = {
        {-1, "ファイルが見つかりません"}, {-2, "Exif、またはDCF形式ではありません"},
        {-3, "ユーザコメントは不明な形式です"}, {-4, "ASCII文字以外は書き込みできません"},
        {-5, "不正なストリーム"}, {-6, "不正なインデックス"}, {-7, "タグが見つかりません"},
        {-8, "日時は不明です"}, {0, "不明なエラーです"}, {-9, "不明なエラーです"}};
    TExifInfo exif;
    for (const auto& [code, text] : texts) {
        try {
            exif.DoError(code);
            ADD_FAILURE() << code;
        } catch (const EExifError& e) {
            EXPECT_EQ(e.what(), std::string("TExifInfo: ") + text);
            EXPECT_EQ(e.Code(), code);
        }
    }
}

// ---- Damaged blocks ----------------------------------------------------------------------

// Every damaged block ends the parse with error -5, and nothing is taken from outside the APP1
// segment: after the segment the file holds a copy of the good block whose texts start with
// "OUTSIDE", which a reader bounded only by the file would pick up.
TEST_F(ExifInfoTest, DamagedBlocksEndWithErrorMinusFiveAndReadNothingOutsideTheSegment)
{
    auto builder = [] {
        ExifBuilder b(false);
        b.Ascii(ExifDir::IFD0, 0x010F, "Lumacam")
            .Ascii(ExifDir::Exif, 0x9003, kDate)
            .Ascii(ExifDir::IFD1, 0x0131, "thumbnail writer");
        return b;
    };
    const ExifBlock good = builder().Build();
    const std::uint32_t ifd0 = good.Dir(ExifDir::IFD0);
    const std::uint32_t exifDir = good.Dir(ExifDir::Exif);
    const std::uint32_t tiffSize = static_cast<std::uint32_t>(good.Tiff.size());
    // What lies after the segment: the same block with other texts.
    ExifBuilder outside(false);
    outside.Ascii(ExifDir::IFD0, 0x010F, "OUTSIDE make")
        .Ascii(ExifDir::Exif, 0x9003, "OUTSIDE date 2009:09:09")
        .Ascii(ExifDir::IFD1, 0x0131, "OUTSIDE writer");
    const Bytes outsideTiff = outside.Build().Tiff;
    const std::string dateText = "OUTSIDE date";
    const auto outsideDate = static_cast<std::uint32_t>(
        std::search(outsideTiff.begin(), outsideTiff.end(), dateText.begin(), dateText.end()) - outsideTiff.begin());

    struct Case {
        const char* name;
        std::function<void(ExifBlock&)> damage;
        std::size_t keepTiffBytes;  // the segment's length field covers this much of the block
        int entries;                // entries of Entries left after the failure (-1: any)
        int thumbEntries;
        std::string identifier = std::string("Exif\0\0", 6);
    };
    const Case cases[] = {
        {"segment ends inside the Exif directory", [](ExifBlock&) {}, exifDir + 2 + 6, 2, 0},
        {"segment ends inside a value", [](ExifBlock&) {}, exifDir - 3, 0, 0},
        {"segment ends inside the TIFF header", [](ExifBlock&) {}, 5, 0, 0},
        {"Exif pointer loops back to IFD0",
         [&](ExifBlock& b) { b.Put32(b.Entry(ExifDir::IFD0, 0x8769) + 8, ifd0); }, tiffSize, 2, 0},
        {"IFD1 is the Exif directory",
         [&](ExifBlock& b) { b.Put32(b.Dir(ExifDir::IFD0) + 2 + 2 * 12, exifDir); }, tiffSize, 3, 0},
        {"IFD1 is IFD0", [&](ExifBlock& b) { b.Put32(b.Dir(ExifDir::IFD0) + 2 + 2 * 12, ifd0); },
         tiffSize, 3, 0},
        {"value offset past the segment, onto the text after it",
         [&](ExifBlock& b) { b.Put32(b.Entry(ExifDir::Exif, 0x9003) + 8, tiffSize + outsideDate); },
         tiffSize, 2, 0},
        {"value offset wraps 32 bits",
         [&](ExifBlock& b) { b.Put32(b.Entry(ExifDir::Exif, 0x9003) + 8, 0xFFFFFFF8u); }, tiffSize, 2, 0},
        {"count whose 32-bit size wraps to zero",
         [&](ExifBlock& b) {
             const std::uint32_t e = b.Entry(ExifDir::Exif, 0x9003);
             b.Put16(e + 2, 12);            // DOUBLE
             b.Put32(e + 4, 0x20000000u);   // 8 x 2^29 = 2^32
         },
         tiffSize, 2, 0},
        {"directory count past the segment", [&](ExifBlock& b) { b.Put16(exifDir, 0xFFFF); }, tiffSize, -1, 0},
        {"Exif pointer past the segment",
         [&](ExifBlock& b) { b.Put32(b.Entry(ExifDir::IFD0, 0x8769) + 8, 0xFFFFFFF0u); }, tiffSize, 2, 0},
        {"IFD0 offset past the segment", [&](ExifBlock& b) { b.Put32(4, tiffSize); }, tiffSize, 0, 0},
        {"XMP identifier", [](ExifBlock&) {}, tiffSize, 0, 0, std::string("http://ns.adobe.com/xap/1.0/\0", 29)},
        {"identifier without its zero bytes", [](ExifBlock&) {}, tiffSize, 0, 0, "ExifMM"},
    };


    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExifBlock block = good;
        c.damage(block);
        Bytes segment = App1Segment(block.Tiff, c.identifier);
        const std::size_t length = 2 + c.identifier.size() + c.keepTiffBytes;
        segment[2] = static_cast<std::uint8_t>(length >> 8);
        segment[3] = static_cast<std::uint8_t>(length);
        // The bytes the length field leaves out follow the segment, then the trap.
        segment.insert(segment.end(), outsideTiff.begin(), outsideTiff.end());
        const std::string path = Write("d.jpg", MinimalJpeg(segment));

        TExifInfo exif;
        try {
            exif.SetImageFileName(path);
            ADD_FAILURE() << "no error";
        } catch (const EExifError& e) {
            EXPECT_EQ(e.Code(), -5);
            EXPECT_STREQ(e.what(), "TExifInfo: 不正なストリーム");
        }
        EXPECT_EQ(AssignQuietly(exif, path), std::vector<int>{-5});
        if (c.entries >= 0) {
            EXPECT_EQ(exif.Entries().Count(), c.entries);
        }
        EXPECT_EQ(exif.ThumbEntries().Count(), c.thumbEntries);
        for (const auto* list : {&exif.Entries(), &exif.ThumbEntries()})
            for (const TEntryItem& item : *list)
                EXPECT_EQ(item.AsString().find("OUTSIDE"), std::string::npos) << item.AsString();
    }
}

TEST_F(ExifInfoTest, FileEndingInsideTheBlockEndsWithErrorMinusFiveKeepingWhatWasRead)
{
    const ExifBlock block = FullBuilder(true).Build();
    Bytes file = MinimalJpeg(App1Segment(block.Tiff));
    // The file ends after the first entry of the Exif directory, before that entry's value.
    file.resize(2 + 4 + 6 + block.Dir(ExifDir::Exif) + 2 + 12 + 5);
    TExifInfo exif;
    EXPECT_EQ(AssignQuietly(exif, Write("t.jpg", file)), std::vector<int>{-5});
    const TEntryItems& e = exif.Entries();
    ASSERT_EQ(e.Count(), 5); // IFD0: make, orientation, resolution, Exif and GPS pointers
    for (const TEntryItem& item : e)
        EXPECT_EQ(item.IFD, 0);
    EXPECT_EQ(e[0].AsString(), "Lumacam");
    EXPECT_FALSE(exif.TagExists(0x9003, 1));
    EXPECT_THROW(exif.DateTimeOriginal(), EExifError);
}
