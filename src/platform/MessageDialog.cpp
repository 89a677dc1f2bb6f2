#include "platform/MessageDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumadesk {

namespace {

QStyle::StandardPixmap IconFor(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information: return QStyle::SP_MessageBoxInformation;
    case MsgKind::Confirmation: return QStyle::SP_MessageBoxQuestion;
    case MsgKind::Warning: return QStyle::SP_MessageBoxWarning;
    case MsgKind::Error: return QStyle::SP_MessageBoxCritical;
    case MsgKind::Plain: break;
    }
    return QStyle::SP_CustomBase; // no icon
}

// Room left for the window manager's frame and title bar, which are not known before the box
// shows.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;

// The monitor the box will show on: its parent's, else the one under the pointer.
QScreen* ScreenFor(const QWidget* parent)
{
    if (parent && parent->screen())
        return parent->screen();
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    return QGuiApplication::primaryScreen();
}

// The size of the text laid out at the given width (-1: unwrapped).
QSizeF LaidOut(QTextDocument& doc, qreal width)
{
    doc.setTextWidth(width);
    return doc.documentLayout()->documentSize();
}

// The width the text wraps at: its unwrapped width, so that each of its lines (a sentence the
// text breaks on purpose) stays whole, but no wider than the room the work area leaves beside
// the icon and the margins.
int TextWidth(int NaturalWidth, int AvailableWidth)
{
    return std::max(1, std::min(NaturalWidth, AvailableWidth));
}

} // namespace

MessageDialog::MessageDialog(const MessageBoxSpec& box, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromStdString(box.Caption));
    setModal(true);

    auto* body = new QHBoxLayout;
    int chromeWidth = 0; // the box's width besides the text
    const QStyle::StandardPixmap icon = IconFor(box.Kind);
    if (icon != QStyle::SP_CustomBase) {
        auto* iconLabel = new QLabel(this);
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(extent, extent));
        iconLabel->setAlignment(Qt::AlignTop);
        body->addWidget(iconLabel);
        chromeWidth += extent + style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::Label, Qt::Horizontal);
    }
    // Texts carry file names: never rich text, "&" literally. A read-only text view rather than
    // a label, because a label wraps only between words and a long path has none.
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("MessageText"));
    text_->setReadOnly(true);
    text_->setAcceptRichText(false);
    text_->setFrameShape(QFrame::NoFrame);
    text_->viewport()->setAutoFillBackground(false); // the box's own background, as a label
    text_->setFocusPolicy(Qt::ClickFocus);           // Enter stays with the buttons
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    text_->document()->setDocumentMargin(0);
    text_->setPlainText(QString::fromStdString(DisplayText(box.Text)));
    body->addWidget(text_, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body);
    outer->addLayout(row);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    const QMargins margins = outer->contentsMargins();
    chromeWidth += margins.left() + margins.right() + kFrameAllowanceWidth;

    switch (box.Buttons) {
    case MsgButtons::OK: AddButton(kButtonOK, MsgResult::OK); break;
    case MsgButtons::OKCancel:
        AddButton(kButtonOK, MsgResult::OK);
        AddButton(kButtonCancel, MsgResult::Cancel);
        break;
    case MsgButtons::YesNo:
        AddButton(kButtonYes, MsgResult::Yes);
        AddButton(kButtonNo, MsgResult::No);
        break;
    }
    for (QPushButton* b : buttons_)
        row->addWidget(b);
    row->addStretch(1);
    // The box opens with the focus on its first button, or on the second when the box asks for
    // it (No where Yes removes or replaces something). Enter and Space press the button that has
    // the focus: Tab moves it, and the default follows.
    QPushButton* preset = box.DefaultSecond && buttons_.size() > 1 ? buttons_[1] : buttons_.front();
    preset->setDefault(true);
    preset->setFocus();
    FitText(chromeWidth);
}

void MessageDialog::FitText(int chromeWidth)
{
    const QRect area = ScreenFor(parentWidget())->availableGeometry();
    QTextDocument doc;
    doc.setDefaultFont(text_->font());
    doc.setDocumentMargin(0);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(wrap);
    doc.setPlainText(text_->toPlainText());

    const int natural = int(std::ceil(LaidOut(doc, -1).width()));
    int width = TextWidth(natural, area.width() - chromeWidth);
    int height = int(std::ceil(LaidOut(doc, width).height()));

    // Height besides the text: the margins, the button row and the title bar.
    const QMargins margins = layout()->contentsMargins();
    const int buttonsHeight = buttons_.front()->sizeHint().height();
    const int room = area.height() - margins.top() - margins.bottom() - layout()->spacing() - buttonsHeight -
                     kFrameAllowanceHeight;
    int scrollBar = 0;
    if (height > room) {
        // Too tall for the monitor: the text scrolls, and its scroll bar takes from its width.
        scrollBar = text_->verticalScrollBar()->sizeHint().width();
        width = TextWidth(natural, area.width() - chromeWidth - scrollBar);
        height = std::max(1, room);
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    text_->setLineWrapColumnOrWidth(width);
    text_->setFixedSize(width + scrollBar, height);
}

void MessageDialog::AddButton(const char* caption, MsgResult result)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    // A focused button takes Enter itself (and becomes the default while it has the focus);
    // without this, Enter went to the box's first default whichever button had the focus.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, [this, result] {
        answer_ = result;
        accept();
    });
    buttons_.push_back(button);
}

QWidget* QtMessageService::Owner(bool MainFirst) const
{
    QWidget* main = NoticeOwner() && NoticeOwner()->isVisible() ? NoticeOwner() : nullptr;
    QWidget* active = QApplication::activeWindow();
    return MainFirst && main ? main : active ? active : main;
}

MsgResult QtMessageService::DoShow(const MessageBoxSpec& box)
{
    QWidget* owner = Owner(false);
    MessageDialog dialog(box, owner);
    // Nothing of the program to stand over (a box before the main window shows): the box would
    // open under whatever is on top, a full-screen window above all, and wait there unseen.
    if (!owner)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Over a window without the keyboard, the box asks for it: it waits for an answer.
    if (!owner || owner != QApplication::activeWindow()) {
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    }
    dialog.exec();
    return dialog.Answer();
}

void CloseModalWindowsForEnd()
{
    // Each window rejected hides, and the one below it becomes the active modal widget; the
    // count only guards against a window that refuses to go.
    for (int open = 0; open < 16; ++open) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* box = qobject_cast<MessageDialog*>(modal))
            std::fprintf(stderr, "%s: %s\n", box->windowTitle().toUtf8().constData(),
                         box->TextView()->toPlainText().toUtf8().constData());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void QtMessageService::DoNotice(const MessageBoxSpec& box, bool TakesKeyboard)
{
    // One notice window: what it says now (the earlier notices with it) shows where it stood.
    const bool replacing = notice_ && notice_->isVisible();
    const QPoint at = replacing ? notice_->pos() : QPoint();
    DoCloseNotice();
    // Tied to the window it tells about, so that the window manager stacks it above that
    // window, a full-screen one too, even when the window has not got the keyboard back yet
    // (right after it went full screen); tied to nothing, it was placed under the show.
    auto* dialog = new MessageDialog(box, Owner(true));
    notice_ = dialog;
    if (replacing) {
        // It may have grown: still all on the work area.
        const QRect area = dialog->screen()->availableGeometry();
        const QSize size = dialog->sizeHint() + QSize(kFrameAllowanceWidth, kFrameAllowanceHeight);
        dialog->move(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                     std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over a full-screen window that stays on top itself.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->setModal(false);
    // It waits for nobody: the keyboard stays with the window under it, where Tab still stops a
    // show and the arrows still step. One to read has the keyboard, as nothing runs below it.
    dialog->setAttribute(Qt::WA_ShowWithoutActivating, !TakesKeyboard);
    dialog->show();
    if (TakesKeyboard) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void QtMessageService::DoCloseNotice()
{
    if (notice_)
        notice_->close();
}

} // namespace lumadesk
