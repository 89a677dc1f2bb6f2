#include "options/pages/ListRules.h"

#include <gtest/gtest.h>

using namespace lumadesk;

using Items = std::vector<std::string>;

TEST(ListRules, EditsOfAListAndItsSelection)
{
    enum Op { Add, Up, Down, Del, DelKeep, Repeats };
    struct Case {
        const char* what;
        TListState start;
        Op op;
        TListState end;
    };
    const Case cases[] = {
        {"add appends and selects the last", {{"/a"}, 0}, Add, {{"/a", "/x", "/y"}, 2}},
        {"add drops an empty first entry", {{"", "/a"}, -1}, Add, {{"/a", "/x", "/y"}, 2}},
        {"add to an empty list", {{}, -1}, Add, {{"/x", "/y"}, 1}},
        {"up", {{"/a", "/b", "/c"}, 2}, Up, {{"/a", "/c", "/b"}, 1}},
        {"up at the top", {{"/a", "/b"}, 0}, Up, {{"/a", "/b"}, 0}},
        {"up without a selection", {{"/a", "/b"}, -1}, Up, {{"/a", "/b"}, -1}},
        {"down", {{"/a", "/b", "/c"}, 0}, Down, {{"/b", "/a", "/c"}, 1}},
        {"down at the bottom", {{"/a", "/b"}, 1}, Down, {{"/a", "/b"}, 1}},
        {"delete leaves no selection", {{"/a", "/b", "/c"}, 1}, Del, {{"/a", "/c"}, -1}},
        {"delete keeping the place", {{"/a", "/b", "/c"}, 1}, DelKeep, {{"/a", "/c"}, 1}},
        {"delete the last keeping the place", {{"/a", "/b"}, 1}, DelKeep, {{"/a"}, -1}},
        {"delete without a selection", {{"/a"}, -1}, Del, {{"/a"}, -1}},
        {"repeats compare exactly", {{"/a", "/A", "/b", "/a", "/A"}, 3}, Repeats, {{"/a", "/A", "/b"}, 0}},
        {"repeats keep the selected text", {{"/b", "/a", "/b", "/c"}, 3}, Repeats, {{"/b", "/a", "/c"}, 2}},
        {"repeats without a selection", {{"/a", "/a"}, -1}, Repeats, {{"/a"}, -1}},
        {"repeats need two entries", {{"/a"}, 0}, Repeats, {{"/a"}, 0}},
    };
    for (const Case& c : cases) {
        TListState s;
        switch (c.op) {
        case Add: s = AddEntries(c.start, {"/x", "/y"}); break;
        case Up: s = MoveEntryUp(c.start); break;
        case Down: s = MoveEntryDown(c.start); break;
        case Del: s = DeleteEntry(c.start, false); break;
        case DelKeep: s = DeleteEntry(c.start, true); break;
        case Repeats: s = DeleteRepeats(c.start); break;
        }
        EXPECT_EQ(s.Items, c.end.Items) << c.what;
        EXPECT_EQ(s.Index, c.end.Index) << c.what;
    }
}

TEST(ListRules, ButtonsFollowTheListAndItsSelection)
{
    struct Case {
        int count, index;
        TListButtons buttons;
    };
    const Case cases[] = {
        {0, -1, {false, false, false, false, false}},
        {1, -1, {false, false, false, true, false}},
        {1, 0, {true, true, true, true, false}},
        {2, -1, {false, false, false, true, true}},
        {3, 2, {true, true, true, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListButtons(c.count, c.index), c.buttons) << c.count << " entries, selected " << c.index;
}
