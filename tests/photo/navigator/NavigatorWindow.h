#pragma once
// The main window with three registered folders on two fake monitors, the second at a negative
// origin, for the navigator's window tests.
#include "photo/PictureWindow.h"

#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "platform/ShortcutDispatcher.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFrame>
#include <QListView>

namespace phototest {

inline const QRect kSecondMonitor(-1280, -200, 1280, 1024);

class NavigatorWindow : public PictureWindow {
protected:
    // Folders a, b and c of two pictures each; the window shows b/1.bmp on the second monitor.
    void StartWithFolders(const std::string& more = "")
    {
        platform.Screens.Set({QRect(0, 0, 1920, 1080), kSecondMonitor});
        a = Pictures("a", {"1.bmp", "2.bmp"});
        b = Pictures("b", {"1.bmp", "2.bmp"});
        c = Pictures("c", {"1.bmp", "2.bmp"});
        Start(b + "/1.bmp", "Left=-1000\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n" + more);
        FolderList({a, b, c}, 1);
        form->show();
    }

    // A key as the user types it into the focused control of the window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != form.get())
            focused = form.get();
        QTest::keyClick(focused, key, modifiers);
    }

    TNavigator& nav() const { return *form->FNavigator; }
    std::vector<std::string> Entries(const QListView* list) const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            texts.push_back(list->model()->index(i, 0).data().toString().toStdString());
        return texts;
    }
    int Row(const QListView* list) const
    {
        const QModelIndex i = list->currentIndex();
        return i.isValid() ? i.row() : -1;
    }
    // The outline of entry `row` as the list paints it, on the right half of the entry where the
    // short entry texts never reach: its pixels in the colour `line`, in `back`, and in neither.
    struct Outline {
        int line = 0, back = 0, other = 0;
    };
    static Outline EntryOutline(QListView* list, int row, QColor line, QColor back)
    {
        const QImage image = list->viewport()->grab().toImage();
        const QRect r = list->visualRect(list->model()->index(row, 0)) & list->viewport()->rect();
        Outline o;
        const auto count = [&](int x, int y) {
            const QColor c(image.pixel(x, y));
            ++(c == line ? o.line : c == back ? o.back : o.other);
        };
        for (int x = r.center().x(); x <= r.right(); ++x) {
            count(x, r.top());
            count(x, r.bottom());
        }
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            count(r.right(), y);
        return o;
    }
    // The window active, as the user's window is when they click into it.
    void Activate()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QSize Shown() const
    {
        return form->FDisplayBitmap ? QSize(form->FDisplayBitmap->width(), form->FDisplayBitmap->height()) : QSize();
    }

    std::string a, b, c;
};

} // namespace phototest
