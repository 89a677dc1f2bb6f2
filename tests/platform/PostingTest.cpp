#include "support/FakePlatform.h"
#include "platform/Posting.h"
#include "platform/TTimer.h"

#include <QCoreApplication>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;

TEST(QtCallPoster, RunsAfterTheCurrentEventAndDropsCallsOfDestroyedContexts)
{
    QtCallPoster poster;
    std::vector<std::string> log;
    auto context = std::make_unique<QObject>();
    poster.Post(nullptr, [&] { log.push_back("first"); });
    poster.Post(context.get(), [&] { log.push_back("dropped"); });
    poster.Post(nullptr, [&] { log.push_back("second"); });
    log.push_back("now");
    context.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"now", "first", "second"}));
}

TEST(FakePoster, RunsInOrderOnDemand)
{
    FakePoster poster;
    std::vector<int> log;
    auto context = std::make_unique<QObject>();
    poster.Post(nullptr, [&] {
        log.push_back(1);
        poster.Post(nullptr, [&] { log.push_back(3); });
    });
    poster.Post(context.get(), [&] { log.push_back(99); });
    poster.Post(nullptr, [&] { log.push_back(2); });
    EXPECT_TRUE(log.empty());
    context.reset();
    EXPECT_EQ(poster.RunAll(), 4);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(poster.RunOne());
}

TEST(FakePoster, CallThatKeepsPostingItselfFailsTheTest)
{
    FakePoster poster;
    std::function<void()> again = [&] { poster.Post(nullptr, again); };
    poster.Post(nullptr, again);
    EXPECT_NONFATAL_FAILURE(poster.RunAll(50), "keep coming");
}

TEST(FakePlatform, PostedCallsRunBeforeTimerTicks)
{
    FakePlatform fx;
    std::vector<std::string> log;
    TTimer t;
    t.SetInterval(100);
    t.OnTimer = [&](QObject*) {
        log.push_back("tick" + std::to_string(fx.Time.NowMs()));
        if (fx.Time.NowMs() == 100)
            Svc().Poster->Post(nullptr, [&] { log.push_back("posted by tick"); });
    };
    t.SetEnabled(true);
    Svc().Poster->Post(nullptr, [&] { log.push_back("posted"); });
    fx.Advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "tick100", "posted by tick", "tick200"}));
}
