#pragma once
// The main window's four pop-up menus: the structure, captions, shortcuts, item kinds and the
// state every item has before the program touches it. Commands are connected by the window;
// which items show at each opening is decided by the window's OnPopup handlers.
#include "platform/Menu.h"

#include <memory>

namespace lumadesk {

// Group indexes of the radio groups.
inline constexpr int kEffectGroup = 90;
inline constexpr int kStyleGroup = 1;
inline constexpr int kAlphaGroup = 2;

struct TPhotoMenus {
    TPhotoMenus();
    ~TPhotoMenus();
    TPhotoMenus(const TPhotoMenus&) = delete;
    TPhotoMenus& operator=(const TPhotoMenus&) = delete;

    // Builds the four menus and fills every member below. Called once.
    void CreatePhotoMenus();

    TPopupMenu* PopupMenuPhoto = nullptr;
    TPopupMenu* PopupMenuList = nullptr;
    TPopupMenu* PopupMenuThumb = nullptr;
    TPopupMenu* PopupMenuTaskTray = nullptr;

    // Main menu: picture
    TMenuItem* pmnGraphic = nullptr;
    TMenuItem* pmnOpenP = nullptr;
    TMenuItem* pmnSave = nullptr;
    TMenuItem* pmnClip = nullptr;
    TMenuItem* pmnNextP = nullptr;
    TMenuItem* pmnLastP = nullptr;
    TMenuItem* pmnGFileProperty = nullptr;
    TMenuItem* pmnFileEdit = nullptr;
    // Effects (positions 0..27 of the submenu, separators at 1, 4, 15, 18, 22 and 26)
    TMenuItem* pmnFilterEffect = nullptr;
    TMenuItem* pmnNonEffect = nullptr;
    TMenuItem* pmnGrayScale = nullptr;
    TMenuItem* pmnSepia = nullptr;
    TMenuItem* pmnRedFilter = nullptr;
    TMenuItem* pmnYellowFilter = nullptr;
    TMenuItem* pmnGreenFilter = nullptr;
    TMenuItem* pmnCyanFilter = nullptr;
    TMenuItem* pmnBlueFilter = nullptr;
    TMenuItem* pmnMagentaFilter = nullptr;
    TMenuItem* pmnQuarter1 = nullptr;
    TMenuItem* pmnQuarter2 = nullptr;
    TMenuItem* pmnCustomColor = nullptr;
    TMenuItem* pmnRandomColor = nullptr;
    TMenuItem* pmnNegaPosi = nullptr;
    TMenuItem* pmnSol = nullptr;
    TMenuItem* pmnWhiteBlack = nullptr;
    TMenuItem* pmnWhiteBlack4 = nullptr;
    TMenuItem* pmnPost = nullptr;
    TMenuItem* pmnRGChange = nullptr;
    TMenuItem* pmnGBChange = nullptr;
    TMenuItem* pmnBRChange = nullptr;
    TMenuItem* pmnRandomEfect = nullptr;
    // Wallpaper
    TMenuItem* pmnWallP = nullptr;
    TMenuItem* pmnWallDispP = nullptr;
    TMenuItem* pmnWallOP = nullptr;
    TMenuItem* pmnDisplayP = nullptr;
    TMenuItem* pmnDeskP = nullptr;
    // Music
    TMenuItem* pmnBGM = nullptr;
    TMenuItem* pmnBGMPause = nullptr;
    TMenuItem* pmnBGMStop = nullptr;
    TMenuItem* pmnNextMusicP = nullptr;
    // Folders
    TMenuItem* pmnDir = nullptr;
    TMenuItem* pmnNextDir = nullptr;
    TMenuItem* pmnLastDir = nullptr;
    TMenuItem* pmnSearchDir = nullptr;
    // Display modes
    TMenuItem* pmnViewP = nullptr;
    TMenuItem* pmnMaxMode = nullptr;
    TMenuItem* pmnOriginalMode = nullptr;
    TMenuItem* pmnPhotoMode = nullptr;
    TMenuItem* pmnMinP = nullptr;
    // Navigator
    TMenuItem* pmnNaviMenuP = nullptr;
    TMenuItem* pmnNaviP = nullptr;
    TMenuItem* pmnScroll = nullptr;
    TMenuItem* pmnVolume = nullptr;
    TMenuItem* pmnThumb = nullptr;
    TMenuItem* pmnChange = nullptr;
    TMenuItem* pmnMusicList = nullptr;
    TMenuItem* pmnDirList = nullptr;
    // Slideshow and saver
    TMenuItem* pmnSlideP = nullptr;
    TMenuItem* pmnLSaverMode = nullptr;
    // Style
    TMenuItem* pmnStyle = nullptr;
    TMenuItem* pmnStyleFit = nullptr;
    TMenuItem* pmnStyleMarginFit = nullptr;
    TMenuItem* pmnStyleWhiteFrame = nullptr;
    TMenuItem* pmnStyleNonFrame = nullptr;
    // Size and position
    TMenuItem* pmnSize = nullptr;
    TMenuItem* pmnZoomInP = nullptr;
    TMenuItem* pmnZoomOutP = nullptr;
    TMenuItem* pmnStandP = nullptr;
    TMenuItem* pmnLeftTopP = nullptr;
    TMenuItem* pmnLeftBottomP = nullptr;
    TMenuItem* pmnRightTopP = nullptr;
    TMenuItem* pmnRightBottomP = nullptr;
    // Frames
    TMenuItem* pmnFrameP = nullptr;
    TMenuItem* pmnAlumiP = nullptr;
    TMenuItem* pmnWood1 = nullptr;
    TMenuItem* pmnWood2 = nullptr;
    TMenuItem* pmnWood3 = nullptr;
    TMenuItem* pmnStone = nullptr;
    TMenuItem* pmnFlower1 = nullptr;
    TMenuItem* pmnFlower2 = nullptr;
    TMenuItem* pmnFlower3 = nullptr;
    TMenuItem* pmnYellowGreen = nullptr;
    TMenuItem* pmnOrange = nullptr;
    TMenuItem* pmnCrimson = nullptr;
    TMenuItem* pmnGreen = nullptr;
    TMenuItem* pmnCornflowerBlue = nullptr;
    TMenuItem* pmnNavy = nullptr;
    TMenuItem* Purple = nullptr;
    TMenuItem* pmnBrown = nullptr;
    TMenuItem* pmnHotPink = nullptr;
    TMenuItem* pmnWhiteSmoke = nullptr;
    TMenuItem* pmnFrameCustom = nullptr;
    TMenuItem* pmnFrameCustomConf = nullptr;
    TMenuItem* pmnFrameOriginal = nullptr;
    // Labels
    TMenuItem* pmnLabel = nullptr;
    TMenuItem* pmnNameP = nullptr;
    TMenuItem* pmnNum = nullptr;
    TMenuItem* pmnDate = nullptr;
    TMenuItem* pmnNameMusic = nullptr;
    TMenuItem* pmnState = nullptr;
    TMenuItem* pmnClockP = nullptr;
    TMenuItem* pmnLabelAllShow = nullptr;
    TMenuItem* pmnLabelAllHide = nullptr;
    // Window
    TMenuItem* pmnZenmemP = nullptr;
    TMenuItem* pmnFixed = nullptr;
    TMenuItem* pmnAlphaStyle = nullptr;
    TMenuItem* pmnNonAlpha = nullptr;
    TMenuItem* pmnAlpha = nullptr;
    TMenuItem* pmnAlphaTrans = nullptr;
    TMenuItem* pmnStartUp = nullptr;
    TMenuItem* pmnOption = nullptr;
    // Help and end
    TMenuItem* pmnHelp = nullptr;
    TMenuItem* pmnHelpdocP = nullptr;
    TMenuItem* ReadMeP = nullptr;
    TMenuItem* pmnAboutP = nullptr;
    TMenuItem* pmnCloseP = nullptr;

    // Navigator list menu
    TMenuItem* pmnListMoveUp = nullptr;
    TMenuItem* pmnListMoveDown = nullptr;
    TMenuItem* pmnListDelete = nullptr;
    TMenuItem* pmnListDeleteRepeat = nullptr;
    TMenuItem* NonShortCut1 = nullptr;
    TMenuItem* NonShortCut2 = nullptr;
    TMenuItem* NonShortCut3 = nullptr;
    TMenuItem* NonShortCut4 = nullptr;
    TMenuItem* NonShortCut5 = nullptr;

    // Thumbnail menu
    TMenuItem* pmnEditCopy = nullptr;
    TMenuItem* pmnEditMove = nullptr;
    TMenuItem* pmnEditDelete = nullptr;
    TMenuItem* pmnEditRename = nullptr;
    TMenuItem* pmnEditProperty = nullptr;

    // Tray menu
    TMenuItem* pmnTTRestore = nullptr;
    TMenuItem* pmnTTMinimize = nullptr;
    TMenuItem* pmnTTEscape = nullptr;
    TMenuItem* pmnTTClose = nullptr;

private:
    std::unique_ptr<TPopupMenu> FPopupMenuPhoto;
    std::unique_ptr<TPopupMenu> FPopupMenuList;
    std::unique_ptr<TPopupMenu> FPopupMenuThumb;
    std::unique_ptr<TPopupMenu> FPopupMenuTaskTray;

    void CreateMainMenu();
    void CreateListMenu();
    void CreateThumbMenu();
    void CreateTrayMenu();
};

} // namespace lumadesk
