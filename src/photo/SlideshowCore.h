#pragma once
// The slideshow's rules that need no window: the timer interval, what the start/stop command
// does in each state, the options and menu states a start switches and a stop gives back, and
// the timer step with the hide-picture change, which waits on the clock instead of sleeping.
#include "platform/Menu.h"

#include <functional>
#include <memory>
#include <string>

namespace lumadesk {

class Clock;
class TimerSlot;

// TimerP's interval in ms: the up-down value in seconds (unit 0) or minutes (unit 1) while
// pictures change by time; 0, a timer that never fires, while they change per music track.
int SlideInterval(bool byTime, int upDownPosition, int unitIndex);

// What pmnSlidePClick does. A folder without pictures refuses a start, but a running slideshow
// can always be stopped.
enum class TSlideToggle { Nothing, Start, Stop };
TSlideToggle SlideToggle(bool running, int pictureCount);

inline constexpr const char* kSlideStartCaption = "スライドショー開始(&S)";
inline constexpr const char* kSlideStartHint = "スライドショー開始(&S)|スライドショーを開始";
inline constexpr const char* kSlideStopCaption = "スライドショー停止(&S)";
inline constexpr const char* kSlideStopHint = "スライドショー停止(&S)|スライドショーを停止";

// The states a slideshow start switches. The defaults are the window's design values.
struct TSlideshowSwitches {
    // Options dialog (in saver mode without music: music off, pictures by time).
    bool CheckBox1 = false;     // use music
    bool RadioButton10 = true;  // pictures change by time
    bool RadioButton11 = false; // pictures change per track
    // Menus.
    bool RandomEfectEnabled = true; // pmnRandomEfect
    bool RandomEfectVisible = false;
    bool RandomEfectChecked = false;
    TShortCut MusicListShortCut; // pmnMusicList
    TShortCut DirListShortCut;   // pmnDirList
    std::string SlidePCaption = kSlideStartCaption;
    std::string SlidePHint = kSlideStartHint;
    // Window and desktop.
    bool PopupMenuRemoved = false;     // saver mode: the window has no pop-up menu
    bool InputFilterInstalled = false; // saver mode: SaverInputFilter watches the input
    bool CursorHidden = false;         // full screen: no mouse cursor over the window
    bool ScreenSaverInhibited = false; // CheckBox10: the desktop's screen saver is held off

    bool operator==(const TSlideshowSwitches&) const = default;
};

// What a start depends on.
struct TSlideshowStart {
    bool SaverMode = false;    // pmnLSaverMode checked
    bool NonBGM = false;       // chkNonBGM: no music in saver mode
    bool RandomEffect = false; // CheckBox5
    bool Full = false;         // FFull: slideshows always in full screen
    bool Maximised = false;    // the window is maximised before the start
    bool NoScreenSaver = false;// CheckBox10
};

// Whether the window is maximised once the start has run (FFull and saver mode go full screen).
bool MaximisedDuringSlideshow(const TSlideshowStart& start);

// What start sets, from the states before it.
TSlideshowSwitches StartSwitches(const TSlideshowSwitches& before, const TSlideshowStart& start);

// What stop sets: every state the start changed goes back to its value before the start; a state
// the start left alone keeps its current value (the user may have changed it meanwhile).
// `before` and `started` are the states before the start and right after it.
TSlideshowSwitches StopSwitches(const TSlideshowSwitches& current, const TSlideshowSwitches& before,
                                const TSlideshowSwitches& started);

// One slideshow timer step (TimerPTimer after FTimerStep := 1). In the hide-picture change of a
// maximised window the picture surface is hidden, the next picture is stepped to, and the
// surface shows again 500 ms later on the clock; the window stays responsive meanwhile. In a
// maximised saver-mode slideshow without the password dialog the window comes to the front.
inline constexpr int kHidePictureMs = 500;
inline constexpr int kHidePictureStyle = 2; // FChangeImageStyle: hide the picture

class TSlideshowTicker {
public:
    struct Hooks {
        std::function<void()> HidePicture;  // PaintBox1 hidden
        std::function<void()> NextPicture;  // pmnNextPClick with the timer as sender
        std::function<void()> ShowPicture;  // PaintBox1 shown
        std::function<void()> BringToFront; // the main window to the foreground
    };
    struct Tick {
        int ChangeImageStyle = 0; // FChangeImageStyle
        bool Maximised = false;
        bool SaverMode = false;       // pmnLSaverMode checked
        bool PasswordShowing = false; // the saver password dialog is showing
    };

    TSlideshowTicker(Clock& clock, Hooks hooks);
    ~TSlideshowTicker();
    TSlideshowTicker(const TSlideshowTicker&) = delete;
    TSlideshowTicker& operator=(const TSlideshowTicker&) = delete;

    void Step(const Tick& tick);
    // The change at the end of a music track: the next picture (behind the hidden surface in
    // the hide-picture change), and nothing of the timed step's saver-mode raise.
    void TrackChange(const Tick& tick);
    // The picture surface is hidden, waiting to show again.
    bool PictureHidden() const { return hidden_; }
    // Shows a hidden picture surface at once (slideshow stop, window close).
    void ShowNow();

private:
    void NextPicture(const Tick& tick);

    Hooks hooks_;
    std::unique_ptr<TimerSlot> showSlot_;
    bool hidden_ = false;
};

} // namespace lumadesk
