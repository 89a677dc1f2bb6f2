#include "photo/PictureSurface.h"

#include "components/BitmapUtils.h"
#include "components/ParallelRows.h"
#include "photo/DisplayRules.h"
#include "platform/TTimer.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <utility>

namespace lumadesk {

namespace {

// The classic 3-D greys the frame edges are drawn with.
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
const QColor kDarkShadow(64, 64, 64);
const QColor kLight(212, 208, 200);

// One pixel wide: top and left edge in topLeft, bottom and right edge in bottomRight.
void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

} // namespace

QImage ImageView(const Bitmap24& Bitmap)
{
    if (Bitmap.empty())
        return QImage();
    return QImage(Bitmap.bits(), Bitmap.width(), Bitmap.height(), static_cast<qsizetype>(Bitmap.stride()),
                  QImage::Format_BGR888);
}

void FadeFrameImage(const QImage& Source, int Step, int Shift, QImage& Frame)
{
    if (Frame.size() != Source.size() || Frame.format() != QImage::Format_RGB32)
        Frame = QImage(Source.size(), QImage::Format_RGB32);
    if (Frame.isNull())
        return;
    uchar* const bits = Frame.bits();
    const qsizetype line = Frame.bytesPerLine();
    const std::uint32_t step = static_cast<std::uint32_t>(Step);
    const int width = Source.width();
    // A frame is a few milliseconds of memory traffic: a few threads saturate it, and the caller
    // never waits for one the scheduler has not started yet.
    constexpr int kFadeHelpers = 3;
    const int chunkRows = std::max(1, (1 << 16) / std::max(width, 1));
    ForEachRowChunk(Source.height(), chunkRows, kFadeHelpers, [&](int first, int end) {
#if defined(__SSE2__)
        // Each byte widened to a 16-bit lane: v * Step stays below 2^16 (Step <= 2^Shift <= 128),
        // so the product, the shift and the narrowing back give each channel exactly what the
        // loop below gives it, eight pixels at a time.
        const __m128i zero = _mm_setzero_si128();
        const __m128i factor = _mm_set1_epi16(static_cast<short>(Step));
        const __m128i shift = _mm_cvtsi32_si128(Shift);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto fade4 = [&](__m128i p) {
            const __m128i low = _mm_srl_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), factor), shift);
            const __m128i high = _mm_srl_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), factor), shift);
            return _mm_or_si128(_mm_packus_epi16(low, high), opaque);
        };
#endif
        for (int y = first; y < end; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(Source.constScanLine(y));
            auto* out = reinterpret_cast<std::uint32_t*>(bits + line * y);
            int x = 0;
#if defined(__SSE2__)
            for (; x + 8 <= width; x += 8) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), fade4(a));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x + 4), fade4(b));
            }
#endif
            // Red and blue in two 16-bit lanes, green alone: each product stays inside its lane
            // (255 x 128 < 2^16), and the masks drop what the shift moves out of the lane.
            for (; x < width; ++x) {
                const std::uint32_t p = in[x];
                const std::uint32_t rb = (((p & 0x00FF00FFu) * step) >> Shift) & 0x00FF00FFu;
                const std::uint32_t g = (((p & 0x0000FF00u) * step) >> Shift) & 0x0000FF00u;
                out[x] = 0xFF000000u | rb | g;
            }
        }
    });
}

QImage ImageOf(const BitmapBGRA& Pixels)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "ARGB32 is stored blue, green, red, alpha here");
    if (Pixels.width <= 0 || Pixels.height <= 0)
        return QImage();
    return QImage(Pixels.pixels.data(), Pixels.width, Pixels.height, static_cast<qsizetype>(Pixels.stride()),
                  QImage::Format_ARGB32)
        .copy();
}

QImage ImageOf(const Bitmap24& Bitmap)
{
    return ImageView(Bitmap).copy();
}

// ---- TFrameImage -------------------------------------------------------------------------------

TFrameImage::TFrameImage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();
}

void TFrameImage::SetPicture(QImage picture)
{
    FPicture = std::move(picture);
    FScaled = QPixmap();
    update();
}

bool TFrameImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(event)->size()));
    return false;
}

void TFrameImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (FPicture.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    if (FScaled.size() != size())
        FScaled = QPixmap::fromImage(FPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.drawPixmap(0, 0, FScaled);
}

// ---- TScrollBox --------------------------------------------------------------------------------

TScrollBox::TScrollBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    setAutoFillBackground(true);
    FClient = new QWidget(this);
    FClient->setObjectName(QStringLiteral("ScrollBox1Client"));
    LayoutClient();
}

void TScrollBox::SetTiled(bool tiled)
{
    if (tiled == FTiled)
        return;
    FTiled = tiled;
    LayoutClient();
    update();
}

void TScrollBox::AlignToClient(QWidget* child)
{
    FChild = child;
    FChildAligned = true;
    LayoutClient();
}

void TScrollBox::PlaceChild(QWidget* child, const QRect& bounds)
{
    FChild = child;
    FChildAligned = false;
    FChildBounds = bounds;
    LayoutClient();
}

void TScrollBox::SetScrollPosition(QPoint position)
{
    FScroll = position;
    LayoutClient();
}

void TScrollBox::resizeEvent(QResizeEvent*)
{
    LayoutClient();
}

QRect TScrollBox::ClientRect() const
{
    const int edge = FTiled ? 2 : 0;
    return rect().adjusted(edge, edge, -edge, -edge);
}

void TScrollBox::LayoutClient()
{
    FClient->setGeometry(ClientRect());
    if (!FChild)
        return;
    if (FChildAligned)
        FChild->setGeometry(QRect(QPoint(0, 0), FClient->size()));
    else
        FChild->setGeometry(FChildBounds.translated(-FScroll));
}

void TScrollBox::paintEvent(QPaintEvent*)
{
    if (!FTiled)
        return;
    QPainter p(this);
    // Two sunken edges, the outer one lighter.
    DrawEdge(p, rect(), kShadow, kHighlight);
    DrawEdge(p, rect().adjusted(1, 1, -1, -1), kDarkShadow, kLight);
}

// ---- TBevel ------------------------------------------------------------------------------------

TBevel::TBevel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Bevel1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawEdge(p, rect(), kShadow, kHighlight);
}

// ---- TPictureSurface ---------------------------------------------------------------------------

TPictureSurface::TPictureSurface(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
}

void TPictureSurface::SetOverlay(const QImage* frame)
{
    FOverlay = frame;
}

void TPictureSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (FOverlay) {
        const QPoint at = QPoint((width() - FOverlay->width()) / 2, (height() - FOverlay->height()) / 2);
        p.drawImage(at, *FOverlay);
        return;
    }
    if (OnPaint)
        OnPaint(p);
}

// ---- TFadeRunner -------------------------------------------------------------------------------

TFadeRunner::TFadeRunner(TPictureSurface* surface)
    : QObject(surface)
    , FSurface(surface)
    , FTimer(new TTimer(this))
{
    FTimer->SetInterval(1);
    FTimer->OnTimer = [this](QObject*) { Step(); };
}

// The runner is a child of its surface, so the surface never shows a frame of a runner that is
// gone.
TFadeRunner::~TFadeRunner() = default;

bool TFadeRunner::Running() const
{
    return FTimer->Enabled();
}

void TFadeRunner::Start(std::shared_ptr<const Bitmap24> fadeOut, std::shared_ptr<const Bitmap24> fadeIn,
                        int fadeStep)
{
    Stop();
    FOut = (fadeOut && !fadeOut->empty()) ? std::move(fadeOut) : nullptr;
    FIn = (fadeIn && !fadeIn->empty()) ? std::move(fadeIn) : nullptr;
    FShift = FadeShiftOf(fadeStep);
    if (!FOut && !FIn)
        return;
    FFadingOut = FOut != nullptr;
    FStep = FFadingOut ? 1 << FShift : 0;
    FTimer->SetEnabled(true);
    DrawFrame();
}

void TFadeRunner::QueueFadeIn(std::shared_ptr<const Bitmap24> fadeIn, int fadeStep)
{
    if (Running() && FFadingOut && !FIn) {
        FIn = (fadeIn && !fadeIn->empty()) ? std::move(fadeIn) : nullptr;
        return;
    }
    Start(nullptr, std::move(fadeIn), fadeStep);
}

void TFadeRunner::Stop()
{
    Drop();
    RunAfter();
}

void TFadeRunner::Drop()
{
    FTimer->SetEnabled(false);
    if (FSurface->Overlay() == &FFrame) {
        FSurface->SetOverlay(nullptr);
        FSurface->update();
    }
    FOut.reset();
    FIn.reset();
    FSource = QImage();
    FSourceOf = nullptr;
}

// What waited runs once the runner is clear: it may start the next transition.
void TFadeRunner::RunAfter()
{
    const std::vector<std::function<void()>> after = std::exchange(FAfter, {});
    for (const std::function<void()>& next : after)
        if (next)
            next();
}

void TFadeRunner::AfterTransition(std::function<void()> Next)
{
    if (Running())
        FAfter.push_back(std::move(Next));
    else if (Next)
        Next();
}

void TFadeRunner::Finish()
{
    Drop();
    if (OnFinished)
        OnFinished();
    RunAfter();
}

void TFadeRunner::Step()
{
    if (FFadingOut) {
        if (FStep > 0) {
            --FStep;
        } else {
            FFadingOut = false;
            FStep = 0;
            if (!FIn) {
                Finish();
                return;
            }
        }
    } else {
        ++FStep;
    }
    DrawFrame();
}

void TFadeRunner::DrawFrame()
{
    const Bitmap24& source = FFadingOut ? *FOut : *FIn;
    if (&source != FSourceOf || FSource.size() != QSize(source.width(), source.height())) {
        FSource = ImageView(source).convertToFormat(QImage::Format_RGB32);
        FSourceOf = &source;
    }
    FadeFrameImage(FSource, FStep, FShift, FFrame);
    FSurface->SetOverlay(&FFrame);
    FSurface->repaint();
    if (FFadingOut) {
        if (OnFadeOutFrame)
            OnFadeOutFrame();
        return;
    }
    if (FStep == 1 << FShift) {
        // The last fade-in frame is the picture itself.
        Finish();
    }
}

} // namespace lumadesk
