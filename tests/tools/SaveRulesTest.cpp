// The name a saved picture gets, the dialog's start name and the encoder settings of the save
// page.
#include "tools/saveas/SaveRules.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

struct NameCase {
    const char* typed;
    int filter;
    const char* saved;
};

TEST(SaveFileName, TheFormatsOwnExtensionDecidesTheName)
{
    const NameCase cases[] = {
        {"/p/summer", 3, "/p/summer.gif"},
        {"/p/summer.png", 3, "/p/summer.gif"},        // the typed extension gives way
        {"/p/trip.2004.jpg", 4, "/p/trip.2004.png"},  // only the last extension
        {"/p/Summer.JPG", 1, "/p/Summer.jpg"},        // a distinct file beside Summer.JPG
        {"/p/summer.", 4, "/p/summer.png"},
        {"/p/.hidden", 2, "/p/.hidden.bmp"},          // a leading dot is no extension
        {"/p.d/summer", 1, "/p.d/summer.jpg"},        // a dot in a folder is no extension
        {"summer", 2, "summer.bmp"},
    };
    for (const NameCase& c : cases) {
        const std::optional<PictureFormat> format = SaveFormatOfFilter(c.filter);
        ASSERT_TRUE(format) << c.filter;
        EXPECT_EQ(SaveFileName(c.typed, *format), c.saved) << c.typed << " filter " << c.filter;
    }
}

TEST(SaveFileName, OnlyTheFourFiltersNameAFormat)
{
    EXPECT_EQ(SaveFormatOfFilter(1), PictureFormat::Jpeg);
    EXPECT_EQ(SaveFormatOfFilter(2), PictureFormat::Bitmap);
    EXPECT_EQ(SaveFormatOfFilter(3), PictureFormat::Gif);
    EXPECT_EQ(SaveFormatOfFilter(4), PictureFormat::Png);
    EXPECT_FALSE(SaveFormatOfFilter(0));
    EXPECT_FALSE(SaveFormatOfFilter(5));
}

TEST(SaveDialogStartName, IsTheShownPictureWithoutItsExtension)
{
    EXPECT_EQ(SaveDialogStartName("/pics/trip.2004.jpg"), "/pics/trip.2004");
    EXPECT_EQ(SaveDialogStartName("/pics.d/noext"), "/pics.d/noext");
    EXPECT_EQ(SaveDialogStartName("/pics/.hidden"), "/pics/.hidden");
}

TEST(SaveSettingsFor, MapsTheSavePageToTheEncoders)
{
    TSaveOptionValues v;
    v.JpegQuality = 55;
    v.JpegColor = 1;
    v.JpegProgressive = true;
    const TSaveSettings jpeg = SaveSettingsFor(PictureFormat::Jpeg, v);
    EXPECT_EQ(jpeg.Jpeg.quality, 55);
    EXPECT_TRUE(jpeg.Jpeg.grey);
    EXPECT_TRUE(jpeg.Jpeg.progressive);
    EXPECT_FALSE(jpeg.Transparent);

    const int levels[] = {0, 1, -1, 9};
    for (int i = 0; i < 4; ++i) {
        v.PngCompress = i;
        EXPECT_EQ(SaveSettingsFor(PictureFormat::Png, v).Png.level, levels[i]) << i;
    }
    v.PngColor = 1;
    v.PngInterlace = true;
    v.PngTransparent = true;
    const TSaveSettings png = SaveSettingsFor(PictureFormat::Png, v);
    EXPECT_TRUE(png.Png.grey);
    EXPECT_TRUE(png.Png.interlace);
    EXPECT_TRUE(png.Transparent);

    v.GifReduction = 2;
    v.GifDither = 6;
    v.GifInterlace = true;
    const TSaveSettings gif = SaveSettingsFor(PictureFormat::Gif, v);
    EXPECT_EQ(gif.Gif.reduction, GifReduction::Quantize);
    EXPECT_EQ(gif.Gif.reductionBits, 5);
    EXPECT_EQ(gif.Gif.dither, GifDither::Burkes);
    EXPECT_TRUE(gif.Gif.interlace);
    EXPECT_FALSE(gif.Transparent);
}

TEST(SaveSettingsFor, RefusesListPositionsTheEncodersDoNotKnow)
{
    TSaveOptionValues v;
    v.GifReduction = 9;
    EXPECT_ANY_THROW(SaveSettingsFor(PictureFormat::Gif, v));
    v.GifReduction = 0;
    v.GifDither = 7;
    EXPECT_ANY_THROW(SaveSettingsFor(PictureFormat::Gif, v));
}

} // namespace
