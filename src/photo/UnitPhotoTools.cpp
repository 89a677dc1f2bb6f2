// The desktop tools on the main window's menu: save as, the clipboard, the wallpaper, the
// start-up entry, show desktop, display settings and file properties. The features live under
// tools/; the handlers here hand over to them.
#include "photo/UnitPhoto.h"

#include "platform/DesktopShell.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "tools/saveas/SaveAs.h"
#include "tools/startup/StartupCommand.h"
#include "tools/wallpaper/WallDialog.h"
#include "tools/wallpaper/WallpaperFile.h"
#include "platform/Monitors.h"
#include "platform/WindowBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QSpinBox>

namespace lumadesk {

namespace {

void Connect(TMenuItem* Item, std::function<void(QObject*)> Handler)
{
    if (Item)
        Item->OnClick = std::move(Handler);
}

} // namespace

void TfrmPhoto::CreateToolCommands()
{
    TToolHost host;
    host.Window = this;
    host.ShownFile = [this] { return FGFile; };
    host.PictureWithEffect = [this] {
        const std::shared_ptr<const Bitmap24> picture = FPicture.bitmap();
        return picture ? ApplyColorEffect(*picture) : Bitmap24();
    };
    host.ReleaseTopMost = [this] { ReleaseTopMost(); };
    host.RestoreTopMost = [this] { RestoreTopMost(); };

    FSaveAs = new TSaveAs(host);
    FSaveAs->OnCanClose = [this](bool& CanClose) { SaveDialog1CanClose(this, CanClose); };
    FSaveAs->OnSavedIntoShownFolder = [this] { RefreshAfterSaveIntoShownFolder(); };
    connect(this, &QObject::destroyed, [save = FSaveAs] { delete save; });

    Connect(pmnSave, [this](QObject* Sender) { pmnSaveClick(Sender); });
    Connect(pmnClip, [this](QObject* Sender) { pmnClipClick(Sender); });
    Connect(pmnStartUp, [this](QObject* Sender) { pmnStartUpClick(Sender); });
    Connect(pmnWallOP, [this](QObject* Sender) { pmnWallOPClick(Sender); });
    Connect(pmnWallDispP, [this](QObject* Sender) { pmnWallDispPClick(Sender); });
    Connect(pmnDisplayP, [this](QObject* Sender) { pmnDisplayPClick(Sender); });
    Connect(pmnDeskP, [this](QObject* Sender) { pmnDeskPClick(Sender); });
    Connect(pmnGFileProperty, [this](QObject* Sender) { pmnGFilePropertyClick(Sender); });
}

TSaveOptionValues TfrmPhoto::SaveOptionInput() const
{
    TSaveOptionValues v;
    if (!frmPOption)
        return v;
    const TfrmPOption& o = *frmPOption;
    v.JpegQuality = o.UpDown2->value();
    v.JpegColor = o.cbJPGColor->currentIndex();
    v.JpegProgressive = o.chkJPGProgressive->isChecked();
    v.GifReduction = o.cbGIFReduction->currentIndex();
    v.GifDither = o.cbGIFDither->currentIndex();
    v.GifInterlace = o.chkGIFInterLace->isChecked();
    v.GifTransparent = o.chkGIFTrans->isChecked();
    v.PngCompress = o.cbPNGCompress->currentIndex();
    v.PngColor = o.cbPNGColor->currentIndex();
    v.PngInterlace = o.chkPNGInterLace->isChecked();
    v.PngTransparent = o.chkPNGTrans->isChecked();
    return v;
}

void TfrmPhoto::pmnSaveClick(QObject* Sender)
{
    FSaveAs->Run(SaveOptionInput());
}

void TfrmPhoto::SaveDialog1CanClose(QObject* Sender, bool& CanClose)
{
    CanClose = FSaveAs->CanClose();
}

void TfrmPhoto::RefreshAfterSaveIntoShownFolder()
{
    FileListBox1.Update();
    FileListBox1.SelectName(NameOfFile(FGFile));
    RefreshThumbStripAfterSave();
    UpdateLabels(this);
}

void TfrmPhoto::RefreshThumbStripAfterSave()
{
    // The thumbnail strip refills itself from FileListBox1 here once it exists.
}

void TfrmPhoto::pmnClipClick(QObject* Sender)
{
    const std::shared_ptr<const Bitmap24> picture = FPicture.bitmap();
    if (FGFile.empty() || !picture) {
        Svc().Messages->Information(kNoPictureToCopy);
        return;
    }
    const Bitmap24 b = ApplyColorEffect(*picture);
    const QImage view(b.bits(), b.width(), b.height(), static_cast<qsizetype>(b.stride()), QImage::Format_BGR888);
    Svc().Desktop->SetClipboardImage(view.convertToFormat(QImage::Format_RGB32));
}

void TfrmPhoto::pmnStartUpClick(QObject* Sender)
{
    pmnStartUp->SetChecked(StartupClick(Svc().Desktop->AutostartPlace(), pmnStartUp->Checked()));
}

bool TfrmPhoto::SetWallpaperPicture(const Bitmap24& Picture)
{
    const TDesktopResult r = lumadesk::SetWallpaperPicture(Picture, FPaths.WallpaperFile(), *Svc().Desktop);
    if (!r.Ok)
        Svc().Messages->Warning("壁紙を設定できません。\r" + r.Reason);
    return r.Ok;
}

void TfrmPhoto::pmnWallOPClick(QObject* Sender)
{
    const std::shared_ptr<const Bitmap24> picture = FPicture.bitmap();
    if (FGFile.empty() || !picture) {
        Svc().Messages->Information(kNoPictureForWallpaper);
        return;
    }
    if (SetWallpaperPicture(ApplyColorEffect(*picture))) {
        Svc().Desktop->ShowDesktop();
        pmnTTMinimizeClick(this);
    }
}

void TfrmPhoto::pmnWallDispPClick(QObject* Sender)
{
    ReleaseTopMost();
    if (!frmWall) {
        TWallHost host;
        host.Picture = [this] { return FGFile.empty() ? nullptr : FPicture.bitmap(); };
        host.Effect = [this](const Bitmap24& b) { return ApplyColorEffect(b); };
        host.ScreenSize = [] { return Svc().Screens ? Svc().Screens->Primary().size() : QSize(1, 1); };
        host.SetWallpaper = [this](const Bitmap24& b) { return SetWallpaperPicture(b); };
        host.ShowDesktop = [this] { pmnDeskPClick(this); };
        host.Closed = [this] {
            RestoreTopMost();
            SetTrayAutoPopup(true);
        };
        frmWall = new TfrmWall(std::move(host), this);
    }
    frmWall->ShowDialog();
    SetTrayAutoPopup(false);
}

void TfrmPhoto::pmnDisplayPClick(QObject* Sender)
{
    if (IsMaximised())
        ReleaseTopMost();
    const TDesktopResult r = Svc().Desktop->OpenDisplaySettings();
    if (!r.Ok)
        Svc().Messages->Information(r.Reason);
}

void TfrmPhoto::pmnDeskPClick(QObject* Sender)
{
    if (frmWall && frmWall->isVisible())
        frmWall->close();
    // Where no window manager shows the desktop, minimising this window is all there is.
    Svc().Desktop->ShowDesktop();
    pmnTTMinimizeClick(this);
}

void TfrmPhoto::pmnGFilePropertyClick(QObject* Sender)
{
    if (IsMaximised())
        ReleaseTopMost();
    if (FGFile.empty())
        return;
    const TDesktopResult r = Svc().Desktop->ShowFileProperties(FGFile);
    if (!r.Ok)
        Svc().Messages->Information("ファイルのプロパティを表示できるファイルマネージャーが見つかりません。\r" + FGFile);
}

void TfrmPhoto::CheckStartupEntry()
{
    pmnStartUp->SetChecked(Svc().Desktop && StartupEntryExists(Svc().Desktop->AutostartPlace()));
}

} // namespace lumadesk
