#include "photo/MenuRules.h"

#include "platform/Menu.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace lumadesk {

namespace {

// One cell of the rule table.
enum Cell {
    Keep,         // left as it is
    Show,
    Hide,
    ShowUnlessE,  // shown unless organising
    ShowUnlessR,  // shown unless the random colour effect runs
    ShowIfB,      // shown with background music
    ShowIfBNotT,  // shown with background music while the player plays
    ShowUnlessM,  // shown unless several instances are allowed
    ShowUnlessEM, // shown unless organising or several instances
    ShowUnlessP,  // shown unless a photo style is checked
    ShowIfL,      // shown when the desktop can show translucency
};

// What a row sets: both sides, or the enabled side only (items that never show in the menu and
// exist for their shortcut, and the radio items of the translucent styles).
enum Sides { Both, EnabledOnly };

struct Row {
    std::vector<const char*> Names;
    Sides What;
    Cell Cells[6]; // W, W0, WS, F, FO, FS
};

const std::vector<Row>& Table()
{
    static const std::vector<Row> rows = {
        {{"pmnGraphic"}, Both, {Show, Show, Hide, Show, Show, Hide}},
        {{"pmnOpenP"}, Both, {Show, Show, Hide, ShowUnlessE, ShowUnlessE, Hide}},
        {{"pmnSave", "pmnClip", "pmnGFileProperty", "pmnFileEdit"}, Both, {Show, Hide, Hide, Show, Show, Hide}},
        {{"pmnNextP", "pmnLastP"}, EnabledOnly, {Show, Hide, Hide, Show, Show, Hide}},
        {{"pmnFilterEffect"}, Both, {Show, Hide, Show, Show, Show, Show}},
        {{"pmnNonEffect", "pmnGrayScale", "pmnSepia", "pmnRedFilter", "pmnYellowFilter", "pmnGreenFilter",
          "pmnCyanFilter", "pmnBlueFilter", "pmnMagentaFilter", "pmnQuarter1", "pmnQuarter2", "pmnCustomColor",
          "pmnRandomColor", "pmnNegaPosi", "pmnSol", "pmnWhiteBlack", "pmnWhiteBlack4", "pmnPost", "pmnRGChange",
          "pmnGBChange", "pmnBRChange"},
         Both,
         {Keep, Keep, ShowUnlessR, Keep, Keep, ShowUnlessR}},
        {{"pmnWallP", "pmnDisplayP", "pmnDeskP"}, Both, {Show, Hide, Hide, Show, Show, Hide}},
        {{"pmnBGM", "pmnBGMPause", "pmnNameMusic", "pmnState"}, Both, {Hide, Hide, ShowIfB, Hide, Hide, ShowIfB}},
        {{"pmnNextMusicP"}, EnabledOnly, {Hide, Hide, ShowIfB, Hide, Hide, ShowIfB}},
        {{"pmnBGMStop"}, Both, {Hide, Hide, ShowIfBNotT, Hide, Hide, ShowIfBNotT}},
        {{"pmnDir", "pmnSearchDir", "pmnViewP"}, Both, {Show, Hide, Show, Show, Show, Show}},
        {{"pmnNextDir", "pmnLastDir"}, Both, {Show, Hide, Show, ShowUnlessE, ShowUnlessE, Show}},
        {{"pmnMaxMode"}, Both, {Show, Hide, Show, Hide, Show, Hide}},
        {{"pmnOriginalMode"}, Both, {Show, Hide, Hide, Show, Hide, Hide}},
        {{"pmnPhotoMode"}, Both, {Hide, Hide, Hide, Show, Show, Show}},
        {{"pmnMinP"}, Both, {Show, Hide, Hide, Show, Show, Hide}},
        {{"pmnNaviMenuP", "pmnNaviP"}, Both, {Show, Hide, Show, ShowUnlessE, Show, Show}},
        {{"pmnMusicList"}, Both, {Hide, Hide, Hide, Hide, Hide, Show}},
        {{"pmnSlideP"}, Both, {Show, Hide, Show, ShowUnlessE, Hide, Show}},
        {{"pmnLSaverMode"}, Both, {ShowUnlessM, Hide, Hide, ShowUnlessEM, Hide, Hide}},
        {{"pmnStyle"}, Both, {Show, Hide, Show, Hide, Hide, Hide}},
        {{"pmnSize", "pmnZoomInP", "pmnZoomOutP", "pmnStandP"}, Both, {Show, Hide, Hide, Hide, Hide, Hide}},
        {{"pmnLeftTopP", "pmnLeftBottomP", "pmnRightTopP", "pmnRightBottomP"},
         EnabledOnly,
         {Show, Hide, Hide, Hide, Hide, Hide}},
        {{"pmnFrameP"}, Both, {ShowUnlessP, Hide, ShowUnlessP, Hide, Hide, Hide}},
        {{"pmnLabel", "pmnNameP", "pmnClockP"}, Both, {Show, Hide, Show, Show, Show, Show}},
        {{"pmnZenmemP", "pmnFixed"}, Both, {Show, Hide, Hide, Hide, Hide, Hide}},
        {{"pmnAlphaStyle"}, Both, {ShowIfL, Hide, ShowIfL, ShowIfL, ShowIfL, ShowIfL}},
        {{"pmnNonAlpha", "pmnAlpha", "pmnAlphaTrans"}, EnabledOnly, {ShowIfL, Hide, ShowIfL, ShowIfL, ShowIfL, ShowIfL}},
        {{"pmnStartUp"}, Both, {Show, Hide, Hide, Show, Show, Hide}},
        {{"pmnOption"}, Both, {Show, Hide, Hide, ShowUnlessE, Show, Hide}},
        {{"pmnCloseP"}, Both, {Show, Show, Show, Show, Show, Show}},
    };
    return rows;
}

// Items offered before their commands were built. Delete a name once its command works and the
// table above enables the item in the right states.
const std::vector<std::string> kNotYetBuilt = {
};

std::optional<bool> Evaluate(Cell cell, const TMenuRuleInput& In)
{
    switch (cell) {
    case Keep: return std::nullopt;
    case Show: return true;
    case Hide: return false;
    case ShowUnlessE: return !In.Organising;
    case ShowUnlessR: return !In.RandomEffect;
    case ShowIfB: return In.Music;
    case ShowIfBNotT: return In.Music && !In.PlayerStopped;
    case ShowUnlessM: return !In.MultiInstance;
    case ShowUnlessEM: return !In.Organising && !In.MultiInstance;
    case ShowUnlessP: return !In.PhotoStyle;
    case ShowIfL: return In.Layered;
    }
    return std::nullopt;
}

int Column(TMenuState State)
{
    return static_cast<int>(State);
}

class Changes {
public:
    explicit Changes(TMenuRuleResult& Result) : r_(Result) {}
    void Set(const char* Name, bool Shown, Sides What = Both)
    {
        TItemChange& c = r_.Items[Name];
        if (What == Both)
            c.Visible = Shown;
        c.Enabled = Shown;
    }
    void Set(std::initializer_list<const char*> Names, bool Shown)
    {
        for (const char* n : Names)
            Set(n, Shown);
    }
    void SetVisible(const char* Name, bool Shown) { r_.Items[Name].Visible = Shown; }

private:
    TMenuRuleResult& r_;
};

} // namespace

TMenuState ChooseMenuState(bool Slideshow, bool Maximised, bool NoPicture, bool ActualSize)
{
    if (Slideshow)
        return Maximised ? TMenuState::FS : TMenuState::WS;
    if (Maximised)
        return ActualSize ? TMenuState::FO : TMenuState::F;
    return NoPicture ? TMenuState::W0 : TMenuState::W;
}

TMenuRuleResult MainMenuRules(const TMenuRuleInput& In)
{
    TMenuRuleResult result;
    Changes set(result);
    const bool slideshow = In.State == TMenuState::WS || In.State == TMenuState::FS;

    // The state block. W0 is W with its own column laid over it; the W0 column names every row,
    // so its cells alone give the same result.
    const int column = Column(In.State);
    for (const Row& row : Table()) {
        const std::optional<bool> v = Evaluate(row.Cells[column], In);
        if (!v)
            continue;
        for (const char* name : row.Names)
            set.Set(name, *v, row.What);
    }

    // 1. A minimised window offers only its restore. The display-mode submenu that holds it
    //    stays, or the restore could not be reached.
    if (In.Minimised) {
        for (const Row& row : Table()) {
            if (row.Cells[Column(TMenuState::WS)] == ShowUnlessR)
                continue; // the effect items go with their hidden submenu
            for (const char* name : row.Names)
                set.Set(name, false, row.What);
        }
        set.Set({"pmnViewP", "pmnMinP"}, true);
        result.MinPCaption = kRestoreCaption;
    } else {
        result.MinPCaption = kMinimiseCaption;
    }

    // 2. The navigator's own items only with the navigator.
    if (!In.NaviChecked) {
        set.Set({"pmnScroll", "pmnVolume", "pmnMusicList", "pmnDirList"}, false);
        set.Set("pmnThumb", true);
    }
    // 3.
    set.Set("pmnChange", In.ThumbChecked);
    // 4. During a slideshow the navigator panel that shows decides the switches.
    if (slideshow) {
        set.Set("pmnThumb", false);
        if (In.SlidePanelVisible) {
            set.Set({"pmnScroll", "pmnVolume", "pmnDirList"}, true);
            set.Set("pmnMusicList", false);
        }
        if (In.DirPanelVisible) {
            set.Set({"pmnScroll", "pmnVolume", "pmnDirList"}, false);
            set.Set("pmnMusicList", In.Music);
        }
    }
    // 5.
    if (!slideshow && In.DirPanelVisible) {
        set.Set({"pmnScroll", "pmnVolume", "pmnMusicList", "pmnDirList"}, false);
        set.Set("pmnThumb", !In.Organising);
    }
    // A show starts from the picture on screen: without one (the photo stand's W0, or a full
    // screen whose folder lost its last picture) the menu offers none, so Tab starts none.
    if (!slideshow && In.NoPicture)
        set.Set("pmnSlideP", false);
    // 6.-8. The saver mode and the click-through style exclude each other; organising needs the
    //    mouse; several instances never run the saver. The click-through item keeps the enabled
    //    state the block gave it (no translucency, no click-through).
    set.SetVisible("pmnAlphaTrans", !In.SaverChecked);
    if (In.ClickThroughChecked)
        set.Set({"pmnLSaverMode", "pmnFileEdit"}, false);
    if (In.MultiInstance)
        set.Set("pmnLSaverMode", false);

    // Last, over every rule: what the program cannot do yet is neither offered nor ticked.
    for (const std::string& name : kNotYetBuilt) {
        TItemChange& c = result.Items[name];
        c.Enabled = false;
        c.Checked = false;
    }
    return result;
}

const std::vector<std::string>& NotYetBuiltItems()
{
    return kNotYetBuilt;
}

bool IsNotYetBuilt(const std::string& Name)
{
    return std::find(kNotYetBuilt.begin(), kNotYetBuilt.end(), Name) != kNotYetBuilt.end();
}

void UntickNotYetBuiltItems(TPopupMenu& Menu)
{
    for (const std::string& name : kNotYetBuilt)
        if (TMenuItem* item = FindItem(&Menu, name))
            item->SetChecked(false);
}

void ApplyMenuRuleResult(TPopupMenu& Menu, const TMenuRuleResult& Result)
{
    for (const auto& [name, change] : Result.Items) {
        TMenuItem* item = FindItem(&Menu, name);
        if (!item)
            continue;
        if (change.Visible)
            item->SetVisible(*change.Visible);
        if (change.Enabled)
            item->SetEnabled(*change.Enabled);
        if (change.Checked)
            item->SetChecked(*change.Checked);
    }
    if (TMenuItem* minP = FindItem(&Menu, "pmnMinP"))
        minP->SetCaption(Result.MinPCaption);
}

} // namespace lumadesk
