// The frame menu of the main window: the named textures, the custom-colour frame and its
// set-up, and a picture of the user's own as the frame.
#include "photo/UnitPhoto.h"

#include "components/picture/BmpCodec.h"
#include "components/picture/JpegCodec.h"
#include "photo/FrameTextures.h"
#include "photo/MenuImageList.h"
#include "photo/PictureSurface.h"
#include "platform/AtomicFile.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QColorDialog>
#include <QFileDialog>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace lumadesk {

namespace {

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

void Report(const std::string& text)
{
    if (Svc().Messages)
        Svc().Messages->Error(text);
}

// Writes the bytes atomically into the user's frame folder, making the folder when missing.
bool WriteFrameFile(const std::string& Folder, const std::string& Name, const std::vector<std::uint8_t>& Bytes,
                    bool ReportFailure = true)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(Folder), ec);
    std::string error;
    const std::string path = AppPaths::Join(Folder, Name);
    if (!WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()),
                             &error)) {
        if (ReportFailure)
            Report(error);
        return false;
    }
    return true;
}

std::string UnreadableFrameText(const std::string& File, const std::string& Reason)
{
    return WithSystemText("枠の画像を読み込めません。ファイルが壊れているか、拡張子と形式が違います。\r" + File, Reason);
}

const char kOriginalFilter[] = "すべての画像ファイル(*.jpg *.jpeg *.jpe *.bmp);;JPEG(*.jpg *.jpeg *.jpe);;"
                               "ビットマップ(*.bmp)";

} // namespace

namespace {

// The named texture items and their files under frame/.
std::vector<std::pair<TMenuItem*, const char*>> NamedFrameItems(const TfrmPhoto& f)
{
    return {
        {f.pmnAlumiP, "alumi.jpg"},         {f.pmnWood1, "wood.jpg"},           {f.pmnWood2, "wood2.jpg"},
        {f.pmnWood3, "wood3.jpg"},          {f.pmnStone, "stone.jpg"},          {f.pmnFlower1, "flower1.jpg"},
        {f.pmnFlower2, "flower2.jpg"},      {f.pmnFlower3, "flower3.jpg"},      {f.pmnYellowGreen, "yellowgreen.jpg"},
        {f.pmnOrange, "orange.jpg"},        {f.pmnCrimson, "crimson.jpg"},      {f.pmnGreen, "green.jpg"},
        {f.pmnCornflowerBlue, "cornflowerblue.jpg"}, {f.pmnNavy, "navy.jpg"}, {f.Purple, "purple.jpg"},
        {f.pmnBrown, "brown.jpg"},          {f.pmnHotPink, "hotpink.jpg"},      {f.pmnWhiteSmoke, "whitesmoke.jpg"},
    };
}

} // namespace

void TfrmPhoto::CreateFrameMenu()
{
    for (const auto& [item, file] : NamedFrameItems(*this)) {
        const std::string name = file;
        item->OnClick = [this, name](QObject*) { ChooseFrameTexture(name); };
    }
    pmnFrameCustom->OnClick = [this](QObject* Sender) { pmnFrameCustomClick(Sender); };
    pmnFrameCustomConf->OnClick = [this](QObject* Sender) { pmnFrameCustomConfClick(Sender); };
    pmnFrameOriginal->OnClick = [this](QObject* Sender) { pmnFrameOriginalClick(Sender); };
    ImageList1 = std::make_shared<TMenuImageList>();
    PopupMenuPhoto->Images = ImageList1.get();
}

void TfrmPhoto::LoadCustomFrameIcon()
{
    const std::string icon = AppPaths::Join(FPaths.FrameFolder(), "ic_custom.bmp");
    if (!IsFile(icon))
        return;
    try {
        const std::shared_ptr<const Bitmap24> picture = TPicture::fromFile(icon).bitmap(kWhite);
        if (picture)
            SetCustomFrameIcon(*picture);
    } catch (const std::exception&) {
        // A damaged icon only leaves the item without one; the frame itself is not touched.
    }
}

void TfrmPhoto::SetCustomFrameIcon(const Bitmap24& Picture)
{
    if (pmnFrameCustom->ImageIndex() != -1) {
        ImageList1->Delete(pmnFrameCustom->ImageIndex());
        pmnFrameCustom->SetImageIndex(-1);
    }
    const int index = ImageList1->Add(Picture);
    if (index != -1)
        pmnFrameCustom->SetImageIndex(index);
}

std::shared_ptr<const Bitmap24> ReadFramePicture(const std::string& File)
{
    std::string reason;
    try {
        std::shared_ptr<const Bitmap24> texture = TPicture::fromFile(File).bitmap(kWhite);
        if (texture && !texture->empty())
            return texture;
    } catch (const std::exception& e) {
        reason = e.what();
    }
    Report(UnreadableFrameText(File, reason));
    return nullptr;
}

bool TfrmPhoto::ShowFrameFile(const std::string& File)
{
    // The choice is the path, whatever the file holds (as for a missing one); a file that
    // cannot be decoded is told and leaves the frame shown as it is.
    FramePath = File;
    const std::shared_ptr<const Bitmap24> texture = ReadFramePicture(File);
    if (!texture)
        return false;
    // The photo styles keep their grey frame; the texture shows when the style comes back.
    const TStandStyle style = CheckedStyle();
    if (style != TStandStyle::WhiteFrame && style != TStandStyle::NonFrame)
        Image2->SetPicture(ImageOf(*texture));
    Image2->update();
    return true;
}

std::string TfrmPhoto::EnsureFrameTextureFile(const std::string& FileName, bool ReportFailure)
{
    const std::string shipped = FPaths.FindShippedFile("frame/" + FileName);
    if (!shipped.empty())
        return shipped;
    const TFrameTextureInfo* info = FindFrameTexture(FileName);
    const std::string own = AppPaths::Join(FPaths.FrameFolder(), FileName);
    if (!info)
        return own;
    try {
        JpegEncodeOptions jpeg;
        jpeg.quality = 95;
        if (!WriteFrameFile(FPaths.FrameFolder(), FileName, EncodeJpeg(DrawFrameTexture(*info), jpeg), ReportFailure))
            return {};
    } catch (const std::exception& e) {
        if (ReportFailure)
            Report(WithSystemText(own + " を保存できません。", e.what()));
        return {};
    }
    return own;
}

void TfrmPhoto::ChooseFrameTexture(const std::string& FileName)
{
    const std::string file = EnsureFrameTextureFile(FileName);
    if (!file.empty())
        ShowFrameFile(file);
}

void TfrmPhoto::pmnFrameCustomClick(QObject* Sender)
{
    const std::string custom = AppPaths::Join(FPaths.FrameFolder(), "custom.jpg");
    if (IsFile(custom))
        ShowFrameFile(custom);
    else
        pmnFrameCustomConfClick(Sender);
}

void TfrmPhoto::pmnFrameCustomConfClick(QObject*)
{
    if (!Svc().Modal)
        return;
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (Svc().Modal->ShowModal(dialog) != mrOk)
        return;
    const QColor colour = dialog.currentColor().toRgb();
    const auto r = static_cast<std::uint8_t>(colour.red());
    const auto g = static_cast<std::uint8_t>(colour.green());
    const auto b = static_cast<std::uint8_t>(colour.blue());

    const std::string reference = EnsureFrameTextureFile("cornflowerblue.jpg");
    if (reference.empty())
        return;
    const std::shared_ptr<const Bitmap24> texture = ReadFramePicture(reference);
    if (!texture)
        return;
    try {
        JpegEncodeOptions jpeg;
        jpeg.quality = 100;
        if (!WriteFrameFile(FPaths.FrameFolder(), "custom.jpg", EncodeJpeg(RecolourTexture(*texture, r, g, b), jpeg)))
            return;
        // The icon of the custom frame, now and, read from its file, at the next start.
        const Bitmap24 icon = SolidBitmap(16, 16, r, g, b);
        WriteFrameFile(FPaths.FrameFolder(), "ic_custom.bmp", EncodeBmp(icon));
        SetCustomFrameIcon(icon);
    } catch (const std::exception& e) {
        Report(WithSystemText(AppPaths::Join(FPaths.FrameFolder(), "custom.jpg") + " を保存できません。", e.what()));
        return;
    }
    ShowFrameFile(AppPaths::Join(FPaths.FrameFolder(), "custom.jpg"));
}

void TfrmPhoto::pmnFrameOriginalClick(QObject*)
{
    const std::optional<std::string> chosen = ChoosePictureFile(std::string(), kOriginalFilter);
    if (!chosen)
        return;
    const std::string file = *chosen;
    if (!IsFile(file)) {
        Report(file + " が見つかりません");
        return;
    }
    ShowFrameFile(file);
}

} // namespace lumadesk
