// What the options dialog's style, opacity and label pages ask of the window while the dialog is
// open: its frame style and standard size, a re-layout with new frame sizes, the translucent
// style again, and the look of its labels.
#include "photo/UnitPhoto.h"

#include <QLabel>

namespace lumadesk {

bool TfrmPhoto::StandMaximised() const
{
    return IsMaximised() || OriginalSizeMode;
}

TStandStyle TfrmPhoto::StandStyle() const
{
    return CheckedStyle();
}

int TfrmPhoto::RecalcStandardSize()
{
    CalcStandardSize();
    return FMinLongSize;
}

void TfrmPhoto::ShowStandardSize()
{
    pmnStandPClick(this);
}

void TfrmPhoto::RelayoutStandStyle(bool Frame, bool Mat)
{
    if (Mat)
        FStyleMargin = FStandMargin;
    if (Frame)
        FFrameWidth = FFrameSize;
    DisplayPicture();
    FitFormToPicture(this);
    UpdateLabels(this);
    update();
}

void TfrmPhoto::ReapplyTranslucentStyle()
{
    ReapplyTranslucency(this);
}

bool TfrmPhoto::LayeredAvailable() const
{
    return FLayeredAvailable;
}

void TfrmPhoto::LabelLook(int Label, QFont& Font, QColor& Text, QColor& Back) const
{
    const QLabel* labels[kLabelCount] = {lblGName, lblNum, lblDate, lblBGM, lblState, lblClock};
    if (Label < 0 || Label >= kLabelCount || !labels[Label])
        return;
    Font = labels[Label]->font();
    Text = labels[Label]->palette().color(QPalette::WindowText);
    Back = labels[Label]->palette().color(QPalette::Window);
}

} // namespace lumadesk
