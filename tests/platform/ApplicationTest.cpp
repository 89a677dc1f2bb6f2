#include "support/FakePlatform.h"
#include "platform/Application.h"
#include "platform/Services.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lumadesk;

TEST(Application, EscapedExceptionIsShownInAnErrorBox)
{
    struct Case {
        const char* name;
        std::function<bool()> deliver;
        std::string box; // "" for no box
        bool result;
    };
    const Case cases[] = {
        {"handled", [] { return true; }, "", true},
        {"not handled", [] { return false; }, "", false},
        {"std::exception",
         []() -> bool { throw std::runtime_error("画像を読み込めません。"); },
         "画像を読み込めません。", false},
        {"empty message", []() -> bool { throw std::runtime_error(""); },
         "予期しないエラーが発生しました。", false},
        {"not an exception class", []() -> bool { throw 42; },
         "予期しないエラーが発生しました。", false},
    };
    for (const Case& c : cases) {
        FakePlatform fx;
        if (!c.box.empty())
            fx.Messages.ExpectError(c.box);
        EXPECT_EQ(DeliverGuarded(c.deliver), c.result) << c.name;
    }
}

TEST(Application, ErrorBoxUsesTheApplicationTitle)
{
    FakePlatform fx;
    fx.Messages.ExpectError("x");
    ReportUncaughtException(std::make_exception_ptr(std::logic_error("x")));
    ASSERT_EQ(fx.Messages.Shown().size(), 1u);
    EXPECT_EQ(fx.Messages.Shown()[0].Caption, "Lumadesk");
    EXPECT_EQ(fx.Messages.Shown()[0].Buttons, MsgButtons::OK);
}

TEST(Application, WithoutMessageServiceTheErrorIsOnlyPrinted)
{
    ServicesScope none(Services{});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::runtime_error("boom"); }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("boom"), std::string::npos);
}

TEST(Application, ErrorInsideTheErrorBoxIsNotReportedAgain)
{
    // A box whose own handler fails: the second error must not open a second box.
    class Reentrant : public MessageService {
    public:
        int Boxes = 0;

    protected:
        MsgResult DoShow(const MessageBoxSpec&) override
        {
            ++Boxes;
            DeliverGuarded([]() -> bool { throw std::runtime_error("second"); });
            return MsgResult::OK;
        }
    } messages;
    Services s;
    s.Messages = &messages;
    ServicesScope scope(s);
    testing::internal::CaptureStderr();
    DeliverGuarded([]() -> bool { throw std::runtime_error("first"); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(messages.Boxes, 1);
    EXPECT_NE(err.find("second"), std::string::npos);
}
