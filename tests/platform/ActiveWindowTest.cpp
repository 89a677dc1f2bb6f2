// A window hidden and shown again at once stays the application's active window, its focused
// control keeps the focus.
#include "platform/ActiveWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace lumadesk {
namespace {

TEST(ActiveWindow, AWindowShownAgainAtOnceStaysActive)
{
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "not kept");
        QWidget window;
        auto* edit = new QLineEdit(&window);
        std::unique_ptr<TActiveWindowKeeper> keeper(kept ? new TActiveWindowKeeper(nullptr) : nullptr);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());

        window.hide();
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow() == &window, kept);
        EXPECT_EQ(edit->hasFocus(), kept);
    }
}

} // namespace
} // namespace lumadesk
