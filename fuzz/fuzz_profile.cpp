// Player profiles: any bytes through the acceptance check every profile
// file passes when it is read, then every game block as the Statistics
// dialog reads it for its lines and as the defaults and Clear rewrite it.
// An accepted record is whole, its header fields within their ranges
// (checking it again changes nothing), and it writes out and reads back
// byte for byte.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialogs/StatsDialog.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UserProfile profile;
  int32_t clamped = 0;
  if (AcceptProfileBytes(data, size, profile, &clamped) != ProfileCheck::kAccepted) return 0;
  std::vector<uint8_t> bytes = profile.ToBytes();
  if (bytes.size() != UserProfile::kSize) __builtin_trap();
  UserProfile again;
  int32_t clampedAgain = -1;
  if (AcceptProfileBytes(bytes.data(), bytes.size(), again, &clampedAgain) !=
          ProfileCheck::kAccepted ||
      clampedAgain != 0 || again.ToBytes() != bytes)
    __builtin_trap();
  for (int32_t game = 0; game <= kLastProfileGame; ++game) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    GetProfileGameBlock(game, profile, block, static_cast<int32_t>(sizeof block));
    FormatGameStats(game, block);
    GameBlockI16(profile, game, 4);
    GameBlockI32(profile, game, 400);
    ClearProfileGameStats(game, block, -1);
    InitProfileGameBlock(again, game, -1);
  }
  return 0;
}
