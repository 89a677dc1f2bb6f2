// The options command and the window's side of the options dialog's show, OK and Cancel: the
// window waits at the standard size while the dialog is open and takes the dialog's values, or
// its old sizes, when it closes.
#include "photo/UnitPhoto.h"

#include "options/UnitOption.h"
#include "components/thumbs/ImgPanel.h"
#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <algorithm>

namespace lumadesk {

TOptionState* TfrmPhoto::Options() const
{
    return frmPOption;
}

void TfrmPhoto::ConnectOptionCommand()
{
    pmnOption->OnClick = [this](QObject* Sender) { pmnOptionClick(Sender); };
}

void TfrmPhoto::pmnOptionClick(QObject* Sender)
{
    if (!frmPOption || frmPOption->isVisible() || !Svc().Modal)
        return;
    // The tool dialogs would show what the options are about to change; the dialog's close puts
    // the topmost layer back.
    CloseToolDialogs();
    ReleaseTopMost();
    SetTrayAutoPopup(false);
    // The dialog previews the stand at its standard size; OK and Cancel give the size back.
    if (!(IsMaximised() || OriginalSizeMode) && std::max(width(), height()) != FStanderdLongSize) {
        FSavedWidth = width();
        FSavedHeight = height();
        FSizeSaved = true;
        pmnStandPClick(this);
    }
    frmPOption->FormShow();
    // Centred on the window's monitor: left to itself the dialog would open over the stand,
    // pushed into whatever corner the stand stands in. On a small screen it fits the work area.
    frmPOption->PlaceOn(MonitorWorkArea());
    const int result = Svc().Modal->ShowModal(*frmPOption);
    // A hot key chosen with OK replaces the old one; the translucent style shows the opacity the
    // dialog left (the new one after OK, the one of before after Cancel).
    if (result == mrOk)
        RegisterHotKey();
    ReapplyTranslucency(this);
    // A changed multiple-start setting takes effect at the next start.
    if (frmPOption->FExitAfterClose)
        close();
}

TPhotoFields& TfrmPhoto::PhotoFields()
{
    return *this;
}

std::string TfrmPhoto::SettingsFilePath() const
{
    return FPaths.SettingsFile();
}

int TfrmPhoto::MonitorHeight() const
{
    return MonitorBounds().height();
}

void TfrmPhoto::SetSlideInterval(int ms)
{
    TimerP->SetInterval(ms);
    FControlValues.TimerPInterval = ms;
}

void TfrmPhoto::ApplyStyleSizes()
{
    // The two photo styles keep their thin edge; a style without a frame has nothing to take.
    if (!pmnStyleFit->Checked() && !pmnStyleMarginFit->Checked())
        return;
    if (pmnStyleMarginFit->Checked())
        FStyleMargin = FStandMargin;
    FFrameWidth = FFrameSize;
}

void TfrmPhoto::ApplyOptions(bool SizesChanged, bool ViewChanged)
{
    CalcStandardSize();
    const bool maximised = IsMaximised() || OriginalSizeMode;
    if (!maximised)
        ApplyStyleSizes();
    if (SizesChanged) {
        // The new standard size replaces the size the window had before the dialog.
        if (!maximised) {
            FSizeSaved = false;
            pmnStandPClick(this);
        }
    } else if (ViewChanged) {
        DisplayPicture();
    } else if (!maximised && FSizeSaved) {
        FWantWidth = FSavedWidth;
        FWantHeight = FSavedHeight;
        FZoomRequest = true;
        FSizeSaved = false;
        DisplayPicture();
    }
    if (!maximised)
        FitFormToPicture(this);
    UpdateLabels(this);
}

TPhotoControlValues* TfrmPhoto::ControlValues()
{
    return &FControlValues;
}

void TfrmPhoto::ApplyColorsAndFonts()
{
    ApplyBackColor();
    if (FNavigator)
        FNavigator->ApplyLook();
    if (Panel2 && ImgPanel1) {
        // The selected thumbnail's frame takes the new colour at once.
        ApplyThumbColors();
        ImgPanel1->update();
    }
    UpdateLabels(this);
}

std::array<std::string, 6> TfrmPhoto::LabelSampleTexts()
{
    ComposeLabelTexts();
    std::array<std::string, 6> texts;
    std::copy_n(FLabelTexts.begin(), texts.size(), texts.begin());
    return texts;
}

QImage TfrmPhoto::PreviewPicture()
{
    if (FPicture.empty())
        return {};
    const std::shared_ptr<const Bitmap24> pixels = FPicture.bitmap(kWhite);
    return pixels && !pixels->empty() ? ImageOf(*pixels) : QImage();
}

void TfrmPhoto::RestoreOptionsWindow()
{
    CalcStandardSize();
    if (IsMaximised() || OriginalSizeMode)
        return;
    ApplyStyleSizes();
    const bool standard = std::max(width(), height()) == FStanderdLongSize;
    if (FSizeSaved) {
        if (!standard)
            pmnStandPClick(this);
        FWantWidth = FSavedWidth;
        FWantHeight = FSavedHeight;
        FZoomRequest = true;
        FSizeSaved = false;
        DisplayPicture();
        FitFormToPicture(this);
        UpdateLabels(this);
    } else if (!standard) {
        pmnStandPClick(this);
    } else {
        DisplayPicture();
        FitFormToPicture(this);
        UpdateLabels(this);
    }
}

} // namespace lumadesk
