// Animated and transparent GIF pictures on the picture surface: the painter plays the frames
// over the window colour on a timer of the UI thread, and the surface repaints the frame shown.
// Every change of the shown picture stops the animation; the paint that follows starts it again
// from the first frame when the picture is still to be played.
#include "photo/UnitPhoto.h"

#include "components/GifPainter.h"
#include "photo/DisplayRules.h"
#include "photo/PictureSurface.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

namespace lumadesk {

namespace {

// Stops the animation when the surface is hidden (the window closes, or the surface is put away
// for a moment); the next paint starts it again.
class TGifSurfaceWatch : public QObject {
public:
    TGifSurfaceWatch(TGIFPainter* painter, QWidget* surface)
        : QObject(surface)
        , FPainter(painter)
    {
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && FPainter)
            FPainter->Stop();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<TGIFPainter> FPainter;
};

QColor ColorOf(TColorRef c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

bool TfrmPhoto::ShownAsGif() const
{
    const GifImage* gif = FPicture.gif();
    // Without an effect the displayed bitmap is the fitted one; a cleared surface is not.
    if (!gif || !FDisplayBitmap || FDisplayBitmap->empty() || FDisplayBitmap != FFittedBitmap)
        return false;
    TPaintInputs in;
    in.EffectSelected = !pmnNonEffect->Checked();
    in.SlideshowRunning = TimerP->Enabled();
    in.ActualSize = OriginalSizeMode;
    in.Format = FPicture.format();
    in.GifFrames = static_cast<int>(gif->frames.size());
    in.GifTransparent = gif->anyTransparent();
    const TPaintKind kind = PaintKindOf(in);
    return kind == TPaintKind::AnimatedGif || kind == TPaintKind::TransparentGif;
}

void TfrmPhoto::GifPictureChanged()
{
    StopGifPainters();
    FGIFImage = FPicture.sharedGif();
    FGifAnimating = ShownAsGif();
}

void TfrmPhoto::StopGifPainters()
{
    if (FGifPainter)
        FGifPainter->Stop();
}

bool TfrmPhoto::PaintGif(QPainter& Canvas, const QRect& R)
{
    const TColorRef windowColor =
        BackColorOf(IsMaximised(), pmnStyleWhiteFrame->Checked(), FBkColor, FBkMaxColor);
    if (!ShownAsGif()) {
        // Nothing else is drawn while the animation runs.
        if (FGifAnimating) {
            StopGifPainters();
            Canvas.fillRect(PaintBox1->rect(), ColorOf(windowColor));
        }
        FGifAnimating = false;
        return false;
    }

    if (!FGifPainter && Svc().Time) {
        FGifPainter = new TGIFPainter(*Svc().Time, this);
        FGifPainter->OnFrame = [this] { PaintBox1->update(FGifRect); };
        new TGifSurfaceWatch(FGifPainter, PaintBox1);
    }
    if (!FGifPainter)
        return false;
    FGIFImage = FPicture.sharedGif();
    // The window colour lies under the picture: it shows through transparent pixels and is what
    // restore-to-background restores.
    if (FGifPainter->Image() != FGIFImage.get() || FGifPainter->Underlay() != windowColor)
        FGifPainter->Start(FGIFImage, windowColor);
    const Bitmap24* frame = FGifPainter->Canvas();
    if (!frame || frame->empty())
        return false;

    FGifAnimating = true;
    FGifRect = R;
    const QImage image = ImageView(*frame);
    if (R.size() == image.size()) {
        Canvas.drawImage(R.topLeft(), image);
    } else {
        Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        Canvas.drawImage(R, image);
    }
    return true;
}

} // namespace lumadesk
