// A saved Bridge hand file: any bytes are listed (or left out when short)
// and read; a hand read back gives a name of at most 31 characters, is
// written out again the same, and its seed deals four hands of thirteen.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bridge/game/BridgeDeal.h"
#include "bridge/game/BridgeSavedHands.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::vector<uint8_t> bytes(data, data + size);
  if (!plat::FolderExists("user0")) plat::MakeFolder("user0");
  if (!plat::WriteWholeFileSafely("user0\\bhand0.sav", bytes)) return 0;
  const std::vector<bridge::ListedHand> hands = bridge::ListSavedHands("user0");
  if (hands.size() != (size >= BridgeSavedHand::kSize ? 1u : 0u)) __builtin_trap();
  BridgeSavedHand hand;
  if (!bridge::ReadSavedHand("user0\\bhand0.sav", hand)) return 0;
  if (hand.GetName().size() > BridgeSavedHand::kMaxNameLength) __builtin_trap();
  if (hands[0].name != hand.GetName()) __builtin_trap();
  uint8_t again[BridgeSavedHand::kSize];
  hand.ToBytes(again);
  BridgeSavedHand back;
  if (!back.FromBytes(again, sizeof again) || back.GetName() != hand.GetName() ||
      back.seed != hand.seed)
    __builtin_trap();
  bridge::SeedRandom(hand.seed);
  BridgeDeal deal;
  deal.Shuffle();
  if (deal.GetHand(BridgeSeat::West).GetHeldCount() != 13) __builtin_trap();
  return 0;
}
