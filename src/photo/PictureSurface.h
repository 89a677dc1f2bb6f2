#pragma once
// The controls that show the picture in the main window: the frame texture stretched over the
// whole window (Image2), the inset box that carries the picture (ScrollBox1) with its bevel, the
// mat's outline (Bevel1), the paint box that draws the picture (PaintBox1), and the fade that
// draws a slideshow transition on it frame by frame.
#include "components/Bitmap24.h"
#include "components/picture/BitmapBGRA.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace lumadesk {

class TTimer;

// A QImage that reads a bitmap's pixels in place (no copy); valid while the bitmap lives.
QImage ImageView(const Bitmap24& Bitmap);
// A copy of straight-alpha pixels as an ARGB image.
QImage ImageOf(const BitmapBGRA& Pixels);
// A copy of a bitmap as an image of its own.
QImage ImageOf(const Bitmap24& Bitmap);
// FadeFrame's pixels in the screen's 32-bit format: Source is the picture as Format_RGB32 (made
// once per fade), Frame gets the frame as Format_RGB32, which is painted without converting
// every pixel of every frame. Frame is reused when it has the size already. Shift is 3 .. 7.
void FadeFrameImage(const QImage& Source, int Step, int Shift, QImage& Frame);

// The frame texture: a picture stretched over the whole of its parent, behind everything else.
class TFrameImage : public QWidget {
    Q_OBJECT
public:
    explicit TFrameImage(QWidget* parent);
    void SetPicture(QImage picture);
    const QImage& Picture() const { return FPicture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
    QPixmap FScaled; // FPicture at the widget's size, made when the size or picture changes
};

// The box that carries the picture, inset in the frame. With the tiled bevel its outer 2 pixels
// are a sunken edge and the client area lies inside them; without it the client is the whole
// box. Children go on Client(); their coordinates are client coordinates. The box fills itself
// with the window colour (its palette's Window role, inherited from the main window).
class TScrollBox : public QWidget {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent);

    QWidget* Client() const { return FClient; }
    QSize ClientSize() const { return ClientRect().size(); }
    // The client area in the box's own coordinates: all of it, or inside the sunken edge.
    QRect ClientRect() const;
    bool Tiled() const { return FTiled; }
    void SetTiled(bool tiled);

    // The paint box either fills the client area or takes explicit bounds, offset by the scroll
    // position (scrolling shows other parts of a paint box larger than the client).
    void AlignToClient(QWidget* child);
    void PlaceChild(QWidget* child, const QRect& bounds);
    QPoint ScrollPosition() const { return FScroll; }
    void SetScrollPosition(QPoint position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayoutClient();

    QWidget* FClient = nullptr;
    bool FTiled = false;
    QWidget* FChild = nullptr;
    bool FChildAligned = true;
    QRect FChildBounds;
    QPoint FScroll;
};

// A 1-pixel lowered outline: shadow on the top and left edge, highlight on the bottom and right.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The paint box. It draws nothing of its own: OnPaint paints the picture, except while a fade
// frame is set, which is drawn centred instead. Unpainted parts show the box behind it.
class TPictureSurface : public QWidget {
    Q_OBJECT
public:
    explicit TPictureSurface(QWidget* parent);

    std::function<void(QPainter& Canvas)> OnPaint;

    // A frame drawn centred in place of the picture (the fades); null for none. Not owned; it
    // must live until it is replaced or cleared.
    void SetOverlay(const QImage* frame);
    const QImage* Overlay() const { return FOverlay; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* FOverlay = nullptr;
};

// Fade-out of one picture and fade-in of another on a surface, one frame per timer tick (the
// event loop runs between frames, and nothing sleeps). Frame i shows every byte as
// (byte x i) >> k: the fade-out runs i = N .. 0, the fade-in i = 0 .. N, with N = 2^k steps.
class TFadeRunner : public QObject {
    Q_OBJECT
public:
    explicit TFadeRunner(TPictureSurface* surface);
    ~TFadeRunner() override;

    // Starts a transition; a transition still running is dropped first. A null or empty picture
    // leaves its half out. The first frame is drawn at once, the others at the following ticks.
    void Start(std::shared_ptr<const Bitmap24> fadeOut, std::shared_ptr<const Bitmap24> fadeIn, int fadeStep);
    // Fades in after the fade-out that is running, or at once when none runs.
    void QueueFadeIn(std::shared_ptr<const Bitmap24> fadeIn, int fadeStep);
    // Drops a running transition; the surface shows its picture again, and what waited for the
    // transition's end runs now.
    void Stop();
    bool Running() const;
    // Runs Next when the transition ends (its last frame drawn, or dropped by Stop); at once
    // when none runs.
    void AfterTransition(std::function<void()> Next);

    // After every fade-out frame.
    std::function<void()> OnFadeOutFrame;
    // When the last fade-in frame has been drawn (not after Stop), before what waited for it.
    std::function<void()> OnFinished;

private:
    void Step();
    void DrawFrame();
    // The transition ends: Drop clears it, Finish also reports its end; RunAfter runs what
    // waited for it.
    void Drop();
    void Finish();
    void RunAfter();

    TPictureSurface* FSurface;
    TTimer* FTimer;
    std::shared_ptr<const Bitmap24> FOut;
    std::shared_ptr<const Bitmap24> FIn;
    std::vector<std::function<void()>> FAfter;
    int FShift = 5;
    bool FFadingOut = false;
    int FStep = 0;
    QImage FFrame;
    // The picture the frames are made from, as 32-bit pixels, and the bitmap it was made of.
    QImage FSource;
    const Bitmap24* FSourceOf = nullptr;
};

} // namespace lumadesk
