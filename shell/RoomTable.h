// The table of every room number of the program, with what each room is
// called and the menu bar its Init loads. Plain data without dependencies,
// so the resource builder draws the rooms' name plaques from the same table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "shell/RoomNumbers.h"

constexpr int32_t kNoMenuBar = -1;

struct RoomInfo {
  int32_t number;
  const char* name;  // what the room is called (a stand-in's window title)
  int32_t menuBar;   // the bar its Init loads, or kNoMenuBar
};

// In ascending order of number. Numbers the table does not list are the
// main lobby.
inline constexpr RoomInfo kRoomTable[] = {
    {kRoomSolitaire, "Solitaire", 123},
    {kRoomCribbage, "Cribbage", 112},
    {kRoomHearts, "Hearts", 109},
    {kRoomSpades, "Spades", 111},
    {kRoomOldMaid, "Old Maid", 105},
    {kRoomGinRummy, "Gin Rummy", 106},
    {kRoomEuchre, "Euchre", 110},
    {kRoomCrazyEights, "Crazy Eights", 114},
    {kRoomWar, "War", 121},
    {kRoomPoker, "Poker", 115},
    {kRoomBridge, "Bridge", 118},
    {kRoomPinochle, "Pinochle", 124},
    {kRoomMemoryMatch, "Memory Match", 116},
    {kRoomGoFish, "Go Fish", 122},
    {kRoomMahjongSelection, "Mahjong Selection", 204},
    {kRoomDavivudAveze, "Davivud Aveze", 201},
    {kRoomZivodeRazir, "Zivode Razir", 202},
    {kRoomGravityTiles, "Gravity Tiles", 203},
    {kRoomCharacterTest, "Character Test", kNoMenuBar},
    {kRoomMainLobby, "Main Lobby", 101},
    {kRoomIntro, "Intro", 126},
    {kRoomEnd, "Goodbye", 126},
    {kRoomCredits, "Credits", 102},
    {kRoomNetworkWaiting, "Network Play", 113},
    {kRoomSpaceLobby, "Space Lobby", 101},
    {kRoomCabinLobby, "Cabin Lobby", 127},
    {kRoomSolitaireLobby, "Solitaire Lobby", 205},
    {kRoomMahjongLobby, "Mahjong Selection", 204},
};
inline constexpr size_t kRoomTableSize = std::size(kRoomTable);

// Pictures of the stand-in rooms (the rooms whose own code is not part of
// the program yet): the backdrop, and one name plaque per table entry, cel
// n for entry n, placed by its own offsets.
constexpr int32_t kStandInBackdrop = 9990;
constexpr int32_t kStandInPlaques = 9991;
