#pragma once
// The picture the next-picture command would show, worked out without taking the step: the
// window's list, its shuffle bag and the program's random numbers stay exactly as they are, so
// looking ahead never changes which picture comes next (random order draws from a copy of the
// random source).
#include "photo/Stepping.h"

#include <string>

namespace lumadesk {

class RandomSource;

// The file NextPicture would show now with these models and this input (FromOptionsDialog is
// not looked at: a step of the command itself). "" when it would show nothing, when it would
// hand the organising mode's wrap to the thumbnail strip, or, in random order, when the random
// source cannot be copied.
std::string PeekNextPicture(const TPictureFolder& Files, const TShuffleBag& Bag, bool ShuffleFolderDone,
                            const TStepInput& Input, const RandomSource& Random);

} // namespace lumadesk
