// Commands that come while a slideshow's fade runs: whatever the command, the photo-stand window
// comes back at the bounds it had before the show, and the settings written at the end keep
// those bounds, never the full-screen ones.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

const QRect kMonitor(0, 0, 1280, 1024);

enum class StartIn { FullScreen, ActualSize };

struct FadeCommandCase {
    const char* name;
    StartIn mode;
    // Tab stops the show first (the fade goes on): the keys a running show refuses then work.
    bool stopShowFirst;
    // The command, sent while the fade runs, and what it did.
    void (*command)(TfrmPhoto& form, FakePlatform& platform);
    void (*done)(const TfrmPhoto& form);
    // The command ends the program (the settings are written by it).
    bool ends;
};

void PrintTo(const FadeCommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class FadeCommands : public PictureWindow, public testing::WithParamInterface<FadeCommandCase> {
protected:
    // A folder of equal 4:3 pictures, the stand at a place of its own, a full-screen slideshow
    // with the fade (eight steps, one a millisecond).
    void StartShow(StartIn mode)
    {
        platform.Screens.Set({kMonitor});
        const std::string dir = folder.Path("f");
        QDir().mkpath(QString::fromStdString(dir));
        for (const char* name : {"1.bmp", "2.bmp", "3.bmp", "4.bmp"})
            fixtures::WriteFile(dir, name, EncodeBmp(fixtures::PatternBitmap(400, 300)));
        Start(dir + "/1.bmp",
              "Left=150\r\nTop=120\r\nWidth=400\r\nHeight=300\r\nFull=1\r\nChangeImageStyle=1\r\nFadeStep=0\r\n");
        form->show();
        stand = form->geometry();
        ASSERT_TRUE(kMonitor.contains(stand));
        ASSERT_LT(stand.width(), 600) << "fixture: the stand is much smaller than the monitor";
        if (mode == StartIn::ActualSize)
            QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        Interval(3);
        form->pmnSlideP->Click();
        ASSERT_TRUE(form->TimerP->Enabled());
        ASSERT_TRUE(form->IsMaximised());
        ASSERT_EQ(form->OriginalSizeMode, mode == StartIn::ActualSize);
        platform.Advance(3000);
        ASSERT_EQ(Shown(), "f/2.bmp");
        platform.Advance(4); // mid fade-out
        ASSERT_TRUE(form->Fade()->Running());
    }

    // The window bounds the last write of the settings holds.
    QRect StoredBounds() const
    {
        IniFile ini;
        EXPECT_TRUE(ini.Load(folder.Paths.SettingsFile()));
        return QRect(ini.ReadInteger("Photo", "Left", -1), ini.ReadInteger("Photo", "Top", -1),
                     ini.ReadInteger("Photo", "Width", -1), ini.ReadInteger("Photo", "Height", -1));
    }

    QRect stand;
};

TEST_P(FadeCommands, TheStandKeepsItsBoundsAndTheSettingsStoreThem)
{
    const FadeCommandCase& c = GetParam();
    StartShow(c.mode);
    if (c.stopShowFirst) {
        QTest::keyClick(form.get(), Qt::Key_Tab);
        ASSERT_FALSE(form->TimerP->Enabled());
        ASSERT_TRUE(form->Fade()->Running());
    }
    c.command(*form, platform);
    c.done(*form);
    platform.Advance(100); // anything that waited for the fade has run
    EXPECT_FALSE(form->Fade()->Running());

    if (!c.ends) {
        // Back to the stand by its key, and the stand stays there after the show.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        platform.Advance(100);
        EXPECT_FALSE(form->IsMaximised());
        EXPECT_EQ(form->geometry(), stand);
        if (form->TimerP->Enabled())
            form->pmnSlideP->Click();
        platform.Advance(100);
        EXPECT_EQ(form->geometry(), stand);
        form->pmnCloseP->Click();
    }
    EXPECT_EQ(StoredBounds(), stand);
}

void PressEsc(TfrmPhoto& form, FakePlatform&)
{
    QTest::keyClick(&form, Qt::Key_Escape);
}

void IsStand(const TfrmPhoto& form)
{
    EXPECT_FALSE(form.IsMaximised());
}

void CloseByMenu(TfrmPhoto& form, FakePlatform&)
{
    form.pmnCloseP->Click();
}

void EndSignal(TfrmPhoto& form, FakePlatform&)
{
    form.CloseForEndSignal();
    QCoreApplication::processEvents(); // the close runs from the event loop
}

void IsClosed(const TfrmPhoto& form)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.IsMaximised());
}

// The display connection breaks: what a close would write is written on the way out.
void AbruptEnd(TfrmPhoto& form, FakePlatform&)
{
    form.SaveAtAbruptEnd();
}

void StillFullScreen(const TfrmPhoto& form)
{
    EXPECT_TRUE(form.IsMaximised());
}

void FullScreenKey(TfrmPhoto& form, FakePlatform&)
{
    QTest::keyClick(&form, Qt::Key_M, Qt::ControlModifier);
}

void IsFullScreen(const TfrmPhoto& form)
{
    EXPECT_TRUE(form.IsMaximised());
    EXPECT_FALSE(form.OriginalSizeMode);
}

void ActualSizeKey(TfrmPhoto& form, FakePlatform&)
{
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
}

void IsActualSize(const TfrmPhoto& form)
{
    EXPECT_TRUE(form.OriginalSizeMode);
}

void NextPictureKey(TfrmPhoto& form, FakePlatform&)
{
    QTest::keyClick(&form, Qt::Key_Right);
}

void ShowsThirdPicture(const TfrmPhoto& form)
{
    EXPECT_NE(form.FGFile.find("/f/3.bmp"), std::string::npos) << form.FGFile;
}

// The options open over the fade, which ends while they show; OK closes them.
void OptionsWithOk(TfrmPhoto& form, FakePlatform& platform)
{
    platform.Modal.Expect("TfrmPOption", [&platform](QDialog& d) {
        platform.Advance(100);
        QTest::mouseClick(static_cast<TfrmPOption&>(d).btnOKP, Qt::LeftButton);
    });
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
}

// The dialog fake fails the test when the options did not show.
void OptionsShown(const TfrmPhoto&) {}

INSTANTIATE_TEST_SUITE_P(
    Window, FadeCommands,
    testing::Values(
        FadeCommandCase {"EscInFullScreen", StartIn::FullScreen, false, PressEsc, IsStand, false},
        FadeCommandCase {"EscInActualSize", StartIn::ActualSize, false, PressEsc, IsStand, false},
        FadeCommandCase {"EscAfterTheStop", StartIn::FullScreen, true, PressEsc, IsStand, false},
        FadeCommandCase {"CloseCommandInFullScreen", StartIn::FullScreen, false, CloseByMenu, IsClosed, true},
        FadeCommandCase {"CloseCommandInActualSize", StartIn::ActualSize, false, CloseByMenu, IsClosed, true},
        FadeCommandCase {"EndSignal", StartIn::FullScreen, false, EndSignal, IsClosed, true},
        FadeCommandCase {"LostDisplayConnection", StartIn::FullScreen, false, AbruptEnd, StillFullScreen, true},
        FadeCommandCase {"FullScreenFromActualSize", StartIn::ActualSize, true, FullScreenKey, IsFullScreen, false},
        FadeCommandCase {"ActualSizeFromFullScreen", StartIn::FullScreen, true, ActualSizeKey, IsActualSize, false},
        FadeCommandCase {"NextPicture", StartIn::FullScreen, true, NextPictureKey, ShowsThirdPicture, false},
        FadeCommandCase {"Options", StartIn::FullScreen, true, OptionsWithOk, OptionsShown, false}),
    [](const testing::TestParamInfo<FadeCommandCase>& info) { return std::string(info.param.name); });

} // namespace
