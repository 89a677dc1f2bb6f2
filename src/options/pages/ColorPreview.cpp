#include "options/pages/ColorPreview.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace lumadesk {

namespace {

QColor ColorOf(TColorRef c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The six label texts with their text item (the background item is the next one).
const char* const kLabelTexts[kPreviewLabelCount] = {"画像ファイル/フォルダ名", "画像枚数", "撮影日付",
                                                      "BGM曲名", "再生状態", "時刻"};

// Items whose element shows text: drawn as text in the item's colour, not filled.
bool IsTextItem(int item)
{
    return (item <= 11 && item % 2 == 0) || item == 13 || item == 14 || item == 17 || item == 18 || item == 22 ||
           item == 24;
}

const char* TextOf(int item)
{
    if (item <= 11)
        return kLabelTexts[item / 2];
    switch (item) {
    case 13: return "画像フォルダ名";
    case 14: return "選択フォルダ名";
    case 17: return "BGM曲名";
    case 18: return "選択曲名";
    case 22: return "file.jpg";
    case 24: return "BGMコントロール";
    default: return "";
    }
}

// Panel sizes around a label: 12 pixels either side of the text, 2 above and below.
constexpr int kPadX = 12, kPadY = 2;

} // namespace

TColorPreview::TColorPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PageControl3Preview"));
    setMinimumSize(360, 230);
    colors_ = DefaultColors();
}

void TColorPreview::SetColors(const TColorSet& colors)
{
    colors_ = colors;
    update();
}

void TColorPreview::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TColorPreview::SetSheet(int sheet)
{
    sheet_ = sheet;
    update();
}

void TColorPreview::SetUseLabelBk(bool use)
{
    useLabelBk_ = use;
    update();
}

TPanelSizes TColorPreview::PanelSizes() const
{
    const QFontMetrics fm(font());
    TPanelSizes sizes;
    for (int i = 0; i < kPreviewLabelCount; ++i)
        sizes[i] = QSize(fm.horizontalAdvance(QString::fromUtf8(kLabelTexts[i])) + 2 * kPadX, fm.height() + 2 * kPadY);
    return sizes;
}

void TColorPreview::ArrangeLabels(int labelPos)
{
    labelPos_ = labelPos;
    update();
}

TPanelRects TColorPreview::Panels() const
{
    // Worked out for the size of the moment, so that the panels follow the widget's size.
    return ArrangeLabelPanels(labelPos_, size(), PanelSizes());
}

std::vector<std::pair<int, QRect>> TColorPreview::Elements() const
{
    std::vector<std::pair<int, QRect>> e;
    const int W = width(), H = height();
    const QFontMetrics fm(font());
    const int line = fm.height() + 4;
    if (sheet_ == 0) {
        // The picture fills the stand's background panel.
        e.push_back({12, rect()});
        const TPanelRects panels = Panels();
        for (int label = 0; label < kPreviewLabelCount; ++label) {
            const QRect panel = panels[label];
            if (useLabelBk_)
                e.push_back({2 * label + 1, panel});
            e.push_back({2 * label, panel.adjusted(kPadX, kPadY, -kPadX, -kPadY)});
        }
        return e;
    }
    e.push_back({26, rect()});
    const int stripH = 64;
    const int listH = H - stripH - 16;
    const QRect dirList(8, 8, W / 3, listH);
    const QRect bgmList(W - 8 - W / 3, 8, W / 3, listH);
    e.push_back({16, dirList});
    e.push_back({13, QRect(dirList.left() + 6, dirList.top() + 6, dirList.width() - 12, line)});
    const QRect selDir(dirList.left() + 2, dirList.top() + 6 + line, dirList.width() - 4, line);
    e.push_back({15, selDir});
    e.push_back({14, selDir.adjusted(4, 0, -4, 0)});
    e.push_back({20, bgmList});
    e.push_back({17, QRect(bgmList.left() + 6, bgmList.top() + 6, bgmList.width() - 12, line)});
    const QRect selBgm(bgmList.left() + 2, bgmList.top() + 6 + line, bgmList.width() - 4, line);
    e.push_back({19, selBgm});
    e.push_back({18, selBgm.adjusted(4, 0, -4, 0)});
    const QRect control(dirList.right() + 12, H - stripH - 8 - 2 * line - 8, bgmList.left() - dirList.right() - 24,
                        2 * line);
    e.push_back({25, control});
    e.push_back({24, control.adjusted(6, line / 2, -6, -line / 2)});
    const QRect strip(0, H - stripH, W, stripH);
    e.push_back({21, strip});
    const QRect frame(strip.left() + 10, strip.top() + 4, 48, strip.height() - 8 - line + 4);
    e.push_back({23, frame});
    e.push_back({22, QRect(frame.right() + 8, frame.top(), 80, line)});
    return e;
}

int TColorPreview::ItemAt(QPoint point) const
{
    const auto elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->second.contains(point))
            return it->first;
    return -1;
}

void TColorPreview::mousePressEvent(QMouseEvent* event)
{
    const int item = ItemAt(event->position().toPoint());
    if (item >= 0 && ElementClicked)
        ElementClicked(item);
}

void TColorPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const auto& [item, r] : Elements()) {
        const QColor c = ColorOf(colors_[item]);
        if (item == 23) {
            // The selection frame around a thumbnail of the picture shown.
            const QRect box = r.adjusted(3, 3, -3, -3);
            const QSize size = ThumbPictureSize(picture_.size(), box.size());
            if (!size.isEmpty())
                p.drawImage(QRect(QPoint(box.x() + (box.width() - size.width()) / 2,
                                         box.y() + (box.height() - size.height()) / 2),
                                  size),
                            picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            p.setPen(QPen(c, 3));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -2, -2));
        } else if (item == 12) {
            p.fillRect(r, c);
            // The picture on the stand, centred: the mat shows around it.
            const QSize size = StandPictureSize(picture_.size(), r.size());
            if (!size.isEmpty())
                p.drawImage(QRect(QPoint((r.width() - size.width()) / 2, (r.height() - size.height()) / 2), size),
                            picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else if (IsTextItem(item)) {
            p.setPen(c);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(TextOf(item)));
        } else {
            p.fillRect(r, c);
        }
    }
}

} // namespace lumadesk
