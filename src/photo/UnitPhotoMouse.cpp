// Mouse and wheel on the picture: the window's side of TPictureMouse (PictureMouse.h). A click
// acts on the edge zones, a double-click cycles the frame styles, moving the mouse drags, flees or
// scrolls, and the wheel of the whole window steps pictures.
#include "photo/UnitPhoto.h"
#include "photo/PictureMouse.h"
#include "photo/saver/SaverMode.h"
#include "photo/PictureSurface.h"

#include "platform/Monitors.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include <array>

namespace lumadesk {

// What the picture mouse reads from the window and asks of it.
class TfrmPhoto::TPhotoMouseHost : public QObject, public TPictureMouseHost {
public:
    explicit TPhotoMouseHost(TfrmPhoto& form) : f(form) {}

    QWidget* Window() const override { return &f; }
    bool IsSurface(const QObject* o) const override
    {
        return o == f.ScrollBox1 || o == f.ScrollBox1->Client() || o == f.PaintBox1;
    }
    bool IsFrame(const QObject* o) const override { return o == f.Image2; }
    void SurfaceMouseDown(Qt::MouseButton Button, QPoint Global) override
    {
        f.ScrollBox1MouseDown(f.ScrollBox1, Button, Global);
    }
    void SurfaceDblClick() override { f.ScrollBox1DblClick(f.ScrollBox1); }
    void SurfaceMouseMove(Qt::MouseButtons Buttons, QPoint Global) override
    {
        f.ScrollBox1MouseMove(f.ScrollBox1, Buttons, Global);
    }
    void SurfaceClick(QPoint Global) override { f.ScrollBox1Click(f.ScrollBox1, Global); }
    void SurfaceMouseUp(Qt::MouseButton Button, QPoint Global) override
    {
        f.ScrollBox1MouseUp(f.ScrollBox1, Button, Global);
    }
    void FrameMouseMove(Qt::MouseButtons Buttons, QPoint Global) override { f.Image2MouseMove(f.Image2, Buttons, Global); }
    bool MouseWheel(int Delta, QPoint Global) override { return f.FormMouseWheel(&f, Delta, Global); }
    void EndScrollDrag() override { f.FScrollDragging = 0; }
    void SurfaceLeft() override { f.ScrollBox1->unsetCursor(); }
    void LimitWindowMove() override { f.LimitWindowMove(); }

private:
    TfrmPhoto& f;
};

void TfrmPhoto::CreateMouse()
{
    auto* host = new TPhotoMouseHost(*this);
    FPictureMouse = new TPictureMouse(*host);
    host->setParent(FPictureMouse); // lives as long as the filter that calls it
    for (QWidget* w : {static_cast<QWidget*>(ScrollBox1), ScrollBox1->Client(), static_cast<QWidget*>(PaintBox1),
                       static_cast<QWidget*>(Image2)}) {
        w->setMouseTracking(true); // fleeing and the hand cursor need moves without a button
        w->installEventFilter(FPictureMouse);
    }
    installEventFilter(FPictureMouse);
}

// ---- Edge zones --------------------------------------------------------------------------------

bool TfrmPhoto::EdgeZoneAt(QPoint GlobalPos, TEdgeZone& Zone, bool& Active) const
{
    Zone = TEdgeZone::None;
    Active = false;
    const bool maximised = IsMaximised();
    if (maximised) {
        // Only over the paint box's columns (the navigator lies beside it).
        const int left = PaintBox1->mapToGlobal(QPoint(0, 0)).x();
        if (!(left < GlobalPos.x() && GlobalPos.x() < left + PaintBox1->width()))
            return false;
    }
    const TMouseState state =
        MouseStateOf(maximised, OriginalSizeMode, pmnNaviP->Checked(), pmnThumb->Checked(), FThumbLayout);
    const QRect monitor = MonitorBounds();
    const TZoneArea area = ZoneAreaOf(state, ScrollBoxClientSize(), PaintBox1->size(), monitor.size(),
                                      CurrentDisplayState().FullScreen.NavigatorWidth);
    QPoint p;
    switch (area.Origin) {
    case TZoneOrigin::SurfaceClient:
        p = ScrollBox1->Client()->mapFromGlobal(GlobalPos);
        // The box's sunken edge and its scroll bars lie outside the client area and act on
        // nothing.
        if (!QRect(QPoint(0, 0), area.Size).contains(p))
            return false;
        break;
    case TZoneOrigin::PaintBox:
        p = PaintBox1->mapFromGlobal(GlobalPos);
        break;
    case TZoneOrigin::Monitor:
        p = GlobalPos - monitor.topLeft();
        break;
    }
    Zone = EdgeZone(p, area.Size, ZoneWidth(maximised, FClickStand, FClickMax));
    Active = ZoneActive(state, Zone, TimerP->Enabled(), pmnFileEdit->Checked());
    return true;
}

void TfrmPhoto::ScrollBox1Click(QObject* Sender, QPoint GlobalPos)
{
    TEdgeZone zone;
    bool active;
    const bool overArea = EdgeZoneAt(GlobalPos, zone, active);
    if (overArea && active)
        EdgeZoneClick(Sender, zone);
    // Clicks toggle the cursor a maximised slideshow hid, except while the saver's password
    // dialog holds it.
    if (IsMaximised() && TimerP->Enabled() && !(FSaver && FSaver->PasswordShowing())) {
        const bool folderActed = overArea && active && (zone == TEdgeZone::Top || zone == TEdgeZone::Bottom);
        SetSlideshowCursorHidden(CursorHiddenAfterClick(SlideshowCursorHidden(), MouseStateNow(), folderActed));
    }
}

TMouseState TfrmPhoto::MouseStateNow() const
{
    return MouseStateOf(IsMaximised(), OriginalSizeMode, pmnNaviP->Checked(), pmnThumb->Checked(), FThumbLayout);
}

void TfrmPhoto::EdgeZoneClick(QObject* Sender, TEdgeZone zone)
{
    switch (zone) {
    case TEdgeZone::Left:
        pmnLastPClick(Sender);
        break;
    case TEdgeZone::Right:
        pmnNextPClick(Sender);
        break;
    case TEdgeZone::Top:
        pmnLastDirClick(Sender);
        break;
    case TEdgeZone::Bottom:
        pmnNextDirClick(Sender);
        break;
    case TEdgeZone::None:
    case TEdgeZone::Corner:
        break;
    }
}

void TfrmPhoto::ZoneCursorFeedback(QPoint GlobalPos)
{
    TEdgeZone zone;
    bool active;
    TZoneCursor cursor = TZoneCursor::Default;
    const bool overArea = EdgeZoneAt(GlobalPos, zone, active);
    if (overArea)
        cursor = ZoneCursor(zone, active);
    if (SlideshowCursorHidden() && PointerShowsHiddenCursor(cursor, MouseStateNow(), zone, overArea))
        SetSlideshowCursorHidden(false);
    const bool hand = ScrollBox1->testAttribute(Qt::WA_SetCursor);
    if (cursor == TZoneCursor::Hand && !hand)
        ScrollBox1->setCursor(Qt::PointingHandCursor);
    else if (cursor == TZoneCursor::Default && hand)
        ScrollBox1->unsetCursor();
}

// ---- Moving -------------------------------------------------------------------------------------

namespace {

int FleeDirection(const TOptionState* Options)
{
    return Options ? Options->FleeDirection() : 0;
}

bool LimitMoveOn(const TOptionState* Options)
{
    return !Options || Options->IsOn(TOptionSwitch::LimitMove);
}

} // namespace

void TfrmPhoto::DragWindow(QPoint GlobalPos)
{
    FPictureMouse->DragWindow(GlobalPos);
}

void TfrmPhoto::LimitWindowMove()
{
    if (IsMaximised() || !LimitMoveOn(Options()))
        return;
    const QPoint place = ClampToMonitor(geometry(), MonitorBounds());
    if (place != pos())
        move(place);
}

void TfrmPhoto::ScrollBox1MouseMove(QObject* Sender, Qt::MouseButtons Buttons, QPoint GlobalPos)
{
    ClearDirListExtent();
    if (!IsMaximised()) {
        if (pmnFixed->Checked() && !TimerP->Enabled()) {
            ScrollBox1->unsetCursor();
            return;
        }
        if (pmnTTEscape->Checked()) {
            // Moved in place: hiding and showing would flicker and reset the window's layer.
            if (const auto target = FleeTarget(geometry(), MonitorBounds(), FleeDirection(Options())))
                move(*target);
        } else if (Buttons & Qt::LeftButton) {
            DragWindow(GlobalPos);
        }
        LimitWindowMove();
    } else if (OriginalSizeMode && FScrollDragging == 1) {
        if (!(Buttons & Qt::AllButtons)) {
            FScrollDragging = 0; // the release went elsewhere
        } else {
            const QPoint p = ScrollBox1->Client()->mapFromGlobal(GlobalPos);
            if (FModeHScroll) {
                FModeHScroll->setValue(FModeHScroll->value() - (p.x() - FScrollDragX));
                FModeVScroll->setValue(FModeVScroll->value() - (p.y() - FScrollDragY));
            }
            FScrollDragX = p.x();
            FScrollDragY = p.y();
        }
    }
    ZoneCursorFeedback(GlobalPos);
}

void TfrmPhoto::ScrollBox1MouseDown(QObject* Sender, Qt::MouseButton Button, QPoint GlobalPos)
{
    if (IsMaximised() && OriginalSizeMode) {
        const QPoint p = ScrollBox1->Client()->mapFromGlobal(GlobalPos);
        FScrollDragX = p.x();
        FScrollDragY = p.y();
        FScrollDragging = 1;
    } else {
        FScrollDragging = 0;
    }
}

void TfrmPhoto::ScrollBox1MouseUp(QObject* Sender, Qt::MouseButton Button, QPoint GlobalPos)
{
    if (IsMaximised() && OriginalSizeMode)
        FScrollDragging = 0;
}

void TfrmPhoto::Image2MouseMove(QObject* Sender, Qt::MouseButtons Buttons, QPoint GlobalPos)
{
    if (pmnFixed->Checked() && !IsMaximised() && !TimerP->Enabled()) {
        Image2->unsetCursor();
        return;
    }
    if (Buttons & Qt::LeftButton)
        DragWindow(GlobalPos);
    LimitWindowMove();
}

// ---- Wheel and double-click ----------------------------------------------------------------------

bool TfrmPhoto::FormMouseWheel(QObject* Sender, int Delta, QPoint GlobalPos)
{
    if (TimerP->Enabled())
        return false;
    if (pmnNaviP->Checked()) {
        // Over the folder list the list scrolls on its own.
        const auto* list = findChild<QWidget*>(QStringLiteral("ListBoxDir"));
        if (list && list->isVisible()) {
            QWidget* under = QApplication::widgetAt(GlobalPos);
            if (!under || under == list || list->isAncestorOf(under))
                return false;
        }
    }
    const int steps = FPictureMouse->FWheel.Add(Delta);
    for (int i = 0; i < steps; ++i)
        pmnLastPClick(Sender);
    for (int i = 0; i < -steps; ++i)
        pmnNextPClick(Sender);
    return true;
}

void TfrmPhoto::ScrollBox1DblClick(QObject* Sender)
{
    if (IsMaximised())
        return;
    const std::array<TMenuItem*, 4> items{pmnStyleFit, pmnStyleMarginFit, pmnStyleWhiteFrame, pmnStyleNonFrame};
    const std::array<bool, 4> ticked{items[0]->Checked(), items[1]->Checked(), items[2]->Checked(),
                                     items[3]->Checked()};
    const auto next = NextCycleStyle(ticked);
    if (!next)
        return;
    items[*next]->SetChecked(true);
    switch (*next) {
    case CycleFit:
        pmnStyleFitClick(this);
        break;
    case CycleMarginFit:
        pmnStyleMarginFitClick(this);
        break;
    case CycleWhiteFrame:
        pmnStyleWhiteFrameClick(this);
        break;
    case CycleNonFrame:
        pmnStyleNonFrameClick(this);
        break;
    }
}

} // namespace lumadesk
