#include "settings/PictureFilter.h"

namespace lumadesk {

std::string OpenPictureFilter()
{
    return "すべての画像ファイル(*.jpg *.jpeg *.jpe *.bmp *.gif *.png)"
           ";;JPEG(*.jpg *.jpeg *.jpe)"
           ";;ビットマップ(*.bmp)"
           ";;GIF(*.gif)"
           ";;PNG(*.png)";
}

} // namespace lumadesk
