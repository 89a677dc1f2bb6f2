// The navigator lists beside the full-screen picture, the list menu, the music buttons' panel and
// the folder search command. The work is done by TNavigator and TSearchDlg.
#include "photo/UnitPhoto.h"

#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "photo/navigator/SearchDlg.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace lumadesk {

void TfrmPhoto::CreateNavigator()
{
    FNavigator = new TNavigator(*this, ScrollBox1->Client());
    pmnNaviP->OnClick = [this](QObject* Sender) { pmnNaviPClick(Sender); };
    pmnDirList->OnClick = [this](QObject* Sender) { pmnDirListClick(Sender); };
    pmnMusicList->OnClick = [this](QObject* Sender) { pmnMusicListClick(Sender); };
    pmnScroll->OnClick = [this](QObject* Sender) { pmnScrollClick(Sender); };
    pmnVolume->OnClick = [this](QObject* Sender) { pmnVolumeClick(Sender); };
    pmnSearchDir->OnClick = [this](QObject* Sender) { pmnSearchDirClick(Sender); };
    pmnListMoveUp->OnClick = [this](QObject* Sender) { pmnListMoveUpClick(Sender); };
    pmnListMoveDown->OnClick = [this](QObject* Sender) { pmnListMoveDownClick(Sender); };
    pmnListDelete->OnClick = [this](QObject* Sender) { pmnListDeleteClick(Sender); };
    pmnListDeleteRepeat->OnClick = [this](QObject* Sender) { pmnListDeleteRepeatClick(Sender); };
    NonShortCut1->OnClick = [this](QObject* Sender) { NonShortCut1Click(Sender); };
    NonShortCut2->OnClick = [this](QObject* Sender) { NonShortCut2Click(Sender); };
    NonShortCut3->OnClick = [this](QObject* Sender) { NonShortCut3Click(Sender); };
    NonShortCut4->OnClick = [this](QObject* Sender) { NonShortCut4Click(Sender); };
    NonShortCut5->OnClick = [this](QObject* Sender) { NonShortCut5Click(Sender); };
}

void TfrmPhoto::LayoutNavigatorLists() { FNavigator->LayoutNavigatorLists(); }
void TfrmPhoto::pmnNaviPClick(QObject* Sender) { FNavigator->pmnNaviPClick(Sender); }
void TfrmPhoto::pmnDirListClick(QObject* Sender) { FNavigator->pmnDirListClick(Sender); }
void TfrmPhoto::pmnMusicListClick(QObject* Sender) { FNavigator->pmnMusicListClick(Sender); }
void TfrmPhoto::pmnScrollClick(QObject* Sender) { FNavigator->pmnScrollClick(Sender); }
void TfrmPhoto::TimerNameTimer(QObject* Sender) { FNavigator->TimerNameTimer(Sender); }
void TfrmPhoto::ListBoxDirClick(int Index) { FNavigator->ListBoxDirClick(Index); }
void TfrmPhoto::ListBoxSlideClick(int Index) { FNavigator->ListBoxSlideClick(Index); }
void TfrmPhoto::pmnListMoveUpClick(QObject* Sender) { FNavigator->pmnListMoveUpClick(Sender); }
void TfrmPhoto::pmnListMoveDownClick(QObject* Sender) { FNavigator->pmnListMoveDownClick(Sender); }
void TfrmPhoto::pmnListDeleteClick(QObject* Sender) { FNavigator->pmnListDeleteClick(Sender); }
void TfrmPhoto::pmnListDeleteRepeatClick(QObject* Sender) { FNavigator->pmnListDeleteRepeatClick(Sender); }
void TfrmPhoto::NonShortCut1Click(QObject*) {}
void TfrmPhoto::NonShortCut2Click(QObject*) {}
void TfrmPhoto::NonShortCut3Click(QObject*) {}
void TfrmPhoto::NonShortCut4Click(QObject*) {}
void TfrmPhoto::NonShortCut5Click(QObject*) {}
void TfrmPhoto::UpdateDirListExtent() { FNavigator->UpdateDirListExtent(); }
void TfrmPhoto::ClearDirListExtent() { FNavigator->ClearDirListExtent(); }
void TfrmPhoto::pmnVolumeClick(QObject* Sender) { FNavigator->pmnVolumeClick(Sender); }
void TfrmPhoto::pnlBGMBtnMouseMove(QObject*) { ScreenCursorDefault(); }

// ---- What the options dialog asks of the folder navigator --------------------------------------

bool TfrmPhoto::DirNavigatorVisible() const { return FNavigator && FNavigator->DirShown(); }
void TfrmPhoto::pmnDirListClick() { pmnDirListClick(nullptr); }
void TfrmPhoto::SetDirNavigatorHeight(int height) { FNavigator->SetDirPanelHeight(height); }
void TfrmPhoto::ScrollDirNavigatorToSelection() { FNavigator->SelectCurrentFolder(true); }

// ---- Folder search ---------------------------------------------------------------------------------

void TfrmPhoto::pmnSearchDirClick(QObject*)
{
    if (!frmPOption || frmPOption->ListBox2->count() == 0)
        return;
    ReleaseTopMost();
    if (!SearchDlg)
        SearchDlg = new TSearchDlg(*this);
    if (SearchDlg->isVisible())
        SearchDlg->RefreshFolderList();
    SearchDlg->show();
    SearchDlg->raise();
    if (WindowBackend* windows = Svc().Windows)
        windows->SetTopmost(*SearchDlg, true);
    SetTrayAutoPopup(false);
}

// ---- Shared steps ----------------------------------------------------------------------------------

void TfrmPhoto::ScreenCursorDefault()
{
    if (FCursorHider) {
        delete FCursorHider;
        FCursorHider = nullptr;
        FSlideRecord.CursorHidden = false;
    }
}

bool TfrmPhoto::ShowFolderOfList(const std::string& Folder, std::vector<std::string> Names, QObject* Sender)
{
    // While organising, the folder goes to the top of the shown side's history and shows there,
    // whether the navigator or the search chose it.
    if (pmnFileEdit->Checked()) {
        OrganiseShowFolderFromList(Folder);
        return FileListBox1.Directory() == NormalisedFolder(Folder);
    }
    FileListBox1.Assign(Folder, std::move(Names));
    FileListBox1.SetItemIndex(0);
    if (frmPOption && TimerP->Enabled() && frmPOption->RadioButton13->isChecked())
        DrawFromFreshBag(StepModels(), frmPOption->RadioButton4->isChecked(), CurrentRandom());
    FGFile = FileListBox1.FileName();
    if (!DisplayPicture())
        return false;
    StepTail(Sender, true);
    return true;
}

} // namespace lumadesk
