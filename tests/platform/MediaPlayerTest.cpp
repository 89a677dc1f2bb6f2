// The libmpv player with a null audio output that plays instantly: a short silent WAV plays to its
// end, and a missing file fails with an error once played.
#include "platform/MediaPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumadesk;

namespace {

// A mono 16-bit PCM WAV of silence.
void WriteSilentWav(const std::string& path, int sampleRate, int milliseconds)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sampleRate) * milliseconds / 1000 * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i)
        out.put(0);
}

using TMpvOptions = std::vector<std::pair<std::string, std::string>>;

class MpvPlayerBase : public testing::Test {
protected:
    explicit MpvPlayerBase(TMpvOptions options) : player(std::move(options)) {}

    MpvMediaPlayer player;

    // Handles mpv's events until the mode is no longer Playing; false when it stays for 10 s of
    // silence from mpv.
    bool WaitUntilNotPlaying()
    {
        for (int i = 0; i < 200 && player.Mode() == TPlayerMode::Playing; ++i)
            if (!player.WaitForEvents(0.05) && i > 100)
                break;
        return player.Mode() != TPlayerMode::Playing;
    }
};

// Untimed null output plays a track at once: fast, but it can end a track before its length is
// ever reported.
class MpvPlayer : public MpvPlayerBase {
protected:
    MpvPlayer() : MpvPlayerBase({{"ao", "null"}, {"ao-null-untimed", "yes"}}) {}
};

// Played in real time, as music is: the track's length is known while it plays.
class MpvTimedPlayer : public MpvPlayerBase {
protected:
    MpvTimedPlayer() : MpvPlayerBase({{"ao", "null"}, {"audio-buffer", "0.05"}, {"ao-null-buffer", "0.05"}}) {}
};

TEST_F(MpvTimedPlayer, ShortTrackPlaysToItsEnd)
{
    ASSERT_TRUE(player.Usable());
    QTemporaryDir dir;
    const std::string path = dir.filePath("silence.wav").toStdString();
    WriteSilentWav(path, 8000, 300);

    EXPECT_EQ(player.Mode(), TPlayerMode::Closed);
    ASSERT_TRUE(player.Open(path));
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    // The length is known while the track plays and kept once it has ended.
    player.Play();
    std::int64_t length = 0;
    for (int i = 0; i < 300 && length == 0 && player.Mode() == TPlayerMode::Playing; ++i) {
        player.WaitForEvents(0.01);
        length = player.Length();
    }
    // On a busy machine the whole track can play before the first look: its length is kept.
    if (length == 0) {
        ASSERT_TRUE(WaitUntilNotPlaying());
        length = player.Length();
    }
    EXPECT_NEAR(static_cast<double>(length), 300.0, 30.0);
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(player.Error(), "");
    EXPECT_EQ(player.Length(), length);

    // Played to its end, it starts over.
    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Error(), "");
    EXPECT_GE(player.Position(), 250);

    player.Close();
    EXPECT_EQ(player.Mode(), TPlayerMode::Closed);
}

// A sound output that cannot start (here a file output into a folder that does not exist) fails
// every track with one error of its own, which the music tells once per slideshow.
class MpvPlayerWithoutSound : public MpvPlayerBase {
protected:
    MpvPlayerWithoutSound() : MpvPlayerBase({{"ao", "pcm"}, {"ao-pcm-file", "/nonexistent-lumadesk/out.wav"}}) {}
};

TEST_F(MpvPlayerWithoutSound, TrackFailsWithTheSoundOutputError)
{
    ASSERT_TRUE(player.Usable());
    QTemporaryDir dir;
    const std::string path = dir.filePath("silence.wav").toStdString();
    WriteSilentWav(path, 8000, 200);
    ASSERT_TRUE(player.Open(path));
    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(player.Error(), kSoundOutputError);
}

TEST_F(MpvPlayer, MissingFileFailsWithAnError)
{
    ASSERT_TRUE(player.Usable());
    QTemporaryDir dir;
    ASSERT_TRUE(player.Open(dir.filePath("gone.wav").toStdString()));
    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    EXPECT_NE(player.Error(), "");

    // A file that is no music at all fails the same way.
    const std::string corrupt = dir.filePath("corrupt.mp3").toStdString();
    std::ofstream(corrupt, std::ios::binary) << "this is not music, only a few words of text";
    player.Open(corrupt);
    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_NE(player.Error(), "");

    // The next track opens clean.
    const std::string path = dir.filePath("silence.wav").toStdString();
    WriteSilentWav(path, 8000, 200);
    player.Open(path);
    EXPECT_EQ(player.Error(), "");
    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Error(), "");
}

// A sound output that hangs stalls mpv's core: here a file output into a pipe that nobody reads
// for the first seconds, so mpv blocks opening it. The window asks the player for its mode,
// position and length every 100 ms and pauses or resumes on a click; none of that may wait for
// the sound output.
class MpvPlayerOverAHungSoundOutput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pipe = dir.filePath("out.pcm").toStdString();
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        player = std::make_unique<MpvMediaPlayer>(TMpvOptions {{"ao", "pcm"}, {"ao-pcm-file", pipe}});
    }

    void TearDown() override
    {
        ReleaseOutput();
        player.reset();
        stopReading = true;
        if (reader.joinable())
            reader.join();
    }

    // Starts reading the pipe (and keeps draining it until the test ends): the output works again.
    void ReleaseOutput()
    {
        if (released.exchange(true))
            return;
        reader = std::thread([this] {
            const int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            char buffer[65536];
            while (fd >= 0 && !stopReading) {
                if (read(fd, buffer, sizeof buffer) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (fd >= 0)
                close(fd);
        });
    }

    QTemporaryDir dir;
    std::string pipe;
    std::unique_ptr<MpvMediaPlayer> player;
    std::atomic<bool> released {false};
    std::atomic<bool> stopReading {false};
    std::thread reader;
};

TEST_F(MpvPlayerOverAHungSoundOutput, QueriesAndClicksAnswerWithoutWaitingForTheOutput)
{
    ASSERT_TRUE(player->Usable());
    const std::string path = dir.filePath("silence.wav").toStdString();
    WriteSilentWav(path, 8000, 5000);

    // The output comes back after three seconds, whoever waits for it.
    std::thread releaser([this] {
        for (int i = 0; i < 300 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ReleaseOutput();
    });
    ASSERT_TRUE(player->Open(path));
    player->Play();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int rounds = 0;
    while (std::chrono::steady_clock::now() < end) {
        player->Mode();
        player->Position();
        player->Length();
        player->Error();
        if (++rounds % 10 == 0) {
            player->Pause();
            player->Play();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const bool waited = released;
    ReleaseOutput();
    releaser.join();
    EXPECT_FALSE(waited) << "a call of the window waited until the sound output came back (" << rounds
                         << " rounds in the first second)";

    // Once the output works, the position and the length come with mpv's events.
    for (int i = 0; i < 500 && (player->Position() == 0 || player->Length() == 0); ++i)
        player->WaitForEvents(0.01);
    EXPECT_GT(player->Position(), 0);
    EXPECT_NEAR(static_cast<double>(player->Length()), 5000.0, 50.0);
}

} // namespace

