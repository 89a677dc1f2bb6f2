#pragma once
// Every modal dialog is shown through the ModalService, so that tests can drive a dialog
// without a nested event loop.
#include <QDialog>

namespace lumadesk {

// Results a dialog passes to done(); closing it with Esc or the window's close button gives
// mrCancel.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

class ModalService {
public:
    virtual ~ModalService() = default;
    // Shows the dialog modally and returns its result; QDialog::Rejected counts as mrCancel.
    virtual int ShowModal(QDialog& dialog) = 0;
};

// A dialog's result as ShowModal reports it.
int ModalResultOf(int dialogResult);

class QtModalService : public ModalService {
public:
    int ShowModal(QDialog& dialog) override;
};

} // namespace lumadesk
