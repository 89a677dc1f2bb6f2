#pragma once
// The saver mode's rules that need no window: when the idle poll starts the slideshow, what the
// input filter does with each kind of input during a saver-mode slideshow, and the texts of the
// saver-mode item's questions.
#include <QPoint>

#include <cstdint>
#include <optional>
#include <string>

namespace lumadesk {

// ---- Idle poll ---------------------------------------------------------------------------------

inline constexpr int kSaverPollMs = 1000; // TimerLSaverOn

struct TIdlePoll {
    std::optional<std::int64_t> IdleMs; // the desktop's idle count; nothing when it does not tell
    int SaverIval = 10;                 // FSaverIval, idle minutes before the slideshow
    bool DialogShowing = false;         // a dialog of the program shows (options, a box, a tool dialog)
    bool Organising = false;            // pmnFileEdit checked
    bool ActualSize = false;            // OriginalSizeMode
    bool SlideshowRunning = false;      // TimerP enabled
};

// Whether this poll starts the slideshow: idle for more than the chosen minutes (whole seconds
// counted; exactly the minutes is not enough), with no dialog open, outside the organising and
// actual-size modes and with no slideshow running.
bool IdleSaverStarts(const TIdlePoll& poll);

// ---- Input filter ------------------------------------------------------------------------------

inline constexpr int kSaverMoveThreshold = 20; // pixels the mouse may move without stopping
inline constexpr int kPasswordGraceMs = 1000;  // input ignored after the password dialog closed

// cbSelectStop.
enum class TSaverStopMethod { Mouse = 0, Keyboard = 1, Either = 2 };

enum class TSaverInputKind { Key, Button, Wheel, Move, Other };

struct TSaverFilterState {
    bool SaverChecked = false;     // pmnLSaverMode
    bool SlideshowRunning = false; // TimerP enabled
    int StopMethod = 2;            // cbSelectStop
    bool UsePassword = false;      // chkUsePWD
    bool Busy = false;             // the password dialog is showing, or a stop or question is on its way
    std::optional<std::int64_t> PasswordCloseTick; // when the password dialog closed unanswered
    std::int64_t NowMs = 0;
    QPoint Start;                  // FSaverCursorX, FSaverCursorY
};

enum class TSaverAction { None, Stop, AskPassword };

struct TSaverDecision {
    TSaverAction Action = TSaverAction::None;
    bool Consume = false; // the input never reaches the window
    bool operator==(const TSaverDecision&) const = default;
};

// Whether input now falls in the second after the password dialog closed unanswered.
bool InPasswordGrace(const std::optional<std::int64_t>& closeTick, std::int64_t nowMs);

// What the filter does with one input. Outside a saver-mode slideshow nothing. A key (stop
// methods keyboard and either), a button or the wheel (mouse and either) stops the slideshow or,
// with a password, asks for it; a mouse move does the same once the pointer is more than 20
// pixels from where the slideshow started, in x or in y, and is always passed on. Keys, buttons
// and the wheel that do not stop (other stop method, grace second, busy) are swallowed, so that
// no command of the window can end a saver past its password.
TSaverDecision SaverInputDecision(const TSaverFilterState& state, TSaverInputKind kind, QPoint cursor);

// ---- Texts -------------------------------------------------------------------------------------

// The saver-mode item's question before switching on: the wait, the music, the stop method's
// text and whether a password is asked.
std::string SaverModeOnQuestion(int minutes, bool musicUsed, const std::string& stopMethodText, bool password);

inline constexpr const char* kSaverModeOffQuestion =
    "セーバーモードを無効にします。\rスライドショーは通常の動作に戻ります。\r\rセーバーモードを無効にしてもよろしいですか？";
inline constexpr const char* kSaverPasswordNotSet =
    "セーバーモードのパスワードが未設定です。\r\r「オプション」の「スライドショー」-「セーバーモード」タブで設定するか、\r"
    "「パスワードを使用する」のチェックを外してください。";
// The desktop does not tell the idle time (no X11 display, or its screen-saver extension missing).
inline constexpr const char* kSaverIdleUnavailable =
    "アイドル時間を取得できません。セーバーモードを中止しました。\r\r"
    "※ X11 のスクリーンセーバー拡張（MIT-SCREEN-SAVER）が必要です。";

} // namespace lumadesk
