#include "photo/SkippedPictures.h"


#include <algorithm>

namespace lumadesk {

std::string SkippedPicturesText(const std::vector<TSkippedPicture>& Pictures, std::size_t MaxListed)
{
    if (Pictures.empty())
        return {};
    if (Pictures.size() == 1)
        return "次の画像は壊れているか形式が違うため表示できません。スライドショーはこの画像を飛ばして続けます。\r" +
               Pictures[0].File + "\r(" + Pictures[0].Reason + ")";
    return WithPicturesListed("次の " + std::to_string(Pictures.size()) +
                                  " 個の画像は壊れているか形式が違うため表示できません。スライドショーはこれらの画像を飛ばして続けます。",
                              Pictures, MaxListed);
}

std::string WithPicturesListed(std::string Text, const std::vector<TSkippedPicture>& Pictures, std::size_t MaxListed)
{
    const std::size_t listed = std::min(Pictures.size(), std::max<std::size_t>(MaxListed, 1));
    if (listed < Pictures.size())
        Text += "\r(ほか " + std::to_string(Pictures.size() - listed) + " 個)";
    for (std::size_t i = Pictures.size() - listed; i < Pictures.size(); ++i)
        Text += "\r" + Pictures[i].File + " (" + Pictures[i].Reason + ")";
    return Text;
}

void TSkippedPicturesNotice::Add(const std::string& File, const std::string& Reason)
{
    const bool met = std::any_of(pictures_.begin(), pictures_.end(),
                                 [&](const TSkippedPicture& p) { return p.File == File; });
    if (met)
        return;
    pictures_.push_back({File, Reason});
    // The longer list takes the place of the shorter one in the notice.
    notice_.Tell(SkippedPicturesText(pictures_), "skipped pictures");
}

void TSkippedPicturesNotice::End()
{
    pictures_.clear();
    notice_.End();
}

} // namespace lumadesk
