#include "photo/MenuImageList.h"

#include "photo/FrameTextures.h"
#include "photo/PictureSurface.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

namespace lumadesk {

namespace {

constexpr int kIconSize = 16;

QIcon IconOf(const Bitmap24& Picture)
{
    return QIcon(QPixmap::fromImage(ImageOf(Picture).copy()));
}

// The design places of the frame textures.
struct TDesignIcon {
    int Index;
    const char* Texture;
};
constexpr TDesignIcon kFrameIcons[] = {
    {0, "alumi.jpg"},        {1, "wood.jpg"},     {2, "yellowgreen.jpg"}, {3, "orange.jpg"},
    {4, "crimson.jpg"},      {5, "green.jpg"},    {6, "cornflowerblue.jpg"}, {7, "navy.jpg"},
    {8, "purple.jpg"},       {9, "brown.jpg"},    {10, "hotpink.jpg"},    {11, "whitesmoke.jpg"},
    {12, "flower1.jpg"},     {13, "flower2.jpg"}, {14, "flower3.jpg"},    {19, "wood2.jpg"},
    {20, "wood3.jpg"},       {21, "stone.jpg"},
};

} // namespace

TMenuImageList::TMenuImageList()
{
    for (const TDesignIcon& d : kFrameIcons)
        if (const TFrameTextureInfo* info = FindFrameTexture(d.Texture))
            FIcons[d.Index] = IconOf(DrawFrameTexture(*info, kIconSize));
    // The music commands: pause, stop, next track.
    if (QApplication::style()) {
        QStyle* style = QApplication::style();
        FIcons[16] = style->standardIcon(QStyle::SP_MediaPause);
        FIcons[17] = style->standardIcon(QStyle::SP_MediaStop);
        FIcons[18] = style->standardIcon(QStyle::SP_MediaSkipForward);
    }
    FNext = 22;
}

QIcon TMenuImageList::Icon(int index) const
{
    const auto it = FIcons.find(index);
    return it == FIcons.end() ? QIcon() : it->second;
}

int TMenuImageList::Add(const Bitmap24& Picture)
{
    if (Picture.empty())
        return -1;
    FIcons[FNext] = IconOf(Picture);
    return FNext++;
}

void TMenuImageList::Delete(int index)
{
    FIcons.erase(index);
}

} // namespace lumadesk
