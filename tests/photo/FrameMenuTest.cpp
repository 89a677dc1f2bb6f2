// The frame menu: named textures (drawn by the program when no file exists), the custom-colour
// frame and the user's own frame picture, and the recolouring behind the custom colour.
#include "photo/FrameTextures.h"
#include "photo/MenuImageList.h"
#include "photo/PictureSurface.h"
#include "photo/PictureWindow.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "platform/MenuQt.h"
#include "support/MenuClicks.h"

#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QFileDialog>

#include <filesystem>
#include <map>

using namespace lumadesk;

namespace {

// One pixel of a bitmap as (r, g, b).
std::array<int, 3> Rgb(const Bitmap24& b, int x, int y)
{
    const std::uint8_t* p = b.pixel(x, y);
    return {p[2], p[1], p[0]};
}

TEST(FrameTextures, RecolourKeepsLightAndShadeAndTakesTheColour)
{
    struct Case {
        std::array<std::uint8_t, 3> colour;
        std::array<std::uint8_t, 3> pixel; // r, g, b of the reference pixel
        std::array<int, 3> result;
    };
    const Case cases[] = {
        {{100, 149, 237}, {144, 144, 144}, {100, 149, 237}},
        {{100, 149, 237}, {145, 145, 145}, {101, 150, 238}},
        {{255, 255, 255}, {144, 144, 144}, {255, 255, 255}},
        {{255, 255, 255}, {143, 143, 143}, {254, 254, 254}},
        {{255, 255, 255}, {0, 0, 0}, {111, 111, 111}},
        // 0.299 * 1 + 0.587 * 0 + 0.114 * 1 = 0.413 rounds to 0.
        {{0, 0, 0}, {1, 0, 1}, {0, 0, 0}},
        // Luminance 255 of pure white, into a dark colour.
        {{10, 20, 30}, {255, 255, 255}, {121, 131, 141}},
    };
    for (const Case& c : cases) {
        const Bitmap24 ref = SolidBitmap(3, 2, c.pixel[0], c.pixel[1], c.pixel[2]);
        const Bitmap24 out = RecolourTexture(ref, c.colour[0], c.colour[1], c.colour[2]);
        ASSERT_EQ(out.width(), 3);
        ASSERT_EQ(out.height(), 2);
        EXPECT_EQ(Rgb(out, 2, 1), c.result) << int(c.pixel[0]) << " into " << int(c.colour[0]);
    }
}

TEST(FrameTextures, EveryMenuTextureIsDrawnTheSameEachTimeAndPatternsVary)
{
    for (const char* name : {"alumi.jpg", "wood.jpg", "wood2.jpg", "wood3.jpg", "stone.jpg", "flower1.jpg",
                             "flower2.jpg", "flower3.jpg", "cornflowerblue.jpg"}) {
        const TFrameTextureInfo* info = FindFrameTexture(name);
        ASSERT_NE(info, nullptr) << name;
        const Bitmap24 a = DrawFrameTexture(*info, 64);
        EXPECT_EQ(a.width(), 64);
        EXPECT_TRUE(a == DrawFrameTexture(*info, 64)) << name;
        if (info->Kind != TTextureKind::Colour) {
            EXPECT_FALSE(a == SolidBitmap(64, 64, Rgb(a, 0, 0)[0], Rgb(a, 0, 0)[1], Rgb(a, 0, 0)[2])) << name;
        }
    }
    EXPECT_EQ(FindFrameTexture("custom.jpg"), nullptr);
    // The reference of the custom colours has the reference colour.
    EXPECT_EQ(Rgb(DrawFrameTexture(*FindFrameTexture("cornflowerblue.jpg"), 8), 3, 3), (std::array<int, 3>{100, 149, 237}));
}

// The error box of a frame picture that cannot be read.
std::string FrameText(const std::string& file, const std::string& reason)
{
    return "枠の画像を読み込めません。ファイルが壊れているか、拡張子と形式が違います。\r" + file + "\r(" + reason + ")";
}

class FrameMenu : public phototest::PictureWindow {
protected:
    void SetUp() override { Start(""); }
    std::string FrameFile(const std::string& name) const { return AppPaths::Join(folder.Paths.FrameFolder(), name); }
    const QImage& Shown() const { return form->Image2->Picture(); }
    // The window made again, showing a picture: the menu offers the frames while a picture shows.
    void StartWithPicture(const std::string& moreSettings = "")
    {
        const std::string picture = Pictures("p", {"1.bmp"}) + "/1.bmp";
        frmPOption = nullptr;
        options.reset();
        form.reset();
        Start(picture, moreSettings);
    }
    static bool Near(QColor a, QColor b, int tolerance = 6)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }
};

TEST_F(FrameMenu, EachNamedItemShowsItsTextureFile)
{
    const std::pair<TMenuItem*, const char*> items[] = {
        {form->pmnAlumiP, "alumi.jpg"},     {form->pmnWood1, "wood.jpg"},       {form->pmnWood2, "wood2.jpg"},
        {form->pmnWood3, "wood3.jpg"},      {form->pmnStone, "stone.jpg"},      {form->pmnFlower1, "flower1.jpg"},
        {form->pmnFlower2, "flower2.jpg"},  {form->pmnFlower3, "flower3.jpg"},  {form->pmnYellowGreen, "yellowgreen.jpg"},
        {form->pmnOrange, "orange.jpg"},    {form->pmnCrimson, "crimson.jpg"},  {form->pmnGreen, "green.jpg"},
        {form->pmnCornflowerBlue, "cornflowerblue.jpg"}, {form->pmnNavy, "navy.jpg"}, {form->Purple, "purple.jpg"},
        {form->pmnBrown, "brown.jpg"},      {form->pmnHotPink, "hotpink.jpg"},  {form->pmnWhiteSmoke, "whitesmoke.jpg"},
    };
    for (const auto& [item, name] : items) {
        item->Click();
        EXPECT_EQ(form->FramePath, FrameFile(name)) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(FrameFile(name))) << name;
        ASSERT_FALSE(Shown().isNull()) << name;
        const TFrameTextureInfo* info = FindFrameTexture(name);
        if (info->Kind == TTextureKind::Colour) {
            EXPECT_TRUE(Near(Shown().pixelColor(10, 10), QColor(info->R, info->G, info->B))) << name;
        }
    }
}

// The texture a path names is there from the first start, so the frame the menu marks is the
// frame shown, also after a photo style's grey frame.
TEST_F(FrameMenu, TheNamedTextureIsThereFromTheFirstStartAndComesBackAfterAPhotoStyle)
{
    ASSERT_EQ(form->FramePath, FrameFile("wood2.jpg"));
    EXPECT_TRUE(std::filesystem::is_regular_file(FrameFile("wood2.jpg")));
    const QImage wood = Shown();
    ASSERT_FALSE(wood.isNull());
    const QColor grey(128, 128, 128);
    ASSERT_NE(wood.pixelColor(10, 10), grey);

    form->pmnStyleWhiteFrame->Click();
    ASSERT_EQ(Shown().pixelColor(10, 10), grey);
    form->pmnStyleNonFrame->Click();
    form->pmnStyleFit->Click();
    EXPECT_EQ(Shown(), wood) << "the texture in use, not the grey of the photo styles";

    // A texture file gone since is drawn again when the frame comes back.
    std::filesystem::remove(FrameFile("wood2.jpg"));
    form->pmnStyleWhiteFrame->Click();
    form->pmnStyleMarginFit->Click();
    EXPECT_NE(Shown().pixelColor(10, 10), grey);
    EXPECT_TRUE(std::filesystem::is_regular_file(FrameFile("wood2.jpg")));
}

TEST_F(FrameMenu, DrawnTextureIsWrittenOnceAndTheFileIsUsedAfterwards)
{
    form->pmnWood2->Click();
    ASSERT_TRUE(std::filesystem::is_regular_file(FrameFile("wood2.jpg")));
    // The user's own wood2.jpg in the frame folder is what the item shows from now on.
    fixtures::WriteFile(folder.Paths.FrameFolder(), "wood2.jpg", EncodeJpeg(SolidBitmap(20, 10, 0, 200, 0)));
    form->pmnStone->Click();
    form->pmnWood2->Click();
    EXPECT_EQ(form->FramePath, FrameFile("wood2.jpg"));
    EXPECT_EQ(Shown().size(), QSize(20, 10));
    EXPECT_TRUE(Near(Shown().pixelColor(5, 5), QColor(0, 200, 0)));
}

TEST_F(FrameMenu, InstalledTextureIsUsedWithoutWritingOne)
{
    TestProgramFolder data;
    std::filesystem::create_directories(data.Path("frame"));
    fixtures::WriteFile(data.Path("frame"), "alumi.jpg", EncodeJpeg(SolidBitmap(12, 12, 200, 10, 10)));
    frmPOption = nullptr;
    options.reset();
    form.reset();
    folder.Paths.DataFolder = data.Paths.ProgramFolder;
    Start("");
    form->pmnAlumiP->Click();
    EXPECT_EQ(form->FramePath, data.Path("frame/alumi.jpg"));
    EXPECT_FALSE(std::filesystem::exists(FrameFile("alumi.jpg")));
    EXPECT_EQ(Shown().size(), QSize(12, 12));
}

TEST_F(FrameMenu, CustomColourIsMadeOnceThenChosenWithoutTheDialog)
{
    platform.Modal.Expect("ColorDialog1", [](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(255, 255, 255));
        QMetaObject::invokeMethod(&d, "accept");
    });
    form->pmnFrameCustom->Click();
    platform.Modal.Verify();
    EXPECT_EQ(form->FramePath, FrameFile("custom.jpg"));
    // The drawn reference has the reference luminance, so white comes out white.
    EXPECT_TRUE(Near(Shown().pixelColor(4, 4), QColor(255, 255, 255)));
    const TPicture icon = TPicture::fromFile(FrameFile("ic_custom.bmp"));
    EXPECT_EQ(Rgb(*icon.bitmap(kWhite), 15, 15), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(icon.bitmap(kWhite)->width(), 16);

    form->pmnWood1->Click();
    form->pmnFrameCustom->Click(); // no dialog: the file exists
    EXPECT_EQ(form->FramePath, FrameFile("custom.jpg"));
}

TEST_F(FrameMenu, CustomColourCancelledChangesNothing)
{
    form->pmnWood3->Click();
    platform.Modal.Expect("ColorDialog1", [](QDialog& d) { d.reject(); });
    form->pmnFrameCustomConf->Click();
    EXPECT_EQ(form->FramePath, FrameFile("wood3.jpg"));
    EXPECT_FALSE(std::filesystem::exists(FrameFile("custom.jpg")));
    EXPECT_FALSE(std::filesystem::exists(FrameFile("ic_custom.bmp")));
}

TEST_F(FrameMenu, OwnPictureBecomesTheFrameAndABadOneIsReportedAndKeepsTheFrameShown)
{
    const std::string dir = Pictures("mine", {"good.bmp"});
    fixtures::WriteFile(dir, "bad.jpg", {'n', 'o', 't'});
    auto choose = [&](const std::string& file) {
        platform.Modal.Expect("OpenPictureDialog1", [file](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            EXPECT_EQ(dialog.nameFilters(), (QStringList{"すべての画像ファイル(*.jpg *.jpeg *.jpe *.bmp)",
                                                         "JPEG(*.jpg *.jpeg *.jpe)", "ビットマップ(*.bmp)"}));
            dialog.selectFile(QString::fromStdString(file));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        form->pmnFrameOriginal->Click();
        platform.Modal.Verify();
    };
    choose(dir + "/good.bmp");
    EXPECT_EQ(form->FramePath, dir + "/good.bmp");
    const QImage good = Shown();

    const std::string decodeError = DecodeError(dir + "/bad.jpg");
    ASSERT_FALSE(decodeError.empty());
    platform.Messages.ExpectError(FrameText(dir + "/bad.jpg", decodeError));
    choose(dir + "/bad.jpg");
    EXPECT_EQ(form->FramePath, dir + "/bad.jpg") << "the frame chosen, as a missing one would be";
    EXPECT_EQ(Shown(), good) << "the frame shown stays";

    // Cancel changes nothing.
    choose(dir + "/good.bmp");
    platform.Modal.Expect("OpenPictureDialog1", [](QDialog& d) { d.reject(); });
    form->pmnFrameOriginal->Click();
    EXPECT_EQ(form->FramePath, dir + "/good.bmp");
}

// A named texture file that cannot be decoded is told; the path names it all the same (and is
// what the close stores), while the frame shown stays.
TEST_F(FrameMenu, AnUndecodableNamedTextureIsToldAndBecomesTheChosenPath)
{
    form->pmnStone->Click();
    const QImage stone = Shown();
    const std::string navy = FrameFile("navy.jpg");
    fixtures::WriteFile(folder.Paths.FrameFolder(), "navy.jpg", {'n', 'o', 't'});
    platform.Messages.ExpectError(FrameText(navy, DecodeError(navy)));
    form->pmnNavy->Click();
    platform.Messages.Verify();
    EXPECT_EQ(form->FramePath, navy);
    EXPECT_EQ(Shown(), stone);
    form->close();
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Paths.SettingsFile()));
    EXPECT_EQ(ini.ReadString("Frame", "Path", ""), navy);
}

// A frame picture named in the settings that has become unreadable is said in Japanese, the
// decoder's words after it, when the window starts and when a photo style gives the frame back.
class FrameAtStart : public phototest::PictureWindow {};

TEST_F(FrameAtStart, AnUnreadableFramePictureIsToldInTheProgramsWords)
{
    const std::string dir = Pictures("mine", {});
    fixtures::WriteFile(dir, "bad.jpg", {'n', 'o', 't'});
    const std::string text = FrameText(dir + "/bad.jpg", DecodeError(dir + "/bad.jpg"));
    platform.Messages.ExpectError(text);
    Start("", "[Frame]\r\nPath=" + dir + "/bad.jpg\r\n");
    EXPECT_EQ(platform.Messages.PendingCount(), 0u);
    form->pmnStyleWhiteFrame->Click();
    platform.Messages.ExpectError(text);
    form->pmnStyleFit->Click();
    EXPECT_EQ(platform.Messages.PendingCount(), 0u);
}

TEST_F(FrameMenu, UnwritableFrameFolderIsReportedAndChangesNothing)
{
    const std::string before = form->FramePath;
    // A plain file where the frame folder should be (the start made the folder for its texture).
    std::filesystem::remove_all(folder.Paths.FrameFolder());
    folder.Write("frame", "x");
    std::string error;
    ASSERT_FALSE(WriteFileAtomically(FrameFile("navy.jpg"), "x", &error));
    platform.Messages.ExpectError(error);
    form->pmnNavy->Click();
    EXPECT_EQ(form->FramePath, before);
}

// ---- Icons ------------------------------------------------------------------------------------------

class FrameIcons : public FrameMenu {
protected:
    // The frame submenu as it pops up: each offered item's icon by name.
    std::map<std::string, QIcon> Icons()
    {
        std::map<std::string, QIcon> icons;
        const std::unique_ptr<QMenu> menu = BuildQMenu(*form->PopupMenuPhoto);
        for (QAction* action : menu->actions())
            if (MenuItemOf(action) == form->pmnFrameP)
                for (QAction* item : action->menu()->actions())
                    if (TMenuItem* model = MenuItemOf(item))
                        icons[model->Name()] = item->icon();
        return icons;
    }
    static QColor Colour(const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); }
    void ChooseColour(QColor colour)
    {
        platform.Modal.Expect("ColorDialog1", [colour](QDialog& d) {
            static_cast<QColorDialog&>(d).setCurrentColor(colour);
            QMetaObject::invokeMethod(&d, "accept");
        });
        form->pmnFrameCustomConf->Click();
    }
};

TEST_F(FrameIcons, EveryTextureItemShowsItsTextureAndTheCustomFrameItsColour)
{
    std::map<std::string, QIcon> icons = Icons();
    for (const char* name : {"pmnAlumiP", "pmnWood1", "pmnWood2", "pmnWood3", "pmnStone", "pmnFlower1", "pmnFlower2",
                             "pmnFlower3", "pmnYellowGreen", "pmnOrange", "pmnCrimson", "pmnGreen",
                             "pmnCornflowerBlue", "pmnNavy", "Purple", "pmnBrown", "pmnHotPink", "pmnWhiteSmoke"})
        EXPECT_FALSE(icons[name].isNull()) << name;
    EXPECT_TRUE(Near(Colour(icons["pmnCrimson"]), QColor(220, 20, 60), 30));
    EXPECT_TRUE(icons["pmnFrameCustom"].isNull()) << "no custom colour yet";

    ChooseColour(QColor(255, 0, 0));
    EXPECT_EQ(Colour(Icons()["pmnFrameCustom"]), QColor(255, 0, 0));
    const int count = form->ImageList1->Count();
    // Set again: the old icon goes, the new one takes its place.
    ChooseColour(QColor(0, 0, 255));
    EXPECT_EQ(Colour(Icons()["pmnFrameCustom"]), QColor(0, 0, 255));
    EXPECT_EQ(form->ImageList1->Count(), count);
}

TEST_F(FrameIcons, TheCustomFramesIconComesBackAtTheNextStart)
{
    ChooseColour(QColor(0, 128, 0));
    form.reset();
    options.reset();
    frmPOption = nullptr;
    Start("");
    EXPECT_EQ(Colour(Icons()["pmnFrameCustom"]), QColor(0, 128, 0));
}

// The items of the main menu's submenu with this caption that show a mark (a tick or a dot) or
// could show one, as the menu that pops up holds them.
std::vector<std::string> MarkedItems(TPopupMenu& menu, const QString& caption)
{
    std::unique_ptr<QMenu> shown = PreparePopupMenu(menu);
    std::vector<std::string> marked;
    for (const QAction* sub : shown->actions()) {
        if (!sub->menu() || sub->text() != caption)
            continue;
        for (const QAction* item : sub->menu()->actions())
            if (item->isCheckable() || item->isChecked())
                marked.push_back(item->text().toStdString());
        return marked;
    }
    ADD_FAILURE() << "no submenu " << caption.toStdString();
    return marked;
}

// The frame menu as it pops up shows every item and each separator line of its groups, the two
// lines before the own frame picture too.
TEST_F(FrameMenu, PopsUpWithItsGroupsAndBothLinesBeforeTheOwnPicture)
{
    StartWithPicture();
    const std::unique_ptr<QMenu> menu = PreparePopupMenu(*form->PopupMenuPhoto);
    QMenu* frames = testsupport::Submenu(*menu, QStringLiteral("フレーム(&F)"));
    ASSERT_NE(frames, nullptr);
    const std::vector<std::string> rows = {
        "アルミ(&A)", "ウッド1(&W)", "ウッド2(&D)", "ウッド3(&K)", "ストーン(&I)", "フラワー1(&1)", "フラワー2(&2)",
        "フラワー3(&3)", "-", "イエローグリーン(&Y)", "オレンジ(&O)", "クリムゾン(&C)", "グリーン(&G)",
        "コーンフラワーブルー(&F)", "ネイビー(&N)", "パープル(&P)", "ブラウン(&B)", "ホットピンク(&H)",
        "ホワイトスモーク(&S)", "-", "カスタムカラーフレーム(&T)", "カスタムカラーの設定.(&R)...", "-", "-",
        "オリジナルフレーム(&U)...",
    };
    EXPECT_EQ(testsupport::ShownRows(*frames), rows);
}

// The frame menu does not show which frame is in use: whatever was chosen, none of its items
// carries a mark, while the style beside it keeps its dot.
TEST_F(FrameMenu, NoFrameItemIsMarkedWhateverWasChosen)
{
    StartWithPicture();
    const QString frames = QStringLiteral("フレーム(&F)");
    auto unmarked = [&] { return MarkedItems(*form->PopupMenuPhoto, frames).empty(); };
    EXPECT_TRUE(unmarked()) << "the default frame at start";
    EXPECT_EQ(MarkedItems(*form->PopupMenuPhoto, QStringLiteral("スタイル(&Y)")).size(), 4u) << "the styles are a group with a dot";

    form->pmnNavy->Click();
    EXPECT_TRUE(unmarked());

    platform.Modal.Expect("ColorDialog1", [](QDialog& d) {
        static_cast<QColorDialog&>(d).setCurrentColor(QColor(10, 200, 30));
        QMetaObject::invokeMethod(&d, "accept");
    });
    form->pmnFrameCustomConf->Click();
    EXPECT_TRUE(unmarked());

    const std::string own = Pictures("mine", {"wood.bmp"}) + "/wood.bmp";
    platform.Modal.Expect("OpenPictureDialog1", [own](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(own));
        QMetaObject::invokeMethod(&d, "accept");
    });
    form->pmnFrameOriginal->Click();
    EXPECT_TRUE(unmarked());

    // A set-up given up.
    platform.Modal.Expect("ColorDialog1", [](QDialog& d) { d.reject(); });
    form->pmnFrameCustomConf->Click();
    EXPECT_TRUE(unmarked());

    // A start with the user's own frame stored.
    StartWithPicture("[Frame]\r\nPath=" + own + "\r\n");
    EXPECT_EQ(form->FramePath, own);
    EXPECT_TRUE(unmarked());
}

} // namespace
