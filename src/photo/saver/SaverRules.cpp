#include "photo/saver/SaverRules.h"

#include <cstdlib>

namespace lumadesk {

bool IdleSaverStarts(const TIdlePoll& poll)
{
    if (poll.DialogShowing || poll.Organising || poll.ActualSize || poll.SlideshowRunning || !poll.IdleMs)
        return false;
    const std::int64_t seconds = *poll.IdleMs / 1000;
    return seconds > static_cast<std::int64_t>(poll.SaverIval) * 60;
}

bool InPasswordGrace(const std::optional<std::int64_t>& closeTick, std::int64_t nowMs)
{
    return closeTick && nowMs - *closeTick < kPasswordGraceMs;
}

namespace {

bool StopsBy(int method, TSaverInputKind kind)
{
    const auto m = static_cast<TSaverStopMethod>(method);
    if (kind == TSaverInputKind::Key)
        return m == TSaverStopMethod::Keyboard || m == TSaverStopMethod::Either;
    return m == TSaverStopMethod::Mouse || m == TSaverStopMethod::Either;
}

} // namespace

TSaverDecision SaverInputDecision(const TSaverFilterState& state, TSaverInputKind kind, QPoint cursor)
{
    if (!state.SaverChecked || !state.SlideshowRunning || kind == TSaverInputKind::Other)
        return {};
    const bool move = kind == TSaverInputKind::Move;
    const TSaverAction stop = state.UsePassword ? TSaverAction::AskPassword : TSaverAction::Stop;
    // Input that does not stop the saver: a move passes on, anything else is swallowed.
    const TSaverDecision quiet {TSaverAction::None, !move};
    if (state.Busy || InPasswordGrace(state.PasswordCloseTick, state.NowMs) || !StopsBy(state.StopMethod, kind))
        return quiet;
    if (move) {
        const bool far = std::abs(cursor.x() - state.Start.x()) > kSaverMoveThreshold ||
                         std::abs(cursor.y() - state.Start.y()) > kSaverMoveThreshold;
        return {far ? stop : TSaverAction::None, false};
    }
    return {stop, true};
}

std::string SaverModeOnQuestion(int minutes, bool musicUsed, const std::string& stopMethodText, bool password)
{
    return std::string("セーバーモードを有効にします。\rスライドショーはスクリーンセーバーとして動作します。\r\r") +
           "※ 待ち時間 ： " + std::to_string(minutes) + "分" + "\r" + "※ BGM ： " +
           (musicUsed ? "使用する" : "使用しない") + "\r" + "※ 停止方法 ： " + stopMethodText + "\r" +
           "※ パスワード ： " + (password ? "使用する" : "使用しない") + "\r" + "\r" +
           "セーバーモードを有効にしてもよろしいですか？";
}

} // namespace lumadesk
