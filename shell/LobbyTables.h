// The lobbies' plain data: the fifty solitaire games with their numbers,
// menu commands and names (the engine's table, which its menu bars share),
// the three game lists of the solitaire lobby's selection dialog, and the
// pictures the two lobbies and the dialog show. No dependencies beyond that
// plain table, so the resource builder draws the lobby pictures (the names
// on the game buttons above all) from the same tables the rooms use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/SolitaireGameTable.h"

// --- The game-selection dialog ---------------------------------------------------

// The dialog's lists: one deck, two deck, arcade.
enum SolitaireListType : int32_t { kOneDeckList = 0, kTwoDeckList = 1, kArcadeList = 2 };
constexpr int32_t kSolitaireListTypes = 3;
constexpr int32_t kMaxListGames = 35;

struct SolitaireList {
  int32_t picture;     // the dialog's background
  int32_t buttonView;  // every game button's picture: button k has cels 4k..4k+3
  int32_t buttonX, buttonY;
  int32_t cancelView;
  int32_t cancelX, cancelY;
  const char* title;  // drawn into the background
  int32_t count;
  int32_t games[kMaxListGames];  // in button order (alphabetical by name)
};

inline constexpr SolitaireList kSolitaireLists[kSolitaireListTypes] = {
    {1007, 1005, 0, 8, 1006, 0, 0, "One-Deck Solitaire", 35, {100, 101, 132, 102, 133, 103, 104,
                                                              105, 106, 145, 107, 108, 109, 110,
                                                              135, 111, 112, 113, 134, 114, 115,
                                                              116, 117, 118, 119, 120, 121, 122,
                                                              123, 124, 125, 126, 127, 128, 129}},
    {1009,
     1008,
     -144,
     8,
     1029,
     -150,
     0,
     "Two-Deck Solitaire",
     10,
     {143, 149, 144, 139, 142, 137, 140, 138, 136, 141}},
    {1026, 1010, -147, 8, 1029, -150, 0, "Arcade Solitaire", 5, {146, 131, 130, 148, 147}},
};

// The cels of button k of a list.
constexpr int32_t kListCelsPerButton = 4;

// --- The lobbies' pictures ------------------------------------------------------------

constexpr int32_t kMainLobbyBackdrop = 1048;
// Two buttons: the card games (cels 0, 1) and the Mahjong games (2, 3).
constexpr int32_t kMainLobbyButtons = 1049;
constexpr int32_t kMainLobbyTitle = 2541;

constexpr int32_t kSolitaireLobbyBackdrop = 1001;
// The lobby's four buttons, by id: one deck, two deck, arcade, back.
inline constexpr int32_t kGameTypeButtonViews[] = {1004, 1003, 1002, 1072};
constexpr int32_t kGameTypeButtons = static_cast<int32_t>(std::size(kGameTypeButtonViews));
