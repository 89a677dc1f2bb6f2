#include "photo/PictureMouse.h"

#include "platform/SystemMove.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace lumadesk {

TPictureMouse::TPictureMouse(TPictureMouseHost& host) : QObject(host.Window()), FHost(host) {}

bool TPictureMouse::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (FHost.IsSurface(watched))
            return SurfaceMouse(static_cast<QMouseEvent*>(event));
        if (FHost.IsFrame(watched))
            return FrameMouse(static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::Wheel:
        // The picture's own widgets first (a wheel event sent by the program goes no further),
        // then whatever reaches the window from its other controls.
        if (watched == FHost.Window() || FHost.IsSurface(watched)) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const bool handled = FHost.MouseWheel(wheel->angleDelta().y(), wheel->globalPosition().toPoint());
            wheel->setAccepted(handled);
            return handled;
        }
        return false;
    case QEvent::Leave:
    case QEvent::FocusOut:
        if (!FHost.IsSurface(watched))
            return false;
        // A release that goes elsewhere must not leave the picture following the mouse.
        if (!(QApplication::mouseButtons() & Qt::AllButtons))
            FHost.EndScrollDrag();
        if (event->type() == QEvent::Leave)
            FHost.SurfaceLeft();
        return false;
    default:
        return false;
    }
}

void TPictureMouse::Press(const QMouseEvent* e)
{
    FPress = e->globalPosition().toPoint();
    FWindowAtPress = FHost.Window()->pos();
    FPressed = e->button() == Qt::LeftButton;
    FMoved = false;
    FDragging = false;
    FSystemMove = false;
}

void TPictureMouse::NoteMove(QPoint global)
{
    if (FPressed && !FMoved && DragStarted(FPress, global, QApplication::startDragDistance()))
        FMoved = true;
}

void TPictureMouse::DragWindow(QPoint global)
{
    if (!FPressed || !FMoved)
        return;
    if (!FDragging) {
        FDragging = true;
        FSystemMove = StartSystemMove(*FHost.Window(), *this, [this] { EndSystemMove(); });
    }
    if (!FSystemMove)
        FHost.Window()->move(FWindowAtPress + (global - FPress));
}

void TPictureMouse::EndSystemMove()
{
    // A press since has started over.
    if (!FSystemMove)
        return;
    FSystemMove = false;
    FPressed = false;
    FDragging = false;
    FHost.LimitWindowMove();
}

bool TPictureMouse::SurfaceMouse(QMouseEvent* e)
{
    const QPoint global = e->globalPosition().toPoint();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        Press(e);
        FSkipClick = false;
        FHost.SurfaceMouseDown(e->button(), global);
        break;
    case QEvent::MouseButtonDblClick:
        Press(e);
        // The release that ends a double-click is not a click of its own.
        FSkipClick = true;
        FHost.SurfaceMouseDown(e->button(), global);
        if (e->button() == Qt::LeftButton)
            FHost.SurfaceDblClick();
        break;
    case QEvent::MouseMove:
        NoteMove(global);
        FHost.SurfaceMouseMove(e->buttons(), global);
        break;
    case QEvent::MouseButtonRelease: {
        const bool click = e->button() == Qt::LeftButton && FPressed && !FMoved && !FSkipClick;
        // The window system's move may hand back a release as it starts: the move goes on, and
        // the pull-back waits for its end.
        const bool moved = FDragging && !FSystemMove;
        FPressed = false;
        FDragging = false;
        FSkipClick = false;
        if (click)
            FHost.SurfaceClick(global);
        FHost.SurfaceMouseUp(e->button(), global);
        if (moved)
            FHost.LimitWindowMove();
        break;
    }
    default:
        break;
    }
    // Handled here, at the first of the widgets it reaches (the right button's menu comes
    // as an event of its own).
    return true;
}

bool TPictureMouse::FrameMouse(QMouseEvent* e)
{
    const QPoint global = e->globalPosition().toPoint();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Press(e);
        break;
    case QEvent::MouseMove:
        NoteMove(global);
        FHost.FrameMouseMove(e->buttons(), global);
        break;
    case QEvent::MouseButtonRelease:
        if (FDragging && !FSystemMove)
            FHost.LimitWindowMove();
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

} // namespace lumadesk
