#pragma once
// What went wrong with the slideshow's music since the show started: the tracks that failed
// (told once, skipped from then on), whether no track can play at all (the player or the sound
// output cannot start: no other track is tried, so the user's selection and start track stay as
// they were), and which of the once-a-show notices were given. The show's stop forgets it all.
#include <set>
#include <string>
#include <utility>

namespace lumadesk {

class TMusicTrouble {
public:
    bool Failed(const std::string& Track) const { return failed_.count(Track) != 0; }
    void TrackFailed(const std::string& Track) { failed_.insert(Track); }
    // No track can play, until one does or the user asks for one again.
    bool NothingPlays() const { return nothingPlays_; }
    void SetNothingPlays(bool On) { nothingPlays_ = On; }
    // True the first time in a show only: the notice is given then.
    bool FirstPlayerFailure() { return !std::exchange(playerTold_, true); }
    bool FirstMissingSoundFont() { return !std::exchange(soundFontTold_, true); }
    void ShowEnded() { *this = TMusicTrouble(); }

private:
    std::set<std::string> failed_;
    bool nothingPlays_ = false;
    bool playerTold_ = false;
    bool soundFontTold_ = false;
};

} // namespace lumadesk
