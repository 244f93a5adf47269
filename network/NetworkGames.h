// The games that can be played over the network in this program: for each,
// the name the network library gives it, its room and the maker of its
// adapter. A game's row is added by the program's one installation place
// (app/parts/InstallGame.cpp) once its adapter exists, one row per game:
//   AddNetworkGame(kNetGameHearts, MakeHeartsZARN);
// Only the games listed here are offered when hosting and accepted when
// joining (AcceptNetworkGame), so nothing promises a game that cannot be
// played.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/RoomNumbers.h"

class GameZARN;
class ZARN;

using AdapterMaker = GameZARN* (*)(ZARN* session);

struct NetworkGameName {
  const char* name;  // as the network library gives it (exact, case-sensitive)
  int32_t room;
  // The most people who can sit at the game's table.
  int32_t mostPeople = 8;
};

// The network-capable games, in the order the library's name is compared.
inline constexpr NetworkGameName kNetGameSpades{"Spades", kRoomSpades};
inline constexpr NetworkGameName kNetGameHearts{"Hearts", kRoomHearts};
inline constexpr NetworkGameName kNetGameGinRummy{"Gin Rummy", kRoomGinRummy, 2};
inline constexpr NetworkGameName kNetGameBridge{"Bridge", kRoomBridge, 4};
inline constexpr NetworkGameName kNetGamePinochle{"Pinochle", kRoomPinochle};
inline constexpr NetworkGameName kNetGameCribbage{"Cribbage", kRoomCribbage, 2};
inline constexpr NetworkGameName kNetGameEuchre{"Euchre", kRoomEuchre};

struct NetworkGame {
  NetworkGameName game;
  AdapterMaker makeAdapter;
};

// Adds a game whose adapter is part of the program (a name already listed
// gets the new maker).
void AddNetworkGame(const NetworkGameName& game, AdapterMaker makeAdapter);
// Forgets every game (tests).
void ClearNetworkGames();
const std::vector<NetworkGame>& NetworkGames();
// The row of a name (exact comparison), or null.
const NetworkGame* FindNetworkGame(const char* name);
// The game filter handed to the library: 1 when the named game's adapter
// exists in the program, else 0.
int32_t AcceptNetworkGame(const char* name);
