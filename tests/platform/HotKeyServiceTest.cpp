// The hot key's translation from the settings' virtual-key codes and modifier bits to X11 keysyms
// and modifier masks, and the lock variants grabbed for each combination.
#include "platform/HotKeyService.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

// X11 modifier masks.
constexpr std::uint16_t Shift = 1, Lock = 2, Control = 4, Mod1 = 8, Mod2 = 16, Mod4 = 64;

TEST(HotKeyTranslation, VirtualKeysOfTheOptionsBecomeTheirKeysyms)
{
    const std::pair<int, std::uint32_t> known[] = {
        {112, 0xffbe}, // F1
        {117, 0xffc3}, // F6
        {123, 0xffc9}, // F12
        {'A', 0x61},   // the keyboard's first column holds the lower-case letter
        {'M', 0x6d},
        {'Z', 0x7a},
    };
    for (const auto& [vk, keysym] : known)
        EXPECT_EQ(KeySymOfVirtualKey(vk), keysym) << vk;
    for (int vk : {0, -1, 111, 124, int('@'), int('['), int('a'), int('0'), 13})
        EXPECT_EQ(KeySymOfVirtualKey(vk), std::nullopt) << vk;
}

TEST(HotKeyTranslation, ModifierBitsBecomeTheirMasks)
{
    const std::pair<int, std::uint16_t> known[] = {
        {0, 0},
        {kModAlt, Mod1},
        {kModControl, Control},
        {kModShift, Shift},
        {kModControl | kModAlt, Control | Mod1},
        {kModShift | kModAlt, Shift | Mod1},
        {kModShift | kModControl | kModAlt, Shift | Control | Mod1},
    };
    for (const auto& [bits, mask] : known)
        EXPECT_EQ(X11ModifiersOf(bits), mask) << bits;
    for (int bits : {8, 9, 0x4000, -1})
        EXPECT_EQ(X11ModifiersOf(bits), std::nullopt) << bits;
}

TEST(HotKeyTranslation, EachCombinationIsGrabbedWithEveryLockState)
{
    EXPECT_EQ(LockVariants(Mod1, Mod2), (std::array<std::uint16_t, 4> {Mod1, Mod1 | Lock, Mod1 | Mod2, Mod1 | Lock | Mod2}));
    // A keyboard with Num Lock on another modifier.
    EXPECT_EQ(LockVariants(Control | Shift, Mod4),
              (std::array<std::uint16_t, 4> {Control | Shift, Control | Shift | Lock, Control | Shift | Mod4,
                                             Control | Shift | Lock | Mod4}));
}

TEST(HotKeyTranslation, PressesMatchTheirCombinationWhateverTheLocksAndButtons)
{
    EXPECT_EQ(ComboModifiers(Mod1 | Lock | Mod2, Mod2), Mod1);
    EXPECT_EQ(ComboModifiers(Mod1 | 0x100 /* left button held */, Mod2), Mod1);
    EXPECT_EQ(ComboModifiers(Mod1 | Mod4, Mod2), Mod1 | Mod4) << "Super held is another combination";
    EXPECT_EQ(ComboModifiers(Control | Mod4, Mod4), Control) << "Num Lock on Mod4";
}

TEST(X11HotKeys, WithoutAnX11DisplayNoKeyCanBeHad)
{
    X11HotKeyService keys;
    int pressed = 0;
    EXPECT_FALSE(keys.Register(100, kModAlt, 112, [&](int) { ++pressed; }));
    keys.Unregister(100);
    keys.Unregister(7);
    EXPECT_EQ(pressed, 0);
}

TEST(X11HotKeys, RealServicesProvideTheWindowBackendAndTheHotKeys)
{
    RealServices real;
    EXPECT_NE(Svc().Windows, nullptr);
    EXPECT_NE(Svc().HotKeys, nullptr);
}

} // namespace
