// The handlers of the style, effect, view and label pages: each passes on to the page that
// owns its control (options/pages/).
#include "options/UnitOption.h"
#include "options/pages/EffectPage.h"
#include "options/pages/LabelPage.h"
#include "options/pages/StylePage.h"
#include "options/pages/ViewPage.h"

#include <QSlider>
#include <QSpinBox>

namespace lumadesk {

// ---- Style page --------------------------------------------------------------------------------

void TfrmPOption::LimitStyleSizes() { FStylePage->LimitStyleSizes(); }
void TfrmPOption::PreviewStandStyle() { FStylePage->PreviewStandStyle(); }
void TfrmPOption::tbrFrameChange() { FStylePage->TrackBarChange(tbrFrame, udFrame, false); }
void TfrmPOption::tbrStandMarginChange() { FStylePage->TrackBarChange(tbrStandMargin, udStandMargin, false); }
void TfrmPOption::tbrLongSizeChange() { FStylePage->TrackBarChange(tbrLongSize, udLongSize, true); }
void TfrmPOption::TrackBar7Change() { FStylePage->TrackBar7Change(); }
void TfrmPOption::Button16Click() { FStylePage->FrameDefault(); }
void TfrmPOption::Button22Click() { FStylePage->MatDefault(); }
void TfrmPOption::Button27Click() { FStylePage->LongSizeDefault(); }
void TfrmPOption::Button15Click() { FStylePage->OpacityDefault(); }

// ---- Effect page -------------------------------------------------------------------------------

void TfrmPOption::TrackBar1Change() { FEffectPage->TrackBarChange(TrackBar1, UpDown3, TabSheet6); }
void TfrmPOption::TrackBar2Change() { FEffectPage->TrackBarChange(TrackBar2, UpDown4, TabSheet7); }
void TfrmPOption::TrackBar3Change() { FEffectPage->TrackBarChange(TrackBar3, UpDown5, TabSheet8); }
void TfrmPOption::CheckBox7Click() { FEffectPage->InversionClick(); }
void TfrmPOption::CheckBox8Click() { FEffectPage->PreviewSwitchClick(); }
void TfrmPOption::EffectSheetShow(QWidget* Sheet) { FEffectPage->Preview(Sheet); }
void TfrmPOption::Button2Click() { FEffectPage->SolDefault(); }
void TfrmPOption::Button8Click() { FEffectPage->ValueDefault(UpDown5, TrackBar3, 128); }
void TfrmPOption::Button3Click() { FEffectPage->ValueDefault(UpDown4, TrackBar2, 4); }
void TfrmPOption::Button4Click() { FEffectPage->SolCancel(); }
void TfrmPOption::Button9Click() { FEffectPage->ValueDefault(UpDown5, TrackBar3, OptionsSnapshot.Mono2Value); }
void TfrmPOption::Button5Click() { FEffectPage->ValueDefault(UpDown4, TrackBar2, OptionsSnapshot.PosValue); }
void TfrmPOption::Button11Click() { FEffectPage->ChooseColor(); }
void TfrmPOption::Button12Click() { FEffectPage->SetCustomColor(16777215); }
void TfrmPOption::Button13Click() { FEffectPage->SetCustomColor(OptionsSnapshot.CustomColor); }
void TfrmPOption::Button14Click() { FEffectPage->RandomDefault(); }
void TfrmPOption::CheckListBox1ClickCheck() { FEffectPage->RandomClickCheck(); }

// ---- View, save, change effect, click zones, hot key -------------------------------------------

void TfrmPOption::cbResizeChange() { FViewPage->ApplyEnablingRules(); }
void TfrmPOption::cbChangeImageChange() { FViewPage->ApplyEnablingRules(); }
void TfrmPOption::Button20Click() { FViewPage->ViewDefault(); }
void TfrmPOption::Button1Click() { FViewPage->JpegDefault(); }
void TfrmPOption::Button18Click() { FViewPage->GifDefault(); }
void TfrmPOption::Button19Click() { FViewPage->PngDefault(); }
void TfrmPOption::btnDefStepClick() { FViewPage->FadeStepDefault(); }
void TfrmPOption::Button26Click() { FViewPage->ClickZoneDefault(); }
void TfrmPOption::Button21Click() { FViewPage->HotKeyDefault(); }

// ---- Label pages -------------------------------------------------------------------------------

void TfrmPOption::TreeView2Change() { FLabelPage->TreeChange(); }
void TfrmPOption::SetPreviewLabelTexts() { FLabelPage->SetPreviewLabelTexts(); }
void TfrmPOption::ShowPreviewLabels() { FLabelPage->ShowPreviewLabels(); }
void TfrmPOption::ArrangePreviewLabels() { FLabelPage->ArrangePreviewLabels(); }
void TfrmPOption::LabelCheckClick(int Mode) { FLabelPage->ModeCheckClick(Mode); }
void TfrmPOption::NameComboChange(int Mode) { FLabelPage->NameComboChange(Mode); }
void TfrmPOption::ModeDefLabelClick(int Mode) { FLabelPage->ModeDefault(Mode); }
void TfrmPOption::btnLayoutDefLabelClick() { FLabelPage->LayoutDefault(); }
void TfrmPOption::btnContentDefLabelClick() { FLabelPage->ContentDefault(); }
void TfrmPOption::btnAllDefLabelClick() { FLabelPage->AllDefault(); }
void TfrmPOption::TakeLabelLook() { FLabelPage->TakeLabelLook(); }

} // namespace lumadesk
