// The libmpv player with a null audio output that plays instantly: a short silent WAV plays to its
// end, and a missing file fails with an error once played.
#include "platform/MediaPlayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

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

} // namespace
