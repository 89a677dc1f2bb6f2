// The style page on a real X server: the long-side slider dragged with the mouse (xdotool) and
// OK pressed leave the photo stand at the new long side, which the settings file keeps.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "options/OptionSettings.h"
#include "options/UnitOption.h"

#include "components/picture/BmpCodec.h"
#include "photo/UnitPhoto.h"
#include "platform/IniFile.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"
#include "x11/X11Harness.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// Lets the X events of xdotool arrive until `done` holds (at most a few seconds).
bool WaitFor(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(20);
    return done();
}

// The centre of a slider's handle, on the screen.
QPoint HandleCentre(const QSlider& bar)
{
    const int length = bar.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &bar);
    const int x = QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), bar.value(), bar.width() - length) +
                  length / 2;
    return bar.mapToGlobal(QPoint(x, bar.height() / 2));
}

QStringList At(QPoint p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

TEST(StylePageX11, DraggedLongSideAndOKResizeTheStandAndAreStored)
{
    if (!X11Run())
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    FakePlatform platform;
    TestProgramFolder folder;
    const std::string picture =
        fixtures::WriteFile(folder.Paths.ProgramFolder, "pic.bmp", EncodeBmp(fixtures::PatternBitmap(640, 480)));
    folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" +
                                     picture + "\r\n");
    auto form = std::make_unique<TfrmPhoto>(folder.Paths);
    form->FormCreate(form.get());
    TOptionSetup setup;
    setup.ProgramFolder = folder.Paths.ProgramFolder;
    setup.Host = form.get();
    setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
    setup.ProcessNames = [](std::vector<std::string>&) { return true; };
    setup.ExecutableName = "lumadesk";
    auto options = std::make_unique<TfrmPOption>(std::move(setup));
    frmPOption = options.get();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    platform.Poster.RunAll();

    int chosen = 0;
    platform.Modal.Expect("frmPOption", [&](QDialog& dialog) {
        auto& d = static_cast<TfrmPOption&>(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ASSERT_EQ(d.PageControl1->currentWidget(), d.TabStyle);
        const QPoint from = HandleCentre(*d.tbrLongSize);
        Xdotool(At(from) << QStringLiteral("mousedown") << QStringLiteral("1"));
        Xdotool(At(from + QPoint(30, 0)));
        Xdotool(At(from + QPoint(60, 0)) << QStringLiteral("mouseup") << QStringLiteral("1"));
        ASSERT_TRUE(WaitFor([&] { return !d.tbrLongSize->isSliderDown() && d.udLongSize->value() > 400; }))
            << "the drag moved the long side: " << d.udLongSize->value();
        chosen = d.udLongSize->value();
        EXPECT_EQ(std::max(form->width(), form->height()), chosen) << "the stand follows while the dialog is open";
        const QPoint ok = d.btnOKP->mapToGlobal(d.btnOKP->rect().center());
        Xdotool(At(ok) << QStringLiteral("click") << QStringLiteral("1"));
        ASSERT_TRUE(WaitFor([&] { return !d.isVisible(); })) << "OK closes the dialog";
    });
    form->pmnOption->Click();
    platform.Modal.Verify();

    EXPECT_EQ(form->FStanderdLongSize, chosen);
    EXPECT_EQ(std::max(form->width(), form->height()), chosen) << "the stand keeps the new size after OK";
    // The main window stores its sizes when it closes.
    ASSERT_TRUE(form->close());
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Path("lumadesk.ini")));
    EXPECT_EQ(ini.ReadInteger("Photo", "StanderdLongSize", -1), chosen);
    frmPOption = nullptr;
}

} // namespace
