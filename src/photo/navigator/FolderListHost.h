#pragma once
// What both the navigator lists and the folder search need of the main window: the window itself,
// the options' live folder list, and showing a folder of that list.
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace lumadesk {

class TOptionState;

class TFolderListHost {
public:
    virtual ~TFolderListHost() = default;

    // The main window: the parent of the part, and the window kept on top.
    virtual QWidget* Window() const = 0;
    // The options' live lists and switches; null while there is no options dialog.
    virtual TOptionState* Options() const = 0;
    // The mouse cursor a full-screen slideshow hid shows again.
    virtual void ScreenCursorDefault() = 0;
    // Shows the first of Names that can be shown, the pictures of Folder, entry FolderIndex of
    // the folder list (which it selects); false when none could be shown: the folder shown
    // before, and its entry, are current again.
    virtual bool ShowFolderOfList(int FolderIndex, const std::string& Folder, std::vector<std::string> Names,
        QObject* Sender) = 0;
};

} // namespace lumadesk
