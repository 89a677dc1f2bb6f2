#include "tools/organise/OrganiseMode.h"

#include "settings/PictureNames.h"
#include "platform/LeftButtonChooses.h"
#include "platform/MessageService.h"
#include "platform/BackgroundWork.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "tools/organise/FolderBrowser.h"
#include "tools/organise/NewDirDlg.h"
#include "tools/organise/OrganiseCommands.h"
#include "tools/organise/OrganiseRules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <filesystem>

namespace lumadesk {

namespace {

constexpr const char* kLabelSourceShown = "コピー/移動元フォルダ（サムネイル表示中）";
constexpr const char* kLabelSource = "コピー/移動元フォルダ";
constexpr const char* kLabelTargetShown = "コピー/移動先フォルダ（サムネイル表示中）";
constexpr const char* kLabelTarget = "コピー/移動先フォルダ";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString ColorStyle(const char* property, unsigned rgb)
{
    return QString("%1: #%2;").arg(property).arg(rgb & 0xFFFFFF, 6, 16, QChar('0'));
}

// What a folder holds, and whether it could be read at all (a folder that cannot be read may
// only be unmounted or locked for now: it is never taken for an empty one).
struct TListing {
    bool Listed = false;
    std::vector<std::string> Names;
};

TListing ListFolder(const std::string& folder)
{
    TListing l;
    bool exists = false;
    l.Names = ListPictureNames(folder, &exists);
    std::error_code ec;
    l.Listed = exists && (std::filesystem::directory_iterator(folder, ec), !ec);
    return l;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(caption));
    b->setProperty("hint", QString::fromUtf8(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Room for the whole caption whatever font the Japanese text falls back to.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    return b;
}

} // namespace

TOrganiseMode::TOrganiseMode(TOrganiseHost& host, QWidget* parent)
    : QObject(parent)
    , host_(host)
{
    BuildWidgets(parent);
}

TOrganiseMode::~TOrganiseMode() = default;

void TOrganiseMode::BuildWidgets(QWidget* parent)
{
    pnlFileEdit = new QFrame(parent);
    pnlFileEdit->setObjectName("pnlFileEdit");
    pnlFileEdit->setAutoFillBackground(true);
    Label11 = new QLabel(pnlFileEdit);
    Label12 = new QLabel(pnlFileEdit);
    for (QLabel* l : {Label11, Label12})
        l->setTextFormat(Qt::PlainText);
    ComboBox1 = new QComboBox(pnlFileEdit);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(pnlFileEdit);
    ComboBox2->setObjectName("ComboBox2");
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        LeftButtonChooses(c);
        c->setMinimumWidth(480);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    BitBtn10 = MakeButton(pnlFileEdit, "BitBtn10", "参照...", "");
    BitBtn13 = MakeButton(pnlFileEdit, "BitBtn13", "参照...", "");
    BitBtn11 = MakeButton(pnlFileEdit, "BitBtn11", "新規フォルダ...", "");
    pnlMark1 = new QFrame(pnlFileEdit);
    pnlMark2 = new QFrame(pnlFileEdit);
    for (QFrame* m : {pnlMark1, pnlMark2}) {
        m->setFixedSize(12, 20);
        m->setAutoFillBackground(true);
    }
    auto* grid = new QGridLayout(pnlFileEdit);
    grid->addWidget(pnlMark1, 0, 0, 2, 1);
    grid->addWidget(Label11, 0, 1, 1, 3);
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(BitBtn10, 1, 2);
    grid->addWidget(pnlMark2, 2, 0, 2, 1);
    grid->addWidget(Label12, 2, 1, 1, 3);
    grid->addWidget(ComboBox2, 3, 1);
    grid->addWidget(BitBtn13, 3, 2);
    grid->addWidget(BitBtn11, 3, 3);
    grid->setColumnStretch(4, 1);
    pnlFileEdit->hide();

    pnlFileEditBtn = new QWidget(parent);
    pnlFileEditBtn->setObjectName("pnlFileEditBtn");
    pnlFileEditBtn->setAutoFillBackground(true);
    sbtnCopy = MakeButton(pnlFileEditBtn, "sbtnCopy", "コピー", "※ 選択ファイルをコピー/移動先フォルダへコピーします。");
    sbtnMove = MakeButton(pnlFileEditBtn, "sbtnMove", "移動", "※ 選択ファイルをコピー/移動先フォルダへ移動します。");
    sbtnDelete = MakeButton(pnlFileEditBtn, "sbtnDelete", "削除", "※ 選択ファイルを削除（ごみ箱へ移動）します。");
    sbtnRename = MakeButton(pnlFileEditBtn, "sbtnRename", "名前の変更", "※ 選択ファイルの名前を変更します。");
    sbtnHome = MakeButton(pnlFileEditBtn, "sbtnHome", "元", "※ コピー/移動元フォルダをサムネイル表示します。");
    sbtnTarget = MakeButton(pnlFileEditBtn, "sbtnTarget", "先", "※ コピー/移動先フォルダをサムネイル表示します。");
    sbtnDirChange = MakeButton(pnlFileEditBtn, "sbtnDirChange", "元⇔先", "※ コピー/移動元とコピー/移動先を交換します。");
    sbtnAddList = MakeButton(pnlFileEditBtn, "sbtnAddList", "リストに登録",
        "※ サムネイル表示中のフォルダをフォルダリストに登録します。");
    sbtnExit = MakeButton(pnlFileEditBtn, "sbtnExit", "整理を終了", "※ 画像の整理モードを終了します。");
    sbtnHome->setCheckable(true);
    sbtnTarget->setCheckable(true);
    auto* pair = new QButtonGroup(this);
    pair->setExclusive(true);
    pair->addButton(sbtnHome);
    pair->addButton(sbtnTarget);
    sbtnHome->setChecked(true);
    sbtnTarget->setEnabled(false);
    Label14 = new QLabel(pnlFileEditBtn);
    Label14->setObjectName("Label14");
    auto* row = new QHBoxLayout(pnlFileEditBtn);
    row->setContentsMargins(2, 2, 2, 2);
    for (QToolButton* b : {sbtnCopy, sbtnMove, sbtnDelete, sbtnRename, sbtnHome, sbtnTarget, sbtnDirChange, sbtnAddList, sbtnExit}) {
        row->addWidget(b);
        b->installEventFilter(this);
    }
    row->addSpacing(8);
    row->addWidget(Label14);
    pnlFileEditBtn->hide();
    pnlFileEdit->installEventFilter(this);

    connect(sbtnHome, &QToolButton::clicked, this, [this] { sbtnHomeClick(true); });
    connect(sbtnTarget, &QToolButton::clicked, this, [this] { sbtnTargetClick(true); });
    connect(sbtnDirChange, &QToolButton::clicked, this, [this] { sbtnDirChangeClick(); });
    connect(sbtnAddList, &QToolButton::clicked, this, [this] { sbtnAddListClick(); });
    connect(sbtnExit, &QToolButton::clicked, this, [this] {
        if (OnExit)
            OnExit();
    });
    connect(sbtnCopy, &QToolButton::clicked, this, [this] { sbtnCopyClick(); });
    connect(sbtnMove, &QToolButton::clicked, this, [this] { sbtnMoveClick(); });
    connect(sbtnDelete, &QToolButton::clicked, this, [this] { sbtnDeleteClick(); });
    connect(sbtnRename, &QToolButton::clicked, this, [this] { sbtnRenameClick(); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { ComboBox1Click(index); });
    connect(ComboBox2, &QComboBox::activated, this, [this](int index) { ComboBox2Click(index); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn13, &QToolButton::clicked, this, [this] { BitBtn13Click(); });
    connect(BitBtn11, &QToolButton::clicked, this, [this] { BitBtn11Click(); });
}

bool TOrganiseMode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == pnlFileEdit) {
            host_.CursorDefault();
            host_.SetHint(kHintMultiSelect);
        } else if ((watched != sbtnCopy && watched != sbtnMove) || CopyMoveOffered()) {
            const QString hint = watched->property("hint").toString();
            if (!hint.isEmpty())
                host_.SetHint(hint.toStdString());
        }
    }
    return QObject::eventFilter(watched, event);
}

void TOrganiseMode::SetHistories(std::vector<std::string> source, std::vector<std::string> target)
{
    source_ = std::move(source);
    target_ = std::move(target);
    if (static_cast<int>(source_.size()) > kHistoryMax)
        source_.resize(kHistoryMax);
    if (static_cast<int>(target_.size()) > kHistoryMax)
        target_.resize(kHistoryMax);
    FillCombo(ComboBox1, source_);
    FillCombo(ComboBox2, target_);
    ApplyButtons();
}

void TOrganiseMode::FillCombo(QComboBox* combo, const std::vector<std::string>& history)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (const std::string& folder : history)
        combo->addItem(Q(folder));
    combo->setCurrentIndex(history.empty() ? -1 : 0);
    combo->setToolTip(combo->currentText());
}

int TOrganiseMode::RegisteredIndex(const std::string& folder) const
{
    return FindFolderEntry(host_.RegisteredFolders(), folder);
}

void TOrganiseMode::ApplyLabels()
{
    Label11->setText(QString::fromUtf8(FHomeShown ? kLabelSourceShown : kLabelSource));
    Label12->setText(QString::fromUtf8(FHomeShown ? kLabelTarget : kLabelTargetShown));
    Label14->setText(FHomeShown ? "Home" : "Target");
    const unsigned selection = host_.SelectionColor();
    const unsigned font = host_.FontColor();
    const unsigned sourceColor = FHomeShown ? selection : font;
    const unsigned targetColor = FHomeShown ? font : selection;
    Label11->setStyleSheet(ColorStyle("color", sourceColor));
    pnlMark1->setStyleSheet(ColorStyle("background", sourceColor));
    Label12->setStyleSheet(ColorStyle("color", targetColor));
    pnlMark2->setStyleSheet(ColorStyle("background", targetColor));
    Label14->setStyleSheet(ColorStyle("color", selection));
}

std::string TOrganiseMode::TargetText() const
{
    return target_.empty() ? std::string() : target_.front();
}

bool TOrganiseMode::CopyMoveOffered() const
{
    const TOrganiseButtons b = OrganiseButtons(FHomeShown, TargetText());
    return b.Copy && b.Move;
}

void TOrganiseMode::ApplyButtons()
{
    const TOrganiseButtons b = OrganiseButtons(FHomeShown, TargetText());
    sbtnCopy->setEnabled(b.Copy);
    sbtnMove->setEnabled(b.Move);
    sbtnTarget->setEnabled(b.Target);
    sbtnDirChange->setEnabled(b.DirChange);
    sbtnHome->setChecked(FHomeShown);
    sbtnTarget->setChecked(!FHomeShown);
}

void TOrganiseMode::Enter()
{
    host_.EnterStripLayout();
    if (!host_.ShownFolder().empty())
        HistoryInsert(source_, host_.ShownFolder());
    FillCombo(ComboBox1, source_);
    FillCombo(ComboBox2, target_);
    FHomeShown = true;
    on_ = true;
    ApplyButtons();
    ApplyLabels();
    // The panel under the strip takes the strip's colour.
    QPalette palette = pnlFileEdit->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(host_.StripColor()));
    pnlFileEdit->setPalette(palette);
    pnlFileEdit->show();
    pnlFileEditBtn->show();
    host_.SetHint(kHintMultiSelect);
    host_.UpdateSelectionLabel();
    host_.AddUnregisteredEntry();
    // The shown folder's own entry, or the unregistered one: never what an earlier run left.
    host_.SelectNavigatorEntry(RegisteredIndex(host_.ShownFolder()));
}

bool TOrganiseMode::Leave()
{
    if (!FHomeShown)
        sbtnHomeClick(false);
    const std::string folder = host_.ShownFolder();
    const int index = RegisteredIndex(folder);
    const TListing listing = ListFolder(folder);
    switch (LeaveRule(index >= 0, listing.Listed, static_cast<int>(listing.Names.size()))) {
    case TLeaveRule::RefuseUnregistered:
        Svc().Messages->Information(LeaveUnregisteredText(folder));
        return false;
    case TLeaveRule::DropEmptyRegistered:
        host_.UnregisterFolder(index);
        host_.SelectNavigatorEntry(-1);
        Svc().Messages->Information(FolderNoPicturesOneLineText(folder));
        // Now unregistered: the second try tells why the mode stays on.
        return Leave();
    case TLeaveRule::Leave: break;
    }
    LeaveForSessionEnd();
    return true;
}

void TOrganiseMode::LeaveForSessionEnd()
{
    if (!on_)
        return;
    on_ = false;
    pnlFileEditBtn->hide();
    pnlFileEdit->hide();
    host_.LeaveStripLayout();
    host_.RemoveUnregisteredEntry();
}

void TOrganiseMode::ShowFolderFromList(const std::string& folder)
{
    if (FHomeShown) {
        HistoryInsert(source_, folder);
        FillCombo(ComboBox1, source_);
        sbtnHomeClick(false);
    } else {
        HistoryInsert(target_, folder);
        FillCombo(ComboBox2, target_);
        sbtnTargetClick(false);
    }
}

void TOrganiseMode::sbtnHomeClick(bool byButton)
{
    ShowSide(true, byButton);
}

void TOrganiseMode::sbtnTargetClick(bool byButton)
{
    ShowSide(false, byButton);
}

void TOrganiseMode::ShowSide(bool home, bool byButton)
{
    if (byButton && FHomeShown == home) {
        ApplyButtons(); // the button stays down
        return;
    }
    const std::vector<std::string>& history = home ? source_ : target_;
    if (history.empty() || history.front().empty()) {
        ApplyButtons();
        return;
    }
    if (home)
        host_.PaintStripBackground();
    FHomeShown = home;
    ShowListedFolder(history.front());
    ApplyLabels();
    ApplyButtons();
    host_.SetHint(kHintMultiSelect);
    host_.UpdateSelectionLabel();
}

void TOrganiseMode::ShowListedFolder(const std::string& folder)
{
    const TListing listing = ListFolder(folder);
    const int index = RegisteredIndex(folder);
    if (!listing.Names.empty()) {
        host_.ShowFolderFiles(folder, listing.Names, {});
        host_.SelectNavigatorEntry(index);
        return;
    }
    host_.ClearFolderView(folder);
    if (!listing.Listed) {
        // Perhaps only unmounted: the registration stays.
        Svc().Messages->Information(FolderUnreadableText(folder));
    } else if (index >= 0) {
        host_.UnregisterFolder(index);
        Svc().Messages->Information(FolderNoPicturesText(folder));
    }
    host_.SelectNavigatorEntry(-1);
}

void TOrganiseMode::sbtnDirChangeClick()
{
    if (!SwapHistories(source_, target_))
        return;
    FillCombo(ComboBox1, source_);
    FillCombo(ComboBox2, target_);
    if (FHomeShown)
        sbtnHomeClick(false);
    else
        sbtnTargetClick(false);
}

// A pick of the shown side's history shows its folder read again, also when it is the folder
// already shown: other programs may have added or taken pictures since.
void TOrganiseMode::ComboBox1Click(int index)
{
    HistoryPick(source_, index);
    FillCombo(ComboBox1, source_);
    if (FHomeShown)
        sbtnHomeClick(false);
}

void TOrganiseMode::ComboBox2Click(int index)
{
    HistoryPick(target_, index);
    FillCombo(ComboBox2, target_);
    ApplyButtons();
    if (!FHomeShown)
        sbtnTargetClick(false);
}

void TOrganiseMode::BitBtn10Click()
{
    const std::string chosen = BrowseForFolder(pnlFileEdit->window(), "コピー/移動元フォルダの選択", ComboBox1->currentText().toStdString());
    if (chosen.empty())
        return;
    HistoryInsert(source_, chosen);
    FillCombo(ComboBox1, source_);
    if (FHomeShown)
        sbtnHomeClick(false);
}

void TOrganiseMode::BitBtn13Click()
{
    const std::string chosen = BrowseForFolder(pnlFileEdit->window(), "コピー/移動先フォルダの選択", ComboBox2->currentText().toStdString());
    if (chosen.empty())
        return;
    HistoryInsert(target_, chosen);
    FillCombo(ComboBox2, target_);
    ApplyButtons();
    if (!FHomeShown)
        sbtnTargetClick(false);
}

void TOrganiseMode::BitBtn11Click()
{
    if (!newDir_) {
        newDir_ = std::make_unique<TNewDirDlg>(pnlFileEdit->window());
        newDir_->OnCreated = [this](const std::string& folder) {
            HistoryInsert(target_, folder);
            FillCombo(ComboBox2, target_);
            ApplyButtons();
            if (!FHomeShown)
                sbtnTargetClick(false);
        };
        newDir_->OnClose = [this] { host_.RestoreTopMost(); };
    }
    newDir_->Prepare(ComboBox2->currentText().toStdString());
    host_.ReleaseTopMost();
    Svc().Modal->ShowModal(*newDir_);
}

void TOrganiseMode::sbtnAddListClick()
{
    const std::string folder = host_.ShownFolder();
    switch (RegisterRule(RegisteredIndex(folder) >= 0, host_.ShownCount())) {
    case TRegisterRule::AlreadyRegistered: Svc().Messages->Information(AlreadyRegisteredText(folder)); return;
    case TRegisterRule::NoPictures: Svc().Messages->Information(RegisterNoPicturesText(folder)); return;
    case TRegisterRule::Register: break;
    }
    host_.RegisterFolder(folder);
    host_.AddUnregisteredEntry();
    host_.SelectNavigatorEntry(RegisteredIndex(folder));
}

void TOrganiseMode::sbtnCopyClick()
{
    if (busy_ || !CopyMoveOffered())
        return;
    Work(PlanCopyOrMove(TOrganiseCommand::Copy, host_.ShownFolder(), host_.SelectedNames(), TargetText()));
}

void TOrganiseMode::sbtnMoveClick()
{
    if (busy_ || !CopyMoveOffered())
        return;
    Work(PlanCopyOrMove(TOrganiseCommand::Move, host_.ShownFolder(), host_.SelectedNames(), TargetText()));
}

void TOrganiseMode::sbtnDeleteClick()
{
    if (busy_)
        return;
    Work(PlanTrash(host_.ShownFolder(), host_.SelectedNames()));
}

void TOrganiseMode::Work(const TOrganisePlan& plan)
{
    if (!plan.Started) {
        host_.UpdateSelectionLabel();
        return;
    }
    // The files are worked on away from the window, which stays live; the mode's commands
    // wait until the report is out.
    busy_ = true;
    auto results = std::make_shared<std::vector<TFileOp>>();
    FileOperations* files = Svc().Files;
    Svc().Workers->Run(
        this, [files, plan, results] { *results = WorkOnFiles(*files, plan); },
        [this, plan, results] {
            FinishWork(plan, *results);
            busy_ = false;
            const bool anyDone = std::any_of(results->begin(), results->end(), [](const TFileOp& op) { return op.Ok(); });
            if (on_ && plan.Command != TOrganiseCommand::Copy && plan.Folder == host_.ShownFolder())
                AfterFilesWent(anyDone);
            host_.UpdateSelectionLabel();
        });
}

void TOrganiseMode::AfterFilesWent(bool anyDone)
{
    const std::string folder = host_.ShownFolder();
    const TListing listing = ListFolder(folder);
    const std::vector<std::string>& names = listing.Names;
    // After a partial failure too the view is read again, so it shows what is there.
    const int index = RegisteredIndex(folder);
    const TAfterChange after = AfterFileChange(anyDone, listing.Listed, static_cast<int>(names.size()), index >= 0);
    if (after.View == TViewAfter::Keep)
        return;
    if (after.View == TViewAfter::ShowFirst) {
        host_.ShowFolderFiles(folder, names, {});
        return;
    }
    host_.ClearFolderView(folder);
    if (after.DropRegistration) {
        host_.UnregisterFolder(index);
        Svc().Messages->Information(FolderNoPicturesText(folder));
    }
    host_.SelectNavigatorEntry(-1);
}

void TOrganiseMode::sbtnRenameClick()
{
    const std::string folder = host_.ShownFolder();
    const std::string renamed = RunRename(folder, host_.SelectedNames(), pnlFileEdit->window());
    if (!renamed.empty())
        host_.ShowFolderFiles(folder, ListPictureNames(folder), renamed);
    host_.UpdateSelectionLabel();
}

} // namespace lumadesk
