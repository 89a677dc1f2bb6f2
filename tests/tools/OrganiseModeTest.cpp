// The organising mode's steps against a stand-in for the main window, on real folders.
#include "tools/organise/OrganiseMode.h"
#include "photo/PictureFolder.h"
#include "support/FakePlatform.h"
#include "tools/organise/NewDirDlg.h"
#include "tools/organise/OrganiseCommands.h"
#include "tools/organise/OrganiseRules.h"
#include "support/ListClicks.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace lumadesk;
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

// The main window as the mode sees it: the folder list and the view as fields, the rest logged.
class FakeOrganiseHost : public TOrganiseHost {
public:
    Names Registered;
    std::string Folder;     // the shown folder
    Names Listed;           // its names as the view has them
    std::string Shown;      // the picture shown
    Names Selected;
    int NavigatorSelection = -2; // -1: the unregistered-folder entry
    std::string Hint;
    std::vector<std::string> Log;

    Names RegisteredFolders() const override { return Registered; }
    void UnregisterFolder(int index) override
    {
        Log.push_back("unregister " + Registered.at(static_cast<std::size_t>(index)));
        Registered.erase(Registered.begin() + index);
    }
    void RegisterFolder(const std::string& folder) override
    {
        Log.push_back("register " + folder);
        Registered.push_back(folder);
    }
    void SelectNavigatorEntry(int index) override { NavigatorSelection = index; }
    void AddUnregisteredEntry() override { Log.push_back("add entry"); }
    void RemoveUnregisteredEntry() override { Log.push_back("remove entry"); }
    std::string ShownFolder() const override { return Folder; }
    int ShownCount() const override { return static_cast<int>(Listed.size()); }
    void ShowFolderFiles(const std::string& folder, const Names& names, const std::string& select) override
    {
        Log.push_back("show " + folder);
        Folder = folder;
        Listed = names;
        Shown = folder + "/" + (select.empty() ? names.front() : select);
        Selected = {};
    }
    void ClearFolderView(const std::string& folder) override
    {
        Log.push_back("clear " + folder);
        Folder = folder;
        Listed = {};
        Shown = {};
        Selected = {};
    }
    Names SelectedNames() const override { return Selected; }
    void EnterStripLayout() override { Log.push_back("enter layout"); }
    void LeaveStripLayout() override { Log.push_back("leave layout"); }
    void PaintStripBackground() override { Log.push_back("paint"); }
    unsigned StripColor() const override { return 0x242424; }
    unsigned SelectionColor() const override { return 0xFF8000; }
    unsigned FontColor() const override { return 0xFFFFFF; }
    void SetHint(const std::string& text) override { Hint = text; }
    void UpdateSelectionLabel() override { Log.push_back("selection label"); }
    void CursorDefault() override {}
    void ReleaseTopMost() override { Log.push_back("release topmost"); }
    void RestoreTopMost() override { Log.push_back("restore topmost"); }
};

void Touch(const std::string& path, const std::string& bytes = "x")
{
    testfiles::WriteWithFolders(path, bytes);
}

class OrganiseModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::canonical(dir.path().toStdString()).string();
        src = root + "/src";
        dst = root + "/dst";
        for (const char* name : {"a.jpg", "b.jpg", "c.png"})
            Touch(src + "/" + name, name);
        Touch(dst + "/z.jpg", "z");
        Touch(root + "/empty/notes.txt");
        host.Folder = src;
        host.Listed = ListPictureNames(src);
    }

    // The mode on, with `source` shown and the target history given.
    void EnterWith(Names target = {})
    {
        mode.SetHistories({}, std::move(target));
        mode.Enter();
        host.Log.clear();
    }

    QTemporaryDir dir;
    FakePlatform platform;
    std::string root, src, dst;
    FakeOrganiseHost host;
    QWidget window;
    TOrganiseMode mode {host, &window};
};

} // namespace

TEST_F(OrganiseModeTest, EnteringPutsTheShownFolderOnTopOfTheSourceHistory)
{
    Names full;
    for (int i = 0; i < 10; ++i)
        full.push_back(root + "/h" + std::to_string(i));
    const struct {
        const char* Name;
        Names Source, Target;
        bool Registered;
        Names SourceAfter;
        bool TargetEnabled;
    } cases[] = {
        {"empty histories", {}, {}, false, {src}, false},
        {"the folder lower in the history", {dst, src}, {dst}, true, {src, dst}, true},
        {"a full history", full, {dst}, false, {src, full[0], full[1], full[2], full[3], full[4], full[5], full[6], full[7], full[8]}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        host.Registered = c.Registered ? Names {dst, src} : Names {dst};
        host.NavigatorSelection = -2;
        mode.SetHistories(c.Source, c.Target);
        mode.Enter();
        EXPECT_TRUE(mode.On());
        EXPECT_TRUE(mode.FHomeShown);
        EXPECT_EQ(mode.SourceHistory(), c.SourceAfter);
        EXPECT_EQ(mode.ComboBox1->currentText().toStdString(), src);
        EXPECT_EQ(mode.ComboBox1->toolTip(), mode.ComboBox1->currentText());
        EXPECT_EQ(mode.sbtnTarget->isEnabled(), c.TargetEnabled);
        EXPECT_TRUE(mode.sbtnHome->isChecked());
        EXPECT_TRUE(mode.sbtnCopy->isEnabled());
        EXPECT_EQ(mode.Label11->text().toStdString(), "コピー/移動元フォルダ（サムネイル表示中）");
        EXPECT_EQ(mode.Label12->text().toStdString(), "コピー/移動先フォルダ");
        EXPECT_EQ(mode.Label14->text().toStdString(), "Home");
        EXPECT_EQ(host.Hint, kHintMultiSelect);
        // The unregistered-folder entry is there; the navigator chooses the shown folder's own
        // entry (second in the list), or the unregistered one.
        EXPECT_NE(std::find(host.Log.begin(), host.Log.end(), "add entry"), host.Log.end());
        EXPECT_EQ(host.NavigatorSelection, c.Registered ? 1 : -1);
        mode.LeaveForSessionEnd();
    }
}

TEST_F(OrganiseModeTest, LeavingNeedsARegisteredFolderWithPictures)
{
    const struct {
        const char* Name;
        std::string Folder;
        Names Registered;
        Names Messages;
        bool Left;
        Names RegisteredAfter;
    } cases[] = {
        {"registered", src, {src}, {}, true, {src}},
        {"not registered", src, {dst}, {LeaveUnregisteredText(src)}, false, {dst}},
        {"registered but empty", root + "/empty", {root + "/empty", dst},
            {FolderNoPicturesOneLineText(root + "/empty"), LeaveUnregisteredText(root + "/empty")}, false, {dst}},
        {"registered but gone (perhaps not mounted)", root + "/gone", {root + "/gone"}, {}, true, {root + "/gone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        host.Folder = c.Folder;
        host.Registered = c.Registered;
        EnterWith();
        for (const std::string& text : c.Messages)
            platform.Messages.ExpectInformation(text);
        EXPECT_EQ(mode.Leave(), c.Left);
        platform.Messages.Verify();
        EXPECT_EQ(mode.On(), !c.Left);
        EXPECT_EQ(host.Registered, c.RegisteredAfter);
        EXPECT_EQ(mode.pnlFileEdit->isHidden(), c.Left);
        if (c.Left)
            EXPECT_EQ(host.Log, (Names {"leave layout", "remove entry"}));
        mode.LeaveForSessionEnd();
    }
}

TEST_F(OrganiseModeTest, LeavingFromTheTargetShowsTheSourceFirst)
{
    host.Registered = {src};
    EnterWith({dst});
    mode.sbtnTarget->click();
    ASSERT_EQ(host.Folder, dst);
    EXPECT_TRUE(mode.Leave());
    EXPECT_EQ(host.Folder, src);
    EXPECT_TRUE(mode.FHomeShown);
}

TEST_F(OrganiseModeTest, ShowingTheTargetSwapsLabelsAndOffersNoCopyOrMove)
{
    host.Registered = {dst};
    EnterWith({dst});
    mode.sbtnTarget->click();
    EXPECT_FALSE(mode.FHomeShown);
    EXPECT_EQ(host.Shown, dst + "/z.jpg");
    EXPECT_EQ(host.NavigatorSelection, 0);
    EXPECT_EQ(mode.Label11->text().toStdString(), "コピー/移動元フォルダ");
    EXPECT_EQ(mode.Label12->text().toStdString(), "コピー/移動先フォルダ（サムネイル表示中）");
    EXPECT_EQ(mode.Label14->text().toStdString(), "Target");
    EXPECT_FALSE(mode.sbtnCopy->isEnabled());
    EXPECT_FALSE(mode.sbtnMove->isEnabled());
    EXPECT_TRUE(mode.sbtnTarget->isChecked());

    // The button of the side already shown does nothing.
    host.Log.clear();
    mode.sbtnTarget->click();
    EXPECT_TRUE(host.Log.empty());
    EXPECT_TRUE(mode.sbtnTarget->isChecked());

    mode.sbtnHome->click();
    EXPECT_EQ(host.Log.front(), "paint");
    EXPECT_EQ(host.Folder, src);
    EXPECT_EQ(host.NavigatorSelection, -1);
    EXPECT_TRUE(mode.sbtnCopy->isEnabled());
}

TEST_F(OrganiseModeTest, AFolderWithoutPicturesIsDroppedOnlyWhenItCouldBeRead)
{
    const std::string empty = root + "/empty";
    const std::string gone = root + "/gone";
    const struct {
        std::string Target;
        Names Registered;
        std::string Message;
        Names RegisteredAfter;
    } cases[] = {
        {empty, {src, empty}, FolderNoPicturesText(empty), {src}},
        {empty, {src}, "", {src}},
        {gone, {src, gone}, FolderUnreadableText(gone), {src, gone}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Target);
        host.Folder = src;
        host.Registered = c.Registered;
        EnterWith({c.Target});
        if (!c.Message.empty())
            platform.Messages.ExpectInformation(c.Message);
        mode.sbtnTarget->click();
        platform.Messages.Verify();
        EXPECT_EQ(host.Registered, c.RegisteredAfter);
        EXPECT_EQ(host.Log.at(0), "clear " + c.Target);
        EXPECT_EQ(host.NavigatorSelection, -1);
        mode.LeaveForSessionEnd();
    }
}

TEST_F(OrganiseModeTest, SwapExchangesSourceAndTargetAndShowsTheNewSide)
{
    EnterWith();
    QTest::mouseClick(mode.sbtnDirChange, Qt::LeftButton);
    EXPECT_TRUE(host.Log.empty()) << "no target: nothing to swap";

    mode.SetHistories({src}, {dst});
    QTest::mouseClick(mode.sbtnDirChange, Qt::LeftButton);
    EXPECT_EQ(mode.SourceHistory(), (Names {dst, src}));
    EXPECT_EQ(mode.TargetHistory(), (Names {src, dst}));
    EXPECT_EQ(mode.ComboBox1->currentText().toStdString(), dst);
    EXPECT_EQ(mode.ComboBox2->toolTip().toStdString(), src);
    EXPECT_EQ(host.Folder, dst) << "the source side is shown, now holding the old target";
}

TEST_F(OrganiseModeTest, PickingFromAHistoryMovesItUpAndRefreshesOnlyTheShownSide)
{
    const std::string other = root + "/other";
    Touch(other + "/o.jpg");
    EnterWith({dst, other});
    mode.SetHistories({src, other}, {dst, other});

    testsupport::ChooseComboEntry(mode.ComboBox2, 1); // the target is not shown
    EXPECT_EQ(mode.TargetHistory(), (Names {other, dst}));
    EXPECT_EQ(host.Folder, src);

    testsupport::ChooseComboEntry(mode.ComboBox1, 1);
    EXPECT_EQ(mode.SourceHistory(), (Names {other, src}));
    EXPECT_EQ(host.Folder, other);
    EXPECT_EQ(mode.ComboBox1->toolTip().toStdString(), other);
}

TEST_F(OrganiseModeTest, OnlyALeftClickPicksFromAHistory)
{
    const std::string other = root + "/other";
    Touch(other + "/o.jpg");
    EnterWith({dst});
    mode.SetHistories({src, other}, {dst});
    mode.ComboBox1->showPopup();
    QAbstractItemView* list = mode.ComboBox1->view();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    const QPoint at = testsupport::ListEntryPoint(list, 1);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, at);
    EXPECT_TRUE(list->isVisible()) << "the drop-down list stays open";
    mode.ComboBox1->hidePopup();
    EXPECT_EQ(mode.SourceHistory(), (Names {src, other}));
    EXPECT_EQ(host.Folder, src);
}

TEST_F(OrganiseModeTest, AFolderChosenInTheNavigatorGoesToTheShownSide)
{
    host.Registered = {src, dst};
    EnterWith({src});
    mode.ShowFolderFromList(dst);
    EXPECT_EQ(mode.SourceHistory(), (Names {dst, src}));
    EXPECT_EQ(mode.TargetHistory(), Names {src});
    EXPECT_EQ(host.Folder, dst);

    mode.sbtnTarget->click();
    mode.ShowFolderFromList(dst);
    EXPECT_EQ(mode.TargetHistory(), (Names {dst, src}));
    EXPECT_EQ(host.Folder, dst);
    EXPECT_FALSE(mode.FHomeShown);
}

TEST_F(OrganiseModeTest, BrowsingAndANewFolderFillTheTargetHistory)
{
    EnterWith();
    platform.Modal.Expect("FolderBrowser", [this](QDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "コピー/移動先フォルダの選択");
        static_cast<QFileDialog&>(d).setDirectory(QString::fromStdString(dst));
    }, mrOk);
    mode.BitBtn13->click();
    EXPECT_EQ(mode.TargetHistory(), Names {dst});
    EXPECT_TRUE(mode.sbtnTarget->isEnabled());
    EXPECT_TRUE(mode.sbtnDirChange->isEnabled());

    platform.Modal.Expect("NewDirDlg", [](QDialog& d) {
        auto& dlg = static_cast<TNewDirDlg&>(d);
        EXPECT_EQ(dlg.Edit1->text().toStdString().substr(dlg.Edit1->text().size() - 4), "/dst");
        dlg.Edit2->setText("2004");
        dlg.OKBtn->click();
    });
    mode.BitBtn11->click();
    EXPECT_TRUE(fs::is_directory(dst + "/2004"));
    EXPECT_EQ(mode.TargetHistory(), (Names {dst + "/2004", dst}));
    EXPECT_EQ(mode.ComboBox2->currentText().toStdString(), dst + "/2004");
    EXPECT_EQ(host.Log, (Names {"release topmost", "restore topmost"}));
}

TEST_F(OrganiseModeTest, RegisteringAddsTheShownFolderOnlyWhenItIsNewAndHasPictures)
{
    host.Registered = {dst};
    EnterWith();
    mode.sbtnAddList->click();
    EXPECT_EQ(host.Registered, (Names {dst, src}));
    EXPECT_EQ(host.Log, (Names {"register " + src, "add entry"}));
    EXPECT_EQ(host.NavigatorSelection, 1);

    platform.Messages.ExpectInformation(AlreadyRegisteredText(src));
    mode.sbtnAddList->click();

    host.Folder = root + "/empty";
    host.Listed = {};
    platform.Messages.ExpectInformation(RegisterNoPicturesText(root + "/empty"));
    mode.sbtnAddList->click();
    EXPECT_EQ(host.Registered, (Names {dst, src}));
}

TEST_F(OrganiseModeTest, AMoveThatEmptiesARegisteredFolderDropsItAndClearsTheView)
{
    host.Registered = {src};
    EnterWith({dst});
    host.Selected = {"a.jpg", "b.jpg"};
    mode.sbtnMove->click();
    // The files are moved away from the window; until then nothing else starts.
    EXPECT_TRUE(mode.Busy());
    EXPECT_TRUE(fs::exists(src + "/a.jpg"));
    mode.sbtnDelete->click();
    mode.sbtnMove->click();
    platform.Messages.ExpectInformation("正常に移動しました。");
    platform.Workers.RunAll();
    EXPECT_FALSE(mode.Busy());
    EXPECT_EQ(host.Shown, src + "/c.png") << "the first picture left shows";

    host.Selected = {"c.png"};
    platform.Messages.ExpectInformation("正常に移動しました。");
    platform.Messages.ExpectInformation(FolderNoPicturesText(src));
    mode.sbtnMove->click();
    platform.Workers.RunAll();
    EXPECT_TRUE(host.Registered.empty());
    EXPECT_EQ(host.Shown, "");
    EXPECT_EQ(host.NavigatorSelection, -1);
    EXPECT_EQ(ListPictureNames(dst), (Names {"a.jpg", "b.jpg", "c.png", "z.jpg"}));
}

TEST_F(OrganiseModeTest, ADeclinedDeleteLeavesTheViewAsItWas)
{
    EnterWith();
    host.Selected = {"b.jpg"};
    host.Shown = src + "/b.jpg";
    platform.Messages.ExpectConfirmationDefaultNo("\"b.jpg\" をごみ箱へ移動しますか？", MsgResult::No);
    platform.Messages.ExpectInformation(kDeleteFailed);
    mode.sbtnDelete->click();
    EXPECT_EQ(host.Shown, src + "/b.jpg");
    EXPECT_EQ(host.Selected, Names {"b.jpg"});

    platform.Messages.ExpectConfirmationDefaultNo("\"b.jpg\" をごみ箱へ移動しますか？", MsgResult::Yes);
    platform.Messages.ExpectInformation("正常にごみ箱へ移動しました。");
    mode.sbtnDelete->click();
    platform.Workers.RunAll();
    EXPECT_EQ(host.Listed, (Names {"a.jpg", "c.png"}));
}

TEST_F(OrganiseModeTest, ARenamedFileIsShownUnderItsNewName)
{
    EnterWith();
    host.Selected = {"b.jpg"};
    platform.Modal.Expect("RenameInputBox", [](QDialog& d) { static_cast<QInputDialog&>(d).setTextValue("beach"); }, mrOk);
    platform.Messages.ExpectPlain(kRenameDone);
    mode.sbtnRename->click();
    EXPECT_EQ(host.Shown, src + "/beach.jpg");
    EXPECT_EQ(host.Listed, (Names {"a.jpg", "beach.jpg", "c.png"}));
}

TEST_F(OrganiseModeTest, TheHintLineFollowsTheMouse)
{
    EnterWith({dst});
    auto enter = [](QObject* o) {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(o, &e);
    };
    enter(mode.sbtnCopy);
    EXPECT_EQ(host.Hint, "※ 選択ファイルをコピー/移動先フォルダへコピーします。");
    enter(mode.sbtnExit);
    EXPECT_EQ(host.Hint, "※ 画像の整理モードを終了します。");
    mode.sbtnTarget->click();
    enter(mode.sbtnDelete);
    enter(mode.sbtnMove); // no hint for move while the target shows
    EXPECT_EQ(host.Hint, "※ 選択ファイルを削除（ごみ箱へ移動）します。");
    enter(mode.pnlFileEdit);
    EXPECT_EQ(host.Hint, kHintMultiSelect);
}
