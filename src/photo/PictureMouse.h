#pragma once
// Mouse and wheel on the picture. The picture box, its client area, the paint box and the frame
// share one event filter, so the widgets themselves stay plain: a press and release that did not
// drag is a click, and moving with the left button held drags the window. What the events mean
// to the window (clicks, fleeing, scrolling, stepping) is the host's.
#include "photo/MouseRules.h"

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace lumadesk {

// What the picture mouse reads from the main window and asks of it, and nothing more.
class TPictureMouseHost {
public:
    virtual ~TPictureMouseHost() = default;

    // The main window: it is dragged, and the wheel over any of its controls steps pictures.
    virtual QWidget* Window() const = 0;
    // The widgets that carry the picture, and the frame around it.
    virtual bool IsSurface(const QObject* Watched) const = 0;
    virtual bool IsFrame(const QObject* Watched) const = 0;

    // The window's handlers of the picture's mouse (global screen positions).
    virtual void SurfaceMouseDown(Qt::MouseButton Button, QPoint Global) = 0;
    virtual void SurfaceDblClick() = 0;
    virtual void SurfaceMouseMove(Qt::MouseButtons Buttons, QPoint Global) = 0;
    virtual void SurfaceClick(QPoint Global) = 0;
    virtual void SurfaceMouseUp(Qt::MouseButton Button, QPoint Global) = 0;
    virtual void FrameMouseMove(Qt::MouseButtons Buttons, QPoint Global) = 0;
    // The wheel; true when it was handled.
    virtual bool MouseWheel(int Delta, QPoint Global) = 0;
    // A release went elsewhere: the picture stops following the mouse.
    virtual void EndScrollDrag() = 0;
    // The pointer left one of the picture's widgets: the edge cursor goes, so that the controls
    // on the picture (lists, strip, labels) do not show it; a move over the picture sets it again.
    virtual void SurfaceLeft() = 0;
    // After a drag the window is kept on its monitor (where the options ask for it).
    virtual void LimitWindowMove() = 0;
};

// What one press of the mouse has done so far, and the wheel notches not yet complete.
class TPictureMouse : public QObject {
public:
    // A child of the host's window; the window installs it on the picture's widgets and itself.
    explicit TPictureMouse(TPictureMouseHost& host);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Moves the window with the held left button: the window system's own move where it offers
    // one, otherwise by the pointer's distance from the press.
    void DragWindow(QPoint global);

    TWheelCounter FWheel;

private:
    // The press that starts a window drag or a click.
    void Press(const QMouseEvent* e);
    // The held left button has moved past the drag threshold since the press.
    void NoteMove(QPoint global);
    // The window system's move let go of the window, whose release the program never saw.
    void EndSystemMove();
    bool SurfaceMouse(QMouseEvent* e);
    bool FrameMouse(QMouseEvent* e);

    TPictureMouseHost& FHost;
    QPoint FPress;
    QPoint FWindowAtPress;
    bool FPressed = false;   // the left button went down here and is still held
    bool FMoved = false;     // the pointer went past the drag threshold since
    bool FDragging = false;  // the window is being moved
    bool FSystemMove = false;
    bool FSkipClick = false;
};

} // namespace lumadesk
