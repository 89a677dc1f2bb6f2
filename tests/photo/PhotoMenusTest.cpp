// The main window's four menus: every item in order with its parent, caption, shortcut, kind and
// the state it has before the program touches it.
#include "photo/PhotoMenus.h"
#include "support/FakePlatform.h"
#include "support/TestProgramFolder.h"
#include "photo/UnitPhoto.h"
#include "platform/ShortcutDispatcher.h"

#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace lumadesk {
namespace {

enum Kind {
    Cmd,  // plain command (or submenu)
    Chk,  // check item: toggles itself when clicked
    Rad,  // radio item: becomes the group's choice when clicked
    Man,  // radio item whose command sets the group's checks itself
    Sep,  // separator
    SepR, // separator that is a radio item of its group (it only counts a position)
};
enum State : unsigned { Design = 0, Checked = 1, Hidden = 2, Disabled = 4 };

using Member = TMenuItem* TPhotoMenus::*;

struct Row {
    const char* menu;
    Member member; // nullptr for unnamed separators
    const char* name;
    const char* parent; // "" for the top level
    const char* caption;
    TShortCut key{};
    Kind kind = Cmd;
    int group = 0;
    unsigned state = Design;
    int image = -1;
};

#define M(n) &TPhotoMenus::n, #n
#define SEP(menu, parent) {menu, nullptr, "", parent, "-", {}, Sep}

constexpr const char* P = "PopupMenuPhoto";
constexpr const char* L = "PopupMenuList";
constexpr const char* T = "PopupMenuThumb";
constexpr const char* Y = "PopupMenuTaskTray";
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        // 1. picture
        {P, M(pmnGraphic), "", "画像(&G)"},
        {P, M(pmnOpenP), "pmnGraphic", "読み込み(&G)..."},
        SEP(P, "pmnGraphic"),
        {P, M(pmnSave), "pmnGraphic", "別名で保存(&S)..."},
        {P, M(pmnClip), "pmnGraphic", "クリップボードへコピー(&C)"},
        SEP(P, "pmnGraphic"),
        {P, M(pmnNextP), "pmnGraphic", "次の画像へ(&R)", {Qt::Key_Right}, Cmd, 0, Hidden},
        {P, M(pmnLastP), "pmnGraphic", "前の画像へ(&L)", {Qt::Key_Left}, Cmd, 0, Hidden},
        SEP(P, "pmnGraphic"),
        {P, M(pmnGFileProperty), "pmnGraphic", "ファイルのプロパティ(&P)..."},
        SEP(P, "pmnGraphic"),
        {P, M(pmnFileEdit), "pmnGraphic", "画像の整理(&E)", {Qt::Key_E, Ctrl}, Chk},
        // 2. effects: 28 positions in group 90
        {P, M(pmnFilterEffect), "", "エフェクト(&E)"},
        {P, M(pmnNonEffect), "pmnFilterEffect", "OFF(&O)", {}, Rad, 90, Checked},
        {P, nullptr, "", "pmnFilterEffect", "-", {}, SepR, 90},
        {P, M(pmnGrayScale), "pmnFilterEffect", "グレースケール(&L)", {}, Rad, 90},
        {P, M(pmnSepia), "pmnFilterEffect", "セピア(&S)", {}, Rad, 90},
        {P, nullptr, "", "pmnFilterEffect", "-", {}, SepR, 90},
        {P, M(pmnRedFilter), "pmnFilterEffect", "レッド(&R)", {}, Rad, 90},
        {P, M(pmnYellowFilter), "pmnFilterEffect", "イエロー(&Y)", {}, Rad, 90},
        {P, M(pmnGreenFilter), "pmnFilterEffect", "グリ－ン(&G)", {}, Rad, 90},
        {P, M(pmnCyanFilter), "pmnFilterEffect", "シアン(&C)", {}, Rad, 90},
        {P, M(pmnBlueFilter), "pmnFilterEffect", "ブルー(&B)", {}, Rad, 90},
        {P, M(pmnMagentaFilter), "pmnFilterEffect", "マゼンタ(&M)", {}, Rad, 90},
        {P, M(pmnQuarter1), "pmnFilterEffect", "4分割1(&Q)", {}, Rad, 90},
        {P, M(pmnQuarter2), "pmnFilterEffect", "4分割2(&W)", {}, Rad, 90},
        {P, M(pmnCustomColor), "pmnFilterEffect", "カスタムカラー(&U)", {}, Rad, 90},
        {P, M(pmnRandomColor), "pmnFilterEffect", "ランダムカラー(&X)", {}, Rad, 90},
        {P, nullptr, "", "pmnFilterEffect", "-", {}, SepR, 90},
        {P, M(pmnNegaPosi), "pmnFilterEffect", "ネガポジ反転(&N)", {}, Rad, 90},
        {P, M(pmnSol), "pmnFilterEffect", "ソラリゼーション(&Z)", {}, Rad, 90},
        {P, nullptr, "", "pmnFilterEffect", "-", {}, Sep, 90},
        {P, M(pmnWhiteBlack), "pmnFilterEffect", "白黒2階調(&T)", {}, Rad, 90},
        {P, M(pmnWhiteBlack4), "pmnFilterEffect", "白黒4階調(&F)", {}, Rad, 90},
        {P, M(pmnPost), "pmnFilterEffect", "ポスタリゼーション(&P)", {}, Rad, 90},
        {P, nullptr, "", "pmnFilterEffect", "-", {}, Sep, 90},
        {P, M(pmnRGChange), "pmnFilterEffect", "R⇔G交換(&1)", {}, Rad, 90},
        {P, M(pmnGBChange), "pmnFilterEffect", "G⇔B交換(&2)", {}, Rad, 90},
        {P, M(pmnBRChange), "pmnFilterEffect", "B⇔R交換(&3)", {}, Rad, 90},
        {P, nullptr, "", "pmnFilterEffect", "-", {}, Sep, 90},
        {P, M(pmnRandomEfect), "pmnFilterEffect", "ランダムエフェクト(&A)", {}, Chk, 90, Hidden},
        // 3. wallpaper
        {P, M(pmnWallP), "", "壁紙に設定(&W)"},
        {P, M(pmnWallDispP), "pmnWallP", "画面サイズ(&D)..."},
        {P, M(pmnWallOP), "pmnWallP", "オリジナルサイズ(&O)"},
        SEP(P, "pmnWallP"),
        {P, M(pmnDisplayP), "pmnWallP", "画面のプロパティ(&P)..."},
        {P, M(pmnDeskP), "pmnWallP", "デスクトップの表示(&V)"},
        // 4. music
        SEP(P, ""),
        {P, M(pmnBGM), "", "BGM(&B)"},
        SEP(P, "pmnBGM"),
        {P, M(pmnBGMPause), "pmnBGM", "一時停止(&P)", {}, Cmd, 0, Design, 16},
        {P, M(pmnBGMStop), "pmnBGM", "停止(&S)", {}, Cmd, 0, Design, 17},
        {P, M(pmnNextMusicP), "pmnBGM", "次のBGMへ(&W)", {Qt::Key_Right, Shift}, Cmd, 0, Hidden,
         18},
        // 5. folders
        SEP(P, ""),
        {P, M(pmnDir), "", "フォルダ(&D)"},
        {P, M(pmnNextDir), "pmnDir", "次のフォルダへ(&R)", {Qt::Key_Right, Ctrl}},
        {P, M(pmnLastDir), "pmnDir", "前のフォルダへ(&L)", {Qt::Key_Left, Ctrl}},
        SEP(P, "pmnDir"),
        {P, M(pmnSearchDir), "pmnDir", "フォルダの検索(&S)...", {Qt::Key_R, Ctrl}},
        // 6. display modes
        SEP(P, ""),
        {P, M(pmnViewP), "", "表示モード(&M)"},
        {P, M(pmnMaxMode), "pmnViewP", "全画面(&M)", {Qt::Key_M, Ctrl}},
        {P, M(pmnOriginalMode), "pmnViewP", "実寸(&O)", {Qt::Key_O, Ctrl}},
        {P, M(pmnPhotoMode), "pmnViewP", "フォトスタンド(&P)", {Qt::Key_Escape}},
        SEP(P, "pmnViewP"),
        {P, M(pmnMinP), "pmnViewP", "最小化(&T)"},
        // 7. navigator
        {P, M(pmnNaviMenuP), "", "ナビゲータ(&N)"},
        {P, M(pmnNaviP), "pmnNaviMenuP", "リスト（&L)", {Qt::Key_L, Ctrl}, Chk},
        SEP(P, "pmnNaviMenuP"),
        {P, M(pmnScroll), "pmnNaviMenuP", "スクロール(&S)", {}, Chk, 0, Checked},
        {P, M(pmnVolume), "pmnNaviMenuP", "ボリュームコントロール(&V)..."},
        SEP(P, "pmnNaviMenuP"),
        {P, M(pmnThumb), "pmnNaviMenuP", "サムネイル(&T)", {Qt::Key_T, Ctrl}, Chk},
        {P, M(pmnChange), "pmnNaviMenuP", "サムネイル表示切り替え(&C)"},
        SEP(P, "pmnNaviMenuP"),
        {P, M(pmnMusicList), "pmnNaviMenuP", "BGMリストに切り替え(&B)"},
        {P, M(pmnDirList), "pmnNaviMenuP", "フォルダリストに切り替え(&D)"},
        // 8. slideshow and saver
        SEP(P, ""),
        {P, M(pmnSlideP), "", "スライドショー開始(&S)", {Qt::Key_Tab}},
        {P, M(pmnLSaverMode), "", "セーバーモード(&A)", {}, Chk},
        // 9. style
        SEP(P, ""),
        {P, M(pmnStyle), "", "スタイル(&Y)"},
        {P, M(pmnStyleFit), "pmnStyle", "フォトスタンド（フィット）(&F)", {}, Rad, kStyleGroup},
        {P, M(pmnStyleMarginFit), "pmnStyle", "フォトスタンド（マット）(&M)", {}, Rad, kStyleGroup},
        {P, M(pmnStyleWhiteFrame), "pmnStyle", "写真（白フチ）(&W)", {}, Rad, kStyleGroup},
        {P, M(pmnStyleNonFrame), "pmnStyle", "写真（フチなし）(&N)", {}, Rad, kStyleGroup},
        // 10. size and position
        {P, M(pmnSize), "", "サイズ/位置(&V)"},
        {P, M(pmnZoomInP), "pmnSize", "拡大 × 1. 05 (&I)", {Qt::Key_Up}},
        {P, M(pmnZoomOutP), "pmnSize", "縮小 ÷ 1. 05 (&O)", {Qt::Key_Down}},
        {P, M(pmnStandP), "pmnSize", "標準サイズ(&S)", {Qt::Key_Space}},
        SEP(P, "pmnSize"),
        {P, M(pmnLeftTopP), "pmnSize", "左上(&1)", {}, Cmd, 0, Hidden},
        {P, M(pmnLeftBottomP), "pmnSize", "左下(&2)", {}, Cmd, 0, Hidden},
        {P, M(pmnRightTopP), "pmnSize", "右上(&3)", {}, Cmd, 0, Hidden},
        {P, M(pmnRightBottomP), "pmnSize", "右下(&4)", {}, Cmd, 0, Hidden},
        // 11. frames, with their icons
        {P, M(pmnFrameP), "", "フレーム(&F)"},
        {P, M(pmnAlumiP), "pmnFrameP", "アルミ(&A)", {}, Cmd, 0, Design, 0},
        {P, M(pmnWood1), "pmnFrameP", "ウッド1(&W)", {}, Cmd, 0, Design, 1},
        {P, M(pmnWood2), "pmnFrameP", "ウッド2(&D)", {}, Cmd, 0, Design, 19},
        {P, M(pmnWood3), "pmnFrameP", "ウッド3(&K)", {}, Cmd, 0, Design, 20},
        {P, M(pmnStone), "pmnFrameP", "ストーン(&I)", {}, Cmd, 0, Design, 21},
        {P, M(pmnFlower1), "pmnFrameP", "フラワー1(&1)", {}, Cmd, 0, Design, 12},
        {P, M(pmnFlower2), "pmnFrameP", "フラワー2(&2)", {}, Cmd, 0, Design, 13},
        {P, M(pmnFlower3), "pmnFrameP", "フラワー3(&3)", {}, Cmd, 0, Design, 14},
        SEP(P, "pmnFrameP"),
        {P, M(pmnYellowGreen), "pmnFrameP", "イエローグリーン(&Y)", {}, Cmd, 0, Design, 2},
        {P, M(pmnOrange), "pmnFrameP", "オレンジ(&O)", {}, Cmd, 0, Design, 3},
        {P, M(pmnCrimson), "pmnFrameP", "クリムゾン(&C)", {}, Cmd, 0, Design, 4},
        {P, M(pmnGreen), "pmnFrameP", "グリーン(&G)", {}, Cmd, 0, Design, 5},
        {P, M(pmnCornflowerBlue), "pmnFrameP", "コーンフラワーブルー(&F)", {}, Cmd, 0, Design, 6},
        {P, M(pmnNavy), "pmnFrameP", "ネイビー(&N)", {}, Cmd, 0, Design, 7},
        {P, M(Purple), "pmnFrameP", "パープル(&P)", {}, Cmd, 0, Design, 8},
        {P, M(pmnBrown), "pmnFrameP", "ブラウン(&B)", {}, Cmd, 0, Design, 9},
        {P, M(pmnHotPink), "pmnFrameP", "ホットピンク(&H)", {}, Cmd, 0, Design, 10},
        {P, M(pmnWhiteSmoke), "pmnFrameP", "ホワイトスモーク(&S)", {}, Cmd, 0, Design, 11},
        SEP(P, "pmnFrameP"),
        {P, M(pmnFrameCustom), "pmnFrameP", "カスタムカラーフレーム(&T)"},
        {P, M(pmnFrameCustomConf), "pmnFrameP", "カスタムカラーの設定.(&R)..."},
        SEP(P, "pmnFrameP"),
        SEP(P, "pmnFrameP"),
        {P, M(pmnFrameOriginal), "pmnFrameP", "オリジナルフレーム(&U)..."},
        // 12. labels
        {P, M(pmnLabel), "", "ラベル(&L)"},
        {P, M(pmnNameP), "pmnLabel", "画像ファイル/フォルダ名(&G)", {Qt::Key_G, Alt}, Chk},
        {P, M(pmnNum), "pmnLabel", "画像枚数(&N)", {Qt::Key_N, Alt}, Chk},
        {P, M(pmnDate), "pmnLabel", "撮影日付(&D)", {Qt::Key_D, Alt}, Chk},
        SEP(P, "pmnLabel"),
        {P, M(pmnNameMusic), "pmnLabel", "BGM曲名(&B)", {Qt::Key_B, Alt}, Chk},
        {P, M(pmnState), "pmnLabel", "再生状態(&S)", {Qt::Key_S, Alt}, Chk},
        {P, M(pmnClockP), "pmnLabel", "時刻(&C)", {Qt::Key_C, Alt}, Chk},
        SEP(P, "pmnLabel"),
        {P, M(pmnLabelAllShow), "pmnLabel", "全て表示(&V)", {Qt::Key_V, Alt}},
        {P, M(pmnLabelAllHide), "pmnLabel", "全て非表示(&H)", {Qt::Key_H, Alt}},
        // 13. always on top, fixed
        SEP(P, ""),
        {P, M(pmnZenmemP), "", "常に手前に表示(&Z)", {}, Chk, 0, Checked},
        {P, M(pmnFixed), "", "画像と位置の固定(&T)", {Qt::Key_F, Alt}, Chk},
        // 14. translucency
        {P, M(pmnAlphaStyle), "", "半透明スタイル(コンポジット マネージャーが必要)(&I)"},
        {P, M(pmnNonAlpha), "pmnAlphaStyle", "OFF(&O)", {}, Man, kAlphaGroup},
        SEP(P, "pmnAlphaStyle"),
        {P, M(pmnAlpha), "pmnAlphaStyle", "半透明(&A)", {}, Man, kAlphaGroup},
        {P, M(pmnAlphaTrans), "pmnAlphaStyle", "透過付き半透明(&T)", {}, Man, kAlphaGroup},
        // 15.-18.
        {P, M(pmnStartUp), "", "スタートアップ起動(&U)", {}, Chk},
        SEP(P, ""),
        {P, M(pmnOption), "", "オプション(&O)...", {Qt::Key_P, Ctrl}},
        {P, M(pmnHelp), "", "ヘルプ(&H)"},
        {P, M(pmnHelpdocP), "pmnHelp", "ヘルプ(&H)", {Qt::Key_F1}},
        {P, M(ReadMeP), "pmnHelp", "ReadMe(&R)"},
        SEP(P, "pmnHelp"),
        {P, M(pmnAboutP), "pmnHelp", "バージョン情報(&A)"},
        SEP(P, ""),
        {P, M(pmnCloseP), "", "Lumadeskの終了(&X)"},

        // Navigator lists
        {L, M(pmnListMoveUp), "", "上に移動(&U)", {Qt::Key_Up, Alt}},
        {L, M(pmnListMoveDown), "", "下に移動(&D)", {Qt::Key_Down, Alt}},
        {L, M(pmnListDelete), "", "登録の削除(&E)"},
        SEP(L, ""),
        {L, M(pmnListDeleteRepeat), "", "重複登録の削除(&R)"},
        SEP(L, ""),
        {L, M(NonShortCut1), "", "NonShortCut1", {Qt::Key_Up, Shift}, Cmd, 0, Hidden | Disabled},
        {L, M(NonShortCut2), "", "NonShortCut2", {Qt::Key_Down, Shift}, Cmd, 0, Hidden | Disabled},
        {L, M(NonShortCut3), "", "NonShortCut3", {Qt::Key_Left, Shift}, Cmd, 0, Hidden | Disabled},
        {L, M(NonShortCut4), "", "NonShortCut4", {Qt::Key_Up, Ctrl}, Cmd, 0, Hidden | Disabled},
        {L, M(NonShortCut5), "", "NonShortCut5", {Qt::Key_Down, Ctrl}, Cmd, 0, Hidden | Disabled},

        // Thumbnails
        {T, M(pmnEditCopy), "", "フォルダヘコピー(&C)"},
        {T, M(pmnEditMove), "", "フォルダヘ移動(&M)"},
        {T, M(pmnEditDelete), "", "削除(&D)"},
        {T, M(pmnEditRename), "", "名前の変更(&R)"},
        {T, M(pmnEditProperty), "", "ファイルのプロパティ...(&P)"},

        // Tray icon
        {Y, M(pmnTTRestore), "", "元のサイズに戻す(&R)"},
        {Y, M(pmnTTMinimize), "", "最小化(&N)"},
        SEP(Y, ""),
        {Y, M(pmnTTEscape), "", "マウスから逃げる(&E)", {}, Chk},
        SEP(Y, ""),
        {Y, M(pmnTTClose), "", "Lumadeskの終了(&X)"},
    };
    return rows;
}

#undef M
#undef SEP

void Walk(const TMenuItem* parent, std::vector<const TMenuItem*>& out)
{
    for (int i = 0; i < parent->Count(); ++i) {
        out.push_back(parent->Items(i));
        Walk(parent->Items(i), out);
    }
}

TEST(PhotoMenus, EveryItemOfTheFourMenusInOrderWithItsDesignState)
{
    TPhotoMenus menus;
    menus.CreatePhotoMenus();
    std::map<std::string, std::vector<const TMenuItem*>> built;
    for (const TPopupMenu* menu :
         {menus.PopupMenuPhoto, menus.PopupMenuList, menus.PopupMenuThumb, menus.PopupMenuTaskTray}) {
        ASSERT_NE(menu, nullptr);
        Walk(menu->Items(), built[menu->Name()]);
    }
    std::map<std::string, size_t> next;
    for (const Row& row : Rows()) {
        const std::string where = std::string(row.menu) + " " + row.name + " " + row.caption;
        std::vector<const TMenuItem*>& items = built[row.menu];
        size_t& i = next[row.menu];
        ASSERT_LT(i, items.size()) << "missing: " << where;
        const TMenuItem* item = items[i++];
        EXPECT_EQ(item->Name(), row.name) << where;
        const TMenuItem* parent = item->Parent();
        EXPECT_EQ(parent && parent->Parent() ? parent->Name() : "", row.parent) << where;
        EXPECT_EQ(item->Caption(), row.caption) << where;
        EXPECT_EQ(item->ShortCut(), row.key) << where << " " << item->ShortCut().Text();
        EXPECT_EQ(item->IsSeparator(), row.kind == Sep || row.kind == SepR) << where;
        EXPECT_EQ(item->AutoCheck(), row.kind == Chk || row.kind == Rad || row.kind == SepR)
            << where;
        EXPECT_EQ(item->RadioItem(), row.kind == Rad || row.kind == Man || row.kind == SepR)
            << where;
        EXPECT_EQ(item->GroupIndex(), row.group) << where;
        EXPECT_EQ(item->Checked(), (row.state & Checked) != 0) << where;
        EXPECT_EQ(item->Visible(), (row.state & Hidden) == 0) << where;
        EXPECT_EQ(item->Enabled(), (row.state & Disabled) == 0) << where;
        EXPECT_EQ(item->ImageIndex(), row.image) << where;
        if (row.member) {
            EXPECT_EQ(menus.*row.member, item) << where;
            EXPECT_EQ(FindItem(item->GetParentMenu(), row.name), item) << where;
        } else {
            EXPECT_EQ(std::string(row.name), "") << where;
        }
    }
    for (const auto& [name, items] : built)
        EXPECT_EQ(next[name], items.size()) << name << ": items not in the table";
}

TEST(PhotoMenus, EffectPositionsAndGroupsBehaveAsOneChoice)
{
    TPhotoMenus m;
    m.CreatePhotoMenus();
    // Positions are what the settings store.
    ASSERT_EQ(m.pmnFilterEffect->Count(), 28);
    EXPECT_EQ(m.pmnFilterEffect->IndexOf(m.pmnNonEffect), 0);
    EXPECT_EQ(m.pmnFilterEffect->IndexOf(m.pmnRandomColor), 14);
    EXPECT_EQ(m.pmnFilterEffect->IndexOf(m.pmnSol), 17);
    EXPECT_EQ(m.pmnFilterEffect->IndexOf(m.pmnBRChange), 25);
    EXPECT_EQ(m.pmnFilterEffect->IndexOf(m.pmnRandomEfect), 27);

    m.pmnRandomEfect->Click();
    m.pmnGrayScale->Click();
    EXPECT_TRUE(m.pmnGrayScale->Checked());
    EXPECT_FALSE(m.pmnNonEffect->Checked());
    EXPECT_TRUE(m.pmnRandomEfect->Checked()) << "the random switch is no part of the choice";
    m.pmnPost->SetChecked(true);
    EXPECT_FALSE(m.pmnGrayScale->Checked());

    m.pmnStyleWhiteFrame->Click();
    m.pmnStyleFit->Click();
    EXPECT_TRUE(m.pmnStyleFit->Checked());
    EXPECT_FALSE(m.pmnStyleWhiteFrame->Checked());
    EXPECT_TRUE(m.pmnPost->Checked()) << "style and effect groups are apart";

    // The translucency commands check their items themselves, after asking.
    m.pmnNonAlpha->SetChecked(true);
    m.pmnAlphaTrans->Click();
    EXPECT_FALSE(m.pmnAlphaTrans->Checked());
    EXPECT_TRUE(m.pmnNonAlpha->Checked());
    m.pmnAlpha->SetChecked(true);
    EXPECT_FALSE(m.pmnNonAlpha->Checked());

    m.pmnFileEdit->Click();
    EXPECT_TRUE(m.pmnFileEdit->Checked());
    m.pmnFileEdit->Click();
    EXPECT_FALSE(m.pmnFileEdit->Checked());
}

TEST(PhotoMenus, NoShortcutShadowsAnother)
{
    // The list menu is searched before the main menu while a list has the focus, so a key in
    // both would hide the main menu's item there.
    TPhotoMenus m;
    m.CreatePhotoMenus();
    std::set<std::string> seen;
    int count = 0;
    for (const TPopupMenu* menu : {m.PopupMenuPhoto, m.PopupMenuList}) {
        std::vector<const TMenuItem*> items;
        Walk(menu->Items(), items);
        for (const TMenuItem* item : items) {
            if (item->ShortCut().IsNone())
                continue;
            ++count;
            EXPECT_TRUE(seen.insert(item->ShortCut().Text()).second) << item->Name();
        }
    }
    EXPECT_EQ(count, 34); // 26 set at start, 8 of the design
}

TEST(PhotoMenus, MainWindowAnswersMenuKeysOfHiddenItems)
{
    FakePlatform platform;
    TestProgramFolder folder;
    TfrmPhoto form(folder.Paths);
    int next = 0;
    form.pmnNextP->OnClick = [&](QObject* Sender) {
        EXPECT_EQ(Sender, form.pmnNextP);
        ++next;
    };
    int options = 0;
    form.pmnOption->OnClick = [&](QObject*) { ++options; };
    folder.Write("shown.bmp", "x"); // a picture is shown: stepping is offered
    form.FGFile = folder.Path("shown.bmp");
    QTest::keyClick(&form, Qt::Key_Right);
    form.FGFile.clear(); // no picture: the menu disables the options
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(options, 0);
    EXPECT_EQ(form.FShortcutDispatcher->PopupMenu(&form), form.PopupMenuPhoto);
}

} // namespace
} // namespace lumadesk
