#pragma once
// The about box: the program's name, version and home page link.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace lumadesk {

class TOptionHost;

// The address the link shows and opens.
extern const char kHomePageAddress[];

class TAboutBox : public QDialog {
public:
    // Host: the main window, whose topmost state and tray menu come back when the box closes.
    TAboutBox(TOptionHost* Host, QWidget* parent = nullptr);
    ~TAboutBox() override;

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Label1 = nullptr; // the link
    QPushButton* OKButton = nullptr;

    void OKButtonClick();
    void Label1MouseEnter();
    void Label1MouseLeave();
    // Closes the box, then opens the address with the desktop's browser.
    void Label1Click();
    // Every way of closing: the main window's topmost state and tray menu come back.
    void FormClose();

    // Opens an address; the desktop's browser by default, tests put a recorder here.
    std::function<bool(const std::string& Address)> OpenAddress;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOptionHost* FHost;
};

// The one about box, made at its first showing (null until then).
extern TAboutBox* AboutBox;

} // namespace lumadesk
