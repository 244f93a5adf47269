// The value types of the Bridge model: rank, suit, card, strain, level,
// call, contract, doubling, seat and side (one byte each), and the short
// bit sets built from them (a suit holding, a set of cards, the suit
// lengths of a hand). They are plain values compared by their code; an
// operation that meets a byte matching none of its codes answers with a
// fixed fallback constant instead of failing.
//
// Two seat numberings meet here. The BridgeSeat bytes are West 1, South 2,
// East 3, North 4. Wherever seats are packed into bits (the deal words, the
// auction's turns, the trick leaders) a seat is a 2-bit code in play order:
// North 0, East 1, South 2, West 3; one step up (mod 4) is the next player.
#pragma once
#include <bit>
#include <compare>
#include <cstdint>

// The comparisons every one-byte type shares: unsigned byte order.
class ByteValue {
 public:
  constexpr ByteValue() = default;
  constexpr explicit ByteValue(uint8_t value) : code(value) {}

  constexpr uint8_t GetValue() const { return code; }

  constexpr int32_t IsEqual(ByteValue other) const { return code == other.code ? 1 : 0; }
  constexpr int32_t IsNotEqual(ByteValue other) const { return code != other.code ? 1 : 0; }
  constexpr int32_t IsLess(ByteValue other) const { return code < other.code ? 1 : 0; }
  constexpr int32_t IsGreater(ByteValue other) const { return code > other.code ? 1 : 0; }
  constexpr int32_t IsLessOrEqual(ByteValue other) const { return code <= other.code ? 1 : 0; }
  constexpr int32_t IsGreaterOrEqual(ByteValue other) const {
    return code >= other.code ? 1 : 0;
  }
  constexpr ByteValue& Assign(ByteValue other) {
    code = other.code;
    return *this;
  }
  // 0xFF: no card, no call, no seat.
  constexpr ByteValue& SetNone() {
    code = kNone;
    return *this;
  }
  constexpr bool IsNone() const { return code == kNone; }

  friend constexpr bool operator==(ByteValue a, ByteValue b) { return a.code == b.code; }
  friend constexpr auto operator<=>(ByteValue a, ByteValue b) { return a.code <=> b.code; }

  static constexpr uint8_t kNone = 0xFF;

 protected:
  uint8_t code = kNone;
};

class BridgeHolding;
class BridgeStrain;
class BridgeSuit;

// Two 1 .. ace 13: the low nibble of a card byte.
class BridgeRank : public ByteValue {
 public:
  constexpr BridgeRank() = default;
  constexpr explicit BridgeRank(uint8_t value) : ByteValue(value) {}

  static const BridgeRank Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen,
      King, Ace;

  // The next higher rank; the ace and any byte that is no rank give the two.
  constexpr BridgeRank GetNext() const {
    return code >= 1 && code <= 12 ? BridgeRank(static_cast<uint8_t>(code + 1)) : BridgeRank(1);
  }
  // 1 for the ace, 2 for the king ... 13 for the two.
  constexpr int16_t GetOrderFromAce() const { return static_cast<int16_t>(14 - code); }
  // 1 + the ranks above this one that the holding does not contain.
  int16_t CountHigherMissing(BridgeHolding holding) const;
  // The bit of this rank in a holding (two bit 0 .. ace bit 12).
  constexpr uint16_t GetBit() const {
    return code >= 1 && code <= 13 ? static_cast<uint16_t>(1u << (code - 1)) : 0;
  }
};

// Clubs 0x10, diamonds 0x20, hearts 0x30, spades 0x40: the high nibble.
class BridgeSuit : public ByteValue {
 public:
  constexpr BridgeSuit() = default;
  constexpr explicit BridgeSuit(uint8_t value) : ByteValue(value) {}

  static const BridgeSuit Clubs, Diamonds, Hearts, Spades;

  // Spades 4, hearts 3, diamonds 1, anything else 2: a sorted hand reads
  // diamonds, clubs, hearts, spades (red and black alternating).
  constexpr uint16_t GetSortOrder() const {
    return code == 0x40 ? 4 : code == 0x30 ? 3 : code == 0x20 ? 1 : 2;
  }
  // The strain of the same name; any other byte gives no trump.
  BridgeStrain GetStrain() const;
  // 0 spades, 1 hearts, 2 diamonds, 3 for clubs and any other byte: the
  // order of the holdings of a card set and of the deal words.
  constexpr int32_t GetSetIndex() const {
    return code == 0x40 ? 0 : code == 0x30 ? 1 : code == 0x20 ? 2 : 3;
  }
  // The suit of set index 0-3 (spades, hearts, diamonds, clubs).
  static constexpr BridgeSuit FromSetIndex(int32_t index) {
    return BridgeSuit(static_cast<uint8_t>(0x40 - 0x10 * (index & 3)));
  }
};

// Clubs 1, diamonds 2, hearts 3, spades 4, no trump 5: the low nibble of a bid.
class BridgeStrain : public ByteValue {
 public:
  constexpr BridgeStrain() = default;
  constexpr explicit BridgeStrain(uint8_t value) : ByteValue(value) {}

  static const BridgeStrain Clubs, Diamonds, Hearts, Spades, NoTrump;

  // The suit of the same name; clubs for clubs, no trump and any other byte.
  constexpr BridgeSuit GetSuit() const {
    return code >= 2 && code <= 4 ? BridgeSuit(static_cast<uint8_t>(code << 4)) : BridgeSuit(0x10);
  }
  // No trump 5, spades 4, hearts 3, diamonds 2, anything else 1.
  constexpr uint16_t GetNumber() const { return code >= 2 && code <= 5 ? code : 1; }
};

// One 0x10 .. seven 0x70: the level times 16, the high nibble of a bid.
class BridgeLevel : public ByteValue {
 public:
  constexpr BridgeLevel() = default;
  constexpr explicit BridgeLevel(uint8_t value) : ByteValue(value) {}

  static const BridgeLevel One, Two, Three, Four, Five, Six, Seven;

  // 1 to 6 for levels one to six; anything else (seven included) 7.
  constexpr uint16_t GetNumber() const {
    return code >= 0x10 && code <= 0x60 && (code & 0x0F) == 0 ? code >> 4 : 7;
  }
  // The level of number 1-7.
  static constexpr BridgeLevel FromNumber(int32_t number) {
    return BridgeLevel(static_cast<uint8_t>(number << 4));
  }
};

// Suit + rank, 0x11 (two of clubs) .. 0x4D (ace of spades); 0xFF no card.
class BridgeCard : public ByteValue {
 public:
  constexpr BridgeCard() = default;
  constexpr explicit BridgeCard(uint8_t value) : ByteValue(value) {}
  constexpr BridgeCard(BridgeRank rank, BridgeSuit suit)
      : ByteValue(static_cast<uint8_t>(rank.GetValue() + suit.GetValue())) {}

  // The suit of the high nibble; spades when none matches.
  constexpr BridgeSuit GetSuit() const {
    const uint8_t high = code & 0xF0;
    return high >= 0x10 && high <= 0x40 ? BridgeSuit(high) : BridgeSuit(0x40);
  }
  // The rank of the low nibble; the ace when none matches.
  constexpr BridgeRank GetRank() const {
    const uint8_t low = code & 0x0F;
    return low >= 1 && low <= 13 ? BridgeRank(low) : BridgeRank(13);
  }
  // One of the 52 cards (and not the no-card byte).
  constexpr bool IsValid() const {
    const uint8_t high = code & 0xF0, low = code & 0x0F;
    return high >= 0x10 && high <= 0x40 && low >= 1 && low <= 13;
  }
};

// A bid (level + strain, 0x11 .. 0x75), pass 0xB0, double 0xC0, redouble
// 0xD0; 0xFF no call.
class BridgeCall : public ByteValue {
 public:
  constexpr BridgeCall() = default;
  constexpr explicit BridgeCall(uint8_t value) : ByteValue(value) {}
  constexpr BridgeCall(BridgeLevel level, BridgeStrain strain)
      : ByteValue(static_cast<uint8_t>(level.GetValue() + strain.GetValue())) {}

  static const BridgeCall Pass, Double, Redouble;
  // Never stored: the kind of every bid.
  static const BridgeCall BidKind;

  // The level of the high nibble; level one when none matches.
  constexpr BridgeLevel GetLevel() const {
    const uint8_t high = code & 0xF0;
    return high >= 0x10 && high <= 0x70 ? BridgeLevel(high) : BridgeLevel(0x10);
  }
  // The strain of the low nibble; clubs when none matches.
  constexpr BridgeStrain GetStrain() const {
    const uint8_t low = code & 0x0F;
    return low >= 1 && low <= 5 ? BridgeStrain(low) : BridgeStrain(1);
  }
  // Pass, Double or Redouble for those codes; BidKind for every other byte.
  constexpr BridgeCall GetKind() const {
    return code == 0xB0 || code == 0xC0 || code == 0xD0 ? BridgeCall(code) : BridgeCall(0xE0);
  }
  // The bid rebuilt from the nibbles: level seven and no trump where they
  // match nothing, so a pass reads as seven no trump.
  constexpr BridgeCall GetBid() const {
    const uint8_t high = code & 0xF0, low = code & 0x0F;
    const uint8_t level = high >= 0x10 && high <= 0x70 ? high : 0x70;
    const uint8_t strain = low >= 1 && low <= 5 ? low : 5;
    return BridgeCall(static_cast<uint8_t>(level + strain));
  }
  // A real bid 1C .. 7NT.
  constexpr bool IsBid() const {
    const uint8_t high = code & 0xF0, low = code & 0x0F;
    return high >= 0x10 && high <= 0x70 && low >= 1 && low <= 5;
  }
};

// Bits 7 and 3 of a contract byte.
class BridgeDoubling : public ByteValue {
 public:
  constexpr BridgeDoubling() = default;
  constexpr explicit BridgeDoubling(uint8_t value) : ByteValue(value) {}

  static const BridgeDoubling None, Undoubled, Doubled, Redoubled;
};

// Bits 4-6 level, bits 0-2 strain, bits 7 and 3 the doubling; 0 no contract.
// One no trump undoubled is 0x9D, doubled 0x1D, redoubled 0x95.
class BridgeContract : public ByteValue {
 public:
  constexpr BridgeContract() : ByteValue(0) {}
  constexpr explicit BridgeContract(uint8_t value) : ByteValue(value) {}
  constexpr BridgeContract(BridgeCall bid, BridgeDoubling doubling)
      : ByteValue(static_cast<uint8_t>(bid.GetValue() + doubling.GetValue())) {}

  constexpr BridgeDoubling GetDoubling() const { return BridgeDoubling(code & 0x88); }
  // The bid without the doubling; the empty contract reads as seven no trump.
  constexpr BridgeCall GetBid() const {
    const uint8_t high = code & 0x70, low = code & 0x07;
    const uint8_t level = high >= 0x10 ? high : 0x70;
    const uint8_t strain = low >= 1 && low <= 5 ? low : 5;
    return BridgeCall(static_cast<uint8_t>(level + strain));
  }
  // 0 until the first bid, and for a passed-out auction.
  constexpr bool IsEmpty() const { return (code & 0x88) == 0; }
};

class BridgeSide;

// West 1, South 2, East 3, North 4.
class BridgeSeat : public ByteValue {
 public:
  constexpr BridgeSeat() = default;
  constexpr explicit BridgeSeat(uint8_t value) : ByteValue(value) {}

  static const BridgeSeat West, South, East, North;

  // The left-hand opponent, who calls and plays next.
  constexpr BridgeSeat GetNext() const { return FromSeatCode(GetSeatCode() + 1); }
  // The right-hand opponent.
  constexpr BridgeSeat GetPrevious() const { return FromSeatCode(GetSeatCode() + 3); }
  constexpr BridgeSeat GetPartner() const { return FromSeatCode(GetSeatCode() + 2); }
  // North-South for North and South, East-West for anything else.
  BridgeSide GetSide() const;

  // The 2-bit code in play order: North 0, East 1, South 2, and West 3 for
  // West and any byte that is no seat (so that GetNext of it is North).
  constexpr uint32_t GetSeatCode() const {
    return code == 4 ? 0 : code == 3 ? 1 : code == 2 ? 2 : 3;
  }
  // Code (mod 4) to seat: 0 North, 1 East, 2 South, 3 West.
  static constexpr BridgeSeat FromSeatCode(uint32_t seatCode) {
    constexpr uint8_t kSeats[4] = {4, 3, 2, 1};
    return BridgeSeat(kSeats[seatCode & 3]);
  }
  // The seat n places after this one in play order.
  constexpr BridgeSeat Advance(uint32_t n) const { return FromSeatCode(GetSeatCode() + n); }
};

// North-South 0, East-West 1.
class BridgeSide : public ByteValue {
 public:
  constexpr BridgeSide() = default;
  constexpr explicit BridgeSide(uint8_t value) : ByteValue(value) {}

  static const BridgeSide NorthSouth, EastWest;

  constexpr BridgeSide GetOther() const { return BridgeSide(code == 1 ? 0 : 1); }
  // 0 North-South, 1 East-West (anything else as East-West).
  constexpr int32_t GetIndex() const { return code == 0 ? 0 : 1; }
};

// The ranks held in one suit: bit (rank - 1), two bit 0 .. ace bit 12.
class BridgeHolding {
 public:
  constexpr BridgeHolding() = default;
  constexpr explicit BridgeHolding(uint16_t bits) : mask(bits) {}

  static constexpr uint16_t kFull = 0x1FFF;

  constexpr uint16_t GetMask() const { return mask; }
  constexpr BridgeHolding Union(BridgeHolding other) const {
    return BridgeHolding(static_cast<uint16_t>(mask | other.mask));
  }
  // Clears the rank (and bits 13-15); returns the holding.
  constexpr BridgeHolding& RemoveRank(BridgeRank rank) {
    mask = static_cast<uint16_t>(mask & (kFull - rank.GetBit()));
    return *this;
  }
  constexpr BridgeHolding& AddRank(BridgeRank rank) {
    mask = static_cast<uint16_t>(mask | rank.GetBit());
    return *this;
  }
  constexpr int32_t IsEmpty() const { return mask == 0 ? 1 : 0; }
  constexpr int32_t HasRank(BridgeRank rank) const {
    return (mask & rank.GetBit()) != 0 ? 1 : 0;
  }
  constexpr int16_t Count() const { return static_cast<int16_t>(std::popcount(uint16_t(mask & kFull))); }
  // The highest of ace .. three held; the two when none is (also when empty).
  BridgeRank GetHighestRank() const;
  // The lowest of two .. king held; the ace when none is (also when empty).
  BridgeRank GetLowestRank() const;

  friend constexpr bool operator==(BridgeHolding a, BridgeHolding b) { return a.mask == b.mask; }

 private:
  uint16_t mask = 0;
};

// A set of cards: four holdings in the order spades, hearts, diamonds, clubs.
class BridgeCardSet {
 public:
  constexpr BridgeCardSet() = default;

  void AddSet(const BridgeCardSet& other);
  void RemoveSet(const BridgeCardSet& other);
  void Clear();
  // The whole pack.
  void Fill();
  void AddCard(BridgeCard card);
  void RemoveCard(BridgeCard card);
  int32_t HasCard(BridgeCard card) const;
  // Spades, hearts or diamonds; the clubs holding for any other byte.
  BridgeHolding GetHolding(BridgeSuit suit) const;
  void SetHolding(BridgeSuit suit, BridgeHolding holding);
  int32_t Count() const;
  int32_t IsEmpty() const { return Count() == 0 ? 1 : 0; }

  friend bool operator==(const BridgeCardSet&, const BridgeCardSet&) = default;

 private:
  BridgeHolding holdings[4];
};

// A hand's shape: the sorted word (lengths longest first, nibble 0 the
// longest) and the by-suit word (nibble 0 spades, 1 hearts, 2 diamonds, 3
// clubs). Both are 0xFFFF until filled.
class BridgeSuitLengths {
 public:
  constexpr BridgeSuitLengths() = default;

  int32_t GetLongest() const { return Nibble(sorted, 0); }
  int32_t GetSecondLongest() const { return Nibble(sorted, 1); }
  int32_t GetThirdLongest() const { return Nibble(sorted, 2); }
  int32_t GetShortest() const { return Nibble(sorted, 3); }
  // Spades, hearts or diamonds; the clubs nibble for any other byte.
  int32_t GetLength(BridgeSuit suit) const { return Nibble(bySuit, suit.GetSetIndex()); }
  // 4-3-3-3, 4-4-3-2 and 5-3-3-2.
  int32_t IsBalanced() const;
  // Fills the sorted word from the by-suit word.
  void SortLengths();

  // The by-suit word, counted by BridgeHand::GetSuitLengths.
  void SetBySuit(uint16_t word) { bySuit = word; }
  uint16_t GetBySuit() const { return bySuit; }
  uint16_t GetSorted() const { return sorted; }

 private:
  static int32_t Nibble(uint16_t word, int32_t n) { return (word >> (4 * n)) & 0xF; }

  uint16_t sorted = 0xFFFF;
  uint16_t bySuit = 0xFFFF;
};

// The named constants, fixed from the start of the program.
inline constexpr BridgeRank BridgeRank::Two{1}, BridgeRank::Three{2}, BridgeRank::Four{3},
    BridgeRank::Five{4}, BridgeRank::Six{5}, BridgeRank::Seven{6}, BridgeRank::Eight{7},
    BridgeRank::Nine{8}, BridgeRank::Ten{9}, BridgeRank::Jack{10}, BridgeRank::Queen{11},
    BridgeRank::King{12}, BridgeRank::Ace{13};
inline constexpr BridgeSuit BridgeSuit::Clubs{0x10}, BridgeSuit::Diamonds{0x20},
    BridgeSuit::Hearts{0x30}, BridgeSuit::Spades{0x40};
inline constexpr BridgeStrain BridgeStrain::Clubs{1}, BridgeStrain::Diamonds{2},
    BridgeStrain::Hearts{3}, BridgeStrain::Spades{4}, BridgeStrain::NoTrump{5};
inline constexpr BridgeLevel BridgeLevel::One{0x10}, BridgeLevel::Two{0x20},
    BridgeLevel::Three{0x30}, BridgeLevel::Four{0x40}, BridgeLevel::Five{0x50},
    BridgeLevel::Six{0x60}, BridgeLevel::Seven{0x70};
inline constexpr BridgeCall BridgeCall::Pass{0xB0}, BridgeCall::Double{0xC0},
    BridgeCall::Redouble{0xD0}, BridgeCall::BidKind{0xE0};
inline constexpr BridgeDoubling BridgeDoubling::None{0}, BridgeDoubling::Undoubled{0x88},
    BridgeDoubling::Doubled{0x08}, BridgeDoubling::Redoubled{0x80};
inline constexpr BridgeSeat BridgeSeat::West{1}, BridgeSeat::South{2}, BridgeSeat::East{3},
    BridgeSeat::North{4};
inline constexpr BridgeSide BridgeSide::NorthSouth{0}, BridgeSide::EastWest{1};

inline BridgeStrain BridgeSuit::GetStrain() const {
  return code >= 0x10 && code <= 0x40 && (code & 0x0F) == 0
             ? BridgeStrain(static_cast<uint8_t>(code >> 4))
             : BridgeStrain::NoTrump;
}

inline BridgeSide BridgeSeat::GetSide() const {
  return code == 4 || code == 2 ? BridgeSide::NorthSouth : BridgeSide::EastWest;
}
