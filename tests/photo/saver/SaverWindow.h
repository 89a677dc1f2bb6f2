#pragma once
// The main window in saver mode on the fake platform: a folder of pictures, a one-minute wait,
// the idle count on the virtual clock, and input sent to the window as the user would give it.
#include "../PictureWindow.h"

#include "tools/password/PasswordDlg.h"
#include "photo/saver/SaverRules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace phototest {

class SaverWindow : public PictureWindow {
protected:
    void SetUp() override
    {
        pictures = Pictures("f", {"1.bmp", "2.bmp", "3.bmp"});
        Start(pictures + "/1.bmp", "[Saver]\r\nSaverIval=1\r\n");
        options->RadioButton8->setChecked(true); // back to the photo stand after the saver
    }

    // The saver-mode item as the user chooses it, answering the question with `answer`.
    void ChooseMode(MsgResult answer = MsgResult::Yes, bool password = false)
    {
        platform.Messages.ExpectConfirmation(SaverModeOnQuestion(1, false, "マウス or キーボード", password), answer);
        form->pmnLSaverMode->Click();
    }

    // The user stops touching anything: the first poll past a minute of idle starts the slideshow.
    void IdleIntoSlideshow()
    {
        platform.Idle.Touch();
        platform.Advance(60000);
        ASSERT_FALSE(Running()) << "exactly one minute of idle is not enough";
        platform.Advance(1000);
        ASSERT_TRUE(Running());
    }

    // The password the options know and the settings file holds.
    void StorePassword(const std::string& stored)
    {
        options->chkUsePWD->setChecked(true);
        options->FPassword = stored;
        folder.Write("lumadesk.ini", folder.Read("lumadesk.ini") + "PWD=" + stored + "\r\n");
    }

    // Input, delivered to the window through the application (and its filters); the filter's
    // answer runs from the event loop. Each returns whether the window got the input.
    bool Key(Qt::Key key = Qt::Key_A)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        return Deliver(e);
    }
    bool Press(Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(StartPoint()), button, button, Qt::NoModifier);
        return Deliver(e);
    }
    bool MoveBy(int dx, int dy)
    {
        const QPointF to = QPointF(StartPoint() + QPoint(dx, dy));
        // With a button held, so that the window takes the move without mouse tracking.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        return Deliver(e);
    }
    // Whether the window itself got the event (the saver filter did not consume it).
    bool Deliver(QEvent& e)
    {
        Probe probe;
        form->installEventFilter(&probe);
        QApplication::sendEvent(form.get(), &e);
        form->removeEventFilter(&probe);
        platform.Poster.RunAll();
        return probe.seen;
    }
    struct Probe : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            seen = seen || e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress ||
                   e->type() == QEvent::MouseMove;
            return false;
        }
        bool seen = false;
    };
    QPoint StartPoint() const { return {form->FSaver->FSaverCursorX, form->FSaver->FSaverCursorY}; }

    // The password dialog's answer: type each text and press OK (a wrong one is warned about),
    // then press Cancel unless the last text was right.
    static FakeModalService::Script Answer(std::vector<std::string> typed, bool cancelAtEnd)
    {
        return [typed, cancelAtEnd](QDialog& d) {
            auto& dialog = static_cast<TPasswordDlg&>(d);
            for (const std::string& text : typed) {
                dialog.Password->setText(QString::fromStdString(text));
                dialog.OKBtn->click();
            }
            if (cancelAtEnd)
                dialog.CancelBtn->click();
        };
    }

    bool Running() const { return form->TimerP->Enabled(); }
    bool Waiting() const { return form->TimerLSaverOn->Enabled(); }
    int Held(TInhibitKind kind) const { return platform.ScreenSaver.Held(kind); }

    std::string pictures;
};

} // namespace phototest
