// The saver mode's rules: when the idle poll starts the slideshow, what the input filter does
// with each input, and the question before the mode goes on.
#include "photo/saver/SaverRules.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

// ---- Idle poll ---------------------------------------------------------------------------------

struct IdleCase {
    const char* name;
    TIdlePoll poll;
    bool starts;
};

void PrintTo(const IdleCase& c, std::ostream* os)
{
    *os << c.name;
}

TIdlePoll Idle(std::optional<std::int64_t> ms, int minutes = 10)
{
    TIdlePoll p;
    p.IdleMs = ms;
    p.SaverIval = minutes;
    return p;
}

TIdlePoll With(TIdlePoll p, bool TIdlePoll::*flag)
{
    p.*flag = true;
    return p;
}

class IdleThreshold : public testing::TestWithParam<IdleCase> {};

TEST_P(IdleThreshold, StartsOnlyPastTheWaitInWholeSeconds)
{
    EXPECT_EQ(IdleSaverStarts(GetParam().poll), GetParam().starts);
}

const IdleCase kIdleCases[] = {
    {"just_idle", Idle(0), false},
    {"ten_minutes_exactly", Idle(600000), false},
    {"ten_minutes_and_999_ms_is_still_600_s", Idle(600999), false},
    {"one_second_more", Idle(601000), true},
    {"one_minute_wait", Idle(61000, 1), true},
    {"long_idle", Idle(86400000), true},
    {"desktop_tells_nothing", Idle(std::nullopt), false},
    {"a_dialog_is_open", With(Idle(601000), &TIdlePoll::DialogShowing), false},
    {"organising_mode", With(Idle(601000), &TIdlePoll::Organising), false},
    {"actual_size", With(Idle(601000), &TIdlePoll::ActualSize), false},
    {"a_slideshow_runs", With(Idle(601000), &TIdlePoll::SlideshowRunning), false},
};

INSTANTIATE_TEST_SUITE_P(Saver, IdleThreshold, testing::ValuesIn(kIdleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Input filter ------------------------------------------------------------------------------

constexpr QPoint kStart {500, 400};

struct InputCase {
    const char* name;
    int stopMethod;
    bool password;
    TSaverInputKind kind;
    QPoint cursor;
    TSaverDecision expected;
};

void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr TSaverDecision kNothing {TSaverAction::None, false};
constexpr TSaverDecision kSwallow {TSaverAction::None, true};
constexpr TSaverDecision kStop {TSaverAction::Stop, true};
constexpr TSaverDecision kAsk {TSaverAction::AskPassword, true};
constexpr TSaverDecision kStopPassOn {TSaverAction::Stop, false};
constexpr TSaverDecision kAskPassOn {TSaverAction::AskPassword, false};

using K = TSaverInputKind;

const InputCase kInputCases[] = {
    // Stop method "either".
    {"either_key_stops", 2, false, K::Key, kStart, kStop},
    {"either_button_stops", 2, false, K::Button, kStart, kStop},
    {"either_wheel_stops", 2, false, K::Wheel, kStart, kStop},
    {"either_move_20_px_passes", 2, false, K::Move, kStart + QPoint(20, -20), kNothing},
    {"either_move_21_px_in_x_stops", 2, false, K::Move, kStart + QPoint(21, 0), kStopPassOn},
    {"either_move_21_px_in_y_stops", 2, false, K::Move, kStart + QPoint(0, -21), kStopPassOn},
    {"either_other_event_passes", 2, false, K::Other, kStart, kNothing},
    // Stop method "keyboard": the mouse does not stop, and its buttons never reach the window.
    {"keyboard_key_stops", 1, false, K::Key, kStart, kStop},
    {"keyboard_button_is_swallowed", 1, false, K::Button, kStart, kSwallow},
    {"keyboard_wheel_is_swallowed", 1, false, K::Wheel, kStart, kSwallow},
    {"keyboard_far_move_passes", 1, false, K::Move, kStart + QPoint(300, 300), kNothing},
    // Stop method "mouse": keys never reach the window's commands.
    {"mouse_key_is_swallowed", 0, false, K::Key, kStart, kSwallow},
    {"mouse_button_stops", 0, false, K::Button, kStart, kStop},
    {"mouse_far_move_stops", 0, false, K::Move, kStart + QPoint(-50, 0), kStopPassOn},
    // With a password the same input asks for it instead.
    {"password_key_asks", 2, true, K::Key, kStart, kAsk},
    {"password_button_asks", 0, true, K::Button, kStart, kAsk},
    {"password_far_move_asks", 2, true, K::Move, kStart + QPoint(0, 21), kAskPassOn},
    {"password_near_move_passes", 2, true, K::Move, kStart + QPoint(5, 5), kNothing},
    {"password_key_under_mouse_method_is_swallowed", 0, true, K::Key, kStart, kSwallow},
};

class InputFilter : public testing::TestWithParam<InputCase> {};

TEST_P(InputFilter, DecidesByStopMethodPasswordAndDistance)
{
    const InputCase& c = GetParam();
    TSaverFilterState state;
    state.SaverChecked = true;
    state.SlideshowRunning = true;
    state.StopMethod = c.stopMethod;
    state.UsePassword = c.password;
    state.NowMs = 50000;
    state.Start = kStart;
    EXPECT_EQ(SaverInputDecision(state, c.kind, c.cursor), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Saver, InputFilter, testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StateCase {
    const char* name;
    bool saverChecked;
    bool running;
    bool busy;
    std::optional<std::int64_t> closeTick; // the clock stands at 50000
    TSaverDecision key;                    // what a key does
    TSaverDecision farMove;                // and a move of 100 px
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

class FilterState : public testing::TestWithParam<StateCase> {};

TEST_P(FilterState, ActsOnlyInASaverSlideshowOutsideTheGraceSecond)
{
    const StateCase& c = GetParam();
    TSaverFilterState state;
    state.SaverChecked = c.saverChecked;
    state.SlideshowRunning = c.running;
    state.UsePassword = true;
    state.Busy = c.busy;
    state.PasswordCloseTick = c.closeTick;
    state.NowMs = 50000;
    state.Start = kStart;
    EXPECT_EQ(SaverInputDecision(state, K::Key, kStart), c.key);
    EXPECT_EQ(SaverInputDecision(state, K::Move, kStart + QPoint(100, 0)), c.farMove);
}

const StateCase kStateCases[] = {
    {"saver_slideshow", true, true, false, std::nullopt, kAsk, kAskPassOn},
    {"saver_mode_without_slideshow", true, false, false, std::nullopt, kNothing, kNothing},
    {"slideshow_without_saver_mode", false, true, false, std::nullopt, kNothing, kNothing},
    {"question_on_its_way", true, true, true, std::nullopt, kSwallow, kNothing},
    {"closed_1_ms_ago", true, true, false, 49999, kSwallow, kNothing},
    {"closed_999_ms_ago", true, true, false, 49001, kSwallow, kNothing},
    {"closed_1000_ms_ago", true, true, false, 49000, kAsk, kAskPassOn},
    // A tick of 0 is a real moment, not "none".
    {"closed_at_tick_0_long_ago", true, true, false, 0, kAsk, kAskPassOn},
};

INSTANTIATE_TEST_SUITE_P(Saver, FilterState, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaverGrace, CountsFromTheCloseOnAClockAnywhereInItsRange)
{
    EXPECT_TRUE(InPasswordGrace(std::int64_t {-500}, 499));
    EXPECT_FALSE(InPasswordGrace(std::int64_t {-500}, 500));
    EXPECT_FALSE(InPasswordGrace(std::nullopt, 0));
}

// ---- Texts -------------------------------------------------------------------------------------

TEST(SaverQuestion, NamesWaitMusicStopMethodAndPassword)
{
    EXPECT_EQ(SaverModeOnQuestion(10, false, "マウス or キーボード", true),
              "セーバーモードを有効にします。\rスライドショーはスクリーンセーバーとして動作します。\r\r"
              "※ 待ち時間 ： 10分\r※ BGM ： 使用しない\r※ 停止方法 ： マウス or キーボード\r"
              "※ パスワード ： 使用する\r\rセーバーモードを有効にしてもよろしいですか？");
    EXPECT_EQ(SaverModeOnQuestion(3, true, "キーボード", false),
              "セーバーモードを有効にします。\rスライドショーはスクリーンセーバーとして動作します。\r\r"
              "※ 待ち時間 ： 3分\r※ BGM ： 使用する\r※ 停止方法 ： キーボード\r"
              "※ パスワード ： 使用しない\r\rセーバーモードを有効にしてもよろしいですか？");
}

} // namespace
