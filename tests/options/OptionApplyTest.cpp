// One showing of the options dialog from the main window's options command: the show step loads
// the controls from the window, Cancel puts back every control and window value, OK applies the
// controls to the window and stores the dialog's keys, the checks refuse OK (never Cancel), and
// the multiple-start question counts the running instances.
#include "options/OptionSettings.h"
#include "options/UnitOption.h"

#include "OptionControlState.h"
#include "OptionsTestFiles.h"
#include "OptionsWindowFixture.h"
#include "platform/IniFile.h"
#include "platform/TTimer.h"

#include <QPushButton>
#include <QTest>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace lumadesk;
using namespace optionstest;

namespace {

const std::string kRestart = "二重起動の設定を変更するには、再起動が必要です";
const std::string kEndQuestion = kRestart + "\r\rLumadeskを終了します";
const std::string kCloseOthersFirst =
    kRestart + "\r\r※ 複数のフォトスタンドを使用している場合は、\r必ずこのフォトスタンド以外を先に閉じて下さい。\r"
               "（右クリックメニューが使用できるものを閉じます。）\r\r※ 最後に[OK]ボタンでこのLumadeskを終了して下さい。";
const std::string kOthersRunning = kRestart + "\r\r※ 複数のフォトスタンドを使用しています。\r※ 必ずこのフォトスタンド以外を先に閉じて下さい。\r"
                                              "（右クリックメニューが使用できるものを閉じます。）";

// The controls the snapshot keeps, by group.
const std::vector<std::vector<const char*>> kSnapshotGroups = {
    {"UpDown1", "ComboBox2", "RadioButton10", "RadioButton11", "UpDown10"},
    {"UpDown2", "cbJPGColor", "chkJPGProgressive", "cbGIFReduction", "cbGIFDither", "chkGIFInterLace", "chkGIFTrans",
     "cbPNGCompress", "cbPNGColor", "chkPNGInterLace", "chkPNGTrans"},
    {"CheckBox1", "CheckBox2", "RadioButton1", "RadioButton2", "RadioButton5", "RadioButton3", "RadioButton4",
     "CheckBox6", "cbTag", "CheckBox10", "cbChangeImage", "cbFadeStep", "RadioButton12", "RadioButton13", "CheckBox5"},
    {"UpDown12", "RadioButton8", "RadioButton9", "chkNonBGM", "cbSelectStop", "chkUsePWD"},
    {"cbEscape", "chkLimitMove"},
    {"UpDown3", "UpDown4", "UpDown5", "CheckBox7", "pnlCustom"},
    {"UpDown9", "udFrame", "udStandMargin", "udLongSize"},
    {"CheckListBox1"},
    {"cbLabelPos", "udLabelStandMargin", "udLabelMaxMargin", "chkGName", "chkMaxGName", "chkMaxDGName", "chkGNameSl",
     "chkBNameSl", "chkMaxGNameSl", "chkMaxBNameSl", "chkMaxDGNameSl", "chkMaxDBNameSl", "chkMaxBGNameSl",
     "chkMaxBBNameSl", "cbGName", "cbMaxGName", "cbMaxDGName", "cbGNameSl", "cbMaxGNameSl", "cbMaxDGNameSl",
     "cbMaxBGNameSl", "chkClock", "chkMaxClock", "chkMaxDClock", "chkClockSl", "chkMaxClockSl", "chkMaxDClockSl",
     "chkMaxBClockSl", "chkNum", "chkMaxNum", "chkMaxDNum", "chkNumSl", "chkMaxNumSl", "chkMaxDNumSl", "chkMaxBNumSl",
     "chkDate", "chkMaxDate", "chkMaxDDate", "chkDateSl", "chkMaxDateSl", "chkMaxDDateSl", "chkMaxBDateSl",
     "chkStateSl", "chkMaxStateSl", "chkMaxDStateSl", "chkMaxBStateSl", "chkUseLabelBk"},
    {"cbResize", "chkCanEnlarge", "cbSharpen", "chkSharpStand", "cbShiftKey", "cbKey"},
    {"chkMultiBoot"},
};

QWidget* Named(const TfrmPOption& dialog, const char* name)
{
    QWidget* w = dialog.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Changes a control as a user would; a radio button is changed by checking another button of
// its group, so only the checked one is changed.
void Change(QWidget* w)
{
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->minimum());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        SetComboIndex(combo, (combo->currentIndex() + 1) % combo->count());
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        if (!radio->isChecked())
            return;
        for (QAbstractButton* other : radio->group()->buttons())
            if (other != radio) {
                other->setChecked(true);
                break;
            }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setChecked(!button->isChecked());
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int row = 0; row < list->count(); ++row)
            SetCheckListChecked(list, row, !CheckListChecked(list, row));
    } else {
        SetPanelColor(w, PanelColor(w) ^ 0x00FFFFFF);
    }
}

class OptionApply : public OptionsWindowTest {
protected:
    OptionApply() { processes = {"lumadesk"}; }

    void Stop()
    {
        frmPOption = nullptr;
        options.reset();
        form.reset();
    }
};

// ---- Show and Cancel -----------------------------------------------------------------------------

TEST_F(OptionApply, CancelPutsBackEveryControlAndEveryWindowValue)
{
    Start();
    const QRect window = form->geometry();
    const TPhotoFields fields = *form;
    const std::string file = folder.Read("lumadesk.ini");
    std::map<std::string, long long> atShow;
    QSize during;

    Options([&](TfrmPOption& d) {
        during = form->size();
        for (const auto& group : kSnapshotGroups)
            for (const char* name : group)
                atShow[name] = StateOf(Named(d, name));
        for (const auto& group : kSnapshotGroups)
            for (const char* name : group)
                if (!qobject_cast<QRadioButton*>(Named(d, name)) || atShow[name] == 1)
                    Change(Named(d, name));
        for (const auto& group : kSnapshotGroups)
            for (const char* name : group)
                if (!qobject_cast<QRadioButton*>(Named(d, name)) || atShow[name] == 1)
                    EXPECT_NE(StateOf(Named(d, name)), atShow[name]) << name << " is changed";
        // What the effect, translucency and style pages pass on while the dialog is open.
        form->FSolValue = 1;
        form->FPosValue = 30;
        form->FMono2Value = 2;
        form->FSolNega = true;
        form->FCustomColor = 0x00FF00;
        form->FAlphaValue = 20;
        form->FFrameSize = 3;
        form->FStandMargin = 5;
        form->FStanderdLongSize = 500;
        QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
    });

    EXPECT_EQ(std::max(during.width(), during.height()), 328) << "the dialog shows over the standard size";
    for (const auto& group : kSnapshotGroups)
        for (const char* name : group)
            EXPECT_EQ(StateOf(Named(*options, name)), atShow[name]) << name;
    const std::pair<const char*, const char*> bars[] = {
        {"TrackBar1", "UpDown3"}, {"TrackBar2", "UpDown4"},      {"TrackBar3", "UpDown5"},        {"TrackBar7", "UpDown9"},
        {"tbrFrame", "udFrame"},  {"tbrStandMargin", "udStandMargin"}, {"tbrLongSize", "udLongSize"}};
    for (const auto& [bar, upDown] : bars)
        EXPECT_EQ(options->findChild<QSlider*>(bar)->value(), StateOf(Named(*options, upDown))) << bar;
    EXPECT_TRUE(static_cast<const TPhotoFields&>(*form) == fields) << "every window value as it was";
    EXPECT_EQ(form->geometry(), window) << "the size before the dialog comes back";
    EXPECT_FALSE(form->FSizeSaved);
    EXPECT_EQ(folder.Read("lumadesk.ini"), file);
    EXPECT_FALSE(options->isVisible());
    EXPECT_EQ(closedCount, 0);
}

TEST_F(OptionApply, ShowLoadsTheControlsFromTheWindow)
{
    platform.Screens.Set({QRect(0, 0, 1024, 768)});
    Start();
    form->FStanderdLongSize = 900; // beyond the monitor: the range still holds it
    form->FStandMargin = 30;
    form->FLabelPos = 3;
    form->FLabelStandMargin = 7;
    form->FLabelMaxMargin = 11;
    form->FMaxBBNameSl = true;
    form->FGName = true;
    form->FFNFlag = true;
    form->FMaxDFNFlag = false;
    form->FMark = false;
    form->FTime = false;
    form->FResizeType = 0;
    form->FCanEnlarge = false;
    form->FSharpenType = 3;
    form->FHotKeyShift = 7;
    form->FHotKeyCode = 90;
    form->FClickStand = 33;
    form->FClickMax = 66;
    options->RadioButton11->setChecked(true);
    SetComboIndex(options->cbChangeImage, 2);

    Options([&](TfrmPOption& d) {
        EXPECT_EQ(d.udStandMargin->value(), 30);
        EXPECT_EQ(d.udLongSize->value(), 900);
        EXPECT_EQ(d.udLongSize->minimum(), 148) << "what a frame of 12 and a mat of 30 need: (14 + 30) x 2 + 60";
        EXPECT_EQ(d.udLongSize->maximum(), 900);
        EXPECT_EQ(d.cbLabelPos->currentIndex(), 3);
        EXPECT_EQ(d.udLabelStandMargin->value(), 7);
        EXPECT_EQ(d.udLabelMaxMargin->value(), 11);
        EXPECT_TRUE(d.chkMaxBBNameSl->isChecked());
        EXPECT_TRUE(d.chkGName->isChecked());
        EXPECT_EQ(d.cbGName->currentIndex(), 0) << "file name";
        EXPECT_EQ(d.cbMaxDGName->currentIndex(), 1) << "folder name";
        EXPECT_FALSE(d.chkMark->isChecked());
        EXPECT_TRUE(d.chkIndex->isChecked());
        EXPECT_FALSE(d.chkTime->isChecked());
        EXPECT_EQ(d.cbResize->currentIndex(), 0);
        EXPECT_FALSE(d.chkCanEnlarge->isChecked());
        EXPECT_EQ(d.cbSharpen->currentIndex(), 3);
        EXPECT_FALSE(d.cbSharpen->isEnabled()) << "no sharpening with the low quality";
        EXPECT_FALSE(d.chkSharpStand->isEnabled());
        EXPECT_EQ(d.cbShiftKey->currentIndex(), 6) << "Shift+Ctrl+Alt";
        EXPECT_EQ(d.cbKey->currentIndex(), 37) << "Z";
        EXPECT_EQ(d.udClickStand->value(), 33);
        EXPECT_EQ(d.udClickMax->value(), 66);
        EXPECT_FALSE(d.cbFadeStep->isEnabled()) << "no fade with hiding the picture";
        EXPECT_TRUE(d.RadioButton10->isChecked()) << "without music pictures change by time";
        EXPECT_FALSE(d.RadioButton11->isEnabled());
        QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
    });
    EXPECT_EQ(form->FStanderdLongSize, 900) << "opening and cancelling changes no size";

    // A hot key outside the tables leaves its combo as it is.
    form->FHotKeyCode = 5;
    form->FResizeType = 1;
    Options([&](TfrmPOption& d) {
        EXPECT_EQ(d.cbKey->currentIndex(), 37);
        EXPECT_TRUE(d.cbSharpen->isEnabled());
        QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
    });
}

// ---- OK ------------------------------------------------------------------------------------------

struct ApplyRow {
    const char* control;
    long long value;                  // set into the control (index, value, tick or colour)
    std::function<long long(const TfrmPhoto&)> field;
    long long expected;
};

#define FIELD(name) [](const TfrmPhoto& f) { return static_cast<long long>(f.name); }

TEST_F(OptionApply, OKAppliesTheControlsToTheWindowAndStoresTheDialogsKeys)
{
    Start();
    const ApplyRow rows[] = {
        {"UpDown10", 40, FIELD(FSlideMargin), 40},
        {"cbChangeImage", 2, FIELD(FChangeImageStyle), 2},
        {"cbFadeStep", 4, FIELD(FFadeStep), 128},
        {"cbTag", 1, FIELD(FTagIdx), 1},
        {"UpDown12", 30, FIELD(FSaverIval), 30},
        {"pnlCustom", 0x123456, FIELD(FCustomColor), 0x123456},
        {"UpDown3", 100, FIELD(FSolValue), 100},
        {"UpDown4", 8, FIELD(FPosValue), 8},
        {"UpDown5", 200, FIELD(FMono2Value), 200},
        {"CheckBox7", 1, FIELD(FSolNega), 1},
        {"UpDown9", 50, FIELD(FAlphaValue), 50},
        {"chkUseLabelBk", 0, FIELD(FUseLabelBk), 0},
        {"cbLabelPos", 3, FIELD(FLabelPos), 3},
        {"udLabelStandMargin", 6, FIELD(FLabelStandMargin), 6},
        {"udLabelMaxMargin", 15, FIELD(FLabelMaxMargin), 15},
        {"chkGName", 1, FIELD(FGName), 1},
        {"chkMaxDGNameSl", 0, FIELD(FMaxDGNameSl), 0},
        {"chkMaxBBNameSl", 1, FIELD(FMaxBBNameSl), 1},
        {"chkClock", 1, FIELD(FClock), 1},
        {"chkMaxNumSl", 0, FIELD(FMaxNumSl), 0},
        {"chkMaxDDate", 0, FIELD(FMaxDDate), 0},
        {"chkMaxBStateSl", 1, FIELD(FMaxBStateSl), 1},
        {"RadioButton13", 1, FIELD(FSlideRandom), 1},
        {"cbGName", 0, FIELD(FFNFlag), 1},
        {"cbMaxDGName", 1, FIELD(FMaxDFNFlag), 0},
        {"cbMaxBGNameSl", 0, FIELD(FMaxBFNFlagSl), 1},
        {"chkMark", 0, FIELD(FMark), 0},
        {"chkIndex", 0, FIELD(FIndex), 0},
        {"chkTime", 0, FIELD(FTime), 0},
        {"cbResize", 0, FIELD(FResizeType), 0},
        {"chkCanEnlarge", 0, FIELD(FCanEnlarge), 0},
        {"cbSharpen", 3, FIELD(FSharpenType), 3},
        {"chkSharpStand", 0, FIELD(FSharpStandOnly), 0},
        {"cbShiftKey", 5, FIELD(FHotKeyShift), 3},
        {"cbKey", 12, FIELD(FHotKeyCode), 65},
        {"udClickStand", 30, FIELD(FClickStand), 30},
        {"udClickMax", 50, FIELD(FClickMax), 50},
        {"CheckBox2", 1, FIELD(FFull), 1},
    };
    Options([&](TfrmPOption& d) {
        for (const ApplyRow& row : rows) {
            QWidget* w = Named(d, row.control);
            if (auto* spin = qobject_cast<QSpinBox*>(w))
                spin->setValue(static_cast<int>(row.value));
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                SetComboIndex(combo, static_cast<int>(row.value));
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->setChecked(row.value != 0);
            else
                SetPanelColor(w, static_cast<TColorRef>(row.value));
        }
        d.UpDown1->setValue(15);
        SetComboIndex(d.ComboBox2, 1);
        QTest::mouseClick(d.btnOKP, Qt::LeftButton);
    });

    for (const ApplyRow& row : rows)
        EXPECT_EQ(row.field(*form), row.expected) << row.control;
    EXPECT_EQ(form->TimerP->Interval(), 15 * 60000);
    EXPECT_FALSE(options->isVisible());

    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "Interval", -1), 15);
    EXPECT_EQ(ini.ReadInteger("Photo", "Unit", -1), 1);
    EXPECT_EQ(ini.ReadInteger("Photo", "SlideMargin", -1), 40);
    EXPECT_EQ(ini.ReadInteger("Photo", "ChangeImageStyle", -1), 2);
    EXPECT_EQ(ini.ReadInteger("Photo", "FadeStep", -1), 4);
    EXPECT_TRUE(ini.ReadBool("Photo", "Full", false));
    EXPECT_TRUE(ini.ReadBool("Photo", "SlideRandom", false));

    // The window's own keys follow at its close, from the fields OK set.
    ASSERT_TRUE(form->close());
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "Key", -1), 65);
    EXPECT_EQ(ini.ReadInteger("Label", "Pos", -1), 3);
    EXPECT_EQ(ini.ReadInteger("Effect", "SolValue", -1), 100);
}

// Both the window and the dialog read the keys they share; OK with nothing changed must store
// what the window already uses, so the next start behaves as this one.
TEST_F(OptionApply, OKWithNothingChangedKeepsWhatTheWindowRead)
{
    struct Case { const char* what; const char* keys; };
    const Case cases[] = {
        {"an interval unit that names no item", "Unit=2\r\n"},
        {"per track without BGMIval", "TimeIval=0\r\nBGM=1\r\n"},
        {"both picture-change keys", "TimeIval=1\r\nBGMIval=1\r\nBGM=1\r\n"},
        {"values beyond every range",
         "Interval=0\r\nUnit=-1\r\nSlideMargin=99999\r\nChangeImageStyle=9\r\nFadeStep=-4\r\nTagIdx=7\r\n"
         "AlphaValue=200\r\nStandMargin=-1\r\nStanderdLongSize=3\r\nSlideNormal=0\r\nSlideRandom=5\r\nFull=2\r\n"
         "SlideAuto=-1\r\n[Frame]\r\nFrameSize=99\r\n[Saver]\r\nSaverIval=0\r\n[Effect]\r\nSolValue=300\r\n"
         "PosValue=1\r\nMono2Value=-5\r\nSolNega=3\r\nCustomColor=-2\r\n[ColorNew]\r\nUseLabelBk=0\r\n"},
    };
    folder.Write("song.mp3", "");
    folder.Write("BGM.dat", folder.Path("song.mp3") + "\r\n"); // music needs a list
    for (const Case& t : cases) {
        Start(t.keys);
        const auto read = [&] {
            IniFile ini;
            EXPECT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
            TPhotoFields f;
            TPhotoControlValues c;
            LoadSettings(ini, f, c);
            return std::pair(f, c);
        };
        const auto [fileFields, fileControls] = read();
        const TPhotoFields fields = *form;
        const int interval = form->TimerP->Interval();

        Options([](TfrmPOption& d) { QTest::mouseClick(d.btnOKP, Qt::LeftButton); });
        EXPECT_FALSE(options->isVisible()) << t.what << ": OK was refused";

        EXPECT_EQ(form->TimerP->Interval(), interval) << t.what;
        EXPECT_TRUE(static_cast<const TPhotoFields&>(*form) == fields) << t.what;
        // OK writes the whole file, the window's keys too, so it holds what the window uses: the
        // values it read, and the stand's bounds as they are now (the stand fits its picture). A
        // window in full screen (the start-up slideshow of the last case) writes the stand it
        // comes back to.
        const auto [f, c] = read();
        EXPECT_EQ(c.TimerPInterval, fileControls.TimerPInterval) << t.what;
        EXPECT_TRUE(f == fields) << t.what;
        if (form->IsMaximised())
            form->pmnPhotoMode->Click();
        EXPECT_EQ(c.Height, form->height()) << t.what;
        EXPECT_EQ(c.Width, form->width()) << t.what;
        auto withFileBounds = c;
        withFileBounds.Top = fileControls.Top;
        withFileBounds.Left = fileControls.Left;
        withFileBounds.Height = fileControls.Height;
        withFileBounds.Width = fileControls.Width;
        EXPECT_TRUE(withFileBounds == fileControls) << t.what;
        Stop();
    }
}

TEST_F(OptionApply, OKRedrawsByWhatChanged)
{
    struct Case {
        const char* what;
        std::function<void(TfrmPOption&)> change;
        bool actualSize;
        std::function<void(const TfrmPhoto&, QSize before, QSize during)> check;
    };
    const Case cases[] = {
        {"nothing: the size before the dialog", [](TfrmPOption&) {}, false,
         [](const TfrmPhoto& f, QSize before, QSize) {
             EXPECT_EQ(f.size(), before);
             EXPECT_FALSE(f.FSizeSaved);
         }},
        {"the frame: the new standard size", [](TfrmPOption& d) { d.udFrame->setValue(20); }, false,
         [](const TfrmPhoto& f, QSize before, QSize during) {
             EXPECT_EQ(std::max(f.width(), f.height()), 328);
             EXPECT_NE(f.size(), during) << "a wider frame leaves less room for the picture";
             EXPECT_EQ(f.FFrameWidth, 20);
             EXPECT_EQ(f.FFrameSize, 20);
             EXPECT_FALSE(f.FSizeSaved);
         }},
        {"the long side: the new standard size", [](TfrmPOption& d) { d.udLongSize->setValue(500); }, false,
         [](const TfrmPhoto& f, QSize, QSize) {
             EXPECT_EQ(std::max(f.width(), f.height()), 500);
             EXPECT_EQ(f.StandardLongSide, 500);
         }},
        {"a short long side: the frame and mat are held to what it leaves",
         [](TfrmPOption& d) {
             d.udLongSize->setValue(136);
             d.udFrame->setValue(25);
             d.udStandMargin->setValue(60);
         },
         false,
         [](const TfrmPhoto& f, QSize, QSize) {
             EXPECT_EQ(f.FStanderdLongSize, 136);
             EXPECT_EQ(f.FFrameSize, 12) << "(136 - (26 x 2 + 60)) div 2";
             EXPECT_EQ(f.FStandMargin, 24) << "(136 - (14 x 2 + 60)) div 2";
             EXPECT_EQ(frmPOption->udFrame->value(), 12);
             EXPECT_EQ(std::max(f.width(), f.height()), 136);
         }},
        {"the view: rendered again at the standard size", [](TfrmPOption& d) { SetComboIndex(d.cbResize, 0); },
         false,
         [](const TfrmPhoto& f, QSize, QSize during) {
             EXPECT_EQ(f.size(), during);
             EXPECT_EQ(f.FResizeType, 0);
             EXPECT_TRUE(f.FSizeSaved) << "the saved size waits for the next command";
         }},
        {"actual size: the frame changes, the window does not", [](TfrmPOption& d) { d.udFrame->setValue(20); }, true,
         [](const TfrmPhoto& f, QSize before, QSize during) {
             EXPECT_EQ(during, before) << "no standard size while maximised";
             EXPECT_EQ(f.size(), before);
             EXPECT_EQ(f.FFrameSize, 20);
             EXPECT_EQ(f.FFrameWidth, 12);
         }},
    };
    for (const Case& c : cases) {
        Start();
        form->OriginalSizeMode = c.actualSize;
        const QSize before = form->size();
        QSize during;
        std::shared_ptr<const Bitmap24> shownDuring;
        Options([&](TfrmPOption& d) {
            during = form->size();
            shownDuring = form->FDisplayBitmap;
            c.change(d);
            QTest::mouseClick(d.btnOKP, Qt::LeftButton);
        });
        SCOPED_TRACE(c.what);
        c.check(*form, before, during);
        if (std::string(c.what).find("view") != std::string::npos)
            EXPECT_FALSE(*form->FDisplayBitmap == *shownDuring) << "nearest neighbour differs from area average";
        Stop();
    }
}

TEST_F(OptionApply, ChangedTagOrderRenamesTheMusic)
{
    const std::string song = folder.Path("song.mp3");
    folder.Write("song.mp3", "");
    folder.Write("BGM.dat", song + "\r\n");
    Start();
    options->SetTagLookup([&](const std::string& path) -> std::optional<TTrackTags> {
        return path == song ? std::optional<TTrackTags>(TTrackTags {"歌手", "題名"}) : std::nullopt;
    });
    Options([](TfrmPOption& d) {
        SetComboIndex(d.cbTag, 1);
        QTest::mouseClick(d.btnOKP, Qt::LeftButton);
    });
    EXPECT_EQ(options->FBGMNameList, std::vector<std::string> {"♪01. 題名/歌手"});
    EXPECT_EQ(form->FTagIdx, 1);
}

TEST_F(OptionApply, FailedWriteIsReportedOnceAndOKStillCloses)
{
    Start();
    const std::string before = folder.Read("lumadesk.ini");
    const std::string tooLarge = std::string(" に書き込めません\r(write: ") + std::strerror(EFBIG) + ")";
    platform.Messages.ExpectError(folder.Path("lumadesk.ini") + tooLarge);
    // The close step that follows cannot write the folder list either, and says so in its own box.
    platform.Messages.ExpectInformation(folder.Path("Dir.dat") + tooLarge);
    Options([](TfrmPOption& d) {
        d.UpDown10->setValue(40);
        FileSizeLimit limit(16);
        QTest::mouseClick(d.btnOKP, Qt::LeftButton);
    });
    EXPECT_EQ(platform.Messages.Shown().size(), 2u);
    EXPECT_EQ(folder.Read("lumadesk.ini"), before);
    EXPECT_EQ(form->FSlideMargin, 40) << "the window takes the values all the same";
    EXPECT_FALSE(options->isVisible());
}

// ---- Checks --------------------------------------------------------------------------------------

TEST_F(OptionApply, ChecksRefuseOKWithTheirMessagesAndChangeNothing)
{
    struct Case {
        std::function<void(TfrmPOption&)> make;
        std::string message;
    };
    const Case cases[] = {
        {[](TfrmPOption& d) { d.CheckBox1->setChecked(true); },
         "BGMの曲目リストを作成してません。\r\rリストを作成するか、[スライドショー>BGM/その他]ページの\r[BGMを使用する]のチェックを外してください。"},
        {[](TfrmPOption& d) { d.chkUsePWD->setChecked(true); },
         "セーバーモードのパスワードが未設定です。\r\r[スライドショー>セーバーモード]ページの[設定]ボタンで設定するか、\r[パスワードを使用する]のチェックを外してください。"},
        {[](TfrmPOption& d) {
             for (int row = 0; row < kEffectRowCount; ++row)
                 SetCheckListChecked(d.CheckListBox1, row, row == 17);
         },
         "ランダムエフェクトのチェックは2つ以上必要です。\r\r[画像>エフェクト]ページの[ランダムエフェクトの設定]で再設定してください。"},
    };
    Start();
    const std::string file = folder.Read("lumadesk.ini");
    const TPhotoFields fields = *form;
    const QRect window = form->geometry();
    for (const Case& c : cases) {
        platform.Messages.ExpectInformation(c.message);
        Options([&](TfrmPOption& d) {
            c.make(d);
            d.udClickStand->setValue(33);
            d.cbKey->setCurrentIndex(20);
            QTest::mouseClick(d.btnOKP, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << c.message;
            EXPECT_FALSE(d.OKPressed);
            EXPECT_EQ(form->FClickStand, 20) << "nothing applied";
            EXPECT_EQ(folder.Read("lumadesk.ini"), file) << "nothing stored";
            // Cancel always closes, whatever the controls hold.
            QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(platform.Messages.Shown().back().Text, c.message);
    }
    EXPECT_TRUE(static_cast<const TPhotoFields&>(*form) == fields);
    EXPECT_EQ(form->geometry(), window);
}

TEST_F(OptionApply, CancelAlwaysClosesAndMusicNeedsAList)
{
    const std::string song = folder.Path("song.wav");
    folder.Write("song.wav", "");
    folder.Write("BGM.dat", song + "\r\n");
    // The state at show would fail every check: Cancel puts it back and closes without a word.
    Start("BGM=1\r\n[Saver]\r\nSaverUsePWD=1\r\n[Effect]\r\nRandom17=1\r\n");
    ASSERT_TRUE(options->CheckBox1->isChecked());
    Options([](TfrmPOption& d) {
        EXPECT_TRUE(d.chkUsePWD->isChecked());
        delete d.ListBox1->takeItem(0); // the music page's delete
        d.ListsEdited = true;
        QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
    });
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(platform.Messages.Shown().empty());
    EXPECT_FALSE(options->CheckBox1->isChecked()) << "the list stays empty, so music is off";
    EXPECT_TRUE(options->chkUsePWD->isChecked());
    EXPECT_EQ(folder.Read("BGM.dat"), "") << "list edits are kept";

    // The title bar closes as a Cancel.
    Options([](TfrmPOption& d) {
        d.chkLimitMove->setChecked(false);
        d.close();
    });
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(options->chkLimitMove->isChecked());
}

TEST_F(OptionApply, ChangedMultipleStartAsksToEndTheProgram)
{
    struct Box {
        std::string text;
        MsgButtons buttons;
        MsgResult answer;
    };
    struct Case {
        const char* what;
        bool atShow;
        std::vector<std::string> processes;
        bool listed;
        std::vector<Box> boxes;
        bool ends;
    };
    const auto ask = [](MsgResult answer) { return Box {kEndQuestion, MsgButtons::OKCancel, answer}; };
    const auto tell = [](const std::string& text, MsgResult answer) { return Box {text, MsgButtons::OK, answer}; };
    const Case cases[] = {
        {"on, OK", false, {}, true, {ask(MsgResult::OK)}, true},
        {"on, Cancel", false, {}, true, {ask(MsgResult::Cancel)}, false},
        {"on, closed", false, {}, true, {ask(MsgResult::Closed)}, false},
        {"off, one instance, OK", true, {"bash", "lumadesk", "Lumadesk", "lumadesk2"}, true, {ask(MsgResult::OK)}, true},
        {"off, one instance, Cancel", true, {"lumadesk"}, true, {ask(MsgResult::Cancel)}, false},
        {"off, none found, OK", true, {"bash"}, true, {tell(kCloseOthersFirst, MsgResult::OK)}, true},
        {"off, none found, closed", true, {"bash"}, true, {tell(kCloseOthersFirst, MsgResult::Closed)}, false},
        {"off, two instances", true, {"lumadesk", "lumadesk"}, true, {tell(kOthersRunning, MsgResult::OK)}, false},
        {"off, no process list", true, {"lumadesk"}, false,
         {tell("アプリケーション一覧の取得ができません", MsgResult::OK), tell(kCloseOthersFirst, MsgResult::OK)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        processes = c.processes;
        processesListed = c.listed;
        closedCount = 0;
        Start(c.atShow ? "MultiBoot=1\r\n" : "");
        const std::size_t shownBefore = platform.Messages.Shown().size();
        for (const Box& box : c.boxes)
            platform.Messages.ExpectInformation(box.text, box.answer);
        bool openAfterOK = false;
        Options([&](TfrmPOption& d) {
            d.chkMultiBoot->setChecked(!c.atShow);
            QTest::mouseClick(d.btnOKP, Qt::LeftButton);
            openAfterOK = d.isVisible();
            if (openAfterOK)
                QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
        });
        platform.Messages.Verify();
        const std::vector<MessageBoxSpec>& shown = platform.Messages.Shown();
        ASSERT_EQ(shown.size() - shownBefore, c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(shown[shownBefore + i].Buttons, c.boxes[i].buttons) << c.boxes[i].text;
        EXPECT_EQ(openAfterOK, !c.ends);
        EXPECT_EQ(options->FExitAfterClose, c.ends);
        EXPECT_EQ(closedCount, c.ends ? 1 : 0) << "the program ends";
        // The setting is stored only by an OK that closes; closing the program stores it again.
        IniFile ini;
        ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
        EXPECT_EQ(ini.ReadBool("Photo", "MultiBoot", c.atShow), c.ends ? !c.atShow : c.atShow);
        if (!c.ends)
            EXPECT_EQ(options->chkMultiBoot->isChecked(), c.atShow) << "Cancel puts it back";
        Stop();
    }
}

} // namespace
