#include "tools/organise/NewDirDlg.h"
#include "support/FakePlatform.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lumadesk;
namespace fs = std::filesystem;

namespace {

class NewDirDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::canonical(dir.path().toStdString()).string();
        fs::create_directories(root + "/place/taken");
        dlg.OnCreated = [this](const std::string& folder) { created.push_back(folder); };
        dlg.OnClose = [this] { ++closes; };
        dlg.Prepare(root + "/place");
        dlg.show();
    }

    QTemporaryDir dir;
    FakePlatform platform;
    TNewDirDlg dlg;
    std::string root;
    std::vector<std::string> created;
    int closes = 0;
};

} // namespace

TEST_F(NewDirDlgTest, OpensWithThePlaceAndAnEmptyName)
{
    EXPECT_EQ(dlg.windowTitle().toStdString(), "コピー・移動先フォルダの新規作成");
    EXPECT_EQ(dlg.Edit1->text().toStdString(), root + "/place");
    EXPECT_EQ(dlg.Edit1->toolTip(), dlg.Edit1->text());
    EXPECT_TRUE(dlg.Edit2->text().isEmpty());
    EXPECT_EQ(dlg.BitBtn10->toolTip().toStdString(), "フォルダの選択");
}

TEST_F(NewDirDlgTest, ARefusedNameKeepsTheDialogOpenAndMakesNothing)
{
    const struct {
        std::string Place, Name;
        std::string Message;
    } cases[] = {
        {root + "/place", "", kNewDirNoName},
        {root + "/place", "taken", kNewDirExists},
        {root + "/place", "a/b", kNewDirInvalid},
        {root + "/place", "..", kNewDirInvalid},
        {root + "/place", "../outside", kNewDirInvalid},
        {root + "/none", "x", kNewDirNoPlace},
        {"", "x", kNewDirNoPlace},
        {"place", "x", kNewDirNoPlace}, // a relative place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Place + " + " + c.Name);
        dlg.Edit1->setText(QString::fromStdString(c.Place));
        dlg.Edit2->setText(QString::fromStdString(c.Name));
        platform.Messages.ExpectInformation(c.Message);
        dlg.OKBtn->click();
        platform.Messages.Verify();
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_TRUE(created.empty());
    EXPECT_FALSE(fs::exists(root + "/outside"));
    EXPECT_EQ(closes, 0);
}

TEST_F(NewDirDlgTest, AFolderTheSystemRefusesIsReportedAndNotHandedOn)
{
    platform.Files.FailNext("MakeFolder", root + "/place", TFileOpKind::NotWritable, "Permission denied");
    dlg.Edit2->setText("new");
    platform.Messages.ExpectInformation("フォルダを作成できませんでした。\r書き込みが許可されていません (Permission denied)");
    dlg.OKBtn->click();
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(NewDirDlgTest, ANewFolderIsMadeHandedOnAndTheDialogCloses)
{
    dlg.Edit1->setText(QString::fromStdString(root + "/place/"));
    dlg.Edit2->setText("新しい フォルダ");
    dlg.OKBtn->click();
    EXPECT_TRUE(fs::is_directory(root + "/place/新しい フォルダ"));
    EXPECT_EQ(created, std::vector<std::string> {root + "/place/新しい フォルダ"});
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), mrOk);
    EXPECT_EQ(closes, 1);
}

TEST_F(NewDirDlgTest, CancelClosesWithoutMakingAFolder)
{
    dlg.Edit2->setText("new");
    dlg.CancelBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(fs::exists(root + "/place/new"));
    EXPECT_EQ(closes, 1);
}

TEST_F(NewDirDlgTest, TheBrowserChoosesThePlace)
{
    platform.Modal.Expect("FolderBrowser", [this](QDialog& d) {
        auto& browser = static_cast<QFileDialog&>(d);
        EXPECT_EQ(browser.windowTitle().toStdString(), "フォルダ作成場所の選択");
        EXPECT_EQ(browser.fileMode(), QFileDialog::Directory);
        browser.setDirectory(QString::fromStdString(root + "/place/taken"));
    }, mrOk);
    dlg.BitBtn10->click();
    EXPECT_EQ(dlg.Edit1->text().toStdString(), root + "/place/taken");
    EXPECT_EQ(dlg.Edit1->toolTip(), dlg.Edit1->text());

    platform.Modal.Expect("FolderBrowser", {}, mrCancel);
    dlg.BitBtn10->click();
    EXPECT_EQ(dlg.Edit1->text().toStdString(), root + "/place/taken");
}
