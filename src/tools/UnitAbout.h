#pragma once
// The about box: the program's name, version and a link that reads the address it opens (the
// help the program ships).
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace lumadesk {

class TOptionHost;

class TAboutBox : public QDialog {
public:
    // Host: the main window, whose topmost state and tray menu come back when the box closes.
    TAboutBox(TOptionHost* Host, QWidget* parent = nullptr);
    ~TAboutBox() override;

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Label1 = nullptr; // the link: its caption is the address it opens
    QPushButton* OKButton = nullptr;

    void OKButtonClick();
    void Label1MouseEnter();
    void Label1MouseLeave();
    // Closes the box, then opens the link's caption.
    void Label1Click();
    // The link's address; without one the link is not shown.
    void SetAddress(const std::string& Address);
    // Every way of closing: the main window's topmost state and tray menu come back.
    void FormClose();

    // Opens an address (the window, which says when it cannot).
    std::function<void(const std::string& Address)> OpenAddress;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOptionHost* FHost;
};

// The one about box, made at its first showing (null until then).
extern TAboutBox* AboutBox;

} // namespace lumadesk
