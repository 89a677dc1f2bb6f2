// Every "初期に戻す" button of the options pages puts its group's design values back, and the
// view and slideshow-effect pages enable their dependent controls at every change.
#include "options/UnitOption.h"

#include "FakeOptionHost.h"
#include "OptionControlState.h"
#include "OptionsTestFiles.h"

#include <QTest>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;
using namespace optionstest;

namespace {

// Moves a control away from `value` as a user would.
void MoveAway(QWidget* w, long long value)
{
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setValue(value == spin->minimum() ? spin->maximum() : spin->minimum());
    } else if (auto* bar = qobject_cast<QSlider*>(w)) {
        bar->setValue(value == bar->minimum() ? bar->maximum() : bar->minimum());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(value == 0 ? 1 : 0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setChecked(value == 0);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int row = 0; row < list->count(); ++row)
            SetCheckListChecked(list, row, !CheckListChecked(list, row));
    } else {
        SetPanelColor(w, static_cast<TColorRef>(value) ^ 0x00FFFFFF);
    }
}

struct Row {
    const char* button;
    std::vector<std::pair<const char*, long long>> values;
};

constexpr long long kRandomDefaults = (1LL << 0) | (1LL << 2) | (1LL << 3) | (0x3FLL << 5) | (1LL << 14) |
                                      (1LL << 20) | (1LL << 21) | (7LL << 23);

TEST(DefaultButtons, EachPutsItsGroupsDesignValuesBack)
{
    const Row rows[] = {
        // Style.
        {"Button16", {{"udFrame", 12}, {"tbrFrame", 12}}},
        {"Button22", {{"udStandMargin", 24}, {"tbrStandMargin", 24}}},
        {"Button27", {{"udLongSize", 328}, {"tbrLongSize", 328}}},
        {"Button15", {{"UpDown9", 75}, {"TrackBar7", 75}}},
        // Effects.
        {"Button12", {{"pnlCustom", 0xFFFFFF}}},
        {"Button2", {{"UpDown3", 128}, {"TrackBar1", 128}, {"CheckBox7", 0}}},
        {"Button8", {{"UpDown5", 128}, {"TrackBar3", 128}}},
        {"Button3", {{"UpDown4", 4}, {"TrackBar2", 4}}},
        {"Button14", {{"CheckListBox1", kRandomDefaults}}},
        // View, save, slideshow effect, click zones, hot key.
        {"Button20", {{"cbResize", 1}, {"chkCanEnlarge", 1}, {"cbSharpen", 1}, {"chkSharpStand", 1}}},
        {"Button1", {{"UpDown2", 90}, {"chkJPGProgressive", 0}, {"cbJPGColor", 0}}},
        {"Button18", {{"cbGIFReduction", 5}, {"cbGIFDither", 1}, {"chkGIFInterLace", 0}, {"chkGIFTrans", 0}}},
        {"Button19", {{"cbPNGCompress", 2}, {"cbPNGColor", 0}, {"chkPNGInterLace", 0}, {"chkPNGTrans", 0}}},
        {"btnDefStep", {{"cbFadeStep", 2}}},
        {"Button26", {{"udClickStand", 20}, {"udClickMax", 40}}},
        {"Button21", {{"cbShiftKey", 2}, {"cbKey", 0}}},
        // Labels.
        {"btnLayoutDefLabel", {{"cbLabelPos", 1}, {"udLabelStandMargin", 2}, {"udLabelMaxMargin", 9}}},
        {"btnDefLabel", {{"cbGName", 1}, {"chkGName", 0}, {"chkNum", 0}, {"chkDate", 0}, {"chkClock", 0}}},
        {"btnMaxDefLabel",
         {{"cbMaxGName", 1}, {"chkMaxGName", 1}, {"chkMaxNum", 1}, {"chkMaxDate", 1}, {"chkMaxClock", 0}}},
        {"btnMaxDDefLabel",
         {{"cbMaxDGName", 0}, {"chkMaxDGName", 1}, {"chkMaxDNum", 1}, {"chkMaxDDate", 1}, {"chkMaxDClock", 0}}},
        {"btnSlDefLabel",
         {{"cbGNameSl", 1}, {"chkGNameSl", 1}, {"chkNumSl", 1}, {"chkDateSl", 1}, {"chkBNameSl", 1},
          {"chkStateSl", 1}, {"chkClockSl", 1}}},
        {"btnMaxSlDefLabel",
         {{"cbMaxGNameSl", 1}, {"chkMaxGNameSl", 1}, {"chkMaxNumSl", 1}, {"chkMaxDateSl", 1},
          {"chkMaxBNameSl", 1}, {"chkMaxStateSl", 1}, {"chkMaxClockSl", 1}}},
        {"btnMaxDSlDefLabel",
         {{"cbMaxDGNameSl", 0}, {"chkMaxDGNameSl", 1}, {"chkMaxDNumSl", 1}, {"chkMaxDDateSl", 1},
          {"chkMaxDBNameSl", 1}, {"chkMaxDStateSl", 1}, {"chkMaxDClockSl", 1}}},
        {"btnMaxBSlDefLabel",
         {{"cbMaxBGNameSl", 1}, {"chkMaxBGNameSl", 1}, {"chkMaxBNumSl", 1}, {"chkMaxBDateSl", 1},
          {"chkMaxBBNameSl", 0}, {"chkMaxBStateSl", 0}, {"chkMaxBClockSl", 1}}},
        {"btnContentDefLabel", {{"chkMark", 1}, {"chkIndex", 1}, {"chkTime", 1}}},
        {"btnAllDefLabel",
         {{"cbLabelPos", 1}, {"udLabelMaxMargin", 9}, {"cbMaxDGName", 0}, {"chkClock", 0}, {"chkMaxBBNameSl", 0},
          {"chkMaxDClockSl", 1}, {"chkTime", 1}}},
    };
    TempFolder tmp;
    FakeHost host;
    TOptionSetup setup;
    setup.ProgramFolder = tmp.Path();
    setup.Host = &host;
    TfrmPOption d(std::move(setup));
    d.FormShow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        for (const auto& [name, value] : row.values) {
            QWidget* w = d.findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            MoveAway(w, value);
            ASSERT_NE(StateOf(w), value) << name << " is moved away first";
        }
        auto* button = d.findChild<QPushButton*>(row.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), row.button == std::string("btnAllDefLabel") ? "全て初期に戻す" : "初期に戻す");
        button->setEnabled(true); // btnDefStep waits for the fade
        button->click();
        for (const auto& [name, value] : row.values)
            EXPECT_EQ(StateOf(d.findChild<QWidget*>(name)), value) << name;
    }
    EXPECT_TRUE(d.cbSharpen->isEnabled()) << "the view defaults enable the sharpening again";
}

TEST(EnablingRules, SharpeningNeedsHighQualityAndStepsNeedTheFade)
{
    TempFolder tmp;
    FakeHost host;
    TOptionSetup setup;
    setup.ProgramFolder = tmp.Path();
    setup.Host = &host;
    TfrmPOption d(std::move(setup));
    d.FormShow();
    struct Case {
        int resize, change;
        bool sharpen, steps;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 1, true, true}, {0, 2, false, false}, {1, 0, true, false}};
    for (const Case& c : cases) {
        d.cbResize->setCurrentIndex(c.resize);
        d.cbChangeImage->setCurrentIndex(c.change);
        EXPECT_EQ(d.cbSharpen->isEnabled(), c.sharpen) << c.resize;
        EXPECT_EQ(d.chkSharpStand->isEnabled(), c.sharpen);
        EXPECT_EQ(d.cbFadeStep->isEnabled(), c.steps) << c.change;
        EXPECT_EQ(d.btnDefStep->isEnabled(), c.steps);
    }
    // The values stay while disabled, and Cancel's silent restore applies the rules too.
    d.cbSharpen->setCurrentIndex(3);
    d.cbResize->setCurrentIndex(0);
    EXPECT_EQ(d.cbSharpen->currentIndex(), 3);
    d.cbChangeImage->setCurrentIndex(1);
    QTest::mouseClick(d.btnCancelP, Qt::LeftButton);
    EXPECT_EQ(d.cbResize->currentIndex(), 1);
    EXPECT_TRUE(d.cbSharpen->isEnabled());
    EXPECT_EQ(d.cbChangeImage->currentIndex(), 0);
    EXPECT_FALSE(d.cbFadeStep->isEnabled()) << "no fade at the show";
    EXPECT_FALSE(d.btnDefStep->isEnabled());
}

} // namespace
