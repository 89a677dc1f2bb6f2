// The desktop tools on the main window's menu: save as, the clipboard, the wallpaper, the
// start-up entry, show desktop, display settings and file properties. The features live under
// tools/; the handlers here hand over to them.
#include "photo/UnitPhoto.h"

#include "platform/Services.h"
#include "tools/DesktopTools.h"
#include "tools/saveas/SaveAs.h"
#include "tools/startup/StartupCommand.h"
#include "tools/wallpaper/Wallpaper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace lumadesk {

namespace {

void Connect(TMenuItem* Item, std::function<void(QObject*)> Handler)
{
    if (Item)
        Item->OnClick = std::move(Handler);
}

} // namespace

TToolHost TfrmPhoto::ToolHost()
{
    TToolHost host;
    host.Window = this;
    host.ShownFile = [this] { return FGFile; };
    host.Picture = [this] { return FPicture.bitmap(); };
    host.Effect = [this](const Bitmap24& b) { return ApplyColorEffect(b); };
    host.FrozenEffect = [this] { return FrozenColorEffect(); };
    host.ReleaseTopMost = [this] { ReleaseTopMost(); };
    host.RestoreTopMost = [this] { RestoreTopMost(); };
    host.Maximised = [this] { return IsMaximised(); };
    host.Minimise = [this] { pmnTTMinimizeClick(this); };
    host.SetTrayAutoPopup = [this](bool On) { SetTrayAutoPopup(On); };
    return host;
}

void TfrmPhoto::CreateToolCommands()
{
    FSaveAs = new TSaveAs(ToolHost());
    FSaveAs->OnCanClose = [this](bool& CanClose) { SaveDialog1CanClose(this, CanClose); };
    FSaveAs->OnSavedIntoShownFolder = [this] { RefreshAfterSaveIntoShownFolder(); };
    FWallpaper = new TWallpaper(ToolHost(), FPaths.WallpaperFile());
    FWallpaper->OnShowDesktop = [this] { pmnDeskPClick(this); };

    Connect(pmnSave, [this](QObject* Sender) { pmnSaveClick(Sender); });
    Connect(pmnClip, [this](QObject* Sender) { pmnClipClick(Sender); });
    Connect(pmnStartUp, [this](QObject* Sender) { pmnStartUpClick(Sender); });
    Connect(pmnWallOP, [this](QObject* Sender) { pmnWallOPClick(Sender); });
    Connect(pmnWallDispP, [this](QObject* Sender) { pmnWallDispPClick(Sender); });
    Connect(pmnDisplayP, [this](QObject* Sender) { pmnDisplayPClick(Sender); });
    Connect(pmnDeskP, [this](QObject* Sender) { pmnDeskPClick(Sender); });
    Connect(pmnGFileProperty, [this](QObject* Sender) { pmnGFilePropertyClick(Sender); });
}

void TfrmPhoto::DestroyToolCommands()
{
    delete FWallpaper;
    FWallpaper = nullptr;
    delete FSaveAs;
    FSaveAs = nullptr;
}

TSaveOptionValues TfrmPhoto::SaveOptionInput() const
{
    return Options() ? Options()->SaveOptionValues() : TSaveOptionValues();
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
    ShownFolderChanged(this);
}

void TfrmPhoto::pmnClipClick(QObject* Sender)
{
    CopyPictureToClipboard(ToolHost());
}

void TfrmPhoto::pmnStartUpClick(QObject* Sender)
{
    pmnStartUp->SetChecked(StartupClick(Svc().Desktop->AutostartPlace(), pmnStartUp->Checked()));
}

void TfrmPhoto::CheckStartupEntry()
{
    pmnStartUp->SetChecked(Svc().Desktop && StartupEntryExists(Svc().Desktop->AutostartPlace()));
}

void TfrmPhoto::pmnWallOPClick(QObject* Sender)
{
    FWallpaper->SetAtOwnSize();
}

void TfrmPhoto::pmnWallDispPClick(QObject* Sender)
{
    FWallpaper->ShowDialog();
}

void TfrmPhoto::pmnDisplayPClick(QObject* Sender)
{
    OpenDisplaySettings(ToolHost());
}

void TfrmPhoto::pmnDeskPClick(QObject* Sender)
{
    FWallpaper->CloseDialog();
    ShowDesktop(ToolHost());
}

void TfrmPhoto::pmnGFilePropertyClick(QObject* Sender)
{
    ShowFileProperties(ToolHost());
}

} // namespace lumadesk
