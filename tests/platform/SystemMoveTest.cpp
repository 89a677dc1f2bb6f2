#include "platform/SystemMove.h"

#include <gtest/gtest.h>

using namespace lumadesk;

// The server's pointer state mixes the modifier keys (low bits) with the buttons (0x100 up to
// 0x1000): only a button means the window system's move still goes on.
TEST(SystemMoveTest, OnlyAMouseButtonCountsAsHeld)
{
    struct Case {
        unsigned mask;
        bool held;
    };
    for (const Case c : {Case {0x0000, false}, Case {0x0001, false}, Case {0x0010, false}, Case {0x0080, false},
                         Case {0x0100, true}, Case {0x0400, true}, Case {0x1000, true}, Case {0x1011, true},
                         Case {0x2000, false}})
        EXPECT_EQ(AnyMouseButtonHeld(c.mask), c.held) << std::hex << c.mask;
}
