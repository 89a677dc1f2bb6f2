#include "support/FakePlatform.h"
#include "platform/Clock.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Monitors.h"
#include "platform/Posting.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <set>

using namespace lumadesk;

TEST(Services, ScopesNestAndRestore)
{
    const Services outer = Svc();
    {
        FakePlatform fx;
        EXPECT_EQ(Svc().Messages, &fx.Messages);
        EXPECT_EQ(Svc().Time, &fx.Time);
        {
            FakePlatform inner;
            EXPECT_EQ(Svc().Random, &inner.Random);
        }
        EXPECT_EQ(Svc().Random, &fx.Random);
        EXPECT_EQ(Svc().Screens, &fx.Screens);
    }
    EXPECT_EQ(Svc().Messages, outer.Messages);
    EXPECT_EQ(Svc().Time, outer.Time);
}

TEST(Services, RealServicesFillEverySlot)
{
    const Services outer = Svc();
    {
        RealServices real;
        const Services& s = Svc();
        EXPECT_TRUE(s.Messages && s.Modal && s.Screens && s.Time && s.Poster && s.Random && s.PictureOrder);
        EXPECT_NE(s.PictureOrder, s.Random);
        EXPECT_FALSE(s.Screens->All().empty());
    }
    EXPECT_EQ(Svc().Messages, outer.Messages);
}

TEST(Services, FakePlatformReportsLeftoverScripts)
{
    EXPECT_NONFATAL_FAILURE(
        {
            FakePlatform fx;
            fx.Messages.ExpectInformation("never");
        },
        "never");
}

TEST(RandomSource, DrawsStayInRangeAndCoverIt)
{
    StdRandomSource random(7);
    for (int range : {-3, 0, 1})
        EXPECT_EQ(random.Random(range), 0) << range;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Random(26);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 26);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 26u);
}

TEST(FakeRandom, ScriptFirstThenFixedSequence)
{
    FakeRandom a, b;
    a.Push({3, 0});
    EXPECT_EQ(a.Random(5), 3);
    EXPECT_EQ(a.Random(2), 0);
    EXPECT_EQ(a.Random(1000), b.Random(1000));
    ASSERT_EQ(a.Draws().size(), 3u);
    EXPECT_EQ(a.Draws()[0].Range, 5);
    EXPECT_NONFATAL_FAILURE(
        {
            FakeRandom r;
            r.Push({4});
            r.Random(4);
        },
        "outside 0..3");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeRandom r;
            r.SetStrict(true);
            r.Random(4);
        },
        "unscripted");
}
