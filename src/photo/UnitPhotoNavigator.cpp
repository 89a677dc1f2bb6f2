// The navigator lists beside the full-screen picture, the list menu, the music buttons' panel and
// the folder search command. The work is done by TNavigator and TSearchDlg, which reach the window
// through TPhotoNavigatorHost.
#include "photo/UnitPhoto.h"

#include "photo/foldershow/FolderShower.h"
#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "photo/navigator/NavigatorHost.h"
#include "photo/navigator/SearchDlg.h"
#include "photo/navigator/SearchHost.h"
#include "platform/MenuQt.h"
#include "platform/Services.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace lumadesk {

// What the navigator lists and the folder search read from the window and ask of it.
class TfrmPhoto::TPhotoNavigatorHost : public QObject, public TNavigatorHost, public TSearchHost {
public:
    explicit TPhotoNavigatorHost(TfrmPhoto& form) : f(form) {}

    QWidget* Window() const override { return &f; }
    TOptionState* Options() const override { return f.Options(); }
    const TPhotoControlValues& ControlValues() const override { return f.FControlValues; }
    const TPhotoFields& Fields() const override { return f; }
    QRect MonitorBounds() const override { return f.MonitorBounds(); }
    bool IsMaximised() const override { return f.IsMaximised(); }
    bool OriginalSizeMode() const override { return f.OriginalSizeMode; }
    bool SlideshowRunning() const override { return f.TimerP->Enabled(); }
    bool NavigatorChecked() const override { return f.pmnNaviP->Checked(); }
    bool ThumbStripChecked() const override { return f.pmnThumb->Checked(); }
    bool OrganiseChecked() const override { return f.pmnFileEdit->Checked(); }
    bool TitleScrollChecked() const override { return f.pmnScroll->Checked(); }
    bool OrganiseUnregisteredEntryListed() const override { return f.OrganiseUnregisteredEntryListed(); }
    TPlayState MusicPlayState() const override { return f.MusicPlayState(); }
    QString MusicStateText() const override { return f.lblState->text(); }
    QObject* DirListCommand() const override { return f.pmnDirList; }
    QObject* SlideshowCommand() const override { return f.pmnSlideP; }
    QObject* ListDeleteCommand() const override { return f.pmnListDelete; }
    bool KeptOnTop() const override { return f.IsMaximised() || f.OriginalSizeMode || f.pmnZenmemP->Checked(); }

    void ScreenCursorDefault() override { f.ScreenCursorDefault(); }
    void ShowInformation(const std::string& Text) override { f.ShowInformation(Text); }
    void SetTrayAutoPopup(bool On) override { f.SetTrayAutoPopup(On); }
    void MusicPauseClick(QObject* Sender) override { f.pmnBGMPauseClick(Sender); }
    void MusicStopClick(QObject* Sender) override { f.pmnBGMStopClick(Sender); }
    void NextMusicClick(QObject* Sender) override { f.pmnNextMusicPClick(Sender); }
    void ListBoxDirClick(int Index) override { f.ListBoxDirClick(Index); }
    void ListBoxSlideClick(int Index) override { f.ListBoxSlideClick(Index); }
    void TimerNameTimer(QObject* Sender) override { f.TimerNameTimer(Sender); }
    void SetListMenu(QWidget* List) override
    {
        if (f.FShortcutDispatcher)
            f.FShortcutDispatcher->SetPopupMenu(List, f.PopupMenuList);
    }
    void PopupListMenu(QPoint At, QWidget* List) override { PopupMenuAt(*f.PopupMenuList, At, List); }
    void MaxModeClick(QObject* Sender) override { f.pmnMaxModeClick(Sender); }
    bool DisplayPicture() override { return f.DisplayPicture(); }
    void LayoutPaintBox() override { f.LayoutPaintBox(); }
    void UpdateLabels(QObject* Sender) override { f.UpdateLabels(Sender); }
    void CloseThumbStrip(QObject* Sender) override { f.sbtnThumbCloseClick(Sender); }
    void HideMusicListCommand() override { f.pmnMusicList->SetVisible(false); }
    void NextDirClick(QObject* Sender) override { f.pmnNextDirClick(Sender); }
    bool ShowFolderOfList(int FolderIndex, const std::string& Folder, std::vector<std::string> Names,
        QObject* Sender) override
    {
        return f.FFolderShower->ShowFolderOfList(FolderIndex, Folder, std::move(Names), Sender);
    }
    void OrganiseShowFolderFromList(const std::string& Folder) override { f.OrganiseShowFolderFromList(Folder); }
    void RefreshSearch() override
    {
        if (f.SearchDlg && f.SearchDlg->isVisible())
            f.SearchDlg->RefreshFolderList();
    }

    std::string& MusicFile() override { return f.FMFile; }
    int& NextTrack() override { return f.BGMIndex; }
    TShuffleBag& TrackBag() override { return f.ListBoxBGMTmp; }
    TMusicOrder MusicOrder() const override { return f.MusicOrderOfOptions(); }
    bool PlayMusicFile() override { return f.MusicOn() && f.TrackPlayable(f.FMFile) && f.OpenAndPlay(true); }
    void StartMusicTimer() override { f.TimerBGM->SetEnabled(true); }
    void ShowMusicState() override { f.ShowMusicState(); }

private:
    TfrmPhoto& f;
};

void TfrmPhoto::CreateNavigator()
{
    FNavigatorHost = new TPhotoNavigatorHost(*this);
    FNavigator = new TNavigator(*FNavigatorHost, ScrollBox1->Client());
    FNavigatorHost->setParent(this); // goes after the navigator that calls it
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
    if (!Options() || Options()->FolderListBox()->count() == 0)
        return;
    ReleaseTopMost();
    if (!SearchDlg)
        SearchDlg = new TSearchDlg(*FNavigatorHost);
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
    // The hand of an edge of the picture is the picture area's cursor, which the navigator, the
    // strip and the organising panel on that area would show as their own.
    if (ScrollBox1->testAttribute(Qt::WA_SetCursor))
        ScrollBox1->unsetCursor();
    if (FCursorHider) {
        delete FCursorHider;
        FCursorHider = nullptr;
        FSlideRecord.CursorHidden = false;
    }
}

} // namespace lumadesk
