#include "tools/organise/NewDirDlg.h"

#include "platform/FileOperations.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "tools/organise/FolderBrowser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadesk {

TNewDirDlg::TNewDirDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewDirDlg"));
    setWindowTitle(QString::fromUtf8(kNewDirCaption));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("フォルダ作成場所"), this);
    Label2 = new QLabel(QStringLiteral("新規フォルダ名"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(320);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    BitBtn10 = new QToolButton(this);
    BitBtn10->setObjectName(QStringLiteral("BitBtn10"));
    BitBtn10->setText(QStringLiteral("..."));
    BitBtn10->setToolTip(QStringLiteral("フォルダの選択"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("キャンセル"), this);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(BitBtn10, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(Edit2, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TNewDirDlg::Prepare(const std::string& place)
{
    Edit1->setText(QString::fromStdString(place));
    Edit1->setToolTip(Edit1->text());
    Edit2->clear();
    Edit2->setFocus();
}

void TNewDirDlg::BitBtn10Click()
{
    const std::string chosen = BrowseForFolder(this, "フォルダ作成場所の選択", Edit1->text().toStdString());
    if (chosen.empty())
        return;
    Edit1->setText(QString::fromStdString(chosen));
    Edit1->setToolTip(Edit1->text());
}

void TNewDirDlg::OKBtnClick()
{
    MessageService& messages = *Svc().Messages;
    const std::string name = Edit2->text().toStdString();
    if (name.empty()) {
        messages.Information(kNewDirNoName);
        return;
    }
    std::string place = Edit1->text().toStdString();
    while (place.size() > 1 && place.back() == '/')
        place.pop_back();
    const TFileOp op = Svc().Files->MakeFolder(place, name);
    switch (op.Kind) {
    case TFileOpKind::Done:
        if (OnCreated)
            OnCreated(op.Target);
        done(mrOk);
        return;
    case TFileOpKind::TargetExists: messages.Information(kNewDirExists); return;
    case TFileOpKind::InvalidName: messages.Information(kNewDirInvalid); return;
    case TFileOpKind::FolderMissing: messages.Information(kNewDirNoPlace); return;
    default: messages.Information(std::string(kNewDirFailed) + "\r" + FileOpReason(op)); return;
    }
}

void TNewDirDlg::CancelBtnClick()
{
    done(mrCancel);
}

void TNewDirDlg::done(int result)
{
    QDialog::done(result);
    if (OnClose)
        OnClose();
}

} // namespace lumadesk
