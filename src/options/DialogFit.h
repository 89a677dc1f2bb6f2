#pragma once
// Keeps a dialog of a fixed size on a screen that may be smaller than it: the dialog keeps its
// own size where it fits the work area and shrinks to it elsewhere (its contents must then
// scroll), centred, frame and all. The window manager's frame is known only once the dialog
// shows, so the place is worked out again whenever the frame changes.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace lumadesk {

class TDialogFit : public QObject {
public:
    TDialogFit(QWidget* dialog, QSize design);

    // Sizes and places the dialog in this work area, now and while it shows.
    void Place(const QRect& workArea);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins Frame() const;

    QWidget* dialog_;
    QSize design_;
    QRect area_;
    QMargins placedWith_;
};

} // namespace lumadesk
