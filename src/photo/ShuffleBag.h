#pragma once
// A shuffle bag of list positions: the positions not yet drawn in the current random cycle.
// Each draw takes the entry at a uniformly random place of the bag and removes it, so every
// position comes once per cycle. Positions, not names, so that two names differing only in
// letter case are two entries. The bag never draws when it is empty.
//
// The picture rules on top of it (which positions a refill holds, the rule that keeps a fresh
// cycle from starting with the shown picture) are the functions below the class.
#include <cstdint>
#include <vector>

namespace lumadesk {

class RandomSource;

class TShuffleBag {
public:
    bool Empty() const { return positions_.empty(); }
    int Count() const { return static_cast<int>(positions_.size()); }
    const std::vector<int>& Positions() const { return positions_; }
    // The position at place p of the bag; throws std::out_of_range.
    int At(int p) const;

    // What the bag was filled from (a list reading, see TPictureFolder::Generation).
    std::uint64_t Source() const { return source_; }

    void Clear();
    // Fills the bag with 0 .. count-1 in order, leaving out `leaveOut` when it is one of them.
    void Fill(int count, int leaveOut = -1, std::uint64_t source = 0);
    // Swaps the entries at places p and q; throws std::out_of_range.
    void Swap(int p, int q);
    // Removes the entry at place p (the others keep their order) and returns it; throws
    // std::out_of_range.
    int TakeAt(int p);
    // Takes the entry at place Random(Count); -1, without drawing, when the bag is empty.
    int Draw(RandomSource& random);

private:
    std::vector<int> positions_;
    std::uint64_t source_ = 0;
};

// Makes the picture bag ready for a draw from a list of `count` pictures read as `source`, the
// shown picture being at `current` (-1 when it is not listed):
// - an empty bag is refilled: without the shown picture while shuffleFolderDone is false (the
//   first cycle after a slideshow start), with every picture once it is true;
// - a bag filled from another reading of the list (the folder was changed or re-read since) holds
//   positions that mean nothing now: it is refilled without the shown picture;
// - a bag that still holds positions of this reading is left as it is.
// Returns whether the bag holds something: false when the list holds no picture but the shown one.
bool RefillPictureBag(TShuffleBag& bag, int count, int current, std::uint64_t source, bool shuffleFolderDone);

// Takes the next picture from a bag that is not empty and returns its position.
// With oneFolderRule (stepping stays in one folder) and a full bag (as many entries as the list
// has pictures), a draw that hits the shown picture swaps it with the bag's last entry and takes
// what is now at the drawn place; when the drawn place is the last one, the swap changes nothing
// and the shown picture is taken again. Otherwise the draw is plain.
// When the bag becomes empty, shuffleFolderDone becomes true.
int TakePicture(TShuffleBag& bag, int count, int current, bool oneFolderRule, bool& shuffleFolderDone,
                RandomSource& random);

} // namespace lumadesk
