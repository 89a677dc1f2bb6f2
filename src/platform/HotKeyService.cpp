#include "platform/HotKeyService.h"

#include <QGuiApplication>
#include <QObject>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace lumadesk {

namespace {

// X11 core protocol values (X.h), spelt out so that Xlib's macros stay out of Qt's way.
constexpr std::uint16_t kShiftMask = 1 << 0;
constexpr std::uint16_t kLockMask = 1 << 1;
constexpr std::uint16_t kControlMask = 1 << 2;
constexpr std::uint16_t kMod1Mask = 1 << 3;
constexpr std::uint16_t kMod2Mask = 1 << 4;
constexpr std::uint16_t kModifierBits = 0xff; // the eight modifiers; above them the buttons
constexpr std::uint32_t kKeySymF1 = 0xffbe;
constexpr std::uint32_t kKeySymA = 0x61;     // "a"
constexpr std::uint32_t kKeySymNumLock = 0xff7f;

constexpr int kVkF1 = 112, kVkF12 = 123, kVkA = 65, kVkZ = 90;

xcb_connection_t* XcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::vector<xcb_window_t> RootWindows(xcb_connection_t* c)
{
    std::vector<xcb_window_t> roots;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
        roots.push_back(it.data->root);
    return roots;
}

// The keyboard as the server maps it now: for each key code its column of keysyms.
class KeyboardMap {
public:
    explicit KeyboardMap(xcb_connection_t* c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        min_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> reply(
            xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)),
                                           nullptr),
            &free);
        if (!reply)
            return;
        perCode_ = reply->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
        syms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    }

    // The first key code producing keysym, searching the first column of every key before the
    // second, as Xlib does; 0 when no key produces it.
    std::uint8_t KeyCodeOf(std::uint32_t keysym) const
    {
        if (perCode_ == 0)
            return 0;
        const std::size_t codes = syms_.size() / perCode_;
        for (std::size_t column = 0; column < perCode_; ++column)
            for (std::size_t code = 0; code < codes; ++code)
                if (syms_[code * perCode_ + column] == keysym)
                    return std::uint8_t(min_ + code);
        return 0;
    }

private:
    int min_ = 0;
    std::size_t perCode_ = 0;
    std::vector<xcb_keysym_t> syms_;
};

// The modifier Num Lock is mapped to; Mod2, where most keyboards have it, when none is.
std::uint16_t NumLockMaskOf(xcb_connection_t* c, const KeyboardMap& keys)
{
    const std::uint8_t numLock = keys.KeyCodeOf(kKeySymNumLock);
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&free)> reply(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr), &free);
    if (numLock == 0 || !reply)
        return kMod2Mask;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i)
            if (codes[modifier * perModifier + i] == numLock)
                return std::uint16_t(1 << modifier);
    return kMod2Mask;
}

} // namespace

std::optional<std::uint32_t> KeySymOfVirtualKey(int VirtualKey)
{
    if (VirtualKey >= kVkF1 && VirtualKey <= kVkF12)
        return kKeySymF1 + std::uint32_t(VirtualKey - kVkF1);
    if (VirtualKey >= kVkA && VirtualKey <= kVkZ)
        return kKeySymA + std::uint32_t(VirtualKey - kVkA);
    return std::nullopt;
}

std::optional<std::uint16_t> X11ModifiersOf(int Modifiers)
{
    if (Modifiers & ~(kModAlt | kModControl | kModShift))
        return std::nullopt;
    std::uint16_t mask = 0;
    if (Modifiers & kModAlt)
        mask |= kMod1Mask;
    if (Modifiers & kModControl)
        mask |= kControlMask;
    if (Modifiers & kModShift)
        mask |= kShiftMask;
    return mask;
}

std::array<std::uint16_t, 4> LockVariants(std::uint16_t Modifiers, std::uint16_t NumLockMask)
{
    return {Modifiers, std::uint16_t(Modifiers | kLockMask), std::uint16_t(Modifiers | NumLockMask),
            std::uint16_t(Modifiers | kLockMask | NumLockMask)};
}

std::uint16_t ComboModifiers(std::uint16_t State, std::uint16_t NumLockMask)
{
    return std::uint16_t(State & kModifierBits & ~(kLockMask | NumLockMask));
}

// ---- X11 backend --------------------------------------------------------------------------------

X11HotKeyService::X11HotKeyService()
    : context_(std::make_unique<QObject>())
{
    available_ = XcbConnection() != nullptr;
    if (available_)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeyService::~X11HotKeyService()
{
    for (const auto& [id, grab] : grabs_)
        Ungrab(grab);
    grabs_.clear();
    if (available_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11HotKeyService::Register(int Id, int Modifiers, int VirtualKey, Handler OnPressed)
{
    const auto existing = grabs_.find(Id);
    if (existing != grabs_.end()) {
        // The same key again keeps its grab, so that no other program can take it meanwhile.
        if (existing->second.Modifiers == Modifiers && existing->second.VirtualKey == VirtualKey) {
            existing->second.OnPressed = std::move(OnPressed);
            return true;
        }
        Ungrab(existing->second);
        grabs_.erase(existing);
    }

    xcb_connection_t* c = available_ ? XcbConnection() : nullptr;
    const std::optional<std::uint32_t> keysym = KeySymOfVirtualKey(VirtualKey);
    const std::optional<std::uint16_t> mask = X11ModifiersOf(Modifiers);
    if (!c || !keysym || !mask)
        return false;
    const KeyboardMap keys(c);
    Grab grab;
    grab.Modifiers = Modifiers;
    grab.VirtualKey = VirtualKey;
    grab.KeyCode = keys.KeyCodeOf(*keysym);
    grab.Mask = *mask;
    grab.NumLockMask = NumLockMaskOf(c, keys);
    grab.OnPressed = std::move(OnPressed);
    if (grab.KeyCode == 0)
        return false;

    // Errors of a grab (BadAccess: another client holds the combination) come back with the
    // checked requests; one refused variant gives all of them back.
    std::vector<xcb_void_cookie_t> cookies;
    for (xcb_window_t root : RootWindows(c))
        for (std::uint16_t variant : LockVariants(grab.Mask, grab.NumLockMask))
            cookies.push_back(xcb_grab_key_checked(c, 1, root, variant, grab.KeyCode, XCB_GRAB_MODE_ASYNC,
                                                   XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            refused = true;
            free(error);
        }
    }
    if (refused) {
        Ungrab(grab);
        return false;
    }
    grabs_.emplace(Id, std::move(grab));
    return true;
}

void X11HotKeyService::Unregister(int Id)
{
    const auto it = grabs_.find(Id);
    if (it == grabs_.end())
        return;
    Ungrab(it->second);
    grabs_.erase(it);
}

void X11HotKeyService::Ungrab(const Grab& grab)
{
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return;
    // Ungrabbing a variant this client does not hold does nothing.
    for (xcb_window_t root : RootWindows(c))
        for (std::uint16_t variant : LockVariants(grab.Mask, grab.NumLockMask))
            xcb_ungrab_key(c, grab.KeyCode, root, variant);
    xcb_flush(c);
}

bool X11HotKeyService::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    if (grabs_.empty() || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // A passive grab on a root window reports the root as the event window; presses that reach
    // the program's own windows are theirs.
    if (key->event != key->root)
        return false;
    for (const auto& [id, grab] : grabs_) {
        if (key->detail != grab.KeyCode || ComboModifiers(key->state, grab.NumLockMask) != grab.Mask)
            continue;
        const int pressed = id;
        QMetaObject::invokeMethod(
            context_.get(),
            [this, pressed] {
                const auto it = grabs_.find(pressed);
                if (it != grabs_.end() && it->second.OnPressed)
                    it->second.OnPressed(pressed);
            },
            Qt::QueuedConnection);
        return true;
    }
    return false;
}

} // namespace lumadesk
