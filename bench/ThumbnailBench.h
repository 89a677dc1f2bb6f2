#pragma once
#include <string>

namespace lumadesk::bench {

// Writes the twelve different 6000 × 4000 JPEG files of the thumbnail page figure into a folder
// (thumb01.jpg ... thumb12.jpg); false when one cannot be written.
bool WriteThumbnailJpegs(const std::string& folder);

// The strip memory mode: prints its figures, returns the exit code.
int StripMemory();

} // namespace lumadesk::bench
