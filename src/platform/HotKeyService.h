#pragma once
// The system-wide hot key: a key combination that reaches the program whichever window has the
// keyboard. Keys and modifiers are given as the settings file stores them (Windows virtual-key
// codes and modifier bits), so the file stays what older versions wrote.
//
// On X11 the combination is grabbed on the root window: once for each state of Caps Lock and Num
// Lock, since those locks are modifiers to the X server. Ctrl+Alt+F1..F12 never arrive (the
// server switches consoles on them). Elsewhere (Wayland, offscreen) no key can be registered.
#include <QAbstractNativeEventFilter>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QObject;

namespace lumadesk {

// Modifier bits of a hot key.
inline constexpr int kModAlt = 1;
inline constexpr int kModControl = 2;
inline constexpr int kModShift = 4;

class HotKeyService {
public:
    using Handler = std::function<void(int Id)>;

    virtual ~HotKeyService() = default;

    // Makes Modifiers (kMod* bits) + VirtualKey the key of Id, in place of the key Id had: from
    // now on pressing it anywhere on the desktop runs OnPressed(Id) on the user-interface thread,
    // after the current event. False when the key cannot be had (another program holds it, it is
    // no key this service knows, or the platform has no hot keys); Id has no key then.
    virtual bool Register(int Id, int Modifiers, int VirtualKey, Handler OnPressed) = 0;
    // Gives the key of Id back; nothing when Id has none.
    virtual void Unregister(int Id) = 0;
};

// ---- The X11 translation, pure ---------------------------------------------------------------

// The X keysym of a virtual-key code: F1..F12 (112..123) and the letters A..Z (65..90, as the
// lower-case keysyms the keyboard's first column holds). None for any other code.
std::optional<std::uint32_t> KeySymOfVirtualKey(int VirtualKey);
// The X modifier mask of kMod* bits (Alt is Mod1). None when other bits are set.
std::optional<std::uint16_t> X11ModifiersOf(int Modifiers);
// The four masks to grab for one combination: as is, with Caps Lock, with Num Lock, with both.
std::array<std::uint16_t, 4> LockVariants(std::uint16_t Modifiers, std::uint16_t NumLockMask);
// The modifiers of a key event's state that decide which combination it is: the locks and the
// mouse buttons left out.
std::uint16_t ComboModifiers(std::uint16_t State, std::uint16_t NumLockMask);

// ---- The X11 backend -------------------------------------------------------------------------

// Grabs on the application's own X connection and takes the key presses out of its event stream.
// Needs the application object; registers nothing unless Qt runs on xcb.
class X11HotKeyService : public HotKeyService, private QAbstractNativeEventFilter {
public:
    X11HotKeyService();
    ~X11HotKeyService() override;
    X11HotKeyService(const X11HotKeyService&) = delete;
    X11HotKeyService& operator=(const X11HotKeyService&) = delete;

    bool Register(int Id, int Modifiers, int VirtualKey, Handler OnPressed) override;
    void Unregister(int Id) override;

private:
    struct Grab {
        int Modifiers = 0;
        int VirtualKey = 0;
        std::uint8_t KeyCode = 0;
        std::uint16_t Mask = 0;      // the combination's X modifiers
        std::uint16_t NumLockMask = 0;
        Handler OnPressed;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void Ungrab(const Grab& grab);

    bool available_ = false;
    std::map<int, Grab> grabs_;
    // Queued calls to the handlers go through this object, so that a call still queued when the
    // service ends is dropped.
    std::unique_ptr<QObject> context_;
};

} // namespace lumadesk
