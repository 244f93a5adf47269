// The picture and sound numbers of the Mahjong tile games, with the tile
// geometry the pictures are drawn for. Plain data without dependencies, so
// the resource builder draws exactly what the games load.
//
// A few numbers of the Egyptian tile set and of the tile games' own
// pictures are also used by the characters' gesture pictures and by one
// character's head; those pictures keep their numbers and the tile games
// take the same number plus kMovedArtOffset instead (MovedArt below).
#pragma once
#include <cstdint>

namespace mjart {

// --- Tile geometry -----------------------------------------------------------

constexpr int32_t kTileWidth = 32;
constexpr int32_t kTileHeight = 42;
// A grid cell is half a tile.
constexpr int32_t kCellWidth = 16;
constexpr int32_t kCellHeight = 21;
// The depth each level adds: 6 pixels to the right and up. The face of a
// tile picture leaves this much of the picture at its left and bottom for
// the tile's sides.
constexpr int32_t kLevelShift = 6;
constexpr int32_t kFaceWidth = kTileWidth - kLevelShift;
constexpr int32_t kFaceHeight = kTileHeight - kLevelShift;

constexpr int32_t kFaceCels = 42;

// --- Tile pictures (Chinese set 0, Egyptian set 1) -----------------------

constexpr int32_t kChineseFaces = 2061;
constexpr int32_t kEgyptianFaces = 1043;
// Cel 0 the highlight overlay, 1 the layout-maker placeholder, 2 the back.
constexpr int32_t kTileMarks = 2044;
constexpr int32_t kHighlightCel = 0;
constexpr int32_t kPlaceholderCel = 1;
constexpr int32_t kBackCel = 2;
constexpr int32_t kEgyptianBacks = 1050;

// Removal animations (by kind, Chinese set).
constexpr int32_t kChineseSuitRemoval = 2060;    // kinds 0-26
constexpr int32_t kChineseWindRemoval = 2045;    // + kind - 27, kinds 27-30
constexpr int32_t kChineseDragonRemoval = 2018;  // + kind, kinds 31-33
constexpr int32_t kChineseBonusRemoval = 1916;   // + face, faces 136-143
// Egyptian set.
constexpr int32_t kEgyptianSuitRemoval = 1067;
constexpr int32_t kEgyptianWindRemoval = 1052;
constexpr int32_t kEgyptianDragonRemoval = 1025;
constexpr int32_t kEgyptianBonusRemoval = 923;

// --- Davivud Aveze table -----------------------------------------------------

constexpr int32_t kPanelDigits = 2062;
constexpr int32_t kPanel = 2352;  // cel 0 a player's panel, cel 1 the layout maker's
constexpr int32_t kMakerGrid = 2043;
constexpr int32_t kMakerBackground = 4004;
constexpr int32_t kMakerReducedBackground = 4053;
// The Getting Started pages' pictures (cel 0 the game, cel 1 two players).
constexpr int32_t kGettingStartedPictures = 2064;

// Dialog pictures.
constexpr int32_t kPlayAgainPicture = 25169;
constexpr int32_t kScorePicture = 25097;
constexpr int32_t kLayoutDialogPicture = 28008;
constexpr int32_t kLayoutNamePicture = 25088;
// The frame of the name box (the saved-game dialogs' name box frame).
constexpr int32_t kLayoutNameFrame = 25027;
constexpr int32_t kLayoutListFrame = 25107;
constexpr int32_t kLayoutPreviewFrame = 25106;
constexpr int32_t kSettingsLayoutFrame = 25043;

// --- Zivode Razir ------------------------------------------------------------

// The round messages' panel (1044, moved), the three-in-a-row marker, the
// end dialog's trophy (the trick tables' picture) and its pictures alone
// and head to head, and the animated picture of its Getting Started page.
constexpr int32_t kMatchMessagePanel = 1044;
constexpr int32_t kMatchMarker = 1045;
constexpr int32_t kMatchEndTrophy = 2288;
constexpr int32_t kMatchEndAlone = 25200;
constexpr int32_t kMatchEndHeadToHead = 15052;
constexpr int32_t kMatchGettingStarted = 1070;
// The plate under a player's name that carries the score text.
constexpr int32_t kMatchScorePlate = 2289;
// Gravity Tiles' animated picture of Getting Started (1068, moved).
constexpr int32_t kGravityGettingStarted = 1068;

// --- Sounds ------------------------------------------------------------------

// Zivode Razir: a tile turned (Chinese, Egyptian), a run of three, the
// faces of the peek turned back.
constexpr int32_t kSoundMatchClick = 3103;
constexpr int32_t kSoundMatchClickEgyptian = 3102;
constexpr int32_t kSoundTriplet = 4018;
constexpr int32_t kSoundPeekOver = 4026;

constexpr int32_t kSoundDeal = 3041;
constexpr int32_t kSoundDealEgyptian = 3101;
constexpr int32_t kSoundTimeOut = 3073;
constexpr int32_t kSoundClearedAfterHint = 3008;
constexpr int32_t kSoundClearedReduced = 5003;
constexpr int32_t kSoundNoMoves = 3063;
constexpr int32_t kSoundNoMovesEgyptian = 3100;
// Removals (Chinese set): the common one, and those of winds, dragons,
// flowers and seasons (3027 instead while the reduced-resources flag is set).
constexpr int32_t kSoundRemoveSuit = 3027;
constexpr int32_t kSoundRemoveWind = 3032;
constexpr int32_t kSoundRemoveDragon = 3056;
constexpr int32_t kSoundRemoveFlower = 3078;
constexpr int32_t kSoundRemoveSeason = 3031;
// Egyptian set.
constexpr int32_t kSoundRemoveSuitEgyptian = 3207;
constexpr int32_t kSoundRemoveWindEgyptian = 3200;
constexpr int32_t kSoundRemoveDragonEgyptian = 3201;
constexpr int32_t kSoundRemoveFlowerEgyptian = 3202;
constexpr int32_t kSoundRemoveSeasonEgyptian = 3206;

// --- Numbers shared with other pictures ---------------------------------

constexpr int32_t kMovedArtOffset = 20000;

// The number the tile games load for picture `view`: numbers the
// characters' pictures already use are moved by kMovedArtOffset.
constexpr int32_t MovedArt(int32_t view) {
  switch (view) {
    case 1041:  // a character's head; the Zivode Razir selection buttons
    case 1043:  // a gesture pose; the Egyptian faces
    case 1044:  // a gesture pose; the Zivode Razir message display
    case 1059:  // a gesture pose; an Egyptian flower removal
    case 1062:  // a gesture pose; an Egyptian flower removal
    case 1067:  // a gesture; the Egyptian removal of the suits
    case 1068:  // a gesture; the Gravity Tiles picture of Getting Started
      return view + kMovedArtOffset;
    default:
      return view;
  }
}

}  // namespace mjart
