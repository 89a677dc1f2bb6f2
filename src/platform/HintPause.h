#pragma once
// How long a control's tip stays up: the application's hint hide pause. While an object of this
// class lives, every widget's own tool tip is shown for Pause milliseconds, whatever its length.
// Tips that a widget draws from its parts (a menu's actions) are left to the widget.
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace lumadesk {

class THintPause : public QObject {
public:
    // Watches the whole application from now on; Parent owns it.
    THintPause(int Pause, QObject* Parent);
    int Pause() const { return FPause; }

    // Shows a tip; QToolTip::showText by default.
    std::function<void(const QPoint& GlobalPos, const QString& Text, QWidget* Widget, int Ms)> ShowText;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    int FPause;
};

} // namespace lumadesk
