// A player's profile carries a block of settings and statistics for every
// game; the profile's check at sign-in looks at its header only, and each
// room reads its own block when it is entered. Here the first byte picks
// the room (Klondike, Spades, Davivud Aveze, Gravity Tiles, Zivode Razir,
// Hearts, Euchre) and the rest is that room's block in the signed-in
// player's profile (cut or padded to its 512 bytes). From the main lobby
// the player enters the room, which deals with those settings and plays a
// few frames; its Settings page and its Statistics dialog are opened and
// closed again with Escape, and the player goes back to the lobby.
//
// With VARDEK_FUZZ_SEEDS naming a folder, the target instead writes one
// input per room from a new player's block, and stops.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/Application.h"
#include "engine/Window.h"
#include "fuzz/FuzzRooms.h"
#include "shell/MenuCommands.h"
#include "shell/UserProfile.h"

namespace {

constexpr int32_t kSettingsCommand = 40165;
constexpr int32_t kStatisticsCommand = 40182;
constexpr int32_t kPlayFrames = 30;
constexpr int32_t kDialogFrames = 20;

int32_t QuietMessage(const char*, const char*, uint32_t) { return plat::IDOK; }

struct World : fuzzrooms::World {
  World() : fuzzrooms::World(&QuietMessage) {}
  // A menu command as the player chooses it, then Escape until no dialog
  // is up any more (a dialog over a message box takes two).
  void OpenAndClose(int32_t command) const {
    if (fuzz.app == nullptr || fuzz.app->window == nullptr) return;
    HandleMenuCommand(fuzz.app->window, command);
    Frames(kDialogFrames);
    for (int32_t i = 0; i < 4; ++i) {
      kivRoom* room = gGame != nullptr ? gGame->GetRoom() : nullptr;
      if (room == nullptr || room->GetModalPlane() == nullptr) return;
      auto& backend = fuzz.Backend();
      backend.QueueKey(backend.Clock() + 1, plat::VK_ESCAPE, 27);
      Frames(kDialogFrames);
    }
  }
};

void WriteSeeds(const char* folder) {
  for (size_t i = 0; i < std::size(fuzzrooms::kRooms); ++i) {
    UserProfile fresh;
    InitProfileGameBlock(fresh, fuzzrooms::kRooms[i], -1);
    uint8_t block[UserProfile::kGameBlockSize] = {};
    GetProfileGameBlock(fuzzrooms::kRooms[i], fresh, block, sizeof block);
    const std::string path =
        std::string(folder) + "/new-player-room" + std::to_string(fuzzrooms::kRooms[i]);
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fputc(static_cast<int>(i), f);
      std::fwrite(block, 1, sizeof block, f);
      std::fclose(f);
    }
  }
  std::_Exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const char* seeds = std::getenv("VARDEK_FUZZ_SEEDS")) WriteSeeds(seeds);
  static World world;
  Game* game = TheGame();
  if (size < 1 || game == nullptr) return 0;
  const int32_t number = fuzzrooms::RoomOf(data[0]);
  world.Leave();
  uint8_t block[UserProfile::kGameBlockSize] = {};
  std::memcpy(block, data + 1, std::min(size - 1, sizeof block));
  SetProfileGameBlock(number, game->profile, block, sizeof block);
  if (world.Enter(number) == nullptr) return 0;
  world.Frames(kPlayFrames);
  world.OpenAndClose(kSettingsCommand);
  world.OpenAndClose(kStatisticsCommand);
  world.Leave();
  return 0;
}
