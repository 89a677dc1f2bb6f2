#include "tools/DesktopTools.h"

#include "platform/DesktopShell.h"
#include "platform/MessageService.h"
#include "platform/Services.h"

#include <QImage>

namespace lumadesk {

void CopyPictureToClipboard(const TToolHost& Host)
{
    const std::shared_ptr<const Bitmap24> b = Host.PictureWithEffect();
    if (!b) {
        Svc().Messages->Information(kNoPictureToCopy);
        return;
    }
    const QImage view(b->bits(), b->width(), b->height(), static_cast<qsizetype>(b->stride()),
                      QImage::Format_BGR888);
    Svc().Desktop->SetClipboardImage(view.convertToFormat(QImage::Format_RGB32));
}

void ShowDesktop(const TToolHost& Host)
{
    // Where no window manager shows the desktop, minimising this window is all there is.
    Svc().Desktop->ShowDesktop();
    Host.Minimise();
}

void OpenDisplaySettings(const TToolHost& Host)
{
    if (Host.Maximised())
        Host.ReleaseTopMost();
    const TDesktopResult r = Svc().Desktop->OpenDisplaySettings();
    if (!r.Ok)
        Svc().Messages->Information(r.Reason);
}

void ShowFileProperties(const TToolHost& Host)
{
    if (Host.Maximised())
        Host.ReleaseTopMost();
    const std::string file = Host.ShownFile();
    if (file.empty())
        return;
    if (!Svc().Desktop->ShowFileProperties(file).Ok)
        Svc().Messages->Information(std::string(kNoFileManager) + "\r" + file);
}

} // namespace lumadesk
