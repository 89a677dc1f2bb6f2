#pragma once
// A music player without sound. Open records the path; a track listed in Broken fails once it
// is played (as libmpv reports a file it cannot decode); a playing track moves on by Advance
// (or ends by Finish) and is Stopped at its end. Lengths come from Lengths, else DefaultLength.
#include "platform/MediaPlayer.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace lumadesk {

class FakeMediaPlayer : public MediaPlayer {
public:
    std::map<std::string, std::int64_t> Lengths;
    std::int64_t DefaultLength = 10000;
    std::set<std::string> Broken;
    std::map<std::string, std::string> FailWith; // a track that fails once played, with this error
    std::vector<std::string> Opened; // every Open, in order
    std::vector<std::string> Played; // the path of every Play that started a track from 0
    int CloseCount = 0;
    bool Unusable = false; // Open refuses every track, as a player that could not start
    bool Throws = false;   // Open and Stop throw, as a player library failing badly
    bool NoSoundOutput = false; // every track fails once played, as without a sound device

    bool Open(const std::string& path) override
    {
        if (Throws)
            throw std::runtime_error("player failed");
        Opened.push_back(path);
        if (Unusable)
            return false;
        path_ = path;
        error_.clear();
        position_ = 0;
        const auto it = Lengths.find(path);
        length_ = it == Lengths.end() ? DefaultLength : it->second;
        mode_ = TPlayerMode::Stopped;
        return true;
    }
    void Play() override
    {
        if (mode_ == TPlayerMode::Closed || mode_ == TPlayerMode::Playing)
            return;
        if (mode_ == TPlayerMode::Stopped && position_ >= length_)
            position_ = 0;
        if (NoSoundOutput) {
            error_ = kSoundOutputError;
            mode_ = TPlayerMode::Stopped;
            return;
        }
        if (const auto failing = FailWith.find(path_); failing != FailWith.end()) {
            error_ = failing->second;
            mode_ = TPlayerMode::Stopped;
            return;
        }
        if (Broken.count(path_)) {
            error_ = "unrecognized file format";
            mode_ = TPlayerMode::Stopped;
            return;
        }
        if (position_ == 0)
            Played.push_back(path_);
        mode_ = TPlayerMode::Playing;
    }
    void Pause() override
    {
        if (mode_ == TPlayerMode::Playing)
            mode_ = TPlayerMode::Paused;
    }
    void Stop() override
    {
        if (Throws)
            throw std::runtime_error("player failed");
        if (mode_ == TPlayerMode::Playing || mode_ == TPlayerMode::Paused)
            mode_ = TPlayerMode::Stopped;
    }
    void Close() override
    {
        ++CloseCount;
        mode_ = TPlayerMode::Closed;
        path_.clear();
        error_.clear();
        position_ = length_ = 0;
    }
    TPlayerMode Mode() override { return mode_; }
    std::int64_t Position() override { return position_; }
    void SetPosition(std::int64_t ms) override
    {
        if (mode_ != TPlayerMode::Closed)
            position_ = std::clamp<std::int64_t>(ms, 0, length_);
    }
    std::int64_t Length() override { return length_; }
    std::string Error() override { return error_; }

    // The open track's path ("" when closed).
    const std::string& Path() const { return path_; }
    // Moves a playing track on by ms; at its length it ends.
    void Advance(std::int64_t ms)
    {
        if (mode_ != TPlayerMode::Playing)
            return;
        position_ = std::min(position_ + ms, length_);
        if (position_ >= length_)
            mode_ = TPlayerMode::Stopped;
    }
    void Finish() { Advance(length_); }

private:
    std::string path_;
    std::string error_;
    TPlayerMode mode_ = TPlayerMode::Closed;
    std::int64_t position_ = 0;
    std::int64_t length_ = 0;
};

} // namespace lumadesk
