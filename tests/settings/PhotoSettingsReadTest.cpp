// How single keys are read: derived values, the style and effect checks, fonts, the folder
// histories, and values outside what the options dialog offers.
#include "settings/PhotoSettings.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace lumadesk;
namespace fs = std::filesystem;

namespace {

struct TLoaded {
    TPhotoFields f;
    TPhotoControlValues c;
};

TLoaded Load(std::string_view text, TLoaded start = {})
{
    IniFile ini;
    ini.Parse(text);
    LoadSettings(ini, start.f, start.c);
    return start;
}

} // namespace

TEST(PhotoSettingsRead, SlideshowTimerInterval)
{
    struct Case { const char* keys; int ms; };
    const Case cases[] = {
        {"Interval=8\nUnit=1\nTimeIval=1", 480000},
        {"Interval=8\nUnit=0\nTimeIval=1", 8000},
        {"Interval=8\nUnit=2\nTimeIval=1", 8000},
        {"Interval=8\nUnit=1\nTimeIval=0", 0},
        {"", 8000},
        {"Interval=abc", 8000},
        {"Interval=0", 1000},            // below the dialog's 1..60
        {"Interval=100000\nUnit=1", 3600000}, // above it; never overflows
    };
    for (const Case& t : cases)
        EXPECT_EQ(Load(std::string("[Photo]\n") + t.keys).c.TimerPInterval, t.ms) << t.keys;
}

TEST(PhotoSettingsRead, FadeStepIndexGivesTheStepCountClampedToTheOfferedIndexes)
{
    struct Case { const char* value; int before; int steps; };
    const Case cases[] = {
        {"0", 0, 8}, {"1", 0, 16}, {"2", 0, 32}, {"3", 0, 64}, {"4", 0, 128},
        {"5", 0, 128}, {"5", 64, 128}, {"-1", 16, 8}, {"x", 0, 32},
    };
    for (const Case& t : cases) {
        TLoaded start;
        start.f.FFadeStep = t.before;
        EXPECT_EQ(Load(std::string("[Photo]\nFadeStep=") + t.value, start).f.FFadeStep, t.steps)
            << t.value << " from " << t.before;
    }
}

TEST(PhotoSettingsRead, VersionAndHotKeyCodes)
{
    EXPECT_DOUBLE_EQ(Load("[Photo]\nVer=1.9").f.FVersion, 1.9);
    EXPECT_DOUBLE_EQ(Load("[Photo]\nVer=1,9").f.FVersion, 1.9);
    EXPECT_EQ(Load("[Photo]\nVer=one").f.FVersion, 0.0);

    struct Case { const char* keys; int shift; int code; };
    const Case cases[] = {
        {"Key=0x71", 1, 113},    {"Key=0X5a", 1, 90},     {"Key=65\nShift=7", 7, 65},
        {"Key=13", 1, 112},      {"Key=124", 1, 112},     {"Key=abc", 1, 112},
        {"Shift=0", 1, 112},     {"Shift=8", 1, 112},     {"Shift=6", 6, 112},
    };
    for (const Case& t : cases) {
        const TLoaded l = Load(std::string("[Photo]\n") + t.keys);
        EXPECT_EQ(l.f.FHotKeyShift, t.shift) << t.keys;
        EXPECT_EQ(l.f.FHotKeyCode, t.code) << t.keys;
    }
}

TEST(PhotoSettingsRead, LastTrueStyleWinsAndFalseChangesNothing)
{
    struct Case { const char* keys; TStandStyle before; TStandStyle checked; };
    const Case cases[] = {
        {"", TStandStyle::None, TStandStyle::Fit},
        {"Fit=0", TStandStyle::None, TStandStyle::None},
        {"Fit=0", TStandStyle::WhiteFrame, TStandStyle::WhiteFrame},
        {"MarginFit=1\nFit=0", TStandStyle::None, TStandStyle::MarginFit},
        {"MarginFit=1", TStandStyle::None, TStandStyle::Fit}, // an absent Fit reads True, after MarginFit
        {"MarginFit=1\nFit=1\nNonFrame=1", TStandStyle::None, TStandStyle::NonFrame},
        {"NonFrame=1\nWhiteFrame=1\nFit=0", TStandStyle::None, TStandStyle::NonFrame}, // read order counts
        {"Fit=0\nWhiteFrame=2", TStandStyle::Fit, TStandStyle::WhiteFrame},
    };
    for (const Case& t : cases) {
        TLoaded start;
        start.c.Style = t.before;
        EXPECT_EQ(Load(std::string("[Style]\n") + t.keys, start).c.Style, t.checked) << t.keys;
    }
}

TEST(PhotoSettingsRead, EffectMenuChecksOnlyRadioItems)
{
    struct Case { const char* value; int checked; };
    const Case cases[] = {
        {"0", 0},  {"2", 2},  {"3", 3},  {"5", 5},   {"14", 14}, {"16", 16}, {"17", 17}, {"19", 19},
        {"21", 21}, {"23", 23}, {"25", 25}, {"1", 0}, {"4", 0},   {"15", 0},  {"18", 0},  {"22", 0},
        {"26", 0}, {"27", 0}, {"-1", 0}, {"99", 0}, {"abc", 0},
    };
    for (const Case& t : cases)
        EXPECT_EQ(Load(std::string("[Effect]\nEffectMenu=") + t.value).c.EffectMenu, t.checked) << t.value;
}

TEST(PhotoSettingsRead, FontStyleAndPitchZeroKeepTheControlsOwn)
{
    TLoaded start;
    start.c.ClockFont.Style = 1; // bold at design time
    start.c.ClockFont.Pitch = 2;
    start.c.GNameFont.Style = 1;
    const TLoaded l = Load("[Font]\n"
                           "Clock.Style=0\nClock.Pitch=0\nClock.Name=IPAGothic\nClock.Size=14\nClock.Charset=0\n"
                           "GName.Style=3\nGName.Pitch=1\n"
                           "Num.Style=16\nNum.Pitch=7\nNum.Name=\nNum.Size=0\nNum.Charset=256\n"
                           "Date.Size=513\n", // beyond the largest size the font dialog takes
                           start);
    EXPECT_EQ(l.c.ClockFont, (TFontSpec {1, 2, "IPAGothic", 14, 0}));
    EXPECT_EQ(l.c.GNameFont, (TFontSpec {3, 1, "ＭＳ Ｐゴシック", 10, 128})); // bold italic, variable pitch
    EXPECT_EQ(l.c.NumFont, TFontSpec {});  // nothing there names a style, pitch, face, size or charset
    EXPECT_EQ(l.c.DateFont.Size, 10);
}

TEST(PhotoSettingsRead, PhotoStandLabelFlagsCheckTheLabelMenu)
{
    const TLoaded l = Load("[Label]\nGName=1\nNum=0\nDate=1\nClock=1\n");
    EXPECT_TRUE(l.c.pmnNameP);
    EXPECT_FALSE(l.c.pmnNum);
    EXPECT_TRUE(l.c.pmnDate);
    EXPECT_TRUE(l.c.pmnClockP);
    EXPECT_TRUE(l.f.FGName && l.f.FDate && l.f.FClock && !l.f.FNum);
}

TEST(PhotoSettingsRead, ValuesOutsideTheDialogsRangesAreClamped)
{
    using Get = std::function<int(const TLoaded&)>;
    struct Case { const char* section; const char* key; const char* value; Get get; int expected; };
    const Get longSize = [](const TLoaded& l) { return l.f.FStanderdLongSize; };
    const Get frame = [](const TLoaded& l) { return l.f.FFrameSize; };
    const Get mat = [](const TLoaded& l) { return l.f.FStandMargin; };
    const Get alpha = [](const TLoaded& l) { return l.f.FAlphaValue; };
    const Get sharpen = [](const TLoaded& l) { return l.f.FSharpenType; };
    const Get resize = [](const TLoaded& l) { return l.f.FResizeType; };
    const Get posterise = [](const TLoaded& l) { return l.f.FPosValue; };
    const Get solarise = [](const TLoaded& l) { return l.f.FSolValue; };
    const Get twoLevel = [](const TLoaded& l) { return l.f.FMono2Value; };
    const Get corner = [](const TLoaded& l) { return l.f.FLabelPos; };
    const Get maxMargin = [](const TLoaded& l) { return l.f.FLabelMaxMargin; };
    const Get standMargin = [](const TLoaded& l) { return l.f.FLabelStandMargin; };
    const Get tagOrder = [](const TLoaded& l) { return l.f.FTagIdx; };
    const Get change = [](const TLoaded& l) { return l.f.FChangeImageStyle; };
    const Get slideMargin = [](const TLoaded& l) { return l.f.FSlideMargin; };
    const Get saver = [](const TLoaded& l) { return l.f.FSaverIval; };
    const Get clickStand = [](const TLoaded& l) { return l.f.FClickStand; };
    const Get clickMax = [](const TLoaded& l) { return l.f.FClickMax; };
    const Get left = [](const TLoaded& l) { return l.c.Left; };
    const Get top = [](const TLoaded& l) { return l.c.Top; };
    const Get width = [](const TLoaded& l) { return l.c.Width; };
    const Get height = [](const TLoaded& l) { return l.c.Height; };
    const Case cases[] = {
        // The window keeps to what an X11 window can have, so no later sum can overflow.
        {"Photo", "Left", "2147483647", left, 32767},
        {"Photo", "Left", "-40", left, -40},
        {"Photo", "Top", "-2147483648", top, -32768},
        {"Photo", "Width", "2147483647", width, 32767},
        {"Photo", "Height", "-5", height, 0},
        {"Photo", "Height", "0x7FFFFFFF", height, 32767},
        {"Photo", "StanderdLongSize", "1050", longSize, 1050}, // offered on a 1080-pixel monitor
        {"Photo", "StanderdLongSize", "100000", longSize, 8192},
        {"Photo", "StanderdLongSize", "0", longSize, 136},  // the least a 12 px frame and 24 px mat need
        {"Photo", "StanderdLongSize", "150", longSize, 150},
        {"Frame", "FrameSize", "-4", frame, 0},
        {"Frame", "FrameSize", "99", frame, 25},
        {"Photo", "StandMargin", "99", mat, 60},
        {"Photo", "AlphaValue", "200", alpha, 95},
        {"Photo", "AlphaValue", "0", alpha, 5},
        {"Photo", "AlphaValue", "40", alpha, 40},
        {"Photo", "SharpenType", "4", sharpen, 3},
        {"Photo", "SharpenType", "-1", sharpen, 0},
        {"Photo", "ResizeType", "2", resize, 1},
        {"Effect", "PosValue", "1", posterise, 2},
        {"Effect", "PosValue", "300", posterise, 32},
        {"Effect", "SolValue", "-5", solarise, 0},
        {"Effect", "Mono2Value", "256", twoLevel, 255},
        {"Label", "Pos", "-1", corner, 0},
        {"Label", "Pos", "7", corner, 3},
        {"Label", "MaxMargin", "500", maxMargin, 200},
        {"Label", "StandMargin", "-2", standMargin, 0},
        {"Photo", "TagIdx", "2", tagOrder, 1},
        {"Photo", "ChangeImageStyle", "3", change, 2},
        {"Photo", "SlideMargin", "-8", slideMargin, 0},
        {"Saver", "SaverIval", "0", saver, 1},
        {"Photo", "ClickStand", "100", clickStand, 80},
        {"Photo", "ClickMax", "-1", clickMax, 0},
        {"Photo", "ClickMax", "160", clickMax, 160},
    };
    for (const Case& t : cases) {
        const std::string text = std::string("[") + t.section + "]\n" + t.key + "=" + t.value;
        EXPECT_EQ(t.get(Load(text)), t.expected) << text;
    }

    // The largest frame and mat together need a long side of (25 + 2 + 60) * 2 + 60.
    EXPECT_EQ(Load("[Photo]\nStanderdLongSize=200\nStandMargin=60\n[Frame]\nFrameSize=25").f.FStanderdLongSize, 234);
}

TEST(PhotoSettingsRead, ColoursMustBePlainRgb)
{
    struct Case { const char* value; TColorRef colour; };
    const Case cases[] = {
        {"0", 0}, {"16777215", 0xFFFFFF}, {"0xFF", 255}, {"-1", 2124031}, {"16777216", 2124031},
        {"-2147483633", 2124031}, {"red", 2124031},
    };
    for (const Case& t : cases) {
        const TLoaded l = Load(std::string("[ColorNew]\nGnameColor=") + t.value + "\nSelDnameColor=" + t.value);
        EXPECT_EQ(l.c.GnameColor, t.colour) << t.value;
        EXPECT_EQ(l.f.FSelDnameColor, t.colour) << t.value;
    }
}

TEST(PhotoSettingsRead, FolderHistoriesKeepExistingFoldersUntilTheFirstGap)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    for (const char* name : {"a", "b", "c", "d"})
        fs::create_directory(root / name);
    const std::string a = (root / "a").string(), b = (root / "b").string(), c = (root / "c").string(),
                      d = (root / "d").string(), gone = (root / "gone").string();

    const TLoaded l = Load("[DirFrom]\n1=" + a + "\n2=" + gone + "\n3=" + b + "\n5=" + c +
                           "\n[DirTo]\n1=" + d + "\n2=\n3=" + a + "\n");
    EXPECT_EQ(l.c.DirFrom, (std::vector<std::string> {a, b})); // missing skipped, "4" absent ends it
    EXPECT_EQ(l.c.DirTo, (std::vector<std::string> {d}));      // an empty value ends it

    // Reading replaces what the lists held.
    TLoaded start;
    start.c.DirFrom = {c};
    EXPECT_EQ(Load("[DirFrom]\n1=" + a, start).c.DirFrom, (std::vector<std::string> {a}));
}

TEST(PhotoSettingsRead, FolderHistoriesAreSavedAsExactlyTenKeys)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    std::vector<std::string> twelve;
    for (int i = 1; i <= 12; ++i) {
        twelve.push_back((root / "f" / std::to_string(i)).string());
        fs::create_directories(twelve.back());
    }
    TPhotoFields f;
    TPhotoControlValues c;
    c.DirFrom = twelve;
    c.DirTo = {twelve[0], twelve[1], twelve[2]};
    IniFile ini;
    ASSERT_TRUE(SaveSettings(ini, f, c, nullptr));

    for (int i = 1; i <= 10; ++i) {
        const std::string key = std::to_string(i);
        EXPECT_EQ(ini.ReadString("DirFrom", key, "absent"), twelve[i - 1]) << key;
        EXPECT_EQ(ini.ReadString("DirTo", key, "absent"), i <= 3 ? twelve[i - 1] : "") << key;
    }
    EXPECT_FALSE(ini.ValueExists("DirFrom", "11"));

    TPhotoFields f2;
    TPhotoControlValues c2;
    LoadSettings(ini, f2, c2);
    EXPECT_EQ(c2.DirFrom, std::vector<std::string>(twelve.begin(), twelve.begin() + 10));
    EXPECT_EQ(c2.DirTo, c.DirTo); // reading stops at the empty "4"
}
