// The settings round trip through the main window: menus, bounds and timer take the file's
// values, and what the user changed on the window is what the next save writes.
#include "photo/UnitPhoto.h"
#include "platform/IniFile.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

std::vector<std::string> CheckedNames(const TMenuItem* parent)
{
    std::vector<std::string> names;
    for (int i = 0; i < parent->Count(); ++i)
        if (parent->Items(i)->Checked())
            names.push_back(parent->Items(i)->Name());
    return names;
}

} // namespace

TEST(PhotoWindowSettings, FirstStartGivesTheDefaultsAndWritesTheUpgrade)
{
    FakePlatform platform;
    TestProgramFolder folder;
    TfrmPhoto form(folder.Paths);

    EXPECT_EQ(form.geometry(), QRect(369, 224, 635, 477));
    EXPECT_EQ(CheckedNames(form.pmnStyle), std::vector<std::string> {"pmnStyleFit"});
    EXPECT_EQ(CheckedNames(form.pmnFilterEffect), std::vector<std::string> {"pmnNonEffect"});
    EXPECT_TRUE(form.pmnZenmemP->Checked());
    EXPECT_FALSE(form.pmnFixed->Checked());
    EXPECT_FALSE(form.pmnNameP->Checked());
    EXPECT_EQ(form.TimerP->Interval(), 8000);
    EXPECT_FALSE(form.TimerP->Enabled());
    EXPECT_EQ(form.FGFile, "");

    // The upgrade of a first start stored its keys at once.
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "Interval", -1), 8);
    EXPECT_EQ(ini.ReadString("Font", "Clock.Name", ""), "ＭＳ Ｐゴシック");
    EXPECT_EQ(ini.ReadInteger("ColorNew", "BkColor", -1), 12965852);
    EXPECT_EQ(ini.ReadInteger("Frame", "FrameSize", -1), 12);
}

TEST(PhotoWindowSettings, StoredValuesReachTheWindowAndComeBackUnchanged)
{
    FakePlatform platform;
    TestProgramFolder folder;
    QDir(QString::fromStdString(folder.Paths.ProgramFolder)).mkdir(QStringLiteral("写真"));
    const std::string history = folder.Path("写真");
    folder.Write("lumadesk.ini",
                 "[Photo]\r\nVer=1.9\r\nTop=40\r\nLeft=-300\r\nHeight=250\r\nWidth=330\r\n"
                 "GFile=/home/利用者/写真/猫.jpg\r\nInterval=2\r\nUnit=1\r\nFront=0\r\nFixed=1\r\n"
                 "AlphaBlend=1\r\nResizeType=0\r\n"
                 "[Style]\r\nFit=0\r\nWhiteFrame=1\r\n"
                 "[Font]\r\nDate.Style=3\r\nDate.Size=14\r\n"
                 "[ColorNew]\r\nClockColor=255\r\n"
                 "[DirFrom]\r\n1=" + history + "\r\n"
                 "[Effect]\r\nEffectMenu=3\r\nPosValue=6\r\n"
                 "[Label]\r\nGName=1\r\nClock=1\r\nPos=3\r\n");

    TfrmPhoto first(folder.Paths);
    EXPECT_EQ(first.geometry(), QRect(-300, 40, 330, 250));
    EXPECT_EQ(CheckedNames(first.pmnStyle), std::vector<std::string> {"pmnStyleWhiteFrame"});
    EXPECT_EQ(CheckedNames(first.pmnFilterEffect), std::vector<std::string> {"pmnSepia"});
    EXPECT_FALSE(first.pmnZenmemP->Checked());
    EXPECT_TRUE(first.pmnFixed->Checked());
    EXPECT_TRUE(first.pmnAlpha->Checked());
    EXPECT_TRUE(first.pmnNameP->Checked());
    EXPECT_TRUE(first.pmnClockP->Checked());
    EXPECT_FALSE(first.pmnNum->Checked());
    EXPECT_EQ(first.TimerP->Interval(), 120000);
    EXPECT_EQ(first.FGFile, "/home/利用者/写真/猫.jpg");
    EXPECT_EQ(first.FResizeType, 0);
    EXPECT_EQ(first.FPosValue, 6);
    EXPECT_EQ(first.FLabelPos, 3);
    EXPECT_EQ(first.FControlValues.DateFont.Style, 3);
    EXPECT_EQ(first.FControlValues.ClockColor, 255u);
    EXPECT_EQ(first.FControlValues.DirFrom, std::vector<std::string> {history});

    ASSERT_TRUE(first.SaveSettings());
    const std::string saved = folder.Read("lumadesk.ini");

    TfrmPhoto second(folder.Paths);
    EXPECT_EQ(static_cast<const TPhotoFields&>(second), static_cast<const TPhotoFields&>(first));
    EXPECT_EQ(second.FControlValues, first.FControlValues);
    EXPECT_EQ(second.geometry(), first.geometry());
    ASSERT_TRUE(second.SaveSettings());
    EXPECT_EQ(folder.Read("lumadesk.ini"), saved);
}

TEST(PhotoWindowSettings, WhatTheUserChangedOnTheWindowIsSaved)
{
    FakePlatform platform;
    TestProgramFolder folder;
    {
        TfrmPhoto form(folder.Paths);
        form.pmnStyleNonFrame->SetChecked(true);
        form.pmnGrayScale->SetChecked(true);
        form.pmnZenmemP->SetChecked(false);
        form.setGeometry(10, 20, 300, 200);
        form.FGFile = "/pictures/a.jpg";
        ASSERT_TRUE(form.SaveSettings());
    }
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    struct Case { const char* section; const char* key; int value; };
    const Case cases[] = {
        {"Style", "NonFrame", 1}, {"Style", "Fit", 0}, {"Effect", "EffectMenu", 2},
        {"Photo", "Front", 0},    {"Photo", "Left", 10}, {"Photo", "Top", 20},
        {"Photo", "Width", 300},  {"Photo", "Height", 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadInteger(c.section, c.key, -1), c.value) << c.section << " " << c.key;
    EXPECT_EQ(ini.ReadString("Photo", "Ver", ""), "1.9");
    EXPECT_EQ(ini.ReadString("Photo", "GFile", ""), "/pictures/a.jpg");
}

TEST(PhotoWindowSettings, FailedWriteIsReportedOnceAndTheOldFileStays)
{
    FakePlatform platform;
    TestProgramFolder folder;
    TfrmPhoto form(folder.Paths);
    const std::string before = folder.Read("lumadesk.ini");
    ASSERT_FALSE(before.empty());

    form.FGFile = "/pictures/b.jpg";
    platform.Messages.ExpectError(folder.Path("lumadesk.ini") + " に書き込めません\r(write: " +
                                  std::strerror(EFBIG) + ")");
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(form.SaveSettings());
    }
    EXPECT_EQ(folder.Read("lumadesk.ini"), before);
}

TEST(PhotoWindowSettings, PathWithALineBreakIsRefusedAndReported)
{
    FakePlatform platform;
    TestProgramFolder folder;
    TfrmPhoto form(folder.Paths);
    form.FGFile = "/pictures/ok.jpg";
    ASSERT_TRUE(form.SaveSettings());

    form.FGFile = "/x\n[Photo]\nMultiBoot=1";
    platform.Messages.ExpectError("改行を含む値は保存できません。次の設定は前の値のままです。\r[Photo] GFile");
    EXPECT_FALSE(form.SaveSettings());
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadString("Photo", "GFile", ""), "/pictures/ok.jpg");
    EXPECT_FALSE(ini.ReadBool("Photo", "MultiBoot", false));
}
