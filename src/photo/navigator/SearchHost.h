#pragma once
// What the folder search dialog reads from the main window and asks of it, and nothing more. The
// window hands the dialog one of these; the folder list itself is the options' (Options()).
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace lumadesk {

class TOptionState;

class TSearchHost {
public:
    virtual ~TSearchHost() = default;

    // The main window: the dialog's parent, put back on top when the dialog closes.
    virtual QWidget* Window() const = 0;
    // The options' live folder list; null while there is no options dialog.
    virtual TOptionState* Options() const = 0;
    // The window is kept on top while the dialog shows: full screen, actual size or the
    // always-on-top menu item.
    virtual bool KeptOnTop() const = 0;

    virtual void ScreenCursorDefault() = 0;
    virtual void SetTrayAutoPopup(bool On) = 0;
    // Shows the first of Names, the pictures of Folder, a folder of the folder list (already
    // selected there); false when the picture could not be shown.
    virtual bool ShowFolderOfList(const std::string& Folder, std::vector<std::string> Names, QObject* Sender) = 0;
};

} // namespace lumadesk
