#include "tools/thumbs/ImgCustomTest.h"

#include "components/picture/Picture.h"

namespace lumadesk {

bool TImgCustomTest::CanLoad(const std::string& FileName) const
{
    const std::string ext = LowerExtension(FileName);
    return ext == ".png" || ext == ".gif" || ext == ".jpe";
}

bool TImgCustomTest::Load(const std::string& FileName, Bitmap24& Bitmap) const
{
    if (!CanLoad(FileName))
        return false;
    Bitmap = TPicture::fromFile(FileName).takeBitmap(kWhite);
    return !Bitmap.empty();
}

} // namespace lumadesk
