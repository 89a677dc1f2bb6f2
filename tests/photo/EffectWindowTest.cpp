// The main window's colour-effect commands: every item shows its effect on the fitted picture
// with the window's values, the effect for the tools, the random colour's tint per picture, the
// random effect of slideshows and its switch.
#include "PictureWindow.h"

#include <set>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

struct EffectCase {
    const char* name;
    TMenuItem* TPhotoMenus::*item;
    int index;
};

void PrintTo(const EffectCase& c, std::ostream* os)
{
    *os << c.name;
}

const EffectCase kEffects[] = {
    {"GrayScale", &TPhotoMenus::pmnGrayScale, kEffectGrayScale},
    {"Sepia", &TPhotoMenus::pmnSepia, kEffectSepia},
    {"RedFilter", &TPhotoMenus::pmnRedFilter, kEffectRedFilter},
    {"YellowFilter", &TPhotoMenus::pmnYellowFilter, kEffectYellowFilter},
    {"GreenFilter", &TPhotoMenus::pmnGreenFilter, kEffectGreenFilter},
    {"CyanFilter", &TPhotoMenus::pmnCyanFilter, kEffectCyanFilter},
    {"BlueFilter", &TPhotoMenus::pmnBlueFilter, kEffectBlueFilter},
    {"MagentaFilter", &TPhotoMenus::pmnMagentaFilter, kEffectMagentaFilter},
    {"Quarter1", &TPhotoMenus::pmnQuarter1, kEffectQuarter1},
    {"Quarter2", &TPhotoMenus::pmnQuarter2, kEffectQuarter2},
    {"CustomColor", &TPhotoMenus::pmnCustomColor, kEffectCustomColor},
    {"NegaPosi", &TPhotoMenus::pmnNegaPosi, kEffectNegaPosi},
    {"Sol", &TPhotoMenus::pmnSol, kEffectSolarize},
    {"WhiteBlack", &TPhotoMenus::pmnWhiteBlack, kEffectWhiteBlack},
    {"WhiteBlack4", &TPhotoMenus::pmnWhiteBlack4, kEffectWhiteBlack4},
    {"Post", &TPhotoMenus::pmnPost, kEffectPosterize},
    {"RGChange", &TPhotoMenus::pmnRGChange, kEffectSwapRG},
    {"GBChange", &TPhotoMenus::pmnGBChange, kEffectSwapGB},
    {"BRChange", &TPhotoMenus::pmnBRChange, kEffectSwapBR},
};

class Effects : public PictureWindow {
protected:
    void StartWithPicture()
    {
        pictures = Pictures("f", {"a.png", "b.png", "c.png"});
        Start(pictures + "/a.png");
        // Values other than the defaults, so that the window's own are seen to be used.
        form->FSolValue = 100;
        form->FSolNega = true;
        form->FMono2Value = 90;
        form->FPosValue = 6;
        form->FCustomColor = 0x3080C0;
    }
    // The effect item of the submenu that is ticked.
    int Ticked() const
    {
        for (int i = 0; i < form->pmnFilterEffect->Count(); ++i)
            if (form->pmnFilterEffect->Items(i)->Checked())
                return i;
        return -1;
    }
    Bitmap24 Expected(int index) const
    {
        return ApplyColorEffectByIndex(index, *form->FFittedBitmap, form->EffectValues());
    }
    std::string pictures;
};

class EffectItem : public Effects, public testing::WithParamInterface<EffectCase> {};

TEST_P(EffectItem, ShowsItsEffectOnTheFittedPicture)
{
    const EffectCase& c = GetParam();
    StartWithPicture();
    TMenuItem* item = form.get()->*c.item;
    const auto fitted = form->FFittedBitmap;

    item->Click();
    EXPECT_TRUE(item->Checked());
    EXPECT_EQ(Ticked(), c.index);
    EXPECT_FALSE(form->FFitFresh);
    EXPECT_EQ(form->FDecodeCount, 1);
    ASSERT_TRUE(*form->FFittedBitmap == *fitted);
    EXPECT_TRUE(*form->FDisplayBitmap == Expected(c.index));
    EXPECT_FALSE(*form->FDisplayBitmap == *fitted);

    // Clicking the ticked item again keeps the picture.
    const Bitmap24 shown = *form->FDisplayBitmap;
    item->Click();
    EXPECT_TRUE(item->Checked());
    EXPECT_TRUE(*form->FDisplayBitmap == shown);

    // The tools get the same effect on their own bitmap.
    const Bitmap24 own = fixtures::PatternBitmap(9, 7);
    EXPECT_TRUE(form->ApplyColorEffect(own) == ApplyColorEffectByIndex(c.index, own, form->EffectValues()));

    // The next picture comes with the effect.
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/b.png");
    EXPECT_TRUE(*form->FDisplayBitmap == Expected(c.index));

    // OFF shows the fitted picture.
    form->pmnNonEffect->Click();
    EXPECT_EQ(form->FDisplayBitmap, form->FFittedBitmap);
    EXPECT_TRUE(form->ApplyColorEffect(own) == own);
}

INSTANTIATE_TEST_SUITE_P(Window, EffectItem, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

TEST_F(Effects, HandlerCalledWithItsItemUntickedOnlyTicksIt)
{
    StartWithPicture();
    const auto shown = form->FDisplayBitmap;
    form->pmnSepiaClick(form.get());
    EXPECT_TRUE(form->pmnSepia->Checked());
    EXPECT_EQ(form->FDisplayBitmap, shown);
}

// ---- The random colour ---------------------------------------------------------------------------

TEST_F(Effects, RandomColourDrawsATintPerPictureAndKeepsItOnReRenders)
{
    StartWithPicture();
    platform.Random.SetStrict(true);
    auto expected = [this](const TTint& t) {
        return EffectRandomColor(*form->FFittedBitmap, t.R, t.G, t.B);
    };

    platform.Random.Push({200, 45});
    form->pmnRandomColor->Click();
    const TTint first = RandomColorTint(200, 45);
    EXPECT_TRUE(*form->FDisplayBitmap == expected(first));
    EXPECT_EQ(form->FRandomTintR, std::trunc(first.R));
    EXPECT_EQ(form->FRandomTintG, std::trunc(first.G));
    EXPECT_EQ(form->FRandomTintB, std::trunc(first.B));
    EXPECT_FALSE(form->FNewPicture);

    // A re-render of the same picture draws nothing and keeps the remembered tint.
    const TTint kept {std::trunc(first.R), std::trunc(first.G), std::trunc(first.B)};
    form->pmnZoomOutP->Click();
    EXPECT_TRUE(*form->FDisplayBitmap == expected(kept));
    const Bitmap24 own = fixtures::PatternBitmap(9, 7);
    EXPECT_TRUE(form->ApplyColorEffect(own) == EffectRandomColor(own, kept.R, kept.G, kept.B));

    // The next picture gets a tint of its own.
    platform.Random.Push({10, 3});
    form->pmnNextP->Click();
    EXPECT_TRUE(*form->FDisplayBitmap == expected(RandomColorTint(10, 3)));
    EXPECT_EQ(platform.Random.PendingCount(), 0u);
}

TEST_F(Effects, RandomColourDrawsAtItsFirstUseEvenWithoutANewPicture)
{
    StartWithPicture();
    form->FNewPicture = false;
    platform.Random.SetStrict(true);
    platform.Random.Push({90, 0});
    form->pmnRandomColor->Click();
    EXPECT_TRUE(*form->FDisplayBitmap == EffectRandomColor(*form->FFittedBitmap, RandomColorTint(90, 0).R,
                                                             RandomColorTint(90, 0).G, RandomColorTint(90, 0).B));
}

// ---- The random effect of slideshows ---------------------------------------------------------------

struct RandomCase {
    const char* name;
    std::vector<int> ticked; // rows of the options' random-effect list
    int start;               // the effect ticked in the menu at the start
    std::set<int> allowed;   // what each step may show
    bool mustChange;         // every step shows another effect than the one before
};

void PrintTo(const RandomCase& c, std::ostream* os)
{
    *os << c.name;
}

class RandomEffect : public Effects, public testing::WithParamInterface<RandomCase> {};

TEST_P(RandomEffect, NeverPicksTheCurrentEffectAndAlwaysEnds)
{
    const RandomCase& c = GetParam();
    StartWithPicture();
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(options->CheckListBox1, row, false);
    for (int row : c.ticked)
        SetCheckListChecked(options->CheckListBox1, row, true);
    options->CheckBox5->setChecked(true);
    form->pmnFilterEffect->Items(c.start)->Click();
    Interval(1);
    form->pmnSlideP->Click();

    int previous = c.start;
    for (int step = 0; step < 12; ++step) {
        platform.Advance(1000);
        const int now = Ticked();
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_TRUE(c.allowed.count(now)) << now;
        if (c.mustChange) {
            EXPECT_NE(now, previous);
        }
        EXPECT_TRUE(*form->FDisplayBitmap == Expected(now));
        previous = now;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, RandomEffect,
    testing::Values(RandomCase {"AmongTheTickedEffects", {0, 2, 3, 16, 23}, 0, {0, 2, 3, 16, 23}, true},
                    RandomCase {"TwoTickedAlternate", {2, 3}, 3, {2, 3}, true},
                    RandomCase {"OnlyTheCurrentOneKeepsIt", {17}, 17, {17}, false},
                    RandomCase {"NothingTickedKeepsTheCurrentOne", {}, 19, {19}, false},
                    RandomCase {"CurrentNotTickedPicksATickedOne", {5, 6}, 21, {5, 6}, true}),
    [](const testing::TestParamInfo<RandomCase>& info) { return info.param.name; });

TEST_F(Effects, RandomEffectSwitchFollowsTheOptionAndTurnsTheEffectOff)
{
    StartWithPicture();
    Interval(3);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->pmnRandomEfect->Visible());
    ASSERT_FALSE(form->pmnRandomEfect->Checked());

    form->pmnRandomEfect->Click();
    EXPECT_TRUE(options->CheckBox5->isChecked());
    EXPECT_NE(Ticked(), kEffectNone);
    EXPECT_TRUE(*form->FDisplayBitmap == Expected(Ticked()));

    form->pmnRandomEfect->Click();
    EXPECT_FALSE(options->CheckBox5->isChecked());
    EXPECT_EQ(Ticked(), kEffectNone);
    EXPECT_EQ(form->FDisplayBitmap, form->FFittedBitmap);
    // The effect stays off at the next steps.
    platform.Advance(3000);
    EXPECT_EQ(Ticked(), kEffectNone);
}

} // namespace
