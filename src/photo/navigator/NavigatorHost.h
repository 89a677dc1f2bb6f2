#pragma once
// What the navigator lists read from the main window and ask of it, and nothing more. The window
// hands the navigator one of these; the folder and music lists themselves are the options'
// (Options()), which stay their source of truth.
#include "photo/MusicOrder.h"
#include "photo/navigator/FolderListHost.h"
#include "photo/ShuffleBag.h"
#include "settings/LabelTexts.h"
#include "settings/PhotoSettings.h"

#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QObject;
class QPoint;
class QWidget;

namespace lumadesk {

class TNavigatorHost : public TFolderListHost {
public:
    // ---- What the navigator reads ----
    // The lists' fonts and colours, and the colours of a selected entry.
    virtual const TPhotoControlValues& ControlValues() const = 0;
    virtual const TPhotoFields& Fields() const = 0;
    // The window's mode (full screen, actual size) and the monitor that shows it.
    virtual bool IsMaximised() const = 0;
    virtual bool OriginalSizeMode() const = 0;
    virtual QRect MonitorBounds() const = 0;
    // A running slideshow, its player and the text of the window's play state label.
    virtual bool SlideshowRunning() const = 0;
    virtual TPlayState MusicPlayState() const = 0;
    virtual QString MusicStateText() const = 0;
    // The ticks of the navigator, thumbnail strip, organising and title scroll menu items.
    virtual bool NavigatorChecked() const = 0;
    virtual bool ThumbStripChecked() const = 0;
    virtual bool OrganiseChecked() const = 0;
    virtual bool TitleScrollChecked() const = 0;
    // While organising, the navigator lists a shown folder that is not registered as its last entry.
    virtual bool OrganiseUnregisteredEntryListed() const = 0;
    // The commands the navigator passes on as Sender: the folder list, slideshow and list delete
    // menu items.
    virtual QObject* DirListCommand() const = 0;
    virtual QObject* SlideshowCommand() const = 0;
    virtual QObject* ListDeleteCommand() const = 0;

    // ---- The window's commands the navigator runs ----
    virtual void ShowInformation(const std::string& Text) = 0;
    // The music buttons.
    virtual void MusicPauseClick(QObject* Sender) = 0;
    virtual void MusicStopClick(QObject* Sender) = 0;
    virtual void NextMusicClick(QObject* Sender) = 0;
    // The window's handlers of a click on a list entry and of the title timer.
    virtual void ListBoxDirClick(int Index) = 0;
    virtual void ListBoxSlideClick(int Index) = 0;
    virtual void TimerNameTimer(QObject* Sender) = 0;
    // The list menu: its keys while `List` has the focus, and opening it at a screen point.
    virtual void SetListMenu(QWidget* List) = 0;
    virtual void PopupListMenu(QPoint At, QWidget* List) = 0;
    // Display.
    virtual void MaxModeClick(QObject* Sender) = 0;
    virtual bool DisplayPicture() = 0;
    virtual void LayoutPaintBox() = 0;
    virtual void UpdateLabels(QObject* Sender) = 0;
    virtual void CloseThumbStrip(QObject* Sender) = 0;
    virtual void HideMusicListCommand() = 0;
    // Folders.
    virtual void NextDirClick(QObject* Sender) = 0;
    virtual void OrganiseShowFolderFromList(const std::string& Folder) = 0;
    // The folder search dialog, where it shows, takes the changed folder list.
    virtual void RefreshSearch() = 0;

    // ---- The slideshow's music ----
    // The track played last, the track to play next (-1: none yet) and the tracks not drawn yet.
    virtual std::string& MusicFile() = 0;
    virtual int& NextTrack() = 0;
    virtual TShuffleBag& TrackBag() = 0;
    virtual TMusicOrder MusicOrder() const = 0;
    // Plays MusicFile() when the music is on and the track can be played; false otherwise.
    virtual bool PlayMusicFile() = 0;
    // The music timer runs (it starts the next track when the player stops).
    virtual void StartMusicTimer() = 0;
    // The play state label and the buttons follow the player.
    virtual void ShowMusicState() = 0;
};

} // namespace lumadesk
