// The main window's render: the picture file decoded when its path changes, resampled and
// sharpened to the size the display state asks for, passed through the ticked colour effect,
// and painted centred on the picture surface, with the fade of full-screen slideshows.
#include "photo/UnitPhoto.h"

#include "photo/navigator/Navigator.h"

#include "picture/ColorEffects.h"
#include "photo/DisplayRules.h"
#include "photo/PictureSurface.h"
#include "picture/Resample.h"
#include "platform/MessageService.h"
#include "platform/Monitors.h"
#include "platform/Posting.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QCheckBox>
#include <QPainter>

#include <filesystem>
#include <system_error>

namespace lumadesk {

namespace {

QColor ColorOf(TColorRef c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

// The frame texture the window is designed with, shown until a texture file is loaded: a
// plain wood grain.
QImage DesignFramePicture()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grain = ((x * 7 + y * 3) % 23) + ((y * 5) % 11);
            image.setPixel(x, y, qRgb(120 + grain, 82 + grain / 2, 46 + grain / 3));
        }
    }
    return image;
}

} // namespace

void TfrmPhoto::CreateDisplayControls()
{
    Image2 = new TFrameImage(this);
    Image2->SetPicture(DesignFramePicture());
    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setGeometry(rect());
    Bevel1 = new TBevel(ScrollBox1->Client());
    Bevel1->hide();
    PaintBox1 = new TPictureSurface(ScrollBox1->Client());
    PaintBox1->OnPaint = [this](QPainter& canvas) { PaintPicture(canvas); };
    ScrollBox1->AlignToClient(PaintBox1);

    FFade = new TFadeRunner(PaintBox1);
    FFade->OnFadeOutFrame = [this] { ShowLabelsOverPicture(); };
    FFade->OnFinished = [this] {
        FFadeInBitmap.reset();
        FFadeOutBitmap.reset();
        PaintBox1->update();
    };

    auto on = [this](TMenuItem* item, void (TfrmPhoto::*handler)(QObject*)) {
        item->OnClick = [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    on(pmnNonEffect, &TfrmPhoto::pmnNonEffectClick);
    on(pmnStyleFit, &TfrmPhoto::pmnStyleFitClick);
    on(pmnStyleMarginFit, &TfrmPhoto::pmnStyleMarginFitClick);
    on(pmnStyleWhiteFrame, &TfrmPhoto::pmnStyleWhiteFrameClick);
    on(pmnStyleNonFrame, &TfrmPhoto::pmnStyleNonFrameClick);
    on(pmnZoomInP, &TfrmPhoto::pmnZoomInPClick);
    on(pmnZoomOutP, &TfrmPhoto::pmnZoomOutPClick);
    on(pmnStandP, &TfrmPhoto::pmnStandPClick);
    on(pmnLeftTopP, &TfrmPhoto::pmnLeftTopPClick);
    on(pmnLeftBottomP, &TfrmPhoto::pmnLeftBottomPClick);
    on(pmnRightTopP, &TfrmPhoto::pmnRightTopPClick);
    on(pmnRightBottomP, &TfrmPhoto::pmnRightBottomPClick);
}

// ---- State the render reads --------------------------------------------------------------------

bool TfrmPhoto::IsMaximised() const
{
    return FDisplayMode != TDisplayMode::Stand;
}

QRect TfrmPhoto::MonitorBounds() const
{
    if (!Svc().Screens)
        return QRect(QPoint(0, 0), size());
    const QRect monitor = Svc().Screens->NearestTo(geometry());
    return monitor.isEmpty() ? QRect(QPoint(0, 0), size()) : monitor;
}

QRect TfrmPhoto::MonitorWorkArea() const
{
    const QRect monitor = MonitorBounds();
    return Svc().Screens ? Svc().Screens->WorkArea(monitor) : monitor;
}

TDisplayState TfrmPhoto::CurrentDisplayState() const
{
    TDisplayState s;
    s.OriginalSizeMode = OriginalSizeMode;
    s.Maximised = IsMaximised() || OriginalSizeMode;
    TFullScreenLayout& f = s.FullScreen;
    f.MonitorSize = MonitorBounds().size();
    f.NavigatorShown = pmnNaviP->Checked();
    f.ThumbStripShown = pmnThumb->Checked();
    f.ThumbLayout = FThumbLayout;
    f.NavigatorLeft = FNavigator ? FNavigator->PanelLeft() : 0;
    f.NavigatorWidth = FNavigator ? FNavigator->PanelWidth() : 0;
    f.SlideshowRunning = TimerP->Enabled();
    f.SlideMargin = FSlideMargin;
    TStandFit& t = s.Stand;
    t.StyleApplied = FStyleApplied;
    t.FrameWidth = FFrameWidth;
    t.StyleMargin = FStyleMargin;
    t.ZoomRequest = FZoomRequest;
    t.StandardRequest = FStandardRequest;
    t.KeepWantSize = FKeepWantSize;
    t.WantWidth = FWantWidth;
    t.WantHeight = FWantHeight;
    t.StandWindowWidth = StandWindowWidth;
    t.StandWindowHeight = StandWindowHeight;
    t.StandardLongSide = StandardLongSide;
    t.StandardShortSide = StandardShortSide;
    return s;
}

// ---- The render --------------------------------------------------------------------------------

bool TfrmPhoto::DisplayPicture()
{
    return RenderPicture(true);
}

bool TfrmPhoto::RenderPicture(bool ReportFailure, std::string* Failure)
{
    FFade->Stop();
    const bool slideshow = TimerP->Enabled();

    if (!IsFile(FGFile)) {
        // Nothing to render: the path goes back to the picture still shown.
        FGFile = FLoadedFile;
        FTimerStep = false;
        return false;
    }

    // A fit made with the decode, used when this render asks for the same one.
    struct {
        TTargetSize Target;
        TResamplePlan Plan;
        std::shared_ptr<const Bitmap24> Bitmap;
    } fittedAhead;
    const bool newFile = FGFile != FLoadedFile;
    if (newFile) {
        if (slideshow && FChangeImageStyle == 1 && FTimerStep)
            FFadeOutBitmap = FDisplayBitmap;
        TDecodedPicture loaded = FPictureLoader->Take(FGFile, {CurrentDisplayState(), ResampleOptionsOf(*this)});
        if (loaded.Failed) {
            const std::string failed = FGFile;
            FGFile = FLoadedFile;
            FFadeOutBitmap.reset();
            FTimerStep = false;
            if (ReportFailure)
                ReportUndecodablePicture(failed, loaded.Error);
            if (Failure)
                *Failure = loaded.Error;
            return false;
        }
        ++FDecodeCount;
        FPicture = std::move(loaded.Picture);
        if (loaded.Fitted)
            fittedAhead = {loaded.Target, loaded.Plan, std::move(loaded.Fitted)};
        FPictureWidth = FPicture.width();
        FPictureHeight = FPicture.height();
        FLoadedFile = FGFile;
        FNewPicture = true;
        FLabelDate.Forget();
    }

    // Transparent pixels show white in the work bitmaps; opaque pictures share their pixels.
    FDecodedBitmap = FPicture.bitmap(kWhite);
    const TDisplayState state = CurrentDisplayState();
    const TTargetSize target = DisplayTargetSize(QSize(FPictureWidth, FPictureHeight), state);
    const TResamplePlan plan = PlanResample(target, ResampleOptionsOf(*this), state.Maximised);
    if (plan.Kind == TResampleKind::Unchanged)
        FFittedBitmap = FDecodedBitmap;
    else if (fittedAhead.Bitmap && fittedAhead.Target == target && fittedAhead.Plan == plan)
        FFittedBitmap = std::move(fittedAhead.Bitmap);
    else
        FFittedBitmap = std::make_shared<const Bitmap24>(RunResample(*FDecodedBitmap, target, plan));
    if (!state.Maximised) {
        FZoomRequest = false;
        FStandardRequest = false;
    }
    FFitFresh = true;

    ApplyEffectStep();

    if (FadeWillRun()) {
        FFadeInBitmap = FDisplayBitmap;
        FadeOutPicture(FFadeOutBitmap);
        FadeInPicture(FFadeInBitmap);
    }
    FTimerStep = false;
    if (newFile)
        PostPreload();
    return true;
}

// Once the command that showed a new picture is through (it may still move the list), the
// picture its next step would show starts decoding.
void TfrmPhoto::PostPreload()
{
    if (FPreloadPosted || !Svc().Poster)
        return;
    FPreloadPosted = true;
    Svc().Poster->Post(this, [this] {
        FPreloadPosted = false;
        PreloadNextPicture();
    });
}

void TfrmPhoto::ApplyEffectStep()
{
    TMenuItem* const fx = pmnFilterEffect;
    auto isEffect = [fx](int e) { return IsEffectIndex(e) && e < fx->Count(); };

    // A slideshow with random effects switches to another effect at every picture.
    const bool randomEffects = Options() && Options()->IsOn(TOptionSwitch::RandomEffect);
    if (TimerP->Enabled() && randomEffects) {
        int current = 0;
        for (int i = 0; i < fx->Count(); ++i) {
            if (isEffect(i) && fx->Items(i)->Checked()) {
                current = i;
                break;
            }
        }
        const int next = PickRandomEffect(FRandomEffects, current, isEffect, CurrentRandom());
        if (next != current) {
            fx->Items(next)->Click();
            if (FFitFresh)
                ShowEffectResult(FFittedBitmap);
            return;
        }
    }

    // The handler of the ticked effect makes the displayed picture from the fitted one.
    TMenuItem* const order[] = {
        pmnNonEffect, pmnGrayScale,     pmnSepia,     pmnRedFilter, pmnGreenFilter, pmnBlueFilter,  pmnNegaPosi,
        pmnYellowFilter, pmnMagentaFilter, pmnCyanFilter, pmnSol,     pmnRGChange,    pmnGBChange,    pmnBRChange,
        pmnPost,      pmnWhiteBlack,    pmnWhiteBlack4, pmnQuarter1, pmnQuarter2,  pmnRandomColor, pmnCustomColor,
    };
    for (TMenuItem* item : order) {
        if (item->Checked()) {
            if (item->OnClick)
                item->OnClick(this);
            break;
        }
    }
    // No effect ticked, or one without a handler: the picture is shown as fitted.
    if (FFitFresh)
        ShowEffectResult(FFittedBitmap);
}

void TfrmPhoto::ShowEffectResult(std::shared_ptr<const Bitmap24> Result)
{
    FDisplayBitmap = std::move(Result);
    GifPictureChanged();
    FFitFresh = false;
    LayoutPaintBox();
    if (!FadeWillRun())
        ScrollBox1->update();
}

void TfrmPhoto::pmnNonEffectClick(QObject*)
{
    if (!FFitFresh) {
        DisplayPicture();
        return;
    }
    ShowEffectResult(FFittedBitmap);
}

// ---- Fades -------------------------------------------------------------------------------------

bool TfrmPhoto::FadeWillRun() const
{
    return FadeRuns(TimerP->Enabled(), FChangeImageStyle, FTimerStep, IsMaximised());
}

void TfrmPhoto::FadeOutPicture(std::shared_ptr<const Bitmap24> Bitmap)
{
    FFade->Start(std::move(Bitmap), nullptr, FFadeStep);
}

void TfrmPhoto::FadeInPicture(std::shared_ptr<const Bitmap24> Bitmap)
{
    FFade->QueueFadeIn(std::move(Bitmap), FFadeStep);
}

// ---- The picture surface -----------------------------------------------------------------------

void TfrmPhoto::LayoutPaintBox()
{
    const QSize shown = FDisplayBitmap ? QSize(FDisplayBitmap->width(), FDisplayBitmap->height()) : QSize();
    const TPaintBoxLayout layout = lumadesk::LayoutPaintBox(CurrentDisplayState(), shown, ScrollBox1->ClientSize());
    if (layout.ResetScroll)
        ScrollBox1->SetScrollPosition(QPoint(0, 0));
    if (layout.AlignClient)
        ScrollBox1->AlignToClient(PaintBox1);
    else
        ScrollBox1->PlaceChild(PaintBox1, layout.Bounds);
}

void TfrmPhoto::PaintPicture(QPainter& Canvas)
{
    if (!FDisplayBitmap || FDisplayBitmap->empty())
        return;
    const Bitmap24& shown = *FDisplayBitmap;
    const QSize size(shown.width(), shown.height());
    const QPoint at = CenterOffset(PaintBox1->size(), size);

    TPaintInputs in;
    in.EffectSelected = !pmnNonEffect->Checked();
    in.SlideshowRunning = TimerP->Enabled();
    in.ActualSize = OriginalSizeMode;
    in.Format = FPicture.format();
    in.PngTransparent = FPicture.alphaPixels() != nullptr;
    if (const GifImage* gif = FPicture.gif()) {
        in.GifFrames = static_cast<int>(gif->frames.size());
        in.GifTransparent = gif->anyTransparent();
    }
    // Without an effect the displayed bitmap is the fitted one; a cleared surface is not.
    const bool isPicture = FDisplayBitmap == FFittedBitmap && !FPicture.empty();

    if (PaintGif(Canvas, QRect(at, size)))
        return;
    if (isPicture && PaintKindOf(in) == TPaintKind::TransparentPng) {
        const std::shared_ptr<const BitmapBGRA> pixels = FPicture.alphaPixels();
        if (FTransparentSource != pixels.get()) {
            FTransparentImage = ImageOf(*pixels);
            FTransparentSource = pixels.get();
        }
        if (OriginalSizeMode) {
            Canvas.drawImage(at, FTransparentImage);
        } else {
            Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
            Canvas.drawImage(QRect(at, size), FTransparentImage);
        }
        return;
    }
    Canvas.drawImage(at, ImageView(shown));
}

void TfrmPhoto::ApplyBackColor()
{
    const TColorRef color =
        BackColorOf(IsMaximised(), pmnStyleWhiteFrame->Checked(), FBkColor, FBkMaxColor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorOf(color));
    setPalette(pal);
}

void TfrmPhoto::ClearPicture()
{
    if (!FDisplayBitmap || FDisplayBitmap->empty())
        return;
    const QColor c = palette().color(QPalette::Window);
    auto cleared = std::make_shared<Bitmap24>(FDisplayBitmap->width(), FDisplayBitmap->height());
    cleared->fill(std::uint8_t(c.blue()), std::uint8_t(c.green()), std::uint8_t(c.red()));
    FDisplayBitmap = std::move(cleared);
    GifPictureChanged();
    ScrollBox1->update();
}

} // namespace lumadesk
