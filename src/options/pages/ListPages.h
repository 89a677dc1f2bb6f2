#pragma once
// The folder list page and the music list page of the options dialog: the list with its add, up,
// down, delete, delete-all and delete-repeats buttons and the explanation that can be hidden.
// The dialog's handlers call in here; the edits themselves are the pure rules of ListRules.h.
#include "options/pages/ListRules.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace lumadesk {

// The picture-file dialog (OpenPictureDialog1) starting in `startFolder`: the folder of the
// chosen picture; nothing when the user cancels.
std::optional<std::string> ChooseFolderByPicture(QWidget* parent, const std::string& startFolder);
// The music-file dialog (OpenDialog1, several files may be chosen), in the dialog's order.
std::vector<std::string> ChooseMusicFiles(QWidget* parent, const std::string& startFolder);

class TListPage : public QObject {
public:
    enum class TKind { Folders, Music };

    // Builds the page's group (list, buttons, explanation) on `page` around `list`.
    TListPage(TKind kind, QWidget* page, QListWidget* list);

    QGroupBox* Group = nullptr;
    QPushButton* btnAdd = nullptr;       // btnSelFolder / btnSelSound
    QPushButton* btnUp = nullptr;        // btnUpF / btnUp
    QPushButton* btnDown = nullptr;      // btnDownF / btnDown
    QPushButton* btnDel = nullptr;       // btnDelF / btnDel
    QPushButton* btnDelAll = nullptr;    // btnDelAllF / btnDelAll
    QPushButton* btnDelRepeat = nullptr; // btnDelRepeatF / btnDelRepeat
    QPushButton* btnExplain = nullptr;   // Button6 / Button7
    std::vector<QLabel*> Explanations;

    // Runs after every edit that changed the list (the dialog notes that the lists were edited
    // and renames the music).
    std::function<void()> Edited;

    // Whether the page can be used at all (the music page only while music is in use).
    void SetUsable(bool usable);
    bool Usable() const { return usable_; }

    TListState State() const;
    void Add(const std::vector<std::string>& entries);
    void Up();
    void Down();
    // keepPlace: the entry that moves into the deleted one's place is selected.
    void Delete(bool keepPlace);
    // Asks first; true when the list was emptied.
    bool DeleteAll();
    void DeleteRepeats();
    void Click();
    void DblClick();
    void ToggleExplanation();
    bool ExplanationShown() const;
    // Enables the buttons for the list and its selection.
    void UpdateButtons();
    // The list's horizontal scroll range covers its widest entry and 10 pixels.
    void SetScrollWidth();

private:
    void Apply(const TListState& next);

    TKind kind_;
    QListWidget* list_;
    bool usable_ = true;
};

} // namespace lumadesk
