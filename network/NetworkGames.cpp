/*
 * Keeps the games in one table, in the order they were added, and finds them by exact name.
 */
#include "network/NetworkGames.h"

#include <cstring>

namespace {

std::vector<NetworkGame>& Table() {
  static std::vector<NetworkGame> games;
  return games;
}

}  // namespace

void AddNetworkGame(const NetworkGameName& game, AdapterMaker makeAdapter) {
  for (NetworkGame& row : Table())
    if (std::strcmp(row.game.name, game.name) == 0) {
      // Replacing the row in place keeps its index, on which the dialog's radio ids depend.
      row = {game, makeAdapter};
      return;
    }
  Table().push_back({game, makeAdapter});
}

void ClearNetworkGames() { Table().clear(); }

const std::vector<NetworkGame>& NetworkGames() { return Table(); }

const NetworkGame* FindNetworkGame(const char* name) {
  if (!name) return nullptr;
  for (const NetworkGame& row : Table())
    if (std::strcmp(row.game.name, name) == 0) return &row;
  return nullptr;
}

int32_t AcceptNetworkGame(const char* name) {
  const NetworkGame* row = FindNetworkGame(name);
  // A listed game without a maker is refused too.
  return row && row->makeAdapter ? 1 : 0;
}
