// MIDI music: a Standard MIDI File written here is rendered by FluidSynth with the installed
// General MIDI sound font and played by the music player over a null audio output, with its
// length, pause, stop and end as any track; without a sound font it fails with its own error.
#include "platform/MediaPlayer.h"
#include "platform/MidiSynth.h"

#include "support/MidiFixtures.h"
#include "support/PeakMemory.h"
#include "support/TinyMusic.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

using namespace lumadesk;

namespace {

std::string WriteMelody(const QTemporaryDir& dir, const char* name, int notes)
{
    const std::string path = dir.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary) << fixtures::MidiMelody(notes);
    return path;
}

std::string SoundFont()
{
    return FirstSoundFont(DefaultSoundFonts());
}

TEST(MidiWaveStream, RendersTheWholeLengthAsSoundAndAgainAfterARewind)
{
    ASSERT_TRUE(MidiSynthAvailable()) << "libfluidsynth (scripts/setup installs it)";
    ASSERT_NE(SoundFont(), "") << "a General MIDI sound font (scripts/setup installs timgm6mb-soundfont)";
    QTemporaryDir dir;
    std::string error;
    const auto stream = MidiWaveStream::Open(WriteMelody(dir, "a.mid", 2), SoundFont(), &error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(stream->LengthMs(), 1000);
    EXPECT_EQ(stream->Size(), MidiWaveStream::kHeaderBytes + kMidiSampleRate * 4);

    auto readAll = [&] {
        std::vector<char> bytes(static_cast<std::size_t>(stream->Size()) + 100);
        std::size_t got = 0;
        while (std::int64_t n = stream->Read(bytes.data() + got, 1000)) // odd sizes, not whole frames
            got += static_cast<std::size_t>(n);
        bytes.resize(got);
        return bytes;
    };
    const std::vector<char> first = readAll();
    ASSERT_EQ(static_cast<std::int64_t>(first.size()), stream->Size());
    EXPECT_EQ(std::string(first.data(), 4), "RIFF");
    EXPECT_EQ(std::string(first.data() + 8, 8), "WAVEfmt ");
    const auto loud = std::count_if(first.begin() + MidiWaveStream::kHeaderBytes, first.end(),
                                    [](char c) { return c != 0; });
    EXPECT_GT(loud, static_cast<long>(first.size() / 4)) << "the notes sound";

    ASSERT_EQ(stream->Seek(0), 0);
    EXPECT_TRUE(readAll() == first) << "a rewind renders the same again";
    ASSERT_EQ(stream->Seek(stream->Size() / 2), stream->Size() / 2);
    const std::vector<char> second = readAll();
    EXPECT_TRUE(std::equal(second.begin(), second.end(), first.begin() + stream->Size() / 2));
}

TEST(MidiWaveStream, FileThatIsNoMidiIsRefused)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("text.mid").toStdString();
    std::ofstream(path) << "not music";
    std::string error;
    EXPECT_FALSE(MidiWaveStream::Open(path, SoundFont(), &error));
    EXPECT_EQ(error, "not a Standard MIDI File");
}

TEST(MidiWaveStream, FileClaimingMoreThanItHoldsIsRefusedForItsBytes)
{
    // Header, track and event lengths far beyond the file, and more tracks or events than it
    // holds: refused before the synthesizer starts, paying only for the bytes that are there.
    QTemporaryDir dir;
    const std::string soundFont = SoundFont(); // the synthesizer library loaded before measuring
    for (const tinymusic::File& f : tinymusic::MidiFiles()) {
        const std::string path = dir.filePath(f.name).toStdString();
        std::ofstream(path, std::ios::binary) << f.bytes;
        const TPeakResult r = PeakResidentGrowth([&] {
            std::string error;
            return !MidiWaveStream::Open(path, soundFont, &error) && error == "not a Standard MIDI File" ? 1 : 0;
        });
        ASSERT_TRUE(r.Ran) << f.name;
        EXPECT_EQ(r.Outcome, 1) << f.name << ": refused as no MIDI file";
        EXPECT_LT(r.GrowthBytes, 4 * 1024 * 1024) << f.name;
    }
}

// Played in real time over a null output, as music is.
class MidiPlayer : public testing::Test {
protected:
    MpvMediaPlayer player {{{"ao", "null"}, {"audio-buffer", "0.05"}, {"ao-null-buffer", "0.05"}}};

    // Handles the player's events for about this long.
    void Spend(int ms)
    {
        for (int i = 0; i < ms / 10; ++i)
            player.WaitForEvents(0.01);
    }
    bool WaitUntilNotPlaying()
    {
        for (int i = 0; i < 500 && player.Mode() == TPlayerMode::Playing; ++i)
            player.WaitForEvents(0.02);
        return player.Mode() != TPlayerMode::Playing;
    }
};

TEST_F(MidiPlayer, PlaysToItsEndWithItsLengthPausesAndStops)
{
    ASSERT_TRUE(player.Usable());
    ASSERT_NE(SoundFont(), "");
    QTemporaryDir dir;
    ASSERT_TRUE(player.Open(WriteMelody(dir, "melody.mid", 3))); // 1.5 s

    player.Play();
    std::int64_t length = 0;
    for (int i = 0; i < 300 && length == 0 && player.Mode() == TPlayerMode::Playing; ++i) {
        player.WaitForEvents(0.01);
        length = player.Length();
    }
    EXPECT_EQ(length, 1500);
    Spend(300);
    EXPECT_EQ(player.Mode(), TPlayerMode::Playing);
    EXPECT_EQ(player.Error(), "");

    player.Pause();
    EXPECT_EQ(player.Mode(), TPlayerMode::Paused);
    Spend(100);
    const std::int64_t paused = player.Position();
    EXPECT_GT(paused, 0);
    Spend(400);
    EXPECT_EQ(player.Mode(), TPlayerMode::Paused);
    EXPECT_LE(player.Position() - paused, 60) << "the position stands while paused";

    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped) << "the end of the track";
    EXPECT_EQ(player.Error(), "");
    EXPECT_GE(player.Position(), 1400);

    // Played again after its end, then stopped and rewound as the stop command does.
    player.Play();
    Spend(300);
    EXPECT_EQ(player.Mode(), TPlayerMode::Playing);
    player.Stop();
    player.SetPosition(0);
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    Spend(300);
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    player.Play();
    Spend(200);
    EXPECT_EQ(player.Mode(), TPlayerMode::Playing);
    EXPECT_LT(player.Position(), 700) << "from the beginning again";
    player.Close();
}

TEST_F(MidiPlayer, TracksPlayOneAfterTheOther)
{
    ASSERT_TRUE(player.Usable());
    QTemporaryDir dir;
    const std::string first = WriteMelody(dir, "first.mid", 1);
    const std::string second = WriteMelody(dir, "second.mid", 2);
    for (const std::string& track : {first, second, first}) {
        player.Stop();
        player.Close();
        ASSERT_TRUE(player.Open(track));
        player.Play();
        ASSERT_TRUE(WaitUntilNotPlaying()) << track;
        EXPECT_EQ(player.Error(), "") << track;
        EXPECT_EQ(player.Length(), track == first ? 500 : 1000) << track;
    }
}

TEST_F(MidiPlayer, WithoutASoundFontTheTrackFailsWithItsOwnError)
{
    ASSERT_TRUE(player.Usable());
    player.SetSoundFonts({"/nonexistent-lumadesk/none.sf2"});
    QTemporaryDir dir;
    ASSERT_TRUE(player.Open(WriteMelody(dir, "melody.mid", 1)));
    player.Play();
    ASSERT_TRUE(WaitUntilNotPlaying());
    EXPECT_EQ(player.Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(player.Error(), kNoSoundFontError);
}

} // namespace
