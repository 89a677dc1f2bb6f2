// The options dialog's folder list and music list pages, and the slideshow options that decide
// what the lists are used for (music on or off, folder cycling). The page logic is in
// pages/ListPages.*; the handlers here are the dialog's switchboard.
#include "settings/ListFiles.h"
#include "options/UnitOption.h"
#include "options/pages/ListPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumadesk {

void TfrmPOption::BuildListPages()
{
    FolderPage = new TListPage(TListPage::TKind::Folders, TabDir, ListBox2);
    MusicPage = new TListPage(TListPage::TKind::Music, TabBGM, ListBox1);
    static_cast<QVBoxLayout*>(TabDir->layout())->addWidget(FolderPage->Group);
    static_cast<QVBoxLayout*>(TabBGM->layout())->addWidget(MusicPage->Group);
    FolderPage->Edited = [this] { ListsEdited = true; };
    MusicPage->Edited = [this] {
        ListsEdited = true;
        MakeBGMNameList();
    };

    const auto on = [this](QPushButton* button, void (TfrmPOption::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    on(FolderPage->btnAdd, &TfrmPOption::btnSelFolderClick);
    on(FolderPage->btnUp, &TfrmPOption::btnUpFClick);
    on(FolderPage->btnDown, &TfrmPOption::btnDownFClick);
    on(FolderPage->btnDel, &TfrmPOption::btnDelFClick);
    on(FolderPage->btnDelAll, &TfrmPOption::btnDelAllFClick);
    on(FolderPage->btnDelRepeat, &TfrmPOption::btnDelRepeatFClick);
    on(FolderPage->btnExplain, &TfrmPOption::Button6Click);
    on(MusicPage->btnAdd, &TfrmPOption::btnSelSoundClick);
    on(MusicPage->btnUp, &TfrmPOption::btnUpClick);
    on(MusicPage->btnDown, &TfrmPOption::btnDownClick);
    on(MusicPage->btnDel, &TfrmPOption::btnDelClick);
    on(MusicPage->btnDelAll, &TfrmPOption::btnDelAllClick);
    on(MusicPage->btnDelRepeat, &TfrmPOption::btnDelRepeatClick);
    on(MusicPage->btnExplain, &TfrmPOption::Button7Click);
    // A click or a key moving the selection is the user's choice; selections set from code
    // block the list's signals.
    OnListBoxClick(ListBox2, this, [this] { ListBox2Click(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
    OnListBoxClick(ListBox1, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    // Set from code as well as by the user, the check box and the radio button run their
    // handlers whenever their state changes.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            RadioButton4Click();
    });
    CheckBox1Click();
}

// ---- Folder list page ----------------------------------------------------------------------------

void TfrmPOption::btnSelFolderClick()
{
    const std::string start = setup_.Host ? FolderOfFile(setup_.Host->PhotoFields().FGFile) : std::string();
    if (const std::optional<std::string> folder = ChooseFolderByPicture(this, start))
        FolderPage->Add({*folder});
}

void TfrmPOption::btnUpFClick()
{
    FolderPage->Up();
}

void TfrmPOption::btnDownFClick()
{
    FolderPage->Down();
}

void TfrmPOption::btnDelFClick()
{
    // Deleting the folder on display keeps a selection where it was, so that cycling goes on
    // from there.
    const int index = ListBoxItemIndex(ListBox2);
    const bool shown = index >= 0 && setup_.Host && ListBoxItem(ListBox2, index) == setup_.Host->CurrentFolder();
    FolderPage->Delete(shown);
}

void TfrmPOption::btnDelAllFClick()
{
    FolderPage->DeleteAll();
}

void TfrmPOption::btnDelRepeatFClick()
{
    FolderPage->DeleteRepeats();
}

void TfrmPOption::ListBox2Click()
{
    FolderPage->Click();
}

void TfrmPOption::ListBox2DblClick()
{
    FolderPage->DblClick();
}

void TfrmPOption::Button6Click()
{
    FolderPage->ToggleExplanation();
}

// ---- Music list page -----------------------------------------------------------------------------

void TfrmPOption::btnSelSoundClick()
{
    const std::string current = setup_.Host ? setup_.Host->PhotoFields().FMFile : std::string();
    MusicPage->Add(ChooseMusicFiles(this, current.empty() ? std::string() : FolderOfFile(current)));
}

void TfrmPOption::btnUpClick()
{
    MusicPage->Up();
}

void TfrmPOption::btnDownClick()
{
    MusicPage->Down();
}

void TfrmPOption::btnDelClick()
{
    MusicPage->Delete(false);
}

void TfrmPOption::btnDelAllClick()
{
    MusicPage->DeleteAll();
}

void TfrmPOption::btnDelRepeatClick()
{
    MusicPage->DeleteRepeats();
}

void TfrmPOption::ListBox1Click()
{
    MusicPage->Click();
}

void TfrmPOption::ListBox1DblClick()
{
    MusicPage->DblClick();
}

void TfrmPOption::Button7Click()
{
    MusicPage->ToggleExplanation();
}

void TfrmPOption::SetListScrollWidth()
{
    if (PageControl1->currentWidget() == TabDir)
        FolderPage->SetScrollWidth();
    else if (PageControl1->currentWidget() == TabBGM)
        MusicPage->SetScrollWidth();
}

// ---- Slideshow options ---------------------------------------------------------------------------

void TfrmPOption::RadioButton4Click()
{
    FolderPage->UpdateButtons();
}

void TfrmPOption::CheckBox1Click()
{
    const bool music = CheckBox1->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(RadioButton5), static_cast<QWidget*>(cbTag),
                       static_cast<QWidget*>(RadioButton11)})
        w->setEnabled(music);
    MusicPage->SetUsable(music);
    // Without music there is no track to wait for: the pictures change by time.
    if (!music && RadioButton11->isChecked())
        RadioButton10->setChecked(true);
}

} // namespace lumadesk
