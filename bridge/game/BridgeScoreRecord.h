// The 76-byte summary of the rubber being played, stored as a saved Bridge
// game's own data block: who deals next, the trick points of each game (or
// deal), the points above the line, and the items of the last scored deal.
// Nineteen little-endian signed 32-bit fields. The deal in progress is not
// saved. Every record read from outside passes Validate before it is used:
// an implausible one becomes a blank rubber of the kind its first field
// names.
#pragma once
#include <cstddef>
#include <cstdint>

class BridgeScoreRecord {
 public:
  static constexpr size_t kSize = 76;
  static constexpr int32_t kFields = 19;

  // The fields by byte offset / 4.
  enum Field : int32_t {
    kDealer = 0,         // rubber: next dealer's seat code; four-deal: 4 x deal + code
    kGameOneNS = 1,      // trick points of game (or deal) 1, 2, 3 per side
    kGameOneEW = 2,
    kGameTwoNS = 3,
    kGameTwoEW = 4,
    kGameThreeNS = 5,
    kGameThreeEW = 6,
    kPreviousNS = 7,     // above the line, less the last deal's categories 2-6
    kPreviousEW = 8,
    kOvertricksNS = 9,   // the last scored deal's items
    kOvertricksEW = 10,
    kUndertricksNS = 11,
    kUndertricksEW = 12,
    kHonoursNS = 13,
    kHonoursEW = 14,
    kMadeDoubledNS = 15,
    kMadeDoubledEW = 16,
    kSlamNS = 17,
    kSlamEW = 18,
  };

  BridgeScoreRecord() = default;

  // A rubber about to start, with the dealer drawn from the time of day.
  void Clear();
  // A rubber about to start with this first dealer's seat code (0-3).
  void ClearWithDealer(int32_t seatCode);
  // 1 when the first field holds 4 to 19.
  int32_t IsFourDeal() const { return fields[kDealer] >= 4 && fields[kDealer] <= 19 ? 1 : 0; }
  // Replaces an implausible record by a blank one (a four-deal record stays
  // four-deal); 1 when the record was kept.
  int32_t Validate();

  int32_t Get(int32_t field) const { return fields[field]; }
  void Set(int32_t field, int32_t value) { fields[field] = value; }

  // The bytes as stored; FromBytes takes exactly kSize bytes (false and the
  // record unchanged for any other size).
  void ToBytes(uint8_t out[kSize]) const;
  bool FromBytes(const uint8_t* data, size_t size);

  friend bool operator==(const BridgeScoreRecord&, const BridgeScoreRecord&) = default;

 private:
  bool IsPlausible() const;

  int32_t fields[kFields] = {};
};
