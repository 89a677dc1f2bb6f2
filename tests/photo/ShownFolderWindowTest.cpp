// Every way the shown folder or its file list changes brings its views along: after each, the
// thumbnail strip holds the shown folder's pictures with the shown one selected, and the count
// label numbers the picture on screen.
#include "PictureWindow.h"
#include "support/ThumbClicks.h"

#include "components/thumbs/ImgPanel.h"
#include "photo/foldershow/FolderShow.h"
#include "photo/Vanished.h"
#include "photo/navigator/Navigator.h"
#include "settings/ListFiles.h"
#include "photo/navigator/SearchDlg.h"
#include "tools/organise/OrganiseCommands.h"
#include "tools/organise/OrganiseMode.h"
#include "tools/organise/OrganiseRules.h"
#include "tools/saveas/SaveAs.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <functional>

namespace phototest {
namespace {

// Folders a (three pictures), b (two) and c (one), registered in that order; the window shows
// a/1.bmp in full screen with the strip open and folders stepped in list order.
class ShownFolderWindow : public PictureWindow {
public:
    TfrmPhoto& Form() { return *form; }
    TfrmPOption& Options() { return *options; }

    void StartWithStrip()
    {
        a = Pictures("a", {"1.bmp", "2.bmp", "3.bmp"});
        b = Pictures("b", {"1.bmp", "2.bmp"});
        c = Pictures("c", {"x.bmp"});
        Start(a + "/1.bmp");
        FolderList({a, b, c}, 0);
        options->RadioButton4->setChecked(true);
        form->show();
        form->pmnThumb->Click();
        platform.Workers.RunAll();
    }

    void ClickFolder(int row)
    {
        ClickListEntry(form->FNavigator->ListBoxDir, row);
        platform.Workers.RunAll();
    }
    // The options dialog shows; the user clicks a folder of its list and OK.
    void ChooseFolderInOptions(int row)
    {
        options->show();
        // The folder list's own page, as the user opens it: a list on a page not shown has no
        // place on the screen to click.
        testsupport::ClickTreeItem(options->TreeView1, options->TreeView1->topLevelItem(2)->child(0));
        ClickListEntry(options->ListBox2, row);
        QTest::mouseClick(options->btnOKP, Qt::LeftButton);
        platform.Workers.RunAll();
    }
    void Search(const std::string& text)
    {
        form->pmnSearchDir->Click();
        TSearchDlg& dlg = *form->SearchDlg;
        dlg.ComboBox1->setEditText(QString::fromStdString(text));
        dlg.btnTopSearch->click();
        platform.Workers.RunAll();
    }
    void Open(const std::string& file)
    {
        platform.Modal.Expect("OpenPictureDialog1", [file](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file));
            QMetaObject::invokeMethod(&d, "accept");
        });
        form->pmnOpenP->Click();
        platform.Workers.RunAll();
    }
    void SaveAs(const std::string& name)
    {
        platform.Modal.Expect("SaveDialog1", [name](QDialog& d) {
            auto& dialog = static_cast<TSaveDialog&>(d);
            dialog.SetFilterIndex(2); // bitmap
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(name));
            dialog.accept();
        });
        form->pmnSave->Click();
        platform.Workers.RunAll();
    }
    void ClickThumbnail(int index) { testsupport::ClickThumbnail(form->ImgPanel1, index); }
    // The picture or folder goes from the disk; the window says so when it notices, if it
    // was on screen.
    void Vanish(const std::string& path, const std::string& said = {})
    {
        std::filesystem::remove_all(path);
        if (!said.empty())
            platform.Messages.ExpectInformation(said);
    }
    void Organise()
    {
        form->pmnFileEdit->Click();
        platform.Workers.RunAll();
    }

    // The shown folder's pictures in name order.
    std::vector<std::string> Listed(const std::string& folder) const
    {
        std::vector<std::string> paths;
        for (const std::string& name : ListPictureNames(folder))
            paths.push_back(folder + "/" + name);
        return paths;
    }

    // The strip, its selection and the count agree with the picture on screen.
    void ExpectViewsFollowTheShownPicture(const std::string& shown)
    {
        EXPECT_EQ(Relative(form->FGFile), shown);
        EXPECT_EQ(form->FLoadedFile, form->FGFile) << "the picture on screen";
        const std::string folder = FolderOfFile(form->FGFile);
        const std::vector<std::string> listed = Listed(folder);
        EXPECT_EQ(form->FThumbFiles, listed) << "the strip shows the shown folder";
        EXPECT_EQ(form->ImgPanel1->FileNames(), listed);
        const int at = static_cast<int>(std::find(listed.begin(), listed.end(), form->FGFile) - listed.begin());
        EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int> {at}) << "the shown picture's thumbnail";
        char count[16];
        std::snprintf(count, sizeof count, "%02d/%02d", at + 1, static_cast<int>(listed.size()));
        EXPECT_EQ(form->lblNum->text().toStdString(), count);
    }

    std::string a, b, c;
};

struct PathCase {
    const char* name;
    std::function<void(ShownFolderWindow&)> run;
    const char* shown; // relative to the program folder
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShownFolderPath : public ShownFolderWindow, public testing::WithParamInterface<PathCase> {};

TEST_P(ShownFolderPath, TheStripSelectionAndCountFollow)
{
    StartWithStrip();
    ExpectViewsFollowTheShownPicture("a/1.bmp");
    GetParam().run(*this);
    ExpectViewsFollowTheShownPicture(GetParam().shown);
}

using W = ShownFolderWindow;

INSTANTIATE_TEST_SUITE_P(
    Paths, ShownFolderPath,
    testing::Values(
        PathCase {"NextPicture", [](W& w) { w.Form().pmnNextP->Click(); }, "a/2.bmp"},
        PathCase {"PreviousPictureWraps", [](W& w) { w.Form().pmnLastP->Click(); }, "a/3.bmp"},
        PathCase {"NextPicturePastTheFolderEnd",
                  [](W& w) {
                      for (int i = 0; i < 3; ++i)
                          w.Form().pmnNextP->Click();
                  },
                  "b/1.bmp"},
        PathCase {"NextFolder", [](W& w) { w.Form().pmnNextDir->Click(); }, "b/1.bmp"},
        PathCase {"PreviousFolder", [](W& w) { w.Form().pmnLastDir->Click(); }, "c/x.bmp"},
        PathCase {"NavigatorPick", [](W& w) { w.ClickFolder(1); }, "b/1.bmp"},
        PathCase {"FolderSearchMatch", [](W& w) { w.Search("c"); }, "c/x.bmp"},
        PathCase {"OpenAPictureOfAnotherFolder", [](W& w) { w.Open(w.b + "/2.bmp"); }, "b/2.bmp"},
        PathCase {"SaveIntoTheShownFolder", [](W& w) { w.SaveAs("0.bmp"); }, "a/1.bmp"},
        PathCase {"SaveIntoAnotherFolder",
                  [](W& w) {
                      w.SaveAs(w.b + "/0.bmp");
                      EXPECT_TRUE(std::filesystem::is_regular_file(w.b + "/0.bmp"));
                  },
                  "a/1.bmp"},
        PathCase {"ThumbnailClick", [](W& w) { w.ClickThumbnail(2); }, "a/3.bmp"},
        PathCase {"OptionsFolderSelection",
                  [](W& w) {
                      w.ChooseFolderInOptions(1);
                  },
                  "b/1.bmp"},
        PathCase {"OrganisingEntry", [](W& w) { w.Organise(); }, "a/1.bmp"},
        PathCase {"NavigatorPickWhileOrganising",
                  [](W& w) {
                      w.Organise();
                      w.ClickFolder(2);
                  },
                  "c/x.bmp"},
        PathCase {"FolderSearchMatchWhileOrganising",
                  [](W& w) {
                      w.Organise();
                      w.Search("b");
                  },
                  "b/1.bmp"},
        PathCase {"ShownPictureVanishedThenTheMenuOpens",
                  [](W& w) {
                      w.Vanish(w.a + "/1.bmp", VanishedPictureText(w.a + "/1.bmp"));
                      w.Form().PopupMenuPhoto->DoPopup();
                  },
                  "a/2.bmp"},
        PathCase {"ShownFolderVanishedThenTheMenuOpens",
                  [](W& w) {
                      w.Vanish(w.a, VanishedFolderText(w.a, false, TAfterVanished::NextFolder));
                      w.Form().PopupMenuPhoto->DoPopup();
                  },
                  "b/1.bmp"},
        PathCase {"ShownPictureVanishedWhileOrganising",
                  [](W& w) {
                      w.Organise();
                      w.Vanish(w.a + "/1.bmp", VanishedPictureText(w.a + "/1.bmp"));
                      w.Form().PopupMenuPhoto->DoPopup();
                  },
                  "a/2.bmp"},
        PathCase {"ShownFolderVanishedWhileOrganising",
                  [](W& w) {
                      w.Organise();
                      w.Vanish(w.a, VanishedFolderText(w.a, false, TAfterVanished::NextFolder));
                      w.Form().PopupMenuPhoto->DoPopup();
                  },
                  "b/1.bmp"},
        PathCase {"NextPictureVanished",
                  [](W& w) {
                      w.Vanish(w.a + "/2.bmp"); // never shown: passed over without a word
                      w.Form().pmnNextP->Click();
                  },
                  "a/3.bmp"},
        PathCase {"ThumbnailClickAfterANavigatorPick",
                  [](W& w) {
                      w.ClickFolder(1);
                      w.ClickThumbnail(1);
                  },
                  "b/2.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A folder whose pictures cannot all be shown ---------------------------------------------

// Folders a (three pictures) and x, registered in that order, x's first picture garbage: its
// second can be shown (BrokenFirst) or is garbage too (NoneDecodes). The window shows a/1.bmp in
// full screen with the strip open and folders stepped in list order.
enum class TBrokenFolder { BrokenFirst, NoneDecodes };

class BrokenFolderWindow : public ShownFolderWindow {
public:
    // `more` folders are registered after x.
    void StartWith(TBrokenFolder kind, const std::vector<std::string>& more = {})
    {
        a = Pictures("a", {"1.bmp", "2.bmp", "3.bmp"});
        x = Pictures("x", {});
        const std::vector<std::uint8_t> garbage {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
        fixtures::WriteFile(x, "x1.bmp", garbage);
        if (kind == TBrokenFolder::BrokenFirst)
            Pictures("x", {"x2.bmp"});
        else
            fixtures::WriteFile(x, "x2.bmp", garbage);
        Start(a + "/1.bmp");
        std::vector<std::string> folders {a, x};
        folders.insert(folders.end(), more.begin(), more.end());
        FolderList(folders, 0);
        options->RadioButton4->setChecked(true);
        form->show();
        form->pmnThumb->Click();
        platform.Workers.RunAll();
        if (!form->pmnNameP->Checked())
            form->pmnNameP->Click();
    }

    // The pictures of x that cannot be shown, each named once in one box.
    void ExpectReported(std::vector<std::string> names)
    {
        std::vector<TSkippedPicture> pictures;
        for (const std::string& name : names)
            pictures.push_back({x + "/" + name, DecodeError(x + "/" + name)});
        platform.Messages.ExpectError(UndecodablePicturesText(pictures));
    }

    // The picture on screen, the file list, the folder list and the navigator's selection, the
    // strip and its selection, the name and count labels all describe one folder and one
    // picture of it (none: `shown` is "").
    void ExpectViewsAgree(const std::string& folderName, const std::string& shown)
    {
        const std::string shownFolder = folder.Path(folderName);
        EXPECT_EQ(form->CurrentFolder(), shownFolder) << "the file list";
        EXPECT_EQ(Relative(form->FGFile), shown);
        EXPECT_EQ(form->FLoadedFile, form->FGFile) << "the picture on screen";
        const std::vector<std::string> listed = Listed(shownFolder);
        EXPECT_EQ(form->FThumbFiles, listed) << "the strip shows the shown folder";
        EXPECT_EQ(form->ImgPanel1->FileNames(), listed);
        ExpectListsOn(shownFolder);
        if (shown.empty()) {
            EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int> {});
            EXPECT_TRUE(form->lblNum->isHidden() || form->lblNum->text().isEmpty());
            EXPECT_TRUE(form->lblGName->isHidden() || form->lblGName->text().isEmpty());
            return;
        }
        const int at = static_cast<int>(std::find(listed.begin(), listed.end(), form->FGFile) - listed.begin());
        EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int> {at}) << "the shown picture's thumbnail";
        char count[16];
        std::snprintf(count, sizeof count, "%02d/%02d", at + 1, static_cast<int>(listed.size()));
        EXPECT_EQ(form->lblNum->text().toStdString(), count);
        EXPECT_TRUE(form->lblGName->text().contains(QString::fromStdString(NameOfFile(form->FGFile))))
            << form->lblGName->text().toStdString();
    }

    // The folder list's current folder, and the navigator's current and highlighted entry, are
    // the shown folder's.
    void ExpectListsOn(const std::string& shownFolder)
    {
        const int entry = FindListEntry(options->FolderList(), shownFolder);
        EXPECT_EQ(FolderIndex(), entry) << "the folder list's current folder";
        const QModelIndex row = form->FNavigator->ListBoxDir->currentIndex();
        EXPECT_EQ(row.isValid() ? row.row() : -1, entry) << "the navigator's current entry";
        // The highlight is the selection the view paints, which a click sets apart from the
        // current entry.
        std::vector<int> highlighted;
        for (const QModelIndex& i : form->FNavigator->ListBoxDir->selectionModel()->selectedIndexes())
            highlighted.push_back(i.row());
        EXPECT_EQ(highlighted, entry < 0 ? std::vector<int> {} : std::vector<int> {entry}) << "the navigator's highlight";
    }

    void ExpectNothingFound() { platform.Messages.ExpectInformation("見つかりませんでした。"); }

    std::string x;
};

struct BrokenFolderPath {
    const char* name;
    bool organising;
    std::function<void(BrokenFolderWindow&, TBrokenFolder)> run;
    // What shows afterwards, and the pictures reported, for each kind of folder x.
    const char* shownBrokenFirst;
    std::vector<std::string> reportedBrokenFirst;
    const char* shownNoneDecodes;
    std::vector<std::string> reportedNoneDecodes;
};

void PrintTo(const BrokenFolderPath& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenFolderShown : public BrokenFolderWindow,
                          public testing::WithParamInterface<std::tuple<BrokenFolderPath, TBrokenFolder>> {};

TEST_P(BrokenFolderShown, ThePictureListNavigatorStripAndLabelsAgree)
{
    const auto& [path, kind] = GetParam();
    StartWith(kind);
    if (path.organising)
        Organise();
    ExpectViewsAgree("a", "a/1.bmp");
    const bool first = kind == TBrokenFolder::BrokenFirst;
    ExpectReported(first ? path.reportedBrokenFirst : path.reportedNoneDecodes);
    path.run(*this, kind);
    platform.Messages.Verify();
    const std::string shown = first ? path.shownBrokenFirst : path.shownNoneDecodes;
    // While organising, a folder none of whose pictures can be shown is still shown, without a
    // picture, so that its files can be worked on.
    const std::string shownFolder = path.organising ? "x" : shown.substr(0, 1);
    ExpectViewsAgree(shownFolder, shown);
    if (!path.organising)
        return;
    // The next right-click changes neither the folder shown nor the organising source.
    const std::vector<std::string> history = form->FOrganise->SourceHistory();
    form->PopupMenuPhoto->DoPopup();
    EXPECT_EQ(form->FOrganise->SourceHistory(), history);
    ExpectViewsAgree(shownFolder, shown);
}

using B = BrokenFolderWindow;
const std::vector<std::string> kFirst {"x1.bmp"};
const std::vector<std::string> kBoth {"x1.bmp", "x2.bmp"};

INSTANTIATE_TEST_SUITE_P(
    Paths, BrokenFolderShown,
    testing::Combine(
        testing::Values(
            BrokenFolderPath {"NavigatorPick", false, [](B& w, TBrokenFolder) { w.ClickFolder(1); }, "x/x2.bmp", kFirst, "a/1.bmp", kBoth},
            BrokenFolderPath {"FolderSearchMatch", false,
                              [](B& w, TBrokenFolder kind) {
                                  // A match none of whose pictures can be shown is passed over;
                                  // there is no other.
                                  if (kind == TBrokenFolder::NoneDecodes)
                                      w.ExpectNothingFound();
                                  w.Search("x");
                              },
                              "x/x2.bmp", kFirst, "a/1.bmp", kBoth},
            BrokenFolderPath {"NextFolder", false, [](B& w, TBrokenFolder) { w.Form().pmnNextDir->Click(); }, "x/x2.bmp", kFirst, "a/1.bmp", kBoth},
            BrokenFolderPath {"PreviousFolder", false, [](B& w, TBrokenFolder) { w.Form().pmnLastDir->Click(); }, "x/x2.bmp", kFirst, "a/1.bmp", kBoth},
            BrokenFolderPath {"NextPicturePastTheFolderEnd", false,
                              [](B& w, TBrokenFolder) {
                                  for (int i = 0; i < 3; ++i)
                                      w.Form().pmnNextP->Click();
                              },
                              "x/x2.bmp", kFirst, "a/1.bmp", kBoth},
            BrokenFolderPath {"OpenThePictureThatCannotBeShown", false, [](B& w, TBrokenFolder) { w.Open(w.x + "/x1.bmp"); },
                              "a/1.bmp", kFirst, "a/1.bmp", kFirst},
            BrokenFolderPath {"NavigatorPickWhileOrganising", true, [](B& w, TBrokenFolder) { w.ClickFolder(1); }, "x/x2.bmp", kFirst, "", kBoth},
            BrokenFolderPath {"FolderSearchMatchWhileOrganising", true, [](B& w, TBrokenFolder) { w.Search("x"); }, "x/x2.bmp", kFirst, "", kBoth}),
        testing::Values(TBrokenFolder::BrokenFirst, TBrokenFolder::NoneDecodes)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == TBrokenFolder::BrokenFirst ? "_BrokenFirst" : "_NoneDecodes");
    });

// The shown folder came after a picture that could not be shown; a click on a folder none of
// whose pictures can be shown leaves it on screen, and the navigator's highlight with it: with
// the box answered, and in a slideshow that tells of them without waiting.
class BrokenAfterBroken : public BrokenFolderWindow, public testing::WithParamInterface<bool> {};

TEST_P(BrokenAfterBroken, TheNavigatorHighlightStaysOnTheShownFolder)
{
    const bool slideshow = GetParam();
    const std::string y = Pictures("y", {});
    const std::vector<std::uint8_t> garbage {'n', 'o', 'p', 'e'};
    fixtures::WriteFile(y, "y1.bmp", garbage);
    fixtures::WriteFile(y, "y2.bmp", garbage);
    StartWith(TBrokenFolder::BrokenFirst, {y});
    ExpectReported(kFirst);
    ClickFolder(1);
    platform.Messages.Verify();
    ExpectViewsAgree("x", "x/x2.bmp");
    const std::vector<TSkippedPicture> broken {{y + "/y1.bmp", DecodeError(y + "/y1.bmp")},
                                               {y + "/y2.bmp", DecodeError(y + "/y2.bmp")}};
    if (slideshow) {
        form->pmnSlideP->Click();
        ASSERT_TRUE(form->FNavigator->DirShown());
        // The notice grows with each picture passed over; the show does not wait for it.
        platform.Messages.ExpectInformation(SkippedPicturesText({broken[0]}));
        platform.Messages.ExpectInformation(SkippedPicturesText(broken));
    } else {
        platform.Messages.ExpectError(UndecodablePicturesText(broken));
    }
    ClickFolder(2);
    platform.Messages.Verify();
    if (!slideshow) {
        ExpectViewsAgree("x", "x/x2.bmp");
        return;
    }
    EXPECT_EQ(Shown(), "x/x2.bmp");
    ExpectListsOn(x);
}

INSTANTIATE_TEST_SUITE_P(Paths, BrokenAfterBroken, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "InASlideshow" : "BoxAnswered"); });

// While organising, after the shown folder lost its last picture to the trash, a folder none
// of whose pictures can be shown shows without a picture: neither the trashed picture nor its
// labels come back, and the next right-click leaves the organising source alone.
TEST_F(BrokenFolderWindow, WhileOrganisingAFolderOfUnreadablePicturesShowsNoneAfterTheShownOneWasTrashed)
{
    StartWith(TBrokenFolder::NoneDecodes);
    const std::string c = Pictures("c", {"only.bmp"});
    FolderList({a, x, c}, 0);
    Organise();
    ClickFolder(2);
    ASSERT_EQ(Shown(), "c/only.bmp");
    platform.Messages.ExpectConfirmationDefaultNo(TrashQuestionText({"only.bmp"}), MsgResult::Yes);
    platform.Messages.ExpectInformation("正常にごみ箱へ移動しました。");
    platform.Messages.ExpectInformation(FolderNoPicturesText(c));
    QTest::mouseClick(form->FOrganise->sbtnDelete, Qt::LeftButton);
    platform.Workers.RunAll();
    platform.Messages.Verify();
    ASSERT_EQ(form->FGFile, "");

    ExpectReported(kBoth);
    ClickFolder(1);
    platform.Messages.Verify();
    ExpectViewsAgree("x", "");
    const std::vector<std::string> history = form->FOrganise->SourceHistory();
    ASSERT_EQ(history.front(), x);
    form->PopupMenuPhoto->DoPopup();
    EXPECT_EQ(form->FOrganise->SourceHistory(), history);
    ExpectViewsAgree("x", "");
}

// The shown picture went away and the one after it cannot be shown: the next that can is
// shown in its place, with every view following it.
TEST_F(ShownFolderWindow, AfterTheShownPictureVanishedThePictureAfterItThatCanBeShownFollows)
{
    StartWithStrip();
    const std::vector<std::uint8_t> garbage {'n', 'o', 'p', 'e'};
    fixtures::WriteFile(a, "2.bmp", garbage);
    Vanish(a + "/1.bmp", VanishedPictureText(a + "/1.bmp"));
    platform.Messages.ExpectError(UndecodablePicturesText({{a + "/2.bmp", DecodeError(a + "/2.bmp")}}));
    form->PopupMenuPhoto->DoPopup();
    platform.Messages.Verify();
    ExpectViewsFollowTheShownPicture("a/3.bmp");
}

// While organising, a folder found by the search goes to the top of the shown side's history
// and shows there, as one picked in the navigator does.
TEST_F(ShownFolderWindow, AFolderSearchMatchWhileOrganisingGoesThroughTheShownSidesHistory)
{
    StartWithStrip();
    Organise();
    ASSERT_EQ(form->FOrganise->SourceHistory(), std::vector<std::string> {a});
    Search("c");
    EXPECT_EQ(form->FOrganise->SourceHistory(), (std::vector<std::string> {c, a}));
    EXPECT_EQ(form->FOrganise->ComboBox1->currentText().toStdString(), c);
    EXPECT_TRUE(form->FOrganise->FHomeShown);
    EXPECT_EQ(form->CurrentFolder(), c);
    ClickFolder(1);
    EXPECT_EQ(form->FOrganise->SourceHistory(), (std::vector<std::string> {b, c, a}));
    EXPECT_EQ(form->CurrentFolder(), b);
}

// A step onto a picture that cannot be shown leaves the one on screen, and every label after it
// still describes that one.
TEST_F(ShownFolderWindow, TheCountAfterAFailedStepNumbersThePictureOnScreen)
{
    const std::string f = Pictures("f", {"b.bmp", "c.bmp"});
    const std::string empty = fixtures::WriteFile(f, "a.bmp", {});
    const std::string reason = DecodeError(empty);
    ASSERT_FALSE(reason.empty());
    Start(f + "/b.bmp");
    if (!form->pmnNum->Checked())
        form->pmnNum->Click();
    ASSERT_EQ(form->lblNum->text().toStdString(), "02/03");
    platform.Messages.ExpectError(UndecodablePictureText(empty, reason));
    form->pmnLastP->Click();
    EXPECT_EQ(Shown(), "f/b.bmp");
    EXPECT_EQ(form->lblNum->text().toStdString(), "02/03");
    // Any later update of the labels (here full screen) still numbers b.bmp.
    form->pmnMaxMode->Click();
    EXPECT_EQ(Shown(), "f/b.bmp");
    EXPECT_EQ(form->lblNum->text().toStdString(), "02/03");
    // The next step goes on past the picture that failed.
    form->pmnLastP->Click();
    EXPECT_EQ(Shown(), "f/c.bmp");
    EXPECT_EQ(form->lblNum->text().toStdString(), "03/03");
}

} // namespace
} // namespace phototest
