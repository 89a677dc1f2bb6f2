// A new picture decoded and fitted in one go (a large JPEG fitted band by band while it decodes)
// gives exactly the pixels of decoding the file whole and fitting it afterwards, for every size,
// fit, stretch and sharpening a render can ask for; and the loader's own failures.
#include "picture/PictureLoader.h"

#include "components/picture/JpegBands.h"

#include "components/picture/BmpCodec.h"
#include "components/picture/JpegCodec.h"
#include "support/PictureFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

using namespace lumadesk;

namespace {

enum class Kind { Colour, Grey, Progressive, Cmyk, CutShort, Png };

struct FitCase {
    const char* name;
    Kind kind;
    int width, height;
    bool maximised;
    QSize screen; // full screen; the photo-stand window otherwise
    int resizeType;
    int sharpenType;
    bool sharpStandOnly;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

fixtures::Bytes Picture(const FitCase& c)
{
    const Bitmap24 pixels = fixtures::PatternBitmap(c.width, c.height);
    switch (c.kind) {
    case Kind::Colour: return EncodeJpeg(pixels, {92});
    case Kind::Grey: return EncodeJpeg(pixels, {80, false, true});
    case Kind::Progressive: return EncodeJpeg(pixels, {85, true});
    case Kind::Cmyk: {
        std::vector<std::array<std::uint8_t, 4>> cmyk(std::size_t(c.width) * c.height);
        for (std::size_t i = 0; i < cmyk.size(); ++i)
            cmyk[i] = {std::uint8_t(i * 7), std::uint8_t(i / 3), std::uint8_t(i * 13 + 5), std::uint8_t(i % 200)};
        return fixtures::MakeCmykJpeg(c.width, c.height, cmyk, true);
    }
    case Kind::CutShort: {
        fixtures::Bytes bytes = EncodeJpeg(pixels, {90});
        bytes.resize(bytes.size() * 2 / 5); // the lower rows never come: mid-grey
        return bytes;
    }
    case Kind::Png: return {};
    }
    return {};
}

class DecodeAndFitSame : public testing::TestWithParam<FitCase> {};

TEST_P(DecodeAndFitSame, GivesThePixelsOfDecodingWholeThenFitting)
{
    const FitCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = fixtures::WriteFile(dir.path().toStdString(), "p.jpg", Picture(c));
    TFitRequest fit;
    fit.State.Maximised = c.maximised;
    fit.State.FullScreen.MonitorSize = c.screen;
    fit.State.Stand.FrameWidth = 12;
    fit.State.Stand.StandWindowWidth = 520;
    fit.State.Stand.StandWindowHeight = 390;
    fit.Options.ResizeType = c.resizeType;
    fit.Options.SharpenType = c.sharpenType;
    fit.Options.SharpStandOnly = c.sharpStandOnly;

    // Today's render: the whole file decoded, then fitted.
    const TPicture whole = TPicture::fromFile(path);
    const std::shared_ptr<const Bitmap24> decoded = whole.bitmap(kWhite);
    const TTargetSize target = DisplayTargetSize(QSize(whole.width(), whole.height()), fit.State);
    const TResamplePlan plan = PlanResample(target, fit.Options, c.maximised);

    const TDecodedPicture got = DecodeAndFit(path, fit);
    ASSERT_FALSE(got.Failed) << got.Error;
    EXPECT_EQ(*got.Picture.bitmap(kWhite), *decoded);
    EXPECT_EQ(got.Picture.format(), PictureFormat::Jpeg);
    EXPECT_EQ(got.Target, target);
    EXPECT_EQ(got.Plan, plan);
    if (plan.Kind == TResampleKind::Unchanged) {
        EXPECT_EQ(got.Fitted, nullptr);
    } else {
        ASSERT_NE(got.Fitted, nullptr);
        EXPECT_EQ(*got.Fitted, RunResample(*decoded, target, plan));
    }
}

const QSize kHd(1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeAndFitSame,
    testing::Values(
        // name, kind, size, maximised, screen, resize type, sharpen type, sharp in the stand only
        FitCase {"FullScreenShrink", Kind::Colour, 2203, 1471, true, kHd, 1, 1, true},
        FitCase {"FullScreenShrinkSharpenedStrong", Kind::Colour, 1601, 1203, true, QSize(800, 600), 1, 3, false},
        FitCase {"PortraitShrinkMedium", Kind::Colour, 1003, 1521, true, QSize(1280, 1024), 1, 2, false},
        FitCase {"EnlargeBilinearWeak", Kind::Colour, 1201, 1001, true, kHd, 1, 1, false},
        FitCase {"StandWindowShrinkWeak", Kind::Colour, 1999, 1333, false, kHd, 1, 1, true},
        FitCase {"StandWindowNoSharpen", Kind::Colour, 1999, 1333, false, kHd, 1, 0, true},
        FitCase {"NearestNeighbour", Kind::Colour, 1500, 1000, true, kHd, 0, 1, false},
        FitCase {"SameSizeUnchanged", Kind::Colour, 1920, 1080, true, kHd, 1, 1, false},
        FitCase {"Greyscale", Kind::Grey, 1700, 1100, true, kHd, 1, 2, false},
        FitCase {"Progressive", Kind::Progressive, 1700, 1100, false, kHd, 1, 1, true},
        FitCase {"CmykWithAdobeMarker", Kind::Cmyk, 1300, 900, true, QSize(1024, 768), 1, 1, true},
        FitCase {"FileCutShort", Kind::CutShort, 1800, 1200, true, kHd, 1, 1, true},
        FitCase {"SmallPictureFittedAfterItsDecode", Kind::Colour, 300, 200, true, QSize(200, 150), 1, 1, false}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// A render that needs a picture still decoding asks for its fit then: the rows decoded so far
// are stretched at once, the rest as they come, with the same pixels.
class AskingLate : public JpegBandListener {
public:
    AskingLate(TOverlappedFit& fit, TFitRequest request, int askAt)
        : fit_(fit), request_(request), askAt_(askAt)
    {
    }
    void Started(const Bitmap24& picture) override { fit_.Started(picture); }
    void RowsReady(int rows) override
    {
        if (rows >= askAt_ && !asked_) {
            fit_.Request(request_);
            asked_ = true;
        }
        fit_.RowsReady(rows);
    }
    void Abandoned() override { fit_.Abandoned(); }

private:
    TOverlappedFit& fit_;
    TFitRequest request_;
    int askAt_;
    bool asked_ = false;
};

TEST(DecodeAndFit, FitAskedForDuringTheDecodeGivesTheSamePixels)
{
    const fixtures::Bytes jpeg = EncodeJpeg(fixtures::PatternBitmap(1603, 1101), {90});
    TFitRequest request;
    request.State.Maximised = true;
    request.State.FullScreen.MonitorSize = QSize(1024, 768);
    request.Options.SharpStandOnly = false;
    const Bitmap24 whole = DecodeJpeg(jpeg);
    const TFitResult expected = FitDecoded(whole, request);
    ASSERT_NE(expected.Fitted, nullptr);

    for (int askAt : {0, 1, 550, 1100, 1101}) {
        SCOPED_TRACE("asked at row " + std::to_string(askAt));
        TOverlappedFit fit;
        AskingLate listener(fit, request, askAt);
        const Bitmap24 decoded = DecodeJpegInBands(jpeg, 1, 16, listener);
        EXPECT_EQ(decoded, whole);
        const std::optional<TFitResult> got = fit.Finish(decoded);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->Target, expected.Target);
        EXPECT_EQ(got->Plan, expected.Plan);
        ASSERT_NE(got->Fitted, nullptr);
        EXPECT_EQ(*got->Fitted, *expected.Fitted);
    }
    // Never asked for: no fit.
    TOverlappedFit none;
    const Bitmap24 decoded = DecodeJpegWithFit(jpeg, none);
    EXPECT_FALSE(none.Finish(decoded).has_value());
}

TEST(DecodeAndFit, OtherFormatsAreFittedAfterTheirDecode)
{
    QTemporaryDir dir;
    const std::string path =
        fixtures::WriteFile(dir.path().toStdString(), "p.bmp", EncodeBmp(fixtures::PatternBitmap(1400, 900)));
    TFitRequest fit;
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = QSize(640, 480);
    const TDecodedPicture got = DecodeAndFit(path, fit);
    ASSERT_FALSE(got.Failed) << got.Error;
    ASSERT_NE(got.Fitted, nullptr);
    const TPicture whole = TPicture::fromFile(path);
    EXPECT_EQ(*got.Fitted, RunResample(*whole.bitmap(), got.Target, got.Plan));
}

TEST(DecodeAndFit, FailureCarriesTheDecodersReason)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    for (const std::string& path :
         {fixtures::WriteFile(folder, "broken.jpg", {0xFF, 0xD8, 0xFF, 0xDB, 0x00}), folder + "/missing.jpg",
          fixtures::WriteFile(folder, "broken.png", {0x89, 'P', 'N'})}) {
        std::string reason;
        try {
            TPicture::fromFile(path);
        } catch (const std::exception& e) {
            reason = e.what();
        }
        const TDecodedPicture got = DecodeAndFit(path, TFitRequest());
        EXPECT_TRUE(got.Failed) << path;
        EXPECT_EQ(got.Error, reason);
        EXPECT_TRUE(got.Picture.empty());
    }
}

} // namespace
