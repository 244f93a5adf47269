// The table of the fifty solitaire games: number, class, display name (also
// the text of the game's item in the solitaire menu), that item's command,
// and the maker of the game's class. A game whose class is not part of the
// program yet has no maker.
#pragma once
#include <cstdint>
#include <memory>

class Solitaire_Game;

struct SolGameInfo {
  int32_t number;
  const char* className;
  const char* name;
  int32_t command;
  std::unique_ptr<Solitaire_Game> (*make)();
};

// The entry of a game number 100-149, or null.
const SolGameInfo* FindSolGame(int32_t number);
// The game of a solitaire menu command, or -1.
int32_t SolGameForCommand(int32_t command);
