// The label pages: the tree and its sub-pages, the preview's texts, flags and placement (by the
// main window's own label layout), and the handlers that refresh it.
#include "options/UnitOption.h"
#include "options/pages/LabelPreviewRules.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "support/ListClicks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;
using namespace optionstest;

namespace {

// Every text 40 x 10: a shown label is 48 x 14.
class FixedMeasurer : public TTextMeasurer {
public:
    TTextSize Measure(int, const std::string&) const override { return {40, 10}; }
};

TEST(LabelPreviewRules, PlacementByCornerAndSubPage)
{
    using P = TLabelSubPage;
    struct Case {
        P page;
        int corner;
        TPreviewFlags flags;
        int label;
        int left, top;
    };
    const TPreviewFlags all {1, 1, 1, 1, 1, 1};
    const TPreviewFlags clockOnly {0, 0, 0, 0, 0, 1};
    // Layout (margin 2): 271 x 167, m 3; photo stand: 252 x 148, m 2; with a list: 205 x 167, m 3.
    const Case cases[] = {
        {P::Layout, 0, all, lkName, 3, 3},
        {P::Layout, 0, all, lkCount, 51, 3},
        {P::Layout, 0, all, lkDate, 3, 17},
        {P::Layout, 0, all, lkClock, 220, 150},
        {P::Layout, 0, clockOnly, lkClock, 220, 150}, // W - (w + m), H - (h + m)
        {P::Layout, 1, all, lkName, 3, 136},
        {P::Layout, 1, all, lkDate, 3, 150},
        {P::Layout, 1, all, lkMusic, 220, 3},
        {P::Layout, 1, all, lkState, 172, 17},
        {P::Stand, 2, all, lkName, 154, 2},
        {P::Stand, 2, all, lkClock, 50, 132},
        {P::Sl, 3, all, lkDate, 202, 132},
        {P::Sl, 3, all, lkMusic, 2, 2},
        {P::MaxD, 3, all, lkDate, 154, 150},
        {P::MaxBSl, 0, all, lkClock, 154, 150},
        {P::Max, 2, all, lkCount, 220, 3},
        {P::Content, 1, clockOnly, lkClock, 220, 3},
    };
    for (const Case& c : cases) {
        const TLabelRects rects = ArrangePreview({"a", "b", "c", "d", "e", "f"}, c.flags, PreviewAreaOf(c.page, 2, 205),
                                                 c.corner, {}, FixedMeasurer());
        const TLabelRect& r = rects[c.label];
        EXPECT_EQ(QPoint(r.Left, r.Top), QPoint(c.left, c.top))
            << "page " << static_cast<int>(c.page) << " corner " << c.corner << " label " << c.label;
        EXPECT_EQ(QSize(r.Width, r.Height), QSize(48, 14));
        for (int label = 0; label < kLabelCount; ++label)
            if (!c.flags[label]) {
                EXPECT_EQ(rects[label].Width, 0);
                EXPECT_FALSE(rects[label].Visible);
            }
    }
}

TEST(LabelPreviewRules, ContentTexts)
{
    const QDateTime now(QDate(2026, 12, 12), QTime(18, 5, 9));
    const TPreviewTexts plain = ContentPreviewTexts(false, true, false, now);
    EXPECT_EQ(plain.Name, "01. 画像フォルダ名");
    EXPECT_EQ(plain.Music, "01. BGM曲名");
    EXPECT_EQ(plain.Date, "2026/12/12");
    EXPECT_EQ(plain.Flags, (TPreviewFlags {1, 0, 1, 1, 0, 0}));
    const TPreviewTexts full = ContentPreviewTexts(true, true, true, now);
    EXPECT_EQ(full.Name, "★01. 画像フォルダ名");
    EXPECT_EQ(full.Music, "♪01. BGM曲名");
    EXPECT_EQ(full.Date, "2026/12/12 18:05:09");
    EXPECT_EQ(ContentPreviewTexts(true, false, false, now).Name, "★画像フォルダ名");
}

TEST(LabelPreviewRules, MusicAndStateOnlyInSlideshowModes)
{
    const std::array<bool, kLabelCount> all {true, true, true, true, true, true};
    EXPECT_EQ(ModePreviewFlags(0, all), (TPreviewFlags {1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(ModePreviewFlags(2, all), (TPreviewFlags {1, 1, 1, 0, 0, 1}));
    EXPECT_EQ(ModePreviewFlags(3, all), (TPreviewFlags {1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(ModePreviewFlags(6, all), (TPreviewFlags {1, 1, 1, 1, 1, 1}));
}

class LabelPage : public testing::Test {
protected:
    LabelPage()
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        d = std::make_unique<TfrmPOption>(std::move(setup));
        d->FormShow();
    }
    // A click on the tree node at this position in display order.
    void Select(int position)
    {
        QTreeWidgetItemIterator it(d->TreeView2);
        for (int i = 0; i < position; ++i)
            ++it;
        testsupport::ClickTreeItem(d->TreeView2, *it);
    }
    int Position() const
    {
        int position = 0;
        for (QTreeWidgetItemIterator it(d->TreeView2); *it; ++it, ++position)
            if (*it == d->TreeView2->currentItem())
                return position;
        return -1;
    }
    TempFolder tmp;
    FakeHost host;
    std::unique_ptr<TfrmPOption> d;
};

TEST_F(LabelPage, TreeChoosesSubPageTitleAndMockWindow)
{
    struct Case {
        int node;
        int shownNode; // a group selects its first child
        const char* page;
        const char* title;
        QRect panel9;
        const char* list; // "": hidden
    };
    const QRect fill(1, 1, 271, 167), framed(10, 10, 252, 148);
    const Case cases[] = {
        {0, 1, "TabLblLayout", "デザイン > ラベル > レイアウト", fill, ""},
        {2, 3, "TabLblStand", "デザイン > ラベル > 通常の表示 > フォトスタンド", framed, ""},
        {4, 4, "TabLblMax", "デザイン > ラベル > 通常の表示 > 全画面", fill, ""},
        {5, 5, "TabLblMaxDir", "デザイン > ラベル > 通常の表示 > 全画面（フォルダリスト付）", fill, "フォルダ"},
        {6, 7, "TabLblStandSL", "デザイン > ラベル > スライド中の表示 > フォトスタンド", framed, ""},
        {8, 8, "TabLblMaxSL", "デザイン > ラベル > スライド中の表示 > 全画面", fill, ""},
        {9, 9, "TabLblMaxDirSL", "デザイン > ラベル > スライド中の表示 > 全画面（フォルダリスト付）", fill, "フォルダ"},
        {10, 10, "TabLblMaxSlideSL", "デザイン > ラベル > スライド中の表示 > 全画面（BGMリスト付）", fill, "BGM"},
        {11, 11, "TabLblContent", "デザイン > ラベル > 表示内容", fill, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Select(c.node);
        EXPECT_EQ(Position(), c.shownNode);
        EXPECT_EQ(d->PageControl5->currentWidget()->objectName().toStdString(), c.page);
        EXPECT_EQ(d->Label90->text().toStdString(), c.title);
        EXPECT_EQ(d->Panel9->geometry(), c.panel9);
        EXPECT_EQ(d->Panel8->isVisibleTo(d->Panel5), *c.list != 0);
        if (*c.list)
            EXPECT_EQ(d->Panel8->text().toStdString(), c.list);
    }
}

TEST_F(LabelPage, MarginRadioChoosesWhichMarginThePreviewShows)
{
    SetComboIndex(d->cbLabelPos, 0);
    d->udLabelMaxMargin->setValue(20);
    d->rbLabelMaxMargin->setChecked(true);
    EXPECT_EQ(d->lblVGname->x(), 21) << "the full-screen margin + 1";
    d->udLabelStandMargin->setValue(7);
    EXPECT_EQ(d->lblVGname->x(), 21) << "the other margin changes nothing";
    d->rbLabelStandMargin->setChecked(true);
    EXPECT_EQ(d->lblVGname->x(), 8);
    Select(4); // another sub-page: the margin is 2 + 1
    EXPECT_EQ(d->lblVGname->x(), 3);
}

TEST_F(LabelPage, CheckBoxesPreviewTheirModeWhateverSubPageIsShown)
{
    Select(1); // layout: everything shows
    EXPECT_EQ(d->PreviewLabelFlags, (TPreviewFlags {1, 1, 1, 1, 1, 1}));
    d->chkMaxNum->setChecked(false); // full screen, as the main window's label menu might do
    EXPECT_EQ(d->PreviewLabelFlags, (TPreviewFlags {1, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(d->lblVNum->isVisibleTo(d->Panel9));
    EXPECT_EQ(d->lblVNum->size(), QSize(0, 0));
    EXPECT_EQ(d->lblVGname->text().toStdString(), "画像フォルダ名") << "the mode's name combo";

    // A name combo takes its mode's text and flags, but lays the preview out again only on its
    // own sub-page.
    d->SetPreviewLabelTexts(); // the layout sub-page's preview again: everything shows
    testsupport::ChooseComboEntry(d->cbMaxDGName, 1);
    EXPECT_EQ(d->lblVGname->text().toStdString(), "画像フォルダ名");
    EXPECT_EQ(d->PreviewLabelFlags, (TPreviewFlags {1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(d->lblVBGM->isVisibleTo(d->Panel9)) << "not laid out again while the layout sub-page shows";
    Select(5);
    testsupport::ChooseComboEntry(d->cbMaxDGName, 0);
    EXPECT_EQ(d->lblVGname->text().toStdString(), "画像ファイル名");
    EXPECT_FALSE(d->lblVBGM->isVisibleTo(d->Panel9));
}

TEST_F(LabelPage, AllDefaultsEndInTheContentPreview)
{
    Select(1);
    d->chkMark->setChecked(false);
    d->btnAllDefLabel->click();
    EXPECT_EQ(d->PageControl5->currentWidget(), d->TabLblLayout) << "the sub-page stays";
    EXPECT_EQ(d->lblVGname->text().toStdString(), "★01. 画像フォルダ名");
    EXPECT_EQ(d->lblVBGM->text().toStdString(), "♪01. BGM曲名");
    EXPECT_EQ(d->PreviewLabelFlags, (TPreviewFlags {1, 0, 1, 1, 0, 0}));
    Select(3); // until the next tree selection
    EXPECT_EQ(d->lblVGname->text().toStdString(), "画像フォルダ名");
}

} // namespace
