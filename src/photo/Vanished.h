#pragma once
// A picture or folder that went away under the window (moved or deleted by another program):
// which picture of what is left comes next, what the user is told, and telling it once.
#include "photo/Stepping.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QObject;

namespace lumadesk {

// A picture path the window holds whose file is no longer there ("" is no picture, not gone).
bool PictureGone(const std::string& Path);

// The picture to show in place of one that went away: the first of the folder's remaining
// names that comes after it in name order, wrapping to the first; -1 when none remains.
int NextRemainingPicture(const std::vector<std::string>& Names, const std::string& GoneName);

// What follows the vanished folder's message.
enum class TAfterVanished {
    NextFolder,       // the next folder of the list shows
    NothingLeft,      // nothing else to show
    SlideshowStopped, // nothing else to show; the slideshow stopped
};

// The messages: the shown picture went away (the folder's remaining pictures follow), and the
// shown folder went away (Exists false) or lost its last picture.
std::string VanishedPictureText(const std::string& File);
std::string VanishedFolderText(const std::string& Folder, bool Exists, TAfterVanished After);
// A folder of the list that cannot be read (a permission, a mount): passed over, its entry kept.
std::string UnreadableFolderText(const std::string& Folder);

// Tells about a path only the first time it is met in a row, so that a vanished picture or
// folder is told once however often the window meets it.
class TVanishedNotice {
public:
    bool FirstTime(const std::string& Path);

private:
    std::string last_;
};

// The window's part for a picture or folder that went away under it: says once what went (a
// notice that does not wait in a slideshow) and shows what is still there — the folder's next
// remaining picture (in a random slideshow: the folder is read again and the step draws once
// more), else the first of the next usable folder of the list; with nothing left a slideshow
// stops and, when the picture on screen went too, the folder shows as it is now: no picture, and
// nothing that tells of one. The window lends it what it needs as hooks.
class TVanishedWatch {
public:
    struct Hooks {
        std::function<std::string()> ShownFile;  // the picture the window names
        std::function<std::string()> LoadedFile; // the picture on screen
        std::function<bool()> SlideshowRunning;
        // Tells Text over a running show in a notice that leaves by itself (TShowNotice).
        std::function<void(const std::string& Text)> ShowNotice;
        std::function<void()> StopSlideshow;
        // A slideshow in random order runs: its next picture is drawn, not the name-order one.
        std::function<bool()> DrawsAtRandom;
        // Points the window's list at the folder read again, selecting nothing.
        std::function<void(const std::string& Folder, std::vector<std::string> Names)> ReadFolderAgain;
        // Shows picture `Index` of `Names`, the folder read again; false when it could not show.
        std::function<bool(const std::string& Folder, std::vector<std::string> Names, int Index, QObject* Sender)>
            ShowInFolder;
        // Shows the folder read again as it is, with no picture on screen.
        std::function<void(const std::string& Folder, std::vector<std::string> Names, QObject* Sender)>
            ShowWithoutPicture;
        // The next usable folder of the folder list after its current one, if any; the folders
        // passed over because they could not be read are added to Unreadable.
        std::function<std::optional<TUsableFolder>(std::vector<std::string>& Unreadable)> NextUsableFolder;
        // Makes that folder the list's current one and shows it.
        std::function<bool(TUsableFolder Found, QObject* Sender)> ShowListFolder;
    };
    explicit TVanishedWatch(Hooks hooks) : hooks_(std::move(hooks)) {}

    // Gone: the shown picture, or the one a step chose, whose file is missing. Returns whether a
    // picture was shown (false in a random slideshow whose folder still holds pictures: the
    // caller draws again).
    bool GoOn(const std::string& Gone, QObject* Sender);
    // Before the menu opens or a key meets it: the shown picture is still there, or GoOn. Returns
    // whether another picture now shows in its place.
    bool CheckShownPicture(QObject* Sender);
    // Folders of the list passed over because they could not be read: each is told once in a
    // show (and once between shows), as a folder that went.
    void TellUnreadable(const std::vector<std::string>& Folders);
    // A show ended or starts: what it told may be told again.
    void ShowEnded();

private:
    // Tells about a path the first time it is met in a row: over a running slideshow in a
    // notice that leaves by itself, otherwise in a box that waits.
    void Tell(const std::string& Path, const std::string& Text, bool Slideshow);
    void Say(const std::string& Text, bool Slideshow);

    Hooks hooks_;
    TVanishedNotice notice_;
    std::set<std::string> unreadableTold_;
};

} // namespace lumadesk
