#pragma once
// A screen the test paints: the pixel under the pointer, the Shift key, and whether the pointer
// is grabbed.
#include "platform/ScreenPicker.h"

namespace lumadesk {

class FakeScreenPicker : public ScreenPicker {
public:
    bool CanRead = true;
    std::optional<std::uint32_t> Pixel = 0x000000;
    bool Shift = false;
    QWidget* GrabbedBy = nullptr;
    int Grabs = 0;

    bool Available() override { return CanRead; }
    std::optional<std::uint32_t> PixelUnderPointer() override { return CanRead ? Pixel : std::nullopt; }
    bool ShiftHeld() override { return Shift; }
    void Grab(QWidget* owner) override
    {
        GrabbedBy = owner;
        ++Grabs;
    }
    void Release() override { GrabbedBy = nullptr; }
};

} // namespace lumadesk
