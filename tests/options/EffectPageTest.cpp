// The effect page: values follow their track bars and up-downs into the main window, the live
// preview ticks and runs the sub-page's effect, the sub-page buttons, the colour dialog and the
// at-least-two rule of the random-effect list.
#include "options/UnitOption.h"
#include "options/pages/EffectPage.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "support/FakePlatform.h"

#include <QTest>
#include <QCheckBox>
#include <QColorDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;
using namespace optionstest;
using Lines = std::vector<std::string>;

namespace {

class EffectPage : public testing::Test {
protected:
    void Create()
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        d = std::make_unique<TfrmPOption>(std::move(setup));
    }
    // Shown with OFF ticked in the effect menu.
    void Open()
    {
        if (!d)
            Create();
        host.CheckedEffect = 0;
        d->FormShow();
        host.Log.clear();
    }
    FakePlatform platform;
    TempFolder tmp;
    FakeHost host;
    std::unique_ptr<TfrmPOption> d;
};

TEST_F(EffectPage, ValuesFollowTrackBarsAndUpDownsIntoTheWindow)
{
    struct Row {
        QSlider* TfrmPOption::*bar;
        QSpinBox* TfrmPOption::*upDown;
        int TPhotoFields::*field;
    };
    const Row rows[] = {
        {&TfrmPOption::TrackBar1, &TfrmPOption::UpDown3, &TPhotoFields::FSolValue},
        {&TfrmPOption::TrackBar3, &TfrmPOption::UpDown5, &TPhotoFields::FMono2Value},
        {&TfrmPOption::TrackBar2, &TfrmPOption::UpDown4, &TPhotoFields::FPosValue},
    };
    Open();
    for (const Row& r : rows) {
        (d.get()->*r.bar)->setValue(20);
        EXPECT_EQ((d.get()->*r.upDown)->value(), 20);
        EXPECT_EQ(host.Fields.*r.field, 20);
        (d.get()->*r.upDown)->setValue(30);
        EXPECT_EQ((d.get()->*r.bar)->value(), 30);
        EXPECT_EQ(host.Fields.*r.field, 30);
    }
    d->CheckBox7->setChecked(true);
    EXPECT_TRUE(host.Fields.FSolNega);
    EXPECT_TRUE(host.Log.empty()) << "with the preview off nothing is rendered";
}

TEST_F(EffectPage, PreviewRunsTheEffectOfTheShownSubPage)
{
    Open();
    d->PageControl2->setCurrentWidget(d->TabSheet6);
    d->CheckBox8->setChecked(true);
    EXPECT_EQ(host.Log, (Lines {"click 17"})) << "solarisation";
    host.Log.clear();
    d->TrackBar1->setValue(50);
    EXPECT_EQ(host.Log, (Lines {"untick 17", "click 17"})) << "ticked anew, so that its command runs";
    EXPECT_EQ(host.Fields.FSolValue, 50);
    host.Log.clear();
    d->PageControl2->setCurrentWidget(d->TabSheet7);
    EXPECT_EQ(host.Log, (Lines {"click 21"})) << "showing the posterisation switches the effect";
    host.Log.clear();
    d->PageControl2->setCurrentWidget(d->TabSheet8);
    d->PageControl2->setCurrentWidget(d->TabSheet11);
    EXPECT_EQ(host.Log, (Lines {"click 19", "click 13"}));
    EXPECT_EQ(host.Fields.FCustomColor, 16777215u) << "the custom colour goes with its preview";

    // Unticked before OK or Cancel: the effect of the show comes back.
    host.Log.clear();
    d->CheckBox8->setChecked(false);
    EXPECT_EQ(host.Log, (Lines {"click 0"}));
}

TEST_F(EffectPage, CancelBringsTheEffectBackOnceAndUnticksThePreview)
{
    Open();
    d->PageControl2->setCurrentWidget(d->TabSheet7);
    d->CheckBox8->setChecked(true);
    d->TrackBar2->setValue(9);
    host.Log.clear();
    QTest::mouseClick(d->btnCancelP, Qt::LeftButton);
    EXPECT_FALSE(d->CheckBox8->isChecked());
    EXPECT_EQ(std::count(host.Log.begin(), host.Log.end(), "click 0"), 1);
    EXPECT_EQ(std::count(host.Log.begin(), host.Log.end(), "click 21"), 0) << "Cancel previews nothing";
    EXPECT_EQ(host.Fields.FPosValue, 4);
}

TEST_F(EffectPage, SubPageButtonsPutDefaultsAndTheValuesOfTheShow)
{
    struct Case {
        const char* button;
        QSpinBox* TfrmPOption::*upDown;
        QSlider* TfrmPOption::*bar;
        int TPhotoFields::*field;
        int expected;
        int nega; // the inversion afterwards; -1: not touched
    };
    const Case cases[] = {
        {"Button2", &TfrmPOption::UpDown3, &TfrmPOption::TrackBar1, &TPhotoFields::FSolValue, 128, 0},
        {"Button4", &TfrmPOption::UpDown3, &TfrmPOption::TrackBar1, &TPhotoFields::FSolValue, 100, 1},
        {"Button8", &TfrmPOption::UpDown5, &TfrmPOption::TrackBar3, &TPhotoFields::FMono2Value, 128, -1},
        {"Button9", &TfrmPOption::UpDown5, &TfrmPOption::TrackBar3, &TPhotoFields::FMono2Value, 110, -1},
        {"Button3", &TfrmPOption::UpDown4, &TfrmPOption::TrackBar2, &TPhotoFields::FPosValue, 4, -1},
        {"Button5", &TfrmPOption::UpDown4, &TfrmPOption::TrackBar2, &TPhotoFields::FPosValue, 8, -1},
    };
    Create();
    d->UpDown3->setValue(100);
    d->UpDown5->setValue(110);
    d->UpDown4->setValue(8);
    d->CheckBox7->setChecked(true);
    Open(); // the values of the show
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        (d.get()->*c.upDown)->setValue((d.get()->*c.upDown)->minimum());
        if (c.nega >= 0)
            d->CheckBox7->setChecked(c.nega == 0);
        d->findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ((d.get()->*c.upDown)->value(), c.expected);
        EXPECT_EQ((d.get()->*c.bar)->value(), c.expected);
        EXPECT_EQ(host.Fields.*c.field, c.expected);
        if (c.nega >= 0) {
            EXPECT_EQ(d->CheckBox7->isChecked(), c.nega == 1);
            EXPECT_EQ(host.Fields.FSolNega, c.nega == 1);
        }
    }
}

TEST_F(EffectPage, ColourDialogChoosesTheCustomColour)
{
    Open();
    d->PageControl2->setCurrentWidget(d->TabSheet11);
    platform.Modal.Expect("ColorDialog1", [](QDialog& dlg) {
        auto& c = static_cast<QColorDialog&>(dlg);
        EXPECT_EQ(c.currentColor(), QColor(255, 255, 255)) << "opens with the panel's colour";
        c.setCurrentColor(QColor(10, 20, 30));
    }, mrOk);
    d->Button11->click();
    EXPECT_EQ(PanelColor(d->pnlCustom), 0x1E140Au);
    EXPECT_TRUE(host.Log.empty()) << "without the preview the window waits for OK";

    d->CheckBox8->setChecked(true);
    platform.Modal.Expect("ColorDialog1", [](QDialog& dlg) { static_cast<QColorDialog&>(dlg).setCurrentColor(Qt::red); },
                          mrCancel);
    host.Log.clear();
    d->Button11->click();
    EXPECT_EQ(PanelColor(d->pnlCustom), 0x1E140Au) << "a cancelled dialog changes nothing";
    EXPECT_TRUE(host.Log.empty());

    platform.Modal.Expect("ColorDialog1", [](QDialog& dlg) { static_cast<QColorDialog&>(dlg).setCurrentColor(Qt::blue); },
                          mrOk);
    d->Button11->click();
    EXPECT_EQ(host.Fields.FCustomColor, 0xFF0000u) << "blue, with red in the low byte";
    EXPECT_EQ(host.Log, (Lines {"untick 13", "click 13"}));

    d->Button13->click();
    EXPECT_EQ(PanelColor(d->pnlCustom), 16777215u) << "the colour of the show";
    EXPECT_EQ(host.Fields.FCustomColor, 16777215u);
    platform.Modal.Verify();
}

TEST_F(EffectPage, RandomListWantsTwoTicksButKeepsTheUsersChange)
{
    Open();
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(d->CheckListBox1, row, row == 2 || row == 3 || row == 5);
    const std::string message = "ランダムエフェクトのチェックは2つ以上必要です。";
    // The user unticks 5 (two left: no word), 3 (one left) and 2 (none left).
    d->CheckListBox1->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(platform.Messages.Shown().empty());
    platform.Messages.ExpectInformation(message);
    d->CheckListBox1->item(3)->setCheckState(Qt::Unchecked);
    platform.Messages.ExpectInformation(message);
    d->CheckListBox1->item(2)->setCheckState(Qt::Unchecked);
    platform.Messages.Verify();
    EXPECT_FALSE(CheckListChecked(d->CheckListBox1, 2)) << "the tick change stays";
    for (const int header : {1, 4, 15, 18, 22})
        EXPECT_FALSE(d->CheckListBox1->item(header)->flags() & Qt::ItemIsUserCheckable) << header;

    d->Button14->click();
    for (int row = 0; row < kEffectRowCount; ++row) {
        const bool ticked = row == 0 || row == 2 || row == 3 || (row >= 5 && row <= 10) || row == 14 || row == 20 ||
                            row == 21 || row >= 23;
        EXPECT_EQ(CheckListChecked(d->CheckListBox1, row), ticked) << row;
    }
    EXPECT_EQ(platform.Messages.Shown().size(), 2u) << "the defaults say nothing";
}

} // namespace
