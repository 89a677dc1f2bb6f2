// The main window's information labels: the display mode's checks, texts, visibility and
// places, the label menu commands, the clock and the panels that stand in for the labels.
#include "options/UnitOption.h"
#include "photo/PictureSurface.h"
#include "photo/UnitPhoto.h"
#include "platform/Fonts.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/Mp3Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolTip>
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;

namespace {

// The window with the display facts it cannot tell yet (full screen, list panels, GIF painter,
// picture list, player) set by the test.
class TestPhoto : public TfrmPhoto {
public:
    using TfrmPhoto::TfrmPhoto;
    TLabelContext LabelContext() const override
    {
        TLabelContext c = TfrmPhoto::LabelContext();
        c.Maximised = display.Maximised;
        c.DirListShown = display.DirListShown;
        c.MusicListShown = display.MusicListShown;
        c.GifAnimating = display.GifAnimating;
        c.Pictures = display.Pictures;
        c.PicturesInBag = display.PicturesInBag;
        c.PlayState = display.PlayState;
        return c;
    }
    TLabelContext display;
};

class LabelWindow : public testing::Test {
protected:
    ~LabelWindow() override { frmPOption = nullptr; }

    void Start(const std::string& labelKeys = "")
    {
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\n[Label]\r\n" + labelKeys);
        form = std::make_unique<TestPhoto>(folder.Paths);
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        form->FGFile = Picture("旅行");
    }
    std::string Picture(const std::string& folderName) const
    {
        QDir().mkpath(QString::fromStdString(folder.Path(folderName)));
        const std::string path = folder.Path(folderName + "/a.jpg");
        folder.Write(folderName + "/a.jpg", "not a picture");
        return path;
    }
    void Mode(bool slideshow, bool maximised, bool navigator = false, bool dirs = false, bool music = false)
    {
        form->TimerP->SetEnabled(slideshow);
        form->display.Maximised = maximised;
        form->pmnNaviP->SetChecked(navigator);
        form->display.DirListShown = dirs;
        form->display.MusicListShown = music;
    }
    std::array<QLabel*, kLabelCount> Labels() const
    {
        return {form->lblGName, form->lblNum, form->lblDate, form->lblBGM, form->lblState, form->lblClock};
    }
    std::array<QLabel*, kLabelCount> Panels() const
    {
        return {form->pnlGName, form->pnlNum, form->pnlDate, form->pnlBGM, form->pnlState, form->pnlClock};
    }
    std::array<TMenuItem*, kLabelCount> Items() const
    {
        return {form->pmnNameP, form->pmnNum, form->pmnDate, form->pmnNameMusic, form->pmnState, form->pmnClockP};
    }
    std::array<bool, kLabelCount> Shown() const
    {
        std::array<bool, kLabelCount> shown {};
        for (int i = 0; i < kLabelCount; ++i)
            shown[i] = !Labels()[i]->isHidden();
        return shown;
    }
    std::array<bool, kLabelCount> Checks() const
    {
        std::array<bool, kLabelCount> checks {};
        for (int i = 0; i < kLabelCount; ++i)
            checks[i] = Items()[i]->Checked();
        return checks;
    }
    QCheckBox* OptionBox(const std::string& key) const
    {
        return options->findChild<QCheckBox*>(QString::fromStdString("chk" + key));
    }
    const TPhotoFields& Fields() const { return *form; }

    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TestPhoto> form;
    std::unique_ptr<TfrmPOption> options;
};

using Six = std::array<bool, kLabelCount>;
constexpr Six kNone {};
constexpr Six kAll {true, true, true, true, true, true};
constexpr Six kPicture {true, true, true, false, false, false};
constexpr Six kPictureAndClock {true, true, true, false, false, true};

TEST_F(LabelWindow, DefaultSettingsPerDisplayMode)
{
    struct Case {
        const char* name;
        bool slideshow, maximised, navigator, dirs, music, musicOn;
        Six shown, checks;
        int fileNameFlag;
        const char* nameText;
    };
    const Case cases[] = {
        {"stand", false, false, false, false, false, true, kNone, kNone, 0, nullptr},
        {"full screen", false, true, false, false, false, true, kPicture, kPicture, 0, "★01. 旅行"},
        {"full screen with the folder list", false, true, true, true, false, true, kPicture, kPicture, 1, "★a.jpg"},
        {"slideshow", true, false, false, false, false, true, kAll, kAll, 0, "★01. 旅行"},
        {"slideshow without music", true, false, false, false, false, false, kPictureAndClock, kAll, 0, "★01. 旅行"},
        {"full-screen slideshow", true, true, false, false, false, true, kAll, kAll, 0, "★01. 旅行"},
        {"slideshow with the folder list", true, true, true, true, false, true, kAll, kAll, 1, "★a.jpg"},
        {"slideshow with the music list", true, true, true, false, true, true, kPictureAndClock, kPictureAndClock, 0,
         "★01. 旅行"},
    };
    Start();
    form->FChangeImageStyle = 0; // no fade: the labels themselves show in full-screen slideshows
    for (const Case& c : cases) {
        Mode(c.slideshow, c.maximised, c.navigator, c.dirs, c.music);
        options->CheckBox1->setChecked(c.musicOn);
        form->UpdateLabels(nullptr);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        EXPECT_EQ(Checks(), c.checks) << c.name;
        EXPECT_EQ(form->FCurrentFNFlag, c.fileNameFlag) << c.name;
        if (c.nameText) {
            EXPECT_EQ(form->lblGName->text().toStdString(), c.nameText) << c.name;
        }
    }
}

TEST_F(LabelWindow, FullScreenLabelsSitBottomLeftAtTheirTextSizeInRealFonts)
{
    InstallFontSubstitutes();
    Start();
    Mode(false, true);
    // Full screen gives the whole window to the picture area the labels float over.
    form->resize(1024, 768);
    form->ScrollBox1->setGeometry(0, 0, 1024, 768);
    form->UpdateLabels(nullptr);

    const QRect name = form->lblGName->geometry(), count = form->lblNum->geometry(), date = form->lblDate->geometry();
    for (QLabel* label : {form->lblGName, form->lblNum, form->lblDate}) {
        EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("IPAPGothic"));
        const QFontMetrics metrics(label->font());
        EXPECT_EQ(label->width(), metrics.horizontalAdvance(label->text()) + 8) << label->text().toStdString();
        EXPECT_EQ(label->height(), metrics.height() + 4) << label->text().toStdString();
    }
    EXPECT_EQ(name.left(), 9);
    EXPECT_EQ(count.left(), name.left() + name.width());
    EXPECT_EQ(name.top() + name.height(), count.top() + count.height());
    EXPECT_EQ(date.top(), name.top() + std::max(name.height(), count.height()));
    EXPECT_EQ(date.left(), 9);
    EXPECT_EQ(date.top() + date.height(), 768 - 9);
}

// A name longer than the room keeps its number and start, cut to the room with no mark added;
// the count beside it stays whole.
TEST_F(LabelWindow, ALongNameKeepsItsNumberAndStartCutToTheRoom)
{
    InstallFontSubstitutes();
    Start();
    form->FGFile = Picture("前のフォルダとても長い名前のフォルダで、ラベルの幅には収まりません");
    Mode(false, true);
    form->resize(360, 300);
    form->ScrollBox1->setGeometry(0, 0, 360, 300);
    form->UpdateLabels(nullptr);

    const std::string name = form->lblGName->text().toStdString();
    EXPECT_EQ(name.rfind("★01. 前のフォルダ", 0), 0u) << name;
    EXPECT_EQ(name.find("…"), std::string::npos) << name;
    const QString whole = QString::fromUtf8("★01. 前のフォルダとても長い名前のフォルダで、ラベルの幅には収まりません");
    ASSERT_LT(form->lblGName->text().size(), whole.size()) << name;
    EXPECT_TRUE(whole.startsWith(form->lblGName->text())) << name;
    // One character more would not have fitted.
    EXPECT_GT(QFontMetrics(form->lblGName->font()).horizontalAdvance(whole.left(form->lblGName->text().size() + 1)) + 8,
              form->lblGName->width());
    const QFontMetrics metrics(form->lblGName->font());
    EXPECT_LE(metrics.horizontalAdvance(form->lblGName->text()) + 8, form->lblGName->width());
    EXPECT_EQ(form->lblNum->width(), QFontMetrics(form->lblNum->font()).horizontalAdvance(form->lblNum->text()) + 8);
    EXPECT_LE(form->lblGName->width() + form->lblNum->width(), 360 - 2 * 9);
}

TEST_F(LabelWindow, FolderNumberComesFromMemoryBeforeTheListCheckAndFromTheListAfter)
{
    Start("DirListCount=12\r\nDirListIndex=2\r\n");
    Mode(false, true);
    // Updates never read the settings file.
    folder.Write("lumadesk.ini", "[Label]\r\nDirListCount=12\r\nDirListIndex=7\r\n");
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->lblGName->text().toStdString(), "★03. 旅行");

    form->FListsChecked = true;
    SetListBoxItems(options->ListBox2, {"/a", "/b", "/c"});
    SetListBoxItemIndex(options->ListBox2, 1);
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->lblGName->text().toStdString(), "★02. 旅行");
}

TEST_F(LabelWindow, StoredFolderNumberIsClampedToItsList)
{
    struct Case { const char* keys; const char* text; };
    const Case cases[] = {
        {"DirListCount=12\r\nDirListIndex=2147483647\r\n", "★12. 旅行"},
        {"DirListCount=12\r\nDirListIndex=-2147483648\r\n", "★0. 旅行"},
        {"DirListCount=-3\r\nDirListIndex=2\r\n", "★0. 旅行"},
        {"DirListCount=2147483647\r\nDirListIndex=2147483647\r\n", "★10000000. 旅行"},
    };
    for (const Case& c : cases) {
        frmPOption = nullptr;
        options.reset();
        form.reset();
        Start(c.keys);
        Mode(false, true);
        form->UpdateLabels(nullptr);
        EXPECT_EQ(form->lblGName->text().toStdString(), c.text) << c.keys;
    }
}

TEST_F(LabelWindow, NamesAreShownAsPlainTextAndTheirHintsEscaped)
{
    Start();
    form->FGFile = Picture("Tom & <i>Jerry");
    Mode(false, true);
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->lblGName->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->lblGName->text().toStdString(), "★01. Tom & <i>Jerry");
    QTextDocument hint;
    hint.setHtml(form->lblGName->toolTip());
    EXPECT_EQ(hint.toPlainText().toStdString(), "画像フォルダ名：Tom & <i>Jerry");
    hint.setHtml(form->lblNum->toolTip());
    EXPECT_EQ(hint.toPlainText().toStdString(), "画像枚数");
}

// A short hint shows on one line: its name is not broken between two characters.
TEST_F(LabelWindow, AShortHintShowsOnOneLine)
{
    InstallFontSubstitutes();
    Start();
    form->FGFile = Picture("旅行");
    Mode(false, true);
    form->UpdateLabels(nullptr);
    QToolTip::showText(QPoint(100, 100), form->lblGName->toolTip(), form->lblGName);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_NE(tip, nullptr);
    // The rows that hold text, as painted.
    const QImage look = tip->grab().toImage();
    int first = -1, last = -1;
    for (int y = 1; y < look.height() - 1; ++y)
        for (int x = 1; x < look.width() - 1; ++x)
            if (qGray(look.pixel(x, y)) < 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    QToolTip::hideText();
    ASSERT_GE(first, 0);
    EXPECT_LT(last - first + 1, QFontMetrics(tip->font()).lineSpacing() * 3 / 2)
        << form->lblGName->toolTip().toStdString();
}

TEST_F(LabelWindow, EachItemSwitchesItsLabelInTheCurrentModeAndTheOptionsBox)
{
    const std::array<const char*, kLabelCount> keys {"GNameSl", "NumSl", "DateSl", "BNameSl", "StateSl", "ClockSl"};
    Start();
    Mode(true, false);
    options->CheckBox1->setChecked(true);
    form->UpdateLabels(nullptr);
    for (int label = 0; label < kLabelCount; ++label) {
        const TLabelFlag* flag = FindLabelFlag(TLabelMode::Sl, label);
        ASSERT_STREQ(flag->Key, keys[label]);
        TPhotoFields expected = Fields();
        expected.*(flag->Field) = false;

        Items()[label]->Click();
        EXPECT_EQ(Fields(), expected) << keys[label];
        EXPECT_FALSE(OptionBox(keys[label])->isChecked()) << keys[label];
        EXPECT_TRUE(Labels()[label]->isHidden()) << keys[label];
        EXPECT_FALSE(Items()[label]->Checked()) << keys[label];
    }
    form->pmnClockP->Click();
    EXPECT_TRUE(form->FClockSl);
    EXPECT_TRUE(OptionBox("ClockSl")->isChecked());
    EXPECT_FALSE(form->lblClock->isHidden());
}

TEST_F(LabelWindow, AnItemWritesOnlyTheModeOnShow)
{
    struct Case { bool dirs, music; bool TPhotoFields::*written; };
    const Case cases[] = {
        {true, true, &TPhotoFields::FMaxDNumSl}, // both lists: the folder list's mode is the one shown
        {true, false, &TPhotoFields::FMaxDNumSl},
        {false, true, &TPhotoFields::FMaxBNumSl},
        {false, false, &TPhotoFields::FMaxNumSl}, // no list: as without the navigator
    };
    for (const Case& c : cases) {
        Start();
        Mode(true, true, true, c.dirs, c.music);
        form->UpdateLabels(nullptr);
        TPhotoFields expected = Fields();
        expected.*c.written = false;
        form->pmnNum->Click();
        EXPECT_EQ(Fields(), expected) << c.dirs << c.music;
        EXPECT_TRUE(form->lblNum->isHidden());
    }
}

TEST_F(LabelWindow, MusicItemsOutsideASlideshowAndPictureItemsWithoutAPictureWriteNothing)
{
    Start();
    Mode(false, true);
    form->UpdateLabels(nullptr);
    const TPhotoFields before = Fields();
    const bool boxBefore = OptionBox("MaxGName")->isChecked();

    form->pmnNameMusic->Click();
    form->pmnState->Click();
    EXPECT_EQ(Fields(), before);
    EXPECT_FALSE(form->pmnNameMusic->Checked());
    EXPECT_TRUE(form->pmnState->Checked()); // keeps its mark outside slideshows

    form->FGFile.clear();
    TPhotoFields expected = before;
    expected.FGFile.clear();
    for (TMenuItem* item : {form->pmnNameP, form->pmnNum, form->pmnDate}) {
        item->Click();
        EXPECT_TRUE(item->Checked()) << item->Name();
    }
    EXPECT_EQ(Fields(), expected);
    EXPECT_EQ(OptionBox("MaxGName")->isChecked(), boxBefore);
}

TEST_F(LabelWindow, AllShowAndAllHideWriteTheCurrentModeOnly)
{
    Start();
    Mode(false, false);
    form->pmnLabelAllShow->Click();
    EXPECT_TRUE(form->FGName && form->FNum && form->FDate && form->FClock);
    EXPECT_EQ(Shown(), kPictureAndClock);
    EXPECT_FALSE(form->pmnNameMusic->Checked());
    // The dialog takes its boxes from the flags when it shows next.
    for (const char* key : {"GName", "Num", "Date", "Clock"})
        EXPECT_FALSE(OptionBox(key)->isChecked()) << key;

    Mode(true, false);
    const TPhotoFields before = Fields();
    form->pmnLabelAllHide->Click();
    TPhotoFields expected = before;
    expected.FGNameSl = expected.FNumSl = expected.FDateSl = expected.FBNameSl = expected.FStateSl =
        expected.FClockSl = false;
    EXPECT_EQ(Fields(), expected);
    EXPECT_EQ(Shown(), kNone);
    EXPECT_EQ(Checks(), kNone);
}

TEST_F(LabelWindow, EveryFlagHasItsOptionsCheckBox)
{
    Start();
    const TPhotoFields defaults;
    for (int mode = 0; mode < kLabelModeCount; ++mode)
        for (int label = 0; label < kLabelCount; ++label)
            if (const TLabelFlag* flag = FindLabelFlag(static_cast<TLabelMode>(mode), label)) {
                QCheckBox* box = OptionBox(flag->Key);
                ASSERT_NE(box, nullptr) << flag->Key;
                EXPECT_EQ(box->isChecked(), defaults.*(flag->Field)) << flag->Key;
            }
}

TEST_F(LabelWindow, ClockStartsWithItsLabelAndKeepsRunning)
{
    Start();
    platform.Time.SetLocalNow(QDateTime(QDate(2024, 3, 1), QTime(9, 5, 3)));
    Mode(false, false);
    form->UpdateLabels(nullptr);
    EXPECT_FALSE(form->TimerClock->Enabled());

    form->pmnClockP->Click();
    EXPECT_EQ(form->lblClock->text().toStdString(), "09:05:03");
    EXPECT_TRUE(form->TimerClock->Enabled());
    EXPECT_EQ(form->TimerClock->Interval(), 100);
    platform.Advance(1000);
    EXPECT_EQ(form->lblClock->text().toStdString(), "09:05:04");

    form->pmnClockP->Click();
    EXPECT_TRUE(form->lblClock->isHidden());
    platform.Advance(1000);
    EXPECT_TRUE(form->TimerClock->Enabled());
    EXPECT_EQ(form->lblClock->text().toStdString(), "09:05:05");
}

TEST_F(LabelWindow, PanelsStandInWhileAGifAnimatesOrAFullScreenFadeRuns)
{
    struct Case { bool gif, slideshow, maximised; int style; bool standIn; };
    const Case cases[] = {
        {true, false, false, 0, true},  {true, true, true, 0, true},   {false, true, true, 1, true},
        {false, true, false, 1, false}, {false, true, true, 2, false}, {false, false, true, 1, false},
    };
    Start();
    options->CheckBox1->setChecked(true);
    form->FBkMaxColor = 0x00112233;
    for (const Case& c : cases) {
        Mode(c.slideshow, c.maximised);
        form->display.GifAnimating = c.gif;
        form->FChangeImageStyle = c.style;
        form->FClock = form->FMaxClock = true; // the clock shows in every mode
        form->UpdateLabels(nullptr);
        for (int label = 0; label < kLabelCount; ++label) {
            QLabel* panel = Panels()[label];
            QLabel* source = Labels()[label];
            EXPECT_EQ(panel->textFormat(), Qt::PlainText);
            if (!c.standIn) {
                EXPECT_TRUE(panel->isHidden()) << label;
                continue;
            }
            EXPECT_TRUE(source->isHidden()) << label;
            EXPECT_EQ(panel->isHidden(), !form->FLabelRects[label].Visible) << label;
            EXPECT_EQ(panel->text(), source->text()) << label;
            EXPECT_EQ(panel->geometry(), source->geometry()) << label;
        }
        if (!c.standIn) {
            EXPECT_FALSE(form->lblClock->isHidden());
        }
    }
}

TEST_F(LabelWindow, PanelsTakeTheLabelColourOrTheFullScreenColour)
{
    Start();
    Mode(false, true);
    form->display.GifAnimating = true;
    form->FBkMaxColor = 0x00112233;
    form->FControlValues.GnameBkColor = 0x00445566;
    form->FUseLabelBk = true;
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->pnlGName->palette().color(QPalette::Window), QColor(0x66, 0x55, 0x44));
    EXPECT_EQ(form->lblGName->palette().color(QPalette::Window), QColor(0x66, 0x55, 0x44));
    form->FUseLabelBk = false;
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->pnlGName->palette().color(QPalette::Window), QColor(0x33, 0x22, 0x11));
    EXPECT_FALSE(form->lblGName->autoFillBackground());

    // The clock writes into its panel while the panels stand in.
    form->FMaxClock = true;
    platform.Time.SetLocalNow(QDateTime(QDate(2024, 3, 1), QTime(22, 0, 0)));
    form->UpdateLabels(nullptr);
    platform.Time.SetLocalNow(QDateTime(QDate(2024, 3, 1), QTime(22, 0, 1)));
    platform.Advance(100);
    EXPECT_EQ(form->pnlClock->text().toStdString(), "22:00:01");
    EXPECT_FALSE(form->pnlClock->isHidden());
}

TEST_F(LabelWindow, CountInRandomOrderAndSaverMode)
{
    Start();
    Mode(true, false);
    form->FSlideRandom = true;
    form->display.Pictures = {40, 120};
    form->display.PicturesInBag = 117;
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->lblNum->text().toStdString(), "003/120 Random");
    for (TMenuItem* folderChange : {form->pmnNextDir, form->pmnLastDir, form->pmnSlideP}) {
        form->UpdateLabels(folderChange);
        EXPECT_EQ(form->lblNum->text().toStdString(), "001/120 Random") << folderChange->Name();
    }
    form->pmnLSaverMode->SetChecked(true);
    form->UpdateLabels(form->pmnNextP);
    EXPECT_EQ(form->lblNum->text().toStdString(), "003/120 Random SaverMode");
    Mode(false, false);
    form->FNum = true;
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->lblNum->text().toStdString(), "041/120");
}

TEST_F(LabelWindow, MusicAndStateOfTheCurrentTrack)
{
    Start();
    const std::string track = folder.Path("曲.mp3");
    fixtures::Mp3Tags tags;
    tags.Id3v2 = true;
    tags.V2Artist = "歌手";
    tags.V2Title = "歌";
    fixtures::WriteMp3(track, tags);
    SetListBoxItems(options->ListBox1, {"/m/x.mp3", track, "/m/y.mp3"});
    SetListBoxItemIndex(options->ListBox1, 1);
    form->FMFile = track;
    form->FTagIdx = 1;
    options->CheckBox1->setChecked(true);
    options->RadioButton5->setChecked(true);
    form->display.PlayState = TPlayState::Playing;
    Mode(true, false);
    form->UpdateLabels(nullptr);
    EXPECT_EQ(form->lblBGM->text().toStdString(), "♪02. 歌/歌手");
    QTextDocument hint;
    hint.setHtml(form->lblBGM->toolTip());
    EXPECT_EQ(hint.toPlainText().toStdString(), "BGM曲名（タイトル / アーティスト）：歌/歌手");
    EXPECT_EQ(form->lblState->text().toStdString(), "--:--/--:-- Playing Random");
}

TEST_F(LabelWindow, SampleTextsForTheFontPreview)
{
    Start();
    platform.Time.SetLocalNow(QDateTime(QDate(2024, 3, 1), QTime(7, 8, 9)));
    SetListBoxItems(options->ListBox2, {"/a", "/b"});
    SetListBoxItemIndex(options->ListBox2, 1);
    form->display.Pictures = {2, 12};
    Mode(true, false);
    form->FSlideRandom = true;
    form->UpdateLabels(nullptr);
    form->FMFile = folder.Path("曲.mp3"); // music is off
    form->ComposeLabelTexts();
    const std::string fileDate = DateLabelText(form->FGFile, true, nullptr, FileDateOf).Text;
    ASSERT_EQ(fileDate.rfind("File ", 0), 0u);
    const std::array<std::string, kLabelCount> expected {"★02. 旅行", "03/12", fileDate, "★02. BGM曲名",
                                                        "--:--/--:-- Stopped", "07:08:09"};
    EXPECT_EQ(form->FLabelTexts, expected);

    // With music on, a track that exists is named as the music label names it.
    folder.Write("曲.wav", "RIFF");
    form->FMFile = folder.Path("曲.wav");
    SetListBoxItems(options->ListBox1, {form->FMFile});
    SetListBoxItemIndex(options->ListBox1, 0);
    options->CheckBox1->setChecked(true);
    form->ComposeLabelTexts();
    EXPECT_EQ(form->FLabelTexts[lkMusic], "♪01. 曲");

    form->FGFile.clear();
    form->ComposeLabelTexts();
    EXPECT_EQ(form->FLabelTexts[lkDate], "");
}

TEST_F(LabelWindow, LabelsKeepTheirDistanceToTheRightAndBottomEdges)
{
    Start();
    QWidget area;
    area.resize(400, 300);
    area.show();
    form->AttachLabels(&area);
    form->FGName = true;
    Mode(false, false);
    form->UpdateLabels(nullptr);
    ASSERT_EQ(form->lblGName->parentWidget(), &area);
    EXPECT_TRUE(form->lblDate->isHidden());
    const QRect before = form->lblGName->geometry();
    EXPECT_EQ(before.left(), 2);
    EXPECT_EQ(before.top() + before.height(), 300 - 2);

    area.resize(500, 350);
    EXPECT_EQ(form->lblGName->geometry(), before.translated(100, 50));
}

} // namespace
