#include "games/tricks/pinochle/PinochleRecord.h"

#include <cstring>

#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"

namespace pinochle {

namespace {

// Player block offsets.
constexpr size_t kPosition = 0, kComputer = 1, kHandScore = 2, kTotal = 4, kTrickCard = 6, kReserved = 8,
                 kHandCodes = 10, kMeldPoints = 30, kTrickPoints = 32, kDuplicated = 40, kVoid = 60,
                 kMaxOrder = 78, kMelded = 86, kPassed = 87, kHoldsBid = 88, kDixDone = 89,
                 kMeldCount = 90, kEntries = 91, kCounter = 139, kCardMarks = 140;

void Put16(uint8_t* at, int32_t v) {
  at[0] = static_cast<uint8_t>(v & 0xFF);
  at[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
void Put32(uint8_t* at, int32_t v) {
  Put16(at, v);
  Put16(at + 2, v >> 16);
}
int16_t Get16(const uint8_t* at) { return static_cast<int16_t>(at[0] | (at[1] << 8)); }
int32_t Get32(const uint8_t* at) {
  return static_cast<int32_t>(static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
                              (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24));
}
uint8_t Index(int32_t v) { return v < 0 ? kNoIndex : static_cast<uint8_t>(v); }
int16_t FromIndex(uint8_t v) { return v == kNoIndex ? int16_t{-1} : int16_t{v}; }
bool IsFlag(int32_t v) { return v == 0 || v == 1; }

void WritePlayer(uint8_t* p, const PinochleSeat& s) {
  p[kPosition] = static_cast<uint8_t>(s.position);
  p[kComputer] = s.IsPerson() ? 0 : 1;
  Put16(p + kHandScore, s.handScore);
  Put16(p + kTotal, s.totalScore);
  p[kTrickCard] = s.played.code;
  Put16(p + kReserved, s.spare);
  std::memset(p + kHandCodes, 0, kMaxHandCards);
  for (int32_t i = 0; i < s.HandSize() && i < kMaxHandCards; ++i) p[kHandCodes + static_cast<size_t>(i)] = s.hand.At(i).code;
  Put16(p + kMeldPoints, s.meldPoints);
  Put16(p + kTrickPoints, s.trickPoints);
  for (size_t suit = 1; suit <= 4; ++suit) {
    Put32(p + kDuplicated + 4 * (suit - 1), s.duplicatedPartner[suit]);
    Put32(p + kVoid + 4 * (suit - 1), s.voids[suit]);
    Put16(p + kMaxOrder + 2 * (suit - 1), s.maxOrder[suit]);
  }
  p[kMelded] = static_cast<uint8_t>(s.hasMelded);
  p[kPassed] = static_cast<uint8_t>(s.hasPassed);
  p[kHoldsBid] = static_cast<uint8_t>(s.holdsBid);
  p[kDixDone] = static_cast<uint8_t>(s.dixDone);
  p[kMeldCount] = static_cast<uint8_t>(s.meld.count);
  for (size_t i = 0; i < kMeldEntries; ++i) {
    const MeldEntry& e = s.meld.entries[i];
    uint8_t* at = p + kEntries + 4 * i;
    at[0] = static_cast<uint8_t>(e.spare);
    at[1] = static_cast<uint8_t>(e.count);
    at[2] = static_cast<uint8_t>(e.suit);
    at[3] = static_cast<uint8_t>(e.kind);
  }
  p[kCounter] = s.meldGroupCounter;
  std::memset(p + kCardMarks, 0, kMaxHandCards);
  for (int32_t i = 0; i < s.HandSize() && i < kMaxHandCards; ++i)
    p[kCardMarks + static_cast<size_t>(i)] = static_cast<uint8_t>(s.Mark(i).classes | (s.Mark(i).group << 3));
}

// A player block read into the seat; false for anything out of range.
bool ReadPlayer(const uint8_t* p, int16_t type, PinochleSeat& s) {
  if (!IsFlag(p[kComputer])) return false;
  s.position = p[kPosition];
  s.kind = p[kComputer];
  s.handScore = Get16(p + kHandScore);
  s.totalScore = Get16(p + kTotal);
  s.played = Card(p[kTrickCard]);
  if (!s.played.IsNull() && !IsPackCard(s.played, type)) return false;
  s.spare = Get16(p + kReserved);
  s.meldPoints = Get16(p + kMeldPoints);
  s.trickPoints = Get16(p + kTrickPoints);
  for (size_t suit = 1; suit <= 4; ++suit) {
    const int32_t dup = Get32(p + kDuplicated + 4 * (suit - 1));
    const int32_t v = Get32(p + kVoid + 4 * (suit - 1));
    const int16_t order = Get16(p + kMaxOrder + 2 * (suit - 1));
    if (!IsFlag(dup) || !IsFlag(v) || order < 0 || order > kTopOrder) return false;
    s.duplicatedPartner[suit] = static_cast<int16_t>(dup);
    s.voids[suit] = v;
    s.maxOrder[suit] = order;
  }
  for (size_t at : {kMelded, kPassed, kHoldsBid, kDixDone})
    if (!IsFlag(p[at])) return false;
  s.hasMelded = p[kMelded];
  s.hasPassed = p[kPassed];
  s.holdsBid = p[kHoldsBid];
  s.dixDone = p[kDixDone];
  s.meld.count = static_cast<int8_t>(p[kMeldCount]);
  if (s.meld.count < 0 || s.meld.count > kMeldEntries) return false;
  for (size_t i = 0; i < kMeldEntries; ++i) {
    const uint8_t* e = p + kEntries + 4 * i;
    MeldEntry& entry = s.meld.entries[i];
    entry = MeldEntry{static_cast<int8_t>(e[0]), static_cast<int8_t>(e[1]), static_cast<int8_t>(e[2]),
                      static_cast<int8_t>(e[3])};
    const bool inUse = static_cast<int32_t>(i) < s.meld.count;
    const bool known = entry.kind >= kNoMeld && entry.kind <= kLastMeldKind && entry.count >= 0 &&
                       entry.count <= 4 && entry.suit >= 0 && entry.suit <= 4 && entry.spare == 0;
    if (inUse ? !known : !(entry == MeldEntry{})) return false;
  }
  s.meldGroupCounter = p[kCounter];
  if (s.meldGroupCounter > 31) return false;
  ClearHand(s);
  const int32_t perHand = CardsPerHand(type);
  bool ended = false;
  for (int32_t i = 0; i < kMaxHandCards; ++i) {
    const Card c(p[kHandCodes + static_cast<size_t>(i)]);
    const uint8_t mark = p[kCardMarks + static_cast<size_t>(i)];
    if (c.IsNull() || i >= perHand) {
      ended = true;
      if (!c.IsNull() || mark != 0) return false;
      continue;
    }
    if (ended || !IsPackCard(c, type)) return false;
    MeldMark m;
    m.classes = mark & kAllClasses;
    m.group = static_cast<uint8_t>(mark >> 3);
    if (m.group > s.meldGroupCounter) return false;
    s.hand.Append(c);
    s.marks.push_back(m);
  }
  for (int32_t i = 1; i < s.HandSize(); ++i)
    if (GoesBefore(s.hand.At(i), s.hand.At(i - 1))) return false;
  return true;
}

// The players sit where the type seats them.
// Two-Hand seats its players South and North; four players sit in the
// four places, one each, in the order a network game's set-up gave them.
bool SeatsMatchType(const PinochleTable& t) {
  PinochleTable seated;
  SetUpSeats(seated, t.gameType);
  if (t.Players() == trick::kSeatCount) {
    bool taken[trick::kSeatCount] = {};
    for (int32_t p = 0; p < t.Players(); ++p) {
      const int32_t position = t.Seat(p).position;
      if (position < 0 || position >= trick::kSeatCount || taken[position]) return false;
      taken[position] = true;
    }
    return true;
  }
  for (int32_t p = 0; p < t.Players(); ++p)
    if (t.Seat(p).position != seated.Seat(p).position) return false;
  return true;
}

// Every card held, lying on the table or still in the stock is a card of the
// deck, no more often than the deck holds it; the cards left over form the
// pile of the tricks taken. Hands are of the sizes the trick number allows.
bool PlaceCards(PinochleTable& t) {
  std::array<int32_t, 256> left{};
  for (Card c : t.deck) ++left[c.code];
  const auto take = [&](Card c) { return !c.IsNull() && left[c.code]-- > 0; };
  for (int32_t p = 0; p < t.Players(); ++p) {
    for (Card c : t.Seat(p).hand)
      if (!take(c)) return false;
    if (!t.Seat(p).played.IsNull() && !take(t.Seat(p).played)) return false;
  }
  if (UpCardOnTable(t) && !take(t.upCard)) return false;
  if (t.trickNumber == 0) {
    t.pile.Clear();
    return true;
  }
  for (int32_t i = 0; i <= t.nextCard; ++i)
    if (!take(t.deck.At(i))) return false;
  t.pile.Clear();
  for (Card c : t.deck)
    if (left[c.code] > 0) {
      --left[c.code];
      t.pile.Append(c);
    }
  // Every player holds as many cards (with his trick card) as the others;
  // the dealer of the dix round one fewer while the turned card lies out.
  int32_t expected = -1;
  for (int32_t p = 0; p < t.Players(); ++p) {
    const PinochleSeat& s = t.Seat(p);
    int32_t n = s.HandSize() + (s.played.IsNull() ? 0 : 1);
    if (p == t.dealer && UpCardOnTable(t) && t.gameType != kTwoHand) ++n;
    if (expected < 0) expected = n;
    if (n != expected) return false;
  }
  const int32_t perHand = CardsPerHand(t.gameType);
  const int32_t tricksDone = t.trickNumber - 1;
  if (t.gameType != kTwoHand) return expected == perHand - tricksDone;
  if (t.trickNumber <= kTwoHandEarlyTricks) return expected == perHand;
  return expected == perHand - (t.trickNumber - kTwoHandEarlyTricks - 1);
}

// Before his meld a player of types 1-4 has laid nothing down: no groups,
// and in his list at most the traded dix of types 3 and 4.
bool UnmeldedAgrees(const PinochleTable& t) {
  if (t.gameType == kTwoHand) return true;
  for (int32_t p = 0; p < t.Players(); ++p) {
    const PinochleSeat& s = t.Seat(p);
    if (s.hasMelded) continue;
    if (s.meldGroupCounter != 0) return false;
    for (const MeldMark& m : s.marks)
      if (m.group != 0) return false;
    for (int32_t i = 0; i < s.meld.count; ++i) {
      const MeldEntry& e = s.meld.entries[static_cast<size_t>(i)];
      if (!HasDixRound(t.gameType) || e.kind != kTradedDix || e.count > 2) return false;
    }
  }
  return true;
}

// The auction's flags agree: at most one player holds the bid, and he is
// the high bidder; trump is chosen only after the auction; the types
// without an auction have none.
bool AuctionAgrees(const PinochleTable& t) {
  // Until the next deal the seats keep the last hand's auction.
  if (NextStage(t) == Stage::kDeal) return true;
  // A player holds a bid from his first bid until he passes: several do
  // while the auction goes on, and only after somebody has bid.
  int32_t holders = 0;
  for (int32_t p = 0; p < t.Players(); ++p) {
    const PinochleSeat& s = t.Seat(p);
    if (s.holdsBid && s.hasPassed) return false;
    holders += s.holdsBid ? 1 : 0;
  }
  if (!IsAuctionType(t.gameType))
    return holders == 0 && t.highBidder == kNoPlayer && !t.trumpChosen;
  if (holders > 0 && !t.IsPlayer(t.highBidder)) return false;
  if (t.IsPlayer(t.highBidder) && t.highBid <= OpeningHighBid(t.gameType)) return false;
  return !t.trumpChosen || (CheckAuctionEnd(t) == AuctionEnd::kOver && t.trumpSuit != 0);
}

// The cards on the table run from the leader in play order without a gap,
// and the player who acts now can act: the stage the table is in has a
// player for it.
bool TurnAgrees(const PinochleTable& t) {
  bool gap = false;
  int32_t p = t.leader;
  for (int32_t k = 0; k < t.Players(); ++k, p = NextPlayer(t, p)) {
    if (t.Seat(p).played.IsNull()) gap = true;
    else if (gap) return false;
  }
  if (t.gameType == kTwoHand && t.trickNumber >= 1) {
    const int32_t left = t.trickNumber <= kTwoHandEarlyTricks ? kTwoHandStockLeft - 2 * (t.trickNumber - 1) : -1;
    if (t.nextCard != left || (left < 0) != t.upCard.IsNull()) return false;
  }
  if (t.trickNumber >= 1 && !IsAuctionType(t.gameType) && t.trumpSuit != t.upCard.Suit() &&
      !(t.gameType == kTwoHand && t.upCard.IsNull()))
    return false;
  const int32_t actor = FindNextActor(t);
  const PinochleSeat& a = t.Seat(actor);
  switch (NextStage(t)) {
    case Stage::kBid: return !a.hasPassed || CheckAuctionEnd(t) != AuctionEnd::kGoesOn;
    case Stage::kTrump: return actor == t.highBidder;
    case Stage::kDix: return !a.dixDone;
    case Stage::kMeld: return !a.hasMelded;
    case Stage::kPlay: return a.played.IsNull() && a.HandSize() > 0 && t.trumpSuit != 0;
    default: return true;
  }
}

bool ReadTable(const uint8_t* r, PinochleTable& t) {
  t.gameType = r[kGameTypeOffset];
  if (!IsGameType(t.gameType)) return false;
  const int32_t players = t.Players();
  t.dealer = FromIndex(r[142]);
  t.leader = FromIndex(r[143]);
  if (!t.IsPlayer(t.dealer) || !t.IsPlayer(t.leader)) return false;
  t.spare = Get16(r + 144);
  t.handNumber = Get16(r + 146);
  t.trickNumber = r[148];
  if (t.handNumber < 0 || t.trickNumber > TricksPerHand(t.gameType) + 1) return false;
  const int32_t size = DeckSize(t.gameType);
  t.nextCard = FromIndex(r[149]);
  if (t.nextCard >= size) return false;
  if (!IsWholePack(r + kDeckOffset, t.gameType)) return false;
  for (size_t i = static_cast<size_t>(size); i < kMaxDeckCards; ++i)
    if (r[kDeckOffset + i] != 0) return false;
  t.deck.Clear();
  for (int32_t i = 0; i < size; ++i) t.deck.Append(Card(r[kDeckOffset + static_cast<size_t>(i)]));
  for (int32_t p = 0; p < players; ++p)
    if (!ReadPlayer(r + kPlayerOffset + kPlayerBlock * static_cast<size_t>(p), t.gameType, t.Seat(p))) return false;
  for (int32_t p = players; p < trick::kSeatCount; ++p) ResetSeatForHand(t.Seat(p));
  if (!SeatsMatchType(t)) return false;
  t.trumpSuit = Get16(r + kTableOffset);
  t.highBidder = Get16(r + kTableOffset + 2);
  t.highBid = Get16(r + kTableOffset + 4);
  t.trumpChosen = r[799];
  t.upCard = Card(r[800]);
  if (t.trumpSuit < 0 || t.trumpSuit > 4 || !IsFlag(t.trumpChosen)) return false;
  if (t.highBidder != kNoPlayer && !t.IsPlayer(t.highBidder)) return false;
  if (!t.upCard.IsNull() && !IsPackCard(t.upCard, t.gameType)) return false;
  // The record keeps the high bid, which is the high bidder's last bid.
  if (t.HighBidderSeat() != nullptr) t.Seat(t.highBidder).bid = t.highBid;
  const uint8_t taker = r[kTakerOffset];
  if (r[kTakerMarkOffset] == kTakerMark) {
    t.trickTaker = FromIndex(taker);
    if (t.trickTaker != kNoPlayer && !t.IsPlayer(t.trickTaker)) return false;
  } else {
    // Blocks of before the mark: 0 also meant "none".
    if (r[kTakerMarkOffset] != 0 || (taker != 0 && !t.IsPlayer(taker))) return false;
    t.trickTaker = taker == 0 ? kNoPlayer : int16_t{taker};
  }
  t.bidDumped = 0;
  t.previousLeader = kNoPlayer;
  if (!PlaceCards(t) || !UnmeldedAgrees(t) || !AuctionAgrees(t) || !TurnAgrees(t)) return false;
  // Everybody passed without a bid: the dealer must take the minimum (the
  // record does not keep it; the table says so).
  t.bidDumped = NextStage(t) == Stage::kBid && CheckAuctionEnd(t) == AuctionEnd::kDump ? 1 : 0;
  t.current = static_cast<int16_t>(FindNextActor(t));
  return true;
}

}  // namespace

Record FillRecord(const PinochleTable& t, uint8_t nextComputerIndex) {
  Record r{};
  r[kNextComputerOffset] = nextComputerIndex;
  r[142] = Index(t.dealer);
  r[143] = Index(t.leader);
  Put16(&r[144], t.spare);
  Put16(&r[146], t.handNumber);
  r[148] = static_cast<uint8_t>(t.trickNumber);
  r[149] = Index(t.nextCard);
  r[kTakerMarkOffset] = kTakerMark;
  for (int32_t p = 0; p < t.Players(); ++p) WritePlayer(&r[kPlayerOffset + kPlayerBlock * static_cast<size_t>(p)], t.Seat(p));
  Put16(&r[kTableOffset], t.trumpSuit);
  Put16(&r[kTableOffset + 2], t.highBidder);
  Put16(&r[kTableOffset + 4], t.highBid);
  r[kGameTypeOffset] = static_cast<uint8_t>(t.gameType);
  r[799] = static_cast<uint8_t>(t.trumpChosen);
  r[800] = t.upCard.code;
  r[kTakerOffset] = Index(t.trickTaker);
  for (int32_t i = 0; i < t.deck.Size() && i < kMaxDeckCards; ++i) r[kDeckOffset + static_cast<size_t>(i)] = t.deck.At(i).code;
  return r;
}

Record FillRecordWithMove(const PinochleTable& t, const PinochleMove& move, uint8_t nextComputerIndex) {
  Record r = FillRecord(t, nextComputerIndex);
  std::memcpy(&r[kMoveOffset], move.bytes.data(), PinochleMove::kSize);
  return r;
}

PinochleMove RecordMove(const uint8_t* bytes) { return PinochleMove::FromBytes(bytes + kMoveOffset); }

bool ReadRecord(const uint8_t* bytes, size_t size, PinochleTable& t) {
  if (bytes == nullptr || size != kRecordSize) return false;
  PinochleTable read = t;
  if (!ReadTable(bytes, read)) return false;
  t = read;
  return true;
}

bool CheckRecord(const uint8_t* bytes, size_t size) {
  PinochleTable t;
  return ReadRecord(bytes, size, t);
}

bool CheckSavedBlock(const uint8_t* bytes, size_t size) {
  return CheckRecord(bytes, size) && bytes[kMoveOffset] == kMoveNone;
}

bool EqualStates(const uint8_t* a, const uint8_t* b) {
  // Everything a move can change: the table, the auction, trump, the deck,
  // and every player's cards, scores and meld. Only the header and the move
  // a record carries are left aside.
  constexpr size_t kMoveEnd = kMoveOffset + PinochleMove::kSize;
  return a[kNextComputerOffset] == b[kNextComputerOffset] &&
         std::memcmp(a + kMoveEnd, b + kMoveEnd, kRecordSize - kMoveEnd) == 0;
}

}  // namespace pinochle
