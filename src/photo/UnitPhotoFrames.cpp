// The photo-stand window around its picture: the four frame styles, zoom, standard size, the
// window fitted and placed around the displayed picture, the monitor corners, and the start-up
// steps that show the picture of the last run in its frame.
#include "photo/UnitPhoto.h"

#include "photo/PictureSurface.h"
#include "platform/MessageService.h"
#include "platform/Monitors.h"
#include "platform/Services.h"

#include <filesystem>
#include <system_error>

namespace lumadesk {

namespace {

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

QSize SizeOf(const std::shared_ptr<const Bitmap24>& bitmap)
{
    return bitmap ? QSize(bitmap->width(), bitmap->height()) : QSize();
}

bool Shown(const std::shared_ptr<const Bitmap24>& bitmap)
{
    return bitmap && !bitmap->empty();
}

// The frame picture of the two photo styles.
QImage GreyFramePicture()
{
    QImage grey(350, 350, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    return grey;
}

} // namespace

// ---- Standard size and styles ------------------------------------------------------------------

void TfrmPhoto::CalcStandardSize()
{
    // Inside the work area of the window's monitor, whatever long side is stored.
    const QRect workArea = Svc().Screens ? Svc().Screens->WorkAreaNearestTo(geometry()) : QRect();
    const TStandardSize s = StandardSizeWithin(FStanderdLongSize, FFrameSize, FStandMargin, workArea.size());
    FStandardShortSize = s.StandardShortSide;
    StandardShortSide = s.StandardShortSide;
    StandardLongSide = s.StandardLongSide;
    FMinLongSize = s.FMinLongSize;
}

TStandStyle TfrmPhoto::CheckedStyle() const
{
    if (pmnStyleMarginFit->Checked())
        return TStandStyle::MarginFit;
    if (pmnStyleFit->Checked())
        return TStandStyle::Fit;
    if (pmnStyleWhiteFrame->Checked())
        return TStandStyle::WhiteFrame;
    if (pmnStyleNonFrame->Checked())
        return TStandStyle::NonFrame;
    return TStandStyle::None;
}

void TfrmPhoto::LoadFrameTexture()
{
    const TStandStyle style = CheckedStyle();
    if (style == TStandStyle::WhiteFrame || style == TStandStyle::NonFrame) {
        Image2->SetPicture(GreyFramePicture());
        return;
    }
    // A texture the program draws is there whenever a path names it: the default one on a
    // first start, and one whose file went since. Any other missing file leaves the frame
    // picture as it is (a folder that cannot be written is told when the menu chooses).
    if (!IsFile(FramePath) && FolderOfFile(FramePath) == FPaths.FrameFolder())
        EnsureFrameTextureFile(NameOfFile(FramePath), false);
    if (!IsFile(FramePath))
        return;
    if (const std::shared_ptr<const Bitmap24> texture = ReadFramePicture(FramePath))
        Image2->SetPicture(ImageOf(*texture));
}

void TfrmPhoto::SetFrameStyle(TStandStyle Style, QObject* Sender)
{
    const TFrameStyle style = FrameStyleOf(Style, FFrameSize, FStandMargin);
    FStyleApplied = style.StyleApplied;
    FFrameWidth = style.FrameWidth;
    FStyleMargin = style.StyleMargin;
    ApplyBackColor();
    LoadFrameTexture();
    ApplyFrameStyle(Sender);
}

// A style handler acts only for its ticked item; called for an unticked item it ticks it.
void TfrmPhoto::StyleItemClick(TMenuItem* Item, TStandStyle Style, QObject* Sender)
{
    if (Item->Checked())
        SetFrameStyle(Style, Sender);
    else
        Item->SetChecked(true);
}

void TfrmPhoto::pmnStyleFitClick(QObject* Sender)
{
    StyleItemClick(pmnStyleFit, TStandStyle::Fit, Sender);
}

void TfrmPhoto::pmnStyleMarginFitClick(QObject* Sender)
{
    StyleItemClick(pmnStyleMarginFit, TStandStyle::MarginFit, Sender);
}

void TfrmPhoto::pmnStyleWhiteFrameClick(QObject* Sender)
{
    StyleItemClick(pmnStyleWhiteFrame, TStandStyle::WhiteFrame, Sender);
}

void TfrmPhoto::pmnStyleNonFrameClick(QObject* Sender)
{
    StyleItemClick(pmnStyleNonFrame, TStandStyle::NonFrame, Sender);
}

void TfrmPhoto::ApplyFrameStyle(QObject* Sender)
{
    // Without a picture only the frame changes; the window keeps its size.
    const TWantSize want = FGFile.empty() ? TWantSize{} : FrameStyleWantSize(SizeOf(FDisplayBitmap), size(), FFrameWidth);
    if (!want.Accepted) {
        LayoutFrameWithoutPicture();
        update();
        return;
    }
    FWantWidth = want.WantWidth;
    FWantHeight = want.WantHeight;
    FKeepWantSize = true;
    SizeTail(Sender);
}

// ---- Zoom and standard size --------------------------------------------------------------------

void TfrmPhoto::SizeTail(QObject* Sender)
{
    DisplayPicture();
    FitFormToPicture(Sender);
    UpdateLabels(Sender);
    update();
}

void TfrmPhoto::pmnZoomInPClick(QObject* Sender)
{
    if (!PictureOnStand())
        return;
    RequestZoom(ZoomIn(SizeOf(FDisplayBitmap), FrameAllowance(FFrameWidth, FStyleMargin), MonitorBounds().size()),
                Sender);
}

void TfrmPhoto::pmnZoomOutPClick(QObject* Sender)
{
    if (!PictureOnStand())
        return;
    RequestZoom(ZoomOut(SizeOf(FDisplayBitmap), FrameAllowance(FFrameWidth, FStyleMargin), FMinLongSize), Sender);
}

// A zoom the geometry accepted: render at the wanted size and fit the window around it.
void TfrmPhoto::RequestZoom(const TWantSize& Want, QObject* Sender)
{
    if (!Want.Accepted)
        return;
    FWantWidth = Want.WantWidth;
    FWantHeight = Want.WantHeight;
    FZoomRequest = true;
    SizeTail(Sender);
}

void TfrmPhoto::pmnStandPClick(QObject* Sender)
{
    if (!PictureOnStand())
        return;
    // The window may stand on another monitor than at the last calculation.
    CalcStandardSize();
    const TWantSize want =
        StandardWantSize(SizeOf(FDisplayBitmap), TStandardSize{StandardLongSide, StandardShortSide, FMinLongSize});
    FWantWidth = want.WantWidth;
    FWantHeight = want.WantHeight;
    FStandardRequest = true;
    SizeTail(Sender);
}

// ---- Fitting the window ------------------------------------------------------------------------

void TfrmPhoto::ApplyFrameLayout(const TFrameLayout& Layout)
{
    ScrollBox1->setGeometry(Layout.ScrollBox.Bounds);
    ScrollBox1->SetTiled(Layout.ScrollBox.Tiled);
    if (Layout.BevelVisible)
        Bevel1->setGeometry(Layout.BevelBounds);
    Bevel1->setVisible(Layout.BevelVisible);
    LayoutPaintBox();
}

void TfrmPhoto::LayoutFrameWithoutPicture()
{
    TFrameLayout layout;
    layout.Window = size();
    layout.ScrollBox = ScrollBoxLayout(size(), FFrameWidth);
    ApplyFrameLayout(layout);
}

bool TfrmPhoto::PictureOnStand() const
{
    return !FGFile.empty() && Shown(FDisplayBitmap);
}

void TfrmPhoto::FitFormToPicture(QObject*)
{
    if (!PictureOnStand()) {
        LayoutFrameWithoutPicture();
        return;
    }
    ApplyFitForm(lumadesk::FitFormToPicture(geometry(), MonitorBounds(), SizeOf(FDisplayBitmap), FFrameWidth,
                                            FStyleMargin, pmnStyleMarginFit->Checked()));
}

void TfrmPhoto::ApplyFitForm(const TFitForm& fit)
{
    RightGap = fit.RightGap;
    BottomGap = fit.BottomGap;
    CornerIndex = fit.CornerIndex;
    setGeometry(fit.Window);
    ApplyFrameLayout(fit.Frame);
    StandWindowHeight = height();
    StandWindowWidth = width();
}

// ---- Corners -----------------------------------------------------------------------------------

void TfrmPhoto::MoveToCorner(int Corner)
{
    setGeometry(lumadesk::RestoreCornerPosition(Corner, geometry(), MonitorBounds()));
    CornerIndex = Corner;
}

void TfrmPhoto::pmnLeftTopPClick(QObject*)
{
    MoveToCorner(CornerLeftTop);
}

void TfrmPhoto::pmnLeftBottomPClick(QObject*)
{
    MoveToCorner(CornerLeftBottom);
}

void TfrmPhoto::pmnRightTopPClick(QObject*)
{
    MoveToCorner(CornerRightTop);
}

void TfrmPhoto::pmnRightBottomPClick(QObject*)
{
    MoveToCorner(CornerRightBottom);
}

void TfrmPhoto::DetectCornerPosition()
{
    CornerIndex = lumadesk::DetectCornerPosition(geometry(), MonitorBounds());
}

void TfrmPhoto::RestoreCornerPosition()
{
    if (CornerIndex >= CornerLeftTop && CornerIndex <= CornerRightBottom)
        MoveToCorner(CornerIndex);
}

// ---- Start-up ----------------------------------------------------------------------------------

TfrmPhoto::TStartPicture TfrmPhoto::ShowStartPicture()
{
    CalcStandardSize();
    ApplyBackColor();
    FLoadedFile.clear();
    FGifAnimating = false;
    OriginalSizeMode = false;
    FThumbLayout = 1;
    if (!IsFile(FGFile))
        return TStartPicture::Missing;

    DetectCornerPosition();
    // The render is made for the window the stand will be: a remembered size that cannot be
    // the window is not rendered for.
    const QRect monitor = MonitorBounds();
    const TStandardSize standard{StandardLongSide, StandardShortSide, FMinLongSize};
    const QSize reference = StartRenderSize(size(), monitor.size(), standard);
    StandWindowWidth = reference.width();
    StandWindowHeight = reference.height();
    // A picture that cannot be decoded does not stop the start: it is told as every render tells
    // it, then counts as no picture, and its path stays for the creation to keep.
    const std::string last = FGFile;
    if (!DisplayPicture()) {
        FGFile = last;
        return TStartPicture::Undecodable;
    }
    // The remembered window turned to the picture, or the standard size when it does not fit.
    const TStartWindow start = StartWindowSize(size(), monitor.size(), SizeOf(FDisplayBitmap), standard);
    if (start.MoveToMonitorTopLeft)
        setGeometry(QRect(monitor.topLeft(), start.Size));
    else
        resize(start.Size);
    StandWindowWidth = width();
    StandWindowHeight = height();
    // Turned upright it did not fit after all: the picture again for the standard size (it is
    // decoded already).
    if (std::max(start.Size.width(), start.Size.height()) != std::max(reference.width(), reference.height()))
        RenderPicture(false);
    if (CornerIndex == CornerRightBottom)
        RestoreCornerPosition();
    return TStartPicture::Shown;
}

void TfrmPhoto::LayoutWindowAtStart(TStartPicture Start)
{
    const bool picture = PictureOnStand();
    if (!picture) {
        // The standard size, in the monitor's bottom-right corner. A picture that is there but
        // could not be decoded has been told, and the stand stays where it was.
        resize(StandardLongSide, StandardShortSide);
        FStyleApplied = false;
        if (Start != TStartPicture::Undecodable)
            pmnRightBottomPClick(this);
    }
    StandWindowWidth = width();
    StandWindowHeight = height();
    DetectCornerPosition();

    // The frame texture: the grey picture of the photo styles, else the texture file, by default
    // the shipped wood.
    const TStandStyle style = CheckedStyle();
    if (style != TStandStyle::WhiteFrame && style != TStandStyle::NonFrame && FramePath.empty()) {
        const std::string shipped = FPaths.FindShippedFile("frame/wood2.jpg");
        FramePath = shipped.empty() ? AppPaths::Join(FPaths.FrameFolder(), "wood2.jpg") : shipped;
    }
    LoadFrameTexture();

    // The window takes the picture and its frame; without a picture or style it keeps its size.
    if (FStyleApplied && picture) {
        const TFrameLayout layout =
            FrameLayout(SizeOf(FDisplayBitmap), FFrameWidth, FStyleMargin, style == TStandStyle::MarginFit);
        resize(layout.Window);
        ApplyFrameLayout(layout);
    } else {
        LayoutFrameWithoutPicture();
    }
    FStyleApplied = true;
    // A remembered place and size that each fit the monitor may together run past its edge.
    if (Svc().Screens)
        setGeometry(KeepFarCornerOnScreen(geometry(), Svc().Screens->WorkAreas()));
    DetectCornerPosition();
    FZoomRequest = false;
    FStandardRequest = false;
    FKeepWantSize = false;
}

} // namespace lumadesk
