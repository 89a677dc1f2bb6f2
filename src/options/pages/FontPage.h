#pragma once
// The font page of the options dialog: for the item chosen in cbFont, the main window's font
// before and the newly chosen font after, each on its sample text and described; the font
// dialog, the item and all defaults, and the item's cancel. Chosen fonts wait in ChosenFonts
// until OK gives the flagged ones to the window.
#include "options/pages/FontRules.h"

#include <QObject>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lumadesk {

class TFontPage : public QObject {
public:
    explicit TFontPage(QWidget* page);

    QComboBox* cbFont = nullptr;
    QFrame* pnlBefore = nullptr;
    QLabel* lblBefFont = nullptr;
    QLineEdit* edtBefore = nullptr;
    QFrame* pnlAfter = nullptr;
    QLabel* lblAftFont = nullptr;
    QLineEdit* edtAfter = nullptr;
    QPushButton* btnFontDlg = nullptr;
    QPushButton* Button23 = nullptr; // cancel the item's chosen font
    QPushButton* Button24 = nullptr; // the item's default
    QPushButton* Button25 = nullptr; // every item's default

    TFontSet ChosenFonts;
    std::array<bool, kFontItemCount> FontChanged {};
    std::vector<std::string> FFontItemCaptions; // the plain captions, while the dialog shows
    TFontSpec DialogFont;                       // the font the font dialog starts with

    // The show step: the window's fonts and the label texts composed for this showing (the
    // samples of items 0 to 5); nothing is changed yet and the captions are plain.
    void Show(const TFontSet& current, const std::array<std::string, kLabelFontItems>& labelSamples);
    // The sample of list item 6 or 7, asked at every item change: it names the entry chosen on
    // the list page now, which the user may have changed since the dialog showed.
    std::function<std::string(int item)> ListSample;
    // The close step: plain captions again, and the chosen fonts go.
    void Close();

    void cbFontChange();
    void btnFontDlgClick();
    void Button23Click();
    void Button24Click();
    void Button25Click();

private:
    int Item() const;
    // Item `i` takes `font` as its chosen font, flagged and marked.
    void Choose(int i, const TFontSpec& font);
    void ShowAfter();
    void SetCaption(int i, const std::string& caption);
    std::string Sample(int i) const;

    TFontSet current_;
    std::array<std::string, kLabelFontItems> labelSamples_;
};

} // namespace lumadesk
