// The main window's stepping commands over real folders: name order in one folder, the folder
// list in list order, pictures whose names differ only in case, the fixed guard, the options
// dialog's request, random order during a slideshow, pictures that cannot be shown, the keys,
// and the open dialog.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"

#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <set>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

enum class Cmd { Next, Last, NextDir, LastDir };

const char* NameOf(Cmd c)
{
    switch (c) {
    case Cmd::Next: return "next";
    case Cmd::Last: return "previous";
    case Cmd::NextDir: return "next folder";
    case Cmd::LastDir: return "previous folder";
    }
    return "";
}

struct Step {
    Cmd command;
    const char* shown;
    int folderIndex;
};

struct StepCase {
    const char* name;
    bool cycleFolders; // RadioButton4; otherwise RadioButton3
    const char* start;
    std::vector<Step> steps;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class StepThrough : public PictureWindow, public testing::WithParamInterface<StepCase> {
protected:
    void Run(Cmd c)
    {
        switch (c) {
        case Cmd::Next: form->pmnNextP->Click(); break;
        case Cmd::Last: form->pmnLastP->Click(); break;
        case Cmd::NextDir: form->pmnNextDir->Click(); break;
        case Cmd::LastDir: form->pmnLastDir->Click(); break;
        }
    }
};

// The folder list of every case: a missing folder and one without pictures between two usable ones.
const std::vector<std::string> kList = {"F1", "missing", "empty", "F2"};

TEST_P(StepThrough, ShowsThePicturesInOrder)
{
    const StepCase& c = GetParam();
    Pictures("one", {"a.bmp", "b.png", "c.jpg", "notes.txt"});
    Pictures("twins", {"A.jpg", "a.jpg", "b.jpg"});
    Pictures("F1", {"a.bmp", "b.bmp"});
    Pictures("empty", {"notes.txt"});
    Pictures("F2", {"x.png"});
    Start(folder.Path(c.start));
    std::vector<std::string> list;
    for (const std::string& f : kList)
        list.push_back(folder.Path(f));
    FolderList(list, 0);
    (c.cycleFolders ? options->RadioButton4 : options->RadioButton3)->setChecked(true);
    ASSERT_EQ(Shown(), c.start);

    for (const Step& s : c.steps) {
        const int decodes = form->FDecodeCount;
        Run(s.command);
        SCOPED_TRACE(std::string(NameOf(s.command)) + " to " + s.shown);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(Relative(form->FLoadedFile), s.shown);
        EXPECT_EQ(form->FDecodeCount, decodes + 1);
        EXPECT_EQ(Relative(form->FileListBox1.FileName()), s.shown);
        EXPECT_EQ(FolderIndex(), s.folderIndex);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, StepThrough,
    testing::Values(
        StepCase {"NameOrderWrapsInOneFolder", false, "one/b.png",
                  {{Cmd::Next, "one/c.jpg", 0}, {Cmd::Next, "one/a.bmp", 0}, {Cmd::Last, "one/c.jpg", 0},
                   {Cmd::Last, "one/b.png", 0}, {Cmd::Last, "one/a.bmp", 0}, {Cmd::Last, "one/c.jpg", 0}}},
        StepCase {"NamesDifferingInCaseAreAllVisited", false, "twins/A.jpg",
                  {{Cmd::Next, "twins/a.jpg", 0}, {Cmd::Next, "twins/b.jpg", 0}, {Cmd::Next, "twins/A.jpg", 0},
                   {Cmd::Last, "twins/b.jpg", 0}, {Cmd::Last, "twins/a.jpg", 0}}},
        StepCase {"ListOrderSkipsMissingAndEmptyFolders", true, "F1/a.bmp",
                  {{Cmd::Next, "F1/b.bmp", 0}, {Cmd::Next, "F2/x.png", 3}, {Cmd::Next, "F1/a.bmp", 0},
                   {Cmd::Last, "F1/b.bmp", 0}}},
        StepCase {"FolderCommandsWrapOverTheList", false, "F1/b.bmp",
                  {{Cmd::NextDir, "F2/x.png", 3}, {Cmd::NextDir, "F1/a.bmp", 0}, {Cmd::LastDir, "F2/x.png", 3},
                   {Cmd::LastDir, "F1/a.bmp", 0}}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// ---- The fixed guard ---------------------------------------------------------------------------

TEST_F(PictureWindow, FixedPictureStaysInTheWindowButStepsInASlideshow)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp", "c.bmp"});
    const std::string g = Pictures("g", {"x.bmp"});
    Start(f + "/a.bmp");
    FolderList({f, g}, 0);
    form->pmnFixed->SetChecked(true);
    const QRect window = form->geometry();

    for (TMenuItem* item : {form->pmnNextP, form->pmnLastP, form->pmnNextDir, form->pmnLastDir}) {
        item->Click();
        EXPECT_EQ(Shown(), "f/a.bmp") << item->Name();
        EXPECT_EQ(FolderIndex(), 0) << item->Name();
    }
    EXPECT_EQ(form->FDecodeCount, 1);
    EXPECT_EQ(form->geometry(), window);

    // A running slideshow steps all the same.
    Interval(3);
    form->pmnSlideP->Click();
    platform.Advance(3000);
    EXPECT_EQ(Shown(), "f/b.bmp");
    form->pmnNextDir->Click();
    EXPECT_EQ(Shown(), "g/x.bmp");
}

// ---- The window around the picture -------------------------------------------------------------

TEST_F(PictureWindow, StepFitsTheWindowToTheNewPictureAndLabelsIt)
{
    const std::string f = Pictures("f", {"wide.bmp"});
    fixtures::WriteFile(f, "tall.bmp", EncodeBmp(fixtures::PatternBitmap(30, 60)));
    Start(f + "/wide.bmp");
    form->pmnNum->SetChecked(true);
    form->FNum = true;
    const QSize wide = form->size();
    ASSERT_GT(wide.width(), wide.height());

    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/tall.bmp");
    // The window turns to the tall picture and the count label numbers it (names in order: the
    // step wrapped to the first).
    EXPECT_LT(form->width(), form->height());
    EXPECT_EQ(form->PaintBox1->size(), QSize(form->FDisplayBitmap->width(), form->FDisplayBitmap->height()));
    EXPECT_EQ(form->lblNum->text().toStdString(), "01/02");
}

TEST_F(PictureWindow, StepFromAnEmptyStartShowsThePictureWithoutTheHints)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    Start("");
    FolderList({f}, 0);
    options->RadioButton4->setChecked(true);
    ASSERT_FALSE(form->Label1->isHidden());

    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/a.bmp");
    EXPECT_TRUE(form->Label1->isHidden());
    EXPECT_TRUE(form->Label2->isHidden());
}

// ---- The options dialog's request ----------------------------------------------------------------

TEST_F(PictureWindow, OptionsDialogAsSenderShowsTheFirstPictureOfItsFolder)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    const std::string g = Pictures("g", {"y.bmp", "x.bmp"});
    const std::string empty = Pictures("empty", {"notes.txt"});
    Start(f + "/b.bmp");
    FolderList({f, g, empty}, 1);

    form->pmnNextPClick(options.get());
    EXPECT_EQ(Shown(), "g/x.bmp");
    EXPECT_EQ(form->CurrentFolder(), g);
    EXPECT_EQ(FolderIndex(), 1);

    // A folder without pictures shows nothing new.
    SetListBoxItemIndex(options->ListBox2, 2);
    form->pmnNextPClick(options.get());
    EXPECT_EQ(Shown(), "g/x.bmp");
    EXPECT_EQ(form->CurrentFolder(), g);

    // Any other sender steps on.
    SetListBoxItemIndex(options->ListBox2, 1);
    form->pmnNextPClick(form.get());
    EXPECT_EQ(Shown(), "g/y.bmp");
}

// ---- Random order --------------------------------------------------------------------------------

TEST_F(PictureWindow, RandomSlideshowShowsEveryOtherPictureOnceBeforeAnyRepeats)
{
    const std::string f = Pictures("f", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp"});
    Start(f + "/3.bmp");
    options->RadioButton13->setChecked(true);
    Interval(2);
    form->pmnSlideP->Click();

    std::set<std::string> seen;
    for (int step = 0; step < 4; ++step) {
        platform.Advance(2000);
        EXPECT_NE(Shown(), "f/3.bmp");
        seen.insert(Shown());
    }
    EXPECT_EQ(seen, (std::set<std::string> {"f/1.bmp", "f/2.bmp", "f/4.bmp", "f/5.bmp"}));
    EXPECT_TRUE(form->ListBoxTmp.Empty());
    EXPECT_TRUE(form->FShuffleFolderDone);

    // The next cycle draws from every picture; a stop starts afresh.
    platform.Advance(2000);
    EXPECT_EQ(form->ListBoxTmp.Count(), 4);
    form->pmnSlideP->Click();
    EXPECT_TRUE(form->ListBoxTmp.Empty());
    EXPECT_FALSE(form->FShuffleFolderDone);

    // Outside slideshows random order does not apply.
    const int at = form->FileListBox1.ItemIndex();
    form->pmnNextP->Click();
    EXPECT_EQ(form->FileListBox1.ItemIndex(), (at + 1) % 5);
}

// The dialog opens below no window: a window kept on top leaves its layer while it shows, and
// gets it back when it closes, chosen or cancelled.
TEST_F(PictureWindow, OpenDialogShowsOutsideTheTopmostLayer)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    Start(f + "/a.bmp", "Front=1\r\n");
    ASSERT_TRUE(form->pmnZenmemP->Checked());
    for (bool choose : {true, false}) {
        platform.Windows.Log.clear();
        platform.Modal.Expect("OpenPictureDialog1", [&](QDialog& d) {
            EXPECT_FALSE(platform.Windows.Of(*form).Topmost) << "while the dialog shows";
            auto& dialog = static_cast<QFileDialog&>(d);
            dialog.selectFile(QString::fromStdString(f + "/b.bmp"));
            QMetaObject::invokeMethod(&dialog, choose ? "accept" : "reject");
        });
        form->pmnOpenP->Click();
        EXPECT_EQ(platform.Windows.Log, (std::vector<std::string> {"topmost off", "topmost on"})) << choose;
        EXPECT_TRUE(platform.Windows.Of(*form).Topmost);
    }
    EXPECT_EQ(Shown(), "f/b.bmp");
}

// ---- Pictures that cannot be shown ---------------------------------------------------------------

TEST_F(PictureWindow, PictureThatCannotBeShownIsReportedOnceAndSkipped)
{
    const std::string f = Pictures("f", {"a.bmp", "c.bmp"});
    const std::string bad = fixtures::WriteFile(f, "b.jpg", {0xFF, 0xD8, 0x00});
    Start(f + "/a.bmp");
    std::string reason;
    try {
        TPicture::fromFile(bad);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    const QRect window = form->geometry();

    platform.Messages.ExpectError(UndecodablePictureText(bad, reason));
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/a.bmp");
    EXPECT_EQ(form->geometry(), window);

    // The next step goes past it.
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/c.bmp");
}

// ---- Keys ----------------------------------------------------------------------------------------

TEST_F(PictureWindow, ArrowKeysStepPicturesAndFolders)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    const std::string g = Pictures("g", {"x.bmp"});
    Start(f + "/a.bmp");
    FolderList({f, g}, 0);

    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_EQ(Shown(), "f/b.bmp");
    QTest::keyClick(form.get(), Qt::Key_Left);
    EXPECT_EQ(Shown(), "f/a.bmp");
    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "g/x.bmp");
    QTest::keyClick(form.get(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "f/a.bmp");
}

// ---- Open ----------------------------------------------------------------------------------------

TEST_F(PictureWindow, OpenShowsTheChosenPictureAndRegistersItsFolderEveryTime)
{
    const std::string f = Pictures("f", {"a.bmp"});
    const std::string g = Pictures("g", {"x.bmp", "y.png", "z.jpg"});
    Start(f + "/a.bmp");
    FolderList({f}, 0);

    auto choose = [&](const std::string& file, const std::string& startFolder) {
        platform.Modal.Expect("OpenPictureDialog1", [startFolder, file](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.directory().absolutePath().toStdString(), startFolder);
            EXPECT_EQ(dialog.nameFilters(),
                      (QStringList {"すべての画像ファイル(*.jpg *.jpeg *.jpe *.bmp *.gif *.png)",
                                    "JPEG(*.jpg *.jpeg *.jpe)", "ビットマップ(*.bmp)", "GIF(*.gif)", "PNG(*.png)"}));
            dialog.selectFile(QString::fromStdString(file));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        form->pmnOpenP->Click();
    };

    choose(g + "/y.png", f);
    EXPECT_EQ(Shown(), "g/y.png");
    EXPECT_EQ(form->CurrentFolder(), g);
    EXPECT_EQ(form->FileListBox1.ItemIndex(), 1);
    EXPECT_EQ(options->FolderList(), (std::vector<std::string> {f, g}));
    EXPECT_EQ(FolderIndex(), 1);
    // Stepping goes on in the opened folder.
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "g/z.jpg");

    // The open dialog starts in the shown picture's folder; a folder in the list already comes
    // in a second time.
    form->pmnLastP->Click();
    form->pmnLastP->Click();
    ASSERT_EQ(Shown(), "g/x.bmp");
    choose(f + "/a.bmp", g);
    EXPECT_EQ(Shown(), "f/a.bmp");
    EXPECT_EQ(options->FolderList(), (std::vector<std::string> {f, g, f}));
    EXPECT_EQ(FolderIndex(), 2);
}

TEST_F(PictureWindow, OpenCancelledChangesNothing)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    Start("");
    platform.Modal.Expect("OpenPictureDialog1", [](QDialog& d) { d.reject(); });
    form->pmnOpenP->Click();

    EXPECT_EQ(form->FGFile, "");
    EXPECT_EQ(form->FDecodeCount, 0);
    EXPECT_FALSE(form->Label1->isHidden());
    EXPECT_TRUE(options->FolderList().empty());
    EXPECT_EQ(form->CurrentFolder(), "");
}

TEST_F(PictureWindow, OpenDialogKeepsItsFolderWhileNoPictureShows)
{
    const std::string f = Pictures("f", {"a.bmp"});
    const std::string g = Pictures("g", {"x.bmp"});
    Start(f + "/a.bmp");
    // Every run of the dialog, by either command: the folder it starts in, and the file chosen
    // ("" cancels).
    auto run = [&](TMenuItem* command, const std::string& file) {
        std::string started;
        platform.Modal.Expect("OpenPictureDialog1", [&started, file](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            started = dialog.directory().absolutePath().toStdString();
            if (file.empty()) {
                dialog.reject();
                return;
            }
            dialog.selectFile(QString::fromStdString(file));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        command->Click();
        platform.Modal.Verify();
        return started;
    };
    EXPECT_EQ(run(form->pmnOpenP, g + "/x.bmp"), f);
    EXPECT_EQ(run(form->pmnOpenP, ""), g);
    EXPECT_EQ(run(form->pmnFrameOriginal, ""), g) << "the frame's own picture: the same dialog";

    form->FGFile.clear(); // no picture shown, as after its folder was emptied
    EXPECT_EQ(run(form->pmnOpenP, ""), g);
    EXPECT_EQ(run(form->pmnFrameOriginal, ""), g);
}

} // namespace
