// Saved games opened by a player in the real game rooms, with the program's
// built resources: the first byte picks the room (Klondike, Spades,
// Davivud Aveze, Gravity Tiles, Zivode Razir, Hearts, Euchre), the next 201 bytes
// are the header's ten seat records and its same-skill flag, the rest is
// the room's block (cut or padded to its size). The file is written to the
// signed-in player's folder, File > Open lists it and OK opens it as the
// dialog's button does (seat records read back into the seats, the block
// into the game), a few frame passes run on the opened game, and File >
// Save writes it again: a file the room wrote must then open again through
// File > Revert.
//
// With VARDEK_FUZZ_SEEDS naming a folder, the target instead writes one
// input per room from a game the room itself dealt and saved, and stops.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/SolitaireGameTable.h"
#include "fuzz/FuzzRooms.h"
#include "platform/Files.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "solitaire/Solitaire_Game.h"

namespace {

using fuzzrooms::kRooms;
constexpr size_t kSeatBytes = savedgame::kPlayers * savedgame::kRecordSize + 1;
constexpr int32_t kPlayFrames = 4;

// The saved-game controller's messages, kept for the check after a save.
std::vector<std::string> gMessages;
int32_t QuietMessage(const char* text, const char*, uint32_t) {
  gMessages.emplace_back(text != nullptr ? text : "");
  return plat::IDOK;
}

struct World : fuzzrooms::World {
  World() : fuzzrooms::World(&QuietMessage) {}
  // The game id of the room's saved games (a solitaire room's is its
  // game's number) and the size of its block; 0 for none.
  static int32_t GameId() {
    BoardSave* save = Controller(CurrentBoardRoom());
    return save != nullptr ? save->CurrentGameId() : -1;
  }
  static size_t BlockSize(int32_t id) {
    if (Solitaire_Game* game = CurrentSolGame(); game != nullptr && id == game->GetGameNumber())
      return static_cast<size_t>(game->GetSaveRecordSize());
    return savedgame::BlockSizeOf(id);
  }
  static std::string SavedPath(int32_t id) {
    BoardSave* save = Controller(CurrentBoardRoom());
    return save != nullptr ? save->PathOf(savedgame::FileName(id, 0)) : "";
  }
};

// The block the room hands the controller, through its own Save As: the
// dialog's OK with a title, as a player gives it.
std::vector<uint8_t> SaveAs(World& world, BoardRoom* room) {
  room->RunFileCommand(BoardRoom::kSaveAs);
  BoardSave* save = World::Controller(room);
  if (save == nullptr || save->GetDialog() == nullptr) return {};
  save->GetDialog()->fileNameBox->SetText("Fuzz");
  save->GetDialog()->OkClicked();
  world.Frames(2);
  std::vector<uint8_t> bytes;
  plat::ReadWholeFile(World::SavedPath(World::GameId()), bytes);
  return bytes;
}

void WriteSeeds(World& world, const char* folder) {
  for (size_t i = 0; i < std::size(kRooms); ++i) {
    BoardRoom* room = world.Enter(kRooms[i]);
    if (room == nullptr) continue;
    const std::vector<uint8_t> file = SaveAs(world, room);
    if (file.size() <= savedgame::kHeaderSize) continue;
    std::vector<uint8_t> seed{static_cast<uint8_t>(i)};
    seed.insert(seed.end(), file.begin() + savedgame::kRecordsOffset,
                file.begin() + savedgame::kRecordsOffset + kSeatBytes);
    seed.insert(seed.end(), file.begin() + savedgame::kHeaderSize, file.end());
    const std::string path = std::string(folder) + "/built-room" + std::to_string(kRooms[i]);
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(seed.data(), 1, seed.size(), f);
      std::fclose(f);
    }
  }
  std::_Exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (const char* seeds = std::getenv("VARDEK_FUZZ_SEEDS")) WriteSeeds(world, seeds);
  if (size < 1) return 0;
  const int32_t number = fuzzrooms::RoomOf(data[0]);
  BoardRoom* room = world.Enter(number);
  const int32_t id = World::GameId();
  const size_t blockSize = World::BlockSize(id);
  if (room == nullptr || id < 0 || blockSize == 0) return 0;

  // The file as the input gives it, the title the Open dialog lists.
  savedgame::Header header;
  header.gameId = static_cast<uint8_t>(id);
  std::vector<uint8_t> rest(data + 1, data + size);
  rest.resize(kSeatBytes + blockSize, 0);
  for (size_t p = 0; p < savedgame::kPlayers; ++p)
    std::memcpy(header.records[p].data(), rest.data() + p * savedgame::kRecordSize,
                savedgame::kRecordSize);
  header.sameSkillForAll = rest[kSeatBytes - 1];
  header.SetTitle("Fuzz");
  const std::string path = World::SavedPath(id);
  if (path.empty() || !plat::WriteWholeFileSafely(
                          path, savedgame::EncodeFile(header, rest.data() + kSeatBytes, blockSize)))
    return 0;

  // File > Open, the first (only) entry, OK.
  room->RunFileCommand(BoardRoom::kOpen);
  BoardSave* save = World::Controller(CurrentBoardRoom());
  if (save != nullptr && save->GetDialog() != nullptr) save->GetDialog()->OkClicked();
  world.Frames(kPlayFrames);

  // File > Save over the opened file; a file the room wrote must open
  // again through File > Revert, with the room's own check.
  room = CurrentBoardRoom();
  if (room == nullptr || TheGame()->GetRoomNumber() != number) return 0;
  std::vector<uint8_t> before, after;
  plat::ReadWholeFile(path, before);
  room->RunFileCommand(BoardRoom::kSave);
  save = World::Controller(room);
  if (save != nullptr && save->GetDialog() != nullptr) save->GetDialog()->CancelClicked();
  if (!plat::ReadWholeFile(path, after) || after == before) return 0;
  gMessages.clear();
  room->RunFileCommand(BoardRoom::kRevert);
  for (const std::string& text : gMessages)
    if (text.find("cannot be opened") != std::string::npos ||
        text.find("Unable to revert") != std::string::npos)
      __builtin_trap();
  return 0;
}
