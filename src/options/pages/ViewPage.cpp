#include "options/pages/ViewPage.h"

#include "options/UnitOption.h"
#include "options/pages/PageWidgets.h"

#include <QComboBox>

namespace lumadesk {

using namespace pages;

namespace {

QGroupBox* GroupOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(w))
            return group;
    return nullptr;
}

// A line at the end of the group that holds `control`, with `button` on its right.
QPushButton* AddToGroup(QWidget* control, QPushButton* button)
{
    QGroupBox* group = GroupOf(control);
    group->layout()->addWidget(Row(group, {nullptr, button}));
    return button;
}

void AddNote(QWidget* where, const char* text)
{
    QWidget* parent = GroupOf(where) ? static_cast<QWidget*>(GroupOf(where)) : where;
    QLabel* note = Caption(parent, text);
    note->setWordWrap(true);
    parent->layout()->addWidget(note);
}

} // namespace

void TViewPage::Build(TfrmPOption& d)
{
    d.Button20 = AddToGroup(d.cbResize, DefaultButton(d.TabPicView, "Button20"));
    d.Button1 = AddToGroup(d.cbJPGColor, DefaultButton(d.TabSavePic, "Button1"));
    d.Button18 = AddToGroup(d.cbGIFReduction, DefaultButton(d.TabSavePic, "Button18"));
    d.Button19 = AddToGroup(d.cbPNGCompress, DefaultButton(d.TabSavePic, "Button19"));
    AddNote(d.TabSavePic, "※ [エフェクト]メニューが[OFF]以外の場合はエフェクトを適用してから保存します。");
    AddNote(d.TabSavePic, "※ [画像>画像の表示]ページの画質、シャープ補正は適用しません。");
    AddNote(d.TabSavePic, "※ 保存サイズは画像のオリジナルサイズです。");

    // The fade steps' default sits beside them.
    d.btnDefStep = DefaultButton(d.TabSlidePic, "btnDefStep");
    QWidget* row = d.cbFadeStep->parentWidget();
    auto* rowLayout = static_cast<QHBoxLayout*>(row->layout());
    rowLayout->insertWidget(rowLayout->indexOf(d.cbFadeStep) + 1, d.btnDefStep);
    AddNote(d.cbFadeStep, "※ ステップ数が大きい程変化が緩やかですが、CPU負荷は高くなります。");

    d.Button26 = AddToGroup(d.udClickStand, DefaultButton(d.TabOthers, "Button26"));
    AddNote(d.udClickStand, "※ フォトスタンドはフレームの内側から、全画面は画面の端から（リスト表示時はリストの左端から）の範囲です。");
    d.Button21 = AddToGroup(d.cbShiftKey, DefaultButton(d.TabOthers, "Button21"));
}

TViewPage::TViewPage(TfrmPOption& d)
    : QObject(&d)
    , d_(d)
{
    // Any change of the two combos, the user's or the program's, applies the rules.
    connect(d.cbResize, &QComboBox::currentIndexChanged, this, [&d] { d.cbResizeChange(); });
    connect(d.cbChangeImage, &QComboBox::currentIndexChanged, this, [&d] { d.cbChangeImageChange(); });
    connect(d.Button20, &QPushButton::clicked, this, [&d] { d.Button20Click(); });
    connect(d.Button1, &QPushButton::clicked, this, [&d] { d.Button1Click(); });
    connect(d.Button18, &QPushButton::clicked, this, [&d] { d.Button18Click(); });
    connect(d.Button19, &QPushButton::clicked, this, [&d] { d.Button19Click(); });
    connect(d.btnDefStep, &QPushButton::clicked, this, [&d] { d.btnDefStepClick(); });
    connect(d.Button26, &QPushButton::clicked, this, [&d] { d.Button26Click(); });
    connect(d.Button21, &QPushButton::clicked, this, [&d] { d.Button21Click(); });
    ApplyEnablingRules();
}

void TViewPage::ApplyEnablingRules()
{
    const bool sharpen = d_.cbResize->currentIndex() != 0;
    d_.cbSharpen->setEnabled(sharpen);
    d_.chkSharpStand->setEnabled(sharpen);
    const bool fade = d_.cbChangeImage->currentIndex() == 1;
    d_.cbFadeStep->setEnabled(fade);
    d_.btnDefStep->setEnabled(fade);
}

void TViewPage::ViewDefault()
{
    SetComboIndex(d_.cbResize, 1);
    SetComboIndex(d_.cbSharpen, 1);
    d_.chkSharpStand->setChecked(true);
    d_.chkCanEnlarge->setChecked(true);
    ApplyEnablingRules();
}

void TViewPage::JpegDefault()
{
    d_.UpDown2->setValue(90);
    SetComboIndex(d_.cbJPGColor, 0);
    d_.chkJPGProgressive->setChecked(false);
}

void TViewPage::GifDefault()
{
    SetComboIndex(d_.cbGIFReduction, 5);
    SetComboIndex(d_.cbGIFDither, 1);
    d_.chkGIFInterLace->setChecked(false);
    d_.chkGIFTrans->setChecked(false);
}

void TViewPage::PngDefault()
{
    SetComboIndex(d_.cbPNGCompress, 2);
    SetComboIndex(d_.cbPNGColor, 0);
    d_.chkPNGInterLace->setChecked(false);
    d_.chkPNGTrans->setChecked(false);
}

void TViewPage::FadeStepDefault()
{
    SetComboIndex(d_.cbFadeStep, 2);
}

void TViewPage::ClickZoneDefault()
{
    d_.udClickStand->setValue(20);
    d_.udClickMax->setValue(40);
}

void TViewPage::HotKeyDefault()
{
    SetComboIndex(d_.cbShiftKey, 2);
    SetComboIndex(d_.cbKey, 0);
}

} // namespace lumadesk
