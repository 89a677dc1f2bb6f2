#pragma once
// What an unattended slideshow tells about the pictures it had to pass over: one notice that
// lists every file met so far, in place of a window per file, told as every notice over a show
// (TShowNotice), so that it does not cover the show for long.
#include "photo/ShowNotice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumadesk {

struct TSkippedPicture {
    std::string File;
    std::string Reason; // the decoder's words
    bool operator==(const TSkippedPicture&) const = default;
};

// The notice's text: one picture named with its reason on the lines below; several listed one
// a line, the last ones met when there are more than MaxListed, with how many more came before.
std::string SkippedPicturesText(const std::vector<TSkippedPicture>& Pictures, std::size_t MaxListed = 10);
// Text followed by the last MaxListed pictures, a line each with its reason, and how many more
// there were before them.
std::string WithPicturesListed(std::string Text, const std::vector<TSkippedPicture>& Pictures, std::size_t MaxListed);

class TSkippedPicturesNotice {
public:
    // How long the notice stays over the show after the last file it was told of.
    static constexpr int kShowMs = TShowNotice::kShowMs;

    explicit TSkippedPicturesNotice(TShowNotice& Notice) : notice_(Notice) {}

    // A picture the show passed over: the first time a file is met the notice shows, or takes
    // the longer list, and stays kShowMs.
    void Add(const std::string& File, const std::string& Reason);
    // The slideshow ended: the notice closes and the list starts again with the next show.
    void End();
    const std::vector<TSkippedPicture>& Pictures() const { return pictures_; }

private:
    TShowNotice& notice_;
    std::vector<TSkippedPicture> pictures_;
};

} // namespace lumadesk
