#pragma once
// What the folder search dialog reads from the main window and asks of it, and nothing more. The
// window hands the dialog one of these; the folder list itself is the options' (Options()).
#include "photo/navigator/FolderListHost.h"

namespace lumadesk {

class TSearchHost : public TFolderListHost {
public:
    // The window is kept on top while the dialog shows: full screen, actual size or the
    // always-on-top menu item.
    virtual bool KeptOnTop() const = 0;
    virtual void SetTrayAutoPopup(bool On) = 0;
};

} // namespace lumadesk
