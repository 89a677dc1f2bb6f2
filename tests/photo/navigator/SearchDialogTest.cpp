// The folder search dialog over the window's folder list: found folders shown, the step from
// match to match, the message when nothing is left, the history, the buttons, and a search over
// ten thousand folders that runs in steps on the workers while the window's timers go on.
#include "NavigatorWindow.h"

#include "photo/navigator/SearchDlg.h"
#include "platform/TTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>

using namespace lumadesk;
using phototest::NavigatorWindow;

namespace {

class SearchDialog : public NavigatorWindow {
protected:
    TSearchDlg& Open()
    {
        form->pmnSearchDir->Click();
        EXPECT_NE(form->SearchDlg, nullptr);
        EXPECT_TRUE(form->SearchDlg->isVisible());
        return *form->SearchDlg;
    }
    // Types a text and presses a button; the workers finish the search.
    void Search(TSearchDlg& dlg, const std::string& text, QPushButton* TSearchDlg::*button)
    {
        // Typed over what the box holds, unless it holds the text already (chosen from the list).
        if (dlg.ComboBox1->currentText().toStdString() != text) {
            dlg.ComboBox1->lineEdit()->selectAll();
            QTest::keyClicks(dlg.ComboBox1->lineEdit(), QString::fromStdString(text));
        }
        QTest::mouseClick(dlg.*button, Qt::LeftButton);
        platform.Workers.RunAll();
    }
    std::vector<std::string> History(const TSearchDlg& dlg) const
    {
        std::vector<std::string> h;
        for (int i = 0; i < dlg.ComboBox1->count(); ++i)
            h.push_back(dlg.ComboBox1->itemText(i).toStdString());
        return h;
    }
};

TEST_F(SearchDialog, TopThenNextSearchStepThroughTheMatches)
{
    StartWithFolders();
    const std::string photos = Pictures("MyPhotos", {"1.bmp"});
    const std::string more = Pictures("more photos", {"1.bmp"});
    FolderList({a, photos, b, more, c}, 2);
    TSearchDlg& dlg = Open();
    EXPECT_EQ(platform.Windows.Of(dlg).Topmost, true);
    EXPECT_FALSE(dlg.btnTopSearch->isEnabled()) << "no text yet";

    Search(dlg, "PHOTO", &TSearchDlg::btnTopSearch);
    EXPECT_EQ(form->FGFile, photos + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 1);
    EXPECT_TRUE(dlg.btnNextSearch->isEnabled());
    EXPECT_FALSE(dlg.btnTopSearch->isEnabled()) << "the top search has run";

    Search(dlg, "PHOTO", &TSearchDlg::btnNextSearch);
    EXPECT_EQ(form->FGFile, more + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 3);

    platform.Messages.ExpectInformation("見つかりませんでした。");
    Search(dlg, "PHOTO", &TSearchDlg::btnNextSearch);
    EXPECT_EQ(form->FGFile, more + "/1.bmp") << "the main window keeps its picture";
    EXPECT_FALSE(dlg.btnNextSearch->isEnabled());
    EXPECT_EQ(platform.Windows.Of(dlg).Topmost, true) << "back on top after the message";
}

TEST_F(SearchDialog, PathOptionAndFoldersThatCannotBeShown)
{
    StartWithFolders();
    const std::string gone = folder.Path("data-gone");
    const std::string empty = Pictures("data-empty", {"x.txt"});
    FolderList({a, gone, empty, b, c}, 0);
    TSearchDlg& dlg = Open();
    platform.Messages.ExpectInformation("見つかりませんでした。");
    Search(dlg, "data", &TSearchDlg::btnTopSearch);
    EXPECT_EQ(form->FGFile, b + "/1.bmp");

    // Every folder lies in the program folder: its name is part of the whole path.
    const std::string parent = std::filesystem::path(folder.Paths.ProgramFolder).filename().string();
    dlg.CheckBox1->setChecked(true);
    EXPECT_TRUE(dlg.btnTopSearch->isEnabled());
    Search(dlg, parent, &TSearchDlg::btnTopSearch);
    EXPECT_EQ(form->FGFile, a + "/1.bmp") << "the missing and the empty folder are passed over";
    Search(dlg, parent, &TSearchDlg::btnNextSearch);
    EXPECT_EQ(form->FGFile, b + "/1.bmp");
}

TEST_F(SearchDialog, HistoryKeepsEachTextOnceNewestFirst)
{
    StartWithFolders();
    TSearchDlg& dlg = Open();
    Search(dlg, "b", &TSearchDlg::btnTopSearch);
    Search(dlg, "c", &TSearchDlg::btnTopSearch);
    EXPECT_EQ(History(dlg), (std::vector<std::string>{"c", "b"}));
    testsupport::ChooseComboEntry(dlg.ComboBox1, 1); // "b"
    Search(dlg, "b", &TSearchDlg::btnTopSearch);
    EXPECT_EQ(History(dlg), (std::vector<std::string>{"b", "c"}));
    // Searching the text that is already first leaves the history as it is.
    platform.Messages.ExpectInformation("見つかりませんでした。");
    Search(dlg, "b", &TSearchDlg::btnNextSearch);
    EXPECT_EQ(History(dlg), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(dlg.ComboBox1->currentText(), "b");
}

TEST_F(SearchDialog, ChangesOfTheFolderListRefreshAnOpenDialog)
{
    StartWithFolders();
    form->pmnNaviP->Click();
    TSearchDlg& dlg = Open();
    Search(dlg, "a", &TSearchDlg::btnTopSearch);
    ASSERT_TRUE(dlg.btnNextSearch->isEnabled());
    form->pmnListMoveDown->Click(); // a moves below b
    EXPECT_EQ(dlg.FFolderNames, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_FALSE(dlg.btnNextSearch->isEnabled()) << "a refresh starts the search from the top again";
    EXPECT_TRUE(dlg.btnTopSearch->isEnabled());
}

TEST_F(SearchDialog, ClosingDropsTheSearchAndPutsTheWindowBackOnTop)
{
    StartWithFolders();
    form->pmnMaxMode->Click();
    TSearchDlg& dlg = Open();
    EXPECT_FALSE(platform.Windows.Of(*form).Topmost) << "the window gives way while the dialog shows";
    dlg.ComboBox1->setEditText("c");
    dlg.btnTopSearch->click();
    ASSERT_TRUE(dlg.Searching());
    dlg.btnCansel->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(platform.Windows.Of(*form).Topmost);
    platform.Workers.RunAll();
    EXPECT_EQ(form->FGFile, b + "/1.bmp") << "a search dropped by the close shows nothing";
}

TEST_F(SearchDialog, TenThousandFoldersAreSearchedInStepsWhileTheTimersRun)
{
    StartWithFolders();
    // The tree lies in memory where it can: ten thousand folders on a disk take seconds to make.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir tree(base + QStringLiteral("/lumadesk-tree-XXXXXX"));
    ASSERT_TRUE(tree.isValid());
    std::vector<std::string> folders;
    const std::string root = tree.path().toStdString();
    for (int i = 0; i < 10000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/%02d/folder%05d", i / 100, i);
        folders.push_back(root + name);
        std::filesystem::create_directories(folders.back());
    }
    folders[9000] = root + "/90/needle"; // a match that holds no picture
    std::filesystem::create_directories(folders[9000]);
    folders[9500] = root + "/95/needle-found";
    std::filesystem::create_directories(folders[9500]);
    std::filesystem::copy_file(b + "/1.bmp", folders[9500] + "/1.bmp");
    FolderList(folders, 0);

    int ticks = 0;
    TTimer timer(form.get());
    timer.SetInterval(100);
    timer.OnTimer = [&](QObject*) { ++ticks; };
    timer.SetEnabled(true);

    TSearchDlg& dlg = Open();
    // The next picture decoded ahead (a posted call starts it): not part of the search.
    while (platform.Poster.RunAll() + platform.Workers.RunAll() > 0) {
    }
    dlg.ComboBox1->setEditText("NEEDLE");
    dlg.btnTopSearch->click();
    EXPECT_TRUE(dlg.Searching()) << "the click returns before the walk is done";
    int steps = 0;
    while (dlg.Searching()) {
        platform.Advance(100);
        ASSERT_TRUE(platform.Workers.RunOne());
        ++steps;
    }
    EXPECT_EQ(steps, 9500 / TSearchDlg::kStepEntries + 1);
    EXPECT_EQ(ticks, steps) << "the window's timer fired between the steps";
    EXPECT_FALSE(dlg.Searching());
    EXPECT_EQ(form->FGFile, folders[9500] + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 9500);
}

} // namespace

namespace {

TEST_F(SearchDialog, StaysInFrontAcrossDisplayModes)
{
    StartWithFolders();
    TSearchDlg& dlg = Open();
    platform.Windows.SetTopmost(dlg, false);
    form->pmnMaxMode->Click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(platform.Windows.Of(dlg).Topmost) << "shown again in front of the full-screen window";
    form->pmnPhotoMode->Click();
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace

namespace {

// The options change what the search dialog shows: it closes before the options open.
TEST_F(SearchDialog, OpeningTheOptionsClosesIt)
{
    StartWithFolders();
    FolderList({a, b, c}, 0);
    TSearchDlg& dlg = Open();
    platform.Modal.Expect("frmPOption", [&](QDialog&) { EXPECT_FALSE(dlg.isVisible()); });
    form->pmnOption->Click();
    EXPECT_FALSE(dlg.isVisible());
}

} // namespace
