#include "options/pages/PageFields.h"

#include "options/UnitOption.h"

#include <QSlider>
#include <QSpinBox>

namespace lumadesk::pages {

void SetField(TfrmPOption& Dialog, int TPhotoFields::*Field, int Value)
{
    if (TOptionHost* host = Dialog.Host())
        host->PhotoFields().*Field = Value;
}

void FieldFollowsUpDown(QObject* Owner, TfrmPOption& Dialog, QSpinBox* UpDown, int TPhotoFields::*Field,
                        QSlider* Bar)
{
    QObject::connect(UpDown, &QSpinBox::valueChanged, Owner, [&Dialog, Field, Bar](int v) {
        SetField(Dialog, Field, v);
        Bar->setValue(v);
    });
}

} // namespace lumadesk::pages
