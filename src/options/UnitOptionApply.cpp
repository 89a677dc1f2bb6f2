// One showing of the options dialog: the show step that loads the controls from the main window
// and takes the snapshot, OK (the checks, then the controls into the main window and the dialog's
// keys into the settings file), Cancel (the snapshot back into the controls and the main window),
// and the count of running instances behind the multiple-start question.
#include "options/OptionSettings.h"
#include "settings/OptionValues.h"
#include "options/ProcessList.h"
#include "options/pages/ListPages.h"
#include "options/pages/StylePage.h"
#include "options/pages/ViewPage.h"
#include "options/UnitOption.h"
#include "settings/SettingKeys.h"
#include "settings/StandGeometry.h"
#include "platform/MessageService.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>

namespace lumadesk {

namespace {

using D = TfrmPOption;
using S = TOptionsSnapshot;
using F = TPhotoFields;

// The snapshot's groups in the order Cancel puts them back.
enum TGroup { gSlideshow, gSave, gMusic, gSaver, gMovement, gEffect, gTranslucency, gStyle, gRandom, gLabels, gView };

template <class Control, class Value>
struct TLink {
    Control* D::*Widget;
    Value S::*Field;
    TGroup Group;
};

const TLink<QSpinBox, int> kSpins[] = {
    {&D::UpDown1, &S::UpDown1, gSlideshow},
    {&D::UpDown10, &S::UpDown10, gSlideshow},
    {&D::UpDown2, &S::UpDown2, gSave},
    {&D::UpDown12, &S::UpDown12, gSaver},
    {&D::UpDown3, &S::UpDown3, gEffect},
    {&D::UpDown4, &S::UpDown4, gEffect},
    {&D::UpDown5, &S::UpDown5, gEffect},
    {&D::UpDown9, &S::UpDown9, gTranslucency},
    {&D::udFrame, &S::udFrame, gStyle},
    {&D::udStandMargin, &S::udStandMargin, gStyle},
    {&D::udLongSize, &S::udLongSize, gStyle},
    {&D::udLabelStandMargin, &S::udLabelStandMargin, gLabels},
    {&D::udLabelMaxMargin, &S::udLabelMaxMargin, gLabels},
};

const TLink<QComboBox, int> kCombos[] = {
    {&D::ComboBox2, &S::ComboBox2, gSlideshow},
    {&D::cbJPGColor, &S::cbJPGColor, gSave},
    {&D::cbGIFReduction, &S::cbGIFReduction, gSave},
    {&D::cbGIFDither, &S::cbGIFDither, gSave},
    {&D::cbPNGCompress, &S::cbPNGCompress, gSave},
    {&D::cbPNGColor, &S::cbPNGColor, gSave},
    {&D::cbTag, &S::cbTag, gMusic},
    {&D::cbChangeImage, &S::cbChangeImage, gMusic},
    {&D::cbFadeStep, &S::cbFadeStep, gMusic},
    {&D::cbSelectStop, &S::cbSelectStop, gSaver},
    {&D::cbEscape, &S::cbEscape, gMovement},
    {&D::cbLabelPos, &S::cbLabelPos, gLabels},
    {&D::cbResize, &S::cbResize, gView},
    {&D::cbSharpen, &S::cbSharpen, gView},
    {&D::cbShiftKey, &S::cbShiftKey, gView},
    {&D::cbKey, &S::cbKey, gView},
};

const TLink<QCheckBox, bool> kChecks[] = {
    {&D::chkJPGProgressive, &S::chkJPGProgressive, gSave},
    {&D::chkGIFInterLace, &S::chkGIFInterLace, gSave},
    {&D::chkGIFTrans, &S::chkGIFTrans, gSave},
    {&D::chkPNGInterLace, &S::chkPNGInterLace, gSave},
    {&D::chkPNGTrans, &S::chkPNGTrans, gSave},
    {&D::CheckBox1, &S::CheckBox1, gMusic},
    {&D::CheckBox2, &S::CheckBox2, gMusic},
    {&D::CheckBox6, &S::CheckBox6, gMusic},
    {&D::CheckBox10, &S::CheckBox10, gMusic},
    {&D::CheckBox5, &S::CheckBox5, gMusic},
    {&D::chkNonBGM, &S::chkNonBGM, gSaver},
    {&D::chkUsePWD, &S::chkUsePWD, gSaver},
    {&D::chkLimitMove, &S::chkLimitMove, gMovement},
    {&D::CheckBox7, &S::CheckBox7, gEffect},
    {&D::chkUseLabelBk, &S::chkUseLabelBk, gLabels},
    {&D::chkCanEnlarge, &S::chkCanEnlarge, gView},
    {&D::chkSharpStand, &S::chkSharpStand, gView},
};

// Radio buttons come back by checking the one that was checked, which unchecks the others of
// its group.
const TLink<QRadioButton, bool> kRadios[] = {
    {&D::RadioButton10, &S::RadioButton10, gSlideshow},
    {&D::RadioButton11, &S::RadioButton11, gSlideshow},
    {&D::RadioButton1, &S::RadioButton1, gMusic},
    {&D::RadioButton2, &S::RadioButton2, gMusic},
    {&D::RadioButton5, &S::RadioButton5, gMusic},
    {&D::RadioButton3, &S::RadioButton3, gMusic},
    {&D::RadioButton4, &S::RadioButton4, gMusic},
    {&D::RadioButton12, &S::RadioButton12, gMusic},
    {&D::RadioButton13, &S::RadioButton13, gMusic},
    {&D::RadioButton8, &S::RadioButton8, gSaver},
    {&D::RadioButton9, &S::RadioButton9, gSaver},
};

const TLink<QFrame, TColorRef> kPanels[] = {
    {&D::pnlCustom, &S::pnlCustom, gEffect},
};

struct TLabelFlag {
    QCheckBox* D::*Check;
    bool F::*Flag;
};

const TLabelFlag kLabelFlags[kLabelCheckCount] = {
    {&D::chkGName, &F::FGName},
    {&D::chkNum, &F::FNum},
    {&D::chkDate, &F::FDate},
    {&D::chkClock, &F::FClock},
    {&D::chkMaxGName, &F::FMaxGName},
    {&D::chkMaxNum, &F::FMaxNum},
    {&D::chkMaxDate, &F::FMaxDate},
    {&D::chkMaxClock, &F::FMaxClock},
    {&D::chkMaxDGName, &F::FMaxDGName},
    {&D::chkMaxDNum, &F::FMaxDNum},
    {&D::chkMaxDDate, &F::FMaxDDate},
    {&D::chkMaxDClock, &F::FMaxDClock},
    {&D::chkGNameSl, &F::FGNameSl},
    {&D::chkNumSl, &F::FNumSl},
    {&D::chkDateSl, &F::FDateSl},
    {&D::chkBNameSl, &F::FBNameSl},
    {&D::chkStateSl, &F::FStateSl},
    {&D::chkClockSl, &F::FClockSl},
    {&D::chkMaxGNameSl, &F::FMaxGNameSl},
    {&D::chkMaxNumSl, &F::FMaxNumSl},
    {&D::chkMaxDateSl, &F::FMaxDateSl},
    {&D::chkMaxBNameSl, &F::FMaxBNameSl},
    {&D::chkMaxStateSl, &F::FMaxStateSl},
    {&D::chkMaxClockSl, &F::FMaxClockSl},
    {&D::chkMaxDGNameSl, &F::FMaxDGNameSl},
    {&D::chkMaxDNumSl, &F::FMaxDNumSl},
    {&D::chkMaxDDateSl, &F::FMaxDDateSl},
    {&D::chkMaxDBNameSl, &F::FMaxDBNameSl},
    {&D::chkMaxDStateSl, &F::FMaxDStateSl},
    {&D::chkMaxDClockSl, &F::FMaxDClockSl},
    {&D::chkMaxBGNameSl, &F::FMaxBGNameSl},
    {&D::chkMaxBNumSl, &F::FMaxBNumSl},
    {&D::chkMaxBDateSl, &F::FMaxBDateSl},
    {&D::chkMaxBBNameSl, &F::FMaxBBNameSl},
    {&D::chkMaxBStateSl, &F::FMaxBStateSl},
    {&D::chkMaxBClockSl, &F::FMaxBClockSl},
};

struct TNameFlag {
    QComboBox* D::*Combo;
    bool F::*Flag;
};

// Item 0 of a name combo is the file name (flag set), item 1 the folder name.
const TNameFlag kNameFlags[kNameComboCount] = {
    {&D::cbGName, &F::FFNFlag},         {&D::cbMaxGName, &F::FMaxFNFlag},     {&D::cbMaxDGName, &F::FMaxDFNFlag},
    {&D::cbGNameSl, &F::FFNFlagSl},     {&D::cbMaxGNameSl, &F::FMaxFNFlagSl}, {&D::cbMaxDGNameSl, &F::FMaxDFNFlagSl},
    {&D::cbMaxBGNameSl, &F::FMaxBFNFlagSl},
};

const char* const kMusicWithoutList =
    "BGMの曲目リストを作成してません。\r\rリストを作成するか、[スライドショー>BGM/その他]ページの\r"
    "[BGMを使用する]のチェックを外してください。";
const char* const kPasswordNotSet =
    "セーバーモードのパスワードが未設定です。\r\r[スライドショー>セーバーモード]ページの[設定]ボタンで設定するか、\r"
    "[パスワードを使用する]のチェックを外してください。";
const char* const kTooFewRandomEffects =
    "ランダムエフェクトのチェックは2つ以上必要です。\r\r[画像>エフェクト]ページの[ランダムエフェクトの設定]で再設定してください。";
const char* const kRestartNeeded = "二重起動の設定を変更するには、再起動が必要です";
const char* const kProgramEnds = "\r\rLumadeskを終了します";
const char* const kCloseOthersFirst =
    "\r\r※ 複数のフォトスタンドを使用している場合は、\r必ずこのフォトスタンド以外を先に閉じて下さい。\r"
    "（右クリックメニューが使用できるものを閉じます。）\r\r※ 最後に[OK]ボタンでこのLumadeskを終了して下さい。";
const char* const kOthersRunning =
    "\r\r※ 複数のフォトスタンドを使用しています。\r※ 必ずこのフォトスタンド以外を先に閉じて下さい。\r"
    "（右クリックメニューが使用できるものを閉じます。）";
const char* const kNoProcessList = "アプリケーション一覧の取得ができません";

// A box that cannot be shown counts as closed without an answer.
MsgResult Information(const std::string& text)
{
    return Svc().Messages ? Svc().Messages->Information(text) : MsgResult::Closed;
}

MsgResult Question(const std::string& text)
{
    return Svc().Messages ? Svc().Messages->Question(text) : MsgResult::Closed;
}

} // namespace

std::array<std::pair<QCheckBox*, bool TPhotoFields::*>, kLabelCheckCount> TfrmPOption::LabelFlagChecks() const
{
    std::array<std::pair<QCheckBox*, bool TPhotoFields::*>, kLabelCheckCount> checks;
    for (int i = 0; i < kLabelCheckCount; ++i)
        checks[i] = {this->*kLabelFlags[i].Check, kLabelFlags[i].Flag};
    return checks;
}

std::array<std::pair<QComboBox*, bool TPhotoFields::*>, kNameComboCount> TfrmPOption::NameFlagCombos() const
{
    std::array<std::pair<QComboBox*, bool TPhotoFields::*>, kNameComboCount> combos;
    for (int i = 0; i < kNameComboCount; ++i)
        combos[i] = {this->*kNameFlags[i].Combo, kNameFlags[i].Flag};
    return combos;
}

// ---- Snapshot ----------------------------------------------------------------------------------

void TfrmPOption::TakeEffectSnapshot()
{
    OptionsSnapshot.SolValue = UpDown3->value();
    OptionsSnapshot.PosValue = UpDown4->value();
    OptionsSnapshot.Mono2Value = UpDown5->value();
    OptionsSnapshot.SolNega = CheckBox7->isChecked();
    OptionsSnapshot.CustomColor = PanelColor(pnlCustom);
    OptionsSnapshot.EffectMenuIndex = setup_.Host ? setup_.Host->CheckedEffectItem() : std::nullopt;
}

void TfrmPOption::TakeControlSnapshot()
{
    TOptionsSnapshot& s = OptionsSnapshot;
    for (const auto& link : kSpins)
        s.*link.Field = (this->*link.Widget)->value();
    for (const auto& link : kCombos)
        s.*link.Field = (this->*link.Widget)->currentIndex();
    for (const auto& link : kChecks)
        s.*link.Field = (this->*link.Widget)->isChecked();
    for (const auto& link : kRadios)
        s.*link.Field = (this->*link.Widget)->isChecked();
    for (const auto& link : kPanels)
        s.*link.Field = PanelColor(this->*link.Widget);
    for (int row = 0; row < kEffectRowCount; ++row)
        s.CheckListBox1[row] = CheckListChecked(CheckListBox1, row);
    for (int i = 0; i < kLabelCheckCount; ++i)
        s.LabelChecks[i] = (this->*kLabelFlags[i].Check)->isChecked();
    for (int i = 0; i < kNameComboCount; ++i)
        s.NameCombos[i] = (this->*kNameFlags[i].Combo)->currentIndex();
}

void TfrmPOption::RestoreControls(int group)
{
    const TOptionsSnapshot& s = OptionsSnapshot;
    for (const auto& link : kSpins)
        if (link.Group == group)
            (this->*link.Widget)->setValue(s.*link.Field);
    for (const auto& link : kCombos)
        if (link.Group == group)
            SetComboIndex(this->*link.Widget, s.*link.Field);
    for (const auto& link : kChecks)
        if (link.Group == group)
            (this->*link.Widget)->setChecked(s.*link.Field);
    for (const auto& link : kRadios)
        if (link.Group == group && s.*link.Field)
            (this->*link.Widget)->setChecked(true);
    for (const auto& link : kPanels)
        if (link.Group == group)
            SetPanelColor(this->*link.Widget, s.*link.Field);
    if (group == gRandom)
        for (int row = 0; row < kEffectRowCount; ++row)
            SetCheckListChecked(CheckListBox1, row, s.CheckListBox1[row]);
    if (group == gLabels) {
        for (int i = 0; i < kLabelCheckCount; ++i)
            (this->*kLabelFlags[i].Check)->setChecked(s.LabelChecks[i]);
        for (int i = 0; i < kNameComboCount; ++i)
            SetComboIndex(this->*kNameFlags[i].Combo, s.NameCombos[i]);
    }
}

// ---- Show --------------------------------------------------------------------------------------

void TfrmPOption::FormShow()
{
    // Music list: no selection when empty; an empty first entry goes.
    if (ListBox1->count() == 0) {
        SetListBoxItemIndex(ListBox1, -1);
    } else if (ListBoxItem(ListBox1, 0).empty()) {
        const QSignalBlocker blocker(ListBox1);
        delete ListBox1->takeItem(0);
        MakeBGMNameList();
    }
    // The music page is usable only while music is in use; without music, pictures cannot change
    // per track.
    CheckBox1Click();
    // Each showing starts with the list pages' explanations folded away.
    if (FolderPage->ExplanationShown())
        Button6Click();
    if (MusicPage->ExplanationShown())
        Button7Click();

    if (!PageControl1->currentWidget()) {
        PageControl1->setCurrentWidget(TabStyle);
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0)->child(0));
    }
    TreeView1->setFocus();
    ShowListSelection();

    TakeEffectSnapshot();

    if (TOptionHost* host = setup_.Host) {
        const TPhotoFields& f = host->PhotoFields();
        // Style: the long side ranges from what the frame and the mat need to the monitor's
        // height, and always holds the current size, so that showing the dialog changes nothing.
        FStylePage->WidenLimits();
        udStandMargin->setValue(f.FStandMargin);
        const int minLong = CalcStandardSize(f.FStanderdLongSize, f.FFrameSize, f.FStandMargin).FMinLongSize;
        const int lowest = std::min(minLong, f.FStanderdLongSize);
        const int highest = std::max(MaxStandLongSize(host->MonitorHeight()), f.FStanderdLongSize);
        udLongSize->setRange(lowest, highest);
        tbrLongSize->setRange(lowest, highest);
        udLongSize->setValue(f.FStanderdLongSize);
        tbrStandMargin->setValue(udStandMargin->value());
        tbrLongSize->setValue(udLongSize->value());
        LongSizeChanged = false;
        LimitStyleSizes();

        // Labels.
        for (const TLabelFlag& l : kLabelFlags)
            (this->*l.Check)->setChecked(f.*l.Flag);
        SetComboIndex(cbLabelPos, f.FLabelPos);
        udLabelStandMargin->setValue(f.FLabelStandMargin);
        udLabelMaxMargin->setValue(f.FLabelMaxMargin);
        for (const TNameFlag& n : kNameFlags)
            SetComboIndex(this->*n.Combo, f.*n.Flag ? 0 : 1);
        chkMark->setChecked(f.FMark);
        chkIndex->setChecked(f.FIndex);
        chkTime->setChecked(f.FTime);
        // The preview shows the main window's labels, for the sub-page shown.
        TakeLabelLook();
        SetPreviewLabelTexts();

        // View.
        SetComboIndex(cbResize, f.FResizeType);
        chkCanEnlarge->setChecked(f.FCanEnlarge);
        SetComboIndex(cbSharpen, f.FSharpenType);
        chkSharpStand->setChecked(f.FSharpStandOnly);

        // Hot key: a value that names no item leaves its combo as it is.
        if (const std::optional<int> index = IndexOfHotKeyShift(f.FHotKeyShift))
            SetComboIndex(cbShiftKey, *index);
        if (const std::optional<int> index = IndexOfHotKeyCode(f.FHotKeyCode))
            SetComboIndex(cbKey, *index);

        udClickStand->setValue(f.FClickStand);
        udClickMax->setValue(f.FClickMax);
    }
    ShowColorPage();
    ShowFontPage();
    FViewPage->ApplyEnablingRules();
    // Opacity needs a desktop that can show translucent windows.
    const bool layered = setup_.Host && setup_.Host->LayeredAvailable();
    for (QWidget* w : std::initializer_list<QWidget*> {TrackBar7, UpDown9, Button15, Label32})
        w->setEnabled(layered);

    TakeControlSnapshot();
    MultiBootAtShow = chkMultiBoot->isChecked();
    OKPressed = false;
    CancelPressed = false;
    ListsEdited = false;
    TreeView1->expandAll();
    FExitAfterClose = false;
    DialogShowing = true;
}

// ---- OK ----------------------------------------------------------------------------------------

void TfrmPOption::btnOKPClick()
{
    // Every check comes first: an OK that is refused has changed nothing in the main window or
    // the settings file, so a later Cancel leaves both as they were at show.
    if (!FormCloseQuery())
        return;
    DialogShowing = false;
    ApplyToMainWindow();
    StoreOptionSettings();
    OKPressed = true;
    done(Accepted);
}

void TfrmPOption::ApplyToMainWindow()
{
    if (cbTag->currentIndex() != OptionsSnapshot.cbTag)
        MakeBGMNameList();
    TOptionHost* host = setup_.Host;
    if (!host)
        return;
    TPhotoFields& f = host->PhotoFields();
    const TOptionsSnapshot& s = OptionsSnapshot;

    host->SetSlideInterval(SlideIntervalMs(UpDown1->value(), ComboBox2->currentIndex(), RadioButton10->isChecked()));
    f.FSlideMargin = UpDown10->value();
    f.FChangeImageStyle = cbChangeImage->currentIndex();
    if (const std::optional<int> steps = FadeStepOfIndex(cbFadeStep->currentIndex()))
        f.FFadeStep = *steps;
    f.FTagIdx = cbTag->currentIndex();
    f.FSaverIval = UpDown12->value();
    f.FCustomColor = PanelColor(pnlCustom);
    // The long side always leaves room for a picture inside the frame and the mat.
    const int needed = CalcStandardSize(udLongSize->value(), udFrame->value(), udStandMargin->value()).FMinLongSize;
    if (udLongSize->value() < needed) {
        udLongSize->setMaximum(std::max(udLongSize->maximum(), needed));
        udLongSize->setValue(needed);
        tbrLongSize->setMaximum(udLongSize->maximum());
        tbrLongSize->setValue(needed);
    }
    f.FStandMargin = udStandMargin->value();
    f.FStanderdLongSize = udLongSize->value();
    // The effect thresholds, the translucency and the frame width reach the window here as well
    // as from their pages while the dialog is open.
    f.FSolValue = UpDown3->value();
    f.FPosValue = UpDown4->value();
    f.FMono2Value = UpDown5->value();
    f.FSolNega = CheckBox7->isChecked();
    f.FAlphaValue = UpDown9->value();
    f.FFrameSize = udFrame->value();

    // Labels: the window makes them opaque or transparent at its next label update.
    f.FUseLabelBk = chkUseLabelBk->isChecked();
    f.FLabelPos = cbLabelPos->currentIndex();
    f.FLabelStandMargin = udLabelStandMargin->value();
    f.FLabelMaxMargin = udLabelMaxMargin->value();
    for (const TLabelFlag& l : kLabelFlags)
        f.*l.Flag = (this->*l.Check)->isChecked();
    f.FSlideRandom = RadioButton13->isChecked();
    for (const TNameFlag& n : kNameFlags)
        f.*n.Flag = (this->*n.Combo)->currentIndex() == 0;
    f.FMark = chkMark->isChecked();
    f.FIndex = chkIndex->isChecked();
    f.FTime = chkTime->isChecked();

    // Fonts, then colours: the colour page decides the text colours.
    ApplyFontPage();
    ApplyColorPage();

    f.FResizeType = cbResize->currentIndex();
    f.FCanEnlarge = chkCanEnlarge->isChecked();
    f.FSharpenType = cbSharpen->currentIndex();
    f.FSharpStandOnly = chkSharpStand->isChecked();

    const bool sizesChanged =
        udLongSize->value() != s.udLongSize || udStandMargin->value() != s.udStandMargin || udFrame->value() != s.udFrame;
    const bool viewChanged = cbResize->currentIndex() != s.cbResize || chkCanEnlarge->isChecked() != s.chkCanEnlarge ||
                             cbSharpen->currentIndex() != s.cbSharpen ||
                             chkSharpStand->isChecked() != s.chkSharpStand || udStandMargin->value() != s.udStandMargin;
    host->ApplyOptions(sizesChanged, viewChanged);
    host->ApplyColorsAndFonts();

    // The hot key is stored for the next registration; an index outside the tables leaves it.
    if (const std::optional<int> bits = HotKeyShiftOfIndex(cbShiftKey->currentIndex()))
        f.FHotKeyShift = *bits;
    if (const std::optional<int> code = HotKeyCodeOfIndex(cbKey->currentIndex()))
        f.FHotKeyCode = *code;
    f.FClickStand = udClickStand->value();
    f.FClickMax = udClickMax->value();
}

void TfrmPOption::StoreOptionSettings()
{
    if (TOptionHost* host = setup_.Host)
        host->SaveSettings();
}

// ---- Cancel ------------------------------------------------------------------------------------

void TfrmPOption::btnCancelPClick()
{
    TOptionHost* host = setup_.Host;
    // What Cancel puts back is not previewed: the window is restored below.
    DialogShowing = false;
    for (const TGroup group : {gSlideshow, gSave, gMusic, gSaver, gMovement})
        RestoreControls(group);

    // What the effect, translucency and style pages passed on to the window goes back as well.
    RestoreControls(gEffect);
    TrackBar1->setValue(UpDown3->value());
    TrackBar2->setValue(UpDown4->value());
    TrackBar3->setValue(UpDown5->value());
    RestoreControls(gTranslucency);
    TrackBar7->setValue(UpDown9->value());
    // The limits of the showing may be narrower than the values of the show.
    FStylePage->WidenLimits();
    RestoreControls(gStyle);
    tbrFrame->setValue(udFrame->value());
    tbrStandMargin->setValue(udStandMargin->value());
    tbrLongSize->setValue(udLongSize->value());
    LimitStyleSizes();
    if (host) {
        TPhotoFields& f = host->PhotoFields();
        f.FCustomColor = PanelColor(pnlCustom);
        f.FSolValue = UpDown3->value();
        f.FPosValue = UpDown4->value();
        f.FMono2Value = UpDown5->value();
        f.FSolNega = CheckBox7->isChecked();
        f.FAlphaValue = UpDown9->value();
        f.FFrameSize = udFrame->value();
        f.FStandMargin = udStandMargin->value();
        f.FStanderdLongSize = udLongSize->value();
        host->RestoreOptionsWindow();
    }

    RestoreControls(gRandom);
    CancelColorPage();
    RestoreControls(gLabels);
    RestoreControls(gView);
    FViewPage->ApplyEnablingRules();
    chkMultiBoot->setChecked(MultiBootAtShow);
    // The list edits of the showing stay: music cannot be in use without a music list.
    if (ListBox1->count() == 0)
        CheckBox1->setChecked(false);

    CancelPressed = true;
    done(Rejected);
}

// ---- Checks ------------------------------------------------------------------------------------

bool TfrmPOption::FormCloseQuery()
{
    if (CheckBox1->isChecked() && ListBox1->count() == 0) {
        Information(kMusicWithoutList);
        return false;
    }
    if (chkUsePWD->isChecked() && FPassword.empty()) {
        Information(kPasswordNotSet);
        return false;
    }
    int ticked = 0;
    for (int row = 0; row < CheckListBox1->count(); ++row)
        ticked += CheckListChecked(CheckListBox1, row) ? 1 : 0;
    if (ticked < 2) {
        Information(kTooFewRandomEffects);
        return false;
    }
    return MultiBootCheck();
}

bool TfrmPOption::MultiBootCheck()
{
    // The multiple-start setting takes effect at the next start: the program offers to end.
    if (chkMultiBoot->isChecked() == MultiBootAtShow)
        return true;
    const std::string restart = kRestartNeeded;
    int instances = 1;
    if (!chkMultiBoot->isChecked()) {
        std::vector<std::string> names;
        GetProcessNameList(names);
        instances = static_cast<int>(std::count(names.begin(), names.end(), setup_.ExecutableName));
    }
    if (instances == 1)
        FExitAfterClose = Question(restart + kProgramEnds) == MsgResult::OK;
    else if (instances == 0)
        FExitAfterClose = Information(restart + kCloseOthersFirst) == MsgResult::OK;
    else {
        Information(restart + kOthersRunning);
        FExitAfterClose = false;
    }
    return FExitAfterClose;
}

void TfrmPOption::GetProcessNameList(std::vector<std::string>& List)
{
    List.clear();
    if (!setup_.ProcessNames || !setup_.ProcessNames(List)) {
        List.clear();
        Information(kNoProcessList);
    }
}

} // namespace lumadesk
