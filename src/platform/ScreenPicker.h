#pragma once
// Reading colours off the screen for the colour picker: the pixel under the pointer anywhere on
// the desktop, the Shift key, and a pointer grab that shows the picker cursor everywhere while
// it lasts (the X server drops a grab when its client ends, so the desktop never keeps the
// picker cursor).
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace lumadesk {

class ScreenPicker {
public:
    virtual ~ScreenPicker() = default;
    // Whether this desktop lets a program read the screen and grab the pointer.
    virtual bool Available() = 0;
    // The pixel under the pointer as 0x00BBGGRR; nothing where the screen cannot be read.
    virtual std::optional<std::uint32_t> PixelUnderPointer() = 0;
    // Shift is down, or was pressed in this program since the last ask (a short tap between two
    // samples counts).
    virtual bool ShiftHeld() = 0;
    // Grabs the pointer for `owner` with the picker cursor; Release gives it back. Release
    // without a grab does nothing.
    virtual void Grab(QWidget* owner) = 0;
    virtual void Release() = 0;
};

// X11: the root window's pixel through the screen's grab, the pointer grab of a widget.
// Unavailable on other platforms (Wayland lets no program read other windows).
class X11ScreenPicker : public ScreenPicker {
public:
    X11ScreenPicker();
    ~X11ScreenPicker() override;
    bool Available() override;
    std::optional<std::uint32_t> PixelUnderPointer() override;
    bool ShiftHeld() override;
    void Grab(QWidget* owner) override;
    void Release() override;

private:
    class ShiftLatch;
    QWidget* grabber_ = nullptr;
    std::unique_ptr<ShiftLatch> latch_;
};

} // namespace lumadesk
