#include "photo/navigator/SearchDlg.h"

#include "settings/OptionState.h"
#include "platform/BackgroundWork.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/WindowBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadesk {

TSearchDlg::TSearchDlg(TSearchHost& host)
    : QDialog(host.Window(), Qt::Dialog), FHost(host)
{
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(QStringLiteral("フォルダの検索"));
    setModal(false);
    setMouseTracking(true);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(260);
    CheckBox1 = new QCheckBox(QStringLiteral("パスの文字も検索対象に含める"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    btnTopSearch = new QPushButton(QStringLiteral("先頭を検索"), this);
    btnTopSearch->setObjectName(QStringLiteral("btnTopSearch"));
    btnNextSearch = new QPushButton(QStringLiteral("次を検索"), this);
    btnNextSearch->setObjectName(QStringLiteral("btnNextSearch"));
    btnCansel = new QPushButton(QStringLiteral("キャンセル"), this);
    btnCansel->setObjectName(QStringLiteral("btnCansel"));
    for (QPushButton* b : {btnTopSearch, btnNextSearch, btnCansel})
        b->setAutoDefault(false);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextFormat(Qt::PlainText);

    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("検索文字 ："), this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(btnTopSearch, 0, 2);
    grid->addWidget(CheckBox1, 1, 1);
    grid->addWidget(btnNextSearch, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("※ 登録済みフォルダを検索します"), this), 2, 1);
    grid->addWidget(btnCansel, 2, 2);
    grid->addWidget(lblStatus, 3, 0, 1, 3);

    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(btnTopSearch, &QPushButton::clicked, this, [this] { btnTopSearchClick(btnTopSearch); });
    connect(btnNextSearch, &QPushButton::clicked, this, [this] { btnNextSearchClick(btnNextSearch); });
    connect(btnCansel, &QPushButton::clicked, this, [this] { close(); });
    UpdateButtons();
}

TSearchDlg::~TSearchDlg()
{
    DropSearch();
}

// ---- States ----------------------------------------------------------------------------------------

// The top search only while it may run and the next search only after a top search found
// something; neither with an empty text or while a search is under way.
void TSearchDlg::UpdateButtons()
{
    const bool text = !ComboBox1->currentText().isEmpty();
    btnTopSearch->setEnabled(text && FTopSearchReady && !FSearching);
    btnNextSearch->setEnabled(text && FNextSearchReady && !FSearching);
}

void TSearchDlg::DropSearch()
{
    if (FCancel)
        FCancel->store(true);
    FCancel.reset();
    FRequest.reset();
    ++FGeneration;
    FSearching = false;
}

void TSearchDlg::RefreshFolderList()
{
    DropSearch();
    FFolderNames = FolderNames(FHost.Options() ? FHost.Options()->FolderList() : std::vector<std::string>());
    FSearchPos = 0;
    FTopSearchReady = true;
    FNextSearchReady = false;
    UpdateButtons();
}

void TSearchDlg::ComboBox1Change()
{
    DropSearch();
    if (ComboBox1->currentText().isEmpty()) {
        FNextSearchReady = false;
    } else {
        FTopSearchReady = true;
        FNextSearchReady = false;
    }
    UpdateButtons();
}

void TSearchDlg::CheckBox1Click()
{
    DropSearch();
    FTopSearchReady = true;
    FNextSearchReady = false;
    UpdateButtons();
}

void TSearchDlg::SetHistory(const std::vector<std::string>& history)
{
    const QString text = ComboBox1->currentText();
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    for (const std::string& h : history)
        ComboBox1->addItem(QString::fromStdString(h));
    ComboBox1->setCurrentIndex(history.empty() ? -1 : 0);
    ComboBox1->setEditText(text);
}

// ---- Searching -------------------------------------------------------------------------------------

void TSearchDlg::btnTopSearchClick(QObject* Sender)
{
    if (FFolderNames.empty() || !FTopSearchReady || FSearching)
        return;
    FSearchPos = 0;
    StartSearch(true, Sender);
}

void TSearchDlg::btnNextSearchClick(QObject* Sender)
{
    if (FFolderNames.empty() || !FNextSearchReady || FSearching)
        return;
    StartSearch(false, Sender);
}

void TSearchDlg::StartSearch(bool Top, QObject* Sender)
{
    const std::string key = ComboBox1->currentText().toStdString();
    if (key.empty())
        return;
    std::vector<std::string> history;
    for (int i = 0; i < ComboBox1->count(); ++i)
        history.push_back(ComboBox1->itemText(i).toStdString());
    SetHistory(PushHistory(history, key));

    auto request = std::make_shared<TSearchRequest>();
    request->Folders = FHost.Options() ? FHost.Options()->FolderList() : std::vector<std::string>();
    request->Names = FFolderNames;
    request->Key = key;
    request->WholePath = CheckBox1->isChecked();
    FRequest = request;
    FCancel = std::make_shared<std::atomic<bool>>(false);
    FSearching = true;
    FTopRunning = Top;
    FSender = Sender;
    FUnreadable = 0;
    lblStatus->clear();
    UpdateButtons();
    RunStep(FSearchPos);
}

void TSearchDlg::RunStep(int From)
{
    const unsigned generation = FGeneration;
    auto request = FRequest;
    auto cancel = FCancel;
    auto step = std::make_shared<TSearchStep>();
    auto job = [request, cancel, step, From] { *step = SearchFolders(*request, From, kStepEntries, cancel.get()); };
    auto done = [this, generation, step] {
        if (generation != FGeneration || !FSearching)
            return;
        FUnreadable += step->Unreadable;
        if (step->Found < 0 && step->Next >= 0)
            RunStep(step->Next);
        else
            Finished(*step);
    };
    if (BackgroundWork* workers = Svc().Workers) {
        workers->Run(this, std::move(job), std::move(done));
    } else {
        job();
        done();
    }
}

void TSearchDlg::Finished(const TSearchStep& Step)
{
    TOptionState* options = FHost.Options();
    const bool found = Step.Found >= 0 && options && Step.Found < options->FolderListBox()->count();
    // A match none of whose pictures can be shown (they were reported) is passed over: the search
    // goes on after it.
    const bool shown =
        found && FHost.ShowFolderOfList(Step.Found, ListBoxItem(options->FolderListBox(), Step.Found), Step.Pictures, this);
    if (found && !shown && FRequest && Step.Found + 1 < static_cast<int>(FRequest->Folders.size())) {
        RunStep(Step.Found + 1);
        return;
    }
    FSearching = false;
    FRequest.reset();
    FCancel.reset();
    if (FUnreadable > 0)
        lblStatus->setText(QStringLiteral("読み取れないフォルダを %1 個とばしました。").arg(FUnreadable));
    if (shown) {
        FSearchPos = Step.Found + 1;
        if (FTopRunning) {
            FTopSearchReady = false;
            FNextSearchReady = true;
        } else {
            FTopSearchReady = true;
        }
        UpdateButtons();
        return;
    }
    FNextSearchReady = false;
    UpdateButtons();
    WindowBackend* windows = Svc().Windows;
    if (windows)
        windows->SetTopmost(*this, false);
    if (Svc().Messages)
        Svc().Messages->Information("見つかりませんでした。");
    if (windows)
        windows->SetTopmost(*this, true);
}

// ---- Showing and closing ---------------------------------------------------------------------------

void TSearchDlg::FormShow()
{
    FHost.ScreenCursorDefault();
    RefreshFolderList();
    activateWindow();
    ComboBox1->setFocus();
}

void TSearchDlg::FormClose()
{
    DropSearch();
    UpdateButtons();
    if (FHost.KeptOnTop()) {
        if (WindowBackend* windows = Svc().Windows)
            windows->SetTopmost(*FHost.Window(), true);
    }
    FHost.SetTrayAutoPopup(true);
    if (QInputMethod* im = QGuiApplication::inputMethod())
        im->reset();
    FFolderNames.clear();
}

void TSearchDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSearchDlg::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TSearchDlg::mouseMoveEvent(QMouseEvent* event)
{
    FHost.ScreenCursorDefault();
    QDialog::mouseMoveEvent(event);
}

} // namespace lumadesk
