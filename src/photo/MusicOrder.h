#pragma once
// Which music track plays next, without the window: the three play orders, the music bag of the
// random order, and the play-time text.
#include "photo/ShuffleBag.h"

#include <cstdint>
#include <string>

namespace lumadesk {

class RandomSource;

enum class TMusicOrder { RepeatOne, ListOrder, Random };

// The position after `current` in a list of `count` tracks, wrapping to 0 past the end.
int NextInList(int current, int count);

// Random order: the track after the one at `current`, which has just started. An empty bag (or one
// filled from a longer list) is refilled with every position but `current`; then one position is
// drawn and taken out. A list of one track has nothing else to draw and repeats it.
// -1 only for an empty list.
int DrawNextTrack(TShuffleBag& bag, int count, int current, RandomSource& random);

// The track to play after the one at `current` has started, by order (repeat one: current).
int FollowingTrack(TMusicOrder order, int current, int count, TShuffleBag& bag, RandomSource& random);

// "mm:ss/mm:ss" of a play position and track length in ms; a track of an hour or more shows
// both as "h:mm:ss".
std::string PlayTimeText(std::int64_t positionMs, std::int64_t lengthMs);

} // namespace lumadesk
