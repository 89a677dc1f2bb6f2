#include "components/thumbs/ImgPanel.h"

#include "platform/BackgroundWork.h"
#include "platform/HeapMemory.h"

#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <filesystem>

namespace lumadesk {

namespace {

QColor ColorOf(TImgColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file name in its caption box: one pixel in from the box's top left corner.
void DrawCaption(QPainter& p, const QRect& Box, const QString& Text)
{
    p.drawText(Box.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
}

// The height of a caption box that holds a name as drawn in this font: at least the font's
// line below the one-pixel offset, and down to the lowest pixel the deepest-reaching characters
// colour (underscores and tails, whose smoothed edges can reach past the font's descent).
int CaptionLineHeight(const QFont& Font)
{
    const QFontMetrics metrics(Font);
    const int line = 1 + metrics.height();
    QImage scratch(4 * metrics.height() + 8, 2 * line + 8, QImage::Format_Grayscale8);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setFont(Font);
        p.setPen(Qt::white);
        DrawCaption(p, scratch.rect(), QStringLiteral("_gjpqy|\u00c7\u0173\u3050"));
    }
    int bottom = 0;
    for (int y = scratch.height() - 1; y >= 0 && bottom == 0; --y) {
        const uchar* row = scratch.constScanLine(y);
        if (std::any_of(row, row + scratch.width(), [](uchar v) { return v != 0; }))
            bottom = y + 1;
    }
    return std::max(line, bottom);
}

} // namespace

struct TImgPanel::LoadResult {
    Bitmap24 Bitmap;
    bool IconShown = false;
    std::string IconName;
    TImgUtil Util; // the settings it was made with, to draw a theme icon found later
};

TImgPanel::TImgPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(200, 160);
    UpdateGrid();
}

TImgPanel::~TImgPanel()
{
    // A job still running may read the custom loader its owner is about to free.
    if (FWorkers && FInFlight > 0)
        FWorkers->WaitAll();
}

// ---- look ------------------------------------------------------------------------------------

void TImgPanel::SetImageSize(int Width, int Height)
{
    if (Width == FView.ImageWidth && Height == FView.ImageHeight)
        return;
    FView.ImageWidth = std::max(1, Width);
    FView.ImageHeight = std::max(1, Height);
    NewGeneration();
    for (Item& item : FItems)
        item.Thumb.reset();
    UpdateGrid();
    PageChanged();
}

void TImgPanel::SetImageSpace(int Space)
{
    FView.ImageSpace = std::max(0, Space);
    UpdateGrid();
    PageChanged();
}

void TImgPanel::SetFrameColor(const QColor& Color)
{
    FView.FrameColor = Color;
    update();
}

void TImgPanel::SetBKColor(TImgColor Color)
{
    if (Color == FView.ImgUtil.BKColor())
        return;
    FView.ImgUtil.SetBKColor(Color);
    // Icons and text thumbnails are drawn on this colour: they are made again.
    RefreshAll();
}

void TImgPanel::SetCustomLoader(const TImgCustom* Loader)
{
    FView.ImgUtil.CustomLoader = Loader;
    RefreshAll();
}

void TImgPanel::SetLoaderFont(const QFont& Font)
{
    FView.ImgUtil.SetFont(Font);
    RefreshAll();
}

void TImgPanel::SetVideoFrameSource(std::function<QImage(const std::string&, int)> Source)
{
    FView.ImgUtil.VideoFrame = std::move(Source);
    RefreshAll();
}

void TImgPanel::SetCaptionHeight(int Height)
{
    FCaptionHeight = Height;
    UpdateGrid();
    PageChanged();
}

void TImgPanel::SetColors(const QColor& Background, const QColor& Text)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Background);
    setPalette(pal);
    setAutoFillBackground(true);
    FTextColor = Text;
    update();
}

const TThumbGrid& TImgPanel::Synced() const
{
    if (FGrid.ClientWidth != width() || FGrid.ClientHeight != height()) {
        FGrid.ClientWidth = width();
        FGrid.ClientHeight = height();
        FGrid.Realign();
    }
    return FGrid;
}

void TImgPanel::UpdateGrid()
{
    FGrid.ClientWidth = width();
    FGrid.ClientHeight = height();
    FGrid.ImageWidth = FView.ImageWidth;
    FGrid.ImageHeight = FView.ImageHeight;
    FGrid.ImageSpace = FView.ImageSpace;
    FGrid.FrameWidth = FView.FrameWidth;
    FGrid.CaptionHeight = FCaptionHeight >= 0 ? FCaptionHeight : CaptionLineHeight(font());
    FGrid.Realign();
}

// ---- entries ---------------------------------------------------------------------------------

int TImgPanel::AddFiles(const std::vector<std::string>& Files)
{
    for (const std::string& file : Files) {
        if (!IsFile(file))
            continue;
        Item item;
        item.Id = FNextId++;
        item.FileName = file;
        FIndexOfId[item.Id] = static_cast<int>(FItems.size());
        FItems.push_back(std::move(item));
    }
    FGrid.SetCount(static_cast<int>(FItems.size()));
    PageChanged();
    return 0;
}

void TImgPanel::Clear()
{
    NewGeneration();
    FItems.clear();
    FIndexOfId.clear();
    FGrid.Clear();
    FPressedIndex = kNotPressed;
    update();
}

const std::string& TImgPanel::FileName(int Index) const
{
    static const std::string none;
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].FileName : none;
}

std::vector<std::string> TImgPanel::FileNames() const
{
    std::vector<std::string> names;
    names.reserve(FItems.size());
    for (const Item& item : FItems)
        names.push_back(item.FileName);
    return names;
}

int TImgPanel::IndexOf(const std::string& File) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].FileName == File)
            return static_cast<int>(i);
    return -1;
}

void TImgPanel::RemoveItem(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FIndexOfId.erase(FItems[static_cast<std::size_t>(Index)].Id);
    FItems.erase(FItems.begin() + Index);
    ReindexFrom(Index);
    FGrid.Removed(Index);
    FPressedIndex = kNotPressed;
    PageChanged();
}

void TImgPanel::RenameItem(int Index, const std::string& File)
{
    if (Index < 0 || Index >= Count())
        return;
    Item& item = FItems[static_cast<std::size_t>(Index)];
    // A new id: a thumbnail of the old name still being made is dropped when it comes.
    FIndexOfId.erase(item.Id);
    item.Id = FNextId++;
    FIndexOfId[item.Id] = Index;
    item.FileName = File;
    item.Thumb.reset();
    item.Queued = false;
    PageChanged();
}

void TImgPanel::RefreshItem(int Index)
{
    if (Index >= 0 && Index < Count())
        RenameItem(Index, FItems[static_cast<std::size_t>(Index)].FileName);
}

void TImgPanel::RefreshAll()
{
    NewGeneration();
    for (Item& item : FItems)
        item.Thumb.reset();
    PageChanged();
}

void TImgPanel::ReindexFrom(int Index)
{
    for (std::size_t i = static_cast<std::size_t>(Index); i < FItems.size(); ++i)
        FIndexOfId[FItems[i].Id] = static_cast<int>(i);
}

int TImgPanel::IndexOfId(std::uint64_t Id) const
{
    const auto it = FIndexOfId.find(Id);
    return it == FIndexOfId.end() ? -1 : it->second;
}

// ---- pages -----------------------------------------------------------------------------------

void TImgPanel::FirstPage()
{
    Synced();
    if (FGrid.FirstPage())
        PageChanged();
}

void TImgPanel::PrevPage()
{
    Synced();
    if (FGrid.PrevPage())
        PageChanged();
}

void TImgPanel::NextPage()
{
    Synced();
    if (FGrid.NextPage())
        PageChanged();
}

void TImgPanel::LastPage()
{
    Synced();
    if (FGrid.LastPage())
        PageChanged();
}

void TImgPanel::MakeVisible(int Index)
{
    Synced();
    if (FGrid.MakeVisible(Index))
        PageChanged();
}

void TImgPanel::RefreshPage()
{
    PageChanged();
}

// ---- selection -------------------------------------------------------------------------------

void TImgPanel::Select(int Index, bool Selected)
{
    FGrid.Select(Index, Selected);
    update();
}

void TImgPanel::SelectAll()
{
    FGrid.SelectAll();
    update();
}

void TImgPanel::ClearSelection()
{
    FGrid.ClearSelection();
    update();
}

void TImgPanel::SelectItem(int Index, bool Shift, bool Ctrl, bool Toggle)
{
    FGrid.SelectItem(Index, Shift, Ctrl, Toggle);
    update();
}

std::shared_ptr<const Bitmap24> TImgPanel::Thumbnail(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FItems[static_cast<std::size_t>(Index)].Thumb;
}

QColor TImgPanel::BoxFrameColor(int Index) const
{
    return FGrid.IsSelected(Index) ? FView.SelectColor : FView.FrameColor;
}

// ---- loading ---------------------------------------------------------------------------------

void TImgPanel::NewGeneration()
{
    ++FGeneration;
    FQueue.clear();
    FLoading.clear();
    for (Item& item : FItems)
        item.Queued = false;
}

void TImgPanel::ReleaseThumbnails()
{
    NewGeneration();
    for (Item& item : FItems)
        item.Thumb.reset();
    ReturnFreedMemory();
}

void TImgPanel::PageChanged()
{
    Schedule();
    update();
}

// The shown page first, in reading order, then the next page: paging on finds it ready.
// Entries queued for a page no longer shown wait behind them (or are dropped when the queue
// is rebuilt), so a quick run through a large folder never makes the eye wait for pages it
// passed. Thumbnails of pages further away go.
void TImgPanel::Schedule()
{
    Synced();
    FQueue.clear();
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        Item& item = FItems[i];
        item.Queued = false;
        if (item.Thumb && !FGrid.NearPage(static_cast<int>(i)))
            item.Thumb.reset();
    }
    const int page = FGrid.PageItemCount();
    if (page == 0 || FItems.empty())
        return;
    const int top = FGrid.TopIndex();
    const int end = std::min(Count(), top + 2 * page);
    for (int i = top; i < end; ++i) {
        Item& item = FItems[static_cast<std::size_t>(i)];
        if (!item.Thumb && !FLoading.count(item.Id)) {
            item.Queued = true;
            FQueue.push_back(item.Id);
        }
    }
    StartLoads();
}

void TImgPanel::StartLoads()
{
    while (!FQueue.empty() && (FInFlight < FMaxInFlight || !FWorkers)) {
        const std::uint64_t id = FQueue.front();
        FQueue.pop_front();
        const int index = IndexOfId(id);
        if (index < 0)
            continue;
        Item& item = FItems[static_cast<std::size_t>(index)];
        if (item.Thumb)
            continue;
        auto result = std::make_shared<LoadResult>();
        result->Util = FView.ImgUtil.CopySettings();
        const std::string file = item.FileName;
        const int w = FView.ImageWidth;
        const int h = FView.ImageHeight;
        const std::uint64_t generation = FGeneration;
        auto job = [result, file, w, h] {
            result->Util.LoadImage(file, w, h);
            result->Bitmap = std::move(result->Util.Bitmap);
            result->IconShown = result->Util.IconShown;
            result->IconName = result->Util.IconName;
        };
        if (!FWorkers) {
            job();
            LoadDone(generation, id, result);
            continue;
        }
        ++FInFlight;
        FLoading.insert(id);
        FWorkers->Run(this, std::move(job), [this, generation, id, result] {
            --FInFlight;
            LoadDone(generation, id, result);
            StartLoads();
        });
    }
}

void TImgPanel::LoadDone(std::uint64_t Generation, std::uint64_t Id, const std::shared_ptr<LoadResult>& Result)
{
    // Made for a list or a look that is gone: dropped.
    if (Generation != FGeneration)
        return;
    FLoading.erase(Id);
    const int index = IndexOfId(Id);
    // A page passed meanwhile keeps no thumbnail.
    if (index < 0 || !FGrid.NearPage(index))
        return;
    if (!Result->IconName.empty()) {
        // The worker could not ask the icon theme; here it can.
        const QImage icon = ThemeIcon(IconNamesFor(FItems[static_cast<std::size_t>(index)].FileName));
        if (!icon.isNull()) {
            Result->Util.ShowIcon(icon);
            Result->Bitmap = std::move(Result->Util.Bitmap);
        }
    }
    Item& item = FItems[static_cast<std::size_t>(index)];
    item.Queued = false;
    item.Thumb = std::make_shared<const Bitmap24>(std::move(Result->Bitmap));
    TGridRect r;
    if (FGrid.BoxRect(index, r))
        update(r.Left, r.Top, r.Width, r.Height);
}

// ---- painting and input ----------------------------------------------------------------------

void TImgPanel::paintEvent(QPaintEvent*)
{
    Synced();
    QPainter p(this);
    const int inset = FView.FrameWidth;
    const int w = FView.ImageWidth;
    const int h = FView.ImageHeight;
    const QColor bk = ColorOf(FView.ImgUtil.BKColor());
    const int page = FGrid.PageItemCount();
    for (int i = FGrid.TopIndex(); i < std::min(Count(), FGrid.TopIndex() + page); ++i) {
        TGridRect r;
        if (!FGrid.BoxRect(i, r))
            continue;
        const Item& item = FItems[static_cast<std::size_t>(i)];
        const QRect box(r.Left, r.Top, r.Width, r.Height);
        // Caption under the picture, clipped to its box.
        if (FView.ShowFileName) {
            const QRect caption(box.left() + inset, box.top() + inset + h, w, box.height() - 2 * inset - h);
            p.save();
            p.setClipRect(caption);
            p.setPen(FTextColor);
            p.setFont(font());
            DrawCaption(p, caption, QString::fromStdString(BaseName(item.FileName)));
            p.restore();
        }
        // Frame: four strips along the box's edges.
        const QColor frame = BoxFrameColor(i);
        p.fillRect(box.left(), box.top(), inset, box.height(), frame);
        p.fillRect(box.left(), box.bottom() - inset + 1, box.width(), inset, frame);
        p.fillRect(box.right() - inset + 1, box.top(), inset, box.height(), frame);
        p.fillRect(box.left(), box.top(), box.width(), inset, frame);
        // Picture area on the loader's background, the thumbnail centred.
        const QRect area(box.left() + inset, box.top() + inset, w, h);
        p.fillRect(area, bk);
        if (item.Thumb && !item.Thumb->empty()) {
            const Bitmap24& b = *item.Thumb;
            const QImage image(b.bits(), b.width(), b.height(), static_cast<qsizetype>(b.stride()), QImage::Format_BGR888);
            const int iw = std::min(b.width(), w);
            const int ih = std::min(b.height(), h);
            p.drawImage(QRect(area.left() + (w - iw) / 2, area.top() + (h - ih) / 2, iw, ih), image,
                        QRect(0, 0, iw, ih));
        }
    }
}

void TImgPanel::resizeEvent(QResizeEvent*)
{
    UpdateGrid();
    PageChanged();
}

void TImgPanel::changeEvent(QEvent* event)
{
    // The caption box follows the font: a new font makes the cells again.
    if (event->type() == QEvent::FontChange && FCaptionHeight < 0) {
        UpdateGrid();
        PageChanged();
        update();
    }
    QWidget::changeEvent(event);
}

// Hidden with the strip (not with a minimised window, which comes back as it was): nothing is
// kept. Shown again, the page is made again.
void TImgPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Schedule();
}

void TImgPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        ReleaseThumbnails();
}

void TImgPanel::mousePressEvent(QMouseEvent* event)
{
    Synced();
    const QPoint pos = event->position().toPoint();
    const int index = FGrid.HitTest(pos.x(), pos.y());
    FPressedIndex = index;
    if (index >= 0) {
        if (event->button() != Qt::RightButton) {
            const Qt::KeyboardModifiers mods = event->modifiers();
            SelectItem(index, mods & Qt::ShiftModifier, mods & Qt::ControlModifier, true);
        }
    } else if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        ClearSelection();
    }
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void TImgPanel::mouseReleaseEvent(QMouseEvent* event)
{
    Synced();
    const QPoint pos = event->position().toPoint();
    const int index = FGrid.HitTest(pos.x(), pos.y());
    const bool click = event->button() == Qt::LeftButton && FPressedIndex != kNotPressed && index == FPressedIndex;
    FPressedIndex = kNotPressed;
    if (click && OnClick)
        OnClick();
}

void TImgPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove();
    QWidget::mouseMoveEvent(event);
}

void TImgPanel::keyPressEvent(QKeyEvent* event)
{
    Synced();
    if (OnKeyDown)
        OnKeyDown(event);
    if (Count() == 0)
        return;
    TGridKey key;
    switch (event->key()) {
    case Qt::Key_Space: key = TGridKey::Space; break;
    case Qt::Key_PageUp: key = TGridKey::PageUp; break;
    case Qt::Key_PageDown: key = TGridKey::PageDown; break;
    case Qt::Key_End: key = TGridKey::End; break;
    case Qt::Key_Home: key = TGridKey::Home; break;
    case Qt::Key_Left: key = TGridKey::Left; break;
    case Qt::Key_Up: key = TGridKey::Up; break;
    case Qt::Key_Right: key = TGridKey::Right; break;
    case Qt::Key_Down: key = TGridKey::Down; break;
    default: QWidget::keyPressEvent(event); return;
    }
    const int top = FGrid.TopIndex();
    FGrid.KeyDown(key, event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    if (FGrid.TopIndex() != top)
        PageChanged();
    else
        update();
}

} // namespace lumadesk
