#pragma once
// A picture or folder that went away under the window (moved or deleted by another program):
// which picture of what is left comes next, what the user is told, and telling it once.
#include <string>
#include <vector>

namespace lumadesk {

// A picture path the window holds whose file is no longer there ("" is no picture, not gone).
bool PictureGone(const std::string& Path);

// The picture to show in place of one that went away: the first of the folder's remaining
// names that comes after it in name order, wrapping to the first; -1 when none remains.
int NextRemainingPicture(const std::vector<std::string>& Names, const std::string& GoneName);

// What follows the vanished folder's message.
enum class TAfterVanished {
    NextFolder,       // the next folder of the list shows
    NothingLeft,      // nothing else to show; the picture stays
    SlideshowStopped, // nothing else to show; the slideshow stopped
};

// The messages: the shown picture went away (the folder's remaining pictures follow), and the
// shown folder went away (Exists false) or lost its last picture.
std::string VanishedPictureText(const std::string& File);
std::string VanishedFolderText(const std::string& Folder, bool Exists, TAfterVanished After);

// Tells about a path only the first time it is met in a row, so that a vanished picture or
// folder is told once however often the window meets it.
class TVanishedNotice {
public:
    bool FirstTime(const std::string& Path);

private:
    std::string last_;
};

} // namespace lumadesk
