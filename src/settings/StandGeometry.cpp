#include "settings/StandGeometry.h"

#include "components/Numbers.h"
#include "platform/Monitors.h"

#include <algorithm>
#include <stdexcept>

namespace lumadesk {

namespace {

int AtLeast1(std::int64_t value)
{
    return value < 1 ? 1 : static_cast<int>(std::min<std::int64_t>(value, INT32_MAX));
}

bool IsPortrait(int width, int height)
{
    return height > width;
}

// Picture side x Numerator / Denominator, truncated, at least 1.
int ScaledSide(int side, std::int64_t numerator, std::int64_t denominator)
{
    return AtLeast1(TruncMul(side, numerator, denominator));
}

// The picture with its width set to `width` and the height following.
TTargetSize ByWidth(int W, int H, int width)
{
    return TTargetSize{width, ScaledSide(H, width, W), width, W};
}

// The picture with its height set to `height` and the width following.
TTargetSize ByHeight(int W, int H, int height)
{
    return TTargetSize{ScaledSide(W, height, H), height, height, H};
}

void CheckPicture(int W, int H)
{
    if (W < 1 || H < 1)
        throw std::invalid_argument("target size: the picture has no pixels");
}

} // namespace

// ---- Frame styles ------------------------------------------------------------------------------

TFrameStyle FrameStyleOf(TStandStyle Style, int FFrameSize, int FStandMargin)
{
    switch (Style) {
    case TStandStyle::MarginFit:
        return {true, FFrameSize, FStandMargin};
    case TStandStyle::Fit:
        return {true, FFrameSize, 0};
    case TStandStyle::WhiteFrame:
        return {true, PhotoFrameWidth, WhiteFrameMargin};
    case TStandStyle::NonFrame:
        return {true, PhotoFrameWidth, NoFrameMargin};
    case TStandStyle::None:
        break;
    }
    return {};
}

int FrameEdge(int FrameWidth)
{
    if (FrameWidth > 1)
        return 2 * (FrameWidth + 2);
    return FrameWidth == 1 ? 2 : 0;
}

int FrameAllowance(int FrameWidth, int StyleMargin)
{
    return FrameEdge(FrameWidth) + 2 * StyleMargin;
}

// ---- Standard size -----------------------------------------------------------------------------

TStandardSize CalcStandardSize(int FStanderdLongSize, int FFrameSize, int FStandMargin)
{
    const int b = FFrameSize + 2;
    const std::int64_t inner = std::max(FStanderdLongSize - 2 * b, 10);
    TStandardSize s;
    s.StandardShortSide = static_cast<int>(TruncMul(inner, 3, 4)) + 2 * b; // x 0.75
    s.StandardLongSide = FStanderdLongSize;
    s.FMinLongSize = std::max((b + FStandMargin) * 2 + 60, 136);
    return s;
}

TStandardSize StandardSizeWithin(int FStanderdLongSize, int FFrameSize, int FStandMargin, QSize WorkArea)
{
    int longSide = FStanderdLongSize;
    if (!WorkArea.isEmpty()) {
        const int needed = CalcStandardSize(FStanderdLongSize, FFrameSize, FStandMargin).FMinLongSize;
        longSide = std::min(longSide, std::max(std::min(WorkArea.width(), WorkArea.height()), needed));
    }
    return CalcStandardSize(longSide, FFrameSize, FStandMargin);
}

// ---- Target size -------------------------------------------------------------------------------

int TTargetSize::CompareScaleToOne() const
{
    // The denominator is a picture side, always positive.
    if (ScaleNumerator < ScaleDenominator)
        return -1;
    return ScaleNumerator > ScaleDenominator ? 1 : 0;
}

TTargetSize FitInside(int Width, int Height, QSize Area)
{
    CheckPicture(Width, Height);
    const int A = AtLeast1(Area.width());
    const int B = AtLeast1(Area.height());
    if (IsPortrait(Width, Height)) {
        const TTargetSize t = ByHeight(Width, Height, B);
        return t.Width > A ? ByWidth(Width, Height, A) : t;
    }
    const TTargetSize t = ByWidth(Width, Height, A);
    return t.Height > B ? ByHeight(Width, Height, B) : t;
}

QSize FullScreenArea(const TFullScreenLayout& L)
{
    const int MW = L.MonitorSize.width();
    const int MH = L.MonitorSize.height();
    const int LW = L.NavigatorWidth;
    const int SM = L.SlideshowRunning ? L.SlideMargin : 0;
    std::int64_t a = 0, b = 0;
    if (L.NavigatorShown && L.ThumbStripShown) {
        if (L.ThumbLayout != 0) {
            a = LW;
            b = std::int64_t(MH) - 238 - 9;
        } else {
            a = std::int64_t(MW) - LW - 9 - 4;
            b = MH;
        }
    } else if (L.NavigatorShown) {
        a = std::int64_t(MW) - 2 * std::int64_t(SM) - LW - 9 - 4;
        b = std::int64_t(MH) - 2 * std::int64_t(SM);
    } else {
        a = std::int64_t(MW) - 2 * std::int64_t(SM);
        b = std::int64_t(MH) - 2 * std::int64_t(SM);
    }
    return QSize(AtLeast1(a), AtLeast1(b));
}

TTargetSize StandTargetSize(int Width, int Height, const TStandFit& Fit)
{
    CheckPicture(Width, Height);
    const bool requested = Fit.ZoomRequest || Fit.StandardRequest || Fit.KeepWantSize;
    const int L = requested ? std::max(Fit.WantHeight, Fit.WantWidth)
                            : std::max(Fit.StandWindowHeight, Fit.StandWindowWidth);
    const int F = FrameAllowance(Fit.FrameWidth, Fit.StyleMargin);
    const int I = AtLeast1(std::int64_t(L) - F);
    const bool portrait = IsPortrait(Width, Height);
    TTargetSize t = portrait ? ByHeight(Width, Height, I) : ByWidth(Width, Height, I);
    if (Fit.StyleApplied || Fit.StandardLongSide < 1)
        return t;
    // Not laid out yet: the window keeps the standard proportions, so the short side is limited.
    const std::int64_t S = TruncMul(Fit.StandardShortSide, L, Fit.StandardLongSide);
    const int shortLimit = AtLeast1(S - F);
    if (portrait && t.Width > shortLimit)
        t = ByWidth(Width, Height, shortLimit);
    else if (!portrait && t.Height > shortLimit)
        t = ByHeight(Width, Height, shortLimit);
    return t;
}

TTargetSize DisplayTargetSize(QSize Picture, const TDisplayState& State)
{
    const int W = Picture.width();
    const int H = Picture.height();
    CheckPicture(W, H);
    if (State.Maximised && State.OriginalSizeMode)
        return TTargetSize{W, H, 1, 1};
    if (State.Maximised)
        return FitInside(W, H, FullScreenArea(State.FullScreen));
    return StandTargetSize(W, H, State.Stand);
}

// ---- Zoom, standard size and style changes -----------------------------------------------------

TWantSize ZoomIn(QSize Displayed, int FrameAllowance, QSize MonitorSize)
{
    const std::int64_t w = TruncMul(Displayed.width(), 105, 100) + FrameAllowance;
    const std::int64_t h = TruncMul(Displayed.height(), 105, 100) + FrameAllowance;
    if (std::max(w, h) > MonitorSize.height() || w > MonitorSize.width())
        return {};
    return {true, static_cast<int>(w), static_cast<int>(h)};
}

TWantSize ZoomOut(QSize Displayed, int FrameAllowance, int FMinLongSize)
{
    const std::int64_t w = TruncMul(Displayed.width(), 100, 105) + FrameAllowance;
    const std::int64_t h = TruncMul(Displayed.height(), 100, 105) + FrameAllowance;
    if (std::max(w, h) < FMinLongSize)
        return {};
    return {true, static_cast<int>(w), static_cast<int>(h)};
}

TWantSize StandardWantSize(QSize Displayed, const TStandardSize& Standard)
{
    if (IsPortrait(Displayed.width(), Displayed.height()))
        return {true, Standard.StandardShortSide, Standard.StandardLongSide};
    return {true, Standard.StandardLongSide, Standard.StandardShortSide};
}

TWantSize FrameStyleWantSize(QSize Displayed, QSize Window, int FrameWidth)
{
    const int Dw = Displayed.width();
    const int Dh = Displayed.height();
    if (Dw <= 0 || Dh <= 0)
        return {};
    const int E = FrameEdge(FrameWidth);
    if (Dh > Dw)
        return {true, Dw + E, Window.height()};
    if (Dh == Dw)
        return {true, Window.width(), Window.width()};
    return {true, Window.width(), Dh + E};
}

// ---- Frame controls ----------------------------------------------------------------------------

TScrollBoxLayout ScrollBoxLayout(QSize Window, int FrameWidth)
{
    const int w = Window.width();
    const int h = Window.height();
    if (FrameWidth > 1)
        return {QRect(FrameWidth, FrameWidth, w - 2 * FrameWidth, h - 2 * FrameWidth), true};
    if (FrameWidth == 1)
        return {QRect(1, 1, w - 2, h - 2), false};
    return {QRect(0, 0, w, h), false};
}

TFrameLayout FrameLayout(QSize Displayed, int FrameWidth, int StyleMargin, bool MatStyle)
{
    const int F = FrameAllowance(FrameWidth, StyleMargin);
    TFrameLayout layout;
    layout.Window = QSize(Displayed.width() + F, Displayed.height() + F);
    layout.ScrollBox = ScrollBoxLayout(layout.Window, FrameWidth);
    if (FrameWidth > 1 && MatStyle) {
        layout.BevelVisible = true;
        layout.BevelBounds =
            QRect(StyleMargin - 1, StyleMargin - 1, Displayed.width() + 2, Displayed.height() + 2);
    }
    return layout;
}

// ---- Corners -----------------------------------------------------------------------------------

int DetectCornerPosition(const QRect& Window, const QRect& Monitor)
{
    const int x = Window.left() - Monitor.left();
    const int y = Window.top() - Monitor.top();
    const int bottom = Monitor.height() - Window.height();
    const int right = Monitor.width() - Window.width();
    int corner = CornerNone;
    if (y == 0 && x == 0)
        corner = CornerLeftTop;
    if (y == bottom && x == 0)
        corner = CornerLeftBottom;
    if (y == 0 && x == right)
        corner = CornerRightTop;
    if (y == bottom && x == right)
        corner = CornerRightBottom;
    return corner;
}

QRect RestoreCornerPosition(int CornerIndex, const QRect& Window, const QRect& Monitor)
{
    const int left = Monitor.left();
    const int top = Monitor.top();
    const int right = Monitor.left() + Monitor.width() - Window.width();
    const int bottom = Monitor.top() + Monitor.height() - Window.height();
    switch (CornerIndex) {
    case CornerLeftTop:
        return QRect(QPoint(left, top), Window.size());
    case CornerLeftBottom:
        return QRect(QPoint(left, bottom), Window.size());
    case CornerRightTop:
        return QRect(QPoint(right, top), Window.size());
    case CornerRightBottom:
        return QRect(QPoint(right, bottom), Window.size());
    default:
        return Window;
    }
}

// ---- Fitting the photo-stand window ------------------------------------------------------------

TFitForm FitFormToPicture(const QRect& Window, const QRect& Monitor, QSize Displayed, int FrameWidth,
                          int StyleMargin, bool MatStyle)
{
    // A window whose top-left lies above or left of its monitor comes onto it first.
    QRect old = Window;
    if (old.top() - Monitor.top() < 0)
        old.moveTop(Monitor.top());
    if (old.left() - Monitor.left() < 0)
        old.moveLeft(Monitor.left());
    const int rightGap = Monitor.width() - (old.left() - Monitor.left() + old.width());
    const int bottomGap = Monitor.height() - (old.top() - Monitor.top() + old.height());
    return FitFormToPictureAtGaps(old, Monitor, Displayed, FrameWidth, StyleMargin, MatStyle, rightGap, bottomGap,
                                  DetectCornerPosition(old, Monitor));
}

TFitForm FitFormToPictureAtGaps(const QRect& Window, const QRect& Monitor, QSize Displayed, int FrameWidth,
                                int StyleMargin, bool MatStyle, int RightGap, int BottomGap, int CornerIndex)
{
    const int ML = Monitor.left(), MT = Monitor.top();
    const int MW = Monitor.width(), MH = Monitor.height();
    TFitForm fit;
    const QRect old = Window;
    const int x = old.left() - ML;
    const int y = old.top() - MT;
    fit.RightGap = RightGap;
    fit.BottomGap = BottomGap;
    fit.CornerIndex = CornerIndex;

    fit.Frame = FrameLayout(Displayed, FrameWidth, StyleMargin, MatStyle);
    const int w = fit.Frame.Window.width();
    const int h = fit.Frame.Window.height();
    const int R = fit.RightGap;
    const int B = fit.BottomGap;

    // Keep the gap to the nearer edges: the right one when the window lies nearer the right edge,
    // the bottom one when it lies nearer the bottom.
    auto keepRightGap = [&] {
        int nx = std::max(MW - w - R, 0);
        if (nx + w > MW)
            nx = MW - w;
        return nx;
    };
    auto keepBottomGap = [&] {
        int ny = std::max(MH - h - B, 0);
        if (ny + h > MH)
            ny = MH - h;
        return ny;
    };
    QRect placed;
    if (x < R && y > B) {
        placed = QRect(old.left(), MT + keepBottomGap(), w, h);
    } else if (x > R && y < B) {
        placed = QRect(ML + keepRightGap(), old.top(), w, h);
    } else if (x > R && y > B) {
        placed = QRect(ML + keepRightGap(), MT + keepBottomGap(), w, h);
    } else {
        int nx = std::max(x, 0);
        int ny = std::max(y, 0);
        if (nx + w > MW)
            nx = MW - w;
        if (ny + h > MH)
            ny = MH - h;
        placed = QRect(ML + nx, MT + ny, w, h);
    }
    fit.Window = RestoreCornerPosition(fit.CornerIndex, placed, Monitor);
    return fit;
}

// ---- Start-up ------------------------------------------------------------------------------------

QRect KeepOnMonitorAtStart(const QRect& Window, const QRect& Monitor)
{
    QRect r = Window;
    const int y = Window.top() - Monitor.top();
    const int x = Window.left() - Monitor.left();
    if (y < 0 || y > Monitor.height())
        r.moveTop(Monitor.top());
    if (x < 0 || x > Monitor.width())
        r.moveLeft(Monitor.left());
    return r;
}

QRect KeepFarCornerOnScreen(const QRect& Window, const std::vector<QRect>& WorkAreas)
{
    const QPoint farCorner = Window.bottomRight();
    for (const QRect& area : WorkAreas)
        if (area.contains(farCorner))
            return Window;
    const int home = NearestMonitor(WorkAreas, Window.topLeft());
    if (home < 0)
        return Window;
    const QRect& area = WorkAreas[static_cast<std::size_t>(home)];
    QRect r = Window;
    // QRect's right and bottom are inclusive: the edges one past them are compared.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.left() + area.width() - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.top() + area.height() - r.height())));
    return r;
}

bool StandWindowFits(QSize Window, QSize MonitorSize)
{
    return MonitorSize.height() > Window.height() && MonitorSize.width() > Window.width() && Window.height() >= 50 &&
           Window.width() >= 50;
}

TStartWindow StartWindowSize(QSize Window, QSize MonitorSize, QSize Displayed, const TStandardSize& Standard)
{
    const bool portrait = IsPortrait(Displayed.width(), Displayed.height());
    const int longer = std::max(Window.width(), Window.height());
    const int shorter = std::min(Window.width(), Window.height());
    const QSize turned = portrait ? QSize(shorter, longer) : QSize(longer, shorter);
    if (StandWindowFits(Window, MonitorSize) && StandWindowFits(turned, MonitorSize))
        return {turned, false};
    const int L = Standard.StandardLongSide;
    const int S = Standard.StandardShortSide;
    return {portrait ? QSize(S, L) : QSize(L, S), true};
}

QSize StartRenderSize(QSize Window, QSize MonitorSize, const TStandardSize& Standard)
{
    if (StandWindowFits(Window, MonitorSize) || StandWindowFits(Window.transposed(), MonitorSize))
        return Window;
    return QSize(Standard.StandardLongSide, Standard.StandardShortSide);
}

QRect StartWindowWithoutPicture(const TStandardSize& Standard, const QRect& Monitor)
{
    const QRect window(Monitor.topLeft(), QSize(Standard.StandardLongSide, Standard.StandardShortSide));
    return RestoreCornerPosition(CornerRightBottom, window, Monitor);
}

// ---- Picture surface -----------------------------------------------------------------------------

TPaintBoxLayout LayoutPaintBox(const TDisplayState& State, QSize DisplayBitmap, QSize ScrollBoxClient)
{
    if (!State.Maximised)
        return {true, QRect(), false};
    if (State.OriginalSizeMode)
        return {false,
                QRect(0, 0, std::max(DisplayBitmap.width(), ScrollBoxClient.width()),
                      std::max(DisplayBitmap.height(), ScrollBoxClient.height())),
                true};
    const TFullScreenLayout& L = State.FullScreen;
    const QSize area = FullScreenArea(L);
    if (L.NavigatorShown && L.ThumbStripShown) {
        if (L.ThumbLayout != 0)
            return {false, QRect(QPoint(L.NavigatorLeft, 238), area), false};
        return {false, QRect(QPoint(0, 0), area), false};
    }
    const int SM = L.SlideshowRunning ? L.SlideMargin : 0;
    if (!L.NavigatorShown && !L.SlideshowRunning)
        return {true, QRect(), false};
    return {false, QRect(QPoint(SM, SM), area), false};
}

QPoint CenterOffset(QSize Box, QSize Bitmap)
{
    return QPoint((Box.width() - Bitmap.width()) / 2, (Box.height() - Bitmap.height()) / 2);
}

QPoint CentredDialogPosition(const QRect& Monitor, QSize Dialog)
{
    const QPoint centred = Monitor.topLeft() + CenterOffset(Monitor.size(), Dialog);
    return QPoint(std::max(Monitor.left(), centred.x()), std::max(Monitor.top(), centred.y()));
}

TDialogPlace FittedDialogPlace(QSize Design, const QMargins& Frame, const QRect& Area)
{
    const QSize room = Area.size().shrunkBy(Frame);
    const QSize size = Design.boundedTo(room).expandedTo(QSize(1, 1));
    return TDialogPlace {CentredDialogPosition(Area, size.grownBy(Frame)), size};
}

} // namespace lumadesk
