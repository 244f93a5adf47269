// The scenery lobbies' plain data: the cabin's season rows and hot spots,
// the space station's game buttons, previews and edges, and the pictures
// both rooms show. No dependencies, so the resource builder draws the
// scenes (the game objects under the hot spots above all) from the same
// tables the rooms test clicks against.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

struct SceneryPoint {
  int32_t x, y;
};

// A hot spot: a quadrilateral, corners in order.
struct SceneryQuad {
  SceneryPoint corners[4];
};

// --- The cabin --------------------------------------------------------------------------

// What the cabin shows in one season (0 winter, 1 spring, 2 summer, 3 fall).
struct CabinSeasonRow {
  int32_t mainView;
  int32_t sideView;
  int32_t afterGameView;
  int32_t propMainView;
  int32_t propSideView;
  int32_t secondPropView;
  int32_t background;
  int32_t music;
};

constexpr int32_t kCabinSeasons = 4;
inline constexpr CabinSeasonRow kCabinSeasonTable[kCabinSeasons] = {
    {3033, 3034, 3035, 3002, 3003, 3004, 4026, 3506},
    {3027, 3028, 3029, 3015, 3016, 3004, 4040, 3513},
    {3030, 3031, 3032, 3014, 3021, 3004, 4041, 3512},
    {3024, 3025, 3026, 3010, 3012, 3004, 4036, 3511},
};

constexpr int32_t kCabinLabelView = 3041;  // cel n names game n
// The loop of the cabin's labels and of the space station's titles that
// names a game not built yet and says that it opens in a coming version
// (loop 0 names the games that play).
constexpr int32_t kSceneryComingLoop = 1;
constexpr int32_t kCabinWinterSound = 3507;

// The hot spots in table order: the two edges, the window, then games 0-13.
constexpr int32_t kCabinLeftEdge = 0;
constexpr int32_t kCabinRightEdge = 1;
constexpr int32_t kCabinWindow = 2;
constexpr int32_t kCabinFirstGameSpot = 3;
constexpr int32_t kCabinGames = 14;
constexpr int32_t kCabinHotSpots = kCabinFirstGameSpot + kCabinGames;

inline constexpr SceneryQuad kCabinHotSpotTable[kCabinHotSpots] = {
    {{{0, 0}, {100, 0}, {100, 479}, {0, 479}}},
    {{{539, 0}, {639, 0}, {639, 479}, {539, 479}}},
    {{{90, 158}, {260, 182}, {259, 377}, {88, 405}}},
    {{{326, 384}, {368, 366}, {445, 374}, {420, 393}}},  // 0 solitaire
    {{{103, 398}, {193, 376}, {193, 405}, {103, 427}}},  // 1 Cribbage
    {{{399, 367}, {407, 342}, {465, 344}, {454, 373}}},  // 2 Hearts
    {{{408, 170}, {480, 170}, {480, 257}, {408, 257}}},  // 3 Spades
    {{{327, 403}, {352, 364}, {380, 403}, {356, 440}}},  // 4 Old Maid
    {{{175, 190}, {234, 190}, {234, 260}, {175, 260}}},  // 5 Gin Rummy
    {{{204, 402}, {239, 419}, {238, 426}, {163, 427}}},  // 6 Euchre
    {{{456, 374}, {533, 384}, {534, 421}, {457, 411}}},  // 7 Crazy Eights
    {{{377, 411}, {454, 393}, {453, 423}, {411, 434}}},  // 8 War
    {{{328, 223}, {406, 223}, {406, 261}, {328, 261}}},  // 9 Poker
    {{{240, 204}, {311, 204}, {311, 259}, {240, 259}}},  // 10 Bridge
    {{{239, 406}, {313, 406}, {308, 432}, {242, 432}}},  // 11 Pinochle
    {{{183, 332}, {225, 332}, {225, 358}, {183, 358}}},  // 12 Memory Match
    {{{241, 268}, {305, 268}, {305, 357}, {241, 357}}},  // 13 Go Fish
};

// The games whose hot spots a view tests, in order.
inline constexpr int32_t kCabinMainGames[] = {0, 2};
inline constexpr int32_t kCabinAfterGames[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Where the props stand.
constexpr SceneryPoint kCabinPropMain = {302, 0};
constexpr SceneryPoint kCabinPropMainSummer = {342, 0};
constexpr SceneryPoint kCabinPropSide = {310, 138};
constexpr SceneryPoint kCabinSecondProp = {46, 272};

// --- The space station --------------------------------------------------------------------

constexpr int32_t kSpaceGameRoomPicture = 4027;  // the room with the game buttons
constexpr int32_t kSpaceDoorPicture = 4030;
constexpr int32_t kSpaceViewPicture = 4031;
constexpr int32_t kSpaceMusic = 3500;

struct SpaceButtonEntry {
  int32_t game;
  int32_t x, y;
  int32_t titleCel;
};

constexpr int32_t kSpaceButtons = 14;
constexpr int32_t kSpaceUpperButtons = 6;  // the first six use the upper row's view
constexpr int32_t kSpaceUpperButtonView = 5062;
constexpr int32_t kSpaceLowerButtonView = 5063;
inline constexpr SpaceButtonEntry kSpaceButtonTable[kSpaceButtons] = {
    {6, 140, 357, 5}, {2, 174, 345, 6},   {3, 208, 337, 0},  {9, 405, 337, 10},  {10, 439, 345, 3},
    {8, 473, 357, 7}, {4, 109, 394, 1},   {1, 136, 378, 4},  {5, 167, 366, 9},   {7, 202, 356, 11},
    {0, 411, 356, 2}, {11, 446, 366, 13}, {12, 477, 378, 8}, {13, 504, 394, 12},
};

// The keys' drawn size (their hot spots are the key faces).
constexpr int32_t kSpaceUpperKeyW = 30, kSpaceUpperKeyH = 18;
constexpr int32_t kSpaceLowerKeyW = 26, kSpaceLowerKeyH = 16;

struct SpacePreviewEntry {
  int32_t view;
  int32_t x, y;
};

// By game number.
constexpr int32_t kSpacePreviews = 14;
inline constexpr SpacePreviewEntry kSpacePreviewTable[kSpacePreviews] = {
    {5047, 220, 116}, {5043, 270, 100}, {5046, 245, 144}, {5051, 240, 140}, {5048, 230, 123},
    {5045, 230, 115}, {5044, 240, 139}, {5042, 220, 130}, {5052, 185, 149}, {5049, 225, 140},
    {5041, 220, 112}, {5065, 0, 0},     {5066, 0, 0},     {5067, 0, 0},
};

// The ambient props p1-p8.
inline constexpr int32_t kSpacePropViews[] = {5054, 5055, 5056, 5057, 5058, 5060, 5061, 5064};
constexpr int32_t kSpaceProps = static_cast<int32_t>(std::size(kSpacePropViews));

constexpr int32_t kSpaceGoToView = 5011;
constexpr SceneryPoint kSpaceGoToAt = {281, 384};
constexpr int32_t kSpaceTitleView = 5068;    // cel: the button's title cel (loops: kSceneryComingLoop)
constexpr int32_t kSpaceOutsideView = 5018;  // seven cels
constexpr int32_t kSpaceOutsideCels = 7;
constexpr SceneryPoint kSpaceOutsideAt = {96, 0};
constexpr int32_t kSpaceScreenView = 5027;
constexpr SceneryPoint kSpaceScreenAt = {200, 150};
constexpr int32_t kSpaceIdlePreviewView = 2332;
constexpr SceneryPoint kSpaceIdlePreviewAt = {220, 131};
constexpr int32_t kSpaceDoorButtonView = 5030;
constexpr SceneryPoint kSpaceDoorButtonAt = {184, 58};
constexpr int32_t kSpaceDoorView = 5029;
constexpr SceneryPoint kSpaceDoorAt = {124, 2};
constexpr int32_t kSpaceAstronautView = 5024;  // five cels
constexpr int32_t kSpaceAstronautCels = 5;
constexpr int32_t kSpaceFrameView = 5028;

constexpr int32_t kSpacePreviewSound = 3065;
constexpr int32_t kSpaceGoToSound = 3067;
constexpr int32_t kSpaceDoorButtonSound = 3057;
constexpr int32_t kSpaceDoorSound = 3071;

inline constexpr SceneryQuad kSpaceLeftEdge = {{{0, 0}, {80, 0}, {80, 479}, {0, 479}}};
inline constexpr SceneryQuad kSpaceRightEdge = {{{559, 0}, {639, 0}, {639, 479}, {559, 479}}};

// --- Cursors ---------------------------------------------------------------------------

constexpr int32_t kCursorTurnLeft = 108;
constexpr int32_t kCursorLeave = 109;
constexpr int32_t kCursorTurnRight = 111;
constexpr int32_t kCursorLookOut = 112;
