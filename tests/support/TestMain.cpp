// Entry of every test executable: widget tests run on the offscreen platform with pinned fonts,
// so that results do not depend on a display or on the machine's screen.
#include <QApplication>
#include <QtGlobal>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
