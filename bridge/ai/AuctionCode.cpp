/*
 * Packs one side's calls into a hexadecimal code, each bid measured against that side's previous
 * one.
 */
#include "bridge/ai/AuctionCode.h"

#include "bridge/ai/BidCall.h"

namespace bid {

void SideCoder::Append(uint32_t nibble) {
  // Eight nibbles already: the code cannot hold another.
  if (code_ >= 0x10000000u) tooLong_ = true;
  code_ = (code_ << 4) | nibble;
}

void SideCoder::Add(uint8_t call) {
  if (call == kPass) return Append(0xE);
  if (call == kDouble) return Append(0xB);
  if (call == kRedouble) return Append(0xC);
  if (!IsBid(call)) return;
  int level = LevelOf(call), strain = StrainOf(call);
  int jump = 0;
  // A strain no higher than the previous one needs one level more just to be sufficient: after 1S,
  // 3H gives 3 - 1 - 1 = 1, a single jump, stored as 8.
  if (level != prevLevel_) jump = strain <= prevStrain_ ? level - prevLevel_ - 1 : level - prevLevel_;
  if (jump <= 0) {
    Append(uint32_t(strain));
  } else {
    for (int extra = 1; extra < jump; ++extra) Append(0xD);
    Append(uint32_t(strain + 5));
  }
  prevLevel_ = level;
  prevStrain_ = strain;
}

AuctionCode EncodeSideCalls(const uint8_t* calls, int count) {
  SideCoder coder;
  for (int i = 0; i < count; ++i) coder.Add(calls[i]);
  return coder.Code();
}

}  // namespace bid
