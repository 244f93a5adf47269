/*
 * Answers lookups on game names, computer characters, portraits, card art and backgrounds from
 * constant tables, keeping no state that changes. Lookups by number check the range before
 * indexing; lookups by value scan from the front, and those returning a position give -1 when
 * nothing matches. PortraitView and PortraitCel work as a pair: given the same face and layout,
 * they name the view and the cel within it.
 */
#include "shell/ProfileTables.h"

#include <cstring>
#include <iterator>

#include "shell/RoomNumbers.h"

namespace {

const char* const kGameNames[kGameCount] = {
    "Solitaire",     "Cribbage",     "Hearts",        "Spades",  "Old Maid",
    "Gin Rummy",     "Euchre",       "Crazy Eights",  "War",     "Poker",
    "Bridge",        "Pinochle",     "Memory Match",  "Go Fish", "Mahjong Selection",
    "Davivud Aveze", "Zivode Razir", "Gravity Tiles",
};

const char* const kComputerNames[kComputerCharacters] = {
    "Barnaby", "Odile",    "Zibbo",   "Dusty",   "Fenwick",
    "Lucien",  "Winifred", "Crispin", "Juniper", "Quasar",
};

// A face with no separate mirrored view repeats its small one, so mirroring changes nothing: face
// 10 gives 1531 either way, face 12 gives 1533 or 1534.
struct FaceViews {
  int32_t small, smallMirrored, large;
};

// Faces 10-24.
constexpr FaceViews kFaces[kLastFace - kFirstFace + 1] = {
    {1531, 1531, 1552}, {1525, 1525, 1542}, {1533, 1534, 1549}, {1528, 1529, 1546},
    {1536, 1537, 1550}, {1527, 1527, 1545}, {1519, 1519, 1538}, {1530, 1530, 1547},
    {1520, 1520, 1539}, {1517, 1518, 1543}, {1526, 1526, 1544}, {1523, 1524, 1541},
    {1535, 1535, 1551}, {1532, 1532, 1548}, {1521, 1522, 1540},
};

// The array position is the returned index, so reordering entries changes results: 27008 gives 0,
// 27017 gives 22.
constexpr int32_t kCardBackOrder[] = {
    27008, 27014, 27018, 27012, 27020, 27021, 27757, 27006, 27007, 27011, 27010, 27001,
    27002, 27009, 27005, 27019, 27016, 27003, 27004, 27013, 27022, 27015, 27017,
};

constexpr int32_t kFaceSetOrder[] = {2800, 27023, 27075, 27127};

template <size_t N>
int32_t IndexOf(const int32_t (&table)[N], int32_t value) {
  for (size_t i = 0; i < N; ++i)
    if (table[i] == value) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

// IsGameRoom is the sole bounds check here; it must reject every number outside the name table.
const char* GameDisplayName(int32_t game) { return IsGameRoom(game) ? kGameNames[game] : "???"; }

const char* ComputerName(int32_t character) {
  return character >= 0 && character < kComputerCharacters ? kComputerNames[character] : "";
}

int32_t FindComputerName(const char* name) {
  if (!name) return -1;
  for (int32_t i = 0; i < kComputerCharacters; ++i)
    if (std::strcmp(kComputerNames[i], name) == 0) return i;
  return -1;
}

int32_t PortraitView(int32_t face, int32_t layout, int32_t mirror) {
  // Tested before the face range, so an unknown face still gets the sheet, and PortraitCel passes
  // that face on unchecked.
  if (layout == 0) return kPortraitSheet;
  if (face < kFirstFace || face > kLastFace) return 0;
  const FaceViews& v = kFaces[face - kFirstFace];
  if (layout == 1) return mirror ? v.smallMirrored : v.small;
  if (layout == 2) return v.large;
  return 0;
}

int32_t PortraitCel(int32_t face, int32_t layout) { return layout == 0 ? face : 0; }

int32_t CardBackIndex(int32_t cardBack) { return IndexOf(kCardBackOrder, cardBack); }

int32_t CardFaceIndex(int32_t cardFaceSet) { return IndexOf(kFaceSetOrder, cardFaceSet); }

bool IsTableBackground(int32_t picture) { return IndexOf(kTableBackgrounds, picture) >= 0; }
