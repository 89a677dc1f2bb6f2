#pragma once
// The colour page of the options dialog: the item combo, the mock-up over two sheets, the colour
// waiting to be applied (from the colour dialog or the screen picker), apply with a one-level
// undo, and the defaults. The page holds the dialog's live colours; the dialog copies them from
// the main window at show and back at OK.
#include "options/pages/ColorRules.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;
class QWidget;

namespace lumadesk {

class TColorPreview;
class TTimer;

class TColorPage : public QObject {
public:
    // Builds the page on `page`; `useLabelBk` is the dialog's label background switch, placed on
    // the photo-stand sheet.
    TColorPage(QWidget* page, QCheckBox* useLabelBk);
    ~TColorPage() override;

    QComboBox* ComboBox1 = nullptr;
    QTabBar* PageControl3 = nullptr; // the sheets of the mock-up
    TColorPreview* Preview = nullptr;
    QFrame* pnlSelColor = nullptr;
    QToolButton* sbColordlg = nullptr;
    QToolButton* sbPicker = nullptr;
    QPushButton* btnChangeColor = nullptr;
    QPushButton* btnUndoColor = nullptr;
    QPushButton* btnDefColor = nullptr;
    QPushButton* btnAllDef = nullptr;
    QCheckBox* chkUseLabelBk = nullptr;
    TTimer* TimerPicker = nullptr; // 250 ms while the picker runs

    const TColorSet& Colors() const { return edits_.Colors; }
    void SetColors(const TColorSet& colors);
    bool ColorChosen() const { return edits_.ColorChosen; }
    TColorRef SelColor() const { return edits_.Chosen; }
    bool PickerRunning() const;

    void ComboBox1Change();
    // A click on an element of the mock-up: its item is selected, the sheet stays.
    void ElementClick(int item);
    void sbColordlgClick();
    void sbPickerClick();
    void TimerPickerTimer();
    // Ends the picker as Shift does: timer off, button up, pointer given back.
    void StopPicker();
    void btnChangeColorClick();
    void btnUndoColorClick();
    void btnDefColorClick();
    void btnAllDefClick();
    void chkUseLabelBkClick();
    void ArrangeColorPreview(int labelPos);
    // What the show step does on this page.
    void Show(const TColorSet& colors, int labelPos);

private:
    void SetSelColor(TColorRef color);
    void Refresh();

    TColorEdits edits_;
};

} // namespace lumadesk
