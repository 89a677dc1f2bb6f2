// The save and clipboard commands of the main window: the dialog, the format's name, the one
// question about an existing file, the transparent colour, the refresh of the shown folder, the
// refusals without a picture and a failed write. The encode runs on a worker (the fake one, run
// when a test says so), so the window stays live while a large picture is written.
#include "photo/PictureWindow.h"

#include "components/picture/GifDecoder.h"
#include "support/FileSizeLimit.h"
#include "tools/DesktopTools.h"
#include "tools/saveas/SaveAs.h"
#include "tools/saveas/TransDlg.h"
#include "support/PictureFixtures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QSignalSpy>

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
    std::size_t FilesInFolder() const
    {
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pictures))
            ++files;
        return files;
    }
    QLabel* SavingNotice() const { return form->findChild<QLabel*>(QStringLiteral("lblSaving")); }
    static bool BusyCursorShows()
    {
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    }
    std::string pictures;
};

TEST_F(SaveAsWindow, SavesThePictureWithItsEffectAtItsOwnSizeAndRefreshesTheShownFolder)
{
    StartWithPicture();
    form->pmnSepia->Click();
    platform.Modal.Expect("SaveDialog1", Type("copy.jpg", 4)); // the PNG filter decides
    form->pmnSave->Click();
    platform.Workers.RunAll();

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
    platform.Workers.RunAll();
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
    platform.Workers.RunAll();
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
        QTest::mouseClick(dialog.Image1, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    });
    platform.Messages.ExpectInformation("保存を中止しました。");
    form->pmnSave->Click();
    platform.Workers.RunAll();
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
        platform.Workers.RunAll();
    }
    EXPECT_EQ(folder.Read("f/b.png"), before);
    EXPECT_EQ(form->FileListBox1.Count(), 2); // nothing new, no temporary file listed
    EXPECT_EQ(FilesInFolder(), 2u);
    EXPECT_FALSE(BusyCursorShows());
    EXPECT_TRUE(SavingNotice() == nullptr || SavingNotice()->isHidden());
}

TEST_F(SaveAsWindow, TheCommandReturnsWhileTheWorkerEncodesAndTheFileAppearsWholeWhenItEnds)
{
    StartWithPicture();
    platform.Workers.RunAll(); // whatever the start left for the workers
    platform.Modal.Expect("SaveDialog1", Type("copy", 4));
    form->pmnSave->Click();

    // The window is back in its event loop with the picture still waiting for its encode, and
    // says that it is saving.
    EXPECT_FALSE(Exists(File("copy.png")));
    EXPECT_EQ(platform.Workers.PendingCount(), 1u);
    QLabel* notice = SavingNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), QStringLiteral("保存しています…"));
    EXPECT_TRUE(BusyCursorShows());

    platform.Workers.RunAll();
    ASSERT_TRUE(Exists(File("copy.png")));
    EXPECT_TRUE(SamePixels(*TPicture::fromFile(File("copy.png")).bitmap(), Loaded()));
    EXPECT_EQ(FilesInFolder(), 3u); // no temporary beside it
    EXPECT_EQ(form->FileListBox1.Count(), 3);
    EXPECT_TRUE(notice->isHidden());
    EXPECT_FALSE(BusyCursorShows());
}

TEST_F(SaveAsWindow, WhatIsSavedIsThePictureAsItWasWhenTheSaveBegan)
{
    StartWithPicture();
    form->pmnSepia->Click();
    const Bitmap24 atSave = form->ApplyColorEffect(Loaded());
    platform.Modal.Expect("SaveDialog1", Type("copy", 4));
    form->pmnSave->Click();

    // The next picture and another effect while the encode waits for its worker.
    QTest::keyClick(form.get(), Qt::Key_Right);
    ASSERT_EQ(form->FGFile, File("b.png"));
    form->pmnNegaPosi->Click();
    platform.Workers.RunAll();

    const Bitmap24 saved = *TPicture::fromFile(File("copy.png")).bitmap();
    EXPECT_TRUE(SamePixels(saved, atSave));
    EXPECT_FALSE(SamePixels(saved, form->ApplyColorEffect(Loaded())));
}

TEST_F(SaveAsWindow, ASecondSaveWhileOneRunsIsRefusedAndAllowedAgainAfterIt)
{
    StartWithPicture();
    platform.Modal.Expect("SaveDialog1", Type("copy", 4));
    form->pmnSave->Click();
    // No second dialog and no second writer.
    platform.Messages.ExpectInformation("別名で保存しています。保存が終わってからもう一度お試しください。");
    form->pmnSave->Click();
    platform.Workers.RunAll();
    EXPECT_TRUE(Exists(File("copy.png")));
    EXPECT_EQ(FilesInFolder(), 3u);

    platform.Modal.Expect("SaveDialog1", Type("again", 1));
    form->pmnSave->Click();
    platform.Workers.RunAll();
    EXPECT_TRUE(Exists(File("again.jpg")));
}

TEST_F(SaveAsWindow, ClosingWhileAFileIsWrittenWaitsForItThenCloses)
{
    StartWithPicture();
    QSignalSpy closed(form.get(), &TfrmPhoto::Closed);
    platform.Modal.Expect("SaveDialog1", Type("copy", 4));
    form->pmnSave->Click();

    // The close waits: the window stays, saying that it saves.
    EXPECT_FALSE(form->close());
    platform.Poster.RunAll();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(SavingNotice()->isHidden());

    // The file is written whole, then the close goes on.
    platform.Workers.RunAll();
    ASSERT_TRUE(Exists(File("copy.png")));
    EXPECT_TRUE(SamePixels(*TPicture::fromFile(File("copy.png")).bitmap(), Loaded()));
    EXPECT_EQ(FilesInFolder(), 3u);
    platform.Poster.RunAll();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SaveAsWindow, AFailedWriteIsReportedBeforeTheWaitingCloseGoesOn)
{
    StartWithPicture();
    QSignalSpy closed(form.get(), &TfrmPhoto::Closed);
    platform.Modal.Expect("SaveDialog1", Type("copy", 4));
    form->pmnSave->Click();
    EXPECT_FALSE(form->close());
    platform.Messages.ExpectWarning(File("copy.png") + " に書き込めません\r(write: File too large)");
    {
        FileSizeLimit limit(64);
        platform.Workers.RunAll();
    }
    EXPECT_EQ(FilesInFolder(), 2u);
    platform.Poster.RunAll();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SaveAsWindow, AnAbruptEndWritesTheWaitingFileOnTheWindowsThread)
{
    StartWithPicture();
    platform.Modal.Expect("SaveDialog1", Type("copy", 4));
    form->pmnSave->Click();
    ASSERT_FALSE(Exists(File("copy.png")));

    form->SaveAtAbruptEnd();
    ASSERT_TRUE(Exists(File("copy.png")));
    EXPECT_TRUE(SamePixels(*TPicture::fromFile(File("copy.png")).bitmap(), Loaded()));
    EXPECT_FALSE(BusyCursorShows());
    // The worker's turn finds the work done: no second write and no second report.
    const auto written = std::filesystem::last_write_time(File("copy.png"));
    platform.Workers.RunAll();
    EXPECT_EQ(std::filesystem::last_write_time(File("copy.png")), written);
    EXPECT_EQ(FilesInFolder(), 3u);
}

TEST_F(SaveAsWindow, ClosingBeforeTheColourIsAskedForClosesAtOnceAndWritesNothing)
{
    StartWithPicture();
    QSignalSpy closed(form.get(), &TfrmPhoto::Closed);
    options->chkGIFTrans->setChecked(true);
    platform.Modal.Expect("SaveDialog1", Type("t", 3));
    form->pmnSave->Click();
    // The picture for the colour dialog is still being made: nothing is written yet, so the
    // close does not wait, and no colour dialog comes afterwards.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(BusyCursorShows());
    platform.Workers.RunAll();
    EXPECT_FALSE(Exists(File("t.gif")));
    EXPECT_EQ(FilesInFolder(), 2u);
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
