#include "components/ExifInfo.h"
#include "support/ExifBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace lumadesk;
using namespace lumadesk::fixtures;

TEST(ExifDate, ValidTexts)
{
    struct Case { const char* text; TExifDateTime date; };
    const Case cases[] = {
        {"2004:07:15 18:30:05", {2004, 7, 15, 18, 30, 5}},
        {"2004:02:29 00:00:00", {2004, 2, 29, 0, 0, 0}},   // leap year
        {"2000:02:29 23:59:59", {2000, 2, 29, 23, 59, 59}}, // leap year of a 400
        {"2004:07:15 18:30:05 extra", {2004, 7, 15, 18, 30, 5}},
        {"2004: 7: 5  8: 3: 1", {2004, 7, 5, 8, 3, 1}},   // blank-padded parts are trimmed
        {"0001:01:01 00:00:00", {1, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExifDateToDateTime(c.text), c.date) << c.text;
}

TEST(ExifDate, TextsWithoutADateAreUnknown)
{
    for (const char* text : {"    :  :     :  :  ", "", "20040715 183005", "2004:07:15", "2004:07:15 18:30:",
                             "2004:xx:15 18:30:05", "2004:-1:15 18:30:05"}) {
        try {
            ExifDateToDateTime(text);
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const EExifError& e) {
            EXPECT_STREQ(e.what(), "TExifInfo: 日時は不明です") << text;
        }
    }
}

TEST(ExifDate, NumbersOutsideTheCalendarOrClockAreRangeErrors)
{
    for (const char* text : {"2004:13:15 18:30:05", "2004:00:15 18:30:05", "2004:02:30 18:30:05",
                             "1900:02:29 12:00:00", "0000:00:00 00:00:00", "2004:07:15 24:00:00",
                             "2004:07:15 18:60:00", "2004:07:15 18:30:60"})
        EXPECT_THROW(ExifDateToDateTime(text), EExifDateRangeError) << text;
}

TEST(ExifDate, DateTimeOriginalOfAFile)
{
    std::string dir = (std::filesystem::temp_directory_path() / "exifdate-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string dated = dir + "/dated.jpg";
    const std::string blank = dir + "/blank.jpg";
    const std::string none = dir + "/none.jpg";
    WriteJpegFixture(dated, MinimalJpeg(App1Segment(
        ExifBuilder(true).Ascii(ExifDir::Exif, 0x9003, "2004:07:15 18:30:05").Build().Tiff)));
    WriteJpegFixture(blank, MinimalJpeg(App1Segment(
        ExifBuilder(true).Ascii(ExifDir::Exif, 0x9003, "    :  :     :  :  ").Build().Tiff)));
    // The date of IFD0 (0x0132) is not the date taken.
    WriteJpegFixture(none, MinimalJpeg(App1Segment(
        ExifBuilder(false).Ascii(ExifDir::IFD0, 0x0132, "2004:07:15 18:30:05").Build().Tiff)));

    TExifInfo exif;
    // The error handler cannot silence the date: its callers catch the exception.
    exif.OnError = [](TExifInfo*, int, bool& AllowError) { AllowError = false; };
    exif.SetImageFileName(dated);
    EXPECT_EQ(exif.DateTimeOriginal(), (TExifDateTime{2004, 7, 15, 18, 30, 5}));
    for (const std::string& path : {blank, none}) {
        exif.SetImageFileName(path);
        try {
            exif.DateTimeOriginal();
            ADD_FAILURE() << path;
        } catch (const EExifError& e) {
            EXPECT_STREQ(e.what(), "TExifInfo: 日時は不明です");
        }
    }
    std::filesystem::remove_all(dir);
}
