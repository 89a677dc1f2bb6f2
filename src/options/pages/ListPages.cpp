#include "options/pages/ListPages.h"

#include "settings/ListFiles.h"
#include "options/UnitOption.h"
#include "settings/PictureFilter.h"
#include "platform/ModalService.h"
#include "platform/MessageService.h"
#include "platform/Services.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadesk {

namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QPushButton* MakeButton(QWidget* parent, const std::string& name, const char* caption, const char* hint)
{
    auto* button = new QPushButton(Q(caption), parent);
    button->setObjectName(QString::fromStdString(name));
    button->setToolTip(Q(hint));
    return button;
}

const char* const kFolderExplanations[] = {
    "※ 開いた画像のフォルダは自動的に追加されます。",
    "※ 表示中の画像フォルダの名前の変更はできません。",
    "※ リストの選択フォルダを（から）巡回します。",
    "※ 選択されてない場合は現在表示中のフォルダを（から）巡回。",
    "※ 選択はクリック。選択解除はダブルクリック。",
    "※ 選択して右クリックでフォルダの名前を変更できます。",
};
const char* const kMusicExplanations[] = {
    "※ リストの選択曲を（から）再生します。",
    "※ 選択されてない場合は先頭を（から）再生。",
    "※ 選択はクリック。選択解除はダブルクリック。",
};

} // namespace

std::optional<std::string> ChooseFolderByPicture(QWidget* parent, const std::string& startFolder)
{
    if (!Svc().Modal)
        return std::nullopt;
    QFileDialog dialog(parent, Q("フォルダの追加 - 画像ファイルを選択して 「開く」 ボタンでフォルダを追加します"),
                       QString::fromStdString(startFolder), QString::fromStdString(OpenPictureFilter()));
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (Svc().Modal->ShowModal(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const std::string folder = FolderOfFile(dialog.selectedFiles().front().toStdString());
    if (folder.empty())
        return std::nullopt;
    return folder;
}

std::vector<std::string> ChooseMusicFiles(QWidget* parent, const std::string& startFolder)
{
    if (!Svc().Modal)
        return {};
    QFileDialog dialog(parent, Q("BGMの追加 - ファイルの複数選択もできます"), QString::fromStdString(startFolder),
                       Q("すべての音楽ファイル(*.mp3;*.wav,*.mid) (*.mp3 *.wav *.mid);;MP3(*.mp3) (*.mp3);;"
                         "WAV(*.wav) (*.wav);;MIDI(*.mid) (*.mid)"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (Svc().Modal->ShowModal(dialog) != mrOk)
        return {};
    std::vector<std::string> files;
    for (const QString& file : dialog.selectedFiles())
        files.push_back(file.toStdString());
    return files;
}

TListPage::TListPage(TKind kind, QWidget* page, QListWidget* list)
    : QObject(page)
    , kind_(kind)
    , list_(list)
{
    const bool folders = kind == TKind::Folders;
    const std::string suffix = folders ? "F" : "";
    Group = new QGroupBox(Q(folders ? " 画像のフォルダリストの編集 " : " BGMリストの編集 "), page);
    btnAdd = MakeButton(Group, folders ? "btnSelFolder" : "btnSelSound", "追加",
                        folders ? "画像フォルダを追加" : "BGM用の音楽ファイルを追加");
    btnUp = MakeButton(Group, "btnUp" + suffix, "↑上へ", "リストの選択データを一つ上へ移動");
    btnDown = MakeButton(Group, "btnDown" + suffix, "↓下へ", "リストの選択データを一つ下へ移動");
    btnDel = MakeButton(Group, "btnDel" + suffix, "削除", "リストの選択データを削除");
    btnDelAll = MakeButton(Group, "btnDelAll" + suffix, "全削除", "リストの選択データを全て削除");
    btnDelRepeat = MakeButton(Group, "btnDelRepeat" + suffix, "重複削除", "リストの重複データを削除");
    btnExplain = MakeButton(Group, folders ? "Button6" : "Button7", "説明非表示", "説明の表示/非表示");
    list_->setParent(Group);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* layout = new QGridLayout(Group);
    layout->addWidget(list_, 0, 0, 7, 1);
    int row = 0;
    for (QPushButton* b : {btnAdd, btnUp, btnDown, btnDel, btnDelAll, btnDelRepeat})
        layout->addWidget(b, row++, 1);
    layout->setRowStretch(6, 1);
    auto* notes = new QVBoxLayout;
    if (folders)
        for (const char* text : kFolderExplanations)
            Explanations.push_back(new QLabel(Q(text), Group));
    else
        for (const char* text : kMusicExplanations)
            Explanations.push_back(new QLabel(Q(text), Group));
    for (QLabel* label : Explanations) {
        label->setTextFormat(Qt::PlainText);
        notes->addWidget(label);
    }
    layout->addLayout(notes, 7, 0);
    layout->addWidget(btnExplain, 7, 1, Qt::AlignBottom);
    if (!folders) {
        auto* fixed = new QLabel(Q("※ 使用できない場合は、[スライドショー>BGM/その他]ページ"
                                   "で[BGMを使用する]にチェックを入れてください。"),
                                 Group);
        fixed->setObjectName(QStringLiteral("lblBGMNote"));
        fixed->setWordWrap(true);
        layout->addWidget(fixed, 8, 0, 1, 2);
    }

    UpdateButtons();
}

void TListPage::SetUsable(bool usable)
{
    usable_ = usable;
    list_->setEnabled(usable);
    UpdateButtons();
}

TListState TListPage::State() const
{
    return {ListBoxItems(list_), ListBoxItemIndex(list_)};
}

void TListPage::Apply(const TListState& next)
{
    if (next.Items != ListBoxItems(list_))
        SetListBoxItems(list_, next.Items);
    SetListBoxItemIndex(list_, next.Index);
    UpdateButtons();
    SetScrollWidth();
    if (Edited)
        Edited();
}

void TListPage::Add(const std::vector<std::string>& entries)
{
    if (entries.empty())
        return;
    Apply(AddEntries(State(), entries));
}

void TListPage::Up()
{
    const TListState s = State();
    const TListState next = MoveEntryUp(s);
    if (next != s)
        Apply(next);
}

void TListPage::Down()
{
    const TListState s = State();
    const TListState next = MoveEntryDown(s);
    if (next != s)
        Apply(next);
}

void TListPage::Delete(bool keepPlace)
{
    const TListState s = State();
    if (s.Index < 0)
        return;
    Apply(DeleteEntry(s, keepPlace));
}

bool TListPage::DeleteAll()
{
    const char* question = kind_ == TKind::Folders ? "リストの「画像フォルダ名」を全て削除します。\rよろしいですか？"
                                                   : "リストの「BGMファイル名」を全て削除します。\rよろしいですか？";
    if (!Svc().Messages || Svc().Messages->ConfirmationDefaultNo(question) != MsgResult::Yes)
        return false;
    Apply(TListState {});
    return true;
}

void TListPage::DeleteRepeats()
{
    const TListState s = State();
    if (s.Items.size() < 2)
        return;
    Apply(lumadesk::DeleteRepeats(s));
}

void TListPage::Click()
{
    UpdateButtons();
}

void TListPage::DblClick()
{
    SetListBoxItemIndex(list_, -1);
    UpdateButtons();
}

bool TListPage::ExplanationShown() const
{
    return !Explanations.empty() && !Explanations.front()->isHidden();
}

void TListPage::ToggleExplanation()
{
    const bool shown = ExplanationShown();
    for (QLabel* label : Explanations)
        label->setVisible(!shown);
    btnExplain->setText(Q(shown ? "説明表示" : "説明非表示"));
}

void TListPage::UpdateButtons()
{
    const TListButtons b = ListButtons(list_->count(), ListBoxItemIndex(list_));
    btnAdd->setEnabled(usable_);
    btnUp->setEnabled(usable_ && b.Up);
    btnDown->setEnabled(usable_ && b.Down);
    btnDel->setEnabled(usable_ && b.Del);
    btnDelAll->setEnabled(usable_ && b.DelAll);
    btnDelRepeat->setEnabled(usable_ && b.DelRepeat);
}

void TListPage::SetScrollWidth()
{
    // The list sizes its horizontal scroll range to its widest entry; a layout pass brings the
    // range up to date after an edit.
    list_->doItemsLayout();
}

} // namespace lumadesk
