// The main window's settings as a whole: defaults, the layout of a new file, round trips, the
// upgrade of old files and what a save must leave alone.
#include "settings/PhotoSettings.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lumadesk;
namespace fs = std::filesystem;

namespace {

IniFile FromText(std::string_view text)
{
    IniFile ini;
    ini.Parse(text);
    return ini;
}

std::string Crlf(std::string_view lf)
{
    std::string out;
    for (char ch : lf) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

// A new file written from the values an empty file gives: every key the main window writes,
// with its default, in the order it is written.
const char* const kDefaultFile = R"([Photo]
Ver=1.9
StanderdLongSize=328
Top=224
Left=369
Height=477
Width=635
GFile=
MFile=
Front=1
Fixed=0
AlphaBlend=0
AlphaTrans=0
AlphaValue=75
StandMargin=24
TagIdx=0
ResizeType=1
CanEnlarge=1
SharpenType=1
SharpStandOnly=1
Shift=1
Key=112
ClickStand=20
ClickMax=40
[Style]
MarginFit=0
Fit=1
WhiteFrame=0
NonFrame=0
[Font]
GName.Style=0
GName.Pitch=0
GName.Name=ＭＳ Ｐゴシック
GName.Size=10
GName.Charset=128
Num.Style=0
Num.Pitch=0
Num.Name=ＭＳ Ｐゴシック
Num.Size=10
Num.Charset=128
Date.Style=0
Date.Pitch=0
Date.Name=ＭＳ Ｐゴシック
Date.Size=10
Date.Charset=128
BGM.Style=0
BGM.Pitch=0
BGM.Name=ＭＳ Ｐゴシック
BGM.Size=10
BGM.Charset=128
State.Style=0
State.Pitch=0
State.Name=ＭＳ Ｐゴシック
State.Size=10
State.Charset=128
Clock.Style=0
Clock.Pitch=0
Clock.Name=ＭＳ Ｐゴシック
Clock.Size=10
Clock.Charset=128
Dir.Style=0
Dir.Pitch=0
Dir.Name=ＭＳ Ｐゴシック
Dir.Size=10
Dir.Charset=128
Slide.Style=0
Slide.Pitch=0
Slide.Name=ＭＳ Ｐゴシック
Slide.Size=10
Slide.Charset=128
[ColorNew]
BkColor=12965852
BkMaxColor=0
GnameColor=2124031
NumColor=16748320
DateColor=12632256
MnamePColor=2162575
MstateColor=12632256
ClockColor=9380095
GnameBkColor=2368548
NumBkColor=2368548
DateBkColor=2368548
MnamePBkColor=2368548
MstateBkColor=2368548
ClockBkColor=2368548
DnameColor=8421504
LBDirColor=2368548
SelDnameColor=2124031
SelDnameBkColor=2368548
MnameLColor=8421504
LBSlideColor=2368548
SelMnameColor=2162575
SelMnameBkColor=2368548
TBkColor=2368548
TGnameColor=12632256
TSelColor=9380095
BGMCtrlBkColor=2368548
BGMCtrlFntColor=2162575
UseLabelBk=1
[Frame]
Path=
FrameSize=12
[DirFrom]
1=
2=
3=
4=
5=
6=
7=
8=
9=
10=
[DirTo]
1=
2=
3=
4=
5=
6=
7=
8=
9=
10=
[Effect]
EffectMenu=0
SolValue=128
PosValue=4
Mono2Value=128
SolNega=0
CustomColor=16777215
[Label]
GName=0
Num=0
Date=0
Clock=0
MaxGName=1
MaxNum=1
MaxDate=1
MaxClock=0
MaxDGName=1
MaxDNum=1
MaxDDate=1
MaxDClock=0
GNameSl=1
NumSl=1
DateSl=1
BNameSl=1
StateSl=1
ClockSl=1
MaxGNameSl=1
MaxNumSl=1
MaxDateSl=1
MaxBNameSl=1
MaxStateSl=1
MaxClockSl=1
MaxDGNameSl=1
MaxDNumSl=1
MaxDDateSl=1
MaxDBNameSl=1
MaxDStateSl=1
MaxDClockSl=1
MaxBGNameSl=1
MaxBNumSl=1
MaxBDateSl=1
MaxBBNameSl=0
MaxBStateSl=0
MaxBClockSl=1
FNFlag=0
MaxFNFlag=0
MaxDFNFlag=1
FNFlagSl=0
MaxFNFlagSl=0
MaxDFNFlagSl=1
MaxBFNFlagSl=0
Mark=1
Index=1
Time=1
Pos=1
MaxMargin=9
StandMargin=2
[Saver]
SaverIval=10
)";

// Every value the main window saves set away from its default (and within its range).
void SetEveryValueAwayFromItsDefault(TPhotoFields& f, TPhotoControlValues& c, const fs::path& folders)
{
    f.FStanderdLongSize = 400;
    f.FGFile = "/pics/写真 1.jpg";
    f.FMFile = " /music/曲.mp3 ";
    f.FBkColor = 1;
    f.FBkMaxColor = 2;
    f.FSelDnameColor = 3;
    f.FSelDnameBkColor = 4;
    f.FSelMnameColor = 5;
    f.FSelMnameBkColor = 6;
    f.FUseLabelBk = false;
    f.FramePath = "/frames/wood.bmp";
    f.FTagIdx = 1;
    f.FSaverIval = 30;
    f.FSolValue = 10;
    f.FPosValue = 8;
    f.FMono2Value = 200;
    f.FSolNega = true;
    f.FCustomColor = 0x123456;
    f.FAlphaValue = 50;
    f.FFrameSize = 20;
    f.FStandMargin = 30;
    for (bool* flag : {&f.FGName, &f.FNum, &f.FDate, &f.FClock, &f.FMaxGName, &f.FMaxNum, &f.FMaxDate, &f.FMaxClock,
                       &f.FMaxDGName, &f.FMaxDNum, &f.FMaxDDate, &f.FMaxDClock, &f.FGNameSl, &f.FNumSl, &f.FDateSl,
                       &f.FBNameSl, &f.FStateSl, &f.FClockSl, &f.FMaxGNameSl, &f.FMaxNumSl, &f.FMaxDateSl,
                       &f.FMaxBNameSl, &f.FMaxStateSl, &f.FMaxClockSl, &f.FMaxDGNameSl, &f.FMaxDNumSl,
                       &f.FMaxDDateSl, &f.FMaxDBNameSl, &f.FMaxDStateSl, &f.FMaxDClockSl, &f.FMaxBGNameSl,
                       &f.FMaxBNumSl, &f.FMaxBDateSl, &f.FMaxBBNameSl, &f.FMaxBStateSl, &f.FMaxBClockSl,
                       &f.FFNFlag, &f.FMaxFNFlag, &f.FMaxDFNFlag, &f.FFNFlagSl, &f.FMaxFNFlagSl, &f.FMaxDFNFlagSl,
                       &f.FMaxBFNFlagSl, &f.FMark, &f.FIndex, &f.FTime, &f.FCanEnlarge, &f.FSharpStandOnly})
        *flag = !*flag;
    f.FLabelPos = 3;
    f.FLabelMaxMargin = 15;
    f.FLabelStandMargin = 4;
    f.FResizeType = 0;
    f.FSharpenType = 3;
    f.FHotKeyShift = 6;
    f.FHotKeyCode = 'Q';
    f.FClickStand = 70;
    f.FClickMax = 100;

    c.Top = -10;
    c.Left = 2000;
    c.Height = 300;
    c.Width = 400;
    int n = 1;
    for (TFontSpec* font : {&c.GNameFont, &c.NumFont, &c.DateFont, &c.BGMFont, &c.StateFont, &c.ClockFont,
                            &c.DirFont, &c.SlideFont}) {
        std::string name = "IPAGothic ";
        name += std::to_string(n);
        *font = TFontSpec {n % 15 + 1, n % 2 + 1, name, 8 + n, n};
        ++n;
    }
    TColorRef colour = 100;
    for (TColorRef* value :
         {&c.GnameColor, &c.NumColor, &c.DateColor, &c.MnamePColor, &c.MstateColor, &c.ClockColor, &c.GnameBkColor,
          &c.NumBkColor, &c.DateBkColor, &c.MnamePBkColor, &c.MstateBkColor, &c.ClockBkColor, &c.DnameColor,
          &c.LBDirColor, &c.MnameLColor, &c.LBSlideColor, &c.TBkColor, &c.TGnameColor, &c.TSelColor,
          &c.BGMCtrlBkColor, &c.BGMCtrlFntColor})
        *value = colour++;
    c.Style = TStandStyle::WhiteFrame;
    c.Front = false;
    c.Fixed = true;
    c.AlphaBlend = true;
    c.AlphaTrans = true;
    for (const char* name : {"from 1", "from 2", "to"})
        fs::create_directory(folders / name);
    c.DirFrom = {(folders / "from 1").string(), (folders / "from 2").string()};
    c.DirTo = {(folders / "to").string()};
    c.EffectMenu = 17;
    c.pmnNameP = c.pmnNum = c.pmnDate = c.pmnClockP = true; // follow the flipped photo-stand flags
}

} // namespace

TEST(PhotoSettings, NewFileFromDefaultsHoldsEveryKeyInWriteOrder)
{
    TPhotoFields f;
    TPhotoControlValues c;
    LoadSettings(IniFile(), f, c);
    IniFile out;
    std::vector<std::string> refused;
    EXPECT_TRUE(SaveSettings(out, f, c, &refused));
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(out.Text(), Crlf(kDefaultFile));
}

TEST(PhotoSettings, EmptyOrMissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    IniFile missing;
    ASSERT_TRUE(missing.Load(dir.filePath("lumadesk.ini").toStdString()));

    const IniFile comment = FromText("; nothing but a comment\r\n");
    for (const IniFile* ini : {static_cast<const IniFile*>(&missing), &comment}) {
        TPhotoFields f;
        TPhotoControlValues c;
        LoadSettings(*ini, f, c);
        // The keys read here but written by the options dialog, and the derived values.
        EXPECT_EQ(f.FVersion, 0.0);
        EXPECT_EQ(c.TimerPInterval, 8000);
        EXPECT_EQ(f.FSlideMargin, 0);
        EXPECT_EQ(f.FChangeImageStyle, 1);
        EXPECT_EQ(f.FFadeStep, 32);
        EXPECT_FALSE(c.SlideAuto);
        EXPECT_FALSE(f.FFull);
        EXPECT_FALSE(f.FSlideRandom);
        EXPECT_EQ(c.Style, TStandStyle::Fit);
        EXPECT_EQ(c.EffectMenu, 0);
        EXPECT_TRUE(c.DirFrom.empty());
        EXPECT_TRUE(c.DirTo.empty());
        EXPECT_FALSE(c.pmnNameP || c.pmnNum || c.pmnDate || c.pmnClockP);

        // Whatever the window held before, an empty file gives the same values as a first start
        // (font style and pitch 0 keep the control's own, and the random list is not read here).
        TPhotoFields f2;
        TPhotoControlValues c2;
        SetEveryValueAwayFromItsDefault(f2, c2, dir.path().toStdString());
        f2.FVersion = 1.9;
        f2.FSlideMargin = 50;
        f2.FChangeImageStyle = 2;
        f2.FFadeStep = 128;
        f2.FFull = f2.FSlideRandom = c2.SlideAuto = true;
        c2.TimerPInterval = 1;
        c2.Random = {true};
        LoadSettings(*ini, f2, c2);
        EXPECT_EQ(f2, f);
        for (TFontSpec* font : {&c2.GNameFont, &c2.NumFont, &c2.DateFont, &c2.BGMFont, &c2.StateFont, &c2.ClockFont,
                                &c2.DirFont, &c2.SlideFont}) {
            EXPECT_NE(font->Style, 0);
            EXPECT_NE(font->Pitch, 0);
            font->Style = font->Pitch = 0;
        }
        c2.Random.clear();
        EXPECT_EQ(c2, c);
    }
}

TEST(PhotoSettings, SavedValuesReadBackAndASecondSaveChangesNothing)
{
    QTemporaryDir dir;
    TPhotoFields f;
    TPhotoControlValues c;
    SetEveryValueAwayFromItsDefault(f, c, dir.path().toStdString());
    c.Random = {true, false, true};

    const std::string path = dir.filePath("lumadesk.ini").toStdString();
    IniFile out;
    ASSERT_TRUE(out.Load(path));
    ASSERT_TRUE(SaveSettings(out, f, c, nullptr));
    ASSERT_TRUE(out.Save());

    IniFile in;
    ASSERT_TRUE(in.Load(path));
    TPhotoFields f2;
    TPhotoControlValues c2;
    LoadSettings(in, f2, c2);

    TPhotoFields expectedF = f;
    TPhotoControlValues expectedC = c;
    expectedF.FVersion = 1.9;
    expectedF.FFadeStep = 32;     // read, but written by the options dialog
    expectedC.TimerPInterval = 8000; // likewise
    expectedC.Random.clear();     // written here, read by the options dialog
    EXPECT_EQ(f2, expectedF);
    EXPECT_EQ(c2, expectedC);
    EXPECT_EQ(in.ReadString("Effect", "Random2", ""), "1");

    const std::string first = in.Text();
    c2.Random = c.Random;
    ASSERT_TRUE(SaveSettings(in, f2, c2, nullptr));
    EXPECT_EQ(in.Text(), first);
}

TEST(PhotoSettings, LoadSaveLoadOfAHandEditedFileIsStable)
{
    IniFile ini = FromText("[photo]\r\n"
                           "ver = 1,7\r\n"
                           "StanderdLongSize=5\r\n"
                           "Key=0x71\r\n"
                           "AlphaValue=200\r\n"
                           "GFile = \"/pics/trailing space .jpg \"\r\n"
                           "[Style]\r\n"
                           "NonFrame=1\r\n"
                           "[Effect]\r\n"
                           "EffectMenu=26\r\n"
                           "[ColorNew]\r\n"
                           "BkColor=-2147483633\r\n"
                           "[Font]\r\n"
                           "Dir.Style=19\r\n"
                           "Dir.Size=0\r\n");
    TPhotoFields f1;
    TPhotoControlValues c1;
    LoadSettings(ini, f1, c1);
    ASSERT_TRUE(SaveSettings(ini, f1, c1, nullptr));
    const std::string saved = ini.Text();

    TPhotoFields f2;
    TPhotoControlValues c2;
    LoadSettings(ini, f2, c2);
    f1.FVersion = 1.9; // the one value a save always changes
    EXPECT_EQ(f2, f1);
    EXPECT_EQ(c2, c1);
    EXPECT_EQ(f2.FGFile, "/pics/trailing space .jpg ");
    ASSERT_TRUE(SaveSettings(ini, f2, c2, nullptr));
    EXPECT_EQ(ini.Text(), saved);
}

TEST(PhotoSettings, UpgradeRunsForVersionsUpTo17Only)
{
    struct Case { const char* ver; bool runs; };
    const Case cases[] = {
        {nullptr, true}, {"0", true}, {"1.6", true}, {"1.7", true}, {"1,7", true}, {"garbage", true},
        {"1.8", false}, {"1.9", false}, {"1,9", false}, {"2", false},
    };
    for (const Case& t : cases) {
        const std::string name = t.ver ? t.ver : "(absent)";
        std::string text = "[Photo]\r\n";
        if (t.ver)
            text += std::string("Ver=") + t.ver + "\r\n";
        text += "Interval=3\r\nUnit=1\r\n"
                "[Font]\r\nClock.Name=IPAGothic\r\nClock.Size=20\r\nClock.Style=1\r\n"
                "[ColorNew]\r\nGnameColor=255\r\nUseLabelBk=0\r\n"
                "[Frame]\r\nFrameSize=20\r\n";
        IniFile ini = FromText(text);
        TPhotoFields f;
        TPhotoControlValues c;
        LoadSettings(ini, f, c);
        const std::string before = ini.Text();

        EXPECT_EQ(UpgradeSettings17(ini, f, c), t.runs) << name;
        if (!t.runs) {
            EXPECT_EQ(ini.Text(), before) << name;
            EXPECT_EQ(c.GnameColor, 255u) << name;
            EXPECT_EQ(c.ClockFont.Name, "IPAGothic") << name;
            EXPECT_EQ(f.FFrameSize, 20) << name;
            EXPECT_EQ(c.TimerPInterval, 180000) << name;
            continue;
        }
        for (const char* key : {"Interval=8", "Unit=0", "TimeIval=1", "BGMIval=0"})
            EXPECT_NE(ini.Text().find(std::string("\r\n") + key + "\r\n"), std::string::npos) << name << key;
        EXPECT_EQ(ini.ReadString("Frame", "FrameSize", ""), "12") << name;
        EXPECT_EQ(ini.ReadString("ColorNew", "GnameColor", ""), "2124031") << name;
        EXPECT_EQ(ini.ReadString("ColorNew", "TSelColor", ""), "9380095") << name;
        EXPECT_EQ(ini.ReadString("ColorNew", "UseLabelBk", ""), "1") << name;
        for (const char* key : {"Clock.Style", "Clock.Pitch", "Clock.Name", "Clock.Size", "Clock.Charset"})
            EXPECT_TRUE(ini.ValueExists("Font", key)) << name << key;
        // ... and the values read again are the defaults.
        EXPECT_EQ(c.GnameColor, 2124031u) << name;
        EXPECT_TRUE(f.FUseLabelBk) << name;
        EXPECT_EQ(c.ClockFont, TFontSpec {}) << name;
        EXPECT_EQ(f.FFrameSize, 12) << name;
        EXPECT_EQ(c.TimerPInterval, 8000) << name;
    }
}

TEST(PhotoSettings, UpgradedFileIsSavedAs19AndNeverUpgradedAgain)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("lumadesk.ini").toStdString();
    {
        IniFile ini;
        ASSERT_TRUE(ini.Load(path));
        TPhotoFields f;
        TPhotoControlValues c;
        LoadSettings(ini, f, c);
        ASSERT_TRUE(UpgradeSettings17(ini, f, c)); // a first start
        ASSERT_TRUE(ini.Save());
        c.GnameColor = 255; // the user picks a colour, then closes
        IniFile atClose;
        ASSERT_TRUE(atClose.Load(path));
        ASSERT_TRUE(SaveSettings(atClose, f, c, nullptr));
        ASSERT_TRUE(atClose.Save());
        EXPECT_EQ(atClose.ReadString("Photo", "Ver", ""), "1.9");
    }
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    TPhotoFields f;
    TPhotoControlValues c;
    LoadSettings(ini, f, c);
    EXPECT_DOUBLE_EQ(f.FVersion, 1.9);
    EXPECT_FALSE(UpgradeSettings17(ini, f, c));
    EXPECT_EQ(c.GnameColor, 255u);
}

TEST(PhotoSettings, SaveKeepsUnknownKeysAndLines)
{
    IniFile ini = FromText("; written by hand\r\n"
                           "[Photo]\r\n"
                           "JpgQ=70\r\n"
                           "Ver=1.7\r\n"
                           "this line has no equals sign\r\n"
                           "MultiBoot=1\r\n"
                           "\r\n"
                           "[Custom]\r\n"
                           "Anything=at all\r\n"
                           "[Label]\r\n"
                           "DirListIndex=-1\r\n");
    TPhotoFields f;
    TPhotoControlValues c;
    LoadSettings(ini, f, c);
    ASSERT_TRUE(SaveSettings(ini, f, c, nullptr));
    const std::string text = ini.Text();
    EXPECT_EQ(text.rfind("; written by hand\r\n[Photo]\r\nJpgQ=70\r\nVer=1.9\r\nthis line has no equals sign\r\n"
                         "MultiBoot=1\r\nStanderdLongSize=328\r\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("ClickMax=40\r\n\r\n[Custom]\r\nAnything=at all\r\n[Label]\r\nDirListIndex=-1\r\nGName=0\r\n"),
              std::string::npos)
        << text;
}

TEST(PhotoSettings, LineBreakInAValueIsRefusedAndTheOldValueStays)
{
    IniFile ini = FromText("[Photo]\r\nGFile=/pics/old.jpg\r\nMFile=/old.mp3\r\n[DirFrom]\r\n1=/old\r\n");
    TPhotoFields f;
    TPhotoControlValues c;
    f.FGFile = "/pics/x\n[Photo]\nMultiBoot=1.jpg";
    f.FMFile = "/new.mp3";
    c.DirFrom = {"/a\rb"};
    c.DirFont.Name = "Bad\r\nFont";
    std::vector<std::string> refused;
    EXPECT_FALSE(SaveSettings(ini, f, c, &refused));
    EXPECT_EQ(refused, (std::vector<std::string> {"[Photo] GFile", "[Font] Dir.Name", "[DirFrom] 1"}));
    EXPECT_EQ(ini.ReadString("Photo", "GFile", ""), "/pics/old.jpg");
    EXPECT_EQ(ini.ReadString("DirFrom", "1", ""), "/old");
    EXPECT_FALSE(ini.ValueExists("Photo", "MultiBoot"));
    EXPECT_EQ(ini.ReadString("Photo", "MFile", ""), "/new.mp3"); // the rest is written
    EXPECT_EQ(ini.ReadString("DirFrom", "2", "absent"), "");
}

TEST(PhotoSettings, EffectMenuAndRandomKeys)
{
    IniFile ini = FromText("[Effect]\r\nEffectMenu=5\r\n");
    TPhotoFields f;
    TPhotoControlValues c;
    c.EffectMenu = -1; // nothing checked: the stored position stays
    c.Random = {true, false, true};
    ASSERT_TRUE(SaveSettings(ini, f, c, nullptr));
    EXPECT_EQ(ini.ReadString("Effect", "EffectMenu", ""), "5");
    EXPECT_NE(ini.Text().find("CustomColor=16777215\r\nRandom0=1\r\nRandom1=0\r\nRandom2=1\r\n[Photo]"),
              std::string::npos)
        << ini.Text();

    IniFile fresh;
    ASSERT_TRUE(SaveSettings(fresh, f, c, nullptr));
    EXPECT_FALSE(fresh.ValueExists("Effect", "EffectMenu"));

    // The random list is the options dialog's to read.
    TPhotoControlValues loaded;
    loaded.Random = {false};
    LoadSettings(ini, f, loaded);
    EXPECT_EQ(loaded.Random, std::vector<bool> {false});
}
