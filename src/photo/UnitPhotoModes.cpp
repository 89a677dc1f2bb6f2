// The display modes of the main window: the photo-stand window, full screen and actual size.
// Full screen covers the whole monitor that holds the window (its full bounds, not the work area),
// placed by the program itself so that no window manager is needed. Actual size has a caption bar
// that the window manager draws above the client area, so it is a maximised window: the window
// manager fits it, caption bar included, into the monitor's work area; with no window manager it
// keeps the work area it asked for. The photo-stand window's bounds are kept when it is left and
// give its place back when it returns.
#include "photo/PictureSurface.h"
#include "photo/Stepping.h"
#include "photo/UnitPhoto.h"

#include "photo/navigator/Navigator.h"
#include "photo/navigator/SearchDlg.h"
#include "tools/wallpaper/Wallpaper.h"
#include "platform/Menu.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace lumadesk {

namespace {

QSize BitmapSize(const std::shared_ptr<const Bitmap24>& b)
{
    return b ? QSize(b->width(), b->height()) : QSize();
}

} // namespace

void TfrmPhoto::ConnectModeCommands()
{
    pmnMaxMode->OnClick = [this](QObject* Sender) { pmnMaxModeClick(Sender); };
    pmnOriginalMode->OnClick = [this](QObject* Sender) { pmnOriginalModeClick(Sender); };
    pmnPhotoMode->OnClick = [this](QObject* Sender) { pmnPhotoModeClick(Sender); };
}

// ---- Helpers ---------------------------------------------------------------------------------------

void TfrmPhoto::EndTransitionForModeChange()
{
    FFade->Stop();
}

QRect TfrmPhoto::StandBounds() const
{
    if (FDisplayMode == TDisplayMode::Stand)
        return geometry();
    return QRect(ModeSavedLeft, ModeSavedTop, ModeSavedWidth, ModeSavedHeight);
}

void TfrmPhoto::SaveStandGeometry()
{
    const QRect monitor = MonitorBounds();
    // Where the screen shows the stand: right after the stand came back, the window's own idea
    // of its place can still be the one it had before the manager put it there.
    const QRect g = Svc().Windows ? Svc().Windows->PlaceOnScreen(*this) : geometry();
    RightGap = monitor.left() + monitor.width() - (g.left() + g.width());
    BottomGap = monitor.top() + monitor.height() - (g.top() + g.height());
    ModeSavedTop = g.top();
    ModeSavedLeft = g.left();
    ModeSavedHeight = g.height();
    ModeSavedWidth = g.width();
}

// Frameless (photo-stand window, full screen) or with a caption bar (actual size), in the same
// native window. Every other flag (stay on top, click-through) stays as it is.
void TfrmPhoto::SetCaptionBar(bool On)
{
    lumadesk::SetCaptionBar(*this, On);
}

// The picture surface of the actual size: the paint box at max(picture, client), both scroll
// bars at 0, each shown when the picture is larger than the area in its direction. Runs for
// every picture the actual size shows, so the bars always fit the picture on screen.
void TfrmPhoto::ShowActualSizeSurface()
{
    if (!FModeHScroll) {
        FModeHScroll = new QScrollBar(Qt::Horizontal, ScrollBox1);
        FModeHScroll->setObjectName(QStringLiteral("ScrollBox1HorzScrollBar"));
        FModeVScroll = new QScrollBar(Qt::Vertical, ScrollBox1);
        FModeVScroll->setObjectName(QStringLiteral("ScrollBox1VertScrollBar"));
        // Scroll bars, never an edge that steps: they keep the arrow whatever the box shows.
        FModeHScroll->setCursor(Qt::ArrowCursor);
        FModeVScroll->setCursor(Qt::ArrowCursor);
        auto scrolled = [this](int) {
            ScrollBox1->SetScrollPosition(QPoint(FModeHScroll->value(), FModeVScroll->value()));
        };
        connect(FModeHScroll, &QScrollBar::valueChanged, this, scrolled);
        connect(FModeVScroll, &QScrollBar::valueChanged, this, scrolled);
    }
    ScrollBox1->SetScrollPosition(QPoint(0, 0));
    LayoutPaintBox();
    const QSize client = ScrollBox1->ClientSize();
    const QSize content = PaintBox1->size();
    // The bars are decided by the picture: the paint box is never smaller than the area, and a
    // picture that fits needs no bar even when the other bar takes some of the area's room.
    const QSize picture = BitmapSize(FDisplayBitmap);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool horz = picture.width() > client.width();
    bool vert = picture.height() > client.height();
    // A bar takes room from the other direction.
    horz = horz || (vert && picture.width() > client.width() - extent);
    vert = vert || (horz && picture.height() > client.height() - extent);
    const int visibleW = client.width() - (vert ? extent : 0);
    const int visibleH = client.height() - (horz ? extent : 0);
    for (QScrollBar* bar : {FModeHScroll, FModeVScroll}) {
        const QSignalBlocker block(bar);
        bar->setValue(0);
    }
    FModeHScroll->setRange(0, horz ? std::max(0, content.width() - visibleW) : 0);
    FModeHScroll->setPageStep(std::max(1, visibleW));
    FModeVScroll->setRange(0, vert ? std::max(0, content.height() - visibleH) : 0);
    FModeVScroll->setPageStep(std::max(1, visibleH));
    FModeHScroll->setGeometry(0, ScrollBox1->height() - extent, visibleW, extent);
    FModeVScroll->setGeometry(ScrollBox1->width() - extent, 0, extent, visibleH);
    FModeHScroll->setVisible(horz);
    FModeVScroll->setVisible(vert);
    FModeHScroll->raise();
    FModeVScroll->raise();
}

void TfrmPhoto::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FDisplayMode != TDisplayMode::ActualSize || ScrollBox1->geometry() == rect())
        return;
    ScrollBox1->setGeometry(rect());
    ShowActualSizeSurface();
    UpdateLabels(this);
}

QSize TfrmPhoto::ScrollBoxClientSize() const
{
    QSize size = ScrollBox1->ClientSize();
    if (FModeVScroll && !FModeVScroll->isHidden())
        size.rwidth() -= FModeVScroll->width();
    if (FModeHScroll && !FModeHScroll->isHidden())
        size.rheight() -= FModeHScroll->height();
    return size.expandedTo(QSize(0, 0));
}

void TfrmPhoto::HideModeScrollBars()
{
    if (FModeHScroll) {
        FModeHScroll->hide();
        FModeVScroll->hide();
    }
    ScrollBox1->SetScrollPosition(QPoint(0, 0));
}

void TfrmPhoto::CloseToolDialogs()
{
    if (FWallpaper && FWallpaper->DialogShowing())
        FWallpaper->CloseDialog();
    if (SearchDlg && SearchDlg->isVisible())
        SearchDlg->close();
}

// The wallpaper and search dialogs come back in front of the relaid window.
void TfrmPhoto::ShowToolDialogsAgain()
{
    if (FWallpaper && FWallpaper->DialogShowing())
        pmnWallDispPClick(this);
    if (SearchDlg && SearchDlg->isVisible()) {
        SearchDlg->raise();
        if (WindowBackend* windows = Svc().Windows)
            windows->SetTopmost(*SearchDlg, true);
    }
}

// ---- Full screen -----------------------------------------------------------------------------------

void TfrmPhoto::pmnMaxModeClick(QObject* Sender)
{
    WindowBackend* windows = Svc().Windows;
    if (FDisplayMode == TDisplayMode::FullScreen)
        return;
    EndTransitionForModeChange();
    const bool hadFocus = isActiveWindow();
    const QRect monitor = MonitorBounds();
    if (FDisplayMode == TDisplayMode::ActualSize) {
        hide();
        SetCaptionBar(false);
        if (windows)
            windows->SetMaximised(*this, false);
        RegisterHotKey();
        HideModeScrollBars();
        FDisplayMode = TDisplayMode::FullScreen;
        OriginalSizeMode = false;
        setGeometry(monitor);
        ScrollBox1->SetTiled(false);
        ScrollBox1->setGeometry(rect());
        ScrollBox1->AlignToClient(PaintBox1);
        ApplyBackColor();
        ReapplyTranslucency(this);
        setWindowTitle(QStringLiteral("Lumadesk"));
        show();
        TakeFocusBack(hadFocus);
        DisplayPicture();
        LayoutPaintBox();
        ShowToolDialogsAgain();
        UpdateLabels(Sender);
        return;
    }

    SaveStandGeometry();
    hide();
    PaintBox1->hide();
    Bevel1->hide();
    Image2->hide();
    DetectCornerPosition();
    ModeSavedCorner = CornerIndex;
    FDisplayMode = TDisplayMode::FullScreen;
    ApplyBackColor();
    setGeometry(monitor);
    ScrollBox1->SetTiled(false);
    ScrollBox1->setGeometry(rect());
    ScrollBox1->AlignToClient(PaintBox1);
    if (!(pmnNaviP->Checked() || pmnFileEdit->Checked()))
        DisplayPicture();
    LayoutPaintBox();
    if (TimerP->Enabled()) {
        TSlideshowSwitches s = SlideshowSwitches();
        s.CursorHidden = true;
        ApplySlideshowSwitches(s);
        // The stop gives the cursor back as it found it at the start.
        FSlideStarted.CursorHidden = true;
    }
    UpdateLabels(Sender);
    show();
    if (windows)
        windows->SetTopmost(*this, true);
    ShowToolDialogsAgain();
    if (windows)
        windows->BringToFront(*this);
    if (!pmnThumb->Checked())
        PaintBox1->show();
}

// ---- Actual size -----------------------------------------------------------------------------------

void TfrmPhoto::pmnOriginalModeClick(QObject* Sender)
{
    WindowBackend* windows = Svc().Windows;
    if (FDisplayMode == TDisplayMode::ActualSize)
        return;
    EndTransitionForModeChange();
    const bool hadFocus = isActiveWindow();
    if (!LeaveOrganiseForMode(true))
        return;
    CloseThumbStripForMode(Sender);
    const QRect workArea = MonitorWorkArea();
    const bool fromStand = FDisplayMode == TDisplayMode::Stand;
    if (fromStand)
        SaveStandGeometry();
    hide();
    if (!fromStand && (FNavigator->DirShown() || FNavigator->MusicShown())) {
        pmnNaviP->SetChecked(false);
        pmnNaviPClick(Sender);
    }
    if (fromStand) {
        Bevel1->hide();
    }
    SetCaptionBar(true);
    RegisterHotKey();
    if (fromStand) {
        Image2->hide();
        DetectCornerPosition();
        ModeSavedCorner = CornerIndex;
    }
    FDisplayMode = TDisplayMode::ActualSize;
    OriginalSizeMode = true;
    ApplyBackColor();
    setGeometry(workArea);
    ScrollBox1->SetTiled(false);
    ScrollBox1->setGeometry(rect());
    DisplayPicture();
    ShowActualSizeSurface();
    if (fromStand && TimerP->Enabled()) {
        TSlideshowSwitches s = SlideshowSwitches();
        s.CursorHidden = true;
        ApplySlideshowSwitches(s);
        FSlideStarted.CursorHidden = true;
    }
    setWindowTitle(QString::fromStdString(ActualSizeCaption(FPictureWidth, FPictureHeight, FGFile)));
    UpdateLabels(Sender);
    ReapplyTranslucency(this);
    show();
    TakeFocusBack(hadFocus);
    // Asked of the shown window: a window manager that has not yet seen the window hidden
    // forgets a state written before it showed again.
    if (windows)
        windows->SetMaximised(*this, true);
    if (fromStand && windows)
        windows->SetTopmost(*this, true);
    ShowToolDialogsAgain();
}

// ---- Back to the photo-stand window ----------------------------------------------------------------

void TfrmPhoto::pmnPhotoModeClick(QObject* Sender)
{
    WindowBackend* windows = Svc().Windows;
    if (FDisplayMode == TDisplayMode::Stand)
        return;
    EndTransitionForModeChange();
    const bool hadFocus = isActiveWindow();
    if (!LeaveOrganiseForMode(false))
        return;
    CloseThumbStripForMode(Sender);
    hide();
    const bool fromActualSize = FDisplayMode == TDisplayMode::ActualSize;
    if (pmnNaviP->Checked()) {
        pmnNaviP->SetChecked(false);
        pmnNaviPClick(Sender);
    }
    FDisplayMode = TDisplayMode::Stand;
    ApplyBackColor();
    if (fromActualSize) {
        SetCaptionBar(false);
        if (windows)
            windows->SetMaximised(*this, false);
        RegisterHotKey();
        setWindowTitle(QStringLiteral("Lumadesk"));
        HideModeScrollBars();
        ReapplyTranslucency(this);
        OriginalSizeMode = false;
    }
    ScrollBox1->AlignToClient(PaintBox1);

    // The saved size turned to the picture's orientation, at the saved corner or place; with no
    // picture left to show, the user's stand as it was.
    const int longSide = std::max(ModeSavedHeight, ModeSavedWidth);
    const int shortSide = std::min(ModeSavedHeight, ModeSavedWidth);
    const QSize shown = BitmapSize(FDisplayBitmap);
    const bool portrait = shown.height() > shown.width();
    if (PictureOnStand())
        resize(portrait ? QSize(shortSide, longSide) : QSize(longSide, shortSide));
    else
        resize(ModeSavedWidth, ModeSavedHeight);
    if (ModeSavedCorner != 0) {
        CornerIndex = ModeSavedCorner;
        RestoreCornerPosition();
    } else {
        // The window's own bounds, as they were kept: a move would place the frame the window
        // had with its caption bar, and the stand would drift by that frame at every return.
        setGeometry(QRect(QPoint(ModeSavedLeft, ModeSavedTop), size()));
    }
    StandWindowHeight = height();
    StandWindowWidth = width();
    DisplayPicture();

    // The window around the picture with its frame, placed by the gaps to the nearer edges it
    // had when it was left: the turned window's own gaps would move it.
    if (PictureOnStand())
        ApplyFitForm(FitFormToPictureAtGaps(geometry(), MonitorBounds(), BitmapSize(FDisplayBitmap), FFrameWidth,
                                            FStyleMargin, pmnStyleMarginFit->Checked(), RightGap, BottomGap,
                                            ModeSavedCorner));
    else
        LayoutFrameWithoutPicture();
    RestoreCornerPosition();
    LayoutPaintBox();
    UpdateLabels(Sender);
    if (TimerP->Enabled()) {
        TSlideshowSwitches s = SlideshowSwitches();
        s.CursorHidden = false;
        ApplySlideshowSwitches(s);
        FSlideStarted.CursorHidden = FSlideBefore.CursorHidden;
    }
    Image2->show();
    PaintBox1->show();
    show();
    if (windows)
        windows->HoldPlace(*this);
    TakeFocusBack(hadFocus);
    if (windows)
        windows->SetTopmost(*this, pmnZenmemP->Checked());
    update();
    ShowToolDialogsAgain();
}

// A mode change hides the window and shows it again; a window manager gives the focus it had to
// another window meanwhile and does not always hand it back to a window shown again, which
// would leave the user's next key (Esc, an arrow) going nowhere.
void TfrmPhoto::TakeFocusBack(bool HadFocus)
{
    if (WindowBackend* windows = Svc().Windows; HadFocus && windows)
        windows->BringToFront(*this);
}

} // namespace lumadesk
