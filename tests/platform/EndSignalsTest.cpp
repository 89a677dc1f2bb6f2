// The desktop's ways of ending the program become one call on the UI thread; a second signal
// while that call's close runs ends the process at once.
#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace lumadesk;

TEST(EndSignals, EachEndSignalBecomesOneCallOnTheUiThread)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        InstallEndSignalHandlers();
        std::vector<int> calls;
        QThread* thread = nullptr;
        EndSignals ends([&](int s) {
            calls.push_back(s);
            thread = QThread::currentThread();
        });
        ::kill(::getpid(), signal);
        QElapsedTimer waited;
        waited.start();
        while (calls.empty() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        RemoveEndSignalHandlers();
        EXPECT_EQ(calls, std::vector<int> {signal}) << strsignal(signal);
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    }
}

// A close that hangs must not keep the user's second Ctrl+C or the session's second SIGTERM from
// ending the program; the status is the one a shell reports for the signal.
TEST(EndSignals, ASecondSignalWhileClosingEndsTheProcessAtOnce)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstallEndSignalHandlers();
        ::raise(SIGTERM); // pending: the program is closing
        ::raise(SIGINT);  // ends it
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
}
