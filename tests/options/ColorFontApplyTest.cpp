// Colours and fonts chosen in the options dialog reach the main window at OK: its labels, its
// background and its navigator lists.
#include "options/OptionSettings.h"
#include "options/UnitOption.h"

#include "components/picture/BmpCodec.h"
#include "options/pages/ColorPage.h"
#include "options/pages/FontPage.h"
#include "photo/UnitPhoto.h"
#include "components/thumbs/ImgPanel.h"
#include "photo/navigator/Navigator.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <QPushButton>
#include <QTest>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

QColor Rgb(TColorRef c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class ColorFontApply : public testing::Test {
protected:
    ColorFontApply()
    {
        const std::string picture =
            fixtures::WriteFile(folder.Paths.ProgramFolder, "pic.bmp", EncodeBmp(fixtures::PatternBitmap(64, 48)));
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nGFile=" + picture + "\r\n");
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        form->show();
        platform.Poster.RunAll();
    }
    ~ColorFontApply() override { frmPOption = nullptr; }

    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::unique_ptr<TfrmPOption> options;
};

} // namespace

TEST_F(ColorFontApply, OKShowsTheNewColoursAndFontsInTheWindowAndItsNavigator)
{
    TColorSet colors {};
    for (int i = 0; i < kColorItemCount; ++i)
        colors[i] = 0x00030201u * static_cast<TColorRef>(i + 1);
    QFont chosen("DejaVu Sans Mono", 15);
    platform.Modal.Expect("frmPOption", [&](QDialog& d) {
        auto& o = static_cast<TfrmPOption&>(d);
        o.ColorPage->SetColors(colors);
        SetComboIndex(o.FontPage->cbFont, 0);
        platform.Modal.Expect("FontDialog1", [&](QDialog& f) {
            static_cast<QFontDialog&>(f).setCurrentFont(chosen);
            f.accept();
        });
        QTest::mouseClick(o.FontPage->btnFontDlg, Qt::LeftButton);
        SetComboIndex(o.FontPage->cbFont, 6);
        QTest::mouseClick(o.FontPage->Button24, Qt::LeftButton);
        QTest::mouseClick(o.btnOKP, Qt::LeftButton);
    });
    form->pmnOption->Click();
    platform.Modal.Verify();

    EXPECT_EQ(ColorsOf(*form, form->FControlValues), colors);
    EXPECT_EQ(form->lblGName->palette().color(QPalette::WindowText), Rgb(colors[0]));
    EXPECT_EQ(form->lblGName->palette().color(QPalette::Window), Rgb(colors[1]));
    EXPECT_EQ(form->lblClock->palette().color(QPalette::WindowText), Rgb(colors[10]));
    EXPECT_EQ(form->lblGName->font().family(), "DejaVu Sans Mono");
    EXPECT_EQ(form->lblGName->font().pointSize(), 15);
    EXPECT_EQ(form->palette().color(QPalette::Window), Rgb(colors[12])) << "the photo-stand background";
    const TNavigator& nav = *form->FNavigator;
    EXPECT_EQ(nav.ListBoxDir->palette().color(QPalette::Base), Rgb(colors[16]));
    EXPECT_EQ(nav.ListBoxDir->palette().color(QPalette::Text), Rgb(colors[13]));
    EXPECT_EQ(nav.ListBoxSlide->palette().color(QPalette::Base), Rgb(colors[20]));
    EXPECT_EQ(nav.pnlBGMBtn->palette().color(QPalette::Window), Rgb(colors[25]));
    EXPECT_EQ(nav.pnlBGMBtn->palette().color(QPalette::WindowText), Rgb(colors[24]));
    ASSERT_NE(form->ImgPanel1, nullptr);
    EXPECT_EQ(form->ImgPanel1->ViewImage().SelectColor, Rgb(colors[23])) << "the thumbnail selection frame";
    EXPECT_EQ(form->ImgPanel1->ImgUtil().BKColor(), colors[21]) << "the thumbnail background";
    EXPECT_EQ(nav.ListBoxDir->font().family().toStdString(), DefaultFontSpec().Name);
    EXPECT_EQ(nav.ListBoxDir->font().pointSize(), 10);

    form->close();
    platform.Poster.RunAll();
    EXPECT_NE(folder.Read("lumadesk.ini").find("GnameColor=" + std::to_string(colors[0])), std::string::npos)
        << "the window stores the colours it took";
}
