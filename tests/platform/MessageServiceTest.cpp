#include "support/FakeMessageService.h"
#include "platform/AtomicFile.h"
#include "platform/MessageDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

// Records what it is asked and answers Closed.
class RecordingMessages : public MessageService {
public:
    std::vector<MessageBoxSpec> Boxes;
    std::vector<std::string>* Log = nullptr;

protected:
    MsgResult DoShow(const MessageBoxSpec& box) override
    {
        Boxes.push_back(box);
        if (Log)
            Log->push_back("box");
        return MsgResult::Closed;
    }
};

} // namespace

TEST(MessageService, EachKindHasItsCaptionAndButtons)
{
    RecordingMessages m;
    m.Information("i");
    m.Confirmation("c");
    m.Warning("w");
    m.Warning("wy", MsgButtons::YesNo);
    m.ConfirmationDefaultNo("cn");
    m.WarningDefaultNo("wn");
    m.Plain("p");
    m.Question("q");
    m.Error("e");
    const std::vector<MessageBoxSpec> expected = {
        {MsgKind::Information, "情報", "i", MsgButtons::OK},
        {MsgKind::Confirmation, "確認", "c", MsgButtons::YesNo},
        {MsgKind::Warning, "警告", "w", MsgButtons::OK},
        {MsgKind::Warning, "警告", "wy", MsgButtons::YesNo},
        {MsgKind::Confirmation, "確認", "cn", MsgButtons::YesNo, true},
        {MsgKind::Warning, "警告", "wn", MsgButtons::YesNo, true},
        {MsgKind::Plain, "Lumadesk", "p", MsgButtons::OK},
        {MsgKind::Information, "情報", "q", MsgButtons::OKCancel},
        {MsgKind::Error, "Lumadesk", "e", MsgButtons::OK},
    };
    EXPECT_EQ(m.Boxes, expected);
}

TEST(MessageService, HooksRunAroundEveryBox)
{
    RecordingMessages m;
    std::vector<std::string> log;
    m.Log = &log;
    m.Information("no hooks yet");
    m.SetHooks([&] { log.push_back("before"); }, [&] { log.push_back("after"); });
    m.Confirmation("a");
    m.Plain("b");
    EXPECT_EQ(log, (std::vector<std::string>{"box", "before", "box", "after", "before", "box",
                                             "after"}));
}

TEST(MessageService, AfterHookRunsWhenShowingThrows)
{
    class Throwing : public MessageService {
    protected:
        MsgResult DoShow(const MessageBoxSpec&) override { throw std::runtime_error("x"); }
    } m;
    int after = 0;
    m.SetHooks({}, [&] { ++after; });
    EXPECT_THROW(m.Information("t"), std::runtime_error);
    EXPECT_EQ(after, 1);
}

TEST(MessageService, CarriageReturnsBecomeLineBreaks)
{
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {Case{"a\rb", "a\nb"}, Case{"a\r\rb\r", "a\n\nb\n"},
                          Case{"a\r\nb", "a\nb"}, Case{"a\nb", "a\nb"}, Case{"", ""}}) {
        EXPECT_EQ(DisplayText(c.in), c.out) << c.in;
    }
}

TEST(MessageService, SystemTextFollowsTheExplanationInParentheses)
{
    struct Case {
        std::string explanation, system, out;
    };
    for (const Case& c : {Case{"保存できません。", "No space left on device", "保存できません。\r(No space left on device)"},
                          Case{"失敗しました。", "  warning: x\n", "失敗しました。\r(warning: x)"},
                          Case{"失敗しました。", "a\nb", "失敗しました。\r(a\nb)"},
                          Case{"失敗しました。", "", "失敗しました。"}, Case{"失敗しました。", " \n", "失敗しました。"}}) {
        EXPECT_EQ(WithSystemText(c.explanation, c.system), c.out) << c.system;
    }
}

TEST(MessageService, PossibleAnswersFollowTheButtons)
{
    struct Case {
        MsgButtons buttons;
        std::vector<MsgResult> possible;
    };
    const Case cases[] = {
        {MsgButtons::OK, {MsgResult::OK, MsgResult::Closed}},
        {MsgButtons::OKCancel, {MsgResult::OK, MsgResult::Cancel, MsgResult::Closed}},
        {MsgButtons::YesNo, {MsgResult::Yes, MsgResult::No, MsgResult::Closed}},
    };
    const MsgResult all[] = {MsgResult::OK, MsgResult::Cancel, MsgResult::Yes, MsgResult::No,
                             MsgResult::Closed};
    for (const Case& c : cases) {
        for (MsgResult r : all) {
            const bool expected =
                std::find(c.possible.begin(), c.possible.end(), r) != c.possible.end();
            EXPECT_EQ(IsPossibleAnswer(c.buttons, r), expected)
                << ToString(c.buttons) << " " << ToString(r);
        }
    }
}

// The real box: Japanese buttons, each answering for itself; Esc and the close button give
// Closed, never No.
TEST(MessageDialog, ButtonsAndWaysOfClosing)
{
    enum class Action { Button0, Button1, Escape, Close };
    struct Case {
        MsgButtons buttons;
        std::vector<std::string> captions;
        Action action;
        MsgResult answer;
    };
    const Case cases[] = {
        {MsgButtons::OK, {"OK"}, Action::Button0, MsgResult::OK},
        {MsgButtons::OK, {"OK"}, Action::Escape, MsgResult::Closed},
        {MsgButtons::OKCancel, {"OK", "キャンセル"}, Action::Button0, MsgResult::OK},
        {MsgButtons::OKCancel, {"OK", "キャンセル"}, Action::Button1, MsgResult::Cancel},
        {MsgButtons::OKCancel, {"OK", "キャンセル"}, Action::Close, MsgResult::Closed},
        {MsgButtons::YesNo, {"はい", "いいえ"}, Action::Button0, MsgResult::Yes},
        {MsgButtons::YesNo, {"はい", "いいえ"}, Action::Button1, MsgResult::No},
        {MsgButtons::YesNo, {"はい", "いいえ"}, Action::Escape, MsgResult::Closed},
        {MsgButtons::YesNo, {"はい", "いいえ"}, Action::Close, MsgResult::Closed},
    };
    for (const Case& c : cases) {
        MessageDialog d({MsgKind::Confirmation, "確認", "one\rtwo & <b>three</b>", c.buttons});
        d.show();
        std::vector<std::string> captions;
        for (QPushButton* b : d.Buttons())
            captions.push_back(b->text().toStdString());
        EXPECT_EQ(captions, c.captions);
        EXPECT_TRUE(d.Buttons().front()->isDefault());
        switch (c.action) {
        case Action::Button0: d.Buttons()[0]->click(); break;
        case Action::Button1: d.Buttons()[1]->click(); break;
        case Action::Escape: {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &esc);
            break;
        }
        case Action::Close: d.close(); break;
        }
        EXPECT_EQ(d.Answer(), c.answer) << ToString(c.buttons) << " action " << int(c.action);
        EXPECT_FALSE(d.isVisible());
    }
}

// Enter presses the button that has the focus: the preset one (No for a question whose Yes
// cannot be undone), or the one the user moved to with Tab. Space does the same. The keys go to
// the widget with the focus, as the keyboard's do.
TEST(MessageDialog, EnterAndSpacePressTheFocusedButton)
{
    struct Case {
        MsgButtons buttons;
        bool defaultSecond;
        std::vector<Qt::Key> moves; // before the answering key
        Qt::Key answerKey;
        MsgResult answer;
    };
    const Case cases[] = {
        {MsgButtons::YesNo, false, {}, Qt::Key_Return, MsgResult::Yes},
        {MsgButtons::YesNo, true, {}, Qt::Key_Return, MsgResult::No},
        {MsgButtons::YesNo, true, {}, Qt::Key_Enter, MsgResult::No},
        {MsgButtons::YesNo, false, {Qt::Key_Tab}, Qt::Key_Return, MsgResult::No},
        {MsgButtons::YesNo, false, {Qt::Key_Tab}, Qt::Key_Enter, MsgResult::No},
        {MsgButtons::YesNo, true, {Qt::Key_Backtab}, Qt::Key_Return, MsgResult::Yes},
        {MsgButtons::YesNo, false, {Qt::Key_Tab, Qt::Key_Tab}, Qt::Key_Return, MsgResult::Yes},
        {MsgButtons::YesNo, false, {Qt::Key_Tab}, Qt::Key_Space, MsgResult::No},
        {MsgButtons::OKCancel, false, {Qt::Key_Tab}, Qt::Key_Return, MsgResult::Cancel},
        {MsgButtons::OK, false, {Qt::Key_Tab}, Qt::Key_Return, MsgResult::OK},
    };
    for (const Case& c : cases) {
        std::string keys;
        for (Qt::Key k : c.moves)
            keys += k == Qt::Key_Tab ? "Tab " : "Shift+Tab ";
        keys += c.answerKey == Qt::Key_Space ? "Space" : "Enter";
        SCOPED_TRACE(std::string(ToString(c.buttons)) + (c.defaultSecond ? " default second, " : ", ") + keys);
        MessageDialog d({MsgKind::Confirmation, "確認", "delete?", c.buttons, c.defaultSecond});
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        for (Qt::Key k : c.moves) {
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), k == Qt::Key_Backtab ? Qt::Key_Tab : k,
                            k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->window(), &d);
        QTest::keyClick(focused, c.answerKey);
        EXPECT_STREQ(ToString(d.Answer()), ToString(c.answer));
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(MessageDialog, ShowsCaptionAndPlainTextWithLineBreaks)
{
    MessageDialog d({MsgKind::Warning, "警告", "a\rb & <i>c</i>", MsgButtons::OK});
    EXPECT_EQ(d.windowTitle().toStdString(), "警告");
    EXPECT_EQ(d.TextView()->toPlainText().toStdString(), "a\nb & <i>c</i>");
    EXPECT_FALSE(d.TextView()->acceptRichText());
    EXPECT_TRUE(d.isModal());
}

TEST(QtMessageService, WaitsForTheAnswer)
{
    QtMessageService messages;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->Buttons()[1]->click();
    });
    EXPECT_EQ(messages.Confirmation("続けますか？"), MsgResult::No);
}

// A box with no window of the program to stand over (the refusal of a second start, an error
// while reading the settings) is easily lost under other windows, a full-screen one above all:
// it stays on top and takes the focus. A box over the program's window stays with that window.
TEST(QtMessageService, ABoxWithoutAnOwnerStaysOnTop)
{
    for (const bool owner : {false, true}) {
        SCOPED_TRACE(owner ? "over a window" : "no window");
        QWidget window;
        if (owner) {
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        ASSERT_EQ(QApplication::activeWindow() != nullptr, owner);
        QtMessageService messages;
        bool onTop = false, active = false, checked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            checked = true;
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            active = QTest::qWaitForWindowActive(box);
            box->Buttons()[0]->click();
        });
        EXPECT_EQ(messages.Information("Lumadesk はすでに起動しています。"), MsgResult::OK);
        EXPECT_TRUE(checked);
        EXPECT_EQ(onTop, !owner);
        EXPECT_TRUE(active);
    }
}

// An end by signal closes the boxes waiting for an answer, the top one first, each as closed
// without an answer, and prints what each said.
TEST(QtMessageService, AnEndClosesTheWaitingBoxesAndPrintsWhatTheySaid)
{
    QtMessageService messages;
    std::vector<MsgResult> answers;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { CloseModalWindowsForEnd(); });
        answers.push_back(messages.Error("/cfg/lumadesk.ini に書き込めません\r(mkdir /cfg: Permission denied)"));
    });
    testing::internal::CaptureStderr();
    answers.push_back(messages.Confirmation("消しますか？"));
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_STREQ(ToString(answers[0]), "Closed");
    EXPECT_STREQ(ToString(answers[1]), "Closed");
    // (Qt's own warnings may come first.)
    EXPECT_TRUE(printed.ends_with("Lumadesk: /cfg/lumadesk.ini に書き込めません\n(mkdir /cfg: Permission denied)\n"
                                  "確認: 消しますか？\n"))
        << printed;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtMessageService, NoticeShowsWithoutWaitingAndGoesWhenClosed)
{
    QtMessageService messages;
    int hooks = 0;
    messages.SetHooks([&] { ++hooks; }, [&] { ++hooks; });
    messages.Notice("飛ばしました。\r/p/a.jpg");
    // Back at once: no modal loop ran, and the box is still there.
    MessageDialog* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<MessageDialog*>(w); d && d->isVisible())
            box = d;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("情報"));
    EXPECT_EQ(box->TextView()->toPlainText(), QStringLiteral("飛ばしました。\n/p/a.jpg"));
    EXPECT_EQ(hooks, 0) << "a notice holds no topmost state";
    QPointer<MessageDialog> gone = box;
    box->Buttons()[0]->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

// A notice belongs to the window it stands over, whichever window has the keyboard, so that the
// window manager keeps it above that window; a hidden window holds no notice.
TEST(QtMessageService, ANoticeBelongsToTheWindowItStandsOver)
{
    QtMessageService messages;
    QWidget owner;
    messages.SetNoticeOwner(&owner);
    const auto notice = [&] {
        messages.Notice("フォルダが見つかりません。");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<MessageDialog*>(w); d && d->isVisible())
                return d;
        return static_cast<MessageDialog*>(nullptr);
    };

    MessageDialog* hiddenOwners = notice();
    ASSERT_NE(hiddenOwners, nullptr);
    EXPECT_NE(hiddenOwners->parentWidget(), &owner);

    owner.show();
    MessageDialog* shownOwners = notice();
    ASSERT_NE(shownOwners, nullptr);
    EXPECT_EQ(shownOwners->parentWidget(), &owner);
    ASSERT_NE(shownOwners->windowHandle(), nullptr);
    EXPECT_EQ(shownOwners->windowHandle()->transientParent(), owner.windowHandle());
    messages.SetNoticeOwner(nullptr);
}

// Notices share one window: a later one joins the text showing, newest last (a text of the same
// topic takes the place of its earlier version), and the window can be closed by the program;
// what comes after it closed shows alone.
TEST(QtMessageService, OneNoticeWindowTakesEachNewNoticeAndClosesOnRequest)
{
    QtMessageService messages;
    auto shownBoxes = [] {
        std::vector<MessageDialog*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<MessageDialog*>(w); d && d->isVisible())
                boxes.push_back(d);
        return boxes;
    };
    const int first = messages.Notice("1 個", "list");
    messages.Notice("音が出ません。");
    const int second = messages.Notice("2 個", "list");
    const std::vector<MessageDialog*> boxes = shownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->TextView()->toPlainText(), QStringLiteral("音が出ません。\n\n2 個"));
    QPointer<MessageDialog> gone = boxes[0];
    messages.CloseNotice(first); // the window says something else now: it stays
    EXPECT_TRUE(gone && gone->isVisible());
    messages.CloseNotice(second);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(shownBoxes().empty());
    messages.CloseNotice(second); // nothing showing: nothing happens
    messages.Notice("3 個");
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(shownBoxes()[0]->TextView()->toPlainText(), QStringLiteral("3 個"));
    shownBoxes()[0]->Buttons()[0]->click(); // closed by the user
    messages.Notice("4 個");
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(shownBoxes()[0]->TextView()->toPlainText(), QStringLiteral("4 個"));
    shownBoxes()[0]->close();
}

TEST(FakeMessageService, NoticesMeetTheScriptAndAreRecordedApart)
{
    FakeMessageService m;
    m.ExpectInformation("a");
    m.ExpectInformation("b");
    m.Information("a");
    m.Notice("b");
    EXPECT_EQ(m.Shown().size(), 2u);
    ASSERT_EQ(m.Notices().size(), 1u);
    EXPECT_EQ(m.Notices()[0].Text, "b");
}

TEST(FakeMessageService, AnswersFromTheScriptAndRecordsBoxes)
{
    FakeMessageService m;
    m.ExpectConfirmation("消しますか？", MsgResult::Yes);
    m.ExpectInformation("a\rb");
    m.ExpectQuestion("続けますか？", MsgResult::Cancel);
    EXPECT_EQ(m.Confirmation("消しますか？"), MsgResult::Yes);
    EXPECT_EQ(m.Information("a\rb"), MsgResult::OK);
    EXPECT_EQ(m.Question("続けますか？"), MsgResult::Cancel);
    EXPECT_EQ(m.PendingCount(), 0u);
    ASSERT_EQ(m.Shown().size(), 3u);
    EXPECT_EQ(m.Shown()[2].Buttons, MsgButtons::OKCancel);
}

TEST(FakeMessageService, ScriptViolationsFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            FakeMessageService m;
            m.Information("surprise");
        },
        "unexpected message box");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeMessageService m;
            m.ExpectInformation("never shown");
        },
        "expected message box not shown");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeMessageService m;
            m.ExpectInformation("text");
            m.Warning("text");
        },
        "differs from the script");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeMessageService m;
            m.ExpectInformation("text", MsgResult::Yes);
            m.Information("text");
        },
        "is not a button of");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeMessageService m;
            m.ExpectConfirmationDefaultNo("消しますか？", MsgResult::No);
            m.Confirmation("消しますか？");
        },
        "default button differs");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeMessageService m;
            m.ExpectConfirmation("消しますか？", MsgResult::No);
            m.ConfirmationDefaultNo("消しますか？");
        },
        "default button differs");
}

TEST(FakeMessageService, ViolationAnswersClosed)
{
    FakeMessageService m;
    MsgResult r = MsgResult::OK;
    EXPECT_NONFATAL_FAILURE(r = m.Confirmation("unscripted"), "unexpected");
    EXPECT_EQ(r, MsgResult::Closed);
}

namespace {

// The reason a save under a 250-byte name into a folder that is gone gives: a path of over
// 300 bytes without a space in it.
std::string LongSaveFailure()
{
    std::string error;
    const std::string name = std::string(246, 'n') + ".jpg";
    EXPECT_FALSE(WriteFileAtomically("/nonexistent-folder/" + name, "x", &error));
    return error;
}

QString ShownText(const MessageDialog& d)
{
    return d.TextView()->toPlainText();
}

bool TextScrolls(const MessageDialog& d)
{
    return d.TextView()->verticalScrollBar()->isVisible();
}

// Every line of the text lies within the view's width, and, unless the view scrolls, its
// height too.
bool AllTextFits(const MessageDialog& d, bool scrolls)
{
    const QSizeF text = d.TextView()->document()->size();
    const QSize view = d.TextView()->viewport()->size();
    return text.width() <= view.width() && (scrolls || text.height() <= view.height());
}

std::string ManyLines()
{
    std::string text = "次のファイルを移動できませんでした。";
    for (int i = 0; i < 200; ++i)
        text += "\r/home/u/写真/" + std::to_string(i) + ".jpg";
    return text;
}

} // namespace

// Every box fits the work area of its monitor: the text wraps (a long file name anywhere) and
// a text taller than the monitor scrolls; all of the text is in the box.
TEST(MessageDialog, FitsTheWorkAreaWithAllOfItsText)
{
    struct Case {
        const char* name;
        std::string text;
        bool scrolls;
    };
    const Case cases[] = {
        {"short", "保存しました。", false},
        {"long save failure", LongSaveFailure(), false},
        {"long Japanese line", std::string(300, 'x') + " " + [] {
             std::string s;
             for (int i = 0; i < 120; ++i)
                 s += "長";
             return s;
         }(), false},
        {"many lines", ManyLines(), true},
    };
    for (const Case& c : cases) {
        MessageDialog d({MsgKind::Warning, "警告", c.text, MsgButtons::OK});
        d.show();
        QApplication::processEvents();
        const QRect area = d.screen()->availableGeometry();
        EXPECT_LE(d.frameGeometry().width(), area.width()) << c.name;
        EXPECT_LE(d.frameGeometry().height(), area.height()) << c.name;
        EXPECT_TRUE(area.contains(d.frameGeometry())) << c.name;
        EXPECT_EQ(ShownText(d), QString::fromStdString(DisplayText(c.text))) << c.name;
        EXPECT_EQ(TextScrolls(d), c.scrolls) << c.name;
        EXPECT_TRUE(AllTextFits(d, c.scrolls)) << c.name;
    }
}
