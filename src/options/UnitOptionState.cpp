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

namespace {

bool Checked(const QAbstractButton* button)
{
    return button && button->isChecked();
}

void SetChecked(QAbstractButton* button, bool checked)
{
    if (button && button->isChecked() != checked)
        button->setChecked(checked);
}

} // namespace

bool TfrmPOption::IsShown() const { return isVisible(); }
bool TfrmPOption::IsSender(const QObject* Sender) const { return Sender == static_cast<const QObject*>(this); }

bool TfrmPOption::UseMusic() const { return Checked(CheckBox1); }
void TfrmPOption::SetUseMusic(bool On) { SetChecked(CheckBox1, On); }
bool TfrmPOption::ChangeByTime() const { return Checked(RadioButton10); }
void TfrmPOption::SetChangeByTime(bool On) { SetChecked(RadioButton10, On); }
bool TfrmPOption::ChangePerTrack() const { return Checked(RadioButton11); }
void TfrmPOption::SetChangePerTrack(bool On) { SetChecked(RadioButton11, On); }
int TfrmPOption::IntervalValue() const { return UpDown1->value(); }
int TfrmPOption::IntervalUnit() const { return ComboBox2->currentIndex(); }
bool TfrmPOption::RandomOrder() const { return Checked(RadioButton13); }
bool TfrmPOption::RepeatOneFolder() const { return Checked(RadioButton3); }
bool TfrmPOption::ThroughFolderList() const { return Checked(RadioButton4); }
bool TfrmPOption::RandomEffect() const { return Checked(CheckBox5); }
void TfrmPOption::SetRandomEffect(bool On) { SetChecked(CheckBox5, On); }

std::vector<int> TfrmPOption::RandomEffectRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < CheckListBox1->count(); ++row)
        if (CheckListChecked(CheckListBox1, row))
            rows.push_back(row);
    return rows;
}

bool TfrmPOption::NoScreenSaver() const { return Checked(CheckBox10); }
bool TfrmPOption::MusicInListOrder() const { return Checked(RadioButton2); }
bool TfrmPOption::MusicInRandomOrder() const { return Checked(RadioButton5); }
bool TfrmPOption::SaverWithoutMusic() const { return Checked(chkNonBGM); }
bool TfrmPOption::PhotoModeAfterSaver() const { return Checked(RadioButton8); }
int TfrmPOption::SaverStopMethod() const { return cbSelectStop->currentIndex(); }
std::string TfrmPOption::SaverStopMethodText() const { return cbSelectStop->currentText().toStdString(); }
bool TfrmPOption::UsePassword() const { return Checked(chkUsePWD); }
int TfrmPOption::FleeDirection() const { return cbEscape ? cbEscape->currentIndex() : 0; }
// Without its control the window is kept inside its monitor.
bool TfrmPOption::LimitMove() const { return !chkLimitMove || chkLimitMove->isChecked(); }
bool TfrmPOption::MultiInstance() const { return Checked(chkMultiBoot); }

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

bool TfrmPOption::SaveSettingsFile(const std::string& Path, TPhotoFields* MainWindow, std::string* Error) const
{
    return SaveOptionSettingsFile(Path, *this, MainWindow, Error);
}

std::vector<bool> TfrmPOption::RandomEffectChecks() const
{
    return lumadesk::RandomEffectChecks(*this);
}

} // namespace lumadesk
