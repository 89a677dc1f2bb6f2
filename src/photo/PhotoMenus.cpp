#include "photo/PhotoMenus.h"

namespace lumadesk {

namespace {

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;

TMenuItem* Command(TMenuItem* parent, const char* name, const char* caption,
                   TShortCut shortCut = {})
{
    TMenuItem* item = parent->Add(name, caption);
    item->SetShortCut(shortCut);
    return item;
}

// A check item: clicking toggles the check before the command runs.
TMenuItem* Check(TMenuItem* parent, const char* name, const char* caption,
                 TShortCut shortCut = {})
{
    TMenuItem* item = Command(parent, name, caption, shortCut);
    item->SetAutoCheck(true);
    return item;
}

// A radio item that becomes the checked one of its group when clicked.
TMenuItem* Radio(TMenuItem* parent, const char* name, const char* caption, int group)
{
    TMenuItem* item = Command(parent, name, caption);
    item->SetRadioItem(true);
    item->SetAutoCheck(true);
    item->SetGroupIndex(group);
    return item;
}

// A radio item whose command sets the checks of its group itself.
TMenuItem* ManualRadio(TMenuItem* parent, const char* name, const char* caption, int group)
{
    TMenuItem* item = Command(parent, name, caption);
    item->SetRadioItem(true);
    item->SetGroupIndex(group);
    return item;
}

TMenuItem* Separator(TMenuItem* parent)
{
    return parent->Add("", "-");
}

void Hide(std::initializer_list<TMenuItem*> items)
{
    for (TMenuItem* item : items)
        item->SetVisible(false);
}

} // namespace

TPhotoMenus::TPhotoMenus() = default;
TPhotoMenus::~TPhotoMenus() = default;

void TPhotoMenus::CreatePhotoMenus()
{
    CreateMainMenu();
    CreateListMenu();
    CreateThumbMenu();
    CreateTrayMenu();
}

void TPhotoMenus::CreateMainMenu()
{
    FPopupMenuPhoto = std::make_unique<TPopupMenu>("PopupMenuPhoto");
    PopupMenuPhoto = FPopupMenuPhoto.get();
    TMenuItem* root = PopupMenuPhoto->Items();

    pmnGraphic = Command(root, "pmnGraphic", "画像(&G)");
    pmnOpenP = Command(pmnGraphic, "pmnOpenP", "読み込み(&G)...");
    Separator(pmnGraphic);
    pmnSave = Command(pmnGraphic, "pmnSave", "別名で保存(&S)...");
    pmnClip = Command(pmnGraphic, "pmnClip", "クリップボードへコピー(&C)");
    Separator(pmnGraphic);
    pmnNextP = Command(pmnGraphic, "pmnNextP", "次の画像へ(&R)", {Qt::Key_Right});
    pmnLastP = Command(pmnGraphic, "pmnLastP", "前の画像へ(&L)", {Qt::Key_Left});
    Separator(pmnGraphic);
    pmnGFileProperty = Command(pmnGraphic, "pmnGFileProperty", "ファイルのプロパティ(&P)...");
    Separator(pmnGraphic);
    pmnFileEdit = Check(pmnGraphic, "pmnFileEdit", "画像の整理(&E)", {Qt::Key_E, Ctrl});
    Hide({pmnNextP, pmnLastP});

    // The effect submenu is one radio group; its positions are stored in the settings, so the
    // separators count. The first three separators are radio items of the group like the
    // effects, the others plain separators of the group.
    pmnFilterEffect = Command(root, "pmnFilterEffect", "エフェクト(&E)");
    TMenuItem* fx = pmnFilterEffect;
    auto fxSeparator = [fx](bool radio) {
        TMenuItem* separator = Separator(fx);
        separator->SetGroupIndex(kEffectGroup);
        separator->SetRadioItem(radio);
        separator->SetAutoCheck(radio);
    };
    pmnNonEffect = Radio(fx, "pmnNonEffect", "OFF(&O)", kEffectGroup);
    fxSeparator(true);
    pmnGrayScale = Radio(fx, "pmnGrayScale", "グレースケール(&L)", kEffectGroup);
    pmnSepia = Radio(fx, "pmnSepia", "セピア(&S)", kEffectGroup);
    fxSeparator(true);
    pmnRedFilter = Radio(fx, "pmnRedFilter", "レッド(&R)", kEffectGroup);
    pmnYellowFilter = Radio(fx, "pmnYellowFilter", "イエロー(&Y)", kEffectGroup);
    pmnGreenFilter = Radio(fx, "pmnGreenFilter", "グリ－ン(&G)", kEffectGroup);
    pmnCyanFilter = Radio(fx, "pmnCyanFilter", "シアン(&C)", kEffectGroup);
    pmnBlueFilter = Radio(fx, "pmnBlueFilter", "ブルー(&B)", kEffectGroup);
    pmnMagentaFilter = Radio(fx, "pmnMagentaFilter", "マゼンタ(&M)", kEffectGroup);
    pmnQuarter1 = Radio(fx, "pmnQuarter1", "4分割1(&Q)", kEffectGroup);
    pmnQuarter2 = Radio(fx, "pmnQuarter2", "4分割2(&W)", kEffectGroup);
    pmnCustomColor = Radio(fx, "pmnCustomColor", "カスタムカラー(&U)", kEffectGroup);
    pmnRandomColor = Radio(fx, "pmnRandomColor", "ランダムカラー(&X)", kEffectGroup);
    fxSeparator(true);
    pmnNegaPosi = Radio(fx, "pmnNegaPosi", "ネガポジ反転(&N)", kEffectGroup);
    pmnSol = Radio(fx, "pmnSol", "ソラリゼーション(&Z)", kEffectGroup);
    fxSeparator(false);
    pmnWhiteBlack = Radio(fx, "pmnWhiteBlack", "白黒2階調(&T)", kEffectGroup);
    pmnWhiteBlack4 = Radio(fx, "pmnWhiteBlack4", "白黒4階調(&F)", kEffectGroup);
    pmnPost = Radio(fx, "pmnPost", "ポスタリゼーション(&P)", kEffectGroup);
    fxSeparator(false);
    pmnRGChange = Radio(fx, "pmnRGChange", "R⇔G交換(&1)", kEffectGroup);
    pmnGBChange = Radio(fx, "pmnGBChange", "G⇔B交換(&2)", kEffectGroup);
    pmnBRChange = Radio(fx, "pmnBRChange", "B⇔R交換(&3)", kEffectGroup);
    fxSeparator(false);
    // Shown only while a slideshow runs; a check of the group that takes no part in the choice.
    pmnRandomEfect = Check(fx, "pmnRandomEfect", "ランダムエフェクト(&A)");
    pmnRandomEfect->SetGroupIndex(kEffectGroup);
    pmnNonEffect->SetChecked(true);
    Hide({pmnRandomEfect});

    pmnWallP = Command(root, "pmnWallP", "壁紙に設定(&W)");
    pmnWallDispP = Command(pmnWallP, "pmnWallDispP", "画面サイズ(&D)...");
    pmnWallOP = Command(pmnWallP, "pmnWallOP", "オリジナルサイズ(&O)");
    Separator(pmnWallP);
    pmnDisplayP = Command(pmnWallP, "pmnDisplayP", "画面のプロパティ(&P)...");
    pmnDeskP = Command(pmnWallP, "pmnDeskP", "デスクトップの表示(&V)");

    Separator(root);
    pmnBGM = Command(root, "pmnBGM", "BGM(&B)");
    Separator(pmnBGM);
    pmnBGMPause = Command(pmnBGM, "pmnBGMPause", "一時停止(&P)");
    pmnBGMPause->SetImageIndex(16);
    pmnBGMStop = Command(pmnBGM, "pmnBGMStop", "停止(&S)");
    pmnBGMStop->SetImageIndex(17);
    pmnNextMusicP = Command(pmnBGM, "pmnNextMusicP", "次のBGMへ(&W)", {Qt::Key_Right, Shift});
    pmnNextMusicP->SetImageIndex(18);
    Hide({pmnNextMusicP});

    Separator(root);
    pmnDir = Command(root, "pmnDir", "フォルダ(&D)");
    pmnNextDir = Command(pmnDir, "pmnNextDir", "次のフォルダへ(&R)", {Qt::Key_Right, Ctrl});
    pmnLastDir = Command(pmnDir, "pmnLastDir", "前のフォルダへ(&L)", {Qt::Key_Left, Ctrl});
    Separator(pmnDir);
    pmnSearchDir = Command(pmnDir, "pmnSearchDir", "フォルダの検索(&S)...", {Qt::Key_R, Ctrl});

    Separator(root);
    pmnViewP = Command(root, "pmnViewP", "表示モード(&M)");
    pmnMaxMode = Command(pmnViewP, "pmnMaxMode", "全画面(&M)", {Qt::Key_M, Ctrl});
    pmnOriginalMode = Command(pmnViewP, "pmnOriginalMode", "実寸(&O)", {Qt::Key_O, Ctrl});
    pmnPhotoMode = Command(pmnViewP, "pmnPhotoMode", "フォトスタンド(&P)", {Qt::Key_Escape});
    Separator(pmnViewP);
    pmnMinP = Command(pmnViewP, "pmnMinP", "最小化(&T)");

    pmnNaviMenuP = Command(root, "pmnNaviMenuP", "ナビゲータ(&N)");
    pmnNaviP = Check(pmnNaviMenuP, "pmnNaviP", "リスト（&L)", {Qt::Key_L, Ctrl});
    Separator(pmnNaviMenuP);
    pmnScroll = Check(pmnNaviMenuP, "pmnScroll", "スクロール(&S)");
    pmnScroll->SetChecked(true);
    pmnVolume = Command(pmnNaviMenuP, "pmnVolume", "ボリュームコントロール(&V)...");
    Separator(pmnNaviMenuP);
    pmnThumb = Check(pmnNaviMenuP, "pmnThumb", "サムネイル(&T)", {Qt::Key_T, Ctrl});
    pmnChange = Command(pmnNaviMenuP, "pmnChange", "サムネイル表示切り替え(&C)");
    Separator(pmnNaviMenuP);
    pmnMusicList = Command(pmnNaviMenuP, "pmnMusicList", "BGMリストに切り替え(&B)");
    pmnDirList = Command(pmnNaviMenuP, "pmnDirList", "フォルダリストに切り替え(&D)");

    Separator(root);
    pmnSlideP = Command(root, "pmnSlideP", "スライドショー開始(&S)", {Qt::Key_Tab});
    pmnLSaverMode = Check(root, "pmnLSaverMode", "セーバーモード(&A)");

    Separator(root);
    pmnStyle = Command(root, "pmnStyle", "スタイル(&Y)");
    pmnStyleFit = Radio(pmnStyle, "pmnStyleFit", "フォトスタンド（フィット）(&F)", kStyleGroup);
    pmnStyleMarginFit =
        Radio(pmnStyle, "pmnStyleMarginFit", "フォトスタンド（マット）(&M)", kStyleGroup);
    pmnStyleWhiteFrame = Radio(pmnStyle, "pmnStyleWhiteFrame", "写真（白フチ）(&W)", kStyleGroup);
    pmnStyleNonFrame = Radio(pmnStyle, "pmnStyleNonFrame", "写真（フチなし）(&N)", kStyleGroup);

    pmnSize = Command(root, "pmnSize", "サイズ/位置(&V)");
    pmnZoomInP = Command(pmnSize, "pmnZoomInP", "拡大 × 1. 05 (&I)", {Qt::Key_Up});
    pmnZoomOutP = Command(pmnSize, "pmnZoomOutP", "縮小 ÷ 1. 05 (&O)", {Qt::Key_Down});
    pmnStandP = Command(pmnSize, "pmnStandP", "標準サイズ(&S)", {Qt::Key_Space});
    Separator(pmnSize);
    pmnLeftTopP = Command(pmnSize, "pmnLeftTopP", "左上(&1)");
    pmnLeftBottomP = Command(pmnSize, "pmnLeftBottomP", "左下(&2)");
    pmnRightTopP = Command(pmnSize, "pmnRightTopP", "右上(&3)");
    pmnRightBottomP = Command(pmnSize, "pmnRightBottomP", "右下(&4)");
    Hide({pmnLeftTopP, pmnLeftBottomP, pmnRightTopP, pmnRightBottomP});

    pmnFrameP = Command(root, "pmnFrameP", "フレーム(&F)");
    struct FrameEntry {
        TMenuItem** member;
        const char* name;
        const char* caption;
        int image;
    };
    auto addFrames = [this](std::initializer_list<FrameEntry> entries) {
        for (const FrameEntry& e : entries) {
            *e.member = Command(pmnFrameP, e.name, e.caption);
            (*e.member)->SetImageIndex(e.image);
        }
    };
    addFrames({
        {&pmnAlumiP, "pmnAlumiP", "アルミ(&A)", 0},
        {&pmnWood1, "pmnWood1", "ウッド1(&W)", 1},
        {&pmnWood2, "pmnWood2", "ウッド2(&D)", 19},
        {&pmnWood3, "pmnWood3", "ウッド3(&K)", 20},
        {&pmnStone, "pmnStone", "ストーン(&I)", 21},
        {&pmnFlower1, "pmnFlower1", "フラワー1(&1)", 12},
        {&pmnFlower2, "pmnFlower2", "フラワー2(&2)", 13},
        {&pmnFlower3, "pmnFlower3", "フラワー3(&3)", 14},
    });
    Separator(pmnFrameP);
    addFrames({
        {&pmnYellowGreen, "pmnYellowGreen", "イエローグリーン(&Y)", 2},
        {&pmnOrange, "pmnOrange", "オレンジ(&O)", 3},
        {&pmnCrimson, "pmnCrimson", "クリムゾン(&C)", 4},
        {&pmnGreen, "pmnGreen", "グリーン(&G)", 5},
        {&pmnCornflowerBlue, "pmnCornflowerBlue", "コーンフラワーブルー(&F)", 6},
        {&pmnNavy, "pmnNavy", "ネイビー(&N)", 7},
        {&Purple, "Purple", "パープル(&P)", 8},
        {&pmnBrown, "pmnBrown", "ブラウン(&B)", 9},
        {&pmnHotPink, "pmnHotPink", "ホットピンク(&H)", 10},
        {&pmnWhiteSmoke, "pmnWhiteSmoke", "ホワイトスモーク(&S)", 11},
    });
    Separator(pmnFrameP);
    // The custom frame's icon is made at start from the user's colour, when there is one.
    pmnFrameCustom = Command(pmnFrameP, "pmnFrameCustom", "カスタムカラーフレーム(&T)");
    pmnFrameCustomConf = Command(pmnFrameP, "pmnFrameCustomConf", "カスタムカラーの設定.(&R)...");
    Separator(pmnFrameP);
    Separator(pmnFrameP);
    pmnFrameOriginal = Command(pmnFrameP, "pmnFrameOriginal", "オリジナルフレーム(&U)...");

    pmnLabel = Command(root, "pmnLabel", "ラベル(&L)");
    pmnNameP = Check(pmnLabel, "pmnNameP", "画像ファイル/フォルダ名(&G)", {Qt::Key_G, Alt});
    pmnNum = Check(pmnLabel, "pmnNum", "画像枚数(&N)", {Qt::Key_N, Alt});
    pmnDate = Check(pmnLabel, "pmnDate", "撮影日付(&D)", {Qt::Key_D, Alt});
    Separator(pmnLabel);
    pmnNameMusic = Check(pmnLabel, "pmnNameMusic", "BGM曲名(&B)", {Qt::Key_B, Alt});
    pmnState = Check(pmnLabel, "pmnState", "再生状態(&S)", {Qt::Key_S, Alt});
    pmnClockP = Check(pmnLabel, "pmnClockP", "時刻(&C)", {Qt::Key_C, Alt});
    Separator(pmnLabel);
    pmnLabelAllShow = Command(pmnLabel, "pmnLabelAllShow", "全て表示(&V)", {Qt::Key_V, Alt});
    pmnLabelAllHide = Command(pmnLabel, "pmnLabelAllHide", "全て非表示(&H)", {Qt::Key_H, Alt});

    Separator(root);
    pmnZenmemP = Check(root, "pmnZenmemP", "常に手前に表示(&Z)");
    pmnZenmemP->SetChecked(true);
    pmnFixed = Check(root, "pmnFixed", "画像と位置の固定(&T)", {Qt::Key_F, Alt});

    pmnAlphaStyle = Command(root, "pmnAlphaStyle", "半透明スタイル(コンポジット マネージャーが必要)(&I)");
    pmnNonAlpha = ManualRadio(pmnAlphaStyle, "pmnNonAlpha", "OFF(&O)", kAlphaGroup);
    Separator(pmnAlphaStyle);
    pmnAlpha = ManualRadio(pmnAlphaStyle, "pmnAlpha", "半透明(&A)", kAlphaGroup);
    pmnAlphaTrans = ManualRadio(pmnAlphaStyle, "pmnAlphaTrans", "透過付き半透明(&T)", kAlphaGroup);

    pmnStartUp = Check(root, "pmnStartUp", "スタートアップ起動(&U)");

    Separator(root);
    pmnOption = Command(root, "pmnOption", "オプション(&O)...", {Qt::Key_P, Ctrl});

    pmnHelp = Command(root, "pmnHelp", "ヘルプ(&H)");
    pmnHelpdocP = Command(pmnHelp, "pmnHelpdocP", "ヘルプ(&H)", {Qt::Key_F1});
    ReadMeP = Command(pmnHelp, "ReadMeP", "ReadMe(&R)");
    Separator(pmnHelp);
    pmnAboutP = Command(pmnHelp, "pmnAboutP", "バージョン情報(&A)");

    Separator(root);
    pmnCloseP = Command(root, "pmnCloseP", "Lumadeskの終了(&X)");
}

void TPhotoMenus::CreateListMenu()
{
    FPopupMenuList = std::make_unique<TPopupMenu>("PopupMenuList");
    PopupMenuList = FPopupMenuList.get();
    TMenuItem* root = PopupMenuList->Items();

    pmnListMoveUp = Command(root, "pmnListMoveUp", "上に移動(&U)", {Qt::Key_Up, Alt});
    pmnListMoveDown = Command(root, "pmnListMoveDown", "下に移動(&D)", {Qt::Key_Down, Alt});
    pmnListDelete = Command(root, "pmnListDelete", "登録の削除(&E)");
    Separator(root);
    pmnListDeleteRepeat = Command(root, "pmnListDeleteRepeat", "重複登録の削除(&R)");
    Separator(root);
    // Never shown and never run: while a navigator list has the focus they take these keys, so
    // that neither the list nor the main menu acts on them.
    struct Blocker {
        TMenuItem** member;
        const char* name;
        TShortCut key;
    };
    for (const Blocker& b : {Blocker{&NonShortCut1, "NonShortCut1", {Qt::Key_Up, Shift}},
                             Blocker{&NonShortCut2, "NonShortCut2", {Qt::Key_Down, Shift}},
                             Blocker{&NonShortCut3, "NonShortCut3", {Qt::Key_Left, Shift}},
                             Blocker{&NonShortCut4, "NonShortCut4", {Qt::Key_Up, Ctrl}},
                             Blocker{&NonShortCut5, "NonShortCut5", {Qt::Key_Down, Ctrl}}}) {
        *b.member = Command(root, b.name, b.name, b.key);
        (*b.member)->SetVisible(false);
        (*b.member)->SetEnabled(false);
    }
}

void TPhotoMenus::CreateThumbMenu()
{
    FPopupMenuThumb = std::make_unique<TPopupMenu>("PopupMenuThumb");
    PopupMenuThumb = FPopupMenuThumb.get();
    TMenuItem* root = PopupMenuThumb->Items();

    pmnEditCopy = Command(root, "pmnEditCopy", "フォルダヘコピー(&C)");
    pmnEditMove = Command(root, "pmnEditMove", "フォルダヘ移動(&M)");
    pmnEditDelete = Command(root, "pmnEditDelete", "削除(&D)");
    pmnEditRename = Command(root, "pmnEditRename", "名前の変更(&R)");
    pmnEditProperty = Command(root, "pmnEditProperty", "ファイルのプロパティ...(&P)");
}

void TPhotoMenus::CreateTrayMenu()
{
    FPopupMenuTaskTray = std::make_unique<TPopupMenu>("PopupMenuTaskTray");
    PopupMenuTaskTray = FPopupMenuTaskTray.get();
    TMenuItem* root = PopupMenuTaskTray->Items();

    pmnTTRestore = Command(root, "pmnTTRestore", "元のサイズに戻す(&R)");
    pmnTTMinimize = Command(root, "pmnTTMinimize", "最小化(&N)");
    Separator(root);
    // The window flees from the mouse while this is checked; it has no command of its own.
    pmnTTEscape = Check(root, "pmnTTEscape", "マウスから逃げる(&E)");
    Separator(root);
    pmnTTClose = Command(root, "pmnTTClose", "Lumadeskの終了(&X)");
}

} // namespace lumadesk
