#include "photo/Stepping.h"

#include "PictureTree.h"
#include "support/FakeRandom.h"
#include "support/ObeyFilePermissions.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumadesk;
using namespace phototest;

namespace {

// The window's side of stepping: its models, what it passes in, and what it does with a result.
struct Stand {
    PictureTree Tree;
    TPictureFolder FileListBox1;
    TShuffleBag ListBoxTmp;
    bool FShuffleFolderDone = false;
    TStepInput In;
    FakeRandom Random;

    Stand() { Random.SetStrict(true); }

    TStepModels Models() { return {FileListBox1, ListBoxTmp, FShuffleFolderDone}; }

    // The folder list, as paths below the tree.
    void Folders(std::initializer_list<const char*> relative, int itemIndex)
    {
        In.Folders.Items.clear();
        for (const char* r : relative)
            In.Folders.Items.push_back(Tree.At(r));
        In.Folders.ItemIndex = itemIndex;
    }

    // The picture on show, with the list pointed at its folder as the window keeps it.
    void Showing(const std::string& relative)
    {
        In.FGFile = Tree.At(relative);
        FileListBox1.SetDirectory(Tree.At(relative.substr(0, relative.rfind('/'))));
        FileListBox1.SelectName(NameOfFile(relative));
    }

    void Slideshow(bool random, bool oneFolder)
    {
        In.Options.SlideshowRunning = true;
        In.Options.RandomOrder = random;
        In.Options.RepeatOneFolder = oneFolder;
    }

    TStepResult Apply(const TStepResult& r)
    {
        if (r.Action != TStepAction::None)
            In.FGFile = r.File;
        if (!r.AppendFolder.empty())
            In.Folders.Items.push_back(r.AppendFolder);
        In.Folders.ItemIndex = r.FolderIndex;
        return r;
    }

    TStepResult Next() { return Apply(NextPicture(Models(), In, Random)); }
    TStepResult Previous() { return Apply(PreviousPicture(Models(), In)); }
    TStepResult NextDir() { return Apply(NextFolder(Models(), In, Random)); }
    TStepResult PreviousDir() { return Apply(PreviousFolder(Models(), In, Random)); }

    // The shown picture below the tree ("F1/a.jpg").
    std::string Shown() const { return In.FGFile.substr(Tree.Root().size() + 1); }
};

using Sequence = std::vector<std::string>;

} // namespace

TEST(Stepping, NameOrderWrapsInsideTheFolder)
{
    struct Case {
        const char* from;
        bool next;
        const char* shown;
    };
    const Case cases[] = {
        {"F/a.jpg", true, "F/b.jpg"},
        {"F/c.jpg", true, "F/a.jpg"},   // from the last to the first
        {"F/a.jpg", false, "F/c.jpg"},  // from the first to the last
        {"F/b.jpg", false, "F/a.jpg"},
        {"F/gone.jpg", true, "F/a.jpg"}, // no longer listed: next gives the first...
        {"F/gone.jpg", false, "F/c.jpg"},// ...previous the last
    };
    for (const Case& c : cases) {
        Stand s;
        s.Tree.Folder("F", {"a.jpg", "b.jpg", "c.jpg"});
        s.Folders({"F"}, 0);
        s.Showing(c.from);
        const TStepResult r = c.next ? s.Next() : s.Previous();
        EXPECT_EQ(r.Action, TStepAction::Show) << c.from;
        EXPECT_EQ(s.Shown(), c.shown) << c.from;
        EXPECT_EQ(r.PictureIndex, s.FileListBox1.ItemIndex());
        EXPECT_FALSE(r.FolderChanged);
    }
}

TEST(Stepping, NamesDifferingOnlyInCaseAreAllVisited)
{
    Stand s;
    s.Tree.Folder("F", {"A.jpg", "a.jpg", "b.jpg"});
    s.Folders({"F"}, 0);
    s.Showing("F/A.jpg");
    Sequence shown;
    for (int i = 0; i < 3; ++i) {
        s.Next();
        shown.push_back(s.Shown());
    }
    EXPECT_EQ(shown, (Sequence{"F/a.jpg", "F/b.jpg", "F/A.jpg"}));
    s.Showing("F/b.jpg");
    s.Previous();
    EXPECT_EQ(s.Shown(), "F/a.jpg");
}

TEST(Stepping, FolderListOrderSkipsMissingAndEmptyFolders)
{
    struct Case {
        const char* what;
        const char* from;
        int folderIndex;
        enum { Next, NextDir, PreviousDir } command;
        const char* shown;
        int newIndex;
    };
    const Case cases[] = {
        {"past the end of F1", "F1/b.jpg", 0, Case::Next, "F2/x.jpg", 3},
        {"past the end of the last folder", "F2/x.jpg", 3, Case::Next, "F1/a.jpg", 0},
        {"inside a folder", "F1/a.jpg", 0, Case::Next, "F1/b.jpg", 0},
        {"next folder", "F1/a.jpg", 0, Case::NextDir, "F2/x.jpg", 3},
        {"next folder wraps", "F2/x.jpg", 3, Case::NextDir, "F1/a.jpg", 0},
        {"previous folder wraps", "F1/b.jpg", 0, Case::PreviousDir, "F2/x.jpg", 3},
        {"previous folder", "F2/x.jpg", 3, Case::PreviousDir, "F1/a.jpg", 0},
    };
    for (const Case& c : cases) {
        Stand s;
        s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
        s.Tree.Folder("Empty", {"notes.txt"});
        s.Tree.Folder("F2", {"x.jpg"});
        s.Folders({"F1", "Missing", "Empty", "F2"}, c.folderIndex);
        s.In.Options.RepeatOneFolder = false;
        s.Showing(c.from);
        const TStepResult r = c.command == Case::Next ? s.Next() : c.command == Case::NextDir ? s.NextDir() : s.PreviousDir();
        EXPECT_EQ(r.Action, TStepAction::Show) << c.what;
        EXPECT_EQ(s.Shown(), c.shown) << c.what;
        EXPECT_EQ(r.FolderIndex, c.newIndex) << c.what;
        EXPECT_EQ(r.FolderChanged, c.newIndex != c.folderIndex) << c.what;
        EXPECT_EQ(r.ListingChanged, c.command != Case::Next || r.FolderChanged) << c.what;
        EXPECT_EQ(s.FileListBox1.Directory(), s.Tree.At(std::string(c.shown).substr(0, 2))) << c.what;
    }
}

TEST(Stepping, NoUsableFolderLeavesEverythingAsItWas)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
    s.Tree.Folder("Empty", {"notes.txt", "sub.jpg.txt"});
    s.In.Options.RepeatOneFolder = false;
    for (const bool emptyList : {false, true}) {
        if (emptyList)
            s.Folders({}, -1);
        else
            s.Folders({"Missing", "Empty"}, 1);
        s.Showing("F1/b.jpg");
        const auto reading = s.FileListBox1.Generation();
        for (const TStepResult& r : {s.Next(), s.NextDir(), s.PreviousDir()}) {
            EXPECT_EQ(r.Action, TStepAction::None);
            EXPECT_EQ(r.FolderIndex, s.In.Folders.ItemIndex);
        }
        EXPECT_EQ(s.Shown(), "F1/b.jpg");
        EXPECT_EQ(s.FileListBox1.Generation(), reading); // not even re-read
        EXPECT_EQ(s.FileListBox1.ItemIndex(), 1);
    }
}

// A folder that cannot be read is passed over like a missing one, and the step says which, so
// that the window can tell; a missing or empty folder is no such folder.
TEST(Stepping, UnreadableFoldersPassedOverAreNamedInTheResult)
{
    struct Case {
        const char* what;
        const char* from;
        enum { Next, NextDir, PreviousDir } command;
        const char* shown;
        std::vector<const char*> unreadable;
    };
    const Case cases[] = {
        {"next picture past the folder's end", "F1/b.jpg", Case::Next, "F2/x.jpg", {"Locked"}},
        {"next folder", "F1/a.jpg", Case::NextDir, "F2/x.jpg", {"Locked"}},
        {"previous folder does not pass it", "F1/a.jpg", Case::PreviousDir, "F2/x.jpg", {}},
        {"inside the folder nothing is passed", "F1/a.jpg", Case::Next, "F1/b.jpg", {}},
    };
    for (const Case& c : cases) {
        Stand s;
        s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
        s.Tree.Folder("Locked", {"y.jpg"});
        s.Tree.Folder("Empty", {"notes.txt"});
        s.Tree.Folder("F2", {"x.jpg"});
        std::filesystem::permissions(s.Tree.At("Locked"), std::filesystem::perms::none);
        s.Folders({"F1", "Missing", "Locked", "Empty", "F2"}, 0);
        s.In.Options.RepeatOneFolder = false;
        s.Showing(c.from);
        TStepResult r;
        {
            ObeyFilePermissions permissions;
            r = c.command == Case::Next ? s.Next() : c.command == Case::NextDir ? s.NextDir() : s.PreviousDir();
        }
        std::filesystem::permissions(s.Tree.At("Locked"), std::filesystem::perms::owner_all);
        EXPECT_EQ(s.Shown(), c.shown) << c.what;
        std::vector<std::string> expected;
        for (const char* folder : c.unreadable)
            expected.push_back(s.Tree.At(folder));
        EXPECT_EQ(r.UnreadableFolders, expected) << c.what;
    }
}

TEST(Stepping, TheOnlyUsableFolderWrapsOntoItself)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
    s.Folders({"F1", "Missing"}, 0);
    s.In.Options.RepeatOneFolder = false;
    s.Showing("F1/b.jpg");
    const TStepResult r = s.Next();
    EXPECT_EQ(s.Shown(), "F1/a.jpg");
    EXPECT_FALSE(r.FolderChanged);
}

TEST(Stepping, FixedGuardBlocksOnlyThePhotoStandWindowOutsideSlideshows)
{
    for (int bits = 0; bits < 8; ++bits) {
        const bool fixed = bits & 1, maximised = bits & 2, slideshow = bits & 4;
        const bool blocked = fixed && !maximised && !slideshow;
        Stand s;
        s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
        s.Tree.Folder("F2", {"x.jpg"});
        s.Folders({"F1", "F2"}, 0);
        s.In.Options.Fixed = fixed;
        s.In.Options.Maximised = maximised;
        s.In.Options.SlideshowRunning = slideshow;
        EXPECT_EQ(FixedGuardBlocks(s.In.Options), blocked);
        s.Showing("F1/a.jpg");
        EXPECT_EQ(s.Next().Action == TStepAction::None, blocked) << bits;
        s.Showing("F1/a.jpg");
        EXPECT_EQ(s.Previous().Action == TStepAction::None, blocked) << bits;
        s.Showing("F1/a.jpg");
        EXPECT_EQ(s.NextDir().Action == TStepAction::None, blocked) << bits;
        s.Showing("F1/a.jpg");
        s.In.Folders.ItemIndex = 0;
        EXPECT_EQ(s.PreviousDir().Action == TStepAction::None, blocked) << bits;
        s.In.FromOptionsDialog = true;
        s.In.Folders.ItemIndex = 1;
        s.Showing("F1/a.jpg");
        EXPECT_EQ(s.Next().Action == TStepAction::None, blocked) << bits;
        EXPECT_EQ(s.FileListBox1.Directory(), s.Tree.At(blocked ? "F1" : "F2")) << bits;
    }
}

TEST(Stepping, OrganisingModeWrapsInItsFolderAndKeepsOffTheFolderCommands)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
    s.Tree.Folder("F2", {"x.jpg"});
    s.Folders({"F1", "F2"}, 0);
    s.In.Options.RepeatOneFolder = false;
    s.In.Options.OrganisingMode = true;
    s.Showing("F1/b.jpg");
    const TStepResult r = s.Next();
    EXPECT_EQ(r.Action, TStepAction::OrganisingWrap);
    EXPECT_EQ(r.File, s.Tree.At("F1/a.jpg"));
    EXPECT_EQ(r.PictureIndex, 0);
    EXPECT_EQ(r.FolderIndex, 0);
    EXPECT_EQ(s.NextDir().Action, TStepAction::None);
    EXPECT_EQ(s.PreviousDir().Action, TStepAction::None);
}

TEST(Stepping, OptionsDialogShowsTheFirstPictureOfItsSelectedFolder)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
    s.Tree.Folder("F2", {"y.jpg", "x.jpg"});
    s.Tree.Folder("Empty");
    s.Folders({"F1", "F2", "Empty"}, 1);
    s.Showing("F1/b.jpg");
    s.In.FromOptionsDialog = true;
    TStepResult r = s.Next();
    EXPECT_EQ(r.Action, TStepAction::Show);
    EXPECT_EQ(s.Shown(), "F2/x.jpg");
    EXPECT_EQ(r.FolderIndex, 1);
    EXPECT_TRUE(r.ListingChanged);

    s.In.Folders.ItemIndex = 2; // a folder without pictures shows nothing new
    r = s.Next();
    EXPECT_EQ(r.Action, TStepAction::None);
    EXPECT_EQ(s.FileListBox1.Directory(), s.Tree.At("F2"));
}

TEST(Stepping, RandomSlideshowInOneFolderLeavesOutTheShownPictureInItsFirstCycle)
{
    Stand s;
    s.Tree.Folder("F", {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    s.Folders({"F"}, 0);
    s.Slideshow(true, true);
    s.Showing("F/b.jpg");
    // First cycle: a, c, d in the bag. Then the full bag: the draw at place 2 hits the shown c and
    // takes the last entry d instead.
    s.Random.Push({2, 0, 0, 2});
    Sequence shown;
    for (int i = 0; i < 4; ++i) {
        s.Next();
        shown.push_back(s.Shown());
    }
    EXPECT_EQ(shown, (Sequence{"F/d.jpg", "F/a.jpg", "F/c.jpg", "F/d.jpg"}));
    std::vector<int> ranges;
    for (const auto& d : s.Random.Draws())
        ranges.push_back(d.Range);
    EXPECT_EQ(ranges, (std::vector<int>{3, 2, 1, 4}));
    EXPECT_TRUE(s.FShuffleFolderDone);

    // Stopping the slideshow starts the cycles afresh.
    ResetShuffle(s.Models());
    EXPECT_FALSE(s.FShuffleFolderDone);
    EXPECT_TRUE(s.ListBoxTmp.Empty());
    s.Random.Push({0});
    s.Next();
    EXPECT_EQ(s.Random.Draws().back().Range, 3);
}

TEST(Stepping, RandomOrderAppliesOnlyWhileASlideshowRuns)
{
    Stand s;
    s.Tree.Folder("F", {"a.jpg", "b.jpg", "c.jpg"});
    s.Folders({"F"}, 0);
    s.Slideshow(true, true);
    s.In.Options.SlideshowRunning = false;
    s.Showing("F/a.jpg");
    s.Next();
    EXPECT_EQ(s.Shown(), "F/b.jpg");
    EXPECT_TRUE(s.Random.Draws().empty());
}

TEST(Stepping, RandomSlideshowAcrossFoldersMovesOnWhenTheBagIsUsedUp)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
    s.Tree.Folder("Empty");
    s.Tree.Folder("F2", {"x.jpg", "y.jpg", "z.jpg"});
    s.Folders({"F1", "Empty", "F2"}, 0);
    s.Slideshow(true, false);
    s.Showing("F1/a.jpg");
    s.Random.Push({0, 1, 1, 0, 1});
    Sequence shown;
    std::vector<int> folders;
    for (int i = 0; i < 5; ++i) {
        folders.push_back(s.Next().FolderIndex);
        shown.push_back(s.Shown());
    }
    EXPECT_EQ(shown, (Sequence{"F1/b.jpg", "F2/y.jpg", "F2/z.jpg", "F2/x.jpg", "F1/b.jpg"}));
    EXPECT_EQ(folders, (std::vector<int>{0, 2, 2, 2, 0}));
    std::vector<int> ranges;
    for (const auto& d : s.Random.Draws())
        ranges.push_back(d.Range);
    EXPECT_EQ(ranges, (std::vector<int>{1, 3, 2, 1, 2}));
}

TEST(Stepping, OnePictureFoldersNeverDrawFromAnEmptyBag)
{
    {
        Stand s; // stays in its folder: the picture comes again
        s.Tree.Folder("Solo", {"one.jpg"});
        s.Folders({"Solo"}, 0);
        s.Slideshow(true, true);
        s.Showing("Solo/one.jpg");
        for (int i = 0; i < 3; ++i) {
            s.Random.Push({0});
            EXPECT_EQ(s.Next().Action, TStepAction::Show);
            EXPECT_EQ(s.Shown(), "Solo/one.jpg");
        }
        for (const auto& d : s.Random.Draws())
            EXPECT_EQ(d.Range, 1);
    }
    {
        Stand s; // folders cycled: its cycle is over at once
        s.Tree.Folder("Solo", {"one.jpg"});
        s.Tree.Folder("F2", {"x.jpg", "y.jpg"});
        s.Folders({"Solo", "F2"}, 0);
        s.Slideshow(true, false);
        s.Showing("Solo/one.jpg");
        s.Random.Push({1});
        const TStepResult r = s.Next();
        EXPECT_EQ(s.Shown(), "F2/y.jpg");
        EXPECT_EQ(r.FolderIndex, 1);
        EXPECT_EQ(s.Random.Draws().back().Range, 2);
    }
}

TEST(Stepping, FolderCommandsInARandomSlideshowDrawFromAFreshBag)
{
    struct Case {
        bool oneFolder;
        const char* to;
        int drawn;
        const char* shown;
        bool done;
    };
    const Case cases[] = {
        {false, "F2", 0, "F2/x.jpg", true}, // the only picture empties the bag: the folder is done
        {true, "F2", 0, "F2/x.jpg", false}, // one folder: the flag is left alone
        {false, "F1", 1, "F1/b.jpg", false},
    };
    for (const Case& c : cases) {
        Stand s;
        s.Tree.Folder("F1", {"a.jpg", "b.jpg"});
        s.Tree.Folder("F2", {"x.jpg"});
        s.Tree.Folder("F3", {"p.jpg"});
        s.Folders({"F1", "F2", "F3"}, std::string(c.to) == "F2" ? 0 : 2);
        s.Slideshow(true, c.oneFolder);
        s.Showing(std::string(c.to) == "F2" ? "F1/a.jpg" : "F3/p.jpg");
        s.ListBoxTmp.Fill(5); // left over from before: cleared
        s.Random.Push({c.drawn});
        const TStepResult r = s.NextDir();
        EXPECT_EQ(s.Shown(), c.shown);
        EXPECT_TRUE(r.FolderChanged);
        EXPECT_EQ(s.FShuffleFolderDone, c.done);
        EXPECT_EQ(s.ListBoxTmp.Count(), s.FileListBox1.Count() - 1);
    }
}

TEST(Stepping, OpeningAPictureRegistersItsFolderEvenTwice)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg"});
    s.Tree.Folder("F2", {"x.jpg", "y.jpg"});
    s.Folders({"F1"}, 0);
    s.Showing("F1/a.jpg");
    TStepResult r = s.Apply(OpenPicture(s.Models(), s.In.Folders, s.Tree.At("F2/y.jpg")));
    EXPECT_EQ(r.Action, TStepAction::Show);
    EXPECT_EQ(s.Shown(), "F2/y.jpg");
    EXPECT_EQ(r.PictureIndex, 1);
    EXPECT_EQ(s.FileListBox1.Directory(), s.Tree.At("F2"));
    EXPECT_EQ(s.In.Folders.Items, (std::vector<std::string>{s.Tree.At("F1"), s.Tree.At("F2")}));
    EXPECT_EQ(s.In.Folders.ItemIndex, 1);

    r = s.Apply(OpenPicture(s.Models(), s.In.Folders, s.Tree.At("F2/x.jpg")));
    EXPECT_EQ(s.In.Folders.Items.size(), 3u);
    EXPECT_EQ(s.In.Folders.Items[2], s.Tree.At("F2"));
    EXPECT_EQ(s.In.Folders.ItemIndex, 2);
    EXPECT_EQ(OpenDialogFolder(s.In.FGFile), s.Tree.At("F2"));
    EXPECT_EQ(OpenDialogFolder(""), "");
}

TEST(Stepping, ARandomSlideshowDrawsFromAFolderOpenedMeanwhile)
{
    Stand s;
    s.Tree.Folder("F1", {"a.jpg", "b.jpg", "c.jpg"});
    s.Tree.Folder("F2", {"x.jpg", "y.jpg", "z.jpg"});
    s.Folders({"F1"}, 0);
    s.Slideshow(true, true);
    s.Showing("F1/a.jpg");
    s.Random.Push({0});
    s.Next(); // the bag now holds c of F1
    s.Apply(OpenPicture(s.Models(), s.In.Folders, s.Tree.At("F2/y.jpg")));
    s.Random.Push({1});
    s.Next();
    EXPECT_EQ(s.Shown(), "F2/z.jpg"); // a fresh bag of F2 without y
    EXPECT_EQ(s.Random.Draws().back().Range, 2);
}

TEST(Stepping, CaptionAndDialogTexts)
{
    EXPECT_EQ(ActualSizeCaption(640, 480, "/p/a.jpg"), "Lumadesk - 実寸表示(幅640px×高さ480px) /p/a.jpg");
    EXPECT_EQ(OpenPictureFilter(), "すべての画像ファイル(*.jpg *.jpeg *.jpe *.bmp *.gif *.png);;JPEG(*.jpg *.jpeg *.jpe);;"
                                   "ビットマップ(*.bmp);;GIF(*.gif);;PNG(*.png)");
}
