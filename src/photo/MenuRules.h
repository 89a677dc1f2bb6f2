#pragma once
// Which items of the main menu show each time it opens. The rules read a handful of facts about
// the window (slideshow, display mode, picture, options, menu checks, navigator panels) and give
// the visible and enabled states to put on the items they decide; every other item keeps the
// state it had, so what an earlier opening or a command left stays until a rule changes it.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

// The state block of an opening: W window, W0 window without a picture, WS window with a
// slideshow, F maximised (full screen or actual size), FO actual size, FS maximised with a
// slideshow.
enum class TMenuState { W, W0, WS, F, FO, FS };

// Slideshow and maximised choose the block; a window without a picture is W0 and a maximised
// window in actual-size mode is FO.
TMenuState ChooseMenuState(bool Slideshow, bool Maximised, bool NoPicture, bool ActualSize);

struct TMenuRuleInput {
    TMenuState State = TMenuState::W;
    bool MultiInstance = false;   // M: several instances allowed
    bool Organising = false;      // E: organising mode (pmnFileEdit checked)
    bool RandomEffect = false;    // R: random colour effect in slideshows
    bool Music = false;           // B: background music in use
    bool PlayerStopped = true;    // T: the music player is stopped (or there is none)
    bool PhotoStyle = false;      // P: white-frame or frameless photo style checked
    bool Layered = false;         // L: the desktop can show translucent windows
    bool Minimised = false;
    bool NaviChecked = false;     // pmnNaviP
    bool ThumbChecked = false;    // pmnThumb
    bool SaverChecked = false;    // pmnLSaverMode
    bool ClickThroughChecked = false; // pmnAlphaTrans
    bool SlidePanelVisible = false;   // the music navigator panel
    bool DirPanelVisible = false;     // the folder navigator panel
    bool NoPicture = false;           // no picture on screen, in any display mode
};

// What a rule puts on one item; an empty side is left as it is.
struct TItemChange {
    std::optional<bool> Visible;
    std::optional<bool> Enabled;
    std::optional<bool> Checked;
    friend bool operator==(const TItemChange&, const TItemChange&) = default;
};

struct TMenuRuleResult {
    std::map<std::string, TItemChange> Items; // by item name; items not listed are left alone
    std::string MinPCaption;                  // the caption of pmnMinP for this opening
};

inline constexpr const char kMinimiseCaption[] = "最小化(&T)";
inline constexpr const char kRestoreCaption[] = "Standを元に戻す(&R)";

class TPopupMenu;
TMenuRuleResult MainMenuRules(const TMenuRuleInput& In);

// The main-menu items whose commands the program does not have yet. Whatever the state block
// says, they are offered disabled and never ticked, so that neither the menu nor a key claims
// what the program does not do. Building a command means deleting its item's name here.
const std::vector<std::string>& NotYetBuiltItems();
bool IsNotYetBuilt(const std::string& Name);
// Takes the check off every not-yet-built item of the menu (what the settings may have put there).
void UntickNotYetBuiltItems(TPopupMenu& Menu);

// Puts a result on the main menu: the items by name (visible, enabled, checked), and pmnMinP's
// caption.
void ApplyMenuRuleResult(TPopupMenu& Menu, const TMenuRuleResult& Result);

} // namespace lumadesk
