// The style, effect and view pages with the real main window: a track bar and its up-down move
// together, the value reaches the window at OK and comes back at Cancel, and the live previews
// change the window while the dialog is open.
#include "options/OptionSettings.h"
#include "options/UnitOption.h"

#include "components/picture/BmpCodec.h"
#include "photo/UnitPhoto.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <QSlider>
#include <QTabWidget>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;

namespace {

class OptionPages : public testing::Test {
protected:
    OptionPages()
    {
        picture = fixtures::WriteFile(folder.Paths.ProgramFolder, "pic.bmp", EncodeBmp(fixtures::PatternBitmap(640, 480)));
    }
    ~OptionPages() override { frmPOption = nullptr; }

    // The window of the last run, 400 x 300 in the mat style, showing the picture.
    void Start(const std::string& keys = "")
    {
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" +
                                         picture + "\r\n" + keys);
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
        setup.ProcessNames = [](std::vector<std::string>& names) { return true; };
        setup.ExecutableName = "lumadesk";
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        form->show();
        platform.Poster.RunAll();
    }

    // The options command with `user` acting on the shown dialog.
    void Options(std::function<void(TfrmPOption&)> user)
    {
        platform.Modal.Expect("frmPOption", [user](QDialog& d) { user(static_cast<TfrmPOption&>(d)); });
        form->pmnOption->Click();
    }

    FakePlatform platform;
    TestProgramFolder folder;
    std::string picture;
    std::unique_ptr<TfrmPhoto> form;
    std::unique_ptr<TfrmPOption> options;
};

struct LinkRow {
    const char* bar;
    const char* upDown;
    int TPhotoFields::*field;
    int byBar;    // a value the user drags the track bar to
    int byUpDown; // a value the user steps the up-down to
};

TEST_F(OptionPages, EachTrackBarAndItsUpDownMoveTogetherAndReachTheWindowAtOK)
{
    const LinkRow rows[] = {
        {"TrackBar1", "UpDown3", &TPhotoFields::FSolValue, 200, 90},
        {"TrackBar2", "UpDown4", &TPhotoFields::FPosValue, 10, 20},
        {"TrackBar3", "UpDown5", &TPhotoFields::FMono2Value, 50, 60},
        {"TrackBar7", "UpDown9", &TPhotoFields::FAlphaValue, 40, 55},
        {"tbrFrame", "udFrame", &TPhotoFields::FFrameSize, 20, 5},
        {"tbrStandMargin", "udStandMargin", &TPhotoFields::FStandMargin, 30, 10},
        {"tbrLongSize", "udLongSize", &TPhotoFields::FStanderdLongSize, 500, 400},
    };
    Start();
    for (const LinkRow& row : rows) {
        SCOPED_TRACE(row.bar);
        const int atShow = static_cast<TPhotoFields&>(*form).*row.field;
        // Dragged and then cancelled: the up-down followed, Cancel gives the window its value back.
        Options([&](TfrmPOption& d) {
            auto* bar = d.findChild<QSlider*>(row.bar);
            auto* upDown = d.findChild<QSpinBox*>(row.upDown);
            bar->setValue(row.byBar);
            EXPECT_EQ(upDown->value(), row.byBar) << "the up-down follows the track bar";
            d.btnCancelPClick();
        });
        EXPECT_EQ(static_cast<TPhotoFields&>(*form).*row.field, atShow) << "Cancel restores";
        EXPECT_EQ(options->findChild<QSlider*>(row.bar)->value(), atShow);

        // Dragged, then stepped: OK keeps the last value in the window.
        Options([&](TfrmPOption& d) {
            auto* bar = d.findChild<QSlider*>(row.bar);
            auto* upDown = d.findChild<QSpinBox*>(row.upDown);
            bar->setValue(row.byBar);
            upDown->setValue(row.byUpDown);
            EXPECT_EQ(bar->value(), row.byUpDown) << "the track bar follows the up-down";
            d.btnOKPClick();
        });
        EXPECT_EQ(static_cast<TPhotoFields&>(*form).*row.field, row.byUpDown) << "OK applies";
    }
}

TEST_F(OptionPages, StylePreviewResizesTheStandWhileOpenAndCancelRestoresTheWindow)
{
    Start();
    const QRect before = form->geometry();
    QSize longer;
    int frameWidth = 0;
    QSize framed;
    Options([&](TfrmPOption& d) {
        d.tbrLongSize->setValue(500);
        longer = form->size();
        d.tbrFrame->setValue(20);
        frameWidth = form->FFrameWidth;
        framed = form->size();
        d.btnCancelPClick();
    });
    EXPECT_EQ(std::max(longer.width(), longer.height()), 500) << "the stand takes the new long side at once";
    EXPECT_EQ(frameWidth, 20);
    EXPECT_EQ(std::max(framed.width(), framed.height()), 500) << "a wider frame keeps the long side";
    EXPECT_EQ(form->geometry(), before);
    EXPECT_EQ(form->FFrameWidth, 12);
    EXPECT_EQ(form->FStanderdLongSize, 328);
}

TEST_F(OptionPages, EffectPreviewChangesThePictureWhileOpenAndCancelOrUntickingBringsBackTheShowsEffect)
{
    Start();
    const std::optional<int> atShow = form->CheckedEffectItem();
    const Bitmap24 shown = *form->FDisplayBitmap;
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "unticked");
        bool changed = false;
        std::optional<int> during;
        Options([&](TfrmPOption& d) {
            const Bitmap24 atStandardSize = *form->FDisplayBitmap;
            d.PageControl2->setCurrentWidget(d.TabSheet8);
            d.CheckBox8->setChecked(true);
            d.TrackBar3->setValue(60);
            during = form->CheckedEffectItem();
            changed = !(*form->FDisplayBitmap == atStandardSize);
            if (cancel) {
                d.btnCancelPClick();
            } else {
                d.CheckBox8->setChecked(false);
                EXPECT_EQ(form->CheckedEffectItem(), atShow) << "back while the dialog is open";
                EXPECT_TRUE(*form->FDisplayBitmap == atStandardSize);
                d.btnCancelPClick();
            }
        });
        EXPECT_EQ(during, 19) << "two levels";
        EXPECT_TRUE(changed) << "the picture shows the effect while the dialog is open";
        EXPECT_EQ(form->CheckedEffectItem(), atShow);
        EXPECT_TRUE(*form->FDisplayBitmap == shown);
        EXPECT_EQ(form->FMono2Value, 128);
    }
}

} // namespace
