// The dialog's side of TOptionState: what the main window reads and changes of the live lists and
// switches, each from the control that holds it.
#include "options/OptionSettings.h"
#include "options/UnitOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

namespace lumadesk {

bool TfrmPOption::IsShown() const { return isVisible(); }
bool TfrmPOption::IsSender(const QObject* Sender) const { return Sender == static_cast<const QObject*>(this); }

// The control behind each switch, and what the switch reads without its control.
QAbstractButton* TfrmPOption::SwitchButton(TOptionSwitch Switch) const
{
    switch (Switch) {
    case TOptionSwitch::UseMusic: return CheckBox1;
    case TOptionSwitch::ChangeByTime: return RadioButton10;
    case TOptionSwitch::ChangePerTrack: return RadioButton11;
    case TOptionSwitch::RandomOrder: return RadioButton13;
    case TOptionSwitch::RepeatOneFolder: return RadioButton3;
    case TOptionSwitch::ThroughFolderList: return RadioButton4;
    case TOptionSwitch::RandomEffect: return CheckBox5;
    case TOptionSwitch::NoScreenSaver: return CheckBox10;
    case TOptionSwitch::MusicInListOrder: return RadioButton2;
    case TOptionSwitch::MusicInRandomOrder: return RadioButton5;
    case TOptionSwitch::SaverWithoutMusic: return chkNonBGM;
    case TOptionSwitch::PhotoModeAfterSaver: return RadioButton8;
    case TOptionSwitch::UsePassword: return chkUsePWD;
    case TOptionSwitch::LimitMove: return chkLimitMove;
    case TOptionSwitch::MultiInstance: return chkMultiBoot;
    }
    return nullptr;
}

bool TfrmPOption::IsOn(TOptionSwitch Switch) const
{
    const QAbstractButton* button = SwitchButton(Switch);
    // Without its control the window is kept inside its monitor; every other switch is off.
    if (!button)
        return Switch == TOptionSwitch::LimitMove;
    return button->isChecked();
}

void TfrmPOption::SetOn(TOptionSwitch Switch, bool On)
{
    QAbstractButton* button = SwitchButton(Switch);
    if (button && button->isChecked() != On)
        button->setChecked(On);
}

std::vector<int> TfrmPOption::RandomEffectRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < CheckListBox1->count(); ++row)
        if (CheckListChecked(CheckListBox1, row))
            rows.push_back(row);
    return rows;
}

int TfrmPOption::IntervalValue() const { return UpDown1->value(); }
int TfrmPOption::IntervalUnit() const { return ComboBox2->currentIndex(); }
int TfrmPOption::SaverStopMethod() const { return cbSelectStop->currentIndex(); }
std::string TfrmPOption::SaverStopMethodText() const { return cbSelectStop->currentText().toStdString(); }
int TfrmPOption::FleeDirection() const { return cbEscape ? cbEscape->currentIndex() : 0; }

void TfrmPOption::SetLabelCheck(const char* Key, bool On)
{
    if (auto* box = findChild<QCheckBox*>(QString::fromUtf8("chk") + QString::fromUtf8(Key)))
        box->setChecked(On);
}

TSaveOptionValues TfrmPOption::SaveOptionValues() const
{
    TSaveOptionValues v;
    v.JpegQuality = UpDown2->value();
    v.JpegColor = cbJPGColor->currentIndex();
    v.JpegProgressive = chkJPGProgressive->isChecked();
    v.GifReduction = cbGIFReduction->currentIndex();
    v.GifDither = cbGIFDither->currentIndex();
    v.GifInterlace = chkGIFInterLace->isChecked();
    v.GifTransparent = chkGIFTrans->isChecked();
    v.PngCompress = cbPNGCompress->currentIndex();
    v.PngColor = cbPNGColor->currentIndex();
    v.PngInterlace = chkPNGInterLace->isChecked();
    v.PngTransparent = chkPNGTrans->isChecked();
    return v;
}

void TfrmPOption::SaveSettings(IniFile& Ini, TPhotoFields* MainWindow) const
{
    SaveOptionSettings(Ini, *this, MainWindow);
}

std::vector<bool> TfrmPOption::RandomEffectChecks() const
{
    return lumadesk::RandomEffectChecks(*this);
}

} // namespace lumadesk
