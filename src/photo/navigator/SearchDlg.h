#pragma once
// The folder search dialog: finds a registered folder by part of its name (the last part of
// its path, or the whole path) and shows its first picture in the main window. Modeless; it stays
// above the main window. The walk over the folder list runs in steps on the background workers,
// so the window goes on while it searches; closing the dialog, a new edit or a change of the
// folder list drops a walk that is under way. It reaches the window through its host (SearchHost.h).
#include "photo/navigator/FolderSearch.h"
#include "photo/navigator/SearchHost.h"

#include <QDialog>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace lumadesk {

class TSearchDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSearchDlg(TSearchHost& host);
    ~TSearchDlg() override;

    QComboBox* ComboBox1 = nullptr;     // the search text and its history
    QCheckBox* CheckBox1 = nullptr;     // search the whole path
    QPushButton* btnTopSearch = nullptr;
    QPushButton* btnNextSearch = nullptr;
    QPushButton* btnCansel = nullptr;
    QLabel* lblStatus = nullptr;        // what the last search passed over

    std::vector<std::string> FFolderNames;
    int FSearchPos = 0;
    bool FTopSearchReady = false;
    bool FNextSearchReady = false;

    // Folders of the list passed over by the last search because they could not be read.
    int FUnreadable = 0;
    // A search is under way.
    bool Searching() const { return FSearching; }
    // How many folder list entries one step of the walk looks at.
    static constexpr int kStepEntries = 500;

    void RefreshFolderList();
    void btnTopSearchClick(QObject* Sender);
    void btnNextSearchClick(QObject* Sender);
    void ComboBox1Change();
    void CheckBox1Click();
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Every way of closing (the close box, Esc, the cancel button) ends here.
    void done(int result) override;

private:
    void StartSearch(bool Top, QObject* Sender);
    void RunStep(int From);
    void Finished(const TSearchStep& Step);
    void DropSearch();
    void UpdateButtons();
    void SetHistory(const std::vector<std::string>& history);

    TSearchHost& FHost;
    bool FSearching = false;
    bool FTopRunning = false;
    QObject* FSender = nullptr;
    std::shared_ptr<const TSearchRequest> FRequest;
    std::shared_ptr<std::atomic<bool>> FCancel;
    unsigned FGeneration = 0;
};

} // namespace lumadesk
