#pragma once
// The photo-stand main window.
#include "photo/PhotoMenus.h"

#include <QWidget>

namespace lumadesk {

class TShortcutDispatcher;

class TfrmPhoto : public QWidget, public TPhotoMenus {
    Q_OBJECT
public:
    explicit TfrmPhoto(QWidget* parent = nullptr);
    ~TfrmPhoto() override;

    // Menu keys of this window and its controls.
    TShortcutDispatcher* FShortcutDispatcher = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

extern TfrmPhoto* frmPhoto;

} // namespace lumadesk
