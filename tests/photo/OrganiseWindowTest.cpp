// The organising mode in the main window: entering over the thumbnail strip, leaving, the
// commands on the selected thumbnails with the view read again, registering, closing.
#include "PictureWindow.h"
#include "support/MenuClicks.h"
#include "support/ThumbClicks.h"

#include "components/thumbs/ImgPanel.h"
#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "tools/organise/OrganiseCommands.h"
#include "tools/organise/OrganiseMode.h"
#include "tools/organise/OrganiseRules.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace phototest {
namespace {

namespace fs = std::filesystem;

class OrganiseWindow : public PictureWindow {
protected:
    void SetUp() override
    {
        src = Pictures("src", {"a.jpg", "b.jpg", "c.png"});
        dst = Pictures("dst", {"z.jpg"});
    }
    void StartIn(bool registered, const std::string& settings = "")
    {
        Start(src + "/a.jpg", settings);
        FolderList(registered ? std::vector<std::string> {dst, src} : std::vector<std::string> {dst}, registered ? 1 : 0);
    }
    void Enter()
    {
        form->pmnFileEdit->Click();
        platform.Workers.RunAll();
    }
    // The folder navigator's entries and its selected row.
    std::vector<std::string> NavigatorEntries() const
    {
        std::vector<std::string> out;
        const QAbstractItemModel* m = form->FNavigator->ListBoxDir->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.push_back(m->index(r, 0).data().toString().toStdString());
        return out;
    }
    int NavigatorRow() const { return form->FNavigator->ListBoxDir->currentIndex().row(); }
    std::string src, dst;
};

TEST_F(OrganiseWindow, EnteringTurnsTheStripIntoTheOrganiser)
{
    StartIn(true);
    Enter();
    EXPECT_TRUE(form->pmnFileEdit->Checked());
    EXPECT_TRUE(form->pmnThumb->Checked());
    EXPECT_EQ(form->FThumbLayout, 1);
    // The strip is 114 pixels shorter; the panel lies under it.
    EXPECT_EQ(form->Panel2->geometry(), QRect(9, 9, 1592, 948));
    EXPECT_EQ(form->ImgPanel1->geometry(), QRect(8, 8, 1576, 884));
    EXPECT_EQ(form->FOrganise->pnlFileEdit->geometry(), QRect(9, 961, 1592, 110));
    EXPECT_TRUE(form->FOrganise->pnlFileEdit->isVisibleTo(form.get()));
    EXPECT_TRUE(form->FOrganise->pnlFileEditBtn->isVisibleTo(form.get()));
    EXPECT_FALSE(form->Panel2->sbtnThumbClose->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel2->sbtnNextPage->isVisibleTo(form.get()));
    EXPECT_TRUE(form->ImgPanel1->MultiSelect());
    EXPECT_EQ(form->FOrganise->SourceHistory(), std::vector<std::string> {src});
    EXPECT_TRUE(form->FOrganise->FHomeShown);
    EXPECT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 1");
    EXPECT_EQ(form->Panel2->Label13->text().toStdString(), kHintMultiSelect);

    form->pmnFileEdit->Click();
    EXPECT_FALSE(form->pmnFileEdit->Checked());
    EXPECT_FALSE(form->ImgPanel1->MultiSelect());
    EXPECT_FALSE(form->FOrganise->pnlFileEdit->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel2->sbtnThumbClose->isVisibleTo(form.get()));
    EXPECT_EQ(form->Panel2->geometry(), QRect(9, 9, 1592, 1062));
    EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int> {0});
}

TEST_F(OrganiseWindow, TheOrganisingPanelTakesTheStripsColour)
{
    // A thumbnail background of red 0, green 64, blue 128 (stored blue first).
    StartIn(true, "[ColorNew]\r\nTBkColor=8404992\r\n");
    Enter();
    const QColor strip(0, 64, 128);
    for (QWidget* panel : {static_cast<QWidget*>(form->FOrganise->pnlFileEdit), form->FOrganise->pnlFileEditBtn}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        const QImage shot = panel->grab().toImage();
        // The panel's right end holds no control.
        EXPECT_EQ(QColor(shot.pixel(shot.width() - 3, shot.height() / 2)).name().toStdString(), strip.name().toStdString());
    }
}

// The colour of a button's caption as painted: of the colours inside its frame, the one
// farthest from the face colour that fills most of it.
struct TInk {
    QColor Face, Text;
};
TInk PaintedInk(QWidget* button)
{
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 4; y < shot.height() - 4; ++y)
        for (int x = 4; x < shot.width() - 4; ++x)
            ++counts[shot.pixel(x, y)];
    const QRgb face = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    auto distance = [face](QRgb c) {
        return std::abs(qRed(c) - qRed(face)) + std::abs(qGreen(c) - qGreen(face)) + std::abs(qBlue(c) - qBlue(face));
    };
    QRgb text = face;
    for (const auto& [c, n] : counts)
        if (distance(c) > distance(text))
            text = c;
    return {QColor(face), QColor(text)};
}
int Contrast(const TInk& ink)
{
    return std::abs(ink.Text.red() - ink.Face.red()) + std::abs(ink.Text.green() - ink.Face.green()) +
           std::abs(ink.Text.blue() - ink.Face.blue());
}

TEST_F(OrganiseWindow, CopyAndMoveLookDisabledWhileTheTargetIsShown)
{
    StartIn(true, "[DirTo]\r\n1=" + dst + "\r\n");
    form->show();
    Enter();
    std::vector<TInk> offered;
    for (QToolButton* b : {form->FOrganise->sbtnCopy, form->FOrganise->sbtnMove})
        offered.push_back(PaintedInk(b));

    QTest::mouseClick(form->FOrganise->sbtnTarget, Qt::LeftButton);
    platform.Workers.RunAll();
    ASSERT_FALSE(form->FOrganise->sbtnCopy->isEnabled());
    int i = 0;
    for (QToolButton* b : {form->FOrganise->sbtnCopy, form->FOrganise->sbtnMove}) {
        SCOPED_TRACE(b->objectName().toStdString());
        const TInk refused = PaintedInk(b);
        const TInk& enabled = offered[static_cast<std::size_t>(i++)];
        ASSERT_GT(Contrast(enabled), 100) << "fixture: the enabled caption is legible";
        // The caption stands out less from the face than it did while it could be clicked.
        EXPECT_LT(Contrast(refused), Contrast(enabled) * 2 / 3)
            << enabled.Text.name().toStdString() << " on " << enabled.Face.name().toStdString() << " became "
            << refused.Text.name().toStdString() << " on " << refused.Face.name().toStdString();
    }
}

// The names in a folder, sorted.
std::vector<std::string> ListedNames(const std::string& dir)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a right click on a selected thumbnail offers, with the source and with the target shown:
// copy and move only where the buttons offer them. Neither command reaches the files while the
// target is shown, whichever way it is asked for.
TEST_F(OrganiseWindow, TheThumbnailMenuOffersCopyAndMoveOnlyWhereTheButtonsDo)
{
    StartIn(true, "[DirTo]\r\n1=" + dst + "\r\n");
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Enter();
    auto rightClickOnFirst = [this](const std::string& choose = {}) {
        testsupport::ClickThumbnail(form->ImgPanel1, 0);
        const QPoint at = form->ImgPanel1->mapToGlobal(testsupport::ThumbnailPoint(form->ImgPanel1, 0));
        return testsupport::MenuOfClick(form->windowHandle(), form->windowHandle()->mapFromGlobal(at), Qt::RightButton, choose);
    };
    using Items = std::vector<std::string>;
    EXPECT_EQ(rightClickOnFirst(),
        (Items {"フォルダヘコピー(C)", "フォルダヘ移動(M)", "削除(D)", "名前の変更(R)", "ファイルのプロパティ...(P)"}));

    QTest::mouseClick(form->FOrganise->sbtnTarget, Qt::LeftButton);
    platform.Workers.RunAll();
    ASSERT_EQ(form->FGFile, dst + "/z.jpg");
    ASSERT_FALSE(form->FOrganise->sbtnCopy->isEnabled());
    EXPECT_EQ(rightClickOnFirst("フォルダヘコピー(C)"), (Items {"削除(D)", "名前の変更(R)", "ファイルのプロパティ...(P)"}));

    // The items asked for all the same: nothing is said and no file moves.
    form->pmnEditCopy->Click();
    form->pmnEditMove->Click();
    form->FOrganise->sbtnCopyClick();
    form->FOrganise->sbtnMoveClick();
    platform.Workers.RunAll();
    EXPECT_EQ(ListedNames(dst), std::vector<std::string> {"z.jpg"});
    EXPECT_EQ(ListedNames(src), (std::vector<std::string> {"a.jpg", "b.jpg", "c.png"}));
}

TEST_F(OrganiseWindow, AClickOnTheEmptyPanelIsAClickOfThePanel)
{
    StartIn(true);
    Enter();
    testsupport::ClickThumbnail(form->ImgPanel1, 1);
    testsupport::ClickThumbnail(form->ImgPanel1, 2, Qt::ShiftModifier);
    ASSERT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 2");
    ASSERT_EQ(Shown(), "src/c.png");

    // Below the three thumbnails: the selection goes, and with none selected the click takes the
    // shown picture's thumbnail again.
    testsupport::ClickThumbnailBackground(form->ImgPanel1);
    EXPECT_EQ(form->ImgPanel1->SelCount(), 1);
    EXPECT_EQ(form->ImgPanel1->LastSelected(), 2);
    EXPECT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 1");
    EXPECT_EQ(Shown(), "src/c.png");
}

TEST_F(OrganiseWindow, AnUnregisteredFolderKeepsTheModeAndTheWindowOpen)
{
    StartIn(false);
    Enter();
    platform.Messages.ExpectInformation(LeaveUnregisteredText(src));
    form->pmnFileEdit->Click();
    EXPECT_TRUE(form->pmnFileEdit->Checked());

    platform.Messages.ExpectInformation(LeaveUnregisteredText(src));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->pmnFileEdit->Checked());

    // Registered from the mode, the folder lets the window close; only the list was stored.
    form->FOrganise->sbtnAddList->click();
    EXPECT_EQ(folder.Read("Dir.dat"), dst + "\r\n" + src + "\r\n");
    EXPECT_EQ(options->FolderList(), (std::vector<std::string> {dst, src}));
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->pmnFileEdit->Checked());
}

TEST_F(OrganiseWindow, TheNavigatorEndsWithTheUnregisteredFolderEntryWhileOrganising)
{
    StartIn(false);
    Enter();
    ASSERT_TRUE(form->DirNavigatorVisible());
    std::vector<std::string> entries = NavigatorEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.back(), kUnregisteredFolderEntry);
    EXPECT_EQ(NavigatorRow(), 1) << "the shown folder is not registered";

    // A registered folder clicked in the navigator shows as the source.
    ClickListEntry(form->FNavigator->ListBoxDir, 0);
    EXPECT_EQ(form->FileListBox1.Directory(), dst);
    EXPECT_EQ(form->FOrganise->SourceHistory(), (std::vector<std::string> {dst, src}));
    EXPECT_EQ(NavigatorRow(), 0);

    form->pmnFileEdit->Click();
    EXPECT_FALSE(form->pmnFileEdit->Checked());
    EXPECT_EQ(NavigatorEntries().size(), 1u) << "the entry goes with the mode";
}

TEST_F(OrganiseWindow, PickingTheShownFolderAgainReadsWhatOtherProgramsChanged)
{
    StartIn(true);
    Enter();
    const auto thumbnails = [this] {
        std::vector<std::string> names;
        for (int i = 0; i < form->ImgPanel1->Count(); ++i)
            names.push_back(fs::path(form->ImgPanel1->FileName(i)).filename().string());
        return names;
    };
    ASSERT_EQ(thumbnails(), (std::vector<std::string> {"a.jpg", "b.jpg", "c.png"}));

    // Another program takes one picture away and brings one back from the trash.
    fs::rename(src + "/b.jpg", folder.Path("b.jpg"));
    fs::copy_file(src + "/a.jpg", src + "/d.jpg");
    // A click on the shown folder's own entry in the navigator, which is already selected.
    ASSERT_EQ(NavigatorRow(), 1);
    ClickListEntry(form->FNavigator->ListBoxDir, 1);
    EXPECT_EQ(thumbnails(), (std::vector<std::string> {"a.jpg", "c.png", "d.jpg"}));
    EXPECT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 1");

    // And from the top of the source history.
    fs::rename(folder.Path("b.jpg"), src + "/b.jpg");
    testsupport::ChooseComboEntry(form->FOrganise->ComboBox1, 0);
    EXPECT_EQ(thumbnails(), (std::vector<std::string> {"a.jpg", "b.jpg", "c.png", "d.jpg"}));
    EXPECT_EQ(form->FOrganise->SourceHistory(), std::vector<std::string> {src});
}

TEST_F(OrganiseWindow, EnteringSelectsTheShownFolderInTheNavigatorWhenItIsRegistered)
{
    StartIn(true);
    Enter();
    ASSERT_TRUE(form->DirNavigatorVisible());
    ASSERT_EQ(NavigatorEntries().size(), 3u);
    EXPECT_EQ(NavigatorRow(), 1) << "the shown folder is the second registered one";

    // Left and entered again after showing an unregistered folder: still the folder's own row.
    form->pmnFileEdit->Click();
    FolderList({dst}, 0);
    Enter();
    EXPECT_EQ(NavigatorRow(), 1) << "unregistered: the last entry";
    form->FOrganise->sbtnAddList->click();
    form->pmnFileEdit->Click();
    ASSERT_FALSE(form->pmnFileEdit->Checked());
    Enter();
    EXPECT_EQ(NavigatorRow(), 1) << "registered now as the second folder";
    EXPECT_EQ(NavigatorEntries().size(), 3u);
}

TEST_F(OrganiseWindow, AtTheEndOfTheSessionTheWindowClosesAndSavesWithoutAsking)
{
    StartIn(false);
    Enter();
    form->SessionEnding();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->pmnFileEdit->Checked());
    EXPECT_NE(folder.Read("lumadesk.ini").find("[DirFrom]\r\n1=" + src + "\r\n"), std::string::npos);
}

TEST_F(OrganiseWindow, MovingTheSelectionReadsTheFolderAgainAndShowsTheFirstPictureLeft)
{
    StartIn(true, "[DirTo]\r\n1=" + dst + "\r\n");
    Enter();
    EXPECT_TRUE(form->FOrganise->sbtnTarget->isEnabled());
    // a.jpg is selected; Ctrl and a click add b.jpg.
    form->ImgPanel1->SelectItem(1, false, true, true);
    platform.Messages.ExpectInformation("正常に移動しました。");
    form->pmnEditMove->Click();
    platform.Workers.RunAll();
    EXPECT_TRUE(fs::exists(dst + "/a.jpg"));
    EXPECT_TRUE(fs::exists(dst + "/b.jpg"));
    EXPECT_EQ(form->FThumbFiles, std::vector<std::string> {src + "/c.png"});
    EXPECT_EQ(form->FGFile, src + "/c.png");
    EXPECT_EQ(form->FileListBox1.Names(), std::vector<std::string> {"c.png"});
    EXPECT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 1 All");

    // The target shows its three pictures; copy and move are not offered there.
    form->FOrganise->sbtnTarget->click();
    platform.Workers.RunAll();
    EXPECT_EQ(form->FThumbFiles.size(), 3u);
    EXPECT_EQ(form->FGFile, dst + "/a.jpg");
    EXPECT_FALSE(form->FOrganise->sbtnMove->isEnabled());
}

// Moving every picture the folder's view can show leaves only a file no decoder takes; the stand
// the user comes back to keeps its own size although there is no picture to turn it to, and so do
// the settings.
TEST_F(OrganiseWindow, TheStandKeepsItsSizeWhenNoPictureIsLeftToShow)
{
    const std::string org = Pictures("org", {"a_img.jpg", "c_img.jpg"});
    fixtures::WriteFile(org, "e_garbage.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'});
    fs::create_symlink("a_img.jpg", org + "/b_link.jpg");
    fs::create_symlink(org + "/c_img.jpg", org + "/d_link.jpg");
    Start(org + "/a_img.jpg", "Left=200\r\nTop=150\r\nWidth=400\r\nHeight=307\r\n[DirTo]\r\n1=" + dst + "\r\n");
    FolderList({dst, org}, 1);
    form->show();
    const QSize stand = form->size();
    ASSERT_EQ(stand.width(), 400) << "fixture: the landscape stand of the settings";
    Enter();
    ASSERT_EQ(form->FThumbFiles.size(), 5u);
    for (int i : {1, 2, 3})
        testsupport::ClickThumbnail(form->ImgPanel1, i, Qt::ControlModifier);
    platform.Messages.ExpectInformation("正常に移動しました。");
    platform.Messages.ExpectError(UndecodablePictureText(org + "/e_garbage.jpg", DecodeError(org + "/e_garbage.jpg")));
    form->FOrganise->sbtnMove->click();
    platform.Workers.RunAll();
    form->FOrganise->sbtnExit->click();
    ASSERT_TRUE(form->FGFile.empty());
    form->pmnPhotoMode->Click();
    EXPECT_EQ(form->size(), stand);
    ASSERT_TRUE(form->close());
    const std::string ini = folder.Read("lumadesk.ini");
    EXPECT_NE(ini.find("Width=" + std::to_string(stand.width()) + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Height=" + std::to_string(stand.height()) + "\r\n"), std::string::npos) << ini;
}

TEST_F(OrganiseWindow, TheHistoriesAreKeptInTheSettings)
{
    StartIn(true, "[DirTo]\r\n1=" + dst + "\r\n");
    Enter();
    form->FOrganise->sbtnDirChange->click();
    EXPECT_EQ(form->FGFile, dst + "/z.jpg");
    platform.Messages.ExpectInformation(AlreadyRegisteredText(dst));
    form->FOrganise->sbtnAddList->click();
    ASSERT_TRUE(form->close());
    const std::string ini = folder.Read("lumadesk.ini");
    EXPECT_NE(ini.find("[DirFrom]\r\n1=" + dst + "\r\n2=" + src + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[DirTo]\r\n1=" + src + "\r\n2=" + dst + "\r\n"), std::string::npos) << ini;
}

TEST_F(OrganiseWindow, OtherDisplayModesFirstLeaveTheMode)
{
    StartIn(false);
    Enter();
    // The photo stand: refused while the folder is not registered.
    platform.Messages.ExpectInformation(LeaveUnregisteredText(src));
    form->pmnPhotoMode->Click();
    EXPECT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
    EXPECT_TRUE(form->pmnFileEdit->Checked());

    // Actual size offers to register the folder: No changes nothing, Yes registers and goes on.
    platform.Messages.ExpectConfirmation(RegisterForActualSizeText(src), MsgResult::No);
    form->pmnOriginalMode->Click();
    EXPECT_FALSE(form->OriginalSizeMode);
    EXPECT_TRUE(form->pmnFileEdit->Checked());

    platform.Messages.ExpectConfirmation(RegisterForActualSizeText(src), MsgResult::Yes);
    form->pmnOriginalMode->Click();
    EXPECT_TRUE(form->OriginalSizeMode);
    EXPECT_FALSE(form->pmnFileEdit->Checked());
    EXPECT_EQ(folder.Read("Dir.dat"), dst + "\r\n" + src + "\r\n");
}

TEST_F(OrganiseWindow, TheThumbnailMenusPropertiesAreThoseOfTheShownPicture)
{
    StartIn(true);
    Enter();
    form->pmnEditProperty->Click();
    ASSERT_FALSE(platform.Desktop.Log.empty());
    EXPECT_EQ(platform.Desktop.Log.back(), "properties " + src + "/a.jpg");
}

// Stepped to the next registered folder in full screen with the strip beside the list (by key
// or by the bottom edge), then organising: the navigator selects that folder's own row, the
// unregistered-folder entry is only the last entry, the folder is not registered twice, and the
// mode can end. A list written with a separator after the folder names (by hand, or by another
// tool) names the same folders.
TEST_F(OrganiseWindow, AfterAFolderStepOrganisingFindsTheShownFolderRegistered)
{
    struct Case {
        const char* what;
        std::string tail; // after each listed folder
        bool byEdge;
    };
    const Case cases[] = {
        {"Ctrl+Right", "", false},
        {"bottom edge", "", true},
        {"listed with separators", "/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> listed {src + c.tail, dst + c.tail};
        Start(src + "/a.jpg");
        FolderList(listed, 0);
        options->RadioButton4->setChecked(true);
        form->show();
        form->pmnThumb->Click();
        platform.Workers.RunAll();
        form->pmnChangeClick(form.get());
        ASSERT_EQ(form->FThumbLayout, 0);
        if (c.byEdge) {
            const QPoint bottom = form->PaintBox1->mapTo(form.get(),
                QPoint(form->PaintBox1->width() / 2, form->PaintBox1->height() - 5));
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, bottom);
        } else {
            QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier);
        }
        platform.Workers.RunAll();
        ASSERT_EQ(form->FileListBox1.Directory(), dst);
        QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
        platform.Workers.RunAll();
        ASSERT_TRUE(form->pmnFileEdit->Checked());
        ASSERT_TRUE(form->DirNavigatorVisible());
        const std::vector<std::string> entries = NavigatorEntries();
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0], "★01. src") << "the folder's name, not its whole path";
        EXPECT_EQ(entries.back(), kUnregisteredFolderEntry);
        EXPECT_EQ(NavigatorRow(), 1) << "the shown folder's own row, not the unregistered entry";
        EXPECT_EQ(FolderIndex(), 1);

        platform.Messages.ExpectInformation(AlreadyRegisteredText(dst));
        QTest::mouseClick(form->FOrganise->sbtnAddList, Qt::LeftButton);
        EXPECT_EQ(options->FolderList(), listed) << "registering it again is refused";

        form->pmnFileEdit->Click();
        EXPECT_FALSE(form->pmnFileEdit->Checked()) << "a registered folder lets the mode end";
        form.reset();
        options.reset();
        frmPOption = nullptr;
    }
}

} // namespace
} // namespace phototest
