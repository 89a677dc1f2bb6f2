// The main window's life: creation from the settings, the start-up check of the lists after the
// first show, and what closing checks and writes.
#include "options/UnitOption.h"
#include "photo/UnitPhoto.h"
#include "tools/organise/OrganiseRules.h"
#include "tools/organise/OrganiseMode.h"
#include "platform/IniFile.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <QPushButton>
#include <QTest>
#include <QCheckBox>
#include <QSpinBox>
#include <QDir>
#include <QLabel>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

using namespace lumadesk;

namespace {

const char kExitNotice[] = "Lumadeskを終了します。";
const char kAnswerNotice[] = "「はい」か「いいえ」でお答えください。";
const char kNoPictureNotice[] = "画像ファイルがありません。\rスライドショーは実行できません。";
const char kQuestionTail[] = "登録を削除してリストの保存データを更新してもよろしいですか？\r\r"
                             "※ 外付ハードディスク等の接続を忘れた場合は、「いいえ」を押してください。";

std::string Lines(const std::vector<std::string>& entries)
{
    std::string bytes;
    for (const std::string& e : entries)
        bytes += e + "\r\n";
    return bytes;
}

// The program as the program body makes it: the main window, then the options dialog with the
// main window as its host. Everything lives in a temporary program folder.
class PhotoLifecycle : public testing::Test {
protected:
    ~PhotoLifecycle() override { frmPOption = nullptr; }

    std::string Folder(const std::string& name) const
    {
        QDir().mkpath(QString::fromStdString(folder.Path(name)));
        return folder.Path(name);
    }
    std::string File(const std::string& name, const std::string& bytes = "x") const
    {
        folder.Write(name, bytes);
        return folder.Path(name);
    }
    std::string Picture(const std::string& folderName) const
    {
        fixtures::PngFixture png {2, 2, 2, 8, false, std::vector<std::uint16_t>(12, 90)};
        return fixtures::WriteFile(Folder(folderName), "写真.png", fixtures::MakePng(png));
    }
    void Settings(const std::string& photoKeys, const std::string& more = "")
    {
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\n" + photoKeys + more);
    }

    void Start()
    {
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        QObject::connect(form.get(), &TfrmPhoto::Closed, [this] { ++closedCount; });
    }
    // The first show and whatever it queued.
    void Show()
    {
        form->show();
        platform.Poster.RunAll();
    }

    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::unique_ptr<TfrmPOption> options;
    int closedCount = 0;
};

// ---- Start-up check of the lists -----------------------------------------------------------

struct CheckCase {
    const char* name;
    int keptMusic;  // music files that exist
    int goneMusic;  // BGM.dat lines naming no file
    int goneDirs;   // Dir.dat lines naming no folder
    MsgResult answer;
    bool slideAuto;
    bool picture;
    // Expected
    bool musicRewritten;
    bool foldersRewritten;
    bool exits;
    bool noPictureNotice;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupCheck : public PhotoLifecycle, public testing::WithParamInterface<CheckCase> {};

TEST_P(StartupCheck, AsksOnceRewritesWhatLostEntriesAndDealsWithTheSlideshow)
{
    const CheckCase& c = GetParam();
    std::vector<std::string> music, musicKept;
    for (int i = 0; i < c.keptMusic; ++i) {
        music.push_back(File("曲" + std::to_string(i) + ".wav"));
        musicKept.push_back(music.back());
    }
    for (int i = 0; i < c.goneMusic; ++i)
        music.push_back(folder.Path("消えた曲" + std::to_string(i) + ".wav"));
    std::vector<std::string> dirs {Folder("写真")}, dirsKept = dirs;
    for (int i = 0; i < c.goneDirs; ++i)
        dirs.push_back(folder.Path("外付" + std::to_string(i)));
    folder.Write("BGM.dat", Lines(music));
    folder.Write("Dir.dat", Lines(dirs));
    const std::string gfile = c.picture ? Picture("写真") : folder.Path("写真/消えた.jpg");
    Settings("GFile=" + gfile + "\r\nSlideAuto=" + (c.slideAuto ? "1" : "0") + "\r\n");

    Start();
    options->CheckBox1->setChecked(c.keptMusic > 0 || c.goneMusic > 0);
    const bool asks = c.goneMusic > 0 || c.goneDirs > 0;
    if (asks) {
        std::string question;
        if (c.goneMusic > 0)
            question += "BGMリストの " + std::to_string(c.goneMusic) + " 個のファイルは存在しません。\r";
        if (c.goneDirs > 0)
            question += "フォルダリストの " + std::to_string(c.goneDirs) + " 個のフォルダは存在しません。\r";
        platform.Messages.ExpectConfirmationDefaultNo(question + kQuestionTail, c.answer);
    }
    if (c.exits)
        platform.Messages.ExpectPlain(kExitNotice);
    if (c.noPictureNotice)
        platform.Messages.ExpectPlain(kNoPictureNotice);

    Show();
    platform.Messages.Verify();

    EXPECT_EQ(folder.Read("BGM.dat"), Lines(c.musicRewritten ? musicKept : music));
    EXPECT_EQ(folder.Read("Dir.dat"), Lines(c.foldersRewritten ? dirsKept : dirs));
    EXPECT_EQ(closedCount, c.exits ? 1 : 0);
    EXPECT_TRUE(form->FListsChecked);
    EXPECT_FALSE(form->StartSlideshowPending);
    EXPECT_EQ(form->SaveListsAtExit, !c.exits);
    if (c.answer == MsgResult::Yes) {
        EXPECT_EQ(options->FMissingBGMCount, 0);
        EXPECT_EQ(options->FMissingDirCount, 0);
        // Music cannot stay in use once its list is empty.
        EXPECT_EQ(options->CheckBox1->isChecked(), c.keptMusic > 0);
    }
    if (c.exits) {
        // The settings are saved all the same: the missing start picture is kept for next time.
        IniFile ini;
        ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
        EXPECT_EQ(ini.ReadString("Photo", "GFile", ""), gfile);
        // The empty start's window: the standard size in the monitor's bottom-right corner.
        EXPECT_EQ(ini.ReadInteger("Photo", "Left", -1), 1920 - 328);
    }
}

constexpr MsgResult Yes = MsgResult::Yes;
constexpr MsgResult No = MsgResult::No;

INSTANTIATE_TEST_SUITE_P(
    Table, StartupCheck,
    testing::Values(
        //        name             kept gone dirs answer slide  pic    music  dirs   exits  notice
        CheckCase {"NothingMissing", 1, 0, 0, Yes, false, true, false, false, false, false},
        CheckCase {"MusicMissingYes", 2, 2, 0, Yes, false, true, true, false, false, false},
        CheckCase {"FoldersMissingYes", 1, 0, 3, Yes, false, true, false, true, false, false},
        CheckCase {"BothMissingYes", 1, 1, 1, Yes, false, true, true, true, false, false},
        CheckCase {"AllMusicMissingYes", 0, 2, 0, Yes, false, true, true, false, false, false},
        CheckCase {"BothMissingNo", 1, 1, 1, No, false, false, false, false, true, false},
        CheckCase {"SlideshowWithoutPicture", 1, 0, 0, Yes, true, false, false, false, false, true},
        CheckCase {"SlideshowWithPicture", 1, 0, 0, Yes, true, true, false, false, false, false},
        CheckCase {"SlideshowDroppedWhenListsAsk", 1, 1, 0, Yes, true, false, true, false, false, false}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(PhotoLifecycle, ClosingTheQuestionAsksAgainUntilAnswered)
{
    const std::string dir = Folder("写真");
    folder.Write("Dir.dat", Lines({dir, folder.Path("外付")}));
    Settings("");
    Start();
    const std::string question = std::string("フォルダリストの 1 個のフォルダは存在しません。\r") + kQuestionTail;
    platform.Messages.ExpectConfirmationDefaultNo(question, MsgResult::Closed);
    platform.Messages.ExpectPlain(kAnswerNotice);
    platform.Messages.ExpectConfirmationDefaultNo(question, MsgResult::Closed);
    platform.Messages.ExpectPlain(kAnswerNotice);
    platform.Messages.ExpectConfirmationDefaultNo(question, MsgResult::Yes);

    Show();

    EXPECT_EQ(folder.Read("Dir.dat"), Lines({dir}));
    EXPECT_EQ(closedCount, 0);
}

// An end (a log-out, a signal) while the question still waits for its answer: the entries the
// question is about may be on a drive not plugged in, and nobody agreed to drop them.
TEST_F(PhotoLifecycle, AnEndBeforeTheQuestionIsAnsweredKeepsTheListsAsTheyWere)
{
    const std::string dir = Folder("写真");
    const std::string music = File("曲.wav");
    const std::vector<std::string> dirs {dir, folder.Path("外付")};
    const std::vector<std::string> tracks {music, folder.Path("外付/消えた曲.wav")};
    folder.Write("Dir.dat", Lines(dirs));
    folder.Write("BGM.dat", Lines(tracks));
    Settings("");
    Start();
    const std::string question = std::string("BGMリストの 1 個のファイルは存在しません。\r"
                                             "フォルダリストの 1 個のフォルダは存在しません。\r") + kQuestionTail;
    platform.Messages.ExpectConfirmationDefaultNo(question, MsgResult::Closed);
    platform.Messages.ExpectPlain(kAnswerNotice);
    form->show();
    ASSERT_TRUE(platform.Poster.RunOne());
    platform.Messages.Verify();

    form->SessionEnding();

    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(folder.Read("Dir.dat"), Lines(dirs));
    EXPECT_EQ(folder.Read("BGM.dat"), Lines(tracks));
}

TEST_F(PhotoLifecycle, LaterShowsQueueTheCheckOnlyWhileSomethingIsPending)
{
    Settings("");
    Start();
    form->show();
    EXPECT_EQ(platform.Poster.PendingCount(), 1u) << "the first show always queues the check";
    platform.Poster.RunAll();
    form->hide();
    form->show();
    EXPECT_EQ(platform.Poster.PendingCount(), 0u);
}

// ---- Closing -------------------------------------------------------------------------------

TEST_F(PhotoLifecycle, ClosingWritesTheListsThenTheSettingsAndReportsEachFailureOnce)
{
    const std::string music = File("とても長い名前の曲.wav");
    const std::string dir = Folder("とても長い名前の写真フォルダ");
    folder.Write("BGM.dat", Lines({music}));
    folder.Write("Dir.dat", Lines({dir}));
    Settings("");
    Start();
    Show();
    const std::string ini = folder.Read("lumadesk.ini");

    const std::string tooLarge = std::string(" に書き込めません\r(write: ") + std::strerror(EFBIG) + ")";
    platform.Messages.ExpectInformation(folder.Path("BGM.dat") + tooLarge + "\r\r" + folder.Path("Dir.dat") +
                                        tooLarge);
    platform.Messages.ExpectError(folder.Path("lumadesk.ini") + tooLarge);
    {
        FileSizeLimit limit(16);
        EXPECT_TRUE(form->close()) << "a failed write does not keep the program open";
    }
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(folder.Read("BGM.dat"), Lines({music}));
    EXPECT_EQ(folder.Read("Dir.dat"), Lines({dir}));
    EXPECT_EQ(folder.Read("lumadesk.ini"), ini);
}

// How many times a file of the folder was replaced or created under `name` while `action` ran.
template <class Action>
int WritesOf(const std::string& folderPath, const std::string& name, Action action)
{
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    ::inotify_add_watch(fd, folderPath.c_str(), IN_MOVED_TO | IN_CREATE);
    action();
    int writes = 0;
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0 && name == event->name)
                ++writes;
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    return writes;
}

// A program killed between two writes of one close would leave a whole file holding only part of
// the settings; one write leaves the old file or the new one.
TEST_F(PhotoLifecycle, ClosingWritesTheWholeSettingsFileOnce)
{
    Start();
    Show();
    std::filesystem::remove(folder.Path("lumadesk.ini")); // every key must come from this close
    EXPECT_EQ(WritesOf(folder.Paths.ProgramFolder, "lumadesk.ini", [&] { ASSERT_TRUE(form->close()); }), 1);
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_TRUE(ini.ValueExists("Photo", "JpgQ")) << "the options dialog's keys";
    EXPECT_TRUE(ini.ValueExists("Photo", "StanderdLongSize")) << "the window's keys";
}

// What OK applied is in the settings file at once, the window's keys included, so a program ended
// by the desktop rather than its menu keeps it.
TEST_F(PhotoLifecycle, OkWritesTheWindowsKeysAsWellAsTheDialogsInOneWrite)
{
    Settings("StanderdLongSize=400\r\nJpgQ=90\r\n");
    Start();
    Show();
    platform.Modal.Expect("frmPOption", [](QDialog& d) {
        auto& dialog = static_cast<TfrmPOption&>(d);
        dialog.udLongSize->setValue(500);
        dialog.UpDown2->setValue(70);
        QTest::mouseClick(dialog.btnOKP, Qt::LeftButton);
    });
    EXPECT_EQ(WritesOf(folder.Paths.ProgramFolder, "lumadesk.ini", [&] { form->pmnOption->Click(); }), 1);
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "StanderdLongSize", 0), 500);
    EXPECT_EQ(ini.ReadInteger("Photo", "JpgQ", 0), 70);
}

TEST_F(PhotoLifecycle, ClosingFromTheMenuStoresTheEditedLists)
{
    const std::string a = Folder("一"), b = Folder("二");
    folder.Write("Dir.dat", Lines({a}));
    Settings("");
    Start();
    Show();
    AddListBoxItem(options->ListBox2, b);

    form->pmnCloseP->Click();

    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(folder.Read("Dir.dat"), Lines({a, b}));
    EXPECT_EQ(folder.Read("BGM.dat"), "");
}

struct RefusalCase {
    const char* name;
    bool slideshowRunning;
    bool saverMode;
    bool organising;
    bool folderRegistered;
    bool closes;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class CloseRefusal : public PhotoLifecycle, public testing::WithParamInterface<RefusalCase> {};

// The saver slideshow refuses silently; the organising mode says why it stays.
TEST_P(CloseRefusal, RefusesInASaverSlideshowAndForAnUnregisteredOrganisingFolder)
{
    const RefusalCase& c = GetParam();
    const std::string picture = Picture("写真");
    folder.Write("Dir.dat", Lines({c.folderRegistered ? folder.Path("写真") : Folder("別")}));
    Settings("GFile=" + picture + "\r\n");
    Start();
    Show();
    form->TimerP->SetEnabled(c.slideshowRunning);
    form->pmnLSaverMode->SetChecked(c.saverMode);
    form->pmnFileEdit->SetChecked(c.organising);
    const std::string ini = folder.Read("lumadesk.ini");
    const std::string dirs = folder.Read("Dir.dat");

    const bool told = c.organising && !c.folderRegistered;
    if (told)
        platform.Messages.ExpectInformation(LeaveUnregisteredText(folder.Path("写真")));
    EXPECT_EQ(form->close(), c.closes);

    EXPECT_EQ(closedCount, c.closes ? 1 : 0);
    EXPECT_EQ(platform.Messages.Shown().size(), told ? 1u : 0u);
    if (!c.closes) {
        EXPECT_EQ(folder.Read("lumadesk.ini"), ini);
        EXPECT_EQ(folder.Read("Dir.dat"), dirs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseRefusal,
    testing::Values(
        //          name                    slide  saver  organise registered closes
        RefusalCase {"SaverSlideshow", true, true, false, true, false},
        RefusalCase {"SlideshowWithoutSaver", true, false, false, true, true},
        RefusalCase {"SaverModeIdle", false, true, false, true, true},
        RefusalCase {"OrganisingUnregistered", false, false, true, false, false},
        RefusalCase {"OrganisingRegistered", false, false, true, true, true}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// ---- Creation ------------------------------------------------------------------------------

struct StartPictureCase {
    const char* name;
    enum { None, Missing, Undecodable, Good } kind;
};

void PrintTo(const StartPictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartPicture : public PhotoLifecycle, public testing::WithParamInterface<StartPictureCase> {};

// Without a picture the empty stand goes to the monitor's bottom-right corner. A picture that is
// there but cannot be decoded is told, as any picture that cannot be shown, and the stand stays
// where it was stored.
TEST_P(StartPicture, OnlyAPictureThatLoadsHidesTheHintsAndAnyOtherIsTriedAgainNextTime)
{
    const StartPictureCase& c = GetParam();
    std::string gfile;
    switch (c.kind) {
    case StartPictureCase::None: break;
    case StartPictureCase::Missing: gfile = folder.Path("写真/消えた.jpg"); break;
    case StartPictureCase::Undecodable: gfile = File("壊れた.jpg", "not a picture"); break;
    case StartPictureCase::Good: gfile = Picture("写真"); break;
    }
    Settings("GFile=" + gfile + "\r\nLeft=10\r\nTop=10\r\n");
    const bool undecodable = c.kind == StartPictureCase::Undecodable;
    if (undecodable) {
        std::string reason;
        try {
            TPicture::fromFile(gfile);
        } catch (const std::exception& e) {
            reason = e.what();
        }
        ASSERT_FALSE(reason.empty());
        platform.Messages.ExpectError(UndecodablePictureText(gfile, reason));
    }
    Start();
    const bool shown = c.kind == StartPictureCase::Good;
    const QRect monitor = platform.Screens.All().front();
    const QPoint place = shown || undecodable ? QPoint(10, 10)
                                              : monitor.bottomRight() - QPoint(form->width() - 1, form->height() - 1);
    EXPECT_EQ(form->pos(), place);
    EXPECT_EQ(platform.Messages.PendingCount(), 0u);

    EXPECT_EQ(form->FGFile, shown ? gfile : "");
    EXPECT_EQ(form->FMissingGFile, shown ? "" : gfile);
    EXPECT_EQ(form->CurrentFolder(), shown ? folder.Path("写真") : "");
    EXPECT_EQ(form->Label1->isHidden(), shown);
    EXPECT_EQ(form->Label2->isHidden(), shown);
    EXPECT_EQ(form->Label1->text().toStdString(), "右クリックでメニューを表示します。");
    EXPECT_EQ(form->Label2->text().toStdString(), "「画像」→ 「読み込み」 で画像を選択してください。");
    EXPECT_EQ(form->Label1->textFormat(), Qt::PlainText);
    EXPECT_TRUE(form->FStyleApplied);
    EXPECT_TRUE(form->SaveListsAtExit);
    EXPECT_TRUE(form->FOrganise->FHomeShown);
    EXPECT_FALSE(form->FListsChecked);

    Show();
    ASSERT_TRUE(form->close());
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadString("Photo", "GFile", "-"), gfile);
    EXPECT_EQ(ini.ReadInteger("Photo", "Left", -1), place.x());
    EXPECT_EQ(ini.ReadInteger("Photo", "Top", -1), place.y());
}

INSTANTIATE_TEST_SUITE_P(Table, StartPicture,
                         testing::Values(StartPictureCase {"None", StartPictureCase::None},
                                         StartPictureCase {"Missing", StartPictureCase::Missing},
                                         StartPictureCase {"Undecodable", StartPictureCase::Undecodable},
                                         StartPictureCase {"Good", StartPictureCase::Good}),
                         [](const testing::TestParamInfo<StartPictureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PhotoLifecycle, PictureShownSinceStartIsSavedRatherThanTheMissingOne)
{
    Settings("GFile=/nowhere/a.jpg\r\n");
    Start();
    Show();
    form->FGFile = "/elsewhere/b.jpg";
    ASSERT_TRUE(form->close());
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadString("Photo", "GFile", ""), "/elsewhere/b.jpg");
}

TEST_F(PhotoLifecycle, FrameAndMarginComeFromTheCheckedStyle)
{
    struct Case {
        const char* style;
        int frameWidth;
        int margin;
    };
    const Case cases[] = {{"MarginFit", 15, 30}, {"Fit", 15, 0}, {"WhiteFrame", 1, 12}, {"NonFrame", 1, 0}};
    for (const Case& c : cases) {
        std::string styles = "[Style]\r\n";
        for (const Case& other : cases)
            styles += std::string(other.style) + (&other == &c ? "=1\r\n" : "=0\r\n");
        Settings("StandMargin=30\r\n", "[Frame]\r\nFrameSize=15\r\n" + styles);
        TfrmPhoto window(folder.Paths);
        window.FormCreate(&window);
        EXPECT_EQ(window.FFrameWidth, c.frameWidth) << c.style;
        EXPECT_EQ(window.FStyleMargin, c.margin) << c.style;
        EXPECT_EQ(window.FPhotoFrameWidth, 1);
        EXPECT_EQ(window.FWhiteFrameMargin, 12);
        EXPECT_EQ(window.FNoFrameMargin, 0);
    }
}

TEST_F(PhotoLifecycle, NoCheckedStyleIsToldAndLeavesFrameAndMarginAtZero)
{
    Settings("", "[Style]\r\nFit=0\r\n");
    platform.Messages.ExpectPlain("NoChecked");
    Start();
    EXPECT_EQ(form->FFrameWidth, 0);
    EXPECT_EQ(form->FStyleMargin, 0);
}

TEST_F(PhotoLifecycle, StoredPositionIsKeptOnTheMonitorItLiesOn)
{
    platform.Screens.Set({QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)});
    struct Case {
        QPoint stored;
        QPoint started;
    };
    const Case cases[] = {
        {{100, 200}, {100, 200}},     // inside the primary monitor
        {{-1500, 100}, {-1280, 100}}, // left of the second monitor
        {{-300, 1500}, {-300, 0}},    // below the second monitor
        {{2500, -50}, {0, 0}},        // right of and above the primary monitor
    };
    // With a picture to show, so that the window stays where it was put (an empty start goes to
    // a corner).
    const std::string picture = Picture("写真");
    for (const Case& c : cases) {
        Settings("GFile=" + picture + "\r\nLeft=" + std::to_string(c.stored.x()) + "\r\nTop=" +
                 std::to_string(c.stored.y()) + "\r\n");
        TfrmPhoto window(folder.Paths);
        window.FormCreate(&window);
        EXPECT_EQ(window.geometry().topLeft(), c.started) << c.stored.x() << "," << c.stored.y();
        // The square picture fills the stored long side, 635, in the frame of 12 and its bevel.
        EXPECT_EQ(window.geometry().size(), QSize(635, 635));
    }
}

TEST_F(PhotoLifecycle, KeptOnTopWhenAsked)
{
    for (const bool front : {true, false}) {
        Settings(std::string("Front=") + (front ? "1" : "0") + "\r\n");
        TfrmPhoto window(folder.Paths);
        window.FormCreate(&window);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), front);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}

TEST_F(PhotoLifecycle, OptionsDialogSeesTheMainWindowsEffectMenu)
{
    Settings("", "[Effect]\r\nEffectMenu=3\r\n");
    Start();
    EXPECT_EQ(form->CheckedEffectItem(), 3);
    form->SetEffectItemChecked(3, false);
    EXPECT_EQ(form->CheckedEffectItem(), std::nullopt);
    form->ClickEffectItem(5);
    EXPECT_EQ(form->CheckedEffectItem(), 5);
}

} // namespace
