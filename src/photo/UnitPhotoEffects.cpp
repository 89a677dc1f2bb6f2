// The colour-effect submenu: one handler per effect, the effect applied for the tools, and the
// random-effect switch of slideshows. The routines are ColorEffects.h's; the render runs the
// ticked item's handler after every fit (UnitPhotoDisplay.cpp).
#include "photo/UnitPhoto.h"

#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <cmath>

namespace lumadesk {

namespace {

struct TEffectItem {
    TMenuItem* TPhotoMenus::*Item;
    int Index;
    void (TfrmPhoto::*Handler)(QObject*);
};

// In the order ApplyColorEffect looks for the ticked item.
const TEffectItem kEffectItems[] = {
    {&TPhotoMenus::pmnNonEffect, kEffectNone, &TfrmPhoto::pmnNonEffectClick},
    {&TPhotoMenus::pmnGrayScale, kEffectGrayScale, &TfrmPhoto::pmnGrayScaleClick},
    {&TPhotoMenus::pmnSepia, kEffectSepia, &TfrmPhoto::pmnSepiaClick},
    {&TPhotoMenus::pmnRedFilter, kEffectRedFilter, &TfrmPhoto::pmnRedFilterClick},
    {&TPhotoMenus::pmnGreenFilter, kEffectGreenFilter, &TfrmPhoto::pmnGreenFilterClick},
    {&TPhotoMenus::pmnBlueFilter, kEffectBlueFilter, &TfrmPhoto::pmnBlueFilterClick},
    {&TPhotoMenus::pmnNegaPosi, kEffectNegaPosi, &TfrmPhoto::pmnNegaPosiClick},
    {&TPhotoMenus::pmnYellowFilter, kEffectYellowFilter, &TfrmPhoto::pmnYellowFilterClick},
    {&TPhotoMenus::pmnMagentaFilter, kEffectMagentaFilter, &TfrmPhoto::pmnMagentaFilterClick},
    {&TPhotoMenus::pmnCyanFilter, kEffectCyanFilter, &TfrmPhoto::pmnCyanFilterClick},
    {&TPhotoMenus::pmnSol, kEffectSolarize, &TfrmPhoto::pmnSolClick},
    {&TPhotoMenus::pmnRGChange, kEffectSwapRG, &TfrmPhoto::pmnRGChangeClick},
    {&TPhotoMenus::pmnGBChange, kEffectSwapGB, &TfrmPhoto::pmnGBChangeClick},
    {&TPhotoMenus::pmnBRChange, kEffectSwapBR, &TfrmPhoto::pmnBRChangeClick},
    {&TPhotoMenus::pmnPost, kEffectPosterize, &TfrmPhoto::pmnPostClick},
    {&TPhotoMenus::pmnWhiteBlack, kEffectWhiteBlack, &TfrmPhoto::pmnWhiteBlackClick},
    {&TPhotoMenus::pmnWhiteBlack4, kEffectWhiteBlack4, &TfrmPhoto::pmnWhiteBlack4Click},
    {&TPhotoMenus::pmnQuarter1, kEffectQuarter1, &TfrmPhoto::pmnQuarter1Click},
    {&TPhotoMenus::pmnQuarter2, kEffectQuarter2, &TfrmPhoto::pmnQuarter2Click},
    {&TPhotoMenus::pmnRandomColor, kEffectRandomColor, &TfrmPhoto::pmnRandomColorClick},
    {&TPhotoMenus::pmnCustomColor, kEffectCustomColor, &TfrmPhoto::pmnCustomColorClick},
};


} // namespace

void TfrmPhoto::CreateEffectCommands()
{
    for (const TEffectItem& e : kEffectItems) {
        if (e.Index == kEffectNone)
            continue; // connected with the render
        (this->*e.Item)->OnClick = [this, handler = e.Handler](QObject* Sender) { (this->*handler)(Sender); };
    }
    pmnRandomEfect->OnClick = [this](QObject* Sender) { pmnRandomEfectClick(Sender); };
}

TEffectValues TfrmPhoto::EffectValues() const
{
    TEffectValues v;
    v.FSolValue = FSolValue;
    v.FSolNega = FSolNega;
    v.FMono2Value = FMono2Value;
    v.FPosValue = FPosValue;
    v.FCustomColor = FCustomColor;
    v.FRandomTintR = FRandomTintR;
    v.FRandomTintG = FRandomTintG;
    v.FRandomTintB = FRandomTintB;
    return v;
}

std::function<Bitmap24(const Bitmap24&)> TfrmPhoto::EffectOf(int Index)
{
    if (Index != kEffectRandomColor)
        return [Index, values = EffectValues()](const Bitmap24& Source) {
            return ApplyColorEffectByIndex(Index, Source, values);
        };
    // Each newly loaded picture gets a tint of its own, and its re-renders keep it.
    TTint tint {FRandomTintR, FRandomTintG, FRandomTintB};
    if (FNewPicture || (FRandomTintR == 0 && FRandomTintG == 0 && FRandomTintB == 0)) {
        const int hue = CurrentRandom().Random(360);
        const int saturation = CurrentRandom().Random(70);
        tint = RandomColorTint(hue, saturation);
    }
    FRandomTintR = std::trunc(tint.R);
    FRandomTintG = std::trunc(tint.G);
    FRandomTintB = std::trunc(tint.B);
    FNewPicture = false;
    return [tint](const Bitmap24& Source) { return EffectRandomColor(Source, tint.R, tint.G, tint.B); };
}

Bitmap24 TfrmPhoto::RunEffect(int Index, const Bitmap24& Source)
{
    return EffectOf(Index)(Source);
}

std::function<Bitmap24(const Bitmap24&)> TfrmPhoto::FrozenColorEffect()
{
    for (const TEffectItem& e : kEffectItems)
        if ((this->*e.Item)->Checked())
            return e.Index == kEffectNone ? nullptr : EffectOf(e.Index);
    return nullptr;
}

Bitmap24 TfrmPhoto::ApplyColorEffect(const Bitmap24& Source)
{
    const std::function<Bitmap24(const Bitmap24&)> effect = FrozenColorEffect();
    return effect ? effect(Source) : EffectNone(Source);
}

// Every effect handler: a handler whose item is not ticked only ticks it; one that finds no
// freshly fitted picture has the render fit it, which runs the handler again; otherwise the
// fitted picture goes through the effect and shows.
void TfrmPhoto::EffectCommand(TMenuItem* Item, int Index)
{
    if (!Item->Checked()) {
        Item->SetChecked(true);
        return;
    }
    if (!FFitFresh || !FFittedBitmap) {
        DisplayPicture();
        return;
    }
    ShowEffectResult(std::make_shared<const Bitmap24>(RunEffect(Index, *FFittedBitmap)));
}

void TfrmPhoto::pmnGrayScaleClick(QObject*)
{
    EffectCommand(pmnGrayScale, kEffectGrayScale);
}

void TfrmPhoto::pmnSepiaClick(QObject*)
{
    EffectCommand(pmnSepia, kEffectSepia);
}

void TfrmPhoto::pmnRedFilterClick(QObject*)
{
    EffectCommand(pmnRedFilter, kEffectRedFilter);
}

void TfrmPhoto::pmnYellowFilterClick(QObject*)
{
    EffectCommand(pmnYellowFilter, kEffectYellowFilter);
}

void TfrmPhoto::pmnGreenFilterClick(QObject*)
{
    EffectCommand(pmnGreenFilter, kEffectGreenFilter);
}

void TfrmPhoto::pmnCyanFilterClick(QObject*)
{
    EffectCommand(pmnCyanFilter, kEffectCyanFilter);
}

void TfrmPhoto::pmnBlueFilterClick(QObject*)
{
    EffectCommand(pmnBlueFilter, kEffectBlueFilter);
}

void TfrmPhoto::pmnMagentaFilterClick(QObject*)
{
    EffectCommand(pmnMagentaFilter, kEffectMagentaFilter);
}

void TfrmPhoto::pmnQuarter1Click(QObject*)
{
    EffectCommand(pmnQuarter1, kEffectQuarter1);
}

void TfrmPhoto::pmnQuarter2Click(QObject*)
{
    EffectCommand(pmnQuarter2, kEffectQuarter2);
}

void TfrmPhoto::pmnCustomColorClick(QObject*)
{
    EffectCommand(pmnCustomColor, kEffectCustomColor);
}

void TfrmPhoto::pmnRandomColorClick(QObject*)
{
    EffectCommand(pmnRandomColor, kEffectRandomColor);
}

void TfrmPhoto::pmnNegaPosiClick(QObject*)
{
    EffectCommand(pmnNegaPosi, kEffectNegaPosi);
}

void TfrmPhoto::pmnSolClick(QObject*)
{
    EffectCommand(pmnSol, kEffectSolarize);
}

void TfrmPhoto::pmnWhiteBlackClick(QObject*)
{
    EffectCommand(pmnWhiteBlack, kEffectWhiteBlack);
}

void TfrmPhoto::pmnWhiteBlack4Click(QObject*)
{
    EffectCommand(pmnWhiteBlack4, kEffectWhiteBlack4);
}

void TfrmPhoto::pmnPostClick(QObject*)
{
    EffectCommand(pmnPost, kEffectPosterize);
}

void TfrmPhoto::pmnRGChangeClick(QObject*)
{
    EffectCommand(pmnRGChange, kEffectSwapRG);
}

void TfrmPhoto::pmnGBChangeClick(QObject*)
{
    EffectCommand(pmnGBChange, kEffectSwapGB);
}

void TfrmPhoto::pmnBRChangeClick(QObject*)
{
    EffectCommand(pmnBRChange, kEffectSwapBR);
}

void TfrmPhoto::pmnRandomEfectClick(QObject* Sender)
{
    const bool on = pmnRandomEfect->Checked();
    if (TOptionState* o = Options())
        o->SetOn(TOptionSwitch::RandomEffect, on);
    if (on) {
        // The render switches to a random effect.
        DisplayPicture();
    } else {
        pmnNonEffect->SetChecked(true);
        pmnNonEffectClick(Sender);
    }
}

} // namespace lumadesk
