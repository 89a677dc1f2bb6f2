#include "platform/SingleInstance.h"
#include "support/EnvScope.h"

#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using lumadesk::SingleInstance;
using lumadesk::fixtures::EnvScope;

namespace {

std::unique_ptr<SingleInstance> JoinIn(const QTemporaryDir& dir)
{
    std::string error;
    auto lock = SingleInstance::Join("Lumadesk", dir.path().toStdString(), error);
    EXPECT_NE(lock, nullptr) << error;
    return lock;
}

} // namespace

// flock locks belong to the open file, so two joins in one process act like two instances.
TEST(SingleInstance, LaterInstancesSeeTheFirstUntilAllHaveEnded)
{
    QTemporaryDir dir;
    auto first = JoinIn(dir);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->OtherWasRunning());
    EXPECT_EQ(first->LockPath(), dir.path().toStdString() + "/Lumadesk.lock");

    auto second = JoinIn(dir);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->OtherWasRunning());

    // The first ends; the second (allowed to run beside it) still counts as running.
    first.reset();
    auto third = JoinIn(dir);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->OtherWasRunning());

    second.reset();
    third.reset();
    auto fourth = JoinIn(dir);
    ASSERT_TRUE(fourth);
    EXPECT_FALSE(fourth->OtherWasRunning());
}

TEST(SingleInstance, ACrashedInstanceLeavesNoLockBehind)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        auto lock = SingleInstance::Join("Lumadesk", folder, error);
        const char ok = lock && !lock->OtherWasRunning() ? 'y' : 'n';
        (void)!::write(pipeFd[1], &ok, 1);
        for (;;)
            ::pause();
    }
    ::close(pipeFd[1]);
    char ok = 0;
    ASSERT_EQ(::read(pipeFd[0], &ok, 1), 1);
    ::close(pipeFd[0]);
    EXPECT_EQ(ok, 'y');
    {
        auto whileAlive = JoinIn(dir);
        ASSERT_TRUE(whileAlive);
        EXPECT_TRUE(whileAlive->OtherWasRunning());
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    auto afterCrash = JoinIn(dir);
    ASSERT_TRUE(afterCrash);
    EXPECT_FALSE(afterCrash->OtherWasRunning());
}

TEST(SingleInstance, UnusableFolderIsAnError)
{
    std::string error;
    EXPECT_EQ(SingleInstance::Join("Lumadesk", "/nonexistent/folder", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/folder/Lumadesk.lock"), std::string::npos) << error;
}

TEST(SingleInstance, LockFolderIsTheRuntimeFolderElseAPrivateTmpFolder)
{
    QTemporaryDir runtime;
    std::string error;
    {
        EnvScope env("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData());
        EXPECT_EQ(SingleInstance::DefaultFolder(error), runtime.path().toStdString());
    }
    {
        EnvScope env("XDG_RUNTIME_DIR", nullptr);
        const std::string folder = SingleInstance::DefaultFolder(error);
        EXPECT_EQ(folder, "/tmp/lumadesk-" + std::to_string(::getuid())) << error;
        struct stat st {};
        ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 077, 0u);
    }
}
