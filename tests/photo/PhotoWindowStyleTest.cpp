// How the main window stands among the other windows: the three translucent styles and the
// question before the click-through one, always on top and the topmost guard around boxes and
// dialogs, and the hot key that minimises and restores the window from anywhere.
#include "components/picture/BmpCodec.h"
#include "options/OptionSettings.h"
#include "options/UnitOption.h"
#include "photo/UnitPhoto.h"
#include "tools/UnitAbout.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"
#include "WindowStyleTexts.h"

#include <QPushButton>
#include <QTest>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;

namespace {

using phototest::kClickThroughQuestion;
const char kNoTrayNotice[] = "タスクトレイアイコンを表示できないため、透過付き半透明スタイルは使用できません。";

using Log = std::vector<std::string>;

class PhotoWindowStyle : public testing::Test {
protected:
    PhotoWindowStyle()
    {
        picture = fixtures::WriteFile(folder.Paths.ProgramFolder, "pic.bmp", EncodeBmp(fixtures::PatternBitmap(64, 48)));
    }
    ~PhotoWindowStyle() override { frmPOption = nullptr; }

    // The window of the last run showing the picture (or none), with more settings lines, and the
    // options dialog; the backend's log starts empty after the creation.
    void Start(const std::string& keys = "", bool withPicture = true)
    {
        frmPOption = nullptr;
        options.reset();
        form.reset();
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nWidth=400\r\nHeight=300\r\nGFile=" +
                                         (withPicture ? picture : std::string()) + "\r\n" + keys);
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FTrayIconShown = trayIcon;
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
        setup.ProcessNames = [](std::vector<std::string>& names) {
            names.push_back("lumadesk");
            return true;
        };
        setup.ExecutableName = "lumadesk";
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        platform.Windows.Log.clear();
    }

    FakeWindowBackend::State Window() const { return platform.Windows.Of(*form); }
    // Which of OFF, translucent and click-through is ticked, as "N", "A", "T" (or "" for none).
    std::string Ticked() const
    {
        return std::string(form->pmnNonAlpha->Checked() ? "N" : "") + (form->pmnAlpha->Checked() ? "A" : "") +
               (form->pmnAlphaTrans->Checked() ? "T" : "");
    }
    bool Press(int modifiers, int key) { return platform.HotKeys.Press(modifiers, key); }

    FakePlatform platform;
    TestProgramFolder folder;
    std::string picture;
    bool trayIcon = true; // the program's tray icon shows
    std::unique_ptr<TfrmPhoto> form;
    std::unique_ptr<TfrmPOption> options;
};

// ---- Translucency ------------------------------------------------------------------------------

TEST_F(PhotoWindowStyle, TranslucentTakesTheOpacityRoundedHalfToEven)
{
    Start();
    EXPECT_TRUE(form->FLayeredAvailable);
    EXPECT_EQ(Ticked(), "N");
    const std::pair<int, int> cases[] = {{75, 191}, {50, 128}, {30, 76}, {10, 26}, {70, 178}, {90, 230}, {100, 255}};
    for (const auto& [percent, alpha] : cases) {
        form->FAlphaValue = percent;
        form->pmnAlpha->Click();
        EXPECT_EQ(Window().Alpha, alpha) << percent;
        EXPECT_FALSE(Window().ClickThrough);
        EXPECT_EQ(Ticked(), "A");
        EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuTaskTray);
        form->pmnNonAlpha->Click();
        EXPECT_EQ(Window().Alpha, 255);
    }
}

TEST_F(PhotoWindowStyle, ClickThroughFromTheMenuAsksFirst)
{
    struct Case {
        const char* before; // the style ticked before: "N" or "A"
        MsgResult answer;
    };
    for (const Case& c : {Case {"N", MsgResult::Yes}, Case {"A", MsgResult::No}, Case {"N", MsgResult::Closed},
                          Case {"A", MsgResult::Closed}}) {
        Start(std::string(c.before) == "A" ? "AlphaBlend=1\r\n" : "");
        const FakeWindowBackend::State before = Window();
        platform.Messages.ExpectConfirmation(kClickThroughQuestion, c.answer);
        form->pmnAlphaTrans->Click();
        // The window, kept on top by default, leaves the topmost layer for the question.
        Log expected = {"topmost off", "topmost on"};
        if (c.answer == MsgResult::Yes) {
            expected.insert(expected.end(), {"click-through on", "opacity 191"});
            EXPECT_EQ(Ticked(), "T");
            EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuPhoto) << "the window itself takes no clicks now";
        } else {
            EXPECT_EQ(Ticked(), c.before) << ToString(c.answer);
            EXPECT_EQ(Window().Alpha, before.Alpha);
            EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuTaskTray);
        }
        EXPECT_EQ(platform.Windows.Log, expected) << ToString(c.answer);
        platform.Messages.Verify();
    }
}

TEST_F(PhotoWindowStyle, ClickThroughOfTheLastRunComesBackWithoutAQuestion)
{
    Start("AlphaTrans=1\r\n");
    EXPECT_EQ(Ticked(), "T");
    EXPECT_TRUE(Window().ClickThrough);
    EXPECT_EQ(Window().Alpha, 191);
    EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuPhoto);
    EXPECT_TRUE(platform.Messages.Shown().empty());
}

TEST_F(PhotoWindowStyle, ClickThroughFromTheOptionsDialogAppliesAtOnce)
{
    Start();
    options->show();
    form->pmnAlphaTrans->Click();
    EXPECT_EQ(Ticked(), "T");
    EXPECT_TRUE(Window().ClickThrough);
    options->hide();
    form->pmnNonAlpha->Click();
    form->pmnAlphaTransClick(form.get());
    EXPECT_EQ(Ticked(), "T") << "another sender than the item asks nothing";
    EXPECT_TRUE(platform.Messages.Shown().empty());
}

TEST_F(PhotoWindowStyle, OffFromClickThroughGivesTheMouseBackFirstAndTheTrayMenuToo)
{
    Start("AlphaTrans=1\r\n");
    form->pmnNonAlpha->Click();
    EXPECT_EQ(platform.Windows.Log, (Log {"click-through off", "opacity 255"}));
    EXPECT_EQ(Ticked(), "N");
    EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuTaskTray);
    form->pmnNonAlpha->Click();
    EXPECT_EQ(platform.Windows.Log.size(), 2u) << "a ticked style does nothing again";
}

TEST_F(PhotoWindowStyle, WithoutATrayIconClickThroughIsRefused)
{
    // No tray on the desktop, or one without the program's icon.
    for (const bool trayOnDesktop : {false, true}) {
        platform.Windows.Capabilities.Tray = trayOnDesktop;
        trayIcon = false;
        Start("AlphaTrans=1\r\n");
        EXPECT_EQ(Ticked(), "A") << "the stored click-through style starts as plain translucency";
        EXPECT_FALSE(Window().ClickThrough);
        EXPECT_EQ(Window().Alpha, 191);

        platform.Messages.ExpectInformation(kNoTrayNotice);
        form->pmnAlphaTrans->Click();
        EXPECT_EQ(Ticked(), "A");
        EXPECT_FALSE(Window().ClickThrough);
        platform.Messages.Verify();
    }
}

TEST_F(PhotoWindowStyle, TrayIconLostMeanwhileTurnsClickThroughIntoTranslucency)
{
    Start("AlphaTrans=1\r\n");
    ASSERT_TRUE(Window().ClickThrough);
    form->FTrayIconShown = false;
    form->ReapplyTranslucency(form.get()); // as after the options dialog
    EXPECT_EQ(Ticked(), "A");
    EXPECT_FALSE(Window().ClickThrough);
    EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuTaskTray);
}

TEST_F(PhotoWindowStyle, WithoutACompositorTheStylesDoNothingAndKeepTheirSetting)
{
    platform.Windows.Capabilities.Translucency = false;
    Start("AlphaBlend=1\r\n");
    EXPECT_FALSE(form->FLayeredAvailable);
    EXPECT_EQ(Ticked(), "A");
    for (TMenuItem* item : {form->pmnNonAlpha, form->pmnAlpha, form->pmnAlphaTrans})
        item->Click();
    EXPECT_EQ(Ticked(), "A");
    EXPECT_TRUE(platform.Windows.Log.empty());
}

TEST_F(PhotoWindowStyle, OptionsOkShowsTheNewOpacityAndCancelTheOldOne)
{
    Start("AlphaBlend=1\r\n");
    platform.Modal.Expect("frmPOption", [](QDialog& d) {
        auto& dialog = static_cast<TfrmPOption&>(d);
        dialog.UpDown9->setValue(50);
        QTest::mouseClick(dialog.btnOKP, Qt::LeftButton);
    });
    form->pmnOption->Click();
    EXPECT_EQ(Window().Alpha, 128);

    platform.Modal.Expect("frmPOption", [this](QDialog& d) {
        form->FAlphaValue = 30; // what the style page previews while the dialog is open
        QTest::mouseClick(static_cast<TfrmPOption&>(d).btnCancelP, Qt::LeftButton);
    });
    form->pmnOption->Click();
    EXPECT_EQ(form->FAlphaValue, 50);
    EXPECT_EQ(Window().Alpha, 128);
    EXPECT_EQ(Ticked(), "A");
}

TEST_F(PhotoWindowStyle, TheOptionsDialogAndTheAboutBoxOpenCentredOnTheWindowsMonitor)
{
    platform.Screens.Set({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)});
    const struct {
        QPoint Window;
        QRect Monitor;
    } places[] = {
        {QPoint(1500, 800), QRect(0, 0, 1920, 1080)}, // a stand in the corner
        {QPoint(2000, 40), QRect(1920, 0, 1280, 1024)},
    };
    Start();
    const struct {
        TMenuItem* Item;
        const char* Dialog;
        std::function<void(QDialog&)> Close;
    } dialogs[] = {
        {form->pmnOption, "frmPOption", [](QDialog& d) { QTest::mouseClick(static_cast<TfrmPOption&>(d).btnCancelP, Qt::LeftButton); }},
        {form->pmnAboutP, "AboutBox", [](QDialog& d) { QTest::mouseClick(static_cast<TAboutBox&>(d).OKButton, Qt::LeftButton); }},
    };
    for (const auto& dialog : dialogs) {
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(dialog.Dialog) + " at x " + std::to_string(place.Window.x()));
            form->move(place.Window);
            QRect shown;
            platform.Modal.Expect(dialog.Dialog, [&](QDialog& d) {
                shown = d.frameGeometry();
                dialog.Close(d);
            });
            dialog.Item->Click();
            ASSERT_FALSE(shown.isEmpty());
            // Within the window frame's width: its size is known only once the dialog has shown.
            EXPECT_LE(std::abs(shown.center().x() - place.Monitor.center().x()), 4);
            EXPECT_LE(std::abs(shown.center().y() - place.Monitor.center().y()), 4);
        }
    }
}

// On a screen smaller than the dialog the dialog fits the work area, its pages scroll, and OK,
// Cancel and every button of every page can be reached on the screen; on a larger screen it
// keeps its own size.
TEST_F(PhotoWindowStyle, TheOptionsDialogFitsASmallScreenAndEveryButtonStaysOnIt)
{
    const struct {
        QRect Monitor;
        QRect WorkArea;
        bool Fits; // the dialog's own size fits the work area
    } screens[] = {
        {QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), false},
        {QRect(0, 0, 1024, 600), QRect(0, 24, 1024, 576), false}, // a panel along the top
        {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.Monitor.width()) + " x " + std::to_string(screen.Monitor.height()));
        platform.Screens.Set({screen.Monitor});
        platform.Screens.SetWorkAreas({screen.WorkArea});
        Start();
        form->move(screen.Monitor.topLeft() + QPoint(20, 20));
        int cancels = 0;
        platform.Modal.Expect("frmPOption", [&](QDialog& d) {
            auto& dialog = static_cast<TfrmPOption&>(d);
            EXPECT_TRUE(screen.WorkArea.contains(dialog.frameGeometry())) << "the whole dialog is on the screen";
            if (screen.Fits)
                EXPECT_EQ(dialog.size(), QSize(880, 660));
            for (QPushButton* button : {dialog.btnOKP, dialog.btnCancelP})
                EXPECT_TRUE(screen.WorkArea.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    << button->objectName().toStdString();
            // Every page: each of its buttons can be scrolled into the visible part of the page.
            auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("PageScroll"));
            ASSERT_NE(scroll, nullptr);
            for (int i = 0; i < dialog.PageControl1->count(); ++i) {
                dialog.PageControl1->setCurrentIndex(i);
                QCoreApplication::sendPostedEvents(); // the page takes its place, as after a click
                const QRect visible(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
                EXPECT_TRUE(screen.WorkArea.contains(visible));
                if (screen.Fits)
                    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "the page fits the dialog's width";
                for (QPushButton* button : dialog.PageControl1->widget(i)->findChildren<QPushButton*>()) {
                    if (button->isHidden() || !button->parentWidget()->isVisible())
                        continue;
                    scroll->ensureWidgetVisible(button, 0, 0);
                    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
                    EXPECT_TRUE(visible.contains(at)) << dialog.PageControl1->widget(i)->objectName().toStdString()
                                                      << " " << button->text().toStdString();
                }
            }
            QTest::mouseClick(dialog.btnCancelP, Qt::LeftButton);
            ++cancels;
        });
        form->pmnOption->Click();
        EXPECT_EQ(cancels, 1);
    }
}

// ---- Always on top and the topmost guard ---------------------------------------------------------

TEST_F(PhotoWindowStyle, AlwaysOnTopFollowsItsCheck)
{
    Start();
    form->pmnZenmemP->Click();
    form->pmnZenmemP->Click();
    EXPECT_EQ(platform.Windows.Log, (Log {"topmost off", "topmost on"}));
    EXPECT_TRUE(form->pmnZenmemP->Checked());
}

TEST_F(PhotoWindowStyle, EveryBoxShowsOutsideTheTopmostLayerOfAWindowThatIsInIt)
{
    struct Case {
        bool front;
        bool actualSize;
        Log log;
    };
    const Case cases[] = {
        {false, false, {}},
        {true, false, {"topmost off", "topmost on"}},
        {false, true, {"topmost off", "topmost on"}},
        {true, true, {"topmost off", "topmost on"}},
    };
    for (const Case& c : cases) {
        Start(std::string("Front=") + (c.front ? "1" : "0") + "\r\n");
        form->OriginalSizeMode = c.actualSize;
        platform.Messages.ExpectInformation("情報です");
        Svc().Messages->Information("情報です");
        EXPECT_EQ(platform.Windows.Log, c.log) << c.front << c.actualSize;
    }
}

TEST_F(PhotoWindowStyle, OptionsDialogShowsOutsideTheTopmostLayerAndItsCloseGivesItBack)
{
    Start();
    Log during;
    platform.Modal.Expect("frmPOption", [&](QDialog& d) {
        during = platform.Windows.Log;
        QTest::mouseClick(static_cast<TfrmPOption&>(d).btnCancelP, Qt::LeftButton);
    });
    form->pmnOption->Click();
    EXPECT_EQ(during, Log {"topmost off"});
    EXPECT_EQ(platform.Windows.Log.back(), "topmost on");
    EXPECT_TRUE(Window().Topmost);
}

// ---- Hot key ---------------------------------------------------------------------------------------

TEST_F(PhotoWindowStyle, HotKeyOfTheSettingsMinimisesAndRestores)
{
    Start("Shift=3\r\nKey=65\r\n");
    ASSERT_NE(platform.HotKeys.KeyOf(TfrmPhoto::kHotKeyId), nullptr);
    EXPECT_FALSE(Press(kModAlt, 112)) << "not the default key: the stored one";

    ASSERT_TRUE(Press(kModControl | kModAlt, 'A'));
    EXPECT_TRUE(Window().Minimised);
    EXPECT_EQ(platform.Windows.Log, (Log {"front", "minimise", "skip-taskbar on"}));

    platform.Windows.Log.clear();
    ASSERT_TRUE(Press(kModControl | kModAlt, 'A'));
    EXPECT_FALSE(Window().Minimised);
    // Up to the top through the topmost layer, where a window kept on top stays.
    EXPECT_EQ(platform.Windows.Log, (Log {"front", "restore", "skip-taskbar on", "topmost on"}));
}

TEST_F(PhotoWindowStyle, HotKeyRestoreLeavesTheTopmostLayerOfAWindowNotKeptOnTop)
{
    Start("Front=0\r\nAlphaTrans=1\r\n");
    form->pmnMinP->Click();
    EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuTaskTray) << "a minimised window comes back through the tray";
    platform.Windows.Log.clear();
    ASSERT_TRUE(Press(kModAlt, 112));
    EXPECT_EQ(platform.Windows.Log, (Log {"front", "restore", "skip-taskbar on", "topmost on", "topmost off"}));
    EXPECT_EQ(form->FTrayPopupMenu, form->PopupMenuPhoto);
}

TEST_F(PhotoWindowStyle, HotKeyDoesNothingWithoutAPictureDuringASlideshowOrForAnotherId)
{
    Start("", false);
    EXPECT_TRUE(Press(kModAlt, 112));
    EXPECT_TRUE(platform.Windows.Log.empty()) << "no picture";

    Start();
    form->TimerP->SetEnabled(true);
    EXPECT_TRUE(Press(kModAlt, 112));
    EXPECT_TRUE(platform.Windows.Log.empty()) << "slideshow";
    form->TimerP->SetEnabled(false);

    form->WMHotKey(TfrmPhoto::kHotKeyId + 1);
    EXPECT_TRUE(platform.Windows.Log.empty()) << "another id";
    form->WMHotKey(TfrmPhoto::kHotKeyId);
    EXPECT_TRUE(Window().Minimised);
}

TEST_F(PhotoWindowStyle, HotKeyChosenWithOkReplacesTheOldOne)
{
    Start();
    platform.Modal.Expect("frmPOption", [](QDialog& d) {
        auto& dialog = static_cast<TfrmPOption&>(d);
        SetComboIndex(dialog.cbShiftKey, 5); // Ctrl+Alt
        SetComboIndex(dialog.cbKey, 12);     // A
        QTest::mouseClick(dialog.btnOKP, Qt::LeftButton);
    });
    form->pmnOption->Click();
    const FakeHotKeyService::Key* key = platform.HotKeys.KeyOf(TfrmPhoto::kHotKeyId);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, (FakeHotKeyService::Key {3, 65}));
    EXPECT_FALSE(Press(kModAlt, 112)) << "the old key is free again";
    EXPECT_TRUE(Press(3, 65));

    const int registered = platform.HotKeys.RegisterCount;
    platform.Modal.Expect("frmPOption", [](QDialog& d) { QTest::mouseClick(static_cast<TfrmPOption&>(d).btnCancelP, Qt::LeftButton); });
    form->pmnOption->Click();
    EXPECT_EQ(platform.HotKeys.RegisterCount, registered) << "Cancel registers nothing";
}

TEST_F(PhotoWindowStyle, KeyHeldByAnotherProgramLeavesTheWindowWithoutAHotKey)
{
    platform.HotKeys.Taken.insert({kModAlt, 112});
    Start();
    EXPECT_EQ(platform.HotKeys.KeyOf(TfrmPhoto::kHotKeyId), nullptr);
    EXPECT_TRUE(platform.Messages.Shown().empty()) << "no message";
}

TEST_F(PhotoWindowStyle, ClosedWindowGivesTheHotKeyAndTheBoxGuardBack)
{
    Start();
    form.reset();
    EXPECT_EQ(platform.HotKeys.KeyOf(TfrmPhoto::kHotKeyId), nullptr);
    platform.Messages.ExpectInformation("情報です");
    Svc().Messages->Information("情報です");
    EXPECT_TRUE(platform.Windows.Log.empty());
}

} // namespace
