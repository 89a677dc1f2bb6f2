#pragma once
// The main window's loader for the picture types the thumbnail library does not decode itself:
// PNG, GIF (its first frame) and JPEG files named ".jpe".
#include "components/thumbs/ImgUtil.h"

namespace lumadesk {

class TImgCustomTest : public TImgCustom {
public:
    // True for ".png", ".gif" and ".jpe", in any letter case.
    bool CanLoad(const std::string& FileName) const override;
    // Decodes the file (transparency over white); false for any other extension. A damaged
    // file throws, which the library turns into the file's icon.
    bool Load(const std::string& FileName, Bitmap24& Bitmap) const override;
};

} // namespace lumadesk
