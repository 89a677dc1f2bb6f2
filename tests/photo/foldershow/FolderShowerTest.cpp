// A folder none of whose pictures can be shown gives back everything its showing replaced: the
// picture list, a random show's bag and round, and the folder list's entry. The window tests see
// the list and the views; the bag and the round are seen here, through a fake host.
#include "photo/foldershow/FolderShower.h"

#include "photo/foldershow/FolderShow.h"
#include "photo/foldershow/FolderShowHost.h"
#include "photo/PictureTree.h"

#include <gtest/gtest.h>

#include <set>

using namespace lumadesk;

namespace {

class FakeFolderShowHost : public TFolderShowHost {
public:
    TPictureFolder List;
    TShuffleBag Bag;
    bool Done = false;
    int Index = -1;
    int Count = 0;
    std::set<std::string> Decodable;
    std::string Shown, Loaded;
    std::vector<std::string> Views;  // the view refreshes asked for, in order
    std::vector<std::string> Errors; // the boxes shown

    TPictureFolder& PictureList() override { return List; }
    TShuffleBag& PictureBag() override { return Bag; }
    bool& ShuffleFolderDone() override { return Done; }
    int FolderIndex() const override { return Index; }
    int FolderCount() const override { return Count; }
    void SetFolderIndex(int I) override { Index = I; }
    bool SlideshowRunning() const override { return true; }
    bool OrganiseChecked() const override { return false; }
    bool RandomOrder() const override { return true; }
    bool ShowPictureFile(const std::string& File, std::string& Reason) override
    {
        Shown = File;
        Reason = "bad";
        return Decodable.count(File) > 0;
    }
    void ShownFileBackToLoaded() override { Shown = Loaded; }
    void ShowNoPicture() override { Views.push_back("no picture"); }
    bool ShowStep(const TStepResult&, QObject*) override { return false; }
    void StepTail(QObject*, bool) override { Views.push_back("laid out"); }
    void ShownFolderChanged(QObject*, bool FolderMoved) override
    {
        Views.push_back(FolderMoved ? "views, folder moved" : "views");
    }
    void OrganiseShowFolderFromList(const std::string&) override {}
    // A fresh bag of the new folder, a new round.
    void DrawFromFreshBag() override
    {
        Bag.Fill(List.Reading());
        Done = false;
    }
    void ReportUndecodablePicture(const std::string& File, const std::string& Reason) override
    {
        Errors.push_back(UndecodablePicturesText({{File, Reason}}));
    }
    void ShowError(const std::string& Text) override { Errors.push_back(Text); }
    void TellUnreadableFolders(const std::vector<std::string>&) override {}
};

} // namespace

TEST(FolderShower, AFolderWithNothingToShowGivesBackTheListTheBagTheRoundAndTheEntry)
{
    phototest::PictureTree tree;
    const std::string shownFolder = tree.Folder("a", {"1.jpg", "2.jpg", "3.jpg"});
    const std::string brokenFolder = tree.Folder("b", {"x.jpg", "y.jpg"});

    enum class TVia { FolderList, StepPastTheEnd };
    for (const TVia via : {TVia::FolderList, TVia::StepPastTheEnd}) {
        SCOPED_TRACE(via == TVia::FolderList ? "from the folder list" : "a step past the folder's end");
        FakeFolderShowHost host;
        host.List.Assign(shownFolder, {"1.jpg", "2.jpg", "3.jpg"});
        host.List.SetItemIndex(1);
        host.Shown = host.Loaded = host.List.FileName();
        host.Bag.Fill(host.List.Reading(), 1); // the round goes on with 1.jpg and 3.jpg to draw
        host.Bag.TakeAt(0);
        host.Done = true;
        host.Index = 0;
        host.Count = 2;
        const std::vector<int> undrawn = host.Bag.Positions();
        const auto source = host.Bag.Source();
        TFolderShower shower(host);

        bool shown = true;
        if (via == TVia::FolderList) {
            shown = shower.ShowFolderOfList(1, brokenFolder, {"x.jpg", "y.jpg"}, nullptr);
        } else {
            shown = shower.RunStep(
                [&] {
                    // The step rule points the list at the next folder and draws from its bag.
                    host.List.Assign(brokenFolder, {"x.jpg", "y.jpg"});
                    host.List.SetItemIndex(0);
                    host.DrawFromFreshBag();
                    TStepResult r;
                    r.Action = TStepAction::Show;
                    r.FolderIndex = 1;
                    r.FolderChanged = r.ListingChanged = true;
                    return r;
                },
                nullptr);
        }

        EXPECT_FALSE(shown);
        EXPECT_EQ(host.List.Directory(), shownFolder);
        EXPECT_EQ(host.List.ItemIndex(), 1);
        EXPECT_EQ(host.Shown, shownFolder + "/2.jpg");
        EXPECT_EQ(host.Bag.Positions(), undrawn);
        EXPECT_EQ(host.Bag.Source(), source);
        EXPECT_TRUE(host.Done);
        EXPECT_EQ(host.Index, 0);
        EXPECT_EQ(host.Views, std::vector<std::string>{"views, folder moved"});
        // A slideshow tells of each picture in its notice.
        EXPECT_EQ(host.Errors, (std::vector<std::string>{UndecodablePicturesText({{brokenFolder + "/x.jpg", "bad"}}),
                                                         UndecodablePicturesText({{brokenFolder + "/y.jpg", "bad"}})}));
    }
}
