#pragma once
// The about box: the program's name, version and a link to the program's help.
#include <QDialog>

#include <functional>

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
    QLabel* Label1 = nullptr; // the link to the help
    QPushButton* OKButton = nullptr;

    void OKButtonClick();
    void Label1MouseEnter();
    void Label1MouseLeave();
    // Closes the box, then opens the help.
    void Label1Click();
    // Every way of closing: the main window's topmost state and tray menu come back.
    void FormClose();

    // Opens the help the program ships (the window's help command, which says when it cannot).
    std::function<void()> OpenHelp;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOptionHost* FHost;
};

// The one about box, made at its first showing (null until then).
extern TAboutBox* AboutBox;

} // namespace lumadesk
