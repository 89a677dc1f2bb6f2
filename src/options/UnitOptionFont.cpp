// The options dialog's font page: the switchboard between the page (pages/FontPage.*) and the
// dialog's show, OK and close.
#include "options/UnitOption.h"
#include "options/pages/FontPage.h"

#include <QComboBox>
#include <QListWidget>

namespace lumadesk {

void TfrmPOption::BuildFontPage()
{
    FontPage = new TFontPage(TabFont);
    FontPage->ListSample = [this](int item) {
        if (item == 6) {
            TOptionHost* host = setup_.Host;
            return FolderListSample(ListBoxItemIndex(ListBox2), ListBox2->count(),
                                    host ? host->PhotoFields().FGFile : std::string());
        }
        return MusicListSample(FBGMNameList, ListBoxItemIndex(ListBox1), cbTag->currentIndex());
    };
}

void TfrmPOption::cbFontChange()
{
    FontPage->cbFontChange();
}

void TfrmPOption::btnFontDlgClick()
{
    FontPage->btnFontDlgClick();
}

void TfrmPOption::Button23Click()
{
    FontPage->Button23Click();
}

void TfrmPOption::Button24Click()
{
    FontPage->Button24Click();
}

void TfrmPOption::Button25Click()
{
    FontPage->Button25Click();
}

void TfrmPOption::ShowFontPage()
{
    TOptionHost* host = setup_.Host;
    TPhotoControlValues* controls = host ? host->ControlValues() : nullptr;
    TFontSet fonts;
    fonts.fill(DefaultFontSpec());
    if (controls)
        fonts = FontsOf(*controls);
    std::array<std::string, kLabelFontItems> labels;
    if (host)
        labels = host->LabelSampleTexts();
    FontPage->Show(fonts, labels);
}

void TfrmPOption::ApplyFontPage()
{
    TOptionHost* host = setup_.Host;
    TPhotoControlValues* controls = host ? host->ControlValues() : nullptr;
    if (!controls)
        return;
    for (int i = 0; i < kFontItemCount; ++i)
        if (FontPage->FontChanged[i])
            controls->*FontItems()[i].Font = FontPage->ChosenFonts[i];
}

} // namespace lumadesk
