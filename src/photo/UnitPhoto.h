#pragma once
// The photo-stand main window.
#include "photo/PhotoMenus.h"
#include "photo/PhotoSettings.h"
#include "platform/AppPaths.h"

#include <QWidget>

namespace lumadesk {

class TShortcutDispatcher;
class TTimer;

class TfrmPhoto : public QWidget, public TPhotoMenus, public TPhotoFields {
    Q_OBJECT
public:
    // paths: the program folder and the settings file of this run.
    explicit TfrmPhoto(const AppPaths& paths, QWidget* parent = nullptr);
    ~TfrmPhoto() override;

    // The settings file: reads the main window's keys into the window, upgrades a file older
    // than 1.8, writes the main window's keys. A failed write is reported once and returns false.
    void LoadSettings();
    bool UpgradeSettings17();
    bool SaveSettings();

    const AppPaths& Paths() const { return FPaths; }

    // Slideshow timer; its interval comes from the settings (0: pictures change per track).
    TTimer* TimerP = nullptr;

    // What the settings put into controls and menus. Values whose control is applied from here
    // (window bounds, menu checks, timer) are refreshed from the window before each save; the
    // others (label and list fonts and colours, folder histories, random effects) are held here
    // for the controls that show them.
    TPhotoControlValues FControlValues;

    // Menu keys of this window and its controls.
    TShortcutDispatcher* FShortcutDispatcher = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ApplyControlValues();
    void CollectControlValues();

    AppPaths FPaths;
};

extern TfrmPhoto* frmPhoto;

} // namespace lumadesk
