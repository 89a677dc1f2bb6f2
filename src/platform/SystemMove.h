#pragma once
// A window moved by the window system's own move: the window manager follows the pointer while
// the button is held. The manager takes the pointer for the move, so the release that ends it
// never reaches the program; the end is seen in the pointer's buttons instead.
#include <functional>

class QObject;
class QWidget;

namespace lumadesk {

// Whether a pointer state (X11's key-and-button mask) holds any of the mouse buttons.
bool AnyMouseButtonHeld(unsigned Mask);

// Starts the window system's move of Window with the held button; false where it offers none.
// Ended runs once, from the event loop, when no button is held any more; never after Context
// is gone.
bool StartSystemMove(QWidget& Window, QObject& Context, std::function<void()> Ended);

} // namespace lumadesk
