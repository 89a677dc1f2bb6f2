// The options dialog's colour page: the switchboard between the page (pages/ColorPage.*) and the
// dialog's show, OK, Cancel and close.
#include "options/UnitOption.h"
#include "options/pages/ColorPage.h"
#include "options/pages/ColorPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>

namespace lumadesk {

void TfrmPOption::BuildColorPage()
{
    ColorPage = new TColorPage(TabColor, chkUseLabelBk);
    // The mock-up starts in the window's colours, as each showing does.
    TOptionHost* host = setup_.Host;
    if (TPhotoControlValues* controls = host ? host->ControlValues() : nullptr)
        ColorPage->SetColors(ColorsOf(host->PhotoFields(), *controls));
    colorsAtShow_ = ColorPage->Colors();
    SetPanelColor(pnlTBk, ColorPage->Colors()[21]);
}

void TfrmPOption::ComboBox1Change()
{
    ColorPage->ComboBox1Change();
}

void TfrmPOption::ColorElementClick(int item)
{
    ColorPage->ElementClick(item);
}

void TfrmPOption::sbColordlgClick()
{
    ColorPage->sbColordlgClick();
}

void TfrmPOption::sbPickerClick()
{
    ColorPage->sbPickerClick();
}

void TfrmPOption::TimerPickerTimer()
{
    ColorPage->TimerPickerTimer();
}

void TfrmPOption::btnChangeColorClick()
{
    ColorPage->btnChangeColorClick();
}

void TfrmPOption::btnUndoColorClick()
{
    ColorPage->btnUndoColorClick();
}

void TfrmPOption::btnDefColorClick()
{
    ColorPage->btnDefColorClick();
}

void TfrmPOption::btnAllDefClick()
{
    ColorPage->btnAllDefClick();
}

void TfrmPOption::chkUseLabelBkClick()
{
    ColorPage->chkUseLabelBkClick();
}

void TfrmPOption::ArrangeColorPreview()
{
    ColorPage->ArrangeColorPreview(cbLabelPos->currentIndex());
}

void TfrmPOption::ShowColorPage()
{
    TOptionHost* host = setup_.Host;
    TPhotoControlValues* controls = host ? host->ControlValues() : nullptr;
    ColorPage->Preview->SetPicture(host ? host->PreviewPicture() : QImage());
    if (host && controls) {
        ColorPage->Show(ColorsOf(host->PhotoFields(), *controls), cbLabelPos->currentIndex());
        SetPanelColor(pnlTBk, ColorPage->Colors()[21]);
    } else {
        ColorPage->Show(ColorPage->Colors(), cbLabelPos->currentIndex());
    }
    colorsAtShow_ = ColorPage->Colors();
}

void TfrmPOption::ApplyColorPage()
{
    SetPanelColor(pnlTBk, ColorPage->Colors()[21]);
    TOptionHost* host = setup_.Host;
    TPhotoControlValues* controls = host ? host->ControlValues() : nullptr;
    if (host && controls)
        PutColors(ColorPage->Colors(), host->PhotoFields(), *controls);
}

void TfrmPOption::CancelColorPage()
{
    ColorPage->SetColors(colorsAtShow_);
    SetPanelColor(pnlTBk, colorsAtShow_[21]);
}

} // namespace lumadesk
