#pragma once
// The thumbnail panel: a list of files shown as a grid of boxes, one page at a time, each box
// with its thumbnail, a frame (coloured by the selection) and the file name under it.
// Thumbnails are made on worker threads for the shown page first and the next page after it;
// every change of the list or of the look starts a new generation, and results of an older
// generation are dropped, so a page never shows a thumbnail of files it no longer lists. The
// panel never runs the event loop itself.
//
// Only the shown page and the pages next to it keep their thumbnails, whatever the folder's
// size; a panel hidden (not minimised with its window) keeps none and gives the memory back.
#include "components/thumbs/ImgUtil.h"
#include "components/thumbs/ThumbGrid.h"

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace lumadesk {

class BackgroundWork;

// The look every box shares, and the loader that makes the thumbnails.
struct TViewImage {
    int ImageWidth = 120;
    int ImageHeight = 90;
    int ImageSpace = 3;
    QColor SelectColor = QColor(0, 120, 215);
    QColor FrameColor = QColor(160, 160, 160); // Frame.Color: unselected boxes
    int FrameWidth = 2;                        // Frame.Width
    bool ShowFileName = true;                  // FilePath: the caption under the picture
    TImgUtil ImgUtil;
};

class TImgPanel : public QWidget {
public:
    explicit TImgPanel(QWidget* parent = nullptr);
    ~TImgPanel() override;

    // Where thumbnails are made; none: on the UI thread as boxes are painted (tests of the
    // look only).
    void SetWorkers(BackgroundWork* Workers) { FWorkers = Workers; }

    // ---- the look ----
    const TViewImage& ViewImage() const { return FView; }
    void SetImageSize(int Width, int Height);
    void SetImageSpace(int Space);
    // Frame.Color: every box, selected ones too, takes it at once.
    void SetFrameColor(const QColor& Color);
    // Only stored: applies from the next selection change (which repaints).
    void SetSelectColor(const QColor& Color) { FView.SelectColor = Color; }
    void SetBKColor(TImgColor Color);
    void SetCustomLoader(const TImgCustom* Loader);
    // The font text files are drawn in (TImgUtil::Font).
    void SetLoaderFont(const QFont& Font);
    // Where video frames come from (TImgUtil::VideoFrame).
    void SetVideoFrameSource(std::function<QImage(const std::string&, int)> Source);
    // The loader's settings as a copy a test can read.
    const TImgUtil& ImgUtil() const { return FView.ImgUtil; }
    // The caption box's height; by default enough for a name as drawn in the panel's font.
    void SetCaptionHeight(int Height);
    // The panel's own background (around the boxes) and the caption text.
    void SetColors(const QColor& Background, const QColor& Text);

    // ---- entries ----
    // Adds each path that names an existing file; returns 0.
    int AddFiles(const std::vector<std::string>& Files);
    void Clear();
    int Count() const { return FGrid.Count(); }
    const std::string& FileName(int Index) const;
    std::vector<std::string> FileNames() const;
    // Index of a path, or -1.
    int IndexOf(const std::string& File) const;
    // The entry goes (its thumbnail with it); the selection follows.
    void RemoveItem(int Index);
    // The entry now names another file; its thumbnail is made again.
    void RenameItem(int Index, const std::string& File);
    // Thumbnails made again: one entry, or all (the files changed on disk).
    void RefreshItem(int Index);
    void RefreshAll();

    // ---- pages ----
    int TopIndex() const { return Synced().TopIndex(); }
    int ColCount() const { return Synced().ColCount(); }
    int RowCount() const { return Synced().RowCount(); }
    int PageItemCount() const { return Synced().PageItemCount(); }
    int TotalRowCount() const { return Synced().TotalRowCount(); }
    void FirstPage();
    void PrevPage();
    void NextPage();
    void LastPage();
    void MakeVisible(int Index);
    void RefreshPage();
    const TThumbGrid& Grid() const { return Synced(); }

    // ---- selection ----
    bool MultiSelect() const { return FGrid.MultiSelect; }
    void SetMultiSelect(bool On) { FGrid.MultiSelect = On; }
    void Select(int Index, bool Selected);
    void SelectAll();
    void ClearSelection();
    // As a click with these keys held would select.
    void SelectItem(int Index, bool Shift, bool Ctrl, bool Toggle);
    int SelCount() const { return FGrid.SelCount(); }
    bool IsSelected(int Index) const { return FGrid.IsSelected(Index); }
    // The entry last in the selection, or -1.
    int LastSelected() const { return FGrid.LastSelected(); }
    int LastIndex() const { return FGrid.LastIndex; }
    // The selected entries in selection order.
    const std::vector<int>& Selection() const { return FGrid.Selection(); }

    // ---- what a box shows ----
    // The thumbnail of an entry, null while it is not made yet.
    std::shared_ptr<const Bitmap24> Thumbnail(int Index) const;
    // The frame colour the entry's box is drawn with now.
    QColor BoxFrameColor(int Index) const;
    // The generation of the thumbnails being made (new after every list or look change).
    std::uint64_t Generation() const { return FGeneration; }
    // Thumbnails waiting for a worker or being made.
    int PendingLoads() const { return static_cast<int>(FQueue.size()) + FInFlight; }

    // A left click released on the box it was pressed on (after the press selected it), or on
    // the background it was pressed on (after the press emptied the selection).
    std::function<void()> OnClick;
    // A key went down (before the panel's own navigation).
    std::function<void(QKeyEvent*)> OnKeyDown;
    // The mouse moved over the panel.
    std::function<void()> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Item {
        std::uint64_t Id = 0;
        std::string FileName;
        std::shared_ptr<const Bitmap24> Thumb;
        bool Queued = false;
    };
    struct LoadResult;

    void NewGeneration();
    void ReleaseThumbnails();
    void UpdateGrid();
    void PageChanged();
    void Schedule();
    void StartLoads();
    void LoadDone(std::uint64_t Generation, std::uint64_t Id, const std::shared_ptr<LoadResult>& Result);
    int IndexOfId(std::uint64_t Id) const;
    void ReindexFrom(int Index);

    TViewImage FView;
    // Kept in step with the widget's size at every use: a hidden widget gets its resize event
    // only when it shows.
    mutable TThumbGrid FGrid;
    const TThumbGrid& Synced() const;
    std::vector<Item> FItems;
    std::unordered_map<std::uint64_t, int> FIndexOfId;
    std::uint64_t FNextId = 1;
    std::uint64_t FGeneration = 1;
    BackgroundWork* FWorkers = nullptr;
    std::deque<std::uint64_t> FQueue; // ids to load, the shown page first
    std::unordered_set<std::uint64_t> FLoading; // ids being made in this generation
    int FInFlight = 0;
    int FMaxInFlight = 8;
    int FCaptionHeight = -1;
    QColor FTextColor = QColor(192, 192, 192);
    // Where the left or right button went down: a box, -1 the background, kNotPressed none.
    static constexpr int kNotPressed = -2;
    int FPressedIndex = kNotPressed;
};

} // namespace lumadesk
