// A slideshow set to change pictures per music track, when music ends up off: the options make
// the pictures change by time, so the slideshow steps instead of waiting for a track forever.
#include "PictureWindow.h"

#include "options/OptionSettings.h"

#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

class SlideshowMusicOff : public PictureWindow {
protected:
    // The window over six pictures and the options loaded from the settings file, with `music`
    // as the music list file.
    void StartWith(const std::string& music)
    {
        const std::string pictures = Pictures("f", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"});
        folder.Write("BGM.dat", music);
        Start(pictures + "/1.bmp", "Interval=3\r\nUnit=0\r\nTimeIval=0\r\nBGMIval=1\r\nBGM=1\r\n");
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
    }

    // Starts the slideshow and lets 9 s of virtual time pass; the pictures stepped to.
    int StepsInNineSeconds()
    {
        form->pmnSlideP->Click();
        const int decodes = form->FDecodeCount;
        platform.Advance(9000);
        return form->FDecodeCount - decodes;
    }
};

} // namespace

TEST_F(SlideshowMusicOff, AnEmptyMusicListAtStartMakesPicturesChangeByTime)
{
    StartWith("");

    EXPECT_FALSE(options->CheckBox1->isChecked());
    EXPECT_TRUE(options->RadioButton10->isChecked());
    EXPECT_FALSE(options->RadioButton11->isEnabled());
    EXPECT_EQ(StepsInNineSeconds(), 3);
    EXPECT_EQ(Shown(), "f/4.bmp");
}

TEST_F(SlideshowMusicOff, MusicSwitchedOffWithOKMakesPicturesChangeByTime)
{
    const std::string track = folder.Path("music.mp3");
    folder.Write("music.mp3", "");
    StartWith(track + "\r\n");
    ASSERT_TRUE(options->RadioButton11->isChecked()) << "per track while music is on";

    platform.Modal.Expect("frmPOption", [](QDialog& d) {
        auto& o = static_cast<TfrmPOption&>(d);
        o.CheckBox1->click();
        QTest::mouseClick(o.btnOKP, Qt::LeftButton);
    });
    form->pmnOption->Click();

    EXPECT_TRUE(options->RadioButton10->isChecked());
    EXPECT_EQ(StepsInNineSeconds(), 3);
}
