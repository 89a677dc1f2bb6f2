#include "photo/foldershow/FolderShow.h"

#include "photo/UnitPhoto.h"

#include <algorithm>

namespace lumadesk {

std::vector<int> PicturesToTry(int count, int first, bool others)
{
    std::vector<int> order;
    if (first < 0 || first >= count)
        return order;
    const int tries = others ? count : 1;
    for (int i = 0; i < tries; ++i)
        order.push_back((first + i) % count);
    return order;
}

std::string UndecodablePicturesText(const std::vector<TSkippedPicture>& Pictures, std::size_t MaxListed)
{
    if (Pictures.empty())
        return {};
    if (Pictures.size() == 1)
        return UndecodablePictureText(Pictures[0].File, Pictures[0].Reason);
    return WithPicturesListed(
        "次の " + std::to_string(Pictures.size()) + " 個の画像は壊れているか形式が違うため表示できません。", Pictures,
        MaxListed);
}

} // namespace lumadesk
