// The save and clipboard commands of the main window: the dialog, the format's name, the one
// question about an existing file, the transparent colour, the refresh of the shown folder, the
// refusals without a picture and a failed write.
#include "photo/PictureWindow.h"

#include "components/picture/GifDecoder.h"
#include "support/FileSizeLimit.h"
#include "tools/DesktopTools.h"
#include "tools/saveas/SaveAs.h"
#include "tools/saveas/TransDlg.h"
#include "support/PictureFixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>

#include <filesystem>

using namespace lumadesk;
using fixtures::SamePixels;
using phototest::PictureWindow;

namespace {

// What a user does in the save dialog: picks the filter, types a name, presses OK.
FakeModalService::Script Type(const std::string& name, int filter)
{
    return [name, filter](QDialog& d) {
        auto& dialog = static_cast<TSaveDialog&>(d);
        dialog.SetFilterIndex(filter);
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(name));
        dialog.accept();
    };
}

class SaveAsWindow : public PictureWindow {
protected:
    void StartWithPicture()
    {
        pictures = Pictures("f", {"a.png", "b.png"});
        Start(pictures + "/a.png");
    }
    Bitmap24 Loaded() const { return *form->FPicture.bitmap(); }
    std::string File(const std::string& name) const { return pictures + "/" + name; }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    std::string pictures;
};

TEST_F(SaveAsWindow, SavesThePictureWithItsEffectAtItsOwnSizeAndRefreshesTheShownFolder)
{
    StartWithPicture();
    form->pmnSepia->Click();
    platform.Modal.Expect("SaveDialog1", Type("copy.jpg", 4)); // the PNG filter decides
    form->pmnSave->Click();

    ASSERT_TRUE(Exists(File("copy.png")));
    EXPECT_FALSE(Exists(File("copy.jpg")));
    const Bitmap24 saved = *TPicture::fromFile(File("copy.png")).bitmap();
    EXPECT_TRUE(SamePixels(saved, form->ApplyColorEffect(Loaded())));
    EXPECT_FALSE(SamePixels(saved, Loaded())); // the effect is in the file, not only on screen
    // The new file is listed and the shown picture stays selected.
    EXPECT_EQ(form->FileListBox1.Names(), (std::vector<std::string> {"a.png", "b.png", "copy.png"}));
    EXPECT_EQ(form->FileListBox1.Items(form->FileListBox1.ItemIndex()), "a.png");
}

TEST_F(SaveAsWindow, TheDialogOpensOnTheShownPictureWithoutItsExtension)
{
    StartWithPicture();
    std::string typed;
    platform.Modal.Expect("SaveDialog1", [&](QDialog& d) { typed = static_cast<TSaveDialog&>(d).TypedFile(); },
                          mrCancel);
    form->pmnSave->Click();
    EXPECT_EQ(typed, File("a"));
    EXPECT_EQ(form->FileListBox1.Count(), 2);
}

TEST_F(SaveAsWindow, AnExistingFileOfTheFormatsNameIsAskedAbout)
{
    StartWithPicture();
    const std::string before = folder.Read("f/b.png");
    // "b.jpg" with the PNG filter writes b.png: No keeps the dialog open and b.png as it was.
    platform.Messages.ExpectWarningDefaultNo(File("b.png") + " は既に存在します。上書きしますか？", MsgResult::No);
    platform.Modal.Expect("SaveDialog1", Type("b.jpg", 4));
    form->pmnSave->Click();
    EXPECT_EQ(folder.Read("f/b.png"), before);

    // Closing the question without an answer says so and keeps the file too.
    platform.Messages.ExpectWarningDefaultNo(File("b.png") + " は既に存在します。上書きしますか？", MsgResult::Closed);
    platform.Messages.ExpectPlain("「はい」か「いいえ」でお答えください。");
    platform.Modal.Expect("SaveDialog1", Type("b", 4));
    form->pmnSave->Click();
    EXPECT_EQ(folder.Read("f/b.png"), before);

    platform.Messages.ExpectWarningDefaultNo(File("b.png") + " は既に存在します。上書きしますか？", MsgResult::Yes);
    platform.Modal.Expect("SaveDialog1", Type("b", 4));
    form->pmnSave->Click();
    EXPECT_TRUE(SamePixels(*TPicture::fromFile(File("b.png")).bitmap(), Loaded()));
}

TEST_F(SaveAsWindow, TheTransparentColourIsThePixelClickedInTheDialog)
{
    StartWithPicture();
    options->chkGIFTrans->setChecked(true);
    SetComboIndex(options->cbGIFReduction, 5);
    platform.Modal.Expect("SaveDialog1", Type("t", 3));
    platform.Modal.Expect("TTransDlg", [](QDialog& d) {
        auto& dialog = static_cast<TTransDlg&>(d);
        EXPECT_FALSE(dialog.OKBtn->isEnabled()); // nothing picked yet
        QTest::mouseClick(dialog.Image1, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(3, 2));
        ASSERT_TRUE(dialog.OKBtn->isEnabled());
        dialog.OKBtn->click();
    });
    form->pmnSave->Click();
    const GifImage gif = DecodeGif(ReadPictureFile(File("t.gif")));
    ASSERT_TRUE(gif.frames[0].transparent());
    EXPECT_EQ(gif.frames[0].transparentIndex, gif.frames[0].index(3, 2));
}

TEST_F(SaveAsWindow, ATransparentColourNotConfirmedSavesNothing)
{
    StartWithPicture();
    options->chkPNGTrans->setChecked(true);
    platform.Modal.Expect("SaveDialog1", Type("t", 4));
    platform.Modal.Expect("TTransDlg", [](QDialog& d) {
        auto& dialog = static_cast<TTransDlg&>(d);
        dialog.Image1Click(QPoint(1, 1));
        dialog.CancelBtnClick();
    });
    platform.Messages.ExpectInformation("保存を中止しました。");
    form->pmnSave->Click();
    EXPECT_FALSE(Exists(File("t.png")));
}

TEST_F(SaveAsWindow, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    StartWithPicture();
    const std::string before = folder.Read("f/b.png");
    // The file-size limit makes the write fail halfway, as a full disk would.
    platform.Modal.Expect("SaveDialog1", Type("b", 4));
    platform.Messages.ExpectWarningDefaultNo(File("b.png") + " は既に存在します。上書きしますか？", MsgResult::Yes);
    platform.Messages.ExpectWarning(File("b.png") + " に書き込めません\r(write: File too large)");
    {
        FileSizeLimit limit(64);
        form->pmnSave->Click();
    }
    EXPECT_EQ(folder.Read("f/b.png"), before);
    EXPECT_EQ(form->FileListBox1.Count(), 2); // nothing new, no temporary file listed
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pictures))
        ++files;
    EXPECT_EQ(files, 2u);
}

TEST_F(SaveAsWindow, SaveAndClipboardAreRefusedWithoutAPicture)
{
    Start("");
    platform.Messages.ExpectInformation("保存する画像が表示されていません。");
    form->pmnSave->Click();
    platform.Messages.ExpectInformation("コピーする画像が表示されていません。");
    form->pmnClip->Click();
    EXPECT_TRUE(platform.Desktop.Log.empty());
}

TEST_F(SaveAsWindow, TheClipboardGetsThePictureWithItsEffect)
{
    StartWithPicture();
    form->pmnNegaPosi->Click();
    form->pmnClip->Click();
    const Bitmap24 expected = form->ApplyColorEffect(Loaded());
    const QImage& image = platform.Desktop.Clipboard;
    ASSERT_EQ(image.width(), expected.width());
    ASSERT_EQ(image.height(), expected.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t* p = expected.pixel(x, y);
            ASSERT_EQ(image.pixel(x, y), qRgb(p[2], p[1], p[0])) << x << "," << y;
        }
}

} // namespace
