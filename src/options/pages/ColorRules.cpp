#include "options/pages/ColorRules.h"

#include <algorithm>
#include <cstdlib>

namespace lumadesk {

namespace {

constexpr TColorRef Rgb(int r, int g, int b)
{
    return static_cast<TColorRef>(r) | (static_cast<TColorRef>(g) << 8) | (static_cast<TColorRef>(b) << 16);
}

using F = TPhotoFields;
using C = TPhotoControlValues;

TColorItem Control(const char* caption, TColorRef def, TColorRef C::*member)
{
    return {caption, def, nullptr, member};
}

TColorItem Field(const char* caption, TColorRef def, TColorRef F::*member)
{
    return {caption, def, member, nullptr};
}

} // namespace

const std::array<TColorItem, kColorItemCount>& ColorItems()
{
    static const std::array<TColorItem, kColorItemCount> items = {
        Control("画像ファイル/フォルダ名の文字（ラベル）", Rgb(255, 104, 32), &C::GnameColor),
        Control("画像ファイル/フォルダ名の背景（ラベル）", Rgb(36, 36, 36), &C::GnameBkColor),
        Control("画像枚数の文字（ラベル）", Rgb(32, 143, 255), &C::NumColor),
        Control("画像枚数の背景（ラベル）", Rgb(36, 36, 36), &C::NumBkColor),
        Control("撮影日付の文字（ラベル）", Rgb(192, 192, 192), &C::DateColor),
        Control("撮影日付の背景（ラベル）", Rgb(36, 36, 36), &C::DateBkColor),
        Control("BGM曲名の文字（ラベル）", Rgb(143, 255, 32), &C::MnamePColor),
        Control("BGM曲名の背景（ラベル）", Rgb(36, 36, 36), &C::MnamePBkColor),
        Control("再生状態の文字（ラベル）", Rgb(192, 192, 192), &C::MstateColor),
        Control("再生状態の背景（ラベル）", Rgb(36, 36, 36), &C::MstateBkColor),
        Control("時刻の文字（ラベル）", Rgb(255, 32, 143), &C::ClockColor),
        Control("時刻の背景（ラベル）", Rgb(36, 36, 36), &C::ClockBkColor),
        Field("フォトスタンドモードの背景（マット）", Rgb(220, 215, 197), &F::FBkColor),
        Control("フォルダリストの画像フォルダ名", Rgb(128, 128, 128), &C::DnameColor),
        Field("フォルダリストの選択フォルダ名の文字", Rgb(255, 104, 32), &F::FSelDnameColor),
        Field("フォルダリストの選択フォルダ名の背景", Rgb(36, 36, 36), &F::FSelDnameBkColor),
        Control("フォルダリストの背景", Rgb(36, 36, 36), &C::LBDirColor),
        Control("BGMリストのBGM曲名", Rgb(128, 128, 128), &C::MnameLColor),
        Field("BGMリストの選択曲名の文字", Rgb(143, 255, 32), &F::FSelMnameColor),
        Field("BGMリストの選択曲名の背景", Rgb(36, 36, 36), &F::FSelMnameBkColor),
        Control("BGMリストの背景", Rgb(36, 36, 36), &C::LBSlideColor),
        Control("サムネイルの背景", Rgb(36, 36, 36), &C::TBkColor),
        Control("サムネイルの画像ファイル名", Rgb(192, 192, 192), &C::TGnameColor),
        Control("サムネイルの選択枠", Rgb(255, 32, 143), &C::TSelColor),
        Control("BGMコントロールの文字", Rgb(143, 255, 32), &C::BGMCtrlFntColor),
        Control("BGMコントロールの背景", Rgb(36, 36, 36), &C::BGMCtrlBkColor),
        Field("全画面・実寸モードの背景", Rgb(0, 0, 0), &F::FBkMaxColor),
    };
    return items;
}

TColorSet DefaultColors()
{
    TColorSet colors {};
    for (int i = 0; i < kColorItemCount; ++i)
        colors[i] = ColorItems()[i].Default;
    return colors;
}

TColorSet ColorsOf(const TPhotoFields& fields, const TPhotoControlValues& controls)
{
    TColorSet colors {};
    for (int i = 0; i < kColorItemCount; ++i) {
        const TColorItem& item = ColorItems()[i];
        colors[i] = item.Field ? fields.*item.Field : controls.*item.Control;
    }
    return colors;
}

void PutColors(const TColorSet& colors, TPhotoFields& fields, TPhotoControlValues& controls)
{
    for (int i = 0; i < kColorItemCount; ++i) {
        const TColorItem& item = ColorItems()[i];
        (item.Field ? fields.*item.Field : controls.*item.Control) = colors[i] & 0x00FFFFFF;
    }
}

int SheetOfColorItem(int item, int current)
{
    if (item >= 0 && item <= 12)
        return 0;
    if (item >= 13 && item <= 24)
        return 1;
    return current;
}

TPanelRects ArrangeLabelPanels(int pos, QSize area, const TPanelSizes& s, int m)
{
    const int W = area.width(), H = area.height();
    const int h1 = std::max(s[plGname].height(), s[plNum].height());
    const int d = std::abs(s[plGname].height() - s[plNum].height());
    const int h2 = std::max(s[plMstate].height(), s[plClock].height());
    // The shorter of name and count sits |d| lower, so that their bottoms line up.
    const auto lineTops = [&](int tallTop, int& gnameTop, int& numTop) {
        gnameTop = tallTop + (s[plGname].height() < h1 ? d : 0);
        numTop = tallTop + (s[plNum].height() < h1 ? d : 0);
    };
    TPanelRects r;
    int gTop = 0, nTop = 0;
    const bool top = pos == 0 || pos == 2;
    const bool left = pos == 0 || pos == 1;
    // Picture group.
    if (top) {
        lineTops(m, gTop, nTop);
        const int dateTop = h1 + m;
        if (left) {
            r[plGname] = QRect(QPoint(m, gTop), s[plGname]);
            r[plNum] = QRect(QPoint(s[plGname].width() + m, nTop), s[plNum]);
            r[plDate] = QRect(QPoint(m, dateTop), s[plDate]);
        } else {
            r[plGname] = QRect(QPoint(W - (s[plGname].width() + s[plNum].width() + m), gTop), s[plGname]);
            r[plNum] = QRect(QPoint(W - (s[plNum].width() + m), nTop), s[plNum]);
            r[plDate] = QRect(QPoint(W - (s[plDate].width() + m), dateTop), s[plDate]);
        }
    } else {
        const int dateTop = H - (s[plDate].height() + m);
        if (left) {
            lineTops(H - (s[plDate].height() + h1 + m), gTop, nTop);
            r[plGname] = QRect(QPoint(m, gTop), s[plGname]);
            r[plNum] = QRect(QPoint(s[plGname].width() + m, nTop), s[plNum]);
            r[plDate] = QRect(QPoint(m, dateTop), s[plDate]);
        } else {
            // Each of name and count stands on the date by its own height.
            r[plGname] = QRect(QPoint(W - (s[plGname].width() + s[plNum].width() + m),
                                      H - (s[plGname].height() + s[plDate].height() + m)),
                               s[plGname]);
            r[plNum] = QRect(QPoint(W - (s[plNum].width() + m), H - (s[plNum].height() + s[plDate].height() + m)),
                             s[plNum]);
            r[plDate] = QRect(QPoint(W - (s[plDate].width() + m), dateTop), s[plDate]);
        }
    }
    // Music group, in the opposite corner.
    if (top) {
        const int stateTop = H - (h2 + m);
        const int titleTop = H - (s[plMnameP].height() + h2 + m);
        if (left) {
            r[plMnameP] = QRect(QPoint(W - (s[plMnameP].width() + m), titleTop), s[plMnameP]);
            r[plMstate] = QRect(QPoint(W - (s[plMstate].width() + s[plClock].width() + m), stateTop), s[plMstate]);
            r[plClock] = QRect(QPoint(W - (s[plClock].width() + m), stateTop), s[plClock]);
        } else {
            r[plMnameP] = QRect(QPoint(m, titleTop), s[plMnameP]);
            r[plMstate] = QRect(QPoint(m, stateTop), s[plMstate]);
            r[plClock] = QRect(QPoint(s[plMstate].width() + m, stateTop), s[plClock]);
        }
    } else {
        const int stateTop = s[plMnameP].height() + m;
        if (left) {
            r[plMnameP] = QRect(QPoint(W - (s[plMnameP].width() + m), m), s[plMnameP]);
            r[plMstate] = QRect(QPoint(W - (s[plMstate].width() + s[plClock].width() + m), stateTop), s[plMstate]);
            r[plClock] = QRect(QPoint(W - (s[plClock].width() + m), stateTop), s[plClock]);
        } else {
            r[plMnameP] = QRect(QPoint(m, m), s[plMnameP]);
            r[plMstate] = QRect(QPoint(m, stateTop), s[plMstate]);
            r[plClock] = QRect(QPoint(s[plMstate].width() + m, stateTop), s[plClock]);
        }
    }
    return r;
}

namespace {

// a × (b / c) in double precision, truncated.
int Scaled(int a, int b, int c)
{
    return static_cast<int>(a * (static_cast<double>(b) / c));
}

} // namespace

QSize StandPictureSize(QSize picture, QSize panel)
{
    const int W = picture.width(), H = picture.height(), CW = panel.width(), CH = panel.height();
    if (W <= 0 || H <= 0)
        return {};
    int w = 0, h = 0;
    if (H > W) {
        h = CH - 20;
        w = Scaled(W, h, H);
        if (w > CW) {
            w = CW - 20;
            h = Scaled(H, w, W);
        }
    } else {
        w = CW - 20;
        h = Scaled(H, w, W);
        if (h > CH) {
            h = CH - 20;
            w = Scaled(W, h, H);
        }
    }
    return QSize(std::max(w, 0), std::max(h, 0));
}

QSize ThumbPictureSize(QSize picture, QSize box)
{
    const int W = picture.width(), H = picture.height();
    if (W <= 0 || H <= 0)
        return {};
    int w = 0, h = 0;
    if (H > W) {
        h = box.height();
        w = Scaled(W, h, H);
        if (w > box.width()) {
            w = box.width();
            h = Scaled(H, w, W);
        }
    } else {
        w = box.width();
        h = Scaled(H, w, W);
        if (h > box.height()) {
            h = box.height();
            w = Scaled(W, h, H);
        }
    }
    return QSize(w, h);
}

bool TColorEdits::Apply(int item)
{
    if (!ColorChosen || item < 0 || item >= kColorItemCount)
        return false;
    undo_ = TUndo {item, Colors[item]};
    Colors[item] = Chosen & 0x00FFFFFF;
    return true;
}

std::optional<int> TColorEdits::Undo()
{
    if (!undo_)
        return std::nullopt;
    const TUndo u = *undo_;
    undo_.reset();
    Colors[u.Item] = u.Color;
    return u.Item;
}

} // namespace lumadesk
