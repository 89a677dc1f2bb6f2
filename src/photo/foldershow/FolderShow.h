#pragma once
// Showing another folder: the pictures it tries, in order, until one can be shown, and what the
// user is told of those that could not.
#include "photo/SkippedPictures.h"

#include <string>
#include <vector>

namespace lumadesk {

// The positions of a folder's `count` pictures in the order they are tried when `first` is the
// one asked for: `first`, then those after it, wrapping; only `first` when the others are not to
// be tried (a picture the user chose by name). Nothing when `first` is outside the folder.
std::vector<int> PicturesToTry(int count, int first, bool others);

// One box for the pictures of a folder that could not be shown: the single picture's own text,
// or the list of them (the last MaxListed).
std::string UndecodablePicturesText(const std::vector<TSkippedPicture>& Pictures, std::size_t MaxListed = 10);

} // namespace lumadesk
