#pragma once
// The screen-size wallpaper dialog: the picture's preview with a red crop frame of the screen's
// proportions, three scroll bars for its place and size, the cropped result stretched to the
// screen, and the button that makes it the wallpaper. Shown modeless above the main window.
#include "components/Bitmap24.h"
#include "tools/wallpaper/WallCrop.h"

#include <QDialog>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace lumadesk {

struct TWallHost {
    // The loaded picture at its own size (no effect); null when none.
    std::function<std::shared_ptr<const Bitmap24>()> Picture;
    // The ticked colour effect applied to a bitmap.
    std::function<Bitmap24(const Bitmap24&)> Effect;
    // The screen size the wallpaper is made for.
    std::function<QSize()> ScreenSize;
    // Writes and sets the wallpaper, reporting a failure; true when it was set.
    std::function<bool(const Bitmap24&)> SetWallpaper;
    // The main window's show-desktop command (it closes this dialog).
    std::function<void()> ShowDesktop;
    // The dialog was closed.
    std::function<void()> Closed;
};

// The preview box: the picture centred, the crop frame drawn over it.
class TWallPreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit TWallPreviewPanel(QWidget* parent);
    QImage Image1;
    QRect ImageRect;
    QRect Shape1;
    bool Shape1Visible = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TfrmWall : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWall(TWallHost Host, QWidget* parent = nullptr);

    // Shows the dialog (again) above other windows; each showing starts fresh.
    void ShowDialog();
    // Forgets the host: nothing calls back into the window from here on.
    void Detach() { host_ = {}; }

    void FormShow();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void btnTrimClick();
    void btnWallClick();
    void btnCanselClick();

    bool Trimmed() const { return trimmed_; }
    const TWallCrop* Crop() const { return crop_ ? &*crop_ : nullptr; }
    // The cropped picture at screen size (empty until a crop).
    const Bitmap24& imgWall() const { return wall_; }

    TWallPreviewPanel* Panel1 = nullptr;
    QLabel* Image2 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* btnTrim = nullptr;
    QPushButton* btnWall = nullptr;
    QPushButton* btnCansel = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void SyncBars();
    void FormClose();
    // The cropped picture, its preview and the cropped state go together.
    void ForgetCrop();
    TWallHost host_;
    std::optional<TWallCrop> crop_;
    bool trimmed_ = false;
    bool closing_ = false;
    Bitmap24 wall_;
};

} // namespace lumadesk
