// What the main menu offers at each opening: the state blocks with their conditions, the rules
// after them, and that items no rule names keep what they had. Also the tray menu's restore and
// minimise, and opening the help and ReadMe files.
#include "components/picture/BmpCodec.h"
#include "photo/MenuRules.h"
#include "photo/PhotoMenus.h"
#include "photo/UnitPhoto.h"
#include "tools/organise/OrganiseRules.h"
#include "platform/AppPaths.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/TestProgramFolder.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <set>
#include <string>
#include <vector>

namespace lumadesk {
namespace {

using S = TMenuState;

// ---- The state blocks -------------------------------------------------------------------------

// The table of the menu's states as it is written down for the program: one row per group of
// items, one cell per state block W, W0, WS, F, FO, FS. Cells: "S" shown, "H" hidden, "-" left
// alone, "S!E" shown unless organising, "S!R" unless random effect, "S?B" with music, "S?B!T" with
// music while it plays, "S!M" unless several instances, "S!EM", "S!P" unless photo style, "S?L"
// with translucency. "en" rows set only the enabled state.
struct TableRow {
    std::vector<const char*> items;
    bool enabledOnly;
    const char* cells[6];
};

const std::vector<TableRow> kTable = {
    {{"pmnGraphic"}, false, {"S", "S", "H", "S", "S", "H"}},
    {{"pmnOpenP"}, false, {"S", "S", "H", "S!E", "S!E", "H"}},
    {{"pmnSave", "pmnClip", "pmnGFileProperty", "pmnFileEdit"}, false, {"S", "H", "H", "S", "S", "H"}},
    {{"pmnNextP", "pmnLastP"}, true, {"S", "H", "H", "S", "S", "H"}},
    {{"pmnFilterEffect"}, false, {"S", "H", "S", "S", "S", "S"}},
    {{"pmnNonEffect", "pmnSepia", "pmnQuarter2", "pmnBRChange"}, false, {"-", "-", "S!R", "-", "-", "S!R"}},
    {{"pmnWallP", "pmnDisplayP", "pmnDeskP"}, false, {"S", "H", "H", "S", "S", "H"}},
    {{"pmnBGM", "pmnBGMPause", "pmnNameMusic", "pmnState"}, false, {"H", "H", "S?B", "H", "H", "S?B"}},
    {{"pmnNextMusicP"}, true, {"H", "H", "S?B", "H", "H", "S?B"}},
    {{"pmnBGMStop"}, false, {"H", "H", "S?B!T", "H", "H", "S?B!T"}},
    {{"pmnDir", "pmnSearchDir", "pmnViewP"}, false, {"S", "H", "S", "S", "S", "S"}},
    {{"pmnNextDir", "pmnLastDir"}, false, {"S", "H", "S", "S!E", "S!E", "S"}},
    {{"pmnMaxMode"}, false, {"S", "H", "S", "H", "S", "H"}},
    {{"pmnOriginalMode"}, false, {"S", "H", "H", "S", "H", "H"}},
    {{"pmnPhotoMode"}, false, {"H", "H", "H", "S", "S", "S"}},
    {{"pmnMinP"}, false, {"S", "H", "H", "S", "S", "H"}},
    {{"pmnNaviMenuP", "pmnNaviP"}, false, {"S", "H", "S", "S!E", "S", "S"}},
    {{"pmnMusicList"}, false, {"H", "H", "H", "H", "H", "S"}},
    {{"pmnSlideP"}, false, {"S", "H", "S", "S!E", "H", "S"}},
    {{"pmnLSaverMode"}, false, {"S!M", "H", "H", "S!EM", "H", "H"}},
    {{"pmnStyle"}, false, {"S", "H", "S", "H", "H", "H"}},
    {{"pmnSize", "pmnZoomInP", "pmnStandP"}, false, {"S", "H", "H", "H", "H", "H"}},
    {{"pmnLeftTopP", "pmnRightBottomP"}, true, {"S", "H", "H", "H", "H", "H"}},
    {{"pmnFrameP"}, false, {"S!P", "H", "S!P", "H", "H", "H"}},
    {{"pmnLabel", "pmnNameP", "pmnClockP"}, false, {"S", "H", "S", "S", "S", "S"}},
    {{"pmnZenmemP", "pmnFixed"}, false, {"S", "H", "H", "H", "H", "H"}},
    {{"pmnAlphaStyle"}, false, {"S?L", "H", "S?L", "S?L", "S?L", "S?L"}},
    {{"pmnNonAlpha", "pmnAlpha", "pmnAlphaTrans"}, true, {"S?L", "H", "S?L", "S?L", "S?L", "S?L"}},
    {{"pmnStartUp"}, false, {"S", "H", "H", "S", "S", "H"}},
    {{"pmnOption"}, false, {"S", "H", "H", "S!E", "S", "H"}},
    {{"pmnCloseP"}, false, {"S", "S", "S", "S", "S", "S"}},
};

std::optional<bool> Cell(const std::string& c, const TMenuRuleInput& in)
{
    if (c == "-")
        return std::nullopt;
    if (c == "H")
        return false;
    bool shown = true;
    if (c.find("!E") != std::string::npos)
        shown = shown && !in.Organising;
    if (c.find("M") != std::string::npos)
        shown = shown && !in.MultiInstance;
    if (c.find("!R") != std::string::npos)
        shown = shown && !in.RandomEffect;
    if (c.find("?B") != std::string::npos)
        shown = shown && in.Music;
    if (c.find("!T") != std::string::npos)
        shown = shown && !in.PlayerStopped;
    if (c.find("!P") != std::string::npos)
        shown = shown && !in.PhotoStyle;
    if (c.find("?L") != std::string::npos)
        shown = shown && in.Layered;
    return shown;
}

TEST(MenuRules, EachStateBlockFollowsTheTableUnderEveryCondition)
{
    // Conditions that the rules after the block leave alone: navigator on, no panel, no saver
    // or click-through check, not minimised.
    struct Conditions {
        bool M, E, R, B, T, P, L;
    };
    const Conditions sets[] = {
        {false, false, false, false, true, false, false}, {false, true, false, false, true, false, true},
        {false, false, true, true, true, false, false},   {false, false, false, true, false, true, true},
        {true, false, false, false, true, true, true},     {true, true, true, true, false, true, true},
    };
    const S states[] = {S::W, S::W0, S::WS, S::F, S::FO, S::FS};
    for (int column = 0; column < 6; ++column) {
        for (const Conditions& c : sets) {
            TMenuRuleInput in;
            in.State = states[column];
            in.MultiInstance = c.M, in.Organising = c.E, in.RandomEffect = c.R, in.Music = c.B;
            in.PlayerStopped = c.T, in.PhotoStyle = c.P, in.Layered = c.L;
            in.NaviChecked = true;
            const TMenuRuleResult result = MainMenuRules(in);
            for (const TableRow& row : kTable) {
                const std::optional<bool> want = Cell(row.cells[column], in);
                for (const char* item : row.items) {
                    const auto it = result.Items.find(item);
                    const TItemChange got = it == result.Items.end() ? TItemChange{} : it->second;
                    // Enabled-only rows leave the visibility to other rules (the click-through
                    // item's follows the saver check).
                    // An item whose command is not built yet is shown as the table says, disabled.
                    const std::optional<bool> wantEnabled =
                        want && IsNotYetBuilt(item) ? std::optional<bool>(false) : want;
                    EXPECT_EQ(got.Enabled, wantEnabled) << item;
                    if (!row.enabledOnly) {
                        EXPECT_EQ(got.Visible, want) << item << " column " << column << " M" << c.M << " E" << c.E
                                             << " R" << c.R << " B" << c.B << " T" << c.T << " P" << c.P
                                             << " L" << c.L;
                    }
                }
            }
        }
    }
}

TEST(MenuRules, StateFromSlideshowMaximisedPictureAndActualSize)
{
    struct Case {
        bool slideshow, maximised, noPicture, actualSize;
        S want;
    };
    for (const Case& c : {Case{false, false, false, false, S::W}, Case{false, false, true, false, S::W0},
                          Case{true, false, true, false, S::WS}, Case{false, true, true, false, S::F},
                          Case{false, true, false, true, S::FO}, Case{true, true, false, true, S::FS}})
        EXPECT_EQ(ChooseMenuState(c.slideshow, c.maximised, c.noPicture, c.actualSize), c.want)
            << c.slideshow << c.maximised << c.noPicture << c.actualSize;
}

// ---- On the menu itself -----------------------------------------------------------------------

class MenuOnTree : public testing::Test {
protected:
    MenuOnTree() { menus.CreatePhotoMenus(); }
    void Open(const TMenuRuleInput& in) { ApplyMenuRuleResult(*menus.PopupMenuPhoto, MainMenuRules(in)); }
    // The names of the items a user can see under `root` (separators as "-"), depth first.
    std::vector<std::string> Offered(const TMenuItem* root) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < root->Count(); ++i) {
            const TMenuItem* item = root->Items(i);
            if (!item->Visible())
                continue;
            out.push_back(item->IsSeparator() ? "-" : item->Name());
            if (!item->IsSeparator()) {
                const auto below = Offered(item);
                out.insert(out.end(), below.begin(), below.end());
            }
        }
        return out;
    }
    std::set<std::string> OfferedNames(const TMenuItem* root) const
    {
        std::set<std::string> out;
        for (const std::string& n : Offered(root))
            if (n != "-")
                out.insert(n);
        return out;
    }
    TPhotoMenus menus;
};

TEST_F(MenuOnTree, SeveralInstancesNeverOfferTheSaverMode)
{
    for (S state : {S::W, S::W0, S::WS, S::F, S::FO, S::FS})
        for (bool minimised : {false, true}) {
            TMenuRuleInput in;
            in.State = state;
            in.MultiInstance = true;
            in.Minimised = minimised;
            menus.pmnLSaverMode->SetVisible(true);
            Open(in);
            EXPECT_FALSE(menus.pmnLSaverMode->Visible()) << static_cast<int>(state) << minimised;
        }
}

TEST_F(MenuOnTree, SlideshowWithRandomEffectOffersOnlyTheRandomSwitchInTheEffectMenu)
{
    menus.pmnRandomEfect->SetVisible(true); // the slideshow shows it
    for (S state : {S::WS, S::FS}) {
        TMenuRuleInput in;
        in.State = state;
        in.RandomEffect = true;
        Open(in);
        EXPECT_TRUE(menus.pmnFilterEffect->Visible());
        EXPECT_EQ(OfferedNames(menus.pmnFilterEffect), std::set<std::string>{"pmnRandomEfect"});
    }
}

TEST_F(MenuOnTree, WithoutAPictureOnlyOpenHelpAndEnd)
{
    TMenuRuleInput in;
    in.State = S::W0;
    in.Layered = true;
    Open(in);
    EXPECT_EQ(OfferedNames(menus.PopupMenuPhoto->Items()),
              (std::set<std::string>{"pmnGraphic", "pmnOpenP", "pmnHelp", "pmnHelpdocP", "ReadMeP", "pmnAboutP",
                                     "pmnCloseP"}));
}

// A show starts from the picture on screen; a running one can always be stopped.
TEST_F(MenuOnTree, OnlyAPictureOnScreenOffersAShowToStart)
{
    struct Case {
        S state;
        bool noPicture;
        bool offered;
    };
    for (const Case& c : {Case{S::F, false, true}, Case{S::F, true, false}, Case{S::FS, true, true},
                          Case{S::WS, true, true}, Case{S::W, false, true}}) {
        TMenuRuleInput in;
        in.State = c.state;
        in.NoPicture = c.noPicture;
        Open(in);
        EXPECT_EQ(menus.pmnSlideP->Visible() && menus.pmnSlideP->Enabled(), c.offered)
            << static_cast<int>(c.state) << " " << c.noPicture;
    }
}

TEST_F(MenuOnTree, ActualSizeOffersFullScreenAndStandButNotActualSizeOrSlideshow)
{
    TMenuRuleInput in;
    in.State = S::FO;
    Open(in);
    const auto offered = OfferedNames(menus.PopupMenuPhoto->Items());
    EXPECT_TRUE(offered.count("pmnMaxMode"));
    EXPECT_TRUE(offered.count("pmnPhotoMode"));
    EXPECT_FALSE(offered.count("pmnOriginalMode"));
    EXPECT_FALSE(offered.count("pmnSlideP"));
}

TEST_F(MenuOnTree, ClickThroughOffersNeitherSaverNorOrganising)
{
    for (S state : {S::W, S::F}) {
        TMenuRuleInput in;
        in.State = state;
        in.Layered = true;
        in.ClickThroughChecked = true;
        Open(in);
        EXPECT_FALSE(menus.pmnLSaverMode->Visible());
        EXPECT_FALSE(menus.pmnFileEdit->Visible());
        EXPECT_TRUE(menus.pmnAlphaTrans->Visible() && menus.pmnAlphaTrans->Enabled());
    }
}

TEST_F(MenuOnTree, SaverModeHidesTheClickThroughStyleAndNoTranslucencyDisablesIt)
{
    TMenuRuleInput in;
    in.State = S::W;
    in.Layered = true;
    in.SaverChecked = true;
    Open(in);
    EXPECT_FALSE(menus.pmnAlphaTrans->Visible());
    in.SaverChecked = false;
    in.Layered = false;
    Open(in);
    EXPECT_TRUE(menus.pmnAlphaTrans->Visible());
    EXPECT_FALSE(menus.pmnAlphaTrans->Enabled()) << "no translucency, nothing to choose";
    EXPECT_FALSE(menus.pmnAlphaStyle->Visible());
}

TEST_F(MenuOnTree, MinimisedOffersOnlyTheRestore)
{
    for (S state : {S::W, S::WS, S::F, S::FO, S::FS}) {
        TMenuRuleInput in;
        in.State = state;
        in.Minimised = true;
        in.Layered = true;
        in.Music = true;
        Open(in);
        // The display-mode submenu stays so that the restore can be reached.
        EXPECT_EQ(OfferedNames(menus.PopupMenuPhoto->Items()),
                  (std::set<std::string>{"pmnViewP", "pmnMinP", "pmnHelp", "pmnHelpdocP", "ReadMeP", "pmnAboutP"}))
            << static_cast<int>(state);
        EXPECT_EQ(menus.pmnMinP->Caption(), "Standを元に戻す(&R)");
        EXPECT_FALSE(menus.pmnNextP->Enabled()) << "no stepping key while minimised";
    }
    TMenuRuleInput in;
    Open(in);
    EXPECT_EQ(menus.pmnMinP->Caption(), "最小化(&T)");
    EXPECT_TRUE(menus.pmnCloseP->Visible());
}

TEST_F(MenuOnTree, ShortcutOnlyItemsStayOutOfTheMenu)
{
    TMenuRuleInput in;
    in.State = S::W;
    Open(in);
    EXPECT_TRUE(menus.pmnNextP->Enabled());
    EXPECT_FALSE(menus.pmnNextP->Visible());
    EXPECT_FALSE(menus.pmnLeftTopP->Visible());
    in.State = S::W0;
    Open(in);
    EXPECT_FALSE(menus.pmnNextP->Enabled());
}

TEST_F(MenuOnTree, NavigatorItemsFollowTheNavigatorThumbnailsAndPanels)
{
    struct Case {
        S state;
        bool navi, thumb, slidePanel, dirPanel, music, organising;
        // expected visibility of Scroll, Volume, MusicList, DirList, Thumb, Change
        const char* want;
    };
    const Case cases[] = {
        {S::W, false, false, false, false, false, false, "----T-"},
        {S::W, false, true, false, false, false, false, "----TC"},
        {S::WS, true, false, true, false, false, false, "SV-D--"},
        {S::FS, true, false, false, true, true, false, "--M---"},
        {S::FS, true, false, false, true, false, false, "------"},
        {S::W, true, true, false, true, false, false, "----TC"},
        {S::F, true, false, false, true, false, true, "------"},
    };
    for (const Case& c : cases) {
        // Everything shown before, so that only what the rules hide goes.
        for (TMenuItem* item : {menus.pmnScroll, menus.pmnVolume, menus.pmnMusicList, menus.pmnDirList,
                                menus.pmnThumb, menus.pmnChange})
            item->SetVisible(true);
        menus.pmnThumb->SetChecked(c.thumb);
        TMenuRuleInput in;
        in.State = c.state;
        in.NaviChecked = c.navi;
        in.ThumbChecked = c.thumb;
        in.SlidePanelVisible = c.slidePanel;
        in.DirPanelVisible = c.dirPanel;
        in.Music = c.music;
        in.Organising = c.organising;
        Open(in);
        std::string got;
        got += menus.pmnScroll->Visible() ? 'S' : '-';
        got += menus.pmnVolume->Visible() ? 'V' : '-';
        got += menus.pmnMusicList->Visible() ? 'M' : '-';
        got += menus.pmnDirList->Visible() ? 'D' : '-';
        got += menus.pmnThumb->Visible() ? 'T' : '-';
        got += menus.pmnChange->Visible() ? 'C' : '-';
        EXPECT_EQ(got, c.want) << static_cast<int>(c.state) << c.navi << c.thumb << c.slidePanel << c.dirPanel;
    }
}

TEST_F(MenuOnTree, ItemsNoRuleNamesKeepTheirLastState)
{
    menus.pmnNum->SetVisible(false);
    menus.pmnStyleFit->SetEnabled(false);
    menus.pmnRandomEfect->SetVisible(true);
    TMenuRuleInput in;
    in.State = S::F;
    Open(in);
    EXPECT_FALSE(menus.pmnStyle->Visible());
    in.State = S::W;
    Open(in);
    EXPECT_TRUE(menus.pmnStyle->Visible());
    EXPECT_FALSE(menus.pmnNum->Visible());
    EXPECT_FALSE(menus.pmnStyleFit->Enabled());
    EXPECT_TRUE(menus.pmnRandomEfect->Visible());
    EXPECT_TRUE(menus.pmnHelpdocP->Visible());
}

TEST_F(MenuOnTree, ItemsNotBuiltYetAreShownDisabledAndNeverTicked)
{
    for (S state : {S::W, S::W0, S::WS, S::F, S::FO, S::FS}) {
        // Whatever an earlier opening, a key or the settings left on them.
        for (const std::string& name : NotYetBuiltItems()) {
            TMenuItem* item = FindItem(menus.PopupMenuPhoto, name);
            ASSERT_TRUE(item) << name;
            item->SetEnabled(true);
            item->SetChecked(true);
        }
        TMenuRuleInput in;
        in.State = state;
        in.NaviChecked = true;
        Open(in);
        for (const std::string& name : NotYetBuiltItems()) {
            const TMenuItem* item = FindItem(menus.PopupMenuPhoto, name);
            EXPECT_FALSE(item->Enabled()) << name << " in state " << static_cast<int>(state);
            EXPECT_FALSE(item->Checked()) << name << " in state " << static_cast<int>(state);
        }
    }
    // Their visibility is still the table's: in the window with a picture they show, greyed.
    TMenuRuleInput in;
    Open(in);
    EXPECT_TRUE(menus.pmnSave->Visible());
    EXPECT_TRUE(menus.pmnFileEdit->Visible());
    EXPECT_TRUE(menus.pmnLSaverMode->Visible());
    EXPECT_TRUE(menus.pmnOpenP->Enabled()) << "a built command next to them stays enabled";
}

TEST_F(MenuOnTree, SettingsCannotLeaveAnItemNotBuiltYetTicked)
{
    for (TMenuItem* item : {menus.pmnNaviP, menus.pmnThumb, menus.pmnLSaverMode, menus.pmnFileEdit,
                            menus.pmnStartUp, menus.pmnFixed, menus.pmnZenmemP})
        item->SetChecked(true);
    for (const std::string& name : NotYetBuiltItems())
        FindItem(menus.PopupMenuPhoto, name)->SetChecked(true);
    UntickNotYetBuiltItems(*menus.PopupMenuPhoto);
    for (const std::string& name : NotYetBuiltItems())
        EXPECT_FALSE(FindItem(menus.PopupMenuPhoto, name)->Checked()) << name;
    for (TMenuItem* item : {menus.pmnNaviP, menus.pmnThumb, menus.pmnLSaverMode, menus.pmnStartUp, menus.pmnFileEdit})
        EXPECT_TRUE(item->Checked()) << item->Name() << " is built: its check is its own";
    EXPECT_TRUE(menus.pmnFixed->Checked()) << "built checks keep their state";
    EXPECT_TRUE(menus.pmnZenmemP->Checked());
}

// ---- On the window ----------------------------------------------------------------------------

class MenuRulesWindow : public testing::Test {
protected:
    MenuRulesWindow()
    {
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\n");
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FOpenDocument = [this](const std::string& path) {
            opened.push_back(path);
            return openResult;
        };
    }
    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::vector<std::string> opened;
    bool openResult = true;
};

TEST_F(MenuRulesWindow, OpeningTheMainMenuRunsTheRules)
{
    form->FGFile = folder.Path("gone.jpg"); // a picture that is not there any more: W0
    form->PopupMenuPhoto->DoPopup();
    EXPECT_FALSE(form->pmnSave->Visible());
    EXPECT_TRUE(form->pmnOpenP->Visible());
    folder.Write("here.jpg", "x");
    form->FGFile = folder.Path("here.jpg");
    form->PopupMenuPhoto->DoPopup();
    EXPECT_TRUE(form->pmnSave->Visible());
    platform.Windows.Minimise(*form);
    form->PopupMenuPhoto->DoPopup();
    EXPECT_EQ(form->pmnMinP->Caption(), "Standを元に戻す(&R)");
    EXPECT_FALSE(form->pmnSave->Visible());
}

TEST_F(MenuRulesWindow, TrayMenuOffersRestoreWhenMinimisedAndMinimiseOtherwise)
{
    for (bool minimised : {true, false, true}) {
        if (minimised)
            platform.Windows.Minimise(*form);
        else
            platform.Windows.Restore(*form);
        form->PopupMenuTaskTray->DoPopup();
        EXPECT_EQ(form->pmnTTRestore->Enabled(), minimised);
        EXPECT_EQ(form->pmnTTMinimize->Enabled(), !minimised);
    }
}

TEST_F(MenuRulesWindow, HelpAndReadMeOpenTheFilesBesideTheProgram)
{
    folder.Write("Lumadeskヘルプ.chm", "help");
    folder.Write("ReadMe.txt", "readme");
    form->pmnHelpdocP->Click();
    form->ReadMeP->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{folder.Path("Lumadeskヘルプ.chm"), folder.Path("ReadMe.txt")}));
}

TEST_F(MenuRulesWindow, HelpOpensTheShippedHtmlHelpWhenNoCompiledHelpIsThere)
{
    folder.Write("Lumadeskヘルプ.html", "<html></html>");
    form->pmnHelpdocP->Click();
    EXPECT_EQ(opened, std::vector<std::string>{folder.Path("Lumadeskヘルプ.html")});
}

// The build puts the documents beside the executable, where the commands find them.
TEST_F(MenuRulesWindow, TheBuildPutsHelpAndReadMeBesideTheExecutable)
{
    const std::string build = qEnvironmentVariable("LUMADESK_BUILD_DIR").toStdString();
    ASSERT_FALSE(build.empty());
    const AppPaths built = AppPaths::ForExecutable(build + "/lumadesk", "/unused", "/unused");
    EXPECT_EQ(built.FindShippedFile("ReadMe.txt"), build + "/ReadMe.txt");
    EXPECT_EQ(built.FindShippedFile("Lumadeskヘルプ.html"), build + "/Lumadeskヘルプ.html");
}

TEST_F(MenuRulesWindow, AMissingFileOrNoProgramForItIsTold)
{
    platform.Messages.ExpectInformation("「Lumadeskヘルプ.html」が見つかりません。");
    form->pmnHelpdocP->Click();
    EXPECT_TRUE(opened.empty());
    folder.Write("ReadMe.txt", "readme");
    openResult = false;
    platform.Messages.ExpectInformation("「ReadMe.txt」を開くプログラムが見つかりません。\r\rファイルの場所：\r" +
                                        folder.Path("ReadMe.txt"));
    form->ReadMeP->Click();
    EXPECT_EQ(opened.size(), 1u);
    // The help too names where it lies, so that it can be opened by hand.
    folder.Write("Lumadeskヘルプ.html", "<html></html>");
    platform.Messages.ExpectInformation("「Lumadeskヘルプ.html」を開くプログラムが見つかりません。\r\rファイルの場所：\r" +
                                        folder.Path("Lumadeskヘルプ.html"));
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(opened.size(), 2u);
}

// The list of items not built yet is complete and true: an item of the main menu without a
// command is on it (or is a submenu, or a check without a command of its own), and an item on it
// has no command, so that whoever builds one also takes its name off the list.
TEST_F(MenuRulesWindow, EveryItemWithoutACommandIsOnTheNotYetBuiltListAndNoOther)
{
    // pmnFixed is read by stepping and the mouse; pmnScroll belongs to the navigator list and is
    // hidden and disabled whenever the navigator is off, which it always is until it is built.
    const std::set<std::string> readByOtherCommands = {"pmnFixed", "pmnScroll"};
    std::set<std::string> withoutCommand;
    std::function<void(const TMenuItem*)> walk = [&](const TMenuItem* root) {
        for (int i = 0; i < root->Count(); ++i) {
            const TMenuItem* item = root->Items(i);
            if (item->IsSeparator())
                continue;
            if (item->Count() == 0 && !item->OnClick && !readByOtherCommands.count(item->Name()))
                withoutCommand.insert(item->Name());
            walk(item);
        }
    };
    walk(form->PopupMenuPhoto->Items());
    const std::set<std::string> listed(NotYetBuiltItems().begin(), NotYetBuiltItems().end());
    EXPECT_EQ(withoutCommand, listed);
}

TEST_F(MenuRulesWindow, TheOrganisingKeyRunsTheModeThatHoldsAnUnregisteredFolderOpen)
{
    const std::vector<std::uint8_t> bmp = EncodeBmp(Bitmap24(4, 3));
    folder.Write("here.bmp", std::string(bmp.begin(), bmp.end()));
    form->FGFile = folder.Path("here.bmp");
    form->FileListBox1.SetDirectory(folder.Paths.ProgramFolder);
    form->FileListBox1.SelectName("here.bmp");
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(form->pmnFileEdit->Checked());
    platform.Messages.ExpectInformation(LeaveUnregisteredText(folder.Paths.ProgramFolder));
    bool canClose = true;
    form->FormCloseQuery(form.get(), canClose);
    EXPECT_FALSE(canClose) << "the organising mode holds the window open for an unregistered folder";
}

} // namespace
} // namespace lumadesk
