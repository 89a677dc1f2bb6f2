// The style, effect and view pages with the real main window: a track bar and its up-down move
// together, the value reaches the window at OK and comes back at Cancel, and the live previews
// change the window while the dialog is open.
#include "OptionsWindowFixture.h"

#include <QPushButton>
#include <QTest>
#include <QCheckBox>
#include <QSlider>
#include <QTabWidget>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;

namespace {

using OptionPages = optionstest::OptionsWindowTest;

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
            QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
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
            QTest::mouseClick(d.btnOKP, Qt::LeftButton);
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
        QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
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
                QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
            } else {
                d.CheckBox8->setChecked(false);
                EXPECT_EQ(form->CheckedEffectItem(), atShow) << "back while the dialog is open";
                EXPECT_TRUE(*form->FDisplayBitmap == atStandardSize);
                QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
            }
        });
        EXPECT_EQ(during, 19) << "two levels";
        EXPECT_TRUE(changed) << "the picture shows the effect while the dialog is open";
        EXPECT_EQ(form->CheckedEffectItem(), atShow);
        EXPECT_TRUE(*form->FDisplayBitmap == shown);
        EXPECT_EQ(form->FMono2Value, 128);
    }
}


// Where the style page previews nothing, a moved control changes the window's value only.
TEST_F(OptionPages, StyleValuesWithoutAPreviewChangeTheFieldOnly)
{
    struct Case {
        const char* what;
        const char* keys;
        const char* bar;
        int value;
        int TPhotoFields::*field;
        int alphaAfter; // the window's alpha while the dialog is open
    };
    const Case cases[] = {
        {"white edge, frame", "[Style]\r\nWhiteFrame=1\r\n", "tbrFrame", 20, &TPhotoFields::FFrameSize, 255},
        {"no edge, mat", "[Style]\r\nNonFrame=1\r\n", "tbrStandMargin", 30, &TPhotoFields::FStandMargin, 255},
        {"opaque window, opacity", "", "TrackBar7", 40, &TPhotoFields::FAlphaValue, 255},
        {"translucent window, opacity", "AlphaBlend=1\r\n", "TrackBar7", 40, &TPhotoFields::FAlphaValue, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.keys);
        int field = 0;
        int alpha = 0;
        Options([&](TfrmPOption& d) {
            const QRect atShow = form->geometry();
            d.findChild<QSlider*>(c.bar)->setValue(c.value);
            EXPECT_EQ(form->geometry(), atShow) << "the window is not laid out again";
            field = static_cast<TPhotoFields&>(*form).*c.field;
            alpha = platform.Windows.Of(*form).Alpha;
            QTest::mouseClick(d.btnOKP, Qt::LeftButton);
        });
        EXPECT_EQ(field, c.value);
        EXPECT_EQ(alpha, c.alphaAfter);
        frmPOption = nullptr;
        options.reset();
        form.reset();
    }
}

} // namespace
