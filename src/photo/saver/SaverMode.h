#pragma once
// The saver mode: while it is on, the idle poll starts a full-screen slideshow once the desktop
// has been idle for the chosen minutes; during that slideshow an application-wide input filter
// ends it, or asks for the password first. The desktop's own screen saver is held off while the
// mode is on, and (with the option for it) while any slideshow runs.
#include "photo/saver/SaverRules.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace lumadesk {

class ScreenSaverHold;
class TMenuItem;
class TTimer;

class TSaverMode : public QObject {
    Q_OBJECT
public:
    // What the mode reads of the main window and the options at each use.
    struct TInput {
        TIdlePoll Poll;                // all but IdleMs
        bool SaverChecked = false;     // pmnLSaverMode
        int StopMethod = 2;            // cbSelectStop
        std::string StopMethodText = "マウス or キーボード";
        bool UsePassword = false;      // chkUsePWD
        bool PasswordStored = false;   // the options dialog knows a stored password (FPassword)
        bool MusicUsed = false;        // CheckBox1 and not chkNonBGM
        std::string SettingsFile;      // where the password is stored
        std::string KnownPassword;     // FPassword
    };
    struct Hooks {
        std::function<TInput()> Input;
        std::function<void()> ToggleSlideshow;  // pmnSlidePClick
        std::function<void()> ReleaseTopMost;   // around the password dialog
        std::function<void()> RestoreTopMost;
        std::function<void(const std::string&)> PasswordRewritten; // FPassword := the new hash
    };

    // item: pmnLSaverMode; window: the main window, parent of the password dialog.
    TSaverMode(TMenuItem* item, QWidget* window, Hooks hooks);
    ~TSaverMode() override;

    TTimer* TimerLSaverOn = nullptr; // the idle poll, every second while the mode waits
    bool IdleLibLoaded = false;      // the idle count answered when the poll started
    // Where the pointer was when the saver-mode slideshow started (-1: none yet).
    int FSaverCursorX = -1;
    int FSaverCursorY = -1;
    // When the password dialog closed without the right password; none after a start or stop.
    std::optional<std::int64_t> FPasswordCloseTick;

    // pmnLSaverModeClick after the item toggled its check; fromItem: the user chose the item (the
    // questions are asked only then).
    void ItemClick(bool fromItem);
    // The idle poll on, when the desktop tells the idle time (else reported, item unchecked).
    void StartSaverMode();
    void StopSaverMode();
    void TimerLSaverOnTimer();

    // The slideshow's switches: the input filter (with the pointer position and grace of a new
    // saver-mode slideshow when it goes on) and the desktop saver held off for the slideshow.
    void SetInputFilter(bool on, QPoint cursor);
    bool InputFilterInstalled() const { return FFilterInstalled; }
    void HoldForSlideshow(bool on);
    bool PasswordShowing() const { return FPasswordShowing; }

    // The filter itself: true when the event is consumed.
    bool SaverInputFilter(QObject* watched, QEvent* event);
    // Shows the password dialog (modal, through the modal seam); the right password stops the
    // slideshow, anything else puts the filter back with a second's grace.
    void ShowPasswordDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InstallFilter();
    void RemoveFilter();
    void Act(TSaverAction action);

    TMenuItem* FItem;
    QWidget* FWindow;
    Hooks FHooks;
    bool FFilterOn = false;        // the slideshow wants the filter (off while the password dialog shows)
    bool FFilterInstalled = false;
    bool FPending = false;         // a stop or the password question is posted
    bool FPasswordShowing = false;
    std::unique_ptr<ScreenSaverHold> FModeHold;
    std::unique_ptr<ScreenSaverHold> FSlideshowHold;
};

} // namespace lumadesk
