#pragma once
// One save of a picture: the encoder settings, the picture as it will be stored (on which the
// user picks the transparent colour for GIF and PNG), and the write that either replaces the
// target whole or leaves it as it was.
#include "components/Bitmap24.h"
#include "components/picture/GifImage.h"
#include "tools/saveas/SaveRules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumadesk {

class TPictureSave {
public:
    // GIF pictures are reduced here, so that the colour the user picks is one the file holds.
    // Throws EPictureError for a picture the encoder refuses (empty) or settings it does not know.
    TPictureSave(Bitmap24 Picture, const TSaveSettings& Settings);

    const TSaveSettings& Settings() const { return settings_; }
    bool NeedsTransparentColour() const { return settings_.Transparent; }
    // The picture as the file will show it: the reduced colours of a GIF, the greys of a grey
    // PNG, the picture itself otherwise.
    const Bitmap24& Preview() const { return preview_; }
    // The picture's own pixel at (X, Y) becomes the transparent colour: in a GIF that pixel's
    // palette index, in a PNG its colour (its grey in a grey PNG). False for a point outside.
    bool PickTransparentAt(int X, int Y);
    // The picked colour as 0x00BBGGRR, -1 while none is picked.
    std::int32_t TransparentColour() const { return transparentColour_; }

    // The file's bytes. Throws EPictureError when the encoder fails.
    std::vector<std::uint8_t> Encode() const;

private:
    TSaveSettings settings_;
    Bitmap24 picture_;
    Bitmap24 preview_;
    GifImage gif_;
    int transparentIndex_ = -1;
    std::int32_t transparentColour_ = -1;
};

// Runs the encoder and writes its bytes to Path through a temporary file in the same folder that
// is renamed over the target only when complete. On failure nothing is left behind, a file that
// was there keeps every byte, Error gets the reason and the result is false.
bool SaveEncoded(const std::string& Path, const std::function<std::vector<std::uint8_t>()>& Encode,
                 std::string* Error);

} // namespace lumadesk
