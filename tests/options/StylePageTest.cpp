// The style page: how the frame, the mat and the long side limit one another, and what the live
// preview asks of the main window while the dialog is open.
#include "options/UnitOption.h"
#include "options/pages/StyleRules.h"
#include "platform/IniFile.h"
#include "settings/SettingKeys.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"

#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;
using namespace optionstest;

namespace {

TEST(StyleRules, LimitsOfTheThreeSizes)
{
    struct Case {
        int L, F, M;
        TStyleLimits expected;
    };
    const Case cases[] = {
        {328, 12, 24, {108, 120, 136}},  // (328 - 112) div 2, (328 - 88) div 2, max(136, 136)
        {200, 12, 24, {44, 56, 136}},    // a shorter long side lowers both maxima
        {201, 12, 24, {44, 56, 136}},    // odd differences drop the half pixel
        {400, 25, 60, {108, 143, 234}},  // the frame and mat need more than 136: (27 + 60) x 2 + 60
        {62, 12, 24, {-25, -13, 136}},   // the smallest long side of the settings leaves no room
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimitStyleSizes(c.L, c.F, c.M), c.expected) << c.L << " " << c.F << " " << c.M;
}

TEST(StyleRules, ControlsOfferOnlyValuesTheSettingsKeep)
{
    EXPECT_EQ(ControlMaximum(108, SettingRange::FrameSizeMax), 25);
    EXPECT_EQ(ControlMaximum(20, SettingRange::FrameSizeMax), 20);
    EXPECT_EQ(ControlMaximum(-13, SettingRange::StandMarginMax), 0) << "never below 0";
}

class StylePage : public testing::Test {
protected:
    void Open()
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        d = std::make_unique<TfrmPOption>(std::move(setup));
        d->FormShow();
        host.WindowLog.clear();
    }
    TempFolder tmp;
    FakeHost host;
    std::unique_ptr<TfrmPOption> d;
};

TEST_F(StylePage, ShowStepLimitsTheSizesToTheWindowsValues)
{
    host.Fields.FStanderdLongSize = 200;
    Open();
    EXPECT_EQ(d->udFrame->maximum(), 25) << "44 is beyond the settings' range";
    EXPECT_EQ(d->udStandMargin->maximum(), 56);
    EXPECT_EQ(d->tbrStandMargin->maximum(), 56);
    EXPECT_EQ(d->udLongSize->minimum(), 136);
    EXPECT_EQ(d->tbrLongSize->minimum(), 136);
    EXPECT_EQ(d->udLongSize->maximum(), 1080) << "the monitor's height";
    EXPECT_FALSE(d->LongSizeChanged);
}

TEST_F(StylePage, EveryLongSideOfferedIsReadBackAtTheNextStart)
{
    // Up to the monitor's height, whatever the monitor: the longest side the dialog offers is
    // what the settings reader gives back when the program starts again.
    // A monitor taller than any made is held to the settings' own end of the range.
    for (const auto& [monitor, longest] : {std::pair {1080, 1080}, std::pair {2160, 2160}, std::pair {100000, 8192}}) {
        SCOPED_TRACE(monitor);
        host.Monitor = monitor;
        Open();
        d->udLongSize->setValue(d->udLongSize->maximum());
        EXPECT_EQ(d->udLongSize->maximum(), longest);
        EXPECT_EQ(d->tbrLongSize->maximum(), longest);
        IniFile ini;
        ini.WriteInteger("Photo", "StanderdLongSize", host.Fields.FStanderdLongSize);
        EXPECT_EQ(ReadStandLongSize(ini), d->udLongSize->maximum());
    }
}

TEST_F(StylePage, LongSideStopsAtWhatTheFrameAndMatNeed)
{
    Open();
    d->tbrFrame->setValue(25);
    d->tbrStandMargin->setValue(60);
    EXPECT_EQ(d->udLongSize->minimum(), 234) << "(25 + 2 + 60) x 2 + 60";
    d->tbrLongSize->setValue(200);
    EXPECT_EQ(d->tbrLongSize->value(), 234) << "the drag stops at the minimum";
    EXPECT_EQ(d->udLongSize->value(), 234);
    EXPECT_EQ(host.Fields.FStanderdLongSize, 234);
    EXPECT_EQ(host.WindowLog.back(), "standard 234");
    // A narrower frame lets the long side go lower again, and leaves the mat more room.
    d->tbrFrame->setValue(0);
    EXPECT_EQ(d->udLongSize->minimum(), 184) << "(0 + 2 + 60) x 2 + 60";
    EXPECT_EQ(d->udStandMargin->maximum(), 60) << "(234 - 64) div 2 = 85, held to the settings' 60";
}

TEST_F(StylePage, PreviewFollowsTheStyleAndTheWindowsMode)
{
    struct Case {
        const char* what;
        TStandStyle style;
        bool maximised;
        const char* bar;
        int value;
        std::vector<std::string> log; // the window's log after the move
    };
    const Case cases[] = {
        {"mat style, frame", TStandStyle::MarginFit, false, "tbrFrame", 20, {"calc", "relayout frame 20 mat 24"}},
        {"fit style, mat", TStandStyle::Fit, false, "tbrStandMargin", 30, {"calc", "relayout frame 12"}},
        {"white edge: the field only", TStandStyle::WhiteFrame, false, "tbrFrame", 20, {"calc"}},
        {"no edge: the field only", TStandStyle::NonFrame, false, "tbrStandMargin", 30, {"calc"}},
        {"long side: the standard size", TStandStyle::Fit, false, "tbrLongSize", 400, {"calc", "calc", "standard 400"}},
        {"maximised: no preview", TStandStyle::MarginFit, true, "tbrLongSize", 400, {"calc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host = FakeHost();
        host.Style = c.style;
        host.Maximised = c.maximised;
        Open();
        d->findChild<QSlider*>(c.bar)->setValue(c.value);
        EXPECT_EQ(host.WindowLog, c.log);
    }
    // A maximised window keeps the long side to preview once it is back: the change is remembered.
    EXPECT_TRUE(d->LongSizeChanged);
    EXPECT_EQ(host.Fields.FStanderdLongSize, 400);
}

TEST_F(StylePage, NothingIsPreviewedBeforeTheDialogShows)
{
    TOptionSetup setup;
    setup.ProgramFolder = tmp.Path();
    setup.Host = &host;
    d = std::make_unique<TfrmPOption>(std::move(setup));
    host.WindowLog.clear();
    d->tbrFrame->setValue(20);
    EXPECT_EQ(d->udFrame->value(), 20);
    EXPECT_EQ(host.Fields.FFrameSize, 20);
    EXPECT_TRUE(host.WindowLog.empty());
}

TEST_F(StylePage, OpacityIsAppliedAgainWithItsNewValue)
{
    Open();
    d->TrackBar7->setValue(40);
    EXPECT_EQ(d->UpDown9->value(), 40);
    EXPECT_EQ(host.Fields.FAlphaValue, 40);
    EXPECT_EQ(host.WindowLog, std::vector<std::string> {"alpha 40"});
}

TEST_F(StylePage, OpacityControlsNeedTranslucentWindows)
{
    host.Layered = false;
    Open();
    for (QWidget* w : std::initializer_list<QWidget*> {d->TrackBar7, d->UpDown9, d->Button15, d->Label32})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    host.Layered = true;
    d->FormShow();
    EXPECT_TRUE(d->TrackBar7->isEnabled());
}

TEST_F(StylePage, CancelPutsBackSizesBeyondTheLimitsOfTheShowing)
{
    Open();
    d->tbrLongSize->setValue(136);
    ASSERT_EQ(d->udFrame->maximum(), 12);
    ASSERT_EQ(d->udStandMargin->value(), 24);
    d->tbrFrame->setValue(0);
    d->tbrStandMargin->setValue(60);
    d->tbrLongSize->setValue(d->tbrLongSize->minimum());
    QTest::mouseClick(d->btnCancelP, Qt::LeftButton);
    EXPECT_EQ(d->udFrame->value(), 12);
    EXPECT_EQ(d->udStandMargin->value(), 24);
    EXPECT_EQ(d->udLongSize->value(), 328);
    EXPECT_EQ(host.Fields.FStanderdLongSize, 328);
    EXPECT_EQ(host.Fields.FStandMargin, 24);
}

} // namespace
