// The thumbnail strip in the window: opening and closing it beside the full-screen picture, its
// two placements, its buttons, the click on a thumbnail, the pop-up menus of the thumbnails and
// of the navigator lists, and the about box.
#include "photo/UnitPhoto.h"

#include "components/thumbs/ImgPanel.h"
#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "platform/MenuQt.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/VideoFrames.h"
#include "tools/UnitAbout.h"
#include "tools/organise/OrganiseMode.h"
#include "tools/thumbs/StripRules.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QToolButton>
#include <utility>

namespace lumadesk {

namespace {

QColor ColorOf(TColorRef c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Tells the window which part of the strip a right click was on before its menu opens.
class TStripContextMenu : public QObject {
public:
    TStripContextMenu(TThumbStrip* Strip, std::function<void(bool, QPoint)> Open)
        : QObject(Strip), strip_(Strip), open_(std::move(Open))
    {
        Strip->installEventFilter(this);
        Strip->ImgPanel1->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        open_(watched == strip_->ImgPanel1, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

private:
    TThumbStrip* strip_;
    std::function<void(bool, QPoint)> open_;
};

} // namespace

void TfrmPhoto::CreateThumbStrip()
{
    Panel2 = new TThumbStrip(ScrollBox1);
    ImgPanel1 = Panel2->ImgPanel1;
    ImgPanel1->SetWorkers(Svc().Workers);
    // Smaller cells on a small monitor.
    if (MonitorBounds().width() < 1024)
        ImgPanel1->SetImageSize(72, 72);
    else
        ImgPanel1->SetImageSize(90, 90);
    ImgPanel1->SetCustomLoader(&FImgCustom);
    ImgPanel1->SetVideoFrameSource(GrabVideoFrame);
    QFont names(QStringLiteral("ＭＳ Ｐゴシック"));
    names.setPixelSize(12);
    ImgPanel1->setFont(names);
    QFont text(QStringLiteral("ＭＳ Ｐゴシック"));
    text.setPixelSize(16);
    ImgPanel1->SetLoaderFont(text);
    ApplyThumbColors();

    pmnThumb->OnClick = [this](QObject*) { pmnThumbClick(); };
    pmnChange->OnClick = [this](QObject* Sender) { pmnChangeClick(Sender); };
    pmnAboutP->OnClick = [this](QObject* Sender) { pmnAboutPClick(Sender); };
    PopupMenuThumb->OnPopup = [this](QObject* Sender) { PopupMenuThumbPopup(Sender); };
    PopupMenuList->OnPopup = [this](QObject* Sender) { PopupMenuListPopup(Sender); };
    FShortcutDispatcher->SetPopupMenu(Panel2, PopupMenuThumb);

    auto on = [this](QToolButton* b, void (TfrmPhoto::*handler)(QObject*)) {
        connect(b, &QToolButton::clicked, this, [this, handler] { (this->*handler)(this); });
    };
    on(Panel2->sbtnFirstPage, &TfrmPhoto::sbtnFirstPageClick);
    on(Panel2->sbtnPreviousPage, &TfrmPhoto::sbtnPreviousPageClick);
    on(Panel2->sbtnNextPage, &TfrmPhoto::sbtnNextPageClick);
    on(Panel2->sbtnLastPage, &TfrmPhoto::sbtnLastPageClick);
    on(Panel2->sbtnPrevG, &TfrmPhoto::pmnLastPClick);
    on(Panel2->sbtnNextG, &TfrmPhoto::pmnNextPClick);
    on(Panel2->sbtnThumbChange, &TfrmPhoto::pmnChangeClick);
    on(Panel2->sbtnOpen, &TfrmPhoto::btnOpenClick);
    on(Panel2->sbtnThumbClose, &TfrmPhoto::sbtnThumbCloseClick);
    ImgPanel1->OnClick = [this] { ImgPanel1Click(ImgPanel1); };
    // The mouse over the strip gives the cursor back and the folder list its own width.
    ImgPanel1->OnMouseMove = [this] {
        ScreenCursorDefault();
        ClearDirListExtent();
    };
    Panel2->OnMouseMove = [this] {
        ScreenCursorDefault();
        ClearDirListExtent();
    };
    new TStripContextMenu(Panel2, [this](bool OnThumbnails, QPoint At) {
        Panel2->MenuUnder = OnThumbnails ? TThumbMenuInput::Under::Thumbnails : TThumbMenuInput::Under::Other;
        PopupMenuAt(*PopupMenuThumb, At, this);
    });
}

void TfrmPhoto::ApplyThumbColors()
{
    const QColor back = ColorOf(FControlValues.TBkColor);
    Panel2->SetColors(back, ColorOf(FControlValues.TGnameColor));
    ImgPanel1->SetFrameColor(back);
    ImgPanel1->SetSelectColor(ColorOf(FControlValues.TSelColor));
    ImgPanel1->SetBKColor(FControlValues.TBkColor);
}

// ---- Opening and closing -------------------------------------------------------------------

void TfrmPhoto::pmnThumbClick()
{
    pmnThumb->Checked() ? OpenThumbStrip(this) : CloseThumbStrip(this);
}

void TfrmPhoto::sbtnThumbCloseClick(QObject* Sender)
{
    pmnThumb->SetChecked(false);
    pmnThumbClick();
}

void TfrmPhoto::OpenThumbStrip(QObject* Sender)
{
    // Full screen fitted to the monitor, actual size left, the folder list beside.
    if (FDisplayMode != TDisplayMode::FullScreen)
        pmnMaxModeClick(Sender);
    if (!DirNavigatorVisible())
        ShowDirNavigatorForStrip(Sender);
    ApplyThumbColors();
    PlaceThumbStrip();
    if (!pmnFileEdit->Checked()) {
        DisplayPicture();
        LayoutPaintBox();
        PaintBox1->show();
    }
    FillThumbStrip();
    if (FileListBox1.Count() > 0)
        UpdateLabels(Sender);
    ScrollDirNavigatorToSelection();
}

void TfrmPhoto::PlaceThumbStrip()
{
    const QRect nav = DirNavigatorRect();
    const TStripRects r =
        StripLayout(MonitorBounds().size(), nav.left(), nav.width(), FThumbLayout, pmnFileEdit->Checked());
    SetDirNavigatorHeight(r.DirListHeight);
    Panel2->setGeometry(r.Panel2);
    Panel2->PlaceThumbnails(r.ImgPanel1);
    Panel2->show();
    Panel2->raise();
}

void TfrmPhoto::FillThumbStrip()
{
    if (FileListBox1.Count() > 0) {
        FileListBox1.Update();
        FileListBox1.SelectName(NameOfFile(FGFile));
        std::vector<std::string> files;
        files.reserve(static_cast<std::size_t>(FileListBox1.Count()));
        for (int i = 0; i < FileListBox1.Count(); ++i)
            files.push_back(FileListBox1.PathOf(i));
        ImgPanel1->Clear();
        ImgPanel1->AddFiles(files);
        FThumbFiles = ImgPanel1->FileNames();
        SelectShownThumbnail();
    } else {
        // An empty folder: the strip opens empty and no picture shows.
        if (ImgPanel1->Count() > 0)
            ImgPanel1->Clear();
        FThumbFiles.clear();
        ShowNoPicture();
    }
    Panel2->FilledFrom = FileListBox1.Generation();
}

// The thumbnail of the shown picture, found by its path: a file that went away between the
// listing and the filling shifts no other selection, and after a step onto a picture that could
// not be shown the one still on screen stays selected.
void TfrmPhoto::SelectShownThumbnail()
{
    const int index = FGFile.empty() ? -1 : ImgPanel1->IndexOf(FGFile);
    if (index < 0)
        return;
    ImgPanel1->Select(index, true);
    ImgPanel1->MakeVisible(index);
}

void TfrmPhoto::CloseThumbStrip(QObject* Sender)
{
    DisplayPicture();
    Panel2->hide();
    if (FThumbLayout != 0) {
        if (ImgPanel1->Count() > 0)
            ImgPanel1->Clear();
        Panel2->FilledFrom = 0;
        const QRect nav = DirNavigatorRect();
        Panel2->setGeometry(ParkedStrip(MonitorBounds().size(), nav.left(), nav.width()));
    } else {
        FThumbLayout = 1;
    }
    LayoutPaintBox();
    RelayoutDirNavigator();
    UpdateLabels(Sender);
}

void TfrmPhoto::pmnChangeClick(QObject* Sender)
{
    if (!pmnThumb->Checked())
        return;
    FThumbLayout = FThumbLayout == 0 ? 1 : 0;
    DisplayPicture();
    PlaceThumbStrip();
    LayoutPaintBox();
    UpdateLabels(Sender);
    ScrollBox1->update();
    SelectShownThumbnail();
}

void TfrmPhoto::CloseThumbStripForMode(QObject* Sender)
{
    if (pmnThumb->Checked())
        sbtnThumbCloseClick(Sender);
}

// ---- Pages and the click -------------------------------------------------------------------

void TfrmPhoto::sbtnFirstPageClick(QObject* Sender)
{
    ImgPanel1->FirstPage();
}

void TfrmPhoto::sbtnPreviousPageClick(QObject* Sender)
{
    ImgPanel1->PrevPage();
}

void TfrmPhoto::sbtnNextPageClick(QObject* Sender)
{
    ImgPanel1->NextPage();
}

void TfrmPhoto::sbtnLastPageClick(QObject* Sender)
{
    ImgPanel1->LastPage();
}

void TfrmPhoto::ImgPanel1Click(QObject* Sender)
{
    if (FileListBox1.Count() == 0)
        return;
    if (ImgPanel1->SelCount() == 0)
        SelectShownThumbnail();
    // Nothing to show when the list's picture has no thumbnail (it went away meanwhile).
    const int selected = ImgPanel1->LastSelected();
    if (selected < 0)
        return;
    const std::string path = ImgPanel1->FileName(selected);
    if (path != FGFile) {
        FGFile = path;
        DisplayPicture();
        FileListBox1.SelectName(NameOfFile(path));
        UpdateLabels(Sender);
    }
    if (pmnFileEdit->Checked())
        Panel2->Label15->setText(QString::fromStdString(SelectionLabel(ImgPanel1->SelCount(), ImgPanel1->Count())));
}

void TfrmPhoto::ThumbStripFollowShownPicture()
{
    if (!pmnThumb->Checked())
        return;
    // The list was read since the strip was filled (another folder, or the same one again).
    if (Panel2->FilledFrom != FileListBox1.Generation()) {
        FillThumbStrip();
        return;
    }
    const int index = FGFile.empty() ? -1 : ImgPanel1->IndexOf(FGFile);
    if (index < 0)
        return;
    if (index > ImgPanel1->TopIndex() + ImgPanel1->PageItemCount() - 1)
        ImgPanel1->NextPage();
    else if (index < ImgPanel1->TopIndex())
        ImgPanel1->PrevPage();
    ImgPanel1->Select(index, true);
    ImgPanel1->MakeVisible(index);
}

// ---- Pop-up menus ----------------------------------------------------------------------------

void TfrmPhoto::PopupMenuThumbPopup(QObject* Sender)
{
    TThumbMenuInput in;
    in.Organising = pmnFileEdit->Checked();
    in.SelCount = ImgPanel1->SelCount();
    in.Control = std::exchange(Panel2->MenuUnder, TThumbMenuInput::Under::Nothing);
    in.CopyMoveOffered = FOrganise->CopyMoveOffered();
    const std::optional<TThumbMenuItems> items = ThumbMenuRules(in);
    if (!items)
        return;
    const std::pair<TMenuItem*, bool> states[] = {{pmnEditCopy, items->Copy},
                                                  {pmnEditMove, items->Move},
                                                  {pmnEditDelete, items->Delete},
                                                  {pmnEditRename, items->Rename},
                                                  {pmnEditProperty, items->Property}};
    for (const auto& [item, on] : states) {
        item->SetVisible(on);
        item->SetEnabled(on);
    }
}

void TfrmPhoto::PopupMenuListPopup(QObject* Sender)
{
    const TListMenuItems items = ListMenuRules(pmnFileEdit->Checked(), DirNavigatorVisible());
    const std::pair<TMenuItem*, bool> states[] = {{pmnListMoveUp, items.MoveUp},
                                                  {pmnListMoveDown, items.MoveDown},
                                                  {pmnListDelete, items.Delete},
                                                  {pmnListDeleteRepeat, items.DeleteRepeat}};
    for (const auto& [item, on] : states) {
        item->SetVisible(on);
        item->SetEnabled(on);
    }
}

// ---- About -----------------------------------------------------------------------------------

void TfrmPhoto::pmnAboutPClick(QObject* Sender)
{
    ReleaseTopMost();
    SetTrayAutoPopup(false);
    if (!AboutBox) {
        AboutBox = new TAboutBox(this, this);
        AboutBox->OpenAddress = [this](const std::string& Address) { OpenHelpAddress(Address); };
    }
    AboutBox->SetAddress(HelpAddress());
    // Centred on the window's monitor, not over the stand.
    AboutBox->adjustSize();
    AboutBox->move(CentredDialogPosition(MonitorBounds(), AboutBox->frameGeometry().size()));
    Svc().Modal->ShowModal(*AboutBox);
}

// ---- The folder navigator's side -------------------------------------------------------------

void TfrmPhoto::ShowDirNavigatorForStrip(QObject* Sender)
{
    pmnNaviP->SetChecked(true);
    pmnNaviPClick(Sender);
}

void TfrmPhoto::RelayoutDirNavigator()
{
    LayoutNavigatorLists();
}

QRect TfrmPhoto::DirNavigatorRect() const
{
    if (!FNavigator)
        return DefaultDirNavigatorRect(MonitorBounds().size());
    return QRect(FNavigator->PanelLeft(), 9, FNavigator->PanelWidth(), MonitorBounds().height() - 18);
}

} // namespace lumadesk
