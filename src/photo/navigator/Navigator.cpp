#include "photo/navigator/Navigator.h"

#include "options/UnitOption.h"
#include "photo/PictureSurface.h"
#include "photo/UnitPhoto.h"
#include "photo/navigator/FolderSearch.h"
#include "photo/navigator/SearchDlg.h"
#include "tools/organise/OrganiseRules.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"
#include "platform/MenuQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <algorithm>

namespace lumadesk {

namespace {

QColor ColorOfRef(TColorRef c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QFont NavigatorFont(const TFontSpec& spec)
{
    QFont font(QString::fromStdString(spec.Name));
    font.setPointSize(std::max(1, spec.Size));
    font.setBold((spec.Style & 1) != 0);
    font.setItalic((spec.Style & 2) != 0);
    font.setUnderline((spec.Style & 4) != 0);
    font.setStrikeOut((spec.Style & 8) != 0);
    return font;
}

QStringList ToQStrings(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& t : texts)
        list.push_back(QString::fromStdString(t));
    return list;
}

void SetBackground(QWidget* w, const QColor& back, const QColor& text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// ---- Painting the entries --------------------------------------------------------------------------

class TNavigatorDelegate : public QStyledItemDelegate {
public:
    TNavigatorDelegate(TNavigator& navigator, bool music, QObject* parent)
        : QStyledItemDelegate(parent), FNavigator(navigator), FMusic(music)
    {
    }

    int ItemHeight(const QFont& font, int dpi) const
    {
        // The stored font height plus 3, never less than the font's own line so that nothing is
        // cut off.
        return std::max(NavigatorItemHeight(font.pointSize(), dpi), QFontMetrics(font).height());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics fm(option.font);
        const int dpi = option.widget ? option.widget->logicalDpiY() : 96;
        // The scroll width is the widest entry and 10 pixels.
        return QSize(fm.horizontalAdvance(index.data().toString()) + 10, ItemHeight(option.font, dpi));
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TfrmPhoto& form = FNavigator.FForm;
        const TPhotoControlValues& v = form.FControlValues;
        const bool selected = option.state & QStyle::State_Selected;
        TSlideEntryPaint look;
        QColor text, back, selText, selBack;
        if (FMusic) {
            const int current = frmPOption ? ListBoxItemIndex(frmPOption->ListBox1) : -1;
            look = SlideEntryPaint(selected, index.row() == current, form.MusicPlayState(), FNavigator.FTitle);
            text = ColorOfRef(v.MnameLColor);
            back = ColorOfRef(v.LBSlideColor);
            selText = ColorOfRef(form.FSelMnameColor);
            selBack = ColorOfRef(form.FSelMnameBkColor);
        } else {
            look.Look = selected ? TSlideEntryLook::Selected : TSlideEntryLook::Plain;
            text = ColorOfRef(v.DnameColor);
            back = ColorOfRef(v.LBDirColor);
            selText = ColorOfRef(form.FSelDnameColor);
            selBack = ColorOfRef(form.FSelDnameBkColor);
        }
        const bool sel = look.Look == TSlideEntryLook::Selected;
        p->save();
        p->setClipRect(option.rect);
        p->fillRect(option.rect, sel ? selBack : back);
        p->setFont(option.font);
        p->setPen(sel ? selText : text);
        const QString s = index.data().toString();
        const QRect at(option.rect.left() + look.Shift, option.rect.top(),
                       QFontMetrics(option.font).horizontalAdvance(s) + 2, option.rect.height());
        p->drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
        if (selected && (option.state & QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.rect = option.rect;
            focus.state = option.state;
            focus.backgroundColor = sel ? selBack : back;
            const QWidget* w = option.widget;
            (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, w);
        }
        p->restore();
    }

private:
    TNavigator& FNavigator;
    bool FMusic;
};

// ---- Making the panels -----------------------------------------------------------------------------

namespace {

// Mouse over the lists: the cursor shows again, and the folder list gets its scroll width.
class TListMouse : public QObject {
public:
    TListMouse(TNavigator& navigator, TfrmPhoto& form, bool dirList, QObject* parent)
        : QObject(parent), FNavigator(navigator), FForm(form), FDirList(dirList)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            FForm.ScreenCursorDefault();
            if (FDirList)
                FNavigator.UpdateDirListExtent();
        }
        // A press on the entry already selected changes no selection, so it is taken here: while
        // organising, it reads the shown folder again.
        if (FDirList && event->type() == QEvent::MouseButtonPress && FForm.pmnFileEdit->Checked()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QModelIndex at = FNavigator.ListBoxDir->indexAt(press->position().toPoint());
            if (press->button() == Qt::LeftButton && at.isValid() && at == FNavigator.ListBoxDir->currentIndex())
                FForm.ListBoxDirClick(at.row());
        }
        return false;
    }

private:
    TNavigator& FNavigator;
    TfrmPhoto& FForm;
    bool FDirList;
};

QListView* MakeList(QWidget* panel, const char* name, QStringListModel* model)
{
    auto* list = new QListView(panel);
    list->setObjectName(QString::fromUtf8(name));
    list->setModel(model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    list->setContextMenuPolicy(Qt::NoContextMenu);
    // The folder list gets a scroll width only while the mouse is over it; the music list never.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QFrame* MakePanel(QWidget* area, const char* name)
{
    auto* panel = new QFrame(area);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setMouseTracking(true);
    panel->hide();
    return panel;
}

QToolButton* MakeButton(QWidget* panel, const char* name, QStyle::StandardPixmap icon, const char* hint)
{
    auto* b = new QToolButton(panel);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(panel->style()->standardIcon(icon));
    b->setToolTip(QString::fromUtf8(hint));
    // The buttons keep the desktop's own colours on the list-coloured panel, so they stay legible.
    b->setPalette(panel->style()->standardPalette());
    b->setAutoFillBackground(true);
    b->setIconSize(QSize(16, 16));
    return b;
}

// Moves the list box's selected entry by delta and keeps it selected; the row it left and the
// row it reached, or nothing when it cannot move.
std::optional<std::pair<int, int>> MoveSelectedEntry(QListWidget* list, int delta)
{
    std::vector<std::string> items = ListBoxItems(list);
    const int from = ListBoxItemIndex(list);
    const std::optional<int> to = MoveEntry(items, from, delta);
    if (!to)
        return std::nullopt;
    SetListBoxItems(list, items);
    SetListBoxItemIndex(list, *to);
    return std::pair {from, *to};
}

// Drops the list box's repeated entries, keeping the first of each, and keeps the selected entry
// selected; its row now.
int RemoveRepeatedEntries(QListWidget* list)
{
    const std::string current = ListBoxItem(list, ListBoxItemIndex(list));
    const std::vector<std::string> kept = WithoutRepeats(ListBoxItems(list));
    SetListBoxItems(list, kept);
    const int index = FindListEntry(kept, current);
    SetListBoxItemIndex(list, index);
    return index;
}

} // namespace

TNavigator::TNavigator(TfrmPhoto& form, QWidget* area)
    : QObject(&form), FForm(form), FArea(area)
{
    FDirModel = new QStringListModel(this);
    FSlideModel = new QStringListModel(this);

    pnlListBoxDir = MakePanel(area, "pnlListBoxDir");
    ListBoxDir = MakeList(pnlListBoxDir, "ListBoxDir", FDirModel);
    FDirDelegate = new TNavigatorDelegate(*this, false, this);
    ListBoxDir->setItemDelegate(FDirDelegate);

    pnlListBoxSlide = MakePanel(area, "pnlListBoxSlide");
    ListBoxSlide = MakeList(pnlListBoxSlide, "ListBoxSlide", FSlideModel);
    FSlideDelegate = new TNavigatorDelegate(*this, true, this);
    ListBoxSlide->setItemDelegate(FSlideDelegate);

    pnlBGMBtn = MakePanel(area, "pnlBGMBtn");
    Label8 = new QLabel(QStringLiteral("BGM Control Button"), pnlBGMBtn);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setTextFormat(Qt::PlainText);
    sbtnBGMPlay = MakeButton(pnlBGMBtn, "sbtnBGMPlay", QStyle::SP_MediaPlay, "再生");
    sbtnBGMPause = MakeButton(pnlBGMBtn, "sbtnBGMPause", QStyle::SP_MediaPause, "一時停止");
    sbtnBGMStop = MakeButton(pnlBGMBtn, "sbtnBGMStop", QStyle::SP_MediaStop, "停止");
    sbtnBGMNext = MakeButton(pnlBGMBtn, "sbtnBGMNext", QStyle::SP_MediaSkipForward, "次のBGMへ");
    for (QToolButton* b : {sbtnBGMPlay, sbtnBGMPause, sbtnBGMStop})
        b->setCheckable(true);
    Label9 = new QLabel(pnlBGMBtn);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setTextFormat(Qt::PlainText);
    Label9->setToolTip(QStringLiteral("再生状態"));
    SetButtons(TPlayState::Stopped);

    connect(sbtnBGMPlay, &QToolButton::clicked, this, [this] { FForm.pmnBGMPauseClick(sbtnBGMPlay); });
    connect(sbtnBGMPause, &QToolButton::clicked, this, [this] { FForm.pmnBGMPauseClick(sbtnBGMPause); });
    connect(sbtnBGMStop, &QToolButton::clicked, this, [this] { FForm.pmnBGMStopClick(sbtnBGMStop); });
    connect(sbtnBGMNext, &QToolButton::clicked, this, [this] { FForm.pmnNextMusicPClick(sbtnBGMNext); });

    // A click, or a key that moves the selection, goes to the entry; the program's own
    // selections do not.
    connect(ListBoxDir->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!FSyncing && current.isValid())
                    FForm.ListBoxDirClick(current.row());
            });
    connect(ListBoxSlide->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!FSyncing && current.isValid())
                    FForm.ListBoxSlideClick(current.row());
            });

    ListBoxDir->viewport()->installEventFilter(new TListMouse(*this, form, true, this));
    ListBoxSlide->viewport()->installEventFilter(new TListMouse(*this, form, false, this));
    for (QWidget* panel : {static_cast<QWidget*>(pnlListBoxDir), static_cast<QWidget*>(pnlListBoxSlide),
                           static_cast<QWidget*>(pnlBGMBtn)})
        panel->installEventFilter(new TListMouse(*this, form, false, this));

    // The list menu and its keys while a list has the focus; right clicks open it.
    if (form.FShortcutDispatcher) {
        form.FShortcutDispatcher->SetPopupMenu(ListBoxDir, form.PopupMenuList);
        form.FShortcutDispatcher->SetPopupMenu(ListBoxSlide, form.PopupMenuList);
    }
    for (QListView* list : {ListBoxDir, ListBoxSlide}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            PopupMenuAt(*FForm.PopupMenuList, list->viewport()->mapToGlobal(at), list);
        });
    }

    TimerName = new TTimer(this);
    TimerName->SetInterval(kTitleTickMs);
    TimerName->OnTimer = [this](QObject* Sender) { FForm.TimerNameTimer(Sender); };

    ProgramInstalled = [](const std::string& program) {
        return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
    };
    StartProgram = [](const std::string& program) {
        return QProcess::startDetached(QString::fromStdString(program), QStringList());
    };
    ApplyLook();
}

TNavigator::~TNavigator() = default;

void TNavigator::ApplyLook()
{
    const TPhotoControlValues& v = FForm.FControlValues;
    ListBoxDir->setFont(NavigatorFont(v.DirFont));
    ListBoxSlide->setFont(NavigatorFont(v.SlideFont));
    SetBackground(pnlListBoxDir, ColorOfRef(v.LBDirColor), ColorOfRef(v.DnameColor));
    SetBackground(ListBoxDir, ColorOfRef(v.LBDirColor), ColorOfRef(v.DnameColor));
    SetBackground(ListBoxDir->viewport(), ColorOfRef(v.LBDirColor), ColorOfRef(v.DnameColor));
    SetBackground(pnlListBoxSlide, ColorOfRef(v.LBSlideColor), ColorOfRef(v.MnameLColor));
    SetBackground(ListBoxSlide, ColorOfRef(v.LBSlideColor), ColorOfRef(v.MnameLColor));
    SetBackground(ListBoxSlide->viewport(), ColorOfRef(v.LBSlideColor), ColorOfRef(v.MnameLColor));
    SetBackground(pnlBGMBtn, ColorOfRef(v.BGMCtrlBkColor), ColorOfRef(v.BGMCtrlFntColor));
}

// ---- State -----------------------------------------------------------------------------------------

bool TNavigator::DirShown() const
{
    return !pnlListBoxDir->isHidden();
}

bool TNavigator::MusicShown() const
{
    return !pnlListBoxSlide->isHidden();
}

int TNavigator::PanelLeft() const
{
    if (MusicShown())
        return pnlListBoxSlide->x();
    if (DirShown())
        return pnlListBoxDir->x();
    return NavigatorPanels(FForm.MonitorBounds().size(), false).DirPanel.x();
}

int TNavigator::PanelWidth() const
{
    if (MusicShown())
        return pnlListBoxSlide->width();
    if (DirShown())
        return pnlListBoxDir->width();
    return kNavigatorWidth;
}

int TNavigator::CurrentRow(const QListView* List) const
{
    const QModelIndex i = List->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TNavigator::SelectRow(QListView* List, int Row, bool ScrollTop)
{
    const bool wasSyncing = FSyncing;
    FSyncing = true;
    QAbstractItemModel* model = List->model();
    if (Row >= 0 && Row < model->rowCount()) {
        const QModelIndex index = model->index(Row, 0);
        List->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (ScrollTop)
            List->scrollTo(index, QAbstractItemView::PositionAtTop);
    } else {
        List->selectionModel()->clear();
    }
    FSyncing = wasSyncing;
}

// ---- Layout ----------------------------------------------------------------------------------------

void TNavigator::LayoutNavigatorLists()
{
    const TNavigatorPanels p = NavigatorPanels(FForm.MonitorBounds().size(), FForm.pmnThumb->Checked());
    QRect dir = p.DirPanel;
    // A height asked for while the thumbnail strip shares the column lasts as long as the strip.
    if (FDirPanelHeight >= 0 && FForm.pmnThumb->Checked())
        dir.setHeight(FDirPanelHeight);
    pnlListBoxDir->setGeometry(dir);
    ListBoxDir->setGeometry(pnlListBoxDir->rect());
    pnlListBoxSlide->setGeometry(p.SlidePanel);
    ListBoxSlide->setGeometry(pnlListBoxSlide->rect());
    pnlBGMBtn->setGeometry(p.ButtonPanel);
    const int size = 24;
    int x = 4;
    Label8->setGeometry(4, 2, p.ButtonPanel.width() - 8, 16);
    for (QToolButton* b : {sbtnBGMPlay, sbtnBGMPause, sbtnBGMStop, sbtnBGMNext}) {
        b->setGeometry(x, 19, size, size);
        x += size + 2;
    }
    Label9->setGeometry(x + 6, 19, std::max(0, p.ButtonPanel.width() - x - 10), size);
}

void TNavigator::SetDirPanelHeight(int Height)
{
    FDirPanelHeight = Height;
    QRect r = pnlListBoxDir->geometry();
    r.setHeight(Height);
    pnlListBoxDir->setGeometry(r);
    ListBoxDir->setGeometry(pnlListBoxDir->rect());
}

// ---- On and off ------------------------------------------------------------------------------------

void TNavigator::pmnNaviPClick(QObject* Sender)
{
    TfrmPhoto& f = FForm;
    if (f.pmnNaviP->Checked()) {
        if (!f.IsMaximised())
            f.pmnMaxModeClick(Sender);
        if (!(f.pmnThumb->Checked() || f.pmnFileEdit->Checked()))
            f.DisplayPicture();
        if (f.IsMaximised() && f.TimerP->Enabled()) {
            if (frmPOption && frmPOption->CheckBox1->isChecked()) {
                pmnMusicListClick(Sender);
            } else {
                pmnDirListClick(Sender);
                f.pmnMusicList->SetVisible(false);
            }
        } else if (f.IsMaximised()) {
            if (f.OriginalSizeMode)
                f.pmnMaxModeClick(Sender);
            pmnDirListClick(Sender);
        }
        f.LayoutPaintBox();
        if (DirShown()) {
            SelectCurrentFolder(true);
            ListBoxDir->setFocus();
        } else if (MusicShown()) {
            SelectRow(ListBoxSlide, CurrentRow(ListBoxSlide), true);
            ListBoxSlide->setFocus();
        }
        f.UpdateLabels(Sender);
        return;
    }
    if (DirShown() && f.pmnThumb->Checked())
        f.sbtnThumbCloseClick(Sender);
    pnlListBoxDir->hide();
    HideMusicPanel();
    f.DisplayPicture();
    f.LayoutPaintBox();
    f.UpdateLabels(Sender);
}

void TNavigator::HideMusicPanel()
{
    pnlListBoxSlide->hide();
    pnlBGMBtn->hide();
}

// ---- The folder navigator --------------------------------------------------------------------------

void TNavigator::RebuildDirEntries()
{
    const std::vector<std::string> folders = frmPOption ? frmPOption->FolderList() : std::vector<std::string>();
    const bool wasSyncing = FSyncing;
    FSyncing = true;
    QStringList entries = ToQStrings(DirEntryTexts(folders));
    // While organising, the last entry stands for a shown folder that is not registered.
    if (FForm.OrganiseUnregisteredEntryListed())
        entries << QString::fromUtf8(kUnregisteredFolderEntry);
    FDirModel->setStringList(entries);
    FSyncing = wasSyncing;
}

void TNavigator::SelectCurrentFolder(bool ScrollTop)
{
    SelectRow(ListBoxDir, frmPOption ? ListBoxItemIndex(frmPOption->ListBox2) : -1, ScrollTop);
}

void TNavigator::SelectUnregisteredEntry()
{
    SelectRow(ListBoxDir, FDirModel->rowCount() - 1, true);
}

void TNavigator::pmnDirListClick(QObject* Sender)
{
    TfrmPhoto& f = FForm;
    if (!f.IsMaximised())
        return;
    if (f.TimerP->Enabled()) {
        if (!f.pmnNaviP->Checked())
            return;
        if (DirShown() && Sender == f.pmnDirList)
            return;
    }
    if (MusicShown()) {
        HideMusicPanel();
        FTitle.TitleScrollOffset = 0;
        TimerName->SetEnabled(false);
    }
    ApplyLook();
    RebuildDirEntries();
    SelectCurrentFolder(false);
    LayoutNavigatorLists();
    pnlListBoxDir->show();
    pnlListBoxDir->raise();
    f.ScreenCursorDefault();
    SelectCurrentFolder(true);
    ListBoxDir->setFocus();
    f.UpdateLabels(Sender);
}

void TNavigator::UpdateDirListExtent()
{
    if (DirShown())
        ListBoxDir->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TNavigator::ClearDirListExtent()
{
    if (DirShown() && ListBoxDir->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        ListBoxDir->horizontalScrollBar()->setValue(0);
        ListBoxDir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void TNavigator::ListBoxDirClick(int Index)
{
    if (!frmPOption)
        return;
    QListWidget* folders = frmPOption->ListBox2;
    // While organising, the shown folder's own entry reads it again.
    const bool organising = FForm.pmnFileEdit->Checked();
    if ((Index == ListBoxItemIndex(folders) && !organising) || Index < 0 || Index >= folders->count())
        return;
    SetListBoxItemIndex(folders, Index);
    const std::string folder = ListBoxItem(folders, Index);
    const TFolderScan scan = ScanFolder(folder);
    if (!scan.Exists)
        return;
    if (FForm.pmnFileEdit->Checked()) {
        FForm.OrganiseShowFolderFromList(folder);
        return;
    }
    if (!scan.Readable) {
        // A folder that cannot be read may come back (a mount, a permission): it stays registered.
        FForm.ShowInformation("フォルダ、 \" " + folder + " \" を読み取れないので表示できません。\r"
                              "フォルダリストの登録はそのままにしました。");
        return;
    }
    if (scan.Names.empty()) {
        DeleteFolderEntry(Index, ListBoxDir);
        FForm.ShowInformation("フォルダ、 \" " + folder + " \" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がないので表示できません。\r"
                              "フォルダリストの登録も削除しました。");
        return;
    }
    FForm.ShowFolderOfList(folder, scan.Names, ListBoxDir);
}

// ---- The music navigator ---------------------------------------------------------------------------

void TNavigator::FillSlideEntries()
{
    if (!frmPOption)
        return;
    if (static_cast<int>(frmPOption->FBGMNameList.size()) != frmPOption->ListBox1->count())
        frmPOption->MakeBGMNameList();
    const bool wasSyncing = FSyncing;
    FSyncing = true;
    FSlideModel->setStringList(ToQStrings(frmPOption->FBGMNameList));
    FSyncing = wasSyncing;
    SelectRow(ListBoxSlide, ListBoxItemIndex(frmPOption->ListBox1), false);
}

void TNavigator::pmnMusicListClick(QObject* Sender)
{
    TfrmPhoto& f = FForm;
    if (!f.TimerP->Enabled() || !frmPOption || !frmPOption->CheckBox1->isChecked() || !f.IsMaximised() ||
        !f.pmnNaviP->Checked() || MusicShown())
        return;
    if (DirShown())
        pnlListBoxDir->hide();
    ApplyLook();
    FillSlideEntries();
    LayoutNavigatorLists();
    const TPlayState state = f.MusicPlayState();
    SetButtons(state);
    Label9->setText(f.lblState->text());
    pnlListBoxSlide->show();
    pnlBGMBtn->show();
    pnlListBoxSlide->raise();
    pnlBGMBtn->raise();
    f.ScreenCursorDefault();
    SelectRow(ListBoxSlide, CurrentRow(ListBoxSlide), true);
    ListBoxSlide->setFocus();
    if (state != TPlayState::Stopped && state != TPlayState::None)
        TimerName->SetEnabled(true);
    f.UpdateLabels(Sender);
}

void TNavigator::SetButtons(TPlayState State)
{
    const TMusicButtons b = MusicButtonsFor(State);
    sbtnBGMPlay->setChecked(b.PlayDown);
    sbtnBGMPause->setChecked(b.PauseDown);
    sbtnBGMStop->setChecked(b.StopDown);
    sbtnBGMPlay->setEnabled(b.PlayEnabled);
    sbtnBGMPause->setEnabled(b.PauseEnabled);
    sbtnBGMStop->setEnabled(b.StopEnabled);
}

void TNavigator::ShowMusicState(const QString& Text, TPlayState State)
{
    if (Label9->text() != Text)
        Label9->setText(Text);
    SetButtons(State);
}

void TNavigator::RepaintSlide()
{
    ListBoxSlide->viewport()->update();
}

void TNavigator::MusicPaused()
{
    FTitle.TitleScrollOffset = 0;
    FTitle.PauseBlinkOn = true;
    FTitle.PauseBlinkTicks = 0;
    RepaintSlide();
}

void TNavigator::MusicResumed()
{
    TimerName->SetEnabled(true);
    FTitle.PauseBlinkOn = false;
    RepaintSlide();
}

void TNavigator::MusicStopped()
{
    FTitle.TitleScrollOffset = 0;
    TimerName->SetEnabled(false);
    FTitle.PauseBlinkOn = false;
    RepaintSlide();
}

void TNavigator::TrackStarted(int Index, bool EnableTitle)
{
    if (EnableTitle)
        TimerName->SetEnabled(true);
    SelectRow(ListBoxSlide, Index, MusicShown());
    RepaintSlide();
}

int TNavigator::CurrentTitleWidth() const
{
    const int row = frmPOption ? ListBoxItemIndex(frmPOption->ListBox1) : -1;
    if (row < 0 || row >= FSlideModel->rowCount())
        return 0;
    return QFontMetrics(ListBoxSlide->font()).horizontalAdvance(FSlideModel->index(row, 0).data().toString());
}

void TNavigator::TimerNameTimer(QObject*)
{
    TTitleTickInput in;
    in.Slideshow = FForm.TimerP->Enabled();
    in.MusicPanelShown = MusicShown();
    in.Scrolling = FForm.pmnScroll->Checked();
    in.Paused = FForm.MusicPlayState() == TPlayState::Paused;
    in.TextWidth = CurrentTitleWidth();
    in.ClientWidth = ListBoxSlide->viewport()->width();
    const TTitleTickResult r = TitleTick(FTitle, in);
    if (r.StopTimer)
        TimerName->SetEnabled(false);
    if (r.Repaint)
        RepaintSlide();
}

void TNavigator::pmnScrollClick(QObject*)
{
    if (FForm.pmnScroll->Checked()) {
        TimerName->SetEnabled(true);
    } else {
        FTitle.TitleScrollOffset = 0;
        RepaintSlide();
    }
}

void TNavigator::ListBoxSlideClick(int Index)
{
    TfrmPhoto& f = FForm;
    if (!frmPOption)
        return;
    QListWidget* music = frmPOption->ListBox1;
    const int before = ListBoxItemIndex(music);
    if (Index == before || Index < 0 || Index >= music->count())
        return;
    const std::string beforePath = f.FMFile;
    SetListBoxItemIndex(music, Index);
    f.FMFile = ListBoxItem(music, Index);
    if (!f.MusicOn() || !f.TrackPlayable(f.FMFile) || !f.OpenAndPlay(true)) {
        SetListBoxItemIndex(music, before);
        SelectRow(ListBoxSlide, before, false);
        f.FMFile = beforePath;
        return;
    }
    f.UpdateLabels(ListBoxSlide);
    f.TimerBGM->SetEnabled(true);
    if (f.pmnScroll->Checked())
        TimerName->SetEnabled(true);
    const int count = music->count();
    if (f.MusicOrderOfOptions() == TMusicOrder::ListOrder) {
        f.BGMIndex = NextInList(Index, count);
    } else if (f.MusicOrderOfOptions() == TMusicOrder::Random && (f.BGMIndex == Index || f.BGMIndex < 0)) {
        // The track drawn to come next is the one just chosen: draw another, so it does not
        // play twice in a row.
        f.BGMIndex = DrawNextTrack(f.ListBoxBGMTmp, count, Index, CurrentRandom());
    }
    FTitle.TitleScrollOffset = 0;
    SelectRow(ListBoxSlide, Index, true);
    RepaintSlide();
    f.ShowMusicState();
}

// ---- Slideshow start and stop ----------------------------------------------------------------------

void TNavigator::SlideshowStarted()
{
    if (FForm.IsMaximised() && DirShown() && frmPOption && frmPOption->CheckBox1->isChecked())
        pmnMusicListClick(FForm.pmnSlideP);
}

void TNavigator::SlideshowStopped()
{
    TimerName->SetEnabled(false);
    FTitle.TitleScrollOffset = 0;
    if (MusicShown())
        pmnDirListClick(FForm.pmnSlideP);
    if (FForm.IsMaximised() && DirShown())
        ListBoxDir->viewport()->update();
}

// ---- List commands ---------------------------------------------------------------------------------

void TNavigator::SaveFolderList()
{
    if (frmPOption) {
        const std::string message = ListSaveMessage(frmPOption->SaveFolderListFile());
        if (!message.empty())
            FForm.ShowInformation(message);
    }
}

void TNavigator::SaveMusicList()
{
    if (frmPOption) {
        const std::string message = ListSaveMessage(frmPOption->SaveMusicListFile());
        if (!message.empty())
            FForm.ShowInformation(message);
    }
}

void TNavigator::RefreshSearch()
{
    if (FForm.SearchDlg && FForm.SearchDlg->isVisible())
        FForm.SearchDlg->RefreshFolderList();
}

void TNavigator::FolderListChanged()
{
    SaveFolderList();
    pmnDirListClick(nullptr);
    RefreshSearch();
}

void TNavigator::DeleteFolderEntry(int Index, QObject* Sender)
{
    QListWidget* folders = frmPOption->ListBox2;
    FForm.pmnNextDirClick(Sender);
    SetListBoxItemIndex(folders, Index);
    delete folders->takeItem(Index);
    SetListBoxItemIndex(folders, IndexAfterDelete(Index, folders->count()));
    FolderListChanged();
}

void TNavigator::MoveEntry(int Delta)
{
    if (!frmPOption)
        return;
    TfrmPhoto& f = FForm;
    if (DirShown()) {
        if (!MoveSelectedEntry(frmPOption->ListBox2, Delta))
            return;
        FolderListChanged();
        return;
    }
    if (MusicShown()) {
        QListWidget* list = frmPOption->ListBox1;
        const std::optional<std::pair<int, int>> moved = MoveSelectedEntry(list, Delta);
        if (!moved)
            return;
        const auto [i, to] = *moved;
        // The track to come and the tracks not drawn yet stay the same tracks.
        if (f.BGMIndex >= 0)
            f.BGMIndex = SwappedPosition(f.BGMIndex, i, to);
        SwapBagPositions(f.ListBoxBGMTmp, list->count(), i, to);
        frmPOption->MakeBGMNameList();
        SaveMusicList();
        FillSlideEntries();
        SelectRow(ListBoxSlide, to, false);
        ListBoxSlide->scrollTo(FSlideModel->index(to, 0));
        RepaintSlide();
    }
}

void TNavigator::pmnListMoveUpClick(QObject*)
{
    MoveEntry(-1);
}

void TNavigator::pmnListMoveDownClick(QObject*)
{
    MoveEntry(+1);
}

void TNavigator::pmnListDeleteClick(QObject*)
{
    if (!frmPOption || !DirShown())
        return;
    QListWidget* folders = frmPOption->ListBox2;
    if (FDirModel->rowCount() == 1) {
        FForm.ShowInformation("このフォルダの登録は削除できません。\r画像を表示するためフォルダが最低1つは必要です。");
        return;
    }
    const int index = ListBoxItemIndex(folders);
    if (index < 0 || index >= folders->count())
        return;
    DeleteFolderEntry(index, FForm.pmnListDelete);
}

void TNavigator::pmnListDeleteRepeatClick(QObject*)
{
    if (!frmPOption)
        return;
    TfrmPhoto& f = FForm;
    if (DirShown()) {
        RemoveRepeatedEntries(frmPOption->ListBox2);
        FolderListChanged();
        return;
    }
    if (MusicShown()) {
        QListWidget* list = frmPOption->ListBox1;
        const int index = RemoveRepeatedEntries(list);
        const int count = list->count();
        frmPOption->MakeBGMNameList();
        SaveMusicList();
        FillSlideEntries();
        if (f.MusicOrderOfOptions() == TMusicOrder::Random) {
            f.ListBoxBGMTmp.Clear();
            f.BGMIndex = DrawNextTrack(f.ListBoxBGMTmp, count, index, CurrentRandom());
        } else if (f.MusicOrderOfOptions() == TMusicOrder::ListOrder) {
            f.BGMIndex = NextInList(index, count);
        } else if (f.BGMIndex >= count) {
            f.BGMIndex = -1;
        }
        RepaintSlide();
    }
}

// ---- Sound mixer -----------------------------------------------------------------------------------

void TNavigator::pmnVolumeClick(QObject*)
{
    if (WindowBackend* windows = Svc().Windows)
        windows->SetTopmost(FForm, false);
    for (const std::string& program : SoundMixerPrograms()) {
        if (ProgramInstalled && ProgramInstalled(program)) {
            if (StartProgram && StartProgram(program))
                return;
        }
    }
    FForm.ShowInformation("音量を調節するミキサーが見つかりません。\r"
                          "pavucontrol などのミキサーをインストールすると、ここから開けます。");
}

} // namespace lumadesk
