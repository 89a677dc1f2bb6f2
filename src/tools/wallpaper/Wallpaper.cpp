#include "tools/wallpaper/Wallpaper.h"

#include "platform/MessageService.h"
#include "platform/Monitors.h"
#include "platform/Services.h"
#include "tools/wallpaper/WallDialog.h"
#include "tools/wallpaper/WallpaperFile.h"

namespace lumadesk {

TWallpaper::TWallpaper(TToolHost Host, std::string WallpaperFile)
    : host_(std::move(Host)), file_(std::move(WallpaperFile))
{
}

TWallpaper::~TWallpaper()
{
    if (dialog_) {
        dialog_->Detach();
        delete dialog_;
    }
}

bool TWallpaper::Set(const Bitmap24& Picture)
{
    const TDesktopResult r = SetWallpaperPicture(Picture, file_, *Svc().Desktop);
    if (!r.Ok)
        Svc().Messages->Warning("壁紙を設定できません。\r" + r.Reason);
    return r.Ok;
}

void TWallpaper::SetAtOwnSize()
{
    const std::shared_ptr<const Bitmap24> picture = host_.PictureWithEffect();
    if (!picture) {
        Svc().Messages->Information(kNoPictureForWallpaper);
        return;
    }
    if (Set(*picture) && OnShowDesktop)
        OnShowDesktop();
}

void TWallpaper::ShowDialog()
{
    host_.ReleaseTopMost();
    if (!dialog_) {
        TWallHost wall;
        wall.Picture = [this] { return host_.ShownFile().empty() ? nullptr : host_.Picture(); };
        wall.Effect = host_.Effect;
        wall.ScreenSize = [] { return Svc().Screens ? Svc().Screens->Primary().size() : QSize(1, 1); };
        wall.SetWallpaper = [this](const Bitmap24& b) { return Set(b); };
        wall.ShowDesktop = [this] {
            if (OnShowDesktop)
                OnShowDesktop();
        };
        wall.Closed = [this] {
            host_.RestoreTopMost();
            host_.SetTrayAutoPopup(true);
        };
        dialog_ = new TfrmWall(std::move(wall), host_.Window);
    }
    dialog_->ShowDialog();
    host_.SetTrayAutoPopup(false);
}

bool TWallpaper::DialogShowing() const
{
    return dialog_ && dialog_->isVisible();
}

void TWallpaper::CloseDialog()
{
    if (DialogShowing())
        dialog_->close();
}

} // namespace lumadesk
