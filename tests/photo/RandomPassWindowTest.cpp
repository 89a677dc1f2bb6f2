// A random slideshow over one folder shows every picture once before any comes again, also when
// the folder changes under the show: pictures deleted, added or turned into something that is no
// picture are met in the middle of a pass, the folder is read again, and the pass goes on.
#include "PictureWindow.h"

#include <filesystem>
#include <functional>
#include <set>

namespace phototest {
namespace {

namespace fs = std::filesystem;

struct PassCase {
    const char* name;
    // Changes the folder after the first steps of the pass; `waiting` are the pictures of the
    // start not shown yet (in name order), `shown` the one on screen.
    std::function<void(PictureWindow& w, const std::string& f, const std::vector<std::string>& waiting,
                       const std::string& shown)>
        change;
};

void PrintTo(const PassCase& c, std::ostream* os)
{
    *os << c.name;
}

void Delete(const std::string& f, const std::string& name)
{
    fs::remove(f + "/" + name);
}

void LinkLoop(const std::string& f, const std::string& name)
{
    fs::remove(f + "/" + name);
    fs::create_symlink(name, f + "/" + name);
}

class RandomPass : public PictureWindow, public testing::WithParamInterface<PassCase> {
public:
    // A new picture in the folder "f".
    void WriteNew(const char* name) { Pictures("f", {name}); }
};

TEST_P(RandomPass, NoPictureComesTwiceBeforeThePassEnds)
{
    const std::string f = Pictures("f", {"01.bmp", "02.bmp", "03.bmp", "04.bmp", "05.bmp", "06.bmp",
                                         "07.bmp", "08.bmp", "09.bmp", "10.bmp", "11.bmp", "12.bmp"});
    Start(f + "/01.bmp");
    FolderList({f}, 0);
    options->RadioButton3->setChecked(true);  // one folder
    options->RadioButton13->setChecked(true); // random order
    Interval(1);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->TimerP->Enabled());

    std::vector<std::string> shown {NameOfFile(form->FGFile)};
    auto step = [&] {
        platform.Advance(1000);
        shown.push_back(NameOfFile(form->FGFile));
    };
    for (int i = 0; i < 4; ++i)
        step();

    std::vector<std::string> waiting;
    for (const std::string& name : ListPictureNames(f))
        if (std::find(shown.begin(), shown.end(), name) == shown.end())
            waiting.push_back(name);
    ASSERT_GE(waiting.size(), 6u);
    GetParam().change(*this, f, waiting, shown.back());
    const std::vector<std::string> there = ListPictureNames(f);

    // The pass ends when the bag has nothing left: every picture of the folder was shown once.
    for (int guard = 0; guard < 40 && !form->FShuffleFolderDone; ++guard)
        step();
    ASSERT_TRUE(form->FShuffleFolderDone);
    // When the pass's last picture had gone, the same step began the next pass (the bag was
    // filled again): that picture is not part of this pass.
    if (!form->ListBoxTmp.Empty())
        shown.pop_back();
    const std::set<std::string> distinct(shown.begin(), shown.end());
    EXPECT_EQ(distinct.size(), shown.size()) << "a picture came twice in one pass: " << testing::PrintToString(shown);
    for (const std::string& name : there)
        EXPECT_TRUE(distinct.count(name)) << name << " was not shown in the pass";
    EXPECT_TRUE(platform.Messages.Shown().empty());
    form->pmnSlideP->Click();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RandomPass,
    testing::Values(
        PassCase {"PicturesDeleted",
                  [](PictureWindow&, const std::string& f, const std::vector<std::string>& waiting, const std::string&) {
                      Delete(f, waiting[0]);
                      Delete(f, waiting[2]);
                      Delete(f, waiting[4]);
                  }},
        PassCase {"PicturesAddedAndOneDeleted",
                  [](PictureWindow& w, const std::string& f, const std::vector<std::string>& waiting, const std::string&) {
                      static_cast<RandomPass&>(w).WriteNew("00.bmp");
                      static_cast<RandomPass&>(w).WriteNew("13.bmp");
                      Delete(f, waiting[1]);
                  }},
        PassCase {"PictureTurnedIntoALinkLoop",
                  [](PictureWindow&, const std::string& f, const std::vector<std::string>& waiting, const std::string&) {
                      LinkLoop(f, waiting[0]);
                      LinkLoop(f, waiting[3]);
                  }},
        PassCase {"ShownPictureDeleted",
                  [](PictureWindow&, const std::string& f, const std::vector<std::string>& waiting, const std::string& shown) {
                      Delete(f, shown);
                      Delete(f, waiting[1]);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace phototest
