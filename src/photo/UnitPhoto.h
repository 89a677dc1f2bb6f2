#pragma once
// The photo-stand main window.
#include <QWidget>

namespace lumadesk {

class TfrmPhoto : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPhoto(QWidget* parent = nullptr);
    ~TfrmPhoto() override;
};

extern TfrmPhoto* frmPhoto;

} // namespace lumadesk
