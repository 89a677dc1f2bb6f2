#pragma once
// The effect page of the options dialog: the values of the solarisation, two-level,
// posterisation and custom-colour effects on the sub-pages of PageControl2, shown live on the
// main window's picture while "プレビュー" is ticked, and the set of effects a slideshow may
// choose at random.
#include <QObject>
#include <cstdint>

class QSlider;
class QSpinBox;
class QWidget;

namespace lumadesk {

class TfrmPOption;

// Positions of the previewed effects in the main window's effect submenu.
inline constexpr int kEffectItemCustomColor = 13;
inline constexpr int kEffectItemSol = 17;
inline constexpr int kEffectItemWhiteBlack = 19;
inline constexpr int kEffectItemPost = 21;

class TEffectPage : public QObject {
public:
    // Makes the page's controls on TabEffect.
    static void Build(TfrmPOption& Dialog);
    // Links each track bar with its up-down and connects the handlers.
    explicit TEffectPage(TfrmPOption& Dialog);

    // The effect submenu position a sub-page previews; -1 for none.
    int EffectItemOf(const QWidget* Sheet) const;
    // While the preview is on: the main window shows the sub-page's effect with the values now
    // held (the item is ticked anew and its command run).
    void Preview(const QWidget* Sheet);
    void TrackBarChange(QSlider* Bar, QSpinBox* UpDown, const QWidget* Sheet);
    void InversionClick();
    void PreviewSwitchClick();
    void SolDefault();
    void SolCancel();
    void ValueDefault(QSpinBox* UpDown, QSlider* Bar, int Value);
    void ChooseColor();
    void SetCustomColor(std::uint32_t Color);
    void RandomDefault();
    void RandomClickCheck();

private:
    TfrmPOption& d_;
};

} // namespace lumadesk
