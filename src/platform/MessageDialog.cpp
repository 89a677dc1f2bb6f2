#include "platform/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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

} // namespace

MessageDialog::MessageDialog(const MessageBoxSpec& box, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromStdString(box.Caption));
    setModal(true);

    auto* body = new QHBoxLayout;
    const QStyle::StandardPixmap icon = IconFor(box.Kind);
    if (icon != QStyle::SP_CustomBase) {
        auto* iconLabel = new QLabel(this);
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(extent, extent));
        iconLabel->setAlignment(Qt::AlignTop);
        body->addWidget(iconLabel);
    }
    // Texts carry file names: never rich text, "&" literally.
    text_ = new QLabel(QString::fromStdString(DisplayText(box.Text)), this);
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->addWidget(text_, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body);
    outer->addLayout(row);
    outer->setSizeConstraint(QLayout::SetFixedSize);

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
    // Enter answers with the first button, as the platform's boxes did, unless the box asks
    // for the second.
    QPushButton* preset = box.DefaultSecond && buttons_.size() > 1 ? buttons_[1] : buttons_.front();
    preset->setDefault(true);
    preset->setFocus();
}

void MessageDialog::AddButton(const char* caption, MsgResult result)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, result] {
        answer_ = result;
        accept();
    });
    buttons_.push_back(button);
}

MsgResult QtMessageService::DoShow(const MessageBoxSpec& box)
{
    MessageDialog dialog(box, QApplication::activeWindow());
    dialog.exec();
    return dialog.Answer();
}

void QtMessageService::DoNotice(const MessageBoxSpec& box)
{
    if (notice_ && notice_->isVisible()) {
        notice_->TextLabel()->setText(QString::fromStdString(DisplayText(box.Text)));
        notice_->adjustSize();
        return;
    }
    DoCloseNotice();
    auto* dialog = new MessageDialog(box, QApplication::activeWindow());
    notice_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over a full-screen window that stays on top itself.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->setModal(false);
    dialog->show();
}

void QtMessageService::DoCloseNotice()
{
    if (notice_)
        notice_->close();
}

} // namespace lumadesk
