/*
 * Builds the byte form of each move, reads it back, judges it against the table and carries it
 * out. ApplyMove is the way in for changes: it asks IsLegalMove, makes the player found by
 * FindNextActor current, then hands over to the step for that kind. Those steps do not check the
 * move again, so they rely on that order. The builders and ReadMeld share one byte layout and must
 * change together. The name and text functions only read, and serve the traces and labels.
 */
#include "games/tricks/pinochle/PinochleMoves.h"

#include <cstdio>

#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"

namespace pinochle {

namespace {

constexpr size_t kPayload = 1;  // payload byte 0 is move byte 1

// An empty kind may have a count of 0, but a real meld needs 1 to 4 copies, the range MeldValue
// has points for. The spare byte must be zero.
bool IsMeldEntry(const MeldEntry& e) {
  return e.kind >= kNoMeld && e.kind <= kLastMeldKind && e.count >= 0 && e.count <= 4 && e.suit >= 0 &&
         e.suit <= trick::kLastSuit && e.spare == 0 && (e.kind == kNoMeld || e.count >= 1);
}

// The meld of a move for the current player: the list, the counter and the
// marks of his cards, which must be his hand's cards in order.
bool ReadMeld(const PinochleTable& t, const PinochleMove& move, const PinochleSeat& seat, MeldList& list,
              uint8_t& counter, std::vector<MeldMark>& marks) {
  const uint8_t* p = move.bytes.data() + kPayload;
  // The cast is signed, so a byte above 127 turns negative and fails the range test below before
  // it can steer the loop.
  list.count = static_cast<int8_t>(p[0]);
  if (list.count < 0 || list.count > kMeldEntries) return false;
  for (int32_t i = 0; i < kMeldEntries; ++i) {
    const uint8_t* e = p + 1 + 4 * i;
    MeldEntry& entry = list.entries[static_cast<size_t>(i)];
    entry = MeldEntry{static_cast<int8_t>(e[0]), static_cast<int8_t>(e[1]), static_cast<int8_t>(e[2]),
                      static_cast<int8_t>(e[3])};
    // Entries in use must be well formed and those after them must equal a default entry. With a
    // count of 2, entries 0 and 1 go through IsMeldEntry and entry 2 onwards must be blank, so
    // nothing can hide behind the count.
    if (i >= list.count ? !(entry == MeldEntry{}) : !IsMeldEntry(entry)) return false;
  }
  // The points sent are not taken on trust: they must equal the sum worked out from the entries
  // just read.
  if (MoveWord(move, kMeldPointsByte) != GetMeldTotal(list)) return false;
  counter = p[kMeldCounterByte];
  if (counter > 31) return false;
  marks.assign(static_cast<size_t>(seat.HandSize()), MeldMark{});
  // The loop runs over the full hand size of the game type, not just the cards held, so that slots
  // beyond a shorter hand are checked to be zero.
  for (int32_t i = 0; i < CardsPerHand(t.gameType); ++i) {
    const uint8_t* c = p + kMeldCardsByte + 3 * i;
    const bool held = i < seat.HandSize();
    if (!held) {
      if (c[0] != 0 || c[1] != 0 || c[2] != 0) return false;
      continue;
    }
    // The card codes must match the hand position by position, because the marks are stored by
    // hand index. A group number may not exceed the counter sent with it.
    if (c[0] != seat.hand.At(i).code || c[1] > counter || c[2] > kAllClasses) return false;
    marks[static_cast<size_t>(i)].group = c[1];
    marks[static_cast<size_t>(i)].classes = c[2];
  }
  return true;
}

// Compares with the stage worked out by NextStage from the table, so a move that comes too early
// or too late is refused.
bool IsTurnStage(const PinochleTable& t, Stage stage) { return NextStage(t) == stage; }

bool IsLegalTurnMove(const PinochleTable& t, const PinochleMove& move) {
  switch (move.Kind()) {
    case kMoveBid: return IsLegalBid(t, MoveWord(move, 0));
    case kMoveTrump:
      return IsTurnStage(t, Stage::kTrump) && t.current == t.highBidder && move.Data(1) >= trick::kFirstSuit &&
             move.Data(1) <= trick::kLastSuit;
    case kMoveMeld: {
      if (!IsTurnStage(t, Stage::kMeld) || t.Seat(t.current).hasMelded) return false;
      MeldList list;
      uint8_t counter = 0;
      std::vector<MeldMark> marks;
      // The meld must be one the player holds, not only well formed.
      return ReadMeld(t, move, t.Seat(t.current), list, counter, marks) &&
             MeldHeldInHand(t, t.Seat(t.current), list, marks);
    }
    case kMovePlay: {
      const PinochleSeat& s = t.Seat(t.current);
      const int32_t index = move.Data(2);
      // The index is tested against the hand size before At uses it, and the code must match as
      // well, so a move built from a different hand order is refused. A seat that already has a
      // card played cannot play another.
      return IsTurnStage(t, Stage::kPlay) && s.played.IsNull() && index < s.HandSize() &&
             s.hand.At(index).code == move.Data(1) && IsLegalPlay(t, t.current, index);
    }
    default: return false;
  }
}

// Ignores the answer of ReadMeld, which writes straight into the seat's own list and can leave it
// half filled when it fails. ApplyMove must therefore have passed the same move through
// IsLegalMove first.
void ApplyMeld(PinochleTable& t, const PinochleMove& move) {
  PinochleSeat& s = t.Seat(t.current);
  uint8_t counter = 0;
  std::vector<MeldMark> marks;
  ReadMeld(t, move, s, s.meld, counter, marks);
  s.meldGroupCounter = counter;
  s.marks = marks;
  s.meldPoints = static_cast<int16_t>(GetMeldTotal(s.meld));
  s.hasMelded = 1;
  if (s.IsPerson()) t.inProgress = 1;
}

void ApplyPlay(PinochleTable& t, const PinochleMove& move) {
  const int32_t p = t.current;
  PinochleSeat& s = t.Seat(p);
  const int32_t index = move.Data(2);
  const Card card = s.hand.At(index);
  if (s.IsPerson()) {
    t.inProgress = 1;
    // The trick has to be looked at before PlayCard below adds this card to it. The flag is set
    // for the suit when a person plays the same card as the one with which his partner is winning
    // so far. The test partner != p leaves out a player who is his own partner.
    const int32_t winner = TrickWinner(t);
    const int32_t partner = Partner(t, p);
    if (winner != kNoPlayer && partner != p && winner == partner && t.Seat(winner).played == card)
      s.duplicatedPartner[static_cast<size_t>(card.Suit())] = 1;
  }
  PlayCard(t, p, index);
}

const char* SeatName(const PinochleTable& t) {
  static constexpr const char* kNames[] = {"SOUTH", "WEST ", "NORTH", "EAST "};
  const int32_t pos = t.IsPlayer(t.current) ? t.Seat(t.current).position : -1;
  return pos >= 0 && pos < 4 ? kNames[pos] : "Error";
}

const char* SuitName(int32_t suit) {
  static constexpr const char* kNames[] = {"No suit", "Diamonds", "Clubs", "Hearts", "Spades"};
  return suit >= 0 && suit <= 4 ? kNames[suit] : kNames[0];
}

}  // namespace

const char* MoveName(uint8_t kind) {
  static constexpr const char* kNames[] = {"GMPI_SETNEXTAI", "GMPI_SETTINGS",    "GMPI_DEAL", "GMPI_BID",
                                           "GMPI_CHOOSETRUMP", "GMPI_PASS", "GMPI_MELD", "GMPI_PLAY"};
  // The kinds are consecutive letters, so the distance from 'S' is the index: 'Y' - 'S' is 6,
  // which gives "GMPI_MELD". A new kind has to keep the table in letter order.
  return kind >= kMoveSetNextAi && kind <= kMovePlay ? kNames[kind - kMoveSetNextAi] : "";
}

const char* GameTypeName(int32_t type) {
  static constexpr const char* kNames[] = {"ILLEGAL GAME TYPE!", "Team auction", "Double-pack",
                                           "Team Pinochle",      "Four-hand",    "Two-hand"};
  return IsGameType(type) ? kNames[type] : kNames[0];
}

const char* GameTypeLabel(int32_t type) {
  static constexpr const char* kLabels[] = {"ILLEGAL GAME TYPE!", "Partnership Auction Pinochle",
                                            "Double-Pack Pinochle", "Partnership Pinochle",
                                            "Four-Handed Pinochle", "Two-Handed Pinochle"};
  return IsGameType(type) ? kLabels[type] : kLabels[0];
}

PinochleMove DealMove(const CardList& order) {
  PinochleMove m;
  m.bytes[0] = kMoveDeal;
  for (int32_t i = 0; i < order.Size() && i < kMaxDeckCards; ++i) m.SetData(static_cast<size_t>(i) + 1, order.At(i).code);
  return m;
}

PinochleMove BidMove(int16_t value) {
  PinochleMove m;
  m.bytes[0] = kMoveBid;
  // Low byte first, as MoveWord reads it: a bid of 300 (0x012C) is stored as 44 and 1, and comes
  // back as 44 + 256.
  m.SetData(1, static_cast<uint8_t>(value & 0xFF));
  m.SetData(2, static_cast<uint8_t>((value >> 8) & 0xFF));
  return m;
}

PinochleMove TrumpMove(int16_t suit) { return PinochleMove::OneByte(kMoveTrump, static_cast<uint8_t>(suit)); }

PinochleMove MeldMove(const PinochleSeat& seat) {
  PinochleMove m;
  m.bytes[0] = kMoveMeld;
  uint8_t* p = m.bytes.data() + kPayload;
  p[0] = static_cast<uint8_t>(seat.meld.count);
  for (int32_t i = 0; i < kMeldEntries; ++i) {
    const MeldEntry& e = seat.meld.entries[static_cast<size_t>(i)];
    // Each entry takes four bytes after the count byte, in the order spare, count, suit, kind,
    // which is the order ReadMeld passes to MeldEntry. Entry 2 starts at payload byte 9.
    uint8_t* at = p + 1 + 4 * i;
    at[0] = static_cast<uint8_t>(e.spare);
    at[1] = static_cast<uint8_t>(e.count);
    at[2] = static_cast<uint8_t>(e.suit);
    at[3] = static_cast<uint8_t>(e.kind);
  }
  const auto points = static_cast<int16_t>(GetMeldTotal(seat.meld));
  p[kMeldPointsByte] = static_cast<uint8_t>(points & 0xFF);
  p[kMeldPointsByte + 1] = static_cast<uint8_t>((points >> 8) & 0xFF);
  p[kMeldCounterByte] = seat.meldGroupCounter;
  // Cards take three bytes each in hand order, so card 2 lies at payload bytes 58 to 60. Slots
  // after the last card are left as the new move has them.
  for (int32_t i = 0; i < seat.HandSize() && i < kMaxHandCards; ++i) {
    uint8_t* at = p + kMeldCardsByte + 3 * i;
    at[0] = seat.hand.At(i).code;
    at[1] = seat.Mark(i).group;
    at[2] = seat.Mark(i).classes;
  }
  return m;
}

PinochleMove PlayMove(const PinochleSeat& seat, int32_t index) {
  PinochleMove m;
  m.bytes[0] = kMovePlay;
  m.SetData(1, seat.hand.At(index).code);
  // A negative index becomes 255, which lies past the end of a hand, so IsLegalTurnMove refuses
  // the move.
  m.SetData(2, static_cast<uint8_t>(index < 0 ? 0xFF : index));
  return m;
}

// `at` counts from payload byte 0, while Data counts from the kind byte, hence the added 1. The
// cast to 16 bits brings a negative value back with its sign.
int16_t MoveWord(const PinochleMove& move, size_t at) {
  return static_cast<int16_t>(move.Data(at + 1) | (move.Data(at + 2) << 8));
}

bool IsLegalMove(const PinochleTable& t, const PinochleMove& move) {
  switch (move.Kind()) {
    case kMoveDeal: return NextStage(t) == Stage::kDeal && IsWholePack(move.bytes.data() + kPayload, t.gameType);
    case kMoveSetNextAi:
    case kMoveSettings:
    case kMovePass: return true;
    default: {
      // The turn checks read `current`, which may still name an earlier player. The caller's table
      // is const, so the actor is set on a copy.
      PinochleTable turn = t;
      turn.current = static_cast<int16_t>(FindNextActor(t));
      return IsLegalTurnMove(turn, move);
    }
  }
}

bool ApplyMove(PinochleTable& t, const PinochleMove& move) {
  if (!IsLegalMove(t, move)) return false;
  t.current = static_cast<int16_t>(FindNextActor(t));
  switch (move.Kind()) {
    case kMoveDeal: {
      CardList order;
      for (int32_t i = 0; i < DeckSize(t.gameType); ++i) order.Append(Card(move.Data(static_cast<size_t>(i) + 1)));
      // A deal can still fail here, so the answer of DealHand is passed on instead of a plain
      // true.
      return DealHand(t, order);
    }
    case kMoveBid: ApplyBid(t, MoveWord(move, 0)); return true;
    case kMoveTrump: ApplyTrump(t, move.Data(1)); return true;
    case kMoveMeld: ApplyMeld(t, move); return true;
    case kMovePlay: ApplyPlay(t, move); return true;
    default: return true;  // the set-up and settings change nothing here; a pass is never sent
  }
}

std::string PinochleCardText(Card card) {
  char text[8];
  static constexpr const char* kRanks[] = {" J", " Q", " K", " A"};
  if (card.Rank() >= trick::kJack && card.Rank() <= trick::kAce)
    std::snprintf(text, sizeof text, "%s", kRanks[card.Rank() - trick::kJack]);
  else
    std::snprintf(text, sizeof text, "%2hd", static_cast<short>(card.Rank()));
  static constexpr const char* kSuits = "DCHS";
  std::string out = text;
  // The suit letter is found by suit number less 1: a queen of suit 4 gives " Q" and then 'S'. A
  // card with a suit outside 1 to 4 gets its rank alone.
  if (card.Suit() >= 1 && card.Suit() <= 4) out += kSuits[card.Suit() - 1];
  return out;
}

std::string DescribeMove(const PinochleTable& t, const PinochleMove& move, const char* who) {
  char text[160] = "";
  // The seat named is that of the table's current player, so the table passed in must have the
  // mover as current for the text to be right.
  const char* seat = SeatName(t);
  switch (move.Kind()) {
    case kMoveNone: return "NONE";
    case kMoveSetNextAi:
      std::snprintf(text, sizeof text, "SetNextAi SEEDAI: seed = %hd.  Game type is %s",
                    static_cast<short>(move.Data(13)), GameTypeName(move.Data(14)));
      break;
    case kMoveSettings: std::snprintf(text, sizeof text, "SETTINGS: game type is %s", GameTypeName(move.Data(1))); break;
    case kMoveDeal:
      std::snprintf(text, sizeof text, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                    static_cast<short>(move.Data(1)), static_cast<short>(move.Data(2)),
                    static_cast<short>(move.Data(3)), static_cast<short>(move.Data(4)));
      break;
    case kMoveBid: std::snprintf(text, sizeof text, "BID: %s %d", seat, MoveWord(move, 0)); break;
    case kMoveTrump:
      std::snprintf(text, sizeof text, "TRUMP: %s, chooses %s [%d]", seat, SuitName(move.Data(1)), move.Data(1));
      break;
    case kMovePass:
      // The temporary strings live until the end of the whole call statement, so their c_str()
      // pointers are valid while snprintf reads them.
      std::snprintf(text, sizeof text, "PASS: %s: %s %s %s", seat, PinochleCardText(Card(move.Data(1))).c_str(),
                    PinochleCardText(Card(move.Data(2))).c_str(), PinochleCardText(Card(move.Data(3))).c_str());
      break;
    case kMoveMeld: std::snprintf(text, sizeof text, "MELD: %s %d", seat, MoveWord(move, kMeldPointsByte)); break;
    case kMovePlay:
      std::snprintf(text, sizeof text, "PLAY: %s %s: %s", who, seat, PinochleCardText(Card(move.Data(1))).c_str());
      break;
    default: break;
  }
  return text;
}

}  // namespace pinochle
