// Saved-game files: any bytes as a saved game of the game its id byte
// names, read as the saved-game controller reads it, with that game's own
// record check: a solitaire game's (its layout and its deck's cards), the
// Davivud Aveze table's, the Zivode Razir and Gravity Tiles boards', the
// Hearts, Spades, Euchre and War records', and for the games whose rooms are not built yet the header's
// checks alone. A file that reads must write out to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dialogs/SavedGameFile.h"
#include "games/family/war/WarGame.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/spades/SpadesGame.h"
#include "mahjong/GravityBoard.h"
#include "mahjong/MatchRules.h"
#include "mahjong/TilematchState.h"
#include "shell/RoomNumbers.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

using Check = std::function<bool(const uint8_t*, size_t)>;

// The card codes of a solitaire game's deck, made once per game.
const std::vector<uint8_t>& DeckCodes(int32_t game) {
  static std::map<int32_t, std::vector<uint8_t>> made;
  auto found = made.find(game);
  if (found != made.end()) return found->second;
  std::vector<uint8_t> codes;
  auto deck = std::make_unique<Solitaire_Deck>(game, game == 100 ? 1 : 0);
  for (int32_t i = 0; i < deck->Size(); ++i)
    if (SolCard* card = deck->SolCardAt(i)) codes.push_back(static_cast<uint8_t>(card->GetCode()));
  return made.emplace(game, std::move(codes)).first->second;
}

// The block size and check a game's room hands the controller; false for
// a game that keeps no saved games.
bool GameBlock(int32_t id, size_t& size, Check& check) {
  if (id >= 100 && id <= 149) {
    const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(id);
    if (layout == nullptr) return false;
    size = layout->size;
    const std::vector<uint8_t>& codes = DeckCodes(id);
    check = [layout, &codes](const uint8_t* bytes, size_t n) {
      return SolSaveRecord::Check(*layout, bytes, n, codes) == SolSaveRecord::Error::kNone;
    };
    return true;
  }
  size = savedgame::BlockSizeOf(id);
  if (size == 0) return false;
  if (id == kRoomDavivudAveze)
    check = [](const uint8_t* bytes, size_t n) {
      return mjstate::Check(bytes, n) == mjstate::Problem::kNone;
    };
  if (id == kRoomZivodeRazir)
    check = [](const uint8_t* bytes, size_t n) {
      return zivode::Check(bytes, n) == zivode::Problem::kNone;
    };
  if (id == kRoomGravityTiles)
    check = [](const uint8_t* bytes, size_t n) { return gravity::Check(bytes, n); };
  if (id == kRoomHearts) check = &hearts::CheckRecord;
  if (id == kRoomSpades) check = &spades::CheckRecord;
  if (id == kRoomEuchre) check = &euchre::CheckSavedBlock;
  if (id == kRoomWar) check = &WarGame::CheckSavedBlock;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  savedgame::Header header;
  if (savedgame::ReadHeader(data, size, header) != savedgame::ReadError::kNone) return 0;
  size_t blockSize = 0;
  Check check;
  if (!GameBlock(header.gameId, blockSize, check)) return 0;
  std::vector<uint8_t> block(blockSize);
  savedgame::Header read;
  savedgame::ReadError error =
      savedgame::ReadFile(data, size, header.gameId, blockSize, check, read, block.data());
  if (error != savedgame::ReadError::kNone) return 0;
  std::vector<uint8_t> again = savedgame::EncodeFile(read, block.data(), block.size());
  if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
  return 0;
}
