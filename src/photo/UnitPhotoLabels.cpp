// The information labels of the main window: which show in the current display mode, what they
// say, where they sit, the panels that stand in for them while the picture is painted by a GIF
// animation or a fade, the label menu commands and the clock.
#include "photo/UnitPhoto.h"

#include "photo/navigator/Navigator.h"
#include "photo/navigator/SearchDlg.h"

#include "photo/PictureSurface.h"
#include "photo/ProgramStart.h"
#include "settings/StoredFonts.h"
#include "settings/SettingKeys.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTextDocument>
#include <filesystem>

namespace lumadesk {

namespace {

using C = TPhotoControlValues;

// Everything the window keeps per label, in label order.
struct TLabelParts {
    const char* LabelName;
    const char* PanelName;
    QLabel* TfrmPhoto::*Label;
    QLabel* TfrmPhoto::*Panel;
    TMenuItem* TPhotoMenus::*Item;
    void (TfrmPhoto::*Handler)(QObject*);
    TFontSpec C::*Font;
    TColorRef C::*Color;
    TColorRef C::*Back;
    const char* FixedHint; // nullptr: the hint comes with the text
};

const TLabelParts kLabelParts[kLabelCount] = {
    {"lblGName", "pnlGName", &TfrmPhoto::lblGName, &TfrmPhoto::pnlGName, &TPhotoMenus::pmnNameP,
     &TfrmPhoto::pmnNamePClick, &C::GNameFont, &C::GnameColor, &C::GnameBkColor, nullptr},
    {"lblNum", "pnlNum", &TfrmPhoto::lblNum, &TfrmPhoto::pnlNum, &TPhotoMenus::pmnNum, &TfrmPhoto::pmnNumClick,
     &C::NumFont, &C::NumColor, &C::NumBkColor, "画像枚数"},
    {"lblDate", "pnlDate", &TfrmPhoto::lblDate, &TfrmPhoto::pnlDate, &TPhotoMenus::pmnDate,
     &TfrmPhoto::pmnDateClick, &C::DateFont, &C::DateColor, &C::DateBkColor, nullptr},
    {"lblBGM", "pnlBGM", &TfrmPhoto::lblBGM, &TfrmPhoto::pnlBGM, &TPhotoMenus::pmnNameMusic,
     &TfrmPhoto::pmnNameMusicClick, &C::BGMFont, &C::MnamePColor, &C::MnamePBkColor, nullptr},
    {"lblState", "pnlState", &TfrmPhoto::lblState, &TfrmPhoto::pnlState, &TPhotoMenus::pmnState,
     &TfrmPhoto::pmnStateClick, &C::StateFont, &C::MstateColor, &C::MstateBkColor, "再生状態"},
    {"lblClock", "pnlClock", &TfrmPhoto::lblClock, &TfrmPhoto::pnlClock, &TPhotoMenus::pmnClockP,
     &TfrmPhoto::pmnClockPClick, &C::ClockFont, &C::ClockColor, &C::ClockBkColor, "時刻"},
};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QColor ColorOf(TColorRef c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Names, tags and dates are plain text, in the label and in its hint alike. A hint is one line:
// wrapped, a Japanese name would break between any two of its characters.
void SetHint(QLabel* label, const std::string& hint)
{
    label->setToolTip(hint.empty() ? QString()
                                   : QStringLiteral("<p style='white-space:pre'>") + Q(hint).toHtmlEscaped() +
                                         QStringLiteral("</p>"));
}

QLabel* MakeLabel(QWidget* parent, const char* name, bool panel)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(panel);
    label->hide();
    return label;
}

void SetColors(QLabel* label, const QColor& text, const QColor& back, bool opaque)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, back);
    if (pal != label->palette())
        label->setPalette(pal);
    if (label->autoFillBackground() != opaque)
        label->setAutoFillBackground(opaque);
}

void SetFont(QLabel* label, const QFont& font)
{
    if (label->font() != font)
        label->setFont(font);
}

TListPosition PositionOf(const QListWidget* list)
{
    return {ListBoxItemIndex(list), list->count()};
}

// Measures in each label's own font.
class TLabelFontMeasurer : public TTextMeasurer {
public:
    explicit TLabelFontMeasurer(const TfrmPhoto& form) : form_(form) {}
    TTextSize Measure(int label, const std::string& text) const override
    {
        const QFontMetrics metrics((form_.*kLabelParts[label].Label)->font());
        return {metrics.horizontalAdvance(Q(text)), metrics.height()};
    }

private:
    const TfrmPhoto& form_;
};

// Anchors the labels and panels to the right and bottom edges of the area they float over.
class TLabelAnchor : public QObject {
public:
    static constexpr const char* kName = "LabelAnchor";

    TLabelAnchor(TfrmPhoto& form, QWidget* area) : QObject(area), form_(form)
    {
        setObjectName(QString::fromUtf8(kName));
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->oldSize().isValid()) {
                const QPoint shift(resize->size().width() - resize->oldSize().width(),
                                   resize->size().height() - resize->oldSize().height());
                for (const TLabelParts& parts : kLabelParts)
                    for (QLabel* label : {form_.*parts.Label, form_.*parts.Panel})
                        label->move(label->pos() + shift);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TfrmPhoto& form_;
};

// While a GIF animation or a full-screen fade paints the picture, opaque panels stand in for the
// labels.
bool PanelsStandIn(const TfrmPhoto& form, const TLabelContext& context)
{
    return context.GifAnimating || (context.Slideshow && form.FChangeImageStyle == 1 && context.Maximised);
}

QTime LocalTimeNow()
{
    return Svc().Time ? Svc().Time->LocalNow().time() : QTime::currentTime();
}

bool IsPictureLabel(int label)
{
    return label == lkName || label == lkCount || label == lkDate;
}


} // namespace

void TfrmPhoto::CreateLabels()
{
    for (const TLabelParts& parts : kLabelParts) {
        this->*parts.Label = MakeLabel(this, parts.LabelName, false);
        if (parts.FixedHint)
            SetHint(this->*parts.Label, parts.FixedHint);
    }
    for (const TLabelParts& parts : kLabelParts)
        this->*parts.Panel = MakeLabel(this, parts.PanelName, true);
    new TLabelAnchor(*this, this);

    TimerClock = new TTimer(this);
    TimerClock->SetInterval(100);
    TimerClock->OnTimer = [this](QObject* Sender) { TimerClockTimer(Sender); };

    for (const TLabelParts& parts : kLabelParts)
        (this->*parts.Item)->OnClick = [this, handler = parts.Handler](QObject* Sender) { (this->*handler)(Sender); };
    pmnLabelAllShow->OnClick = [this](QObject* Sender) { pmnLabelAllShowClick(Sender); };
    pmnLabelAllHide->OnClick = [this](QObject* Sender) { pmnLabelAllHideClick(Sender); };

    FLabelTagLookup = MediaTagLookup();

    // The first updates come before the start-up check of the lists, while the folder list may
    // still change: their folder number is the one the options dialog stored last. Read once here
    // so that no update touches the disk.
    IniFile ini;
    if (ini.Load(FPaths.SettingsFile())) {
        const TStoredListPosition stored = ReadStoredFolderPosition(ini);
        FStartFolderNumber.Count = stored.Count;
        FStartFolderNumber.Index = stored.Index;
    }
}

void TfrmPhoto::AttachLabels(QWidget* area)
{
    QWidget* previous = lblGName->parentWidget();
    if (area == previous)
        return;
    delete previous->findChild<QObject*>(QString::fromUtf8(TLabelAnchor::kName), Qt::FindDirectChildrenOnly);
    for (const TLabelParts& parts : kLabelParts)
        for (QLabel* label : {this->*parts.Label, this->*parts.Panel}) {
            const bool hidden = label->isHidden();
            label->setParent(area);
            label->setVisible(!hidden);
            label->raise();
        }
    new TLabelAnchor(*this, area);
}

TLabelContext TfrmPhoto::LabelContext() const
{
    // Full screen and actual size, the navigator's list panels and the thumbnail strip's layout,
    // the GIF painter and the music player's mode are read here as the window gets them; until
    // then they keep the context's defaults.
    TLabelContext context;
    context.Slideshow = TimerP && TimerP->Enabled();
    context.Maximised = IsMaximised();
    context.GifAnimating = FGifAnimating;
    context.Navigator = pmnNaviP->Checked();
    if (FNavigator) {
        context.DirListShown = FNavigator->DirShown();
        context.MusicListShown = FNavigator->MusicShown();
        context.DirListWidth = FNavigator->pnlListBoxDir->width();
        context.DirListLeft = FNavigator->pnlListBoxDir->x();
        context.MusicListWidth = FNavigator->pnlListBoxSlide->width();
    }
    context.ThumbLayout = FThumbLayout;
    context.ThumbStrip = pmnThumb->Checked();
    // The count numbers the picture on screen, also after a step onto one that could not be
    // shown left the list's selection on that one.
    context.Pictures = {FileListBox1.IndexOfPath(FGFile), FileListBox1.Count()};
    context.PicturesInBag = ListBoxTmp.Count();
    context.PlayState = MusicPlayState();
    const QRect client = LabelClientRect();
    context.ClientWidth = client.width();
    context.ClientHeight = client.height();
    return context;
}

QRect TfrmPhoto::LabelClientRect() const
{
    const QWidget* area = lblGName->parentWidget();
    if (area == ScrollBox1)
        return ScrollBox1->ClientRect();
    return area->rect();
}

void TfrmPhoto::UpdateLabels(QObject* Sender)
{
    const TLabelContext context = LabelContext();
    const TLabelMode mode = ResolveLabelMode(context);

    std::array<bool, kLabelCount> checks {};
    for (int label = 0; label < kLabelCount; ++label)
        checks[label] = (this->*kLabelParts[label].Item)->Checked();
    checks = LabelChecksFor(*this, mode, checks);
    for (int label = 0; label < kLabelCount; ++label)
        (this->*kLabelParts[label].Item)->SetChecked(checks[label]);
    FCurrentFNFlag = this->*NameFileFlag(mode).Field ? 1 : 0;

    // Fonts and colours as the settings and the options dialog left them.
    for (const TLabelParts& parts : kLabelParts) {
        QLabel* label = this->*parts.Label;
        SetFont(label, QFontOf(FControlValues.*parts.Font));
        SetColors(label, ColorOf(FControlValues.*parts.Color), ColorOf(FControlValues.*parts.Back), FUseLabelBk);
    }

    const bool musicShows = context.Slideshow && Options() && Options()->IsOn(TOptionSwitch::UseMusic);
    TLabelLayoutInput input;
    input.Area = LabelArea(context, FLabelStandMargin, FLabelMaxMargin);
    input.Corner = FLabelPos;
    input.StripLayout1 = StripLayout1(context);
    input.DirListLeft = context.DirListLeft;
    input.PlayTime = FPlayTimeText;
    FLabelPlayTimeLength = FPlayTimeText.size();
    for (int label = 0; label < kLabelCount; ++label) {
        const bool musicLabel = label == lkMusic || label == lkState;
        // The name, count and date tell of the picture on screen: with none they are not shown.
        if (!checks[label] || (musicLabel && !musicShows) || (IsPictureLabel(label) && FGFile.empty()))
            continue;
        TLabelText text;
        switch (label) {
        case lkName: {
            const TListPosition folders =
                FListsChecked && Options() ? PositionOf(Options()->FolderListBox()) : FStartFolderNumber;
            text = NameLabelText(FGFile, FCurrentFNFlag == 1, FMark, FIndex, folders);
            break;
        }
        case lkCount: {
            const bool folderChange =
                Sender && (Sender == pmnNextDir || Sender == pmnLastDir || Sender == pmnSlideP ||
                           (FNavigator && Sender == FNavigator->ListBoxDir) ||
                           (SearchDlg && Sender == SearchDlg));
            text.Text = CountLabelText({context.Pictures, FSlideRandom && context.Slideshow, folderChange,
                                        context.PicturesInBag, pmnLSaverMode->Checked() && context.Slideshow});
            break;
        }
        case lkDate:
            text = FLabelDate.Text(FGFile, FTime, FLabelDateTaken, FLabelFileDate);
            break;
        case lkMusic:
            text = MusicLabelText(FMFile, FMark, FIndex, PositionOf(Options()->MusicListBox()), FTagIdx, FLabelTagLookup);
            break;
        case lkState:
            text.Text = StateLabelText(context.PlayState, Options()->IsOn(TOptionSwitch::MusicInRandomOrder));
            break;
        case lkClock:
            text.Text = ClockLabelText(LocalTimeNow());
            if (!TimerClock->Enabled())
                TimerClock->SetEnabled(true);
            break;
        }
        QLabel* shown = this->*kLabelParts[label].Label;
        shown->setText(Q(text.Text));
        if (!kLabelParts[label].FixedHint)
            SetHint(shown, text.Hint);
        input.Texts[label] = text.Text;
    }

    // The layout is in the client area's coordinates; the labels hang on the picture area.
    const QPoint origin = LabelClientRect().topLeft();
    TLabelRects previous;
    for (int label = 0; label < kLabelCount; ++label) {
        const QRect bounds = (this->*kLabelParts[label].Label)->geometry().translated(-origin);
        previous[label] = {bounds.x(), bounds.y(), bounds.width(), bounds.height(), false};
    }
    const TLabelFontMeasurer measurer(*this);
    FLabelRects = LayoutLabels(input, previous, measurer);
    for (int label = 0; label < kLabelCount; ++label) {
        QLabel* target = this->*kLabelParts[label].Label;
        const TLabelRect& r = FLabelRects[label];
        // A text cut to its label keeps its start: centred, it would lose both ends.
        if (r.Visible && input.Texts[label])
            target->setText(Q(FitLabelText(label, *input.Texts[label], r.Width, measurer)));
        target->setGeometry(QRect(r.Left, r.Top, r.Width, r.Height).translated(origin));
        target->setVisible(r.Visible);
        if (r.Visible)
            target->raise();
    }
    UpdateLabelPanels();
}

void TfrmPhoto::UpdateLabelPanels()
{
    const bool standIn = PanelsStandIn(*this, LabelContext());
    for (int label = 0; label < kLabelCount; ++label) {
        const TLabelParts& parts = kLabelParts[label];
        QLabel* source = this->*parts.Label;
        QLabel* panel = this->*parts.Panel;
        if (!standIn) {
            panel->hide();
            continue;
        }
        SetFont(panel, source->font());
        const QColor back = ColorOf(FUseLabelBk ? FControlValues.*parts.Back : FBkMaxColor);
        SetColors(panel, ColorOf(FControlValues.*parts.Color), back, true);
        panel->setText(source->text());
        panel->setGeometry(source->geometry());
        panel->setVisible(FLabelRects[label].Visible);
        if (FLabelRects[label].Visible)
            panel->raise();
        source->hide();
    }
}

void TfrmPhoto::ShowLabelsOverPicture()
{
    const bool standIn = PanelsStandIn(*this, LabelContext());
    for (int label = 0; label < kLabelCount; ++label) {
        if (!FLabelRects[label].Visible)
            continue;
        QLabel* shown = standIn ? this->*kLabelParts[label].Panel : this->*kLabelParts[label].Label;
        shown->show();
        shown->raise();
    }
}

void TfrmPhoto::ComposeLabelTexts()
{
    const TListPosition folders = Options() ? PositionOf(Options()->FolderListBox()) : FStartFolderNumber;
    const bool showFileName = FCurrentFNFlag == 1;
    const TLabelContext context = LabelContext();

    FLabelTexts[lkName] = NameLabelText(FGFile, showFileName, FMark, FIndex, folders).Text;
    FLabelTexts[lkCount] = CountLabelText({context.Pictures});
    FLabelTexts[lkDate] = FLabelDate.Text(FGFile, FTime, FLabelDateTaken, FLabelFileDate).Text;
    std::error_code ec;
    const bool musicNamed = Options() && Options()->IsOn(TOptionSwitch::UseMusic) && !FMFile.empty() &&
                            std::filesystem::is_regular_file(std::filesystem::path(FMFile), ec);
    if (musicNamed)
        FLabelTexts[lkMusic] =
            MusicLabelText(FMFile, FMark, FIndex, PositionOf(Options()->MusicListBox()), FTagIdx, FLabelTagLookup).Text;
    else
        FLabelTexts[lkMusic] = SampleMusicText(FMark, FIndex, showFileName, folders);
    FLabelTexts[lkState] = StateLabelText(TPlayState::Stopped, false);
    FLabelTexts[lkClock] = ClockLabelText(LocalTimeNow());
}

void TfrmPhoto::TimerClockTimer(QObject* Sender)
{
    const QString text = Q(ClockLabelText(LocalTimeNow()));
    if (lblClock->text() != text)
        lblClock->setText(text);
    if (PanelsStandIn(*this, LabelContext()) && pnlClock->text() != text)
        pnlClock->setText(text);
}

// ---- Label menu --------------------------------------------------------------------------------
// Each item has flipped its own check when its command runs; the command stores the new state as
// the current display mode's flag, keeps the options dialog's box of that flag in step and lays
// the labels out again.

namespace {

void LabelMenuCommand(TfrmPhoto& form, int label, QObject* Sender)
{
    TMenuItem* item = form.*kLabelParts[label].Item;
    if (IsPictureLabel(label) && form.FGFile.empty()) {
        // Nothing to label: the setting stays, and so does its check.
        item->SetChecked(!item->Checked());
        return;
    }
    if (const TLabelFlag* flag = FindLabelFlag(ResolveLabelMode(form.LabelContext()), label)) {
        form.*(flag->Field) = item->Checked();
        if (TOptionState* options = form.Options())
            options->SetLabelCheck(flag->Key, item->Checked());
    }
    form.UpdateLabels(Sender);
}

void AllLabelsCommand(TfrmPhoto& form, bool show, QObject* Sender)
{
    const TLabelMode mode = ResolveLabelMode(form.LabelContext());
    for (int label = 0; label < kLabelCount; ++label) {
        (form.*kLabelParts[label].Item)->SetChecked(show);
        // The options dialog takes its boxes from the flags when it is shown next.
        if (const TLabelFlag* flag = FindLabelFlag(mode, label))
            form.*(flag->Field) = show;
    }
    form.UpdateLabels(Sender);
}

} // namespace

void TfrmPhoto::pmnNamePClick(QObject* Sender)
{
    LabelMenuCommand(*this, lkName, Sender);
}

void TfrmPhoto::pmnNumClick(QObject* Sender)
{
    LabelMenuCommand(*this, lkCount, Sender);
}

void TfrmPhoto::pmnDateClick(QObject* Sender)
{
    LabelMenuCommand(*this, lkDate, Sender);
}

void TfrmPhoto::pmnNameMusicClick(QObject* Sender)
{
    LabelMenuCommand(*this, lkMusic, Sender);
}

void TfrmPhoto::pmnStateClick(QObject* Sender)
{
    LabelMenuCommand(*this, lkState, Sender);
}

void TfrmPhoto::pmnClockPClick(QObject* Sender)
{
    LabelMenuCommand(*this, lkClock, Sender);
}

void TfrmPhoto::pmnLabelAllShowClick(QObject* Sender)
{
    AllLabelsCommand(*this, true, Sender);
}

void TfrmPhoto::pmnLabelAllHideClick(QObject* Sender)
{
    AllLabelsCommand(*this, false, Sender);
}

} // namespace lumadesk
