#pragma once
// A shuffle bag of list positions: the positions not yet drawn in the current random cycle.
// Each draw takes the entry at a uniformly random place of the bag and removes it, so every
// position comes once per cycle. Positions, not names, so that two names differing only in
// letter case are two entries. The bag never draws when it is empty.
//
// The picture rules on top of it (which positions a refill holds, what a new reading of the same
// folder keeps, the rule that keeps a fresh cycle from starting with the shown picture) are the
// functions below the class.
#include "photo/PictureFolder.h"

#include <cstdint>
#include <string>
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
    std::uint64_t Source() const { return source_.Generation; }
    // The reading whose positions the bag holds; its names are null when the bag was filled
    // from a count alone.
    const TListReading& Reading() const { return source_; }

    void Clear();
    // Fills the bag with 0 .. count-1 in order, leaving out `leaveOut` when it is one of them.
    void Fill(int count, int leaveOut = -1, std::uint64_t source = 0);
    // The same over the positions of a reading of a folder's names.
    void Fill(const TListReading& reading, int leaveOut = -1);
    // Moves the bag to another reading of the folder it was filled from: see CarriedPositions.
    // Leaves the bag as it is, and returns false, when it was filled from another folder or
    // without names.
    bool CarryOver(const TListReading& reading);
    // Swaps the entries at places p and q; throws std::out_of_range.
    void Swap(int p, int q);
    // Removes the entry at place p (the others keep their order) and returns it; throws
    // std::out_of_range.
    int TakeAt(int p);
    // Takes the entry at place Random(Count); -1, without drawing, when the bag is empty.
    int Draw(RandomSource& random);

private:
    std::vector<int> positions_;
    TListReading source_;
};

// The positions of `after` (a new reading of a folder) still to draw in a cycle whose bag held
// `undrawn` (positions of the earlier reading `before`): what was drawn stays drawn, names that
// went are dropped, names that came are added; in the order of `after`. Names compare exactly.
std::vector<int> CarriedPositions(const std::vector<std::string>& before, const std::vector<int>& undrawn,
                                  const std::vector<std::string>& after);

// Makes the picture bag ready for a draw from the list's reading `source`, the shown picture
// being at `current` (-1 when it is not listed):
// - an empty bag is refilled: without the shown picture while shuffleFolderDone is false (the
//   first cycle after a slideshow start), with every picture once it is true;
// - a bag filled from an earlier reading of the same folder (files deleted, added or turned
//   into something else since) goes on with its cycle: CarriedPositions;
// - a bag filled from another folder holds positions that mean nothing now: it is refilled
//   without the shown picture;
// - a bag that still holds positions of this reading is left as it is.
// Returns whether the bag holds something: false when nothing is left to draw but the shown
// picture (the list holds no other, or the new reading left nothing of the cycle).
bool RefillPictureBag(TShuffleBag& bag, const TListReading& source, int current, bool shuffleFolderDone);

// Takes the next picture from a bag that is not empty and returns its position.
// With oneFolderRule (stepping stays in one folder) and a full bag (as many entries as the list
// has pictures), a draw that hits the shown picture swaps it with the bag's last entry and takes
// what is now at the drawn place; when the drawn place is the last one, the swap changes nothing
// and the shown picture is taken again. Otherwise the draw is plain.
// When the bag becomes empty, shuffleFolderDone becomes true.
int TakePicture(TShuffleBag& bag, int count, int current, bool oneFolderRule, bool& shuffleFolderDone,
                RandomSource& random);

} // namespace lumadesk
