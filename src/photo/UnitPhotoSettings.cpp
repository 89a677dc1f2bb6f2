// The main window's side of the settings file: opens the file, moves values between the file's
// plain form and the window's menus, bounds and timer, and reports a failed write once.
#include "photo/UnitPhoto.h"
#include "tools/organise/OrganiseMode.h"

#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

namespace lumadesk {

namespace {

struct TStyleItem {
    TStandStyle Style;
    TMenuItem* TPhotoMenus::*Item;
};

// In the order the window looks for the checked style.
constexpr TStyleItem kStyleItems[] = {
    {TStandStyle::MarginFit, &TPhotoMenus::pmnStyleMarginFit},
    {TStandStyle::Fit, &TPhotoMenus::pmnStyleFit},
    {TStandStyle::WhiteFrame, &TPhotoMenus::pmnStyleWhiteFrame},
    {TStandStyle::NonFrame, &TPhotoMenus::pmnStyleNonFrame},
};

void ReportWriteFailure(const std::string& error)
{
    if (Svc().Messages)
        Svc().Messages->Error(error);
}

} // namespace

void TfrmPhoto::LoadSettings()
{
    IniFile ini;
    std::string error;
    if (!ini.Load(FPaths.SettingsFile(), &error)) {
        // The window keeps the values it has; the user is told why nothing was read.
        ReportWriteFailure(error);
        return;
    }
    lumadesk::LoadSettings(ini, *this, FControlValues);
    ApplyControlValues();
}

bool TfrmPhoto::UpgradeSettings17()
{
    IniFile ini;
    std::string error;
    if (!ini.Load(FPaths.SettingsFile(), &error))
        return false;
    if (!lumadesk::UpgradeSettings17(ini, *this, FControlValues))
        return false;
    ApplyControlValues();
    if (!ini.Save(&error))
        ReportWriteFailure(error);
    return true;
}

bool TfrmPhoto::SaveSettings()
{
    IniFile ini;
    std::string error;
    const bool loaded = ini.Load(FPaths.SettingsFile(), &error);
    // Both writers' keys go into one write, so the file on disk is always one whole version of
    // the settings, however the program ends. What the dialog holds applies to the window even
    // when the file cannot take it.
    if (const TOptionState* options = Options()) {
        options->SaveSettings(ini, this);
        FControlValues.Random = options->RandomEffectChecks();
    }
    if (!loaded) {
        ReportWriteFailure(error);
        return false;
    }
    CollectControlValues();
    std::vector<std::string> refused;
    const bool complete = lumadesk::SaveSettings(ini, *this, FControlValues, &refused);
    if (!ini.Save(&error)) {
        ReportWriteFailure(error);
        return false;
    }
    if (!complete && Svc().Messages) {
        std::string keys;
        for (const std::string& key : refused)
            keys += "\r" + key;
        Svc().Messages->Error("改行を含む値は保存できません。次の設定は前の値のままです。" + keys);
    }
    return complete;
}

void TfrmPhoto::ApplyControlValues()
{
    const TPhotoControlValues& c = FControlValues;
    setGeometry(c.Left, c.Top, c.Width, c.Height);
    TimerP->SetInterval(c.TimerPInterval);

    for (const TStyleItem& s : kStyleItems)
        if (s.Style == c.Style)
            (this->*s.Item)->SetChecked(true);
    pmnZenmemP->SetChecked(c.Front);
    pmnFixed->SetChecked(c.Fixed);
    pmnAlpha->SetChecked(c.AlphaBlend);
    pmnAlphaTrans->SetChecked(c.AlphaTrans);
    if (c.EffectMenu >= 0 && c.EffectMenu < pmnFilterEffect->Count())
        pmnFilterEffect->Items(c.EffectMenu)->SetChecked(true);
    pmnNameP->SetChecked(c.pmnNameP);
    pmnNum->SetChecked(c.pmnNum);
    pmnDate->SetChecked(c.pmnDate);
    pmnClockP->SetChecked(c.pmnClockP);
}

void TfrmPhoto::CollectControlValues()
{
    TPhotoControlValues& c = FControlValues;
    if (FOrganise) {
        c.DirFrom = FOrganise->SourceHistory();
        c.DirTo = FOrganise->TargetHistory();
    }
    // Full screen and actual size are no place to start in: the stand's own bounds are kept.
    const QRect bounds = StandBounds();
    c.Left = bounds.x();
    c.Top = bounds.y();
    c.Width = bounds.width();
    c.Height = bounds.height();

    c.Style = TStandStyle::None;
    for (const TStyleItem& s : kStyleItems)
        if ((this->*s.Item)->Checked())
            c.Style = s.Style;
    c.Front = pmnZenmemP->Checked();
    c.Fixed = pmnFixed->Checked();
    c.AlphaBlend = pmnAlpha->Checked();
    c.AlphaTrans = pmnAlphaTrans->Checked();
    c.EffectMenu = -1;
    for (int i = 0; i < pmnFilterEffect->Count(); ++i) {
        if (pmnFilterEffect->Items(i)->Checked()) {
            c.EffectMenu = i;
            break;
        }
    }
}

} // namespace lumadesk
