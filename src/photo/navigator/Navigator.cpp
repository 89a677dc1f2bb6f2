#include "photo/navigator/Navigator.h"

#include "photo/navigator/FolderSearch.h"
#include "photo/Vanished.h"
#include "settings/StoredFonts.h"
#include "settings/OptionState.h"
#include "tools/organise/OrganiseRules.h"
#include "platform/FocusFrame.h"
#include "platform/LeftButtonChooses.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/TTimer.h"
#include "platform/TextColors.h"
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
#include <functional>
#include <utility>

namespace lumadesk {

namespace {

QColor ColorOfRef(TColorRef c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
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
    SetTextColor(pal, QPalette::Text, text, back);
    SetTextColor(pal, QPalette::WindowText, text, back);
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
        const TNavigatorHost& host = FNavigator.FHost;
        const TPhotoControlValues& v = host.ControlValues();
        const TPhotoFields& fields = host.Fields();
        const bool selected = option.state & QStyle::State_Selected;
        TSlideEntryPaint look;
        QColor text, back, selText, selBack;
        if (FMusic) {
            const TOptionState* options = host.Options();
            const int current = options ? ListBoxItemIndex(options->MusicListBox()) : -1;
            look = SlideEntryPaint(selected, index.row() == current, host.MusicPlayState(), FNavigator.FTitle);
            text = ColorOfRef(v.MnameLColor);
            back = ColorOfRef(v.LBSlideColor);
            selText = ColorOfRef(fields.FSelMnameColor);
            selBack = ColorOfRef(fields.FSelMnameBkColor);
        } else {
            look.Look = selected ? TSlideEntryLook::Selected : TSlideEntryLook::Plain;
            text = ColorOfRef(v.DnameColor);
            back = ColorOfRef(v.LBDirColor);
            selText = ColorOfRef(fields.FSelDnameColor);
            selBack = ColorOfRef(fields.FSelDnameBkColor);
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
        // The focused list frames its selected entry, however the focus came (the style would
        // draw it only after a key).
        if (selected && (option.state & QStyle::State_HasFocus))
            DrawFocusFrame(*p, option.rect, sel ? selText : text);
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
    TListMouse(TNavigator& navigator, TNavigatorHost& host, bool dirList, QObject* parent)
        : QObject(parent), FNavigator(navigator), FHost(host), FDirList(dirList)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            FHost.ScreenCursorDefault();
            if (FDirList)
                FNavigator.UpdateDirListExtent();
        }
        // A press on the entry already selected changes no selection, so it is taken here: while
        // organising, it reads the shown folder again.
        if (FDirList && event->type() == QEvent::MouseButtonPress && FHost.OrganiseChecked()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const QModelIndex at = FNavigator.ListBoxDir->indexAt(press->position().toPoint());
            if (press->button() == Qt::LeftButton && at.isValid() && at == FNavigator.ListBoxDir->currentIndex())
                FHost.ListBoxDirClick(at.row());
        }
        return false;
    }

private:
    TNavigator& FNavigator;
    TNavigatorHost& FHost;
    bool FDirList;
};

// A navigator list whose entry, chosen by a click or a key, is told to EntryChosen. A mouse
// event makes the clicked entry current before the view selects it; what the entry runs can put
// the list back on the shown entry (a folder none of whose pictures can be shown), so it runs
// once the view has finished with the event, and the view's own selection cannot undo it.
class TNavigatorList : public QListView {
public:
    using QListView::QListView;
    std::function<void(int Row)> EntryChosen;

    // The current entry moved to Row (not by the program's own selection).
    void CurrentMoved(int Row)
    {
        if (FInMouseEvent)
            FChosenByMouse = Row;
        else if (EntryChosen)
            EntryChosen(Row);
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (FInMouseEvent || (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick &&
                              t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
            return QListView::viewportEvent(event);
        FInMouseEvent = true;
        FChosenByMouse = -1;
        const bool handled = QListView::viewportEvent(event);
        FInMouseEvent = false;
        const int row = std::exchange(FChosenByMouse, -1);
        if (row >= 0 && EntryChosen)
            EntryChosen(row);
        return handled;
    }

private:
    bool FInMouseEvent = false;
    int FChosenByMouse = -1;
};

TNavigatorList* MakeList(QWidget* panel, const char* name, QStringListModel* model)
{
    auto* list = new TNavigatorList(panel);
    list->setObjectName(QString::fromUtf8(name));
    list->setModel(model);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    list->viewport()->setMouseTracking(true);
    list->setContextMenuPolicy(Qt::NoContextMenu);
    LeftButtonChooses(list);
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

TNavigator::TNavigator(TNavigatorHost& host, QWidget* area)
    : QObject(host.Window()), FHost(host), FArea(area)
{
    FDirModel = new QStringListModel(this);
    FSlideModel = new QStringListModel(this);

    pnlListBoxDir = MakePanel(area, "pnlListBoxDir");
    TNavigatorList* dirList = MakeList(pnlListBoxDir, "ListBoxDir", FDirModel);
    ListBoxDir = dirList;
    FDirDelegate = new TNavigatorDelegate(*this, false, this);
    ListBoxDir->setItemDelegate(FDirDelegate);

    pnlListBoxSlide = MakePanel(area, "pnlListBoxSlide");
    TNavigatorList* slideList = MakeList(pnlListBoxSlide, "ListBoxSlide", FSlideModel);
    ListBoxSlide = slideList;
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

    connect(sbtnBGMPlay, &QToolButton::clicked, this, [this] { FHost.MusicPauseClick(sbtnBGMPlay); });
    connect(sbtnBGMPause, &QToolButton::clicked, this, [this] { FHost.MusicPauseClick(sbtnBGMPause); });
    connect(sbtnBGMStop, &QToolButton::clicked, this, [this] { FHost.MusicStopClick(sbtnBGMStop); });
    connect(sbtnBGMNext, &QToolButton::clicked, this, [this] { FHost.NextMusicClick(sbtnBGMNext); });

    // A click, or a key that moves the selection, goes to the entry; the program's own
    // selections do not.
    dirList->EntryChosen = [this](int row) { FHost.ListBoxDirClick(row); };
    slideList->EntryChosen = [this](int row) { FHost.ListBoxSlideClick(row); };
    for (TNavigatorList* list : {dirList, slideList})
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, list](const QModelIndex& current) {
                    if (!FSyncing && current.isValid())
                        list->CurrentMoved(current.row());
                });

    ListBoxDir->viewport()->installEventFilter(new TListMouse(*this, host, true, this));
    ListBoxSlide->viewport()->installEventFilter(new TListMouse(*this, host, false, this));
    for (QWidget* panel : {static_cast<QWidget*>(pnlListBoxDir), static_cast<QWidget*>(pnlListBoxSlide),
                           static_cast<QWidget*>(pnlBGMBtn)})
        panel->installEventFilter(new TListMouse(*this, host, false, this));

    // The list menu and its keys while a list has the focus; right clicks open it.
    host.SetListMenu(ListBoxDir);
    host.SetListMenu(ListBoxSlide);
    for (QListView* list : {ListBoxDir, ListBoxSlide}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            FHost.PopupListMenu(list->viewport()->mapToGlobal(at), list);
        });
    }

    TimerName = new TTimer(this);
    TimerName->SetInterval(kTitleTickMs);
    TimerName->OnTimer = [this](QObject* Sender) { FHost.TimerNameTimer(Sender); };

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
    const TPhotoControlValues& v = FHost.ControlValues();
    ListBoxDir->setFont(QFontOf(v.DirFont));
    ListBoxSlide->setFont(QFontOf(v.SlideFont));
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
    return NavigatorPanels(FHost.MonitorBounds().size(), false).DirPanel.x();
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
    const TNavigatorPanels p = NavigatorPanels(FHost.MonitorBounds().size(), FHost.ThumbStripChecked());
    QRect dir = p.DirPanel;
    // A height asked for while the thumbnail strip shares the column lasts as long as the strip.
    if (FDirPanelHeight >= 0 && FHost.ThumbStripChecked())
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
    TNavigatorHost& f = FHost;
    if (f.NavigatorChecked()) {
        if (!f.IsMaximised())
            f.MaxModeClick(Sender);
        if (!(f.ThumbStripChecked() || f.OrganiseChecked()))
            f.DisplayPicture();
        if (f.IsMaximised() && f.SlideshowRunning()) {
            if (Options() && Options()->IsOn(TOptionSwitch::UseMusic)) {
                pmnMusicListClick(Sender);
            } else {
                pmnDirListClick(Sender);
                f.HideMusicListCommand();
            }
        } else if (f.IsMaximised()) {
            if (f.OriginalSizeMode())
                f.MaxModeClick(Sender);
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
    if (DirShown() && f.ThumbStripChecked())
        f.CloseThumbStrip(Sender);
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
    const std::vector<std::string> folders = Options() ? Options()->FolderList() : std::vector<std::string>();
    const bool wasSyncing = FSyncing;
    FSyncing = true;
    QStringList entries = ToQStrings(DirEntryTexts(folders));
    // While organising, the last entry stands for a shown folder that is not registered.
    if (FHost.OrganiseUnregisteredEntryListed())
        entries << QString::fromUtf8(kUnregisteredFolderEntry);
    FDirModel->setStringList(entries);
    FSyncing = wasSyncing;
}

void TNavigator::SelectCurrentFolder(bool ScrollTop)
{
    SelectRow(ListBoxDir, Options() ? ListBoxItemIndex(Options()->FolderListBox()) : -1, ScrollTop);
}

void TNavigator::SelectUnregisteredEntry()
{
    SelectRow(ListBoxDir, FDirModel->rowCount() - 1, true);
}

void TNavigator::pmnDirListClick(QObject* Sender)
{
    TNavigatorHost& f = FHost;
    if (!f.IsMaximised())
        return;
    if (f.SlideshowRunning()) {
        if (!f.NavigatorChecked())
            return;
        if (DirShown() && Sender == f.DirListCommand())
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
    if (!Options())
        return;
    QListWidget* folders = Options()->FolderListBox();
    // While organising, the shown folder's own entry reads it again.
    const bool organising = FHost.OrganiseChecked();
    if ((Index == ListBoxItemIndex(folders) && !organising) || Index < 0 || Index >= folders->count())
        return;
    const std::string folder = ListBoxItem(folders, Index);
    const TFolderScan scan = ScanFolder(folder);
    if (!scan.Exists) {
        SelectCurrentFolder(false); // nothing shows: the selection stays with the shown folder
        return;
    }
    if (FHost.OrganiseChecked()) {
        SetListBoxItemIndex(folders, Index);
        FHost.OrganiseShowFolderFromList(folder);
        return;
    }
    if (!scan.Readable) {
        SelectCurrentFolder(false);
        // A folder that cannot be read may come back (a mount, a permission): it stays registered.
        FHost.ShowInformation(UnreadableFolderText(folder));
        return;
    }
    if (scan.Names.empty()) {
        SetListBoxItemIndex(folders, Index); // the folder after it shows in its place
        DeleteFolderEntry(Index, ListBoxDir);
        FHost.ShowInformation("フォルダ、 \" " + folder + " \" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がないので表示できません。\r"
                              "フォルダリストの登録も削除しました。");
        return;
    }
    FHost.ShowFolderOfList(Index, folder, scan.Names, ListBoxDir);
}

// ---- The music navigator ---------------------------------------------------------------------------

void TNavigator::FillSlideEntries()
{
    if (!Options())
        return;
    if (static_cast<int>(Options()->BGMNameList().size()) != Options()->MusicListBox()->count())
        Options()->MakeBGMNameList();
    const bool wasSyncing = FSyncing;
    FSyncing = true;
    FSlideModel->setStringList(ToQStrings(Options()->BGMNameList()));
    FSyncing = wasSyncing;
    SelectRow(ListBoxSlide, ListBoxItemIndex(Options()->MusicListBox()), false);
}

void TNavigator::pmnMusicListClick(QObject* Sender)
{
    TNavigatorHost& f = FHost;
    if (!f.SlideshowRunning() || !Options() || !Options()->IsOn(TOptionSwitch::UseMusic) || !f.IsMaximised() ||
        !f.NavigatorChecked() || MusicShown())
        return;
    if (DirShown())
        pnlListBoxDir->hide();
    ApplyLook();
    FillSlideEntries();
    LayoutNavigatorLists();
    const TPlayState state = f.MusicPlayState();
    SetButtons(state);
    Label9->setText(f.MusicStateText());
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
    const int row = Options() ? ListBoxItemIndex(Options()->MusicListBox()) : -1;
    if (row < 0 || row >= FSlideModel->rowCount())
        return 0;
    return QFontMetrics(ListBoxSlide->font()).horizontalAdvance(FSlideModel->index(row, 0).data().toString());
}

void TNavigator::TimerNameTimer(QObject*)
{
    TTitleTickInput in;
    in.Slideshow = FHost.SlideshowRunning();
    in.MusicPanelShown = MusicShown();
    in.Scrolling = FHost.TitleScrollChecked();
    in.Paused = FHost.MusicPlayState() == TPlayState::Paused;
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
    if (FHost.TitleScrollChecked()) {
        TimerName->SetEnabled(true);
    } else {
        FTitle.TitleScrollOffset = 0;
        RepaintSlide();
    }
}

void TNavigator::ListBoxSlideClick(int Index)
{
    TNavigatorHost& f = FHost;
    if (!Options())
        return;
    QListWidget* music = Options()->MusicListBox();
    const int before = ListBoxItemIndex(music);
    if (Index == before || Index < 0 || Index >= music->count())
        return;
    const std::string beforePath = f.MusicFile();
    SetListBoxItemIndex(music, Index);
    f.MusicFile() = ListBoxItem(music, Index);
    if (!f.PlayMusicFile()) {
        SetListBoxItemIndex(music, before);
        SelectRow(ListBoxSlide, before, false);
        f.MusicFile() = beforePath;
        return;
    }
    f.UpdateLabels(ListBoxSlide);
    f.StartMusicTimer();
    if (f.TitleScrollChecked())
        TimerName->SetEnabled(true);
    const int count = music->count();
    if (f.MusicOrder() == TMusicOrder::ListOrder) {
        f.NextTrack() = NextInList(Index, count);
    } else if (f.MusicOrder() == TMusicOrder::Random && (f.NextTrack() == Index || f.NextTrack() < 0)) {
        // The track drawn to come next is the one just chosen: draw another, so it does not
        // play twice in a row.
        f.NextTrack() = DrawNextTrack(f.TrackBag(), count, Index, CurrentRandom());
    }
    FTitle.TitleScrollOffset = 0;
    SelectRow(ListBoxSlide, Index, true);
    RepaintSlide();
    f.ShowMusicState();
}

// ---- Slideshow start and stop ----------------------------------------------------------------------

void TNavigator::SlideshowStarted()
{
    if (FHost.IsMaximised() && DirShown() && Options() && Options()->IsOn(TOptionSwitch::UseMusic))
        pmnMusicListClick(FHost.SlideshowCommand());
}

void TNavigator::SlideshowStopped()
{
    TimerName->SetEnabled(false);
    FTitle.TitleScrollOffset = 0;
    if (MusicShown())
        pmnDirListClick(FHost.SlideshowCommand());
    if (FHost.IsMaximised() && DirShown())
        ListBoxDir->viewport()->update();
}

// ---- List commands ---------------------------------------------------------------------------------

void TNavigator::SaveFolderList()
{
    if (Options()) {
        const std::string message = ListSaveMessage(Options()->SaveFolderListFile());
        if (!message.empty())
            FHost.ShowInformation(message);
    }
}

void TNavigator::SaveMusicList()
{
    if (Options()) {
        const std::string message = ListSaveMessage(Options()->SaveMusicListFile());
        if (!message.empty())
            FHost.ShowInformation(message);
    }
}

void TNavigator::RefreshSearch()
{
    FHost.RefreshSearch();
}

void TNavigator::FolderListChanged()
{
    SaveFolderList();
    pmnDirListClick(nullptr);
    RefreshSearch();
}

void TNavigator::DeleteFolderEntry(int Index, QObject* Sender)
{
    QListWidget* folders = Options()->FolderListBox();
    FHost.NextDirClick(Sender);
    SetListBoxItemIndex(folders, Index);
    delete folders->takeItem(Index);
    SetListBoxItemIndex(folders, IndexAfterDelete(Index, folders->count()));
    FolderListChanged();
}

void TNavigator::MoveEntry(int Delta)
{
    if (!Options())
        return;
    TNavigatorHost& f = FHost;
    if (DirShown()) {
        if (!MoveSelectedEntry(Options()->FolderListBox(), Delta))
            return;
        FolderListChanged();
        return;
    }
    if (MusicShown()) {
        QListWidget* list = Options()->MusicListBox();
        const std::optional<std::pair<int, int>> moved = MoveSelectedEntry(list, Delta);
        if (!moved)
            return;
        const auto [i, to] = *moved;
        // The track to come and the tracks not drawn yet stay the same tracks.
        if (f.NextTrack() >= 0)
            f.NextTrack() = SwappedPosition(f.NextTrack(), i, to);
        SwapBagPositions(f.TrackBag(), list->count(), i, to);
        Options()->MakeBGMNameList();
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
    if (!Options() || !DirShown())
        return;
    QListWidget* folders = Options()->FolderListBox();
    if (FDirModel->rowCount() == 1) {
        FHost.ShowInformation("このフォルダの登録は削除できません。\r画像を表示するためフォルダが最低1つは必要です。");
        return;
    }
    const int index = ListBoxItemIndex(folders);
    if (index < 0 || index >= folders->count())
        return;
    DeleteFolderEntry(index, FHost.ListDeleteCommand());
}

void TNavigator::pmnListDeleteRepeatClick(QObject*)
{
    if (!Options())
        return;
    TNavigatorHost& f = FHost;
    if (DirShown()) {
        RemoveRepeatedEntries(Options()->FolderListBox());
        FolderListChanged();
        return;
    }
    if (MusicShown()) {
        QListWidget* list = Options()->MusicListBox();
        const int index = RemoveRepeatedEntries(list);
        const int count = list->count();
        Options()->MakeBGMNameList();
        SaveMusicList();
        FillSlideEntries();
        if (f.MusicOrder() == TMusicOrder::Random) {
            f.TrackBag().Clear();
            f.NextTrack() = DrawNextTrack(f.TrackBag(), count, index, CurrentRandom());
        } else if (f.MusicOrder() == TMusicOrder::ListOrder) {
            f.NextTrack() = NextInList(index, count);
        } else if (f.NextTrack() >= count) {
            f.NextTrack() = -1;
        }
        RepaintSlide();
    }
}

// ---- Sound mixer -----------------------------------------------------------------------------------

void TNavigator::pmnVolumeClick(QObject*)
{
    if (WindowBackend* windows = Svc().Windows)
        windows->SetTopmost(*FHost.Window(), false);
    for (const std::string& program : SoundMixerPrograms()) {
        if (ProgramInstalled && ProgramInstalled(program)) {
            if (StartProgram && StartProgram(program))
                return;
        }
    }
    FHost.ShowInformation("音量を調節するミキサーが見つかりません。\r"
                          "pavucontrol などのミキサーをインストールすると、ここから開けます。");
}

} // namespace lumadesk
