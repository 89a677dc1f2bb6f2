#include "photo/FolderShow.h"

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
    std::string text = "次の " + std::to_string(Pictures.size()) + " 個の画像は壊れているか形式が違うため表示できません。";
    const std::size_t listed = std::min(Pictures.size(), std::max<std::size_t>(MaxListed, 1));
    if (listed < Pictures.size())
        text += "\r(ほか " + std::to_string(Pictures.size() - listed) + " 個)";
    for (std::size_t i = Pictures.size() - listed; i < Pictures.size(); ++i)
        text += "\r" + Pictures[i].File + " (" + Pictures[i].Reason + ")";
    return text;
}

} // namespace lumadesk
