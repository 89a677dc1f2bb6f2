#pragma once
// The navigator beside the full-screen picture: the folder list (ListBoxDir on pnlListBoxDir) or,
// while a slideshow plays music, the music list (ListBoxSlide on pnlListBoxSlide) with the music
// buttons below it (pnlBGMBtn). The lists mirror the options dialog's folder and music lists,
// which stay the source of truth: every edit here is made there and written to the list file.
//
// The window's handlers of the same names call into this part; it reads the window's state
// (slideshow, display mode, menus, player) and runs the window's own commands where a list
// click asks for them, all through its host (NavigatorHost.h).
#include "settings/LabelTexts.h"
#include "photo/navigator/NavigatorHost.h"
#include "photo/navigator/NavigatorRules.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListView;
class QStringListModel;
class QToolButton;
class QWidget;

namespace lumadesk {

class TTimer;
class TNavigatorDelegate;

class TNavigator : public QObject {
    Q_OBJECT
public:
    // Makes the panels (hidden) on `area`, the window's picture area.
    TNavigator(TNavigatorHost& host, QWidget* area);
    ~TNavigator() override;

    // ---- Controls ----
    QFrame* pnlListBoxDir = nullptr;
    QListView* ListBoxDir = nullptr;
    QFrame* pnlListBoxSlide = nullptr;
    QListView* ListBoxSlide = nullptr;
    QFrame* pnlBGMBtn = nullptr;
    QToolButton* sbtnBGMPlay = nullptr;
    QToolButton* sbtnBGMPause = nullptr;
    QToolButton* sbtnBGMStop = nullptr;
    QToolButton* sbtnBGMNext = nullptr;
    QLabel* Label8 = nullptr; // "BGM Control Button"
    QLabel* Label9 = nullptr; // the play state
    TTimer* TimerName = nullptr; // 200 ms: title scroll and pause blink

    // The scroll offset and blink phase of the current track's title.
    TTitleScroll FTitle;

    bool DirShown() const;
    bool MusicShown() const;
    // The left edge and width of the panel the picture makes room for: the music panel when it
    // shows, else the folder panel's place (both lie in one column of one width).
    int PanelLeft() const;
    int PanelWidth() const;

    // ---- What the window's handlers run ----
    void LayoutNavigatorLists();
    void pmnNaviPClick(QObject* Sender);
    void pmnDirListClick(QObject* Sender);
    void pmnMusicListClick(QObject* Sender);
    void pmnScrollClick(QObject* Sender);
    void TimerNameTimer(QObject* Sender);
    void ListBoxDirClick(int Index);
    void ListBoxSlideClick(int Index);
    void pmnListMoveUpClick(QObject* Sender);
    void pmnListMoveDownClick(QObject* Sender);
    void pmnListDeleteClick(QObject* Sender);
    void pmnListDeleteRepeatClick(QObject* Sender);
    void UpdateDirListExtent();
    void ClearDirListExtent();
    void SetDirPanelHeight(int Height);

    // The folder navigator selects the folder list's current entry; with ScrollTop it is scrolled
    // to the top of the list.
    void SelectCurrentFolder(bool ScrollTop);
    // The organising mode's last entry, for a shown folder that is not registered.
    void SelectUnregisteredEntry();
    // The folder navigator's entries are built again from the folder list.
    void RebuildDirEntries();

    // ---- What the music asks of the navigator ----
    // Label9 and the buttons follow the player.
    void ShowMusicState(const QString& Text, TPlayState State);
    void MusicPaused();
    void MusicResumed();
    void MusicStopped();
    // A track of the music list started (by the slideshow, the next-track command or the track
    // end): the music navigator selects it, scrolls it to the top when it shows, and repaints.
    void TrackStarted(int Index, bool EnableTitle);
    void RepaintSlide();
    // The slideshow start and stop: the folder list gives way to the music list and back.
    void SlideshowStarted();
    void SlideshowStopped();

    // The width of the current track's entry on the music list, in pixels.
    int CurrentTitleWidth() const;

    // The desktop's sound mixer: whether a program is installed, and starting it. The defaults
    // look on PATH and start it detached; tests put recorders here.
    std::function<bool(const std::string& Program)> ProgramInstalled;
    std::function<bool(const std::string& Program)> StartProgram;
    void pmnVolumeClick(QObject* Sender);

    // The lists' fonts and colours and the music control's colours, from the window's controls
    // (the options dialog's OK changes them).
    void ApplyLook();

private:
    friend class TNavigatorDelegate;
    // The options' live lists and switches; null while there is no options dialog.
    TOptionState* Options() const { return FHost.Options(); }
    void SelectRow(QListView* List, int Row, bool ScrollTop);
    int CurrentRow(const QListView* List) const;
    void FillSlideEntries();
    void HideMusicPanel();
    void SetButtons(TPlayState State);
    void MoveEntry(int Delta);
    void SaveFolderList();
    void SaveMusicList();
    void RefreshSearch();
    // The folder list changed: it is stored, shown again and searched again.
    void FolderListChanged();
    // Shows the next folder, then drops the folder list's entry at Index.
    void DeleteFolderEntry(int Index, QObject* Sender);
    void ShowListFolder(int Index);
    QWidget* FocusTarget() const;

    TNavigatorHost& FHost;
    QWidget* FArea;
    QStringListModel* FDirModel = nullptr;
    QStringListModel* FSlideModel = nullptr;
    TNavigatorDelegate* FDirDelegate = nullptr;
    TNavigatorDelegate* FSlideDelegate = nullptr;
    bool FSyncing = false; // the selection is set by the program: no click
    int FDirPanelHeight = -1; // a height the options asked for; -1: the layout's
};

} // namespace lumadesk
