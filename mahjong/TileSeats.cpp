/*
 * Stores both seats' settings in the room, then brings the game block's first field into line with
 * the second seat and saves the profile.
 */
#include "mahjong/TileSeats.h"

#include "shell/BlockWriter.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

void ApplyTileGameSeats(BoardRoom& room, int32_t game, BoardCharacter* first,
                        BoardCharacter* second) {
  // Read before the stores, which can change the second seat's character; comparing it with the
  // value afterwards shows whether the seat was filled or emptied.
  const int32_t before = second ? second->GetCharacterNumber() : kEmptyCharacter;
  if (first) room.StoreSeatSettings(0, first);
  if (second) room.StoreSeatSettings(1, second);
  const int32_t after = second ? second->GetCharacterNumber() : kEmptyCharacter;
  Game* shell = TheGame();
  if (shell == nullptr) return;
  if ((before == kEmptyCharacter) != (after == kEmptyCharacter)) {
    // Only the players field changes: the rest of the block stays as it was.
    uint8_t block[UserProfile::kGameBlockSize];
    GetProfileGameBlock(game, shell->profile, block, sizeof block);
    BlockWriter w(block, sizeof block);
    w.WriteI16(before == kEmptyCharacter ? 2 : 1);
    SetProfileGameBlock(game, shell->profile, block, sizeof block);
  }
  shell->SaveUserProfile();
}
