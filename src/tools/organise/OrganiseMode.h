#pragma once
// The picture-organising mode: its panel (the source and target histories with their browse
// and new-folder buttons), its button row, and the steps of entering, leaving, showing either
// folder, swapping, registering and the file commands. What it needs of the main window (the
// thumbnail strip, the shown folder, the folder list and navigator) it asks of a host, so the
// mode's steps are tested without the window.
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;

namespace lumadesk {

class TNewDirDlg;
struct TOrganisePlan;

class TOrganiseHost {
public:
    virtual ~TOrganiseHost() = default;

    // The folder list (the options dialog's) and the folder navigator beside the strip.
    virtual std::vector<std::string> RegisteredFolders() const = 0;
    // Removes entry `index` from the folder list and from the navigator.
    virtual void UnregisterFolder(int index) = 0;
    // Appends a folder to the folder list, selects it, stores the list file and rebuilds the
    // navigator (the options dialog's Cancel does not run).
    virtual void RegisterFolder(const std::string& folder) = 0;
    // Selects navigator entry `index` of the folder list, or the unregistered-folder entry for -1.
    virtual void SelectNavigatorEntry(int index) = 0;
    // The navigator's last entry "●未登録フォルダ" while the mode is on.
    virtual void AddUnregisteredEntry() = 0;
    virtual void RemoveUnregisteredEntry() = 0;

    // The shown folder (FileListBox1's directory) and its picture count.
    virtual std::string ShownFolder() const = 0;
    virtual int ShownCount() const = 0;
    // Points the view at a folder with pictures: the file list, the thumbnails, and the picture
    // `select` (the first when "") shown and its thumbnail selected and revealed.
    virtual void ShowFolderFiles(const std::string& folder, const std::vector<std::string>& names,
        const std::string& select) = 0;
    // Points the view at a folder without pictures: no thumbnails, no picture, no name labels.
    virtual void ClearFolderView(const std::string& folder) = 0;
    // The names of the selected thumbnails, in panel order.
    virtual std::vector<std::string> SelectedNames() const = 0;

    // The strip in the mode's layout (placement 1, shorter, its own buttons hidden, multiple
    // selection), and back.
    virtual void EnterStripLayout() = 0;
    virtual void LeaveStripLayout() = 0;
    // Showing the source paints the strip with the thumbnail background colour of the options.
    virtual void PaintStripBackground() = 0;
    // The strip's own colour (Panel2's), and the thumbnail panel's selection and font colours,
    // as 0xRRGGBB.
    virtual unsigned StripColor() const = 0;
    virtual unsigned SelectionColor() const = 0;
    virtual unsigned FontColor() const = 0;
    // The hint line (Label13) and the selection label (Label15).
    virtual void SetHint(const std::string& text) = 0;
    virtual void UpdateSelectionLabel() = 0;
    // The mouse cursor becomes the default arrow (the hand of an edge of the picture goes).
    virtual void CursorDefault() = 0;
    // The topmost guard around the new-folder dialog.
    virtual void ReleaseTopMost() = 0;
    virtual void RestoreTopMost() = 0;
};

class TOrganiseMode : public QObject {
public:
    // The panel and the button row are children of `parent` (the main window), hidden until
    // the mode is entered.
    TOrganiseMode(TOrganiseHost& host, QWidget* parent);
    ~TOrganiseMode() override;

    // The histories as the settings file keeps them ([DirFrom], [DirTo]), newest first.
    void SetHistories(std::vector<std::string> source, std::vector<std::string> target);
    const std::vector<std::string>& SourceHistory() const { return source_; }
    const std::vector<std::string>& TargetHistory() const { return target_; }

    bool On() const { return on_; }
    bool FHomeShown = true; // the source is shown (else the target)

    // Entering (pmnFileEdit checked) and leaving (unchecked). Leaving is refused, with its
    // message, while the shown folder is not registered; the result says whether it was left.
    void Enter();
    bool Leave();
    // Closing at the end of the desktop session: the mode goes without a question.
    void LeaveForSessionEnd();

    // byButton: the user clicked the button itself (a click on the shown side does nothing).
    // A registered folder chosen in the folder navigator goes to the top of the shown side's
    // history and is shown.
    void ShowFolderFromList(const std::string& folder);
    void sbtnHomeClick(bool byButton = false);
    void sbtnTargetClick(bool byButton = false);
    void sbtnDirChangeClick();
    void ComboBox1Click(int index);
    void ComboBox2Click(int index);
    void BitBtn10Click();
    void BitBtn13Click();
    void BitBtn11Click();
    void sbtnAddListClick();
    void sbtnCopyClick();
    void sbtnMoveClick();
    void sbtnDeleteClick();
    void sbtnRenameClick();
    // Copy and move are offered (their buttons, the thumbnail menu) and run only while the
    // source is shown: the shown folder is what they take the files from.
    bool CopyMoveOffered() const;
    // Copy, move or trash is working on files (their report is still to come).
    bool Busy() const { return busy_; }

    // pnlFileEdit and its controls.
    QFrame* pnlFileEdit = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QFrame* pnlMark1 = nullptr;
    QLabel* Label12 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QToolButton* BitBtn13 = nullptr;
    QToolButton* BitBtn11 = nullptr;
    QFrame* pnlMark2 = nullptr;
    // pnlFileEditBtn and its buttons; Label14 says which folder is shown.
    QWidget* pnlFileEditBtn = nullptr;
    QToolButton* sbtnCopy = nullptr;
    QToolButton* sbtnMove = nullptr;
    QToolButton* sbtnDelete = nullptr;
    QToolButton* sbtnRename = nullptr;
    QToolButton* sbtnHome = nullptr;
    QToolButton* sbtnTarget = nullptr;
    QToolButton* sbtnDirChange = nullptr;
    QToolButton* sbtnAddList = nullptr;
    QToolButton* sbtnExit = nullptr;
    QLabel* Label14 = nullptr;

    // Runs when the exit button asks to leave (the window unchecks pmnFileEdit and runs its
    // handler).
    std::function<void()> OnExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The target history's top, "" without a target.
    std::string TargetText() const;
    void BuildWidgets(QWidget* parent);
    void ShowSide(bool home, bool byButton);
    void ShowListedFolder(const std::string& folder);
    void AfterFilesWent(bool anyDone);
    void Work(const TOrganisePlan& plan);
    void ApplyLabels();
    void ApplyButtons();
    void FillCombo(QComboBox* combo, const std::vector<std::string>& history);
    int RegisteredIndex(const std::string& folder) const;

    TOrganiseHost& host_;
    bool on_ = false;
    std::vector<std::string> source_;
    std::vector<std::string> target_;
    std::unique_ptr<TNewDirDlg> newDir_;
    bool busy_ = false; // files are being worked on
};

// The hint line's texts.
inline constexpr const char* kHintMultiSelect =
    "※ ファイルの複数選択は[Ctrl]キー＋クリック（個別）、[Shift]キー＋クリック（範囲）です。";

} // namespace lumadesk
