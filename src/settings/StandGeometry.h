#pragma once
// Geometry of the main window's display, as plain functions of explicit inputs: the frame styles
// and their allowance, the standard size, the target size of a render, zoom, the sizing and
// placement of the photo-stand window around its picture, the monitor corners, the start-up
// window and the layout of the picture surface.
//
// Rectangles are QRect (left, top, width, height) in screen coordinates unless said otherwise;
// "the monitor" is always the full bounds of the monitor that holds the window (never its work
// area). Every size a render produces is at least 1 x 1, and nothing here divides by zero.
#include "settings/PhotoSettings.h"

#include <QPoint>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumadesk {

// ---- Frame styles ------------------------------------------------------------------------------

// Frame width and mat of the two photo styles.
inline constexpr int PhotoFrameWidth = 1;
inline constexpr int WhiteFrameMargin = 12;
inline constexpr int NoFrameMargin = 0;

// What a style sets: whether the window follows the picture, the frame width (texture pixels on
// each side) and the mat between frame and picture.
struct TFrameStyle {
    bool StyleApplied = false;
    int FrameWidth = 0;
    int StyleMargin = 0;
    bool operator==(const TFrameStyle&) const = default;
};

// Fit: the frame setting and no mat; mat: the frame and mat settings; white edge: 1 and 12;
// no edge: 1 and 0. No style ticked (TStandStyle::None) leaves everything at zero and not applied.
TFrameStyle FrameStyleOf(TStandStyle Style, int FFrameSize, int FStandMargin);

// The pixels the frame takes on both sides together, without the mat: 2 (fw + 2) for a textured
// frame (its tiled bevel takes 2 more pixels on each side), 2 for the 1-pixel photo edge, 0 for
// none.
int FrameEdge(int FrameWidth);
// The frame allowance F: FrameEdge plus the mat on both sides. Window = picture + F.
int FrameAllowance(int FrameWidth, int StyleMargin);

// ---- Standard size -----------------------------------------------------------------------------

struct TStandardSize {
    int StandardLongSide = 0;
    int StandardShortSide = 0; // also FStandardShortSize
    int FMinLongSize = 0;      // the smallest window long side zoom out may reach
    bool operator==(const TStandardSize&) const = default;
};

// The short side keeps 3:4 for the picture inside a frame of FFrameSize: with b = frame + 2,
// short = Trunc(max(long - 2b, 10) x 0.75) + 2b; the smallest long side is
// max(2 (b + mat) + 60, 136). Defaults 328, 12, 24 give 328, 253, 136.
TStandardSize CalcStandardSize(int FStanderdLongSize, int FFrameSize, int FStandMargin);

// The standard size a stand may take inside a monitor's WorkArea: the long side is at most the
// work area's shorter side, so that the standard window fits either way up, and at least
// FMinLongSize; an empty WorkArea (no monitor known) leaves FStanderdLongSize as it is. The
// stored value itself is not changed: on a larger monitor it applies again.
TStandardSize StandardSizeWithin(int FStanderdLongSize, int FFrameSize, int FStandMargin, QSize WorkArea);

// ---- Target size of a render -------------------------------------------------------------------

// The size a render resamples the picture to, and the scale s = ScaleNumerator / ScaleDenominator
// (a fitted side over the picture's side) that chooses between shrinking, copying and enlarging.
struct TTargetSize {
    int Width = 1;
    int Height = 1;
    std::int64_t ScaleNumerator = 1;
    std::int64_t ScaleDenominator = 1;

    // -1 shrink (s < 1), 0 same size (s = 1), 1 enlarge (s > 1); exact.
    int CompareScaleToOne() const;
    double Scale() const { return double(ScaleNumerator) / double(ScaleDenominator); }
    QSize Size() const { return QSize(Width, Height); }
    bool operator==(const TTargetSize&) const = default;
};

// Fits a Width x Height picture inside Area: a portrait picture (higher than wide) takes the
// area's height unless its width would then exceed the area's, a landscape or square one the
// area's width unless its height would exceed the area's; the other side is Trunc(side x s).
// Area sides below 1 count as 1, and so does a truncated side of 0. Throws
// std::invalid_argument for a picture without pixels.
TTargetSize FitInside(int Width, int Height, QSize Area);

// Full-screen layout inputs. MonitorSize is MW x MH; NavigatorLeft and NavigatorWidth are the
// left and width of the visible navigator list panel (the folder list's with the strip on).
struct TFullScreenLayout {
    QSize MonitorSize;
    bool NavigatorShown = false;   // pmnNaviP
    bool ThumbStripShown = false;  // pmnThumb
    int ThumbLayout = 1;           // FThumbLayout: 1 strip on top of the list column, 0 beside
    int NavigatorLeft = 0;
    int NavigatorWidth = 0;        // LW
    bool SlideshowRunning = false; // TimerP enabled
    int SlideMargin = 0;           // FSlideMargin, used only while a slideshow runs
};

// The area a full-screen picture is fitted into, by navigator, strip and slideshow margin.
// The thumbnail-strip rows ignore the slideshow margin. Sides below 1 count as 1.
QSize FullScreenArea(const TFullScreenLayout& Layout);

// Photo-stand inputs of a render.
struct TStandFit {
    bool StyleApplied = true;
    int FrameWidth = 0;
    int StyleMargin = 0;
    // The requested window size is the reference while any of the three is set; otherwise the
    // remembered window size is.
    bool ZoomRequest = false;
    bool StandardRequest = false;
    bool KeepWantSize = false;
    int WantWidth = 0;
    int WantHeight = 0;
    int StandWindowWidth = 0;
    int StandWindowHeight = 0;
    // Used only while no style is applied (the first render of the start-up).
    int StandardLongSide = 0;
    int StandardShortSide = 0;
};

// The picture's long side is the window's long side L less the frame allowance, at least 1; the
// short side follows the picture. While no style is applied, the short side is further limited
// to the standard proportions: Trunc(StandardShortSide x L / StandardLongSide) - F.
// The caller then clears ZoomRequest and StandardRequest (KeepWantSize stays).
TTargetSize StandTargetSize(int Width, int Height, const TStandFit& Fit);

// Everything a render's size depends on.
struct TDisplayState {
    bool Maximised = false;        // full screen or actual size
    bool OriginalSizeMode = false; // actual size (maximised too)
    TFullScreenLayout FullScreen;
    TStandFit Stand;
};

// The target size of a render: the picture's own size (s = 1) in actual size, fitted inside
// FullScreenArea when maximised, StandTargetSize in the photo-stand window.
TTargetSize DisplayTargetSize(QSize Picture, const TDisplayState& State);

// ---- Zoom, standard size and style changes -----------------------------------------------------

// A requested window size (what the render takes as its reference), or a refusal.
struct TWantSize {
    bool Accepted = false;
    int WantWidth = 0;
    int WantHeight = 0;
    bool operator==(const TWantSize&) const = default;
};

// The displayed picture grown by 5 % (Trunc(side x 105 / 100)) plus the frame allowance.
// Refused when the larger side would exceed the monitor's height, or the window the monitor's
// width, so the window always fits whichever way the next picture is turned.
TWantSize ZoomIn(QSize Displayed, int FrameAllowance, QSize MonitorSize);
// The displayed picture shrunk by 5 % (Trunc(side x 100 / 105)) plus the frame allowance.
// Refused when the larger side would be below FMinLongSize (equal is accepted).
TWantSize ZoomOut(QSize Displayed, int FrameAllowance, int FMinLongSize);

// Standard size: the standard long side along the displayed picture's long side (portrait when
// higher than wide), the standard short side across it. Always accepted.
TWantSize StandardWantSize(QSize Displayed, const TStandardSize& Standard);

// A style change keeps the window's long side: portrait pictures keep the window height, square
// ones ask the window width for both sides, landscape ones keep the window width; the other side
// is the picture's plus FrameEdge of the new frame width. Refused when nothing is displayed.
TWantSize FrameStyleWantSize(QSize Displayed, QSize Window, int FrameWidth);

// ---- Frame controls ----------------------------------------------------------------------------

// ScrollBox1 inside the window: a textured frame insets it by the frame width and gives it a
// tiled bevel with a lowered inner edge; the photo edge insets it by 1 without bevel (raised
// inner edge); no frame fills the window. Bounds are in window coordinates.
struct TScrollBoxLayout {
    QRect Bounds;
    bool Tiled = false;
    bool operator==(const TScrollBoxLayout&) const = default;
};
TScrollBoxLayout ScrollBoxLayout(QSize Window, int FrameWidth);

// The window around a Displayed picture and the controls in it. Bevel1 (the mat's outline, in
// ScrollBox1 coordinates) shows only in the mat style with a textured frame.
struct TFrameLayout {
    QSize Window;
    TScrollBoxLayout ScrollBox;
    bool BevelVisible = false;
    QRect BevelBounds;
    bool operator==(const TFrameLayout&) const = default;
};
TFrameLayout FrameLayout(QSize Displayed, int FrameWidth, int StyleMargin, bool MatStyle);

// ---- Corners -----------------------------------------------------------------------------------

// CornerIndex: 0 none, 1 left-top, 2 left-bottom, 3 right-top, 4 right-bottom.
enum TCorner { CornerNone = 0, CornerLeftTop = 1, CornerLeftBottom = 2, CornerRightTop = 3, CornerRightBottom = 4 };

// The corner the window touches, tested in the order 1..4 with the last match kept (so a window
// as large as the monitor is 4); 0 when none.
int DetectCornerPosition(const QRect& Window, const QRect& Monitor);
// The window moved into corner CornerIndex (size kept); unchanged for 0 or an unknown index.
QRect RestoreCornerPosition(int CornerIndex, const QRect& Window, const QRect& Monitor);

// ---- Fitting the photo-stand window ------------------------------------------------------------

// FitFormToPicture: the window around the Displayed picture, placed so that it keeps its
// distance to the nearer monitor edges (by the quadrant of its position before the resize) and
// stays in the corner it touched.
struct TFitForm {
    QRect Window;       // final bounds; StandWindowWidth/Height := its size
    TFrameLayout Frame; // ScrollBox1 and Bevel1
    int CornerIndex = 0;
    int RightGap = 0;   // window's right edge to the monitor's, before the resize
    int BottomGap = 0;
    bool operator==(const TFitForm&) const = default;
};
TFitForm FitFormToPicture(const QRect& Window, const QRect& Monitor, QSize Displayed, int FrameWidth,
                          int StyleMargin, bool MatStyle);
// The same placement by gaps and a corner kept from earlier: the photo-stand window coming back
// from full screen or actual size keeps the distances it had to the monitor edges when it left,
// whatever size the picture shown meanwhile turned it to. Window is where it stands now.
TFitForm FitFormToPictureAtGaps(const QRect& Window, const QRect& Monitor, QSize Displayed, int FrameWidth,
                                int StyleMargin, bool MatStyle, int RightGap, int BottomGap, int CornerIndex);

// ---- Start-up ------------------------------------------------------------------------------------

// A window whose stored top (left) lies above (left of) its monitor or more than the monitor's
// height (width) below (right of) its top (left) goes to the monitor's top (left).
QRect KeepOnMonitorAtStart(const QRect& Window, const QRect& Monitor);

// A window whose bottom-right corner lies in none of the work areas, moved left and up as little
// as it takes to end inside the work area that holds (or is nearest to) its top-left corner,
// never past that area's left and top edges. A window reaching onto a neighbouring monitor
// stays where it is.
QRect KeepFarCornerOnScreen(const QRect& Window, const std::vector<QRect>& WorkAreas);

// A stand window of this size can be kept: at least 50 x 50 and strictly smaller than the
// monitor on both sides.
bool StandWindowFits(QSize Window, QSize MonitorSize);

// The start-up window with a picture: the remembered size turned to the picture's orientation
// when it fits (StandWindowFits) as it was stored and turned; otherwise the standard size turned
// the same way, moved to the monitor's top-left. Turned, a window must still fit: it would
// otherwise reach beyond the monitor.
struct TStartWindow {
    QSize Size;
    bool MoveToMonitorTopLeft = false;
    bool operator==(const TStartWindow&) const = default;
};
TStartWindow StartWindowSize(QSize Window, QSize MonitorSize, QSize Displayed, const TStandardSize& Standard);

// The window size the first render of the start-up is made for, before the picture's
// orientation is known: the remembered size when it fits either way round, else the standard
// size. A remembered size that can never be the window is never rendered for (a stored width
// of 32767 would make a picture of gigabytes).
QSize StartRenderSize(QSize Window, QSize MonitorSize, const TStandardSize& Standard);

// The start-up window without a picture: the standard size, landscape, in the monitor's
// bottom-right corner.
QRect StartWindowWithoutPicture(const TStandardSize& Standard, const QRect& Monitor);

// ---- Picture surface -----------------------------------------------------------------------------

// Where PaintBox1 goes inside ScrollBox1 (client coordinates): aligned to the whole client area,
// or at Bounds; in actual size the scroll positions go back to 0 first.
struct TPaintBoxLayout {
    bool AlignClient = false;
    QRect Bounds;
    bool ResetScroll = false;
    bool operator==(const TPaintBoxLayout&) const = default;
};
TPaintBoxLayout LayoutPaintBox(const TDisplayState& State, QSize DisplayBitmap, QSize ScrollBoxClient);

// Top-left of a Bitmap centred in Box; odd differences drop the half pixel toward zero, so a
// bitmap larger than the box gets a negative offset ((-5) / 2 = -2).
QPoint CenterOffset(QSize Box, QSize Bitmap);

// ---- Dialogs ---------------------------------------------------------------------------------------

// Top-left of a dialog of size Dialog centred on Monitor; a dialog larger than the monitor keeps
// its top-left corner (and so its title bar) on it.
QPoint CentredDialogPosition(const QRect& Monitor, QSize Dialog);

// Where a dialog of its own size Design goes in Area (a monitor's work area), given the window
// manager's frame around it: Design where the framed dialog fits, else shrunk to what fits, at
// least 1 x 1; centred, with its frame's top-left corner on the area.
struct TDialogPlace {
    QPoint Position; // the frame's top-left corner
    QSize Size;      // the dialog without its frame
    bool operator==(const TDialogPlace&) const = default;
};
TDialogPlace FittedDialogPlace(QSize Design, const QMargins& Frame, const QRect& Area);

} // namespace lumadesk
