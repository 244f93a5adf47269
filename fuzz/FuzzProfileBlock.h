// The shape of the targets for one game's block of the signed-in player's
// profile (its settings and statistics, 512 bytes), as the game's room and
// its dialogs read it. The room is entered once per process (FuzzRooms);
// each input becomes the block (cut or padded to its size) and is saved,
// then:
//   - the room reads it again as after the Settings dialog's OK, and plays
//     a few frames with it, unpainted (as in a minimised window: the
//     picture would cost many times the rest);
//   - the Settings dialog's OK stores what its page shows, and a second
//     OK over that stores the very same block (the page shows what is
//     stored, and storing it again changes nothing);
//   - the Statistics dialog opened and closed with nothing cleared leaves
//     the block as it was.
// A room that leaves itself (a message box answered by the world) is
// entered again by the next input.
//
// With VARDEK_FUZZ_SEEDS naming a folder, the target instead writes a new
// player's block of its game as one input, and stops.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogs/RulesDialog.h"
#include "dialogs/StatsDialog.h"
#include "fuzz/FuzzRooms.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"

namespace fuzzblock {

using Block = std::array<uint8_t, UserProfile::kGameBlockSize>;
inline constexpr int32_t kPlayFrames = 2;

inline int32_t QuietMessage(const char*, const char*, uint32_t) { return plat::IDOK; }

inline Block Current(int32_t number) {
  Block block{};
  GetProfileGameBlock(number, TheGame()->profile, block.data(), static_cast<int32_t>(block.size()));
  return block;
}

inline void WriteSeed(int32_t number, const char* folder) {
  UserProfile fresh;
  InitProfileGameBlock(fresh, number, -1);
  Block block{};
  GetProfileGameBlock(number, fresh, block.data(), static_cast<int32_t>(block.size()));
  const std::string path = std::string(folder) + "/new-player";
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
  }
  std::_Exit(0);
}

// One input for the block of room `number`.
inline int Run(int32_t number, const uint8_t* data, size_t size) {
  if (const char* seeds = std::getenv("VARDEK_FUZZ_SEEDS")) WriteSeed(number, seeds);
  static fuzzrooms::World world(&QuietMessage);
  world.SetPainting(false);
  Game* game = TheGame();
  if (game == nullptr) return 0;
  BoardRoom* room = world.Enter(number);
  if (room == nullptr) return 0;

  Block block{};
  std::copy_n(data, std::min(size, block.size()), block.begin());
  SetProfileGameBlock(number, game->profile, block.data(), static_cast<int32_t>(block.size()));
  game->SaveUserProfile();
  room->SettingsChanged();
  world.Frames(kPlayFrames);
  if (CurrentBoardRoom() != room) return 0;

  if (RulesDialog* settings = OpenRulesDialog()) settings->Accept();
  const Block stored = Current(number);
  if (RulesDialog* settings = OpenRulesDialog()) settings->Accept();
  if (Current(number) != stored) __builtin_trap();
  if (StatsDialog* statistics = OpenStatsDialog()) statistics->CommitAndClose();
  if (Current(number) != stored) __builtin_trap();
  return 0;
}

}  // namespace fuzzblock
