#include "tools/thumbs/ImgCustomTest.h"

#include "components/picture/Picture.h"

namespace lumadesk {

namespace {

std::string LowerExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

} // namespace

bool TImgCustomTest::CanLoad(const std::string& FileName) const
{
    const std::string ext = LowerExtension(FileName);
    return ext == ".png" || ext == ".gif" || ext == ".jpe";
}

bool TImgCustomTest::Load(const std::string& FileName, Bitmap24& Bitmap) const
{
    if (!CanLoad(FileName))
        return false;
    const TPicture picture = TPicture::fromFile(FileName);
    const std::shared_ptr<const Bitmap24> pixels = picture.bitmap(kWhite);
    if (!pixels || pixels->empty())
        return false;
    Bitmap = *pixels;
    return true;
}

} // namespace lumadesk
