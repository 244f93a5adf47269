// Saved games opened by a player in the real game rooms, with the program's
// built resources: the first byte picks the room (Klondike, Spades,
// Davivud Aveze, Gravity Tiles, Zivode Razir, Hearts, Euchre), the next 201
// bytes are the header's ten seat records and its same-skill flag, the rest
// is the room's block (cut or padded to its size). The file is written to
// the signed-in player's folder, File > Open lists it and OK opens it as
// the dialog's button does (seat records read back into the seats, the
// block into the game). Frames run unpainted, as in a minimised window (the
// picture would cost many times the rest); a room is entered when an input
// first asks for it and stays until another room is asked for.
//   - A file the room refuses changes nothing: File > Save writes the seat
//     records and the block it wrote just before the open.
//   - A file the room opens plays a few frames; File > Save writes it
//     again, and File > Revert opens what was written without a complaint.
//     (A save straight after the revert may differ: a room resumes its
//     game by stepping back to the move in progress, which its next frame
//     plays again.)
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

// File > Save As with a title, the dialog's OK as a player gives it.
void SaveAs(BoardRoom* room) {
  room->RunFileCommand(BoardRoom::kSaveAs);
  BoardSave* save = World::Controller(room);
  if (save == nullptr || save->GetDialog() == nullptr) return;
  save->GetDialog()->fileNameBox->SetText("Fuzz");
  save->GetDialog()->OkClicked();
}

void WriteSeeds(World& world, const char* folder) {
  for (size_t i = 0; i < std::size(kRooms); ++i) {
    BoardRoom* room = world.Enter(kRooms[i]);
    if (room == nullptr) continue;
    SaveAs(room);
    world.Frames(2);
    std::vector<uint8_t> file;
    plat::ReadWholeFile(World::SavedPath(World::GameId()), file);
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

// The seat records and the block of a saved file (its title, time and
// picture left out); empty when there is no such file.
using Contents = std::vector<uint8_t>;
Contents ContentsOf(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes) || bytes.size() <= savedgame::kHeaderSize) return {};
  Contents contents(bytes.begin() + savedgame::kRecordsOffset,
                    bytes.begin() + savedgame::kRecordsOffset + kSeatBytes);
  contents.insert(contents.end(), bytes.begin() + savedgame::kHeaderSize, bytes.end());
  return contents;
}

// A dialog the controller still holds, cancelled.
void CloseDialog(BoardSave* save) {
  if (save->GetDialog() != nullptr) save->GetDialog()->CancelClicked();
}

// File > Save over the room's current file at `path`, or File > Save As
// into it when the room has none: what it wrote (the file goes first, so a
// save that writes nothing reads back as nothing).
Contents Save(BoardRoom* room, BoardSave* save, const std::string& path) {
  plat::RemoveFile(path);
  if (save->HasCurrentFile())
    room->RunFileCommand(BoardRoom::kSave);
  else
    SaveAs(room);
  CloseDialog(save);
  return ContentsOf(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (const char* seeds = std::getenv("VARDEK_FUZZ_SEEDS")) WriteSeeds(world, seeds);
  world.SetPainting(false);
  if (size < 1) return 0;
  const int32_t number = fuzzrooms::RoomOf(data[0]);
  BoardRoom* room = world.Enter(number);
  const int32_t id = World::GameId();
  const size_t blockSize = World::BlockSize(id);
  const std::string path = World::SavedPath(id);
  BoardSave* save = World::Controller(room);
  if (room == nullptr || save == nullptr || id < 0 || blockSize == 0 || path.empty()) return 0;

  // The room's state as it stands.
  const Contents before = Save(room, save, path);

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
  if (!plat::WriteWholeFileSafely(path,
                                  savedgame::EncodeFile(header, rest.data() + kSeatBytes, blockSize)))
    return 0;

  // File > Open, the first (only) entry, OK. A refusal is told.
  gMessages.clear();
  room->RunFileCommand(BoardRoom::kOpen);
  if (save->GetDialog() != nullptr) save->GetDialog()->OkClicked();
  CloseDialog(save);
  if (CurrentBoardRoom() != room || TheGame()->GetRoomNumber() != number) return 0;
  if (!gMessages.empty()) {
    if (!before.empty() && Save(room, save, path) != before) __builtin_trap();
    return 0;
  }

  world.Frames(kPlayFrames);
  if (CurrentBoardRoom() != room) return 0;
  const Contents written = Save(room, save, path);
  if (written.empty()) return 0;
  gMessages.clear();
  room->RunFileCommand(BoardRoom::kRevert);
  if (!gMessages.empty()) __builtin_trap();
  return 0;
}
