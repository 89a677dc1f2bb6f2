#include "options/pages/StylePage.h"

#include "options/UnitOption.h"
#include "options/pages/PageFields.h"
#include "options/pages/PageWidgets.h"
#include "options/pages/StyleRules.h"

namespace lumadesk {

using namespace pages;
namespace R = SettingRange;

namespace {

QSlider* TrackBar(QWidget* parent, const char* name, const QSpinBox* upDown, int pageStep)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(Q(name));
    MatchRange(bar, upDown);
    bar->setPageStep(pageStep);
    bar->setMinimumWidth(220);
    return bar;
}

bool FramedStyle(TStandStyle style)
{
    return style != TStandStyle::WhiteFrame && style != TStandStyle::NonFrame;
}

} // namespace

void TStylePage::Build(TfrmPOption& d)
{
    QWidget* page = d.TabStyle;
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    d.udFrame = UpDown(page, "udFrame", 0, R::FrameSizeMax, 12);
    d.tbrFrame = TrackBar(page, "tbrFrame", d.udFrame, 1);
    d.Button16 = DefaultButton(page, "Button16");
    d.udStandMargin = UpDown(page, "udStandMargin", 0, R::StandMarginMax, 24);
    d.tbrStandMargin = TrackBar(page, "tbrStandMargin", d.udStandMargin, 1);
    d.Button22 = DefaultButton(page, "Button22");
    d.udLongSize = UpDown(page, "udLongSize", R::LongSizeMin, R::LongSizeMax, 328);
    d.tbrLongSize = TrackBar(page, "tbrLongSize", d.udLongSize, 10);
    d.Button27 = DefaultButton(page, "Button27");
    d.UpDown9 = UpDown(page, "UpDown9", R::AlphaValueMin, R::AlphaValueMax, 75);
    d.TrackBar7 = TrackBar(page, "TrackBar7", d.UpDown9, 5);
    d.Button15 = DefaultButton(page, "Button15");
    d.Label32 = Caption(page, "不透明度 ： ");

    layout->addWidget(Group(page, " フレーム、マットのサイズ ",
                            {Row(page, {Caption(page, "フレーム ： "), d.tbrFrame, d.udFrame, Caption(page, "px"),
                                        nullptr, d.Button16}),
                             Row(page, {Caption(page, "マット ： "), d.tbrStandMargin, d.udStandMargin,
                                        Caption(page, "px"), nullptr, d.Button22}),
                             Caption(page, "※ スタイルがフォトスタンド（フィット、又はマット）の場合の設定です。")}));
    layout->addWidget(Group(page, " フォトスタンドの標準サイズ ",
                            {Row(page, {Caption(page, "長辺 ： "), d.tbrLongSize, d.udLongSize, Caption(page, "px"),
                                        nullptr, d.Button27}),
                             Caption(page, "※ このサイズはメニューの[サイズ/位置]-[標準サイズ]に反映します。")}));
    layout->addWidget(Group(page, " 半透明スタイル（コンポジット マネージャーが必要） ",
                            {Row(page, {d.Label32, d.TrackBar7, d.UpDown9, Caption(page, "％"), nullptr, d.Button15}),
                             Caption(page, "※ 半透明スタイルの場合プレビューします。")}));
}

TStylePage::TStylePage(TfrmPOption& d)
    : QObject(&d)
    , d_(d)
{
    // Edit11Change, Edit13Change, Edit18Change, Edit9Change: the field follows the up-down,
    // and the track bar follows it too.
    FieldFollowsUpDown(this, d, d.udFrame, &TPhotoFields::FFrameSize, d.tbrFrame);
    FieldFollowsUpDown(this, d, d.udStandMargin, &TPhotoFields::FStandMargin, d.tbrStandMargin);
    connect(d.udLongSize, &QSpinBox::valueChanged, this, [&d](int v) {
        SetField(d, &TPhotoFields::FStanderdLongSize, v);
        d.LongSizeChanged = true;
        d.tbrLongSize->setValue(v);
    });
    FieldFollowsUpDown(this, d, d.UpDown9, &TPhotoFields::FAlphaValue, d.TrackBar7);
    connect(d.tbrFrame, &QSlider::valueChanged, this, [&d] { d.tbrFrameChange(); });
    connect(d.tbrStandMargin, &QSlider::valueChanged, this, [&d] { d.tbrStandMarginChange(); });
    connect(d.tbrLongSize, &QSlider::valueChanged, this, [&d] { d.tbrLongSizeChange(); });
    connect(d.TrackBar7, &QSlider::valueChanged, this, [&d] { d.TrackBar7Change(); });
    connect(d.Button16, &QPushButton::clicked, this, [&d] { d.Button16Click(); });
    connect(d.Button22, &QPushButton::clicked, this, [&d] { d.Button22Click(); });
    connect(d.Button27, &QPushButton::clicked, this, [&d] { d.Button27Click(); });
    connect(d.Button15, &QPushButton::clicked, this, [&d] { d.Button15Click(); });
}

void TStylePage::WidenLimits()
{
    d_.tbrFrame->setMaximum(R::FrameSizeMax);
    d_.udFrame->setMaximum(R::FrameSizeMax);
    d_.tbrStandMargin->setMaximum(R::StandMarginMax);
    d_.udStandMargin->setMaximum(R::StandMarginMax);
    d_.tbrLongSize->setMinimum(R::LongSizeMin);
    d_.udLongSize->setMinimum(R::LongSizeMin);
}

void TStylePage::LimitStyleSizes()
{
    if (limiting_)
        return;
    limiting_ = true;
    // The mat first, from the frame; then the frame, from the mat as it now is.
    const int matMax = ControlMaximum(
        lumadesk::LimitStyleSizes(d_.udLongSize->value(), d_.udFrame->value(), d_.udStandMargin->value()).MatMax,
        R::StandMarginMax);
    d_.tbrStandMargin->setMaximum(matMax);
    d_.udStandMargin->setMaximum(matMax);
    const int frameMax = ControlMaximum(
        lumadesk::LimitStyleSizes(d_.udLongSize->value(), d_.udFrame->value(), d_.udStandMargin->value()).FrameMax,
        R::FrameSizeMax);
    d_.tbrFrame->setMaximum(frameMax);
    d_.udFrame->setMaximum(frameMax);

    int minLong = lumadesk::LimitStyleSizes(d_.udLongSize->value(), d_.udFrame->value(), d_.udStandMargin->value())
                      .MinLongSize;
    if (TOptionHost* host = d_.Host()) {
        TPhotoFields& f = host->PhotoFields();
        f.FStandMargin = d_.udStandMargin->value();
        f.FFrameSize = d_.udFrame->value();
        minLong = host->RecalcStandardSize();
    }
    const int before = d_.udLongSize->value();
    d_.tbrLongSize->setMinimum(minLong);
    d_.udLongSize->setMinimum(minLong);
    d_.LongSizeChanged = d_.LongSizeChanged || d_.udLongSize->value() != before;
    limiting_ = false;
}

void TStylePage::PreviewStandStyle()
{
    TOptionHost* host = d_.Host();
    if (!host || host->StandMaximised())
        return;
    if (d_.LongSizeChanged) {
        host->RecalcStandardSize();
        host->ShowStandardSize();
        d_.LongSizeChanged = false;
        return;
    }
    const TStandStyle style = host->StandStyle();
    if (FramedStyle(style))
        host->RelayoutStandStyle(true, style == TStandStyle::MarginFit);
}

void TStylePage::TrackBarChange(QSlider* bar, QSpinBox* upDown, bool longSide)
{
    upDown->setValue(bar->value());
    // The values set at creation, at each show and by Cancel are not previewed.
    if (!d_.DialogShowing || limiting_)
        return;
    LimitStyleSizes();
    if (longSide)
        d_.LongSizeChanged = true;
    PreviewStandStyle();
}

void TStylePage::TrackBar7Change()
{
    d_.UpDown9->setValue(d_.TrackBar7->value());
    if (TOptionHost* host = d_.Host())
        host->ReapplyTranslucentStyle();
}

void TStylePage::FrameDefault()
{
    d_.udFrame->setValue(12);
    d_.tbrFrame->setValue(12);
    TOptionHost* host = d_.Host();
    if (!host)
        return;
    host->PhotoFields().FFrameSize = d_.udFrame->value();
    if (!host->StandMaximised() && FramedStyle(host->StandStyle()))
        host->RelayoutStandStyle(true, false);
}

void TStylePage::MatDefault()
{
    d_.udStandMargin->setValue(24);
    d_.tbrStandMargin->setValue(24);
    TOptionHost* host = d_.Host();
    if (!host)
        return;
    host->PhotoFields().FStandMargin = d_.udStandMargin->value();
    if (!host->StandMaximised() && host->StandStyle() == TStandStyle::MarginFit)
        host->RelayoutStandStyle(false, true);
}

void TStylePage::LongSizeDefault()
{
    d_.udLongSize->setValue(328);
    d_.tbrLongSize->setValue(328);
    TOptionHost* host = d_.Host();
    if (!host)
        return;
    host->PhotoFields().FStanderdLongSize = d_.udLongSize->value();
    if (!host->StandMaximised()) {
        host->RecalcStandardSize();
        host->ShowStandardSize();
        d_.LongSizeChanged = false;
    }
}

void TStylePage::OpacityDefault()
{
    d_.UpDown9->setValue(75);
    d_.TrackBar7->setValue(75);
    if (TOptionHost* host = d_.Host()) {
        host->PhotoFields().FAlphaValue = 75;
        host->ReapplyTranslucentStyle();
    }
}

} // namespace lumadesk
