// The desktop tools on the main window's menu: save as, the clipboard, the wallpaper, the
// start-up entry, show desktop, display settings and file properties. The features live under
// tools/; the handlers here hand over to them.
#include "photo/UnitPhoto.h"

#include "platform/DesktopShell.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "tools/saveas/SaveAs.h"
#include "tools/startup/StartupCommand.h"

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

void TfrmPhoto::CheckStartupEntry()
{
    pmnStartUp->SetChecked(Svc().Desktop && StartupEntryExists(Svc().Desktop->AutostartPlace()));
}

} // namespace lumadesk
