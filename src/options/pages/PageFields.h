#pragma once
// The pages' numbers that belong to the photo stand: each change of the dialog's control goes to
// the main window's field at once, so the window can show it while the dialog is open.
class QObject;
class QSlider;
class QSpinBox;

namespace lumadesk {

class TfrmPOption;
struct TPhotoFields;

namespace pages {

// Puts a value into a field of the main window, when the dialog has one.
void SetField(TfrmPOption& Dialog, int TPhotoFields::*Field, int Value);

// Every change of the up-down goes into the field, and the track bar follows it; the connection
// lives as long as Owner.
void FieldFollowsUpDown(QObject* Owner, TfrmPOption& Dialog, QSpinBox* UpDown, int TPhotoFields::*Field,
                        QSlider* Bar);

} // namespace pages

} // namespace lumadesk
