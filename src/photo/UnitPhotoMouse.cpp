// Mouse and wheel on the picture. The picture box, its client area and the paint box share one
// event filter, so the widgets themselves stay plain: a press and release that did not drag is a
// click, a double-click cycles the frame styles, moving the mouse drags, flees or scrolls, and the
// wheel of the whole window steps pictures.
#include "photo/UnitPhoto.h"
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

// What one press of the mouse has done so far, and the wheel notches not yet complete.
class TPictureMouse : public QObject {
public:
    explicit TPictureMouse(TfrmPhoto* form) : QObject(form), FForm(form) {}

    bool Surface(QObject* o) const
    {
        return o == FForm->ScrollBox1 || o == FForm->ScrollBox1->Client() || o == FForm->PaintBox1;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (Surface(watched))
                return SurfaceMouse(static_cast<QMouseEvent*>(event));
            if (watched == FForm->Image2)
                return FrameMouse(static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::Wheel:
            // The picture's own widgets first (a wheel event sent by the program goes no further),
            // then whatever reaches the window from its other controls.
            if (watched == FForm || Surface(watched)) {
                auto* wheel = static_cast<QWheelEvent*>(event);
                const bool handled =
                    FForm->FormMouseWheel(FForm, wheel->angleDelta().y(), wheel->globalPosition().toPoint());
                wheel->setAccepted(handled);
                return handled;
            }
            return false;
        case QEvent::Leave:
        case QEvent::FocusOut:
            // A release that goes elsewhere must not leave the picture following the mouse.
            if (Surface(watched) && !(QApplication::mouseButtons() & Qt::AllButtons))
                FForm->FScrollDragging = 0;
            return false;
        default:
            return false;
        }
    }

    // The press that starts a window drag or a click.
    void Press(const QMouseEvent* e)
    {
        FPress = e->globalPosition().toPoint();
        FWindowAtPress = FForm->pos();
        FPressed = e->button() == Qt::LeftButton;
        FMoved = false;
        FDragging = false;
        FSystemMove = false;
    }
    // Moves the window with the held left button: the window system's own move where it offers
    // one, otherwise by the pointer's distance from the press.
    void DragWindow(QPoint global)
    {
        if (!FPressed || !FMoved)
            return;
        if (!FDragging) {
            FDragging = true;
            QWindow* window = FForm->windowHandle();
            FSystemMove = window && window->startSystemMove();
        }
        if (!FSystemMove)
            FForm->move(FWindowAtPress + (global - FPress));
    }

    TWheelCounter FWheel;

private:
    bool SurfaceMouse(QMouseEvent* e)
    {
        const QPoint global = e->globalPosition().toPoint();
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            Press(e);
            FSkipClick = false;
            FForm->ScrollBox1MouseDown(FForm->ScrollBox1, e->button(), global);
            break;
        case QEvent::MouseButtonDblClick:
            Press(e);
            // The release that ends a double-click is not a click of its own.
            FSkipClick = true;
            FForm->ScrollBox1MouseDown(FForm->ScrollBox1, e->button(), global);
            if (e->button() == Qt::LeftButton)
                FForm->ScrollBox1DblClick(FForm->ScrollBox1);
            break;
        case QEvent::MouseMove:
            if (FPressed && !FMoved && DragStarted(FPress, global, QApplication::startDragDistance()))
                FMoved = true;
            FForm->ScrollBox1MouseMove(FForm->ScrollBox1, e->buttons(), global);
            break;
        case QEvent::MouseButtonRelease: {
            const bool click = e->button() == Qt::LeftButton && FPressed && !FMoved && !FSkipClick;
            const bool moved = FDragging;
            FPressed = false;
            FDragging = false;
            FSkipClick = false;
            if (click)
                FForm->ScrollBox1Click(FForm->ScrollBox1, global);
            FForm->ScrollBox1MouseUp(FForm->ScrollBox1, e->button(), global);
            if (moved)
                FForm->LimitWindowMove();
            break;
        }
        default:
            break;
        }
        // Handled here, at the first of the widgets it reaches (the right button's menu comes
        // as an event of its own).
        return true;
    }

    bool FrameMouse(QMouseEvent* e)
    {
        const QPoint global = e->globalPosition().toPoint();
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Press(e);
            break;
        case QEvent::MouseMove:
            if (FPressed && !FMoved && DragStarted(FPress, global, QApplication::startDragDistance()))
                FMoved = true;
            FForm->Image2MouseMove(FForm->Image2, e->buttons(), global);
            break;
        case QEvent::MouseButtonRelease:
            if (FDragging)
                FForm->LimitWindowMove();
            FPressed = false;
            FDragging = false;
            break;
        default:
            break;
        }
        // Handled here, at the first of the widgets it reaches (the right button's menu comes
        // as an event of its own).
        return true;
    }

    TfrmPhoto* FForm;
    QPoint FPress;
    QPoint FWindowAtPress;
    bool FPressed = false;   // the left button went down here and is still held
    bool FMoved = false;     // the pointer went past the drag threshold since
    bool FDragging = false;  // the window is being moved
    bool FSystemMove = false;
    bool FSkipClick = false;
};

void TfrmPhoto::CreateMouse()
{
    FPictureMouse = new TPictureMouse(this);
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
    const TZoneArea area = ZoneAreaOf(state, ScrollBox1->ClientSize(), PaintBox1->size(), monitor.size(),
                                      CurrentDisplayState().FullScreen.NavigatorWidth);
    QPoint p;
    switch (area.Origin) {
    case TZoneOrigin::SurfaceClient:
        p = ScrollBox1->Client()->mapFromGlobal(GlobalPos);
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

int FleeDirection()
{
    return frmPOption && frmPOption->cbEscape ? frmPOption->cbEscape->currentIndex() : 0;
}

bool LimitMoveOn()
{
    return !frmPOption || !frmPOption->chkLimitMove || frmPOption->chkLimitMove->isChecked();
}

} // namespace

void TfrmPhoto::DragWindow(QPoint GlobalPos)
{
    FPictureMouse->DragWindow(GlobalPos);
}

void TfrmPhoto::LimitWindowMove()
{
    if (IsMaximised() || !LimitMoveOn())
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
            if (const auto target = FleeTarget(geometry(), MonitorBounds(), FleeDirection()))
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
