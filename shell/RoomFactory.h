// The room factory: the table of room numbers with each room's name and
// menu bar, and the makers that turn a number into a room object.
//
// The shell makes its own rooms (the main and solitaire lobbies, the intro,
// end and credits rooms) and a plain stand-in for every room whose
// subsystem is not part of the program yet.
// The rooms of the libraries above the shell (solitaire, the card games,
// Mahjong, network play) are installed at start-up with SetRoomMaker, in one
// explicit place, so the shell never depends on them.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/RoomTable.h"

class kivRoom;

// The entry of a listed number, or null (unlisted numbers are the lobby).
const RoomInfo* FindRoomInfo(int32_t number);
// The position of a listed number in the table, or -1.
int32_t RoomTableIndex(int32_t number);

// Makes the room of a listed number. `argument` is what the room is built
// with (the network waiting room: the room to return to; 0 for the others).
using RoomMaker = kivRoom* (*)(int32_t number, int32_t argument);
// Installs the maker of one room number; null restores the shell's own.
void SetRoomMaker(int32_t number, RoomMaker maker);
// True when the program can make the room of a listed number: its maker is
// installed, or it is one of the shell's own rooms (not a stand-in).
bool IsRoomBuilt(int32_t number);
// Builds the room of a listed number (null when it cannot be allocated or
// the number is not listed). The room is not yet initialised.
kivRoom* MakeRoom(int32_t number, int32_t argument);

// What the shell asks of the solitaire room, which lives above it. A link
// left null means there is no solitaire room in the program yet.
struct SolitaireLink {
  // The current solitaire game number (100-149), -1 when none is chosen.
  int32_t (*gameNumber)() = nullptr;
  // The display name of the current solitaire game.
  const char* (*gameName)() = nullptr;
  // Builds the current solitaire game again in the solitaire room and
  // restarts it (a switch of games that does not leave the room).
  void (*switchGame)() = nullptr;
  // Makes a number (100-149) the current solitaire game.
  void (*setGameNumber)(int32_t number) = nullptr;
  // True when the rules of a solitaire game are part of the program, so it
  // can be chosen.
  bool (*isPlayable)(int32_t number) = nullptr;
  // Takes back the last move of the current solitaire game.
  void (*undoMove)() = nullptr;
};
void SetSolitaireLink(const SolitaireLink& link);
const SolitaireLink& GetSolitaireLink();
