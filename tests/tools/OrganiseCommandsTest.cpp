// The organising commands with scripted message boxes and dialogs, on real temporary folders.
#include "tools/organise/OrganiseCommands.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace lumadesk;
namespace fs = std::filesystem;
using lumadesk::testfiles::LongName;
using lumadesk::testfiles::ReadAll;
using lumadesk::testfiles::WriteWithFolders;

namespace {

class OrganiseCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::canonical(dir.path().toStdString()).string();
        src = root + "/src";
        dst = root + "/dst";
        for (const char* name : {"a.jpg", "b.jpg", "c.png"})
            WriteWithFolders(src + "/" + name, std::string("bytes of ") + name);
        fs::create_directories(dst);
    }

    QTemporaryDir dir;
    FakePlatform platform;
    std::string root, src, dst;
};

} // namespace

TEST_F(OrganiseCommandsTest, CopyAndMoveAreRefusedBeforeAnyFileIsTouched)
{
    fs::create_directory_symlink(src, root + "/alias");
    const struct {
        const char* Name;
        TOrganiseCommand Command;
        std::vector<std::string> Selected;
        std::string Target;
        const char* Message;
    } cases[] = {
        {"copy without a selection", TOrganiseCommand::Copy, {}, dst, kCopyNoSelection},
        {"move without a selection", TOrganiseCommand::Move, {}, dst, kMoveNoSelection},
        {"without a target", TOrganiseCommand::Copy, {"a.jpg"}, "", kNoTarget},
        {"the same text", TOrganiseCommand::Copy, {"a.jpg"}, src, kSameFolders},
        {"the same folder with a slash", TOrganiseCommand::Move, {"a.jpg"}, src + "/", kSameFolders},
        {"the same folder through a link", TOrganiseCommand::Copy, {"a.jpg"}, root + "/alias", kSameFolders},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        platform.Messages.ExpectInformation(c.Message);
        EXPECT_FALSE(RunCopyOrMove(c.Command, src, c.Selected, c.Target).Started);
        platform.Messages.Verify();
    }
    EXPECT_TRUE(platform.Files.Calls().empty());
    EXPECT_EQ(ReadAll(src + "/a.jpg"), "bytes of a.jpg");
}

TEST_F(OrganiseCommandsTest, AMissingTargetIsOfferedForCopyAndForMove)
{
    for (const TOrganiseCommand command : {TOrganiseCommand::Copy, TOrganiseCommand::Move}) {
        const std::string target = root + (command == TOrganiseCommand::Copy ? "/new/copy" : "/new/move");
        SCOPED_TRACE(target);
        platform.Messages.ExpectQuestion(kMakeTarget, MsgResult::Cancel);
        EXPECT_FALSE(RunCopyOrMove(command, src, {"a.jpg"}, target).Started);
        EXPECT_FALSE(fs::exists(target));

        platform.Messages.ExpectQuestion(kMakeTarget, MsgResult::OK);
        platform.Messages.ExpectInformation(
            command == TOrganiseCommand::Copy ? "正常にコピーしました。" : "正常に移動しました。");
        const TOrganiseRun run = RunCopyOrMove(command, src, {"a.jpg"}, target);
        EXPECT_TRUE(run.AnyDone());
        EXPECT_EQ(ReadAll(target + "/a.jpg"), "bytes of a.jpg");
        EXPECT_EQ(fs::exists(src + "/a.jpg"), command == TOrganiseCommand::Copy);
        platform.Messages.Verify();
    }
}

TEST_F(OrganiseCommandsTest, ATargetThatCannotBeMadeIsReported)
{
    const std::string target = root + "/locked/new";
    platform.Files.FailNext("MakeFolderPath", target, TFileOpKind::NotWritable, "Permission denied");
    platform.Messages.ExpectQuestion(kMakeTarget, MsgResult::OK);
    platform.Messages.ExpectInformation(
        "コピー/移動先フォルダを作成できませんでした。\r書き込みが許可されていません (Permission denied)");
    EXPECT_FALSE(RunCopyOrMove(TOrganiseCommand::Move, src, {"a.jpg"}, target).Started);
    EXPECT_TRUE(fs::exists(src + "/a.jpg"));
}

TEST_F(OrganiseCommandsTest, APartialMoveReportsEachFileAndReplacesNothing)
{
    WriteWithFolders(dst + "/b.jpg", "the target's own b");
    platform.Messages.ExpectInformation(
        "3 個のファイルのうち 2 個を移動しました。\r・b.jpg … 同じ名前のファイルがすでにあります");
    const TOrganiseRun run = RunCopyOrMove(TOrganiseCommand::Move, src, {"a.jpg", "b.jpg", "c.png"}, dst);
    ASSERT_EQ(run.Results.size(), 3u);
    EXPECT_TRUE(run.AnyDone());
    EXPECT_EQ(ReadAll(dst + "/b.jpg"), "the target's own b");
    EXPECT_EQ(ReadAll(src + "/b.jpg"), "bytes of b.jpg");
    EXPECT_EQ(ReadAll(dst + "/a.jpg"), "bytes of a.jpg");
    EXPECT_FALSE(fs::exists(src + "/a.jpg"));
}

// A link moved in one command with the file it points to still reaches that file in the new
// folder, whichever of the two is listed first and however the link is written; a relative
// link stays relative and an absolute one absolute.
TEST_F(OrganiseCommandsTest, ALinkMovedWithItsFileStillReachesIt)
{
    const struct {
        const char* Name;
        bool Absolute;
        std::vector<std::string> Selected;
    } cases[] = {
        {"relative, link listed first", false, {"a_link.jpg", "z.jpg"}},
        {"relative, link listed last", false, {"z.jpg", "a_link.jpg"}},
        {"absolute, link listed first", true, {"a_link.jpg", "z.jpg"}},
        {"absolute, link listed last", true, {"z.jpg", "a_link.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string from = root + "/" + c.Name + "/src";
        const std::string to = root + "/" + c.Name + "/dst";
        WriteWithFolders(from + "/z.jpg", "bytes of z");
        fs::create_directories(to);
        fs::create_symlink(c.Absolute ? from + "/z.jpg" : "z.jpg", from + "/a_link.jpg");
        platform.Messages.ExpectInformation("正常に移動しました。");
        const TOrganiseRun run = RunCopyOrMove(TOrganiseCommand::Move, from, c.Selected, to);
        ASSERT_EQ(run.Results.size(), 2u);
        EXPECT_TRUE(run.Results[0].Ok() && run.Results[1].Ok());
        EXPECT_FALSE(fs::exists(fs::symlink_status(from + "/a_link.jpg")));
        EXPECT_FALSE(fs::exists(from + "/z.jpg"));
        ASSERT_TRUE(fs::is_symlink(to + "/a_link.jpg"));
        EXPECT_EQ(ReadAll(to + "/a_link.jpg"), "bytes of z") << "the moved link reaches the moved file";
        EXPECT_TRUE(fs::equivalent(to + "/a_link.jpg", to + "/z.jpg"));
        EXPECT_EQ(fs::read_symlink(to + "/a_link.jpg").is_absolute(), c.Absolute);
    }
}

// When the file cannot go, its link still moves as a link reaching the file where it stayed.
TEST_F(OrganiseCommandsTest, ALinkWhoseFileStaysReachesItWhereItStayed)
{
    WriteWithFolders(src + "/z.jpg", "bytes of z");
    WriteWithFolders(dst + "/z.jpg", "the target's own z");
    fs::create_symlink("z.jpg", src + "/a_link.jpg");
    platform.Messages.ExpectInformation(
        "2 個のファイルのうち 1 個を移動しました。\r・z.jpg … 同じ名前のファイルがすでにあります");
    const TOrganiseRun run = RunCopyOrMove(TOrganiseCommand::Move, src, {"a_link.jpg", "z.jpg"}, dst);
    ASSERT_EQ(run.Results.size(), 2u);
    EXPECT_TRUE(run.Results[0].Ok());
    EXPECT_EQ(ReadAll(dst + "/a_link.jpg"), "bytes of z");
    EXPECT_TRUE(fs::equivalent(dst + "/a_link.jpg", src + "/z.jpg"));
}

// A copy holds the picture itself: a link is copied as the file it reaches, so the copy keeps
// the picture when the original goes. A link that reaches nothing is a failure, not copied.
TEST_F(OrganiseCommandsTest, ACopyOfALinkHoldsThePictureItself)
{
    WriteWithFolders(root + "/pics/z.jpg", "bytes of z");
    fs::create_symlink("../pics/z.jpg", src + "/a_link.jpg");
    fs::create_symlink("../pics/gone.jpg", src + "/broken.jpg");
    platform.Messages.ExpectInformation("正常にコピーしました。");
    EXPECT_TRUE(RunCopyOrMove(TOrganiseCommand::Copy, src, {"a_link.jpg"}, dst).AnyDone());
    platform.Messages.Verify();
    EXPECT_FALSE(fs::is_symlink(dst + "/a_link.jpg"));
    EXPECT_TRUE(fs::is_symlink(src + "/a_link.jpg")) << "the original stays a link";
    fs::remove(root + "/pics/z.jpg");
    EXPECT_EQ(ReadAll(dst + "/a_link.jpg"), "bytes of z");

    platform.Messages.ExpectInformation("コピーに失敗しました。\r・broken.jpg … リンク先のファイルが見つかりません");
    EXPECT_FALSE(RunCopyOrMove(TOrganiseCommand::Copy, src, {"broken.jpg"}, dst).AnyDone());
    EXPECT_FALSE(fs::exists(fs::symlink_status(dst + "/broken.jpg")));
}

TEST_F(OrganiseCommandsTest, AFileAnotherProgramTookBeforeTheCommandIsReported)
{
    fs::remove(src + "/b.jpg");
    platform.Messages.ExpectInformation("2 個のファイルのうち 1 個をコピーしました。\r・b.jpg … ファイルが見つかりません");
    const TOrganiseRun run = RunCopyOrMove(TOrganiseCommand::Copy, src, {"a.jpg", "b.jpg"}, dst);
    EXPECT_TRUE(run.AnyDone());
    EXPECT_EQ(ReadAll(dst + "/a.jpg"), "bytes of a.jpg");
    EXPECT_FALSE(fs::exists(dst + "/b.jpg"));
}

TEST_F(OrganiseCommandsTest, TrashAsksFirstAndDecliningKeepsEverything)
{
    platform.Messages.ExpectInformation(kDeleteNoSelection);
    EXPECT_FALSE(RunTrash(src, {}).Started);

    platform.Messages.ExpectConfirmationDefaultNo("選択した 2 個のファイルをごみ箱へ移動しますか？", MsgResult::No);
    platform.Messages.ExpectInformation(kDeleteFailed);
    EXPECT_FALSE(RunTrash(src, {"a.jpg", "b.jpg"}).Started);
    EXPECT_TRUE(platform.Files.Calls().empty());

    platform.Messages.ExpectConfirmationDefaultNo("\"a.jpg\" をごみ箱へ移動しますか？", MsgResult::Yes);
    platform.Messages.ExpectInformation("正常にごみ箱へ移動しました。");
    EXPECT_TRUE(RunTrash(src, {"a.jpg"}).AnyDone());
    EXPECT_FALSE(fs::exists(src + "/a.jpg"));
    EXPECT_EQ(ReadAll(platform.Files.HomeTrash() + "/files/a.jpg"), "bytes of a.jpg");
    EXPECT_TRUE(fs::exists(platform.Files.HomeTrash() + "/info/a.jpg.trashinfo"));
}

TEST_F(OrganiseCommandsTest, ANameThatFillsTheLimitGoesToTheTrashWithoutAnOfferToDeleteForGood)
{
    // The trash has to find a shorter name for it: no reason to ask about deleting for good.
    const std::string name = LongName("夏");
    WriteWithFolders(src + "/" + name, "long");
    platform.Messages.ExpectConfirmationDefaultNo("\"" + name + "\" をごみ箱へ移動しますか？", MsgResult::Yes);
    platform.Messages.ExpectInformation("正常にごみ箱へ移動しました。");
    EXPECT_TRUE(RunTrash(src, {name}).AnyDone());
    platform.Messages.Verify();
    EXPECT_FALSE(fs::exists(src + "/" + name));
}

TEST_F(OrganiseCommandsTest, AFileNoTrashTakesIsDeletedForGoodOnlyOnAnExplicitYes)
{
    for (const MsgResult answer : {MsgResult::No, MsgResult::Closed, MsgResult::Yes}) {
        SCOPED_TRACE(ToString(answer));
        WriteWithFolders(src + "/a.jpg", "bytes of a.jpg");
        platform.Files.FailNext("Trash", src + "/a.jpg", TFileOpKind::TrashUnavailable);
        platform.Messages.ExpectConfirmationDefaultNo("選択した 2 個のファイルをごみ箱へ移動しますか？", MsgResult::Yes);
        platform.Messages.ExpectConfirmationDefaultNo(
            "\"a.jpg\" はごみ箱へ移動できません。\r完全に削除しますか？（元に戻すことはできません）", answer);
        platform.Messages.ExpectInformation(answer == MsgResult::Yes
                ? "正常にごみ箱へ移動しました。"
                : "2 個のファイルのうち 1 個をごみ箱へ移動しました。\r・a.jpg … ごみ箱を使えません");
        WriteWithFolders(src + "/b.jpg", "bytes of b.jpg");
        RunTrash(src, {"a.jpg", "b.jpg"});
        platform.Messages.Verify();
        // The question about deleting for good answers No to Enter.
        const auto& shown = platform.Messages.Shown();
        EXPECT_TRUE(shown[shown.size() - 2].DefaultSecond);
        EXPECT_EQ(fs::exists(src + "/a.jpg"), answer != MsgResult::Yes);
        EXPECT_FALSE(fs::exists(src + "/b.jpg"));
    }
}

namespace {

// The input box as the user fills it: each entry in turn, "" meaning Cancel.
FakeModalService::Script Type(std::string text)
{
    return [text](QDialog& d) { static_cast<QInputDialog&>(d).setTextValue(QString::fromStdString(text)); };
}

} // namespace

TEST_F(OrganiseCommandsTest, RenameAsksAgainWithTheFilesNameUntilTheNameIsGoodOrTheUserCancels)
{
    platform.Messages.ExpectInformation(kRenameNoSelection);
    EXPECT_EQ(RunRename(src, {}, nullptr), "");
    platform.Messages.ExpectInformation(kRenameSeveral);
    EXPECT_EQ(RunRename(src, {"a.jpg", "b.jpg"}, nullptr), "");

    // Each refusal runs the command anew: the box comes back holding the file's name.
    std::vector<std::string> presets;
    auto typed = [&presets](std::string text) {
        return [&presets, text](QDialog& d) {
            auto& box = static_cast<QInputDialog&>(d);
            presets.push_back(box.textValue().toStdString());
            // Wide enough for the whole caption beside the title bar's buttons.
            EXPECT_GE(box.minimumSizeHint().width(), QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + 100);
            box.setTextValue(QString::fromStdString(text));
        };
    };
    platform.Modal.Expect("RenameInputBox", typed(""), mrOk);
    platform.Messages.ExpectInformation(kRenameEmpty);
    platform.Modal.Expect("RenameInputBox", typed("b.png"), mrOk);
    platform.Messages.ExpectInformation(kRenameOtherExtension);
    platform.Modal.Expect("RenameInputBox", typed("../up"), mrOk);
    platform.Messages.ExpectInformation(kRenameInvalid);
    platform.Modal.Expect("RenameInputBox", typed("b"), mrOk); // b.jpg is taken
    platform.Messages.ExpectInformation(kRenameTaken);
    platform.Modal.Expect("RenameInputBox", typed("summer"), mrOk);
    platform.Messages.ExpectPlain(kRenameDone);
    EXPECT_EQ(RunRename(src, {"a.jpg"}, nullptr), "summer.jpg");
    EXPECT_EQ(presets, std::vector<std::string>(5, "a.jpg"));
    EXPECT_EQ(ReadAll(src + "/summer.jpg"), "bytes of a.jpg");
    EXPECT_EQ(ReadAll(src + "/b.jpg"), "bytes of b.jpg");

    platform.Modal.Expect("RenameInputBox", Type("x"), mrCancel);
    EXPECT_EQ(RunRename(src, {"b.jpg"}, nullptr), "");
    EXPECT_TRUE(fs::exists(src + "/b.jpg"));
}

TEST_F(OrganiseCommandsTest, RenameWithTheNameUnchangedDoesNothing)
{
    for (const char* typed : {"a.jpg", "a"}) {
        SCOPED_TRACE(typed);
        platform.Modal.Expect("RenameInputBox", Type(typed), mrOk);
        EXPECT_EQ(RunRename(src, {"a.jpg"}, nullptr), "");
        platform.Modal.Verify();
        EXPECT_EQ(ReadAll(src + "/a.jpg"), "bytes of a.jpg");
    }
}

TEST_F(OrganiseCommandsTest, RenameOntoAnExistingNameWithOtherCaseNeverReplacesIt)
{
    WriteWithFolders(src + "/d.JPG", "bytes of d.JPG");
    platform.Modal.Expect("RenameInputBox", Type("b.jpg"), mrOk);
    platform.Messages.ExpectInformation(kRenameTaken);
    platform.Modal.Expect("RenameInputBox", Type("e.jpg"), mrOk);
    platform.Messages.ExpectPlain(kRenameDone);
    EXPECT_EQ(RunRename(src, {"d.JPG"}, nullptr), "e.jpg");
    EXPECT_EQ(ReadAll(src + "/b.jpg"), "bytes of b.jpg");
    EXPECT_EQ(ReadAll(src + "/e.jpg"), "bytes of d.JPG");
}

TEST_F(OrganiseCommandsTest, ARenameTheSystemRefusesIsReportedWithItsReason)
{
    platform.Files.FailNext("Rename", src + "/a.jpg", TFileOpKind::NotWritable, "Permission denied");
    platform.Modal.Expect("RenameInputBox", Type("b2"), mrOk);
    platform.Messages.ExpectPlain("ファイル名を変更できませんでした。\r書き込みが許可されていません (Permission denied)");
    EXPECT_EQ(RunRename(src, {"a.jpg"}, nullptr), "");
    EXPECT_TRUE(fs::exists(src + "/a.jpg"));

    // A file gone before the box opens is left alone without a word.
    EXPECT_EQ(RunRename(src, {"gone.jpg"}, nullptr), "");
}
