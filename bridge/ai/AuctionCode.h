// Auction codes: each side's calls packed into one 32-bit number, one nibble
// per entry, the oldest entry in the most significant non-zero nibble.
//
//   0xE pass, 0xB double, 0xC redouble,
//   1-5  the cheapest bid in strain 1 (clubs) .. 5 (no trump) above the
//        side's own previous bid,
//   6-10 a jump of one level in strain nibble - 5,
//   0xD  one further level of jump, in front of a nibble 6-10.
//
// No nibble is 0 or 0xF, so a code's hexadecimal digits count its entries
// and no real code equals kAuctionCodeTooLong. The arithmetic is unsigned:
// a ninth nibble marks the side's code too long instead of shifting into
// the sign bit and truncating into a code that could match a dispatch key.
#pragma once
#include <cstdint>

namespace bid {

using AuctionCode = uint32_t;
// A side whose calls need more than eight nibbles.
inline constexpr AuctionCode kAuctionCodeTooLong = 0xFFFFFFFFu;
inline constexpr AuctionCode kCodeOnePass = 0xE;

// Packs one side's calls, in that side's order, call by call. The one
// routine behind both the live auction's codes and the dispatch keys that
// the rule tables write in the auction notation.
class SideCoder {
 public:
  // Appends the nibbles of one call (pass, double, redouble or a bid).
  void Add(uint8_t call);
  AuctionCode Code() const { return tooLong_ ? kAuctionCodeTooLong : code_; }

 private:
  void Append(uint32_t nibble);

  uint32_t code_ = 0;
  bool tooLong_ = false;
  int prevLevel_ = 0;
  int prevStrain_ = 5;
};

// The code of one side's calls.
AuctionCode EncodeSideCalls(const uint8_t* calls, int count);

}  // namespace bid
