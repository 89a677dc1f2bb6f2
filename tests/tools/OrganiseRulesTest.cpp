#include "tools/organise/OrganiseRules.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

using History = std::vector<std::string>;

History Numbered(int n)
{
    History h;
    for (int i = 1; i <= n; ++i)
        h.push_back("/f" + std::to_string(i));
    return h;
}

} // namespace

TEST(OrganiseHistory, InsertPutsTheFolderOnTopOnceAndKeepsTen)
{
    History ten = Numbered(10);
    History tenAfterNew = Numbered(9);
    tenAfterNew.insert(tenAfterNew.begin(), "/new");
    const struct {
        const char* Name;
        History Before;
        std::string Folder;
        History After;
    } cases[] = {
        {"empty", {}, "/a", {"/a"}},
        {"new on top", {"/b"}, "/a", {"/a", "/b"}},
        {"already second", {"/b", "/a"}, "/a", {"/a", "/b"}},
        {"already on top", {"/a", "/b"}, "/a", {"/a", "/b"}},
        {"full, the tenth falls off", ten, "/new", tenAfterNew},
        {"full, the sixth moves up", ten, "/f6", {"/f6", "/f1", "/f2", "/f3", "/f4", "/f5", "/f7", "/f8", "/f9", "/f10"}},
        {"case and a trailing slash make other entries", {"/a"}, "/A", {"/A", "/a"}},
    };
    for (const auto& c : cases) {
        History h = c.Before;
        HistoryInsert(h, c.Folder);
        EXPECT_EQ(h, c.After) << c.Name;
    }
}

TEST(OrganiseHistory, PickingMovesTheEntryToTheTop)
{
    const struct {
        int Index;
        bool Changed;
        History After;
    } cases[] = {
        {2, true, {"/c", "/a", "/b"}},
        {1, true, {"/b", "/a", "/c"}},
        {0, false, {"/a", "/b", "/c"}},
        {3, false, {"/a", "/b", "/c"}},
        {-1, false, {"/a", "/b", "/c"}},
    };
    for (const auto& c : cases) {
        History h {"/a", "/b", "/c"};
        EXPECT_EQ(HistoryPick(h, c.Index), c.Changed) << c.Index;
        EXPECT_EQ(h, c.After) << c.Index;
    }
}

TEST(OrganiseHistory, SwapExchangesTheTopsAndNeedsATarget)
{
    const struct {
        const char* Name;
        History Source, Target;
        bool Swapped;
        History SourceAfter, TargetAfter;
    } cases[] = {
        {"no target", {"/s"}, {}, false, {"/s"}, {}},
        {"an empty target text", {"/s"}, {""}, false, {"/s"}, {""}},
        {"plain", {"/s", "/x"}, {"/t", "/y"}, true, {"/t", "/s", "/x"}, {"/s", "/t", "/y"}},
        {"target already in the source history", {"/s", "/t"}, {"/t"}, true, {"/t", "/s"}, {"/s", "/t"}},
        {"swapped back", {"/t", "/s"}, {"/s", "/t"}, true, {"/s", "/t"}, {"/t", "/s"}},
    };
    for (const auto& c : cases) {
        History source = c.Source;
        History target = c.Target;
        EXPECT_EQ(SwapHistories(source, target), c.Swapped) << c.Name;
        EXPECT_EQ(source, c.SourceAfter) << c.Name;
        EXPECT_EQ(target, c.TargetAfter) << c.Name;
    }
}

TEST(OrganiseButtons, CopyAndMoveOnlyFromTheSourceTargetOnlyOnceSet)
{
    const struct {
        bool Home;
        std::string Target;
        TOrganiseButtons Expected;
    } cases[] = {
        {true, "", {true, true, false, false}},
        {true, "/t", {true, true, true, true}},
        {false, "/t", {false, false, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrganiseButtons(c.Home, c.Target), c.Expected) << c.Home << " " << c.Target;
}

TEST(OrganiseRename, TheExtensionStaysAndTheNameStaysInItsFolder)
{
    const struct {
        std::string Old, Entered;
        TRenameRule Rule;
        std::string NewName;
    } cases[] = {
        {"a.jpg", "b", TRenameRule::Ok, "b.jpg"},
        {"a.jpg", "b.jpg", TRenameRule::Ok, "b.jpg"},
        {"a.jpg", "b.JPG", TRenameRule::Ok, "b.JPG"}, // the extension differs in case only
        {"a.JPG", "b", TRenameRule::Ok, "b.JPG"},
        {"a.jpg", "trip.2004", TRenameRule::OtherExtension, ""},
        {"a.jpg", "b.png", TRenameRule::OtherExtension, ""},
        {"a.jpg", "b.", TRenameRule::OtherExtension, ""},
        {"a.jpg", "trip.2004.jpg", TRenameRule::Ok, "trip.2004.jpg"},
        {"a.jpg", "", TRenameRule::Empty, ""},
        {"a.jpg", "../x.jpg", TRenameRule::InvalidName, ""},
        {"a.jpg", "sub/x.jpg", TRenameRule::InvalidName, ""},
        {"a.jpg", ".", TRenameRule::InvalidName, ""},
        {"a.jpg", "..", TRenameRule::InvalidName, ""},
        {"a.jpg", ".jpg", TRenameRule::InvalidName, ""}, // a hidden file would drop out of the list
        {"a.jpg", "a.jpg", TRenameRule::Unchanged, ""},  // nothing to do
        {"a.jpg", "a", TRenameRule::Unchanged, ""},      // the old extension makes it the same
        {"a.jpg", "A.jpg", TRenameRule::Ok, "A.jpg"},    // another name to this file system
    };
    for (const auto& c : cases) {
        const TRenameCheck check = CheckRename(c.Old, c.Entered);
        EXPECT_EQ(check.Rule, c.Rule) << c.Old << " -> " << c.Entered;
        EXPECT_EQ(check.NewName, c.NewName) << c.Old << " -> " << c.Entered;
    }
}

TEST(OrganiseMode, LeavingRegisteringAndTheViewAfterAChange)
{
    EXPECT_EQ(LeaveRule(false, true, 5), TLeaveRule::RefuseUnregistered);
    EXPECT_EQ(LeaveRule(false, true, 0), TLeaveRule::RefuseUnregistered);
    EXPECT_EQ(LeaveRule(true, true, 0), TLeaveRule::DropEmptyRegistered);
    EXPECT_EQ(LeaveRule(true, false, 0), TLeaveRule::Leave); // unreadable: keeps its registration
    EXPECT_EQ(LeaveRule(true, true, 3), TLeaveRule::Leave);

    EXPECT_EQ(RegisterRule(true, 3), TRegisterRule::AlreadyRegistered);
    EXPECT_EQ(RegisterRule(true, 0), TRegisterRule::AlreadyRegistered);
    EXPECT_EQ(RegisterRule(false, 0), TRegisterRule::NoPictures);
    EXPECT_EQ(RegisterRule(false, 1), TRegisterRule::Register);

    const struct {
        bool AnyDone, Listed;
        int CountAfter;
        bool Registered;
        TViewAfter View;
        bool Drop;
    } cases[] = {
        {false, true, 0, true, TViewAfter::Keep, false}, // nothing went: not even an empty folder changes
        {true, true, 2, true, TViewAfter::ShowFirst, false},
        {true, true, 0, true, TViewAfter::Clear, true},
        {true, true, 0, false, TViewAfter::Clear, false},
        {true, false, 0, true, TViewAfter::Clear, false}, // unreadable now: stays registered
    };
    for (const auto& c : cases) {
        const TAfterChange after = AfterFileChange(c.AnyDone, c.Listed, c.CountAfter, c.Registered);
        EXPECT_EQ(after.View, c.View);
        EXPECT_EQ(after.DropRegistration, c.Drop);
    }
}

TEST(OrganiseReport, SaysWhatHappenedToEveryFileThatWasNotDone)
{
    auto op = [](TFileOpKind kind, const char* name, const char* reason = "") {
        return TFileOp {kind, std::string("/src/") + name, "/dst", reason};
    };
    EXPECT_EQ(OrganiseReport(TOrganiseCommand::Copy, {op(TFileOpKind::Done, "a.jpg"), op(TFileOpKind::Done, "b.jpg")}),
        "正常にコピーしました。");
    EXPECT_EQ(OrganiseReport(TOrganiseCommand::Move, {op(TFileOpKind::TargetExists, "a.jpg")}),
        "移動に失敗しました。\r・a.jpg … 同じ名前のファイルがすでにあります");
    EXPECT_EQ(OrganiseReport(TOrganiseCommand::Trash,
                  {op(TFileOpKind::Done, "a.jpg"), op(TFileOpKind::SourceMissing, "b.jpg"),
                      op(TFileOpKind::NoSpace, "c.jpg", "No space left on device")}),
        "3 個のファイルのうち 1 個をごみ箱へ移動しました。\r・b.jpg … ファイルが見つかりません"
        "\r・c.jpg … 空き容量が足りません (No space left on device)");

    std::vector<TFileOp> many;
    for (int i = 0; i < 25; ++i)
        many.push_back(op(TFileOpKind::SameFile, "x.jpg"));
    const std::string text = OrganiseReport(TOrganiseCommand::Copy, many);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 21);
    EXPECT_TRUE(text.ends_with("\rほか 5 個")) << text;
}

TEST(OrganiseMessages, TheShownFolderIsQuotedBetweenThePieces)
{
    const std::string f = "/home/u/写真 2004";
    EXPECT_EQ(FolderNoPicturesText(f),
        "表示中のフォルダ、 \"/home/u/写真 2004\" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がありません。\r"
        "フォルダリストの登録から削除しました。");
    EXPECT_EQ(FolderNoPicturesOneLineText(f),
        "表示中のフォルダ、 \"/home/u/写真 2004\" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がありません。"
        "フォルダリストの登録から削除しました。");
    EXPECT_EQ(LeaveUnregisteredText(f),
        "表示中のフォルダ、 \"/home/u/写真 2004\" はフォルダリストに未登録です。\r"
        "登録済みのフォルダに切り替えてから終了してください。");
    EXPECT_EQ(AlreadyRegisteredText(f), "表示中のフォルダ、 \"/home/u/写真 2004\" は、フォルダリストに登録済みです。");
    EXPECT_EQ(RegisterNoPicturesText(f),
        "表示中のフォルダ、 \"/home/u/写真 2004\" には、対応形式の画像ファイルがありません。\r"
        "JPEG、またはBMPの画像ファイルを含まないフォルダは登録できません。");
    // This one has blanks inside the quotes too.
    EXPECT_EQ(RegisterForActualSizeText(f),
        "表示中のフォルダ、 \" /home/u/写真 2004 \" はフォルダリストに未登録です。\r"
        "実寸モードに切り替えるにはフォルダリストに登録する必要があります。\r登録してもよろしいですか？");
}
