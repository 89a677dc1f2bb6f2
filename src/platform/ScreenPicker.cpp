#include "platform/ScreenPicker.h"

#include <QCursor>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace lumadesk {

namespace {

// A spot cursor: a ring with a hair cross, hot spot in its centre, drawn black and white so it
// shows over any colour.
QCursor PickerCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [colour, width] : {std::pair {QColor(Qt::white), 3.0}, std::pair {QColor(Qt::black), 1.0}}) {
        p.setPen(QPen(colour, width));
        p.drawEllipse(QPointF(16, 16), 6, 6);
        p.drawLine(QPointF(16, 2), QPointF(16, 9));
        p.drawLine(QPointF(16, 23), QPointF(16, 30));
        p.drawLine(QPointF(2, 16), QPointF(9, 16));
        p.drawLine(QPointF(23, 16), QPointF(30, 16));
    }
    p.end();
    return QCursor(pixmap, 16, 16);
}

} // namespace

// Notes a Shift press anywhere in the program while the picker runs.
class X11ScreenPicker::ShiftLatch : public QObject {
public:
    bool Pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            Pressed = true;
        return QObject::eventFilter(watched, event);
    }
};

X11ScreenPicker::X11ScreenPicker() = default;

X11ScreenPicker::~X11ScreenPicker()
{
    Release();
}

bool X11ScreenPicker::Available()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::optional<std::uint32_t> X11ScreenPicker::PixelUnderPointer()
{
    if (!Available())
        return std::nullopt;
    const QPoint at = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        return std::nullopt;
    const QPoint local = at - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull() || pixel.width() < 1 || pixel.height() < 1)
        return std::nullopt;
    const QRgb rgb = pixel.pixel(0, 0);
    return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8) |
           (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

bool X11ScreenPicker::ShiftHeld()
{
    const bool tapped = latch_ && std::exchange(latch_->Pressed, false);
    return tapped || (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
}

void X11ScreenPicker::Grab(QWidget* owner)
{
    Release();
    if (!owner)
        return;
    grabber_ = owner;
    owner->grabMouse(PickerCursor());
    latch_ = std::make_unique<ShiftLatch>();
    QCoreApplication::instance()->installEventFilter(latch_.get());
}

void X11ScreenPicker::Release()
{
    if (!grabber_)
        return;
    grabber_->releaseMouse();
    grabber_ = nullptr;
    latch_.reset();
}

} // namespace lumadesk
