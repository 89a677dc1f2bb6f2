// Saving a picture: every format and option comes back through the program's own decoders, the
// picked transparent colour lands in the file, and a failed save leaves the old file as it was
// with no temporary file beside it.
#include "tools/saveas/PictureSave.h"

#include "components/picture/BmpCodec.h"
#include "components/picture/GifDecoder.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "support/FileSizeLimit.h"
#include "support/PictureFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumadesk;
using fixtures::SamePixels;
using fixtures::PixelOf;
using fixtures::Rgb;

namespace {

// A picture of a few flat colours in blocks: reduction to 8 colours keeps it exact.
Bitmap24 FewColours(int width, int height)
{
    const Rgb colours[] = {{200, 30, 40}, {20, 180, 60}, {10, 20, 220}, {250, 250, 250}, {0, 0, 0}};
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb& c = colours[(x / 3 + y / 2) % 5];
            std::uint8_t* p = b.pixel(x, y);
            p[0] = c[2];
            p[1] = c[1];
            p[2] = c[0];
        }
    return b;
}

// A smooth picture, as photographs are, for the JPEG error bound.
Bitmap24 Gradient(int width, int height)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = b.pixel(x, y);
            p[0] = std::uint8_t(x * 255 / (width - 1));
            p[1] = std::uint8_t(y * 255 / (height - 1));
            p[2] = std::uint8_t((x + y) * 255 / (width + height - 2));
        }
    return b;
}

double MeanError(const Bitmap24& a, const Bitmap24& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    return sum / (3.0 * a.width() * a.height());
}

std::vector<std::uint8_t> Save(const Bitmap24& picture, PictureFormat format, const TSaveOptionValues& v)
{
    return TPictureSave(picture, SaveSettingsFor(format, v)).Encode();
}

TEST(PictureSave, BitmapAndPngComeBackExactly)
{
    const Bitmap24 picture = fixtures::PatternBitmap(13, 7); // odd width: padded rows
    TSaveOptionValues v;
    EXPECT_TRUE(SamePixels(DecodeBmp(Save(picture, PictureFormat::Bitmap, v)), picture));
    for (int compress = 0; compress < 4; ++compress)
        for (bool interlace : {false, true}) {
            v.PngCompress = compress;
            v.PngInterlace = interlace;
            const PngImage png = DecodePng(Save(picture, PictureFormat::Png, v));
            EXPECT_EQ(png.colorType, 2);
            EXPECT_EQ(png.interlaced, interlace);
            EXPECT_TRUE(SamePixels(png.opaque, picture)) << compress << " " << interlace;
        }
}

TEST(PictureSave, PngLevelsDifferInSize)
{
    const Bitmap24 picture = Gradient(64, 48);
    TSaveOptionValues v;
    v.PngCompress = 0;
    const std::size_t none = Save(picture, PictureFormat::Png, v).size();
    v.PngCompress = 3;
    const std::size_t best = Save(picture, PictureFormat::Png, v).size();
    EXPECT_GT(none, best);
}

TEST(PictureSave, GreyPngHoldsTheGreysOfThePicture)
{
    const Bitmap24 picture = fixtures::PatternBitmap(9, 5);
    TSaveOptionValues v;
    v.PngColor = 1;
    const PngImage png = DecodePng(Save(picture, PictureFormat::Png, v));
    EXPECT_EQ(png.colorType, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            const Rgb c = PixelOf(picture, x, y);
            const std::uint8_t g = GreyOf(c[0], c[1], c[2]);
            EXPECT_EQ(PixelOf(png.opaque, x, y), (Rgb {g, g, g})) << x << "," << y;
        }
}

TEST(PictureSave, JpegStaysWithinItsQualitysError)
{
    const Bitmap24 picture = Gradient(64, 48);
    struct Case {
        int quality;
        double maxError;
    };
    for (const Case c : {Case {95, 1.5}, Case {90, 2.0}, Case {30, 5.0}}) {
        TSaveOptionValues v;
        v.JpegQuality = c.quality;
        for (bool progressive : {false, true}) {
            v.JpegProgressive = progressive;
            const std::vector<std::uint8_t> bytes = Save(picture, PictureFormat::Jpeg, v);
            const JpegInfo info = ReadJpegInfo(bytes);
            EXPECT_EQ(info.components, 3);
            EXPECT_EQ(info.progressive, progressive);
            EXPECT_LE(MeanError(DecodeJpeg(bytes), picture), c.maxError) << c.quality;
        }
    }
}

TEST(PictureSave, GreyJpegHasOneComponent)
{
    TSaveOptionValues v;
    v.JpegColor = 1;
    const std::vector<std::uint8_t> bytes = Save(Gradient(32, 16), PictureFormat::Jpeg, v);
    EXPECT_EQ(ReadJpegInfo(bytes).components, 1);
    const Bitmap24 decoded = DecodeJpeg(bytes);
    const Rgb c = PixelOf(decoded, 5, 5);
    EXPECT_EQ(c[0], c[1]);
    EXPECT_EQ(c[1], c[2]);
}

TEST(PictureSave, GifOfFewColoursComesBackExactlyWithEveryDitherAndInterlace)
{
    const Bitmap24 picture = FewColours(17, 16);
    for (int dither = 0; dither <= 6; ++dither)
        for (bool interlace : {false, true}) {
            TSaveOptionValues v;
            v.GifReduction = 0; // 8 colours
            v.GifDither = dither;
            v.GifInterlace = interlace;
            const GifImage gif = DecodeGif(Save(picture, PictureFormat::Gif, v));
            ASSERT_EQ(gif.frames.size(), 1u);
            EXPECT_EQ(gif.frames[0].interlaced, interlace);
            EXPECT_TRUE(SamePixels(ComposeGifFirstFrame(gif, kWhite), picture)) << dither << " " << interlace;
        }
}

TEST(PictureSave, GifReductionsGiveTheirPalettes)
{
    const Bitmap24 picture = Gradient(40, 25);
    struct Case {
        int reduction;
        std::size_t maxColours;
        bool (*allowed)(const Rgb&);
    };
    const Case cases[] = {
        {0, 8, [](const Rgb&) { return true; }},
        {3, 64, [](const Rgb&) { return true; }},
        {6, 216, [](const Rgb& c) { return c[0] % 51 == 0 && c[1] % 51 == 0 && c[2] % 51 == 0; }},
        {7, 2, [](const Rgb& c) { return (c == Rgb {0, 0, 0}) || (c == Rgb {255, 255, 255}); }},
        {8, 256, [](const Rgb& c) { return c[0] == c[1] && c[1] == c[2]; }},
    };
    for (const Case& c : cases) {
        TSaveOptionValues v;
        v.GifReduction = c.reduction;
        v.GifDither = 1;
        const Bitmap24 decoded = ComposeGifFirstFrame(DecodeGif(Save(picture, PictureFormat::Gif, v)), kWhite);
        std::set<Rgb> colours;
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x) {
                const Rgb p = PixelOf(decoded, x, y);
                colours.insert(p);
                ASSERT_TRUE(c.allowed(p)) << "reduction " << c.reduction;
            }
        EXPECT_LE(colours.size(), c.maxColours) << "reduction " << c.reduction;
        EXPECT_GE(colours.size(), 2u) << "reduction " << c.reduction;
    }
}

TEST(PictureSave, PickedPixelBecomesTheTransparentColour)
{
    const Bitmap24 picture = FewColours(12, 8);
    TSaveOptionValues v;
    v.GifTransparent = v.PngTransparent = true;

    TPictureSave gif(picture, SaveSettingsFor(PictureFormat::Gif, v));
    ASSERT_TRUE(gif.NeedsTransparentColour());
    ASSERT_TRUE(gif.PickTransparentAt(4, 3));
    const GifImage decoded = DecodeGif(gif.Encode());
    const GifFrame& frame = decoded.frames[0];
    ASSERT_TRUE(frame.transparent());
    EXPECT_EQ(frame.transparentIndex, frame.index(4, 3));
    const GifColor c = decoded.colorOf(frame, std::uint8_t(frame.transparentIndex));
    EXPECT_EQ((Rgb {c.r, c.g, c.b}), PixelOf(picture, 4, 3));
    // Exactly the picked colour is transparent: a pixel of another colour is not.
    EXPECT_NE(frame.index(0, 0), frame.transparentIndex);

    for (bool grey : {false, true}) {
        v.PngColor = grey ? 1 : 0;
        TPictureSave png(picture, SaveSettingsFor(PictureFormat::Png, v));
        ASSERT_TRUE(png.PickTransparentAt(4, 3));
        const PngImage p = DecodePng(png.Encode());
        const Rgb picked = PixelOf(picture, 4, 3);
        const std::uint8_t g = GreyOf(picked[0], picked[1], picked[2]);
        const Rgb expected = grey ? Rgb {g, g, g} : picked;
        ASSERT_GE(p.transparentColor, 0) << grey;
        EXPECT_EQ(p.transparentColor, std::int32_t(expected[0] | expected[1] << 8 | expected[2] << 16)) << grey;
        // The pixel picked on the preview is the one the file makes transparent.
        EXPECT_EQ(PixelOf(png.Preview(), 4, 3), expected);
    }
}

TEST(PictureSave, APointOutsideThePicturePicksNothing)
{
    TSaveOptionValues v;
    v.PngTransparent = true;
    TPictureSave png(FewColours(4, 4), SaveSettingsFor(PictureFormat::Png, v));
    EXPECT_FALSE(png.PickTransparentAt(4, 0));
    EXPECT_FALSE(png.PickTransparentAt(0, -1));
    EXPECT_EQ(png.TransparentColour(), -1);
}

class FailedSave : public testing::Test {
protected:
    void SetUp() override
    {
        target = dir.path().toStdString() + "/old.png";
        std::ofstream(target, std::ios::binary) << oldBytes;
    }
    std::string Content() const
    {
        std::ifstream in(target, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.push_back(e.path().filename().string());
        return names;
    }
    void ExpectOldFileAlone()
    {
        EXPECT_EQ(Content(), oldBytes);
        EXPECT_EQ(Files(), std::vector<std::string> {"old.png"});
    }
    QTemporaryDir dir;
    std::string target;
    const std::string oldBytes = std::string("old picture \0 bytes", 19);
};

TEST_F(FailedSave, AnEncoderErrorLeavesTheOldFileAndNoTemporaryFile)
{
    std::string error;
    EXPECT_FALSE(SaveEncoded(
        target, []() -> std::vector<std::uint8_t> { throw EPictureError("encoder broke"); }, &error));
    EXPECT_NE(error.find("encoder broke"), std::string::npos) << error;
    ExpectOldFileAlone();
}

TEST_F(FailedSave, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporaryFile)
{
    // A real short write: the file-size limit stops the temporary file at 1 KiB, as a full disk
    // would (and it holds for root, which a read-only folder does not stop).
    std::string error;
    {
        FileSizeLimit limit(1024);
        EXPECT_FALSE(SaveEncoded(target, [] { return std::vector<std::uint8_t>(64 * 1024, 7); }, &error));
    }
    EXPECT_FALSE(error.empty());
    ExpectOldFileAlone();
}

TEST_F(FailedSave, AReadOnlyFolderLeavesTheOldFile)
{
    // Root writes into read-only folders, so the save runs in a child process that has given
    // up root for the unprivileged "nobody" user.
    namespace fs = std::filesystem;
    fs::permissions(dir.path().toStdString(), fs::perms::owner_all | fs::perms::group_read |
                                                  fs::perms::group_exec | fs::perms::others_read |
                                                  fs::perms::others_exec);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(2);
        std::string error;
        const bool saved = SaveEncoded(target, [] { return std::vector<std::uint8_t>(10, 1); }, &error);
        ::_exit(saved ? 1 : (error.empty() ? 3 : 0));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved anyway, 2: could not drop root, 3: no reason given";
    ExpectOldFileAlone();
}

TEST_F(FailedSave, ANewPictureGetsTheUsualPermissionsOfTheUsersUmask)
{
    // A saved picture is the user's document, not a private settings file: others may read it
    // as the umask allows, as with any other program that writes files.
    for (const mode_t mask : {mode_t(022), mode_t(027)}) {
        const std::string fresh = dir.path().toStdString() + "/new" + std::to_string(mask) + ".png";
        const mode_t before = ::umask(mask);
        std::string error;
        const bool saved = SaveEncoded(fresh, [] { return std::vector<std::uint8_t>(10, 1); }, &error);
        ::umask(before);
        ASSERT_TRUE(saved) << error;
        struct stat st {};
        ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask) << std::oct << mask;
    }
    // A file replaced keeps its own mode.
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(SaveEncoded(target, [] { return std::vector<std::uint8_t>(10, 1); }, nullptr));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FailedSave, ASuccessfulSaveReplacesTheFileWhole)
{
    const Bitmap24 picture = fixtures::PatternBitmap(5, 3);
    TPictureSave job(picture, SaveSettingsFor(PictureFormat::Png, {}));
    std::string error;
    ASSERT_TRUE(SaveEncoded(target, [&] { return job.Encode(); }, &error)) << error;
    const std::string bytes = Content();
    EXPECT_TRUE(SamePixels(DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).opaque,
                           picture));
    EXPECT_EQ(Files(), std::vector<std::string> {"old.png"});
}

} // namespace
