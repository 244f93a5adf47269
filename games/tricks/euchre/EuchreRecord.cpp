/*
 * Turns a Euchre table into fixed byte layouts and back, for records that carry a move and for
 * saved blocks. Writing names cards by their index in the stored deck. Reading goes in stages:
 * values are range-checked, card places are collected without repeats, the table is tested as a
 * whole, and state the bytes lack is worked out again. This happens on a scratch table, so the
 * caller's table is replaced only after success. A move that comes with a record is judged against
 * the table that record describes.
 */
#include "games/tricks/euchre/EuchreRecord.h"

#include <cstdio>
#include <set>
#include <vector>

#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/euchre/EuchreRules.h"

namespace euchre {
namespace {

// Offsets of the snapshot.
constexpr size_t kDiscardMarkAt = 24;
// Five slots for each player in turn: player 2's third card is at 25 + 10 + 2 = 37.
constexpr size_t kHandsAt = 25;
// Tricks, last points and points are three runs of four bytes, one byte per seat, which
// EqualStates compares as a single stretch of 12.
constexpr size_t kTricksAt = 45;
constexpr size_t kLastPointsAt = 49;
constexpr size_t kPointsAt = 53;
// Grouped by suit and then by player: the mark of player 1 for suit 2 is at 57 + 8 + 1 = 66.
constexpr size_t kVoidsAt = 57;
constexpr size_t kPileAt = 73;
constexpr size_t kPileSlots = 20;
// Lies between the pile and the trick's first three cards, so both the writer and the reader treat
// it apart from them.
constexpr size_t kFourthTrickCardAt = 93;
constexpr size_t kTrickAt = 94;
constexpr size_t kPreGameAt = 97;
constexpr size_t kSpareAt = 105;
constexpr size_t kCurrentAt = 116;
constexpr size_t kRightBowerAt = 119;
constexpr size_t kTurnedAt = 121;
constexpr size_t kDiscardedAt = 122;
constexpr size_t kWinningIndexAt = 123;
// The turned card always comes from deck index 3, above the kitty.
constexpr int32_t kTurnedPlace = 3;

// Offsets of the saved block after the snapshot.
constexpr size_t kBlockRankOrder = 124;
constexpr size_t kBlockStick = 125;
// Nine 32-bit words, bytes 128 to 163. Bytes 126 and 127 before them are left zero and are not
// looked at when reading.
constexpr size_t kBlockFlags = 128;

// Byte and Signed are a pair: -1, used for no suit or no player, is written as 0xFF, and Signed
// brings it back as -1 where a plain read would give 255.
uint8_t Byte(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }
int16_t Signed(uint8_t b) { return static_cast<int16_t>(static_cast<int8_t>(b)); }

// Lowest byte first whatever the machine: 300 becomes 2C 01 00 00 and -1 becomes four times FF.
// GetI32 is the exact reverse.
void PutI32(uint8_t* at, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int32_t k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(u >> (8 * k));
}
int32_t GetI32(const uint8_t* at) {
  uint32_t u = 0;
  for (int32_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(at[k]) << (8 * k);
  return static_cast<int32_t>(u);
}

// A null card and a card the deck does not hold both become kNoPlace.
uint8_t Place(const CardList& deck, Card c) {
  const int32_t i = c.IsNull() ? -1 : deck.IndexOf(c);
  return i < 0 ? kNoPlace : Byte(i);
}

// A dealer holding the turned card among six, before his discard.
bool HoldsSixCards(const EuchreTable& t, int32_t p) { return t.Seat(p).hand.Size() > kHandSize; }

// The turned card went (or goes) into the dealer's hand: ordered up, and
// the dealer is not the partner who sits out.
bool DealerPicksUp(const EuchreTable& t) {
  return t.GetTrump().IsFixed() && t.bid == kOrderUp && t.IsPlayer(t.dealer) &&
         !t.SitsOut(t.dealer);
}

// The flag words the saved block carries beyond the snapshot.
struct FlagField {
  int16_t EuchreTable::*field;
};
// The order of this table is the layout of the saved block, used for writing and for checking
// alike, so moving an entry changes the format. cardInFlight is the one field here that the
// snapshot's table lacks.
constexpr FlagField kBlockFlagFields[] = {
    {&EuchreTable::preGame},  {&EuchreTable::awaitingUser}, {&EuchreTable::cardInFlight},
    {&EuchreTable::dealDone}, {&EuchreTable::alone},        {&EuchreTable::newGame},
    {&EuchreTable::gameOver}, {&EuchreTable::round},        {&EuchreTable::bid},
};
// The snapshot's flag bytes 97-104, in order.
constexpr FlagField kSnapshotFlags[] = {
    {&EuchreTable::preGame}, {&EuchreTable::awaitingUser}, {&EuchreTable::dealDone},
    {&EuchreTable::alone},   {&EuchreTable::newGame},      {&EuchreTable::gameOver},
    {&EuchreTable::round},   {&EuchreTable::bid},
};

bool IsPlace(uint8_t b) { return b < kDeckSize || b == kNoPlace; }
bool IsPlayerByte(uint8_t b) { return b < trick::kSeatCount || b == kNoPlace; }
bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// Reads the bytes into `t` (seats' positions, kinds and skills kept),
// refusing values out of range; the whole table is checked afterwards.
bool Parse(const uint8_t* s, EuchreTable& t) {
  // The deck comes first because the other card bytes are indexes into it. It must be 24 different
  // Euchre cards; a repeat would make a place ambiguous.
  CardList deck;
  for (size_t i = 0; i < kDeckSize; ++i) {
    if (!IsEuchreCardCode(s[i]) || deck.Contains(Card(s[i]))) return false;
    deck.Append(Card(s[i]));
  }
  // Checks every byte that names a place: the discard mark, hands, pile, trick, winning card,
  // bowers, turned card and discard. Only after this may the lambda below index the deck with
  // them.
  for (size_t i = kDeckSize; i < kSnapshotSize; ++i) {
    const bool place = i == kDiscardMarkAt || (i >= kHandsAt && i < kTricksAt) ||
                       (i >= kPileAt && i < kPreGameAt) || i == 108 || (i >= 119 && i <= 122);
    if (place && !IsPlace(s[i])) return false;
  }
  // Winner, current winner, current, maker and dealer: a seat from 0 to 3, or none.
  for (size_t i : {size_t{110}, size_t{113}, size_t{116}, size_t{117}, size_t{118}})
    if (!IsPlayerByte(s[i])) return false;
  auto card = [&deck](uint8_t b) { return b == kNoPlace ? Card() : deck.At(b); };

  t.deck = deck;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& seat = t.Seat(p);
    seat.hand.Clear();
    // The lists by suit go together with the hand, or cards of the former table would remain in
    // them.
    for (CardList& list : seat.suitLists) list.Clear();
    seat.played = Card();
    seat.playedThisTrick = 0;
    seat.tricks = s[kTricksAt + p];
    seat.lastPoints = s[kLastPointsAt + p];
    seat.points = s[kPointsAt + p];
    for (int32_t suit = 0; suit < kSuits; ++suit) {
      const uint8_t mark = s[kVoidsAt + 4 * static_cast<size_t>(suit) + p];
      if (mark > 1) return false;
      seat.voidIn[static_cast<size_t>(suit)] = mark;
    }
    if (seat.tricks > kTricksPerHand || seat.lastPoints > 4 || seat.points > 10) return false;
  }
  for (size_t f = 0; f < std::size(kSnapshotFlags); ++f)
    t.*kSnapshotFlags[f].field = static_cast<int16_t>(s[kPreGameAt + f]);
  // The loop above read the byte as unsigned. A bid can be negative, so it is read again with its
  // sign before the range check.
  t.bid = Signed(s[104]);
  EuchreTrick& trick = t.trick;
  // Carried over as it is; no check below looks at it.
  trick.spare = s[kSpareAt];
  trick.tricksPlayed = s[106];
  trick.ledSuit = Signed(s[107]);
  trick.winningCard = card(s[108]);
  trick.highLed = s[109];
  trick.winner = Signed(s[110]);
  trick.trump = Signed(s[111]);
  trick.highTrump = s[112];
  trick.currentWinner = Signed(s[113]);
  trick.cardsPerTrick = s[114];
  t.knownDiscardSuit = Signed(s[115]);
  t.current = Signed(s[kCurrentAt]);
  t.maker = Signed(s[117]);
  t.dealer = Signed(s[118]);
  t.turnedCard = card(s[kTurnedAt]);
  t.discarded = card(s[kDiscardedAt]);
  t.discardMark = card(s[kDiscardMarkAt]);
  if (s[kWinningIndexAt] > 2) return false;
  t.winningScore = WinningScoreOf(s[kWinningIndexAt]);
  // These came from unsigned bytes and cannot be negative, so testing the upper end is enough.
  for (int16_t flag : {t.preGame, t.awaitingUser, t.dealDone, t.alone, t.newGame, t.gameOver})
    if (flag > 1) return false;
  if (!InRange(t.round, 1, 3) || !InRange(t.bid, kPass, kOrderUp)) return false;
  if (!InRange(trick.tricksPlayed, 0, kTricksPerHand) || !InRange(trick.ledSuit, -1, 3) ||
      !InRange(trick.trump, -1, 3) || !InRange(t.knownDiscardSuit, -1, 3) ||
      !InRange(trick.cardsPerTrick, 3, 4) || trick.highLed > kRightBowerRank ||
      trick.highTrump > kRightBowerRank)
    return false;
  // The bowers follow trump.
  const Trump trump = t.GetTrump();
  // The bowers' places are not stored in the table. They are worked out from the trump just read,
  // and bytes that disagree refuse the snapshot.
  if (Place(deck, trump.RightBower()) != s[kRightBowerAt] ||
      Place(deck, trump.LeftBower()) != s[kRightBowerAt + 1])
    return false;
  return true;
}

// The cards' places, each named once; false for a place used twice or a
// gap in a list.
struct Places {
  std::vector<std::vector<uint8_t>> hands;
  std::vector<uint8_t> pile, trick;
};
bool ReadPlaces(const uint8_t* s, Places& out) {
  std::set<uint8_t> used;
  // insert reports whether the place was new, so a card named twice fails at its second use,
  // whichever lists the two places are in.
  auto take = [&used](uint8_t b) { return used.insert(b).second; };
  out.hands.assign(trick::kSeatCount, {});
  for (size_t p = 0; p < trick::kSeatCount; ++p) {
    bool ended = false;
    for (size_t k = 0; k < kHandSize; ++k) {
      const uint8_t b = s[kHandsAt + kHandSize * p + k];
      if (b == kNoPlace) {
        ended = true;
        continue;
      }
      // Once a slot is empty the rest of the hand must be empty too: 5, 9, none, none, none
      // passes, while 5, none, 9 is refused.
      if (ended || !take(b)) return false;
      out.hands[p].push_back(b);
    }
  }
  auto list = [&](size_t at, size_t count, std::vector<uint8_t>& into) {
    bool ended = false;
    for (size_t k = 0; k < count; ++k) {
      const uint8_t b = s[at + k];
      if (b == kNoPlace) {
        ended = true;
        continue;
      }
      if (ended || !take(b)) return false;
      into.push_back(b);
    }
    return true;
  };
  if (!list(kPileAt, kPileSlots, out.pile) || !list(kTrickAt, 3, out.trick)) return false;
  // A fourth card needs the three before it, and it goes to the end of the list so that the trick
  // keeps its order of play.
  if (s[kFourthTrickCardAt] != kNoPlace) {
    if (out.trick.size() != 3 || !take(s[kFourthTrickCardAt])) return false;
    out.trick.push_back(s[kFourthTrickCardAt]);
  }
  // The discard lies in no other list, so it takes a place of its own. The turned card, the
  // winning card and the discard mark are left out here because they may name a card that is also
  // listed elsewhere.
  return s[kDiscardedAt] == kNoPlace || take(s[kDiscardedAt]);
}

// Before the play: no trick played or taken and no card winning, as the
// hand's start left them (the play that follows needs the seats' tricks to
// add up and a winning card on the trick).
bool NothingPlayed(const EuchreTable& t) {
  for (const EuchreSeat& seat : t.seats)
    if (seat.tricks != 0) return false;
  return t.trick.tricksPlayed == 0 && t.trick.ledSuit < 0 && t.trick.winningCard.IsNull();
}

// The table as a whole: the cards dealt are exactly the deck's top ones,
// hands match the tricks played, the trick and the marks are consistent.
bool IsWhole(const EuchreTable& t, const Places& places, const uint8_t* s) {
  const EuchreTrick& trick = t.trick;
  const Trump trump = t.GetTrump();
  std::set<int32_t> placed;
  for (const auto& hand : places.hands) placed.insert(hand.begin(), hand.end());
  placed.insert(places.pile.begin(), places.pile.end());
  placed.insert(places.trick.begin(), places.trick.end());
  if (s[kDiscardedAt] != kNoPlace) placed.insert(s[kDiscardedAt]);
  if (!t.dealDone) {
    // During the deal: the cards from the top of the deck down, nothing
    // played, no trump.
    const int32_t n = static_cast<int32_t>(placed.size());
    if (n > 4 * kHandSize || !places.pile.empty() || !places.trick.empty() || !NothingPlayed(t))
      return false;
    if (trump.IsFixed() || t.IsPlayer(t.maker) || !t.discarded.IsNull()) return false;
    // With 7 cards dealt the places must be exactly 17 to 23. Rebuild relies on this when it works
    // out nextCard from the number of cards held.
    for (int32_t i = kDeckSize - n; i < kDeckSize; ++i)
      if (!placed.count(i)) return false;
    return true;
  }
  if (!t.IsPlayer(t.dealer) || !t.IsPlayer(t.current)) return false;
  if (!t.turnedCard.IsNull() && s[kTurnedAt] != kTurnedPlace) return false;
  // Trump and maker come together: one without the other is refused.
  if (trump.IsFixed() != t.IsPlayer(t.maker)) return false;
  const bool picksUp = DealerPicksUp(t);
  if (picksUp && t.turnedCard.IsNull()) return false;
  // FillSnapshot leaves the turned card out of a six-card hand, since a hand has only five slots.
  // A dealer still to discard therefore shows up as a turned card that no list names.
  const bool pending = picksUp && t.discarded.IsNull() && !placed.count(kTurnedPlace);
  // Until the dealer has discarded nothing is played.
  if (picksUp && t.discarded.IsNull() && (!places.pile.empty() || !places.trick.empty()))
    return false;
  // The 20 dealt cards are places 4 to 23. An ordered-up card adds place 3, making 21, and places
  // 0 to 2 must appear nowhere.
  std::set<int32_t> expected;
  for (int32_t i = kTurnedPlace + 1; i < kDeckSize; ++i) expected.insert(i);
  if (picksUp) expected.insert(kTurnedPlace);
  if (pending) placed.insert(kTurnedPlace);
  if (placed != expected) return false;
  // A discard mark makes sense only before the discard, and only on a card the dealer could give
  // up. The turned card is tested separately because it is not in his hand at this point.
  if (!t.discardMark.IsNull() && !(pending && (t.Seat(t.dealer).hand.Contains(t.discardMark) ||
                                               t.discardMark == t.turnedCard)))
    return false;
  if (!trump.IsFixed()) {
    // Bidding: nothing played yet.
    return NothingPlayed(t) && places.pile.empty() && places.trick.empty();
  }
  // Playing.
  const int32_t per = trick.cardsPerTrick;
  // With a lone hand one partner sits out, so a trick has three cards.
  if (per != (t.alone ? 3 : 4)) return false;
  const int32_t pileSize = static_cast<int32_t>(places.pile.size());
  const int32_t onTable = static_cast<int32_t>(places.trick.size());
  if (pileSize % per != 0 || onTable > per) return false;
  const int32_t collected = pileSize / per;
  const bool full = onTable == per;
  // A full trick whose led suit is gone has been credited but not yet gathered. With 8 cards in
  // the pile and four on the table, tricksPlayed must be 2 before that step and 3 after it.
  const bool counted = full && trick.ledSuit < 0;
  if (trick.tricksPlayed != collected + (counted ? 1 : 0)) return false;
  int32_t tricksWon = 0;
  for (const EuchreSeat& seat : t.seats) tricksWon += seat.tricks;
  if (tricksWon != trick.tricksPlayed) return false;
  if (onTable == 0 && trick.ledSuit >= 0) return false;
  // The effective suit is compared because a left bower that is led counts as trump and not as its
  // printed suit.
  if (onTable > 0 && !counted && trick.ledSuit != trump.EffectiveSuit(t.deck.At(places.trick[0])))
    return false;
  if (!trick.winningCard.IsNull()) {
    bool onTrick = false;
    for (uint8_t b : places.trick) onTrick = onTrick || t.deck.At(b) == trick.winningCard;
    if (!onTrick) return false;
  }
  if (t.SitsOut(t.current)) return false;
  // Each player in play holds five cards less the tricks gone and his card
  // on the table; the one who sits out keeps his five.
  std::vector<int32_t> onTrick(trick::kSeatCount, 0);
  // The cards carry no owner, so the seats are walked backwards from current. In turn order A, B,
  // C, D with C to play and two cards down, the last card is B's and the first A's. On a full
  // trick current himself played the last card.
  int32_t owner = full ? t.current : t.PreviousInPlay(t.current);
  for (int32_t k = onTable - 1; k >= 0; --k) {
    onTrick[static_cast<size_t>(owner)] = 1;
    owner = t.PreviousInPlay(owner);
  }
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    // Counted from the stored slots, so a dealer about to discard counts as holding five. After
    // two gathered tricks, a player with a card on the table must hold 5 - 2 - 1 = 2.
    const int32_t held = static_cast<int32_t>(places.hands[static_cast<size_t>(p)].size());
    const int32_t want = t.SitsOut(p) ? kHandSize : kHandSize - collected - onTrick[p];
    if (held != want) return false;
  }
  return true;
}

// Reads and checks into a copy of `t`.
bool Rebuild(const uint8_t* s, const EuchreTable& from, EuchreTable& out) {
  // Parse changes its table even when it then fails, so out may be half filled after a false; the
  // callers pass a scratch table. Starting from a copy keeps the seat positions and options, which
  // the snapshot does not hold.
  out = from;
  Places places;
  if (!Parse(s, out) || !ReadPlaces(s, places)) return false;
  // The hands have to be filled before IsWhole, which searches the dealer's hand for the discard
  // mark.
  for (size_t p = 0; p < trick::kSeatCount; ++p)
    for (uint8_t b : places.hands[p])
      AddToHand(out.Seat(static_cast<int32_t>(p)), out.deck.At(b), Trump(), false, out.rankOrder);
  if (!IsWhole(out, places, s)) return false;
  // Gives the dealer back the sixth card that FillSnapshot skipped, so that he can discard the
  // turned card itself.
  if (DealerPicksUp(out) && out.discarded.IsNull() &&
      !out.Seat(out.dealer).hand.Contains(out.turnedCard))
    PickUp(out);
  out.pile.Clear();
  for (uint8_t b : places.pile) out.pile.Append(out.deck.At(b));
  // The trick's cards back before current (a full trick ends with him).
  const int32_t n = static_cast<int32_t>(places.trick.size());
  std::vector<int32_t> owners(static_cast<size_t>(n), 0);
  // The same backward walk as in IsWhole, this time keeping each card's owner. The seats' played
  // cards and the leader are not in the bytes and are filled from it.
  int32_t owner = n == out.trick.cardsPerTrick ? out.current : out.PreviousInPlay(out.current);
  for (int32_t k = n - 1; k >= 0; --k) {
    owners[static_cast<size_t>(k)] = owner;
    owner = out.PreviousInPlay(owner);
  }
  out.trick.cards.Clear();
  out.trick.players.fill(-1);
  for (int32_t k = 0; k < n; ++k) {
    const Card c = out.deck.At(places.trick[static_cast<size_t>(k)]);
    out.trick.cards.Append(c);
    out.trick.players[static_cast<size_t>(k)] =
        static_cast<int16_t>(owners[static_cast<size_t>(k)]);
    out.Seat(owners[static_cast<size_t>(k)]).played = c;
    out.Seat(owners[static_cast<size_t>(k)]).playedThisTrick = 1;
  }
  out.leader = n > 0 ? static_cast<int16_t>(owners[0]) : -1;
  out.trick.suitLeader.fill(-1);
  // The deal goes on from the first card not yet dealt.
  int32_t held = 0;
  for (const auto& hand : places.hands) held += static_cast<int32_t>(hand.size());
  // Dealing runs from the top of the deck down: with no card held the next is 23, with 7 held it
  // is 16. After the deal it stands at 3, the turned card.
  out.nextCard = static_cast<int16_t>(out.dealDone ? kTurnedPlace : kDeckSize - 1 - held);
  for (EuchreSeat& seat : out.seats) seat.discarded = 0;
  if (!out.discarded.IsNull()) out.Seat(out.dealer).discarded = 1;
  return true;
}

}  // namespace

Snapshot FillSnapshot(const EuchreTable& t) {
  Snapshot s;
  s.fill(kNoPlace);
  // A table without a full deck gets a fresh one, because Parse refuses a snapshot whose first 24
  // bytes are not a complete deck.
  const CardList deck = t.deck.Size() == kDeckSize ? t.deck : FreshEuchreDeck();
  for (size_t i = 0; i < kDeckSize; ++i) s[i] = deck.At(static_cast<int32_t>(i)).code;
  s[kDiscardMarkAt] = Place(deck, t.discardMark);
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    const EuchreSeat& seat = t.Seat(p);
    size_t k = 0;
    for (Card c : seat.hand) {
      // The dealer's sixth card would not fit the five slots. The turned card is the one skipped,
      // as its place is known and Rebuild can put it back.
      if (HoldsSixCards(t, p) && c == t.turnedCard) continue;
      if (k < kHandSize) s[kHandsAt + kHandSize * static_cast<size_t>(p) + k++] = Place(deck, c);
    }
    s[kTricksAt + p] = Byte(seat.tricks);
    s[kLastPointsAt + p] = Byte(seat.lastPoints);
    s[kPointsAt + p] = Byte(t.GetPoints(p));
    for (int32_t suit = 0; suit < kSuits; ++suit)
      s[kVoidsAt + 4 * static_cast<size_t>(suit) + static_cast<size_t>(p)] =
          Byte(seat.GetSuitFlag(suit));
  }
  // Runs over the slots and not over the pile's size, so it counts on At answering an index past
  // the end with a card that Place turns into kNoPlace.
  for (size_t k = 0; k < kPileSlots; ++k)
    s[kPileAt + k] = Place(deck, t.pile.At(static_cast<int32_t>(k)));
  for (size_t k = 0; k < 3; ++k)
    s[kTrickAt + k] = Place(deck, t.trick.cards.At(static_cast<int32_t>(k)));
  s[kFourthTrickCardAt] = Place(deck, t.trick.cards.At(3));
  for (size_t f = 0; f < std::size(kSnapshotFlags); ++f)
    s[kPreGameAt + f] = Byte(t.*kSnapshotFlags[f].field);
  const EuchreTrick& trick = t.trick;
  s[kSpareAt] = Byte(trick.spare);
  s[106] = Byte(trick.tricksPlayed);
  s[107] = Byte(trick.ledSuit);
  s[108] = Place(deck, trick.winningCard);
  s[109] = Byte(trick.highLed);
  s[110] = Byte(trick.winner);
  s[111] = Byte(trick.trump);
  s[112] = Byte(trick.highTrump);
  s[113] = Byte(trick.currentWinner);
  s[114] = Byte(trick.cardsPerTrick);
  s[115] = Byte(t.knownDiscardSuit);
  s[kCurrentAt] = Byte(t.current);
  s[117] = Byte(t.maker);
  s[118] = Byte(t.dealer);
  s[kRightBowerAt] = Place(deck, t.GetTrump().RightBower());
  s[kRightBowerAt + 1] = Place(deck, t.GetTrump().LeftBower());
  s[kTurnedAt] = Place(deck, t.turnedCard);
  s[kDiscardedAt] = Place(deck, t.discarded);
  // Stored as an index from 0 to 2, which Parse turns back into a score with WinningScoreOf.
  s[kWinningIndexAt] = Byte(WinningIndexOf(t.winningScore));
  return s;
}

bool CheckSnapshot(const uint8_t* snapshot) {
  // Only the verdict is wanted. The seats are given positions 0 to 3 so that the test does not
  // depend on a real table, and the rebuilt one is dropped.
  EuchreTable seating, scratch;
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    seating.Seat(p).position = static_cast<int16_t>(p);
  return Rebuild(snapshot, seating, scratch);
}

bool ReadSnapshot(const uint8_t* snapshot, EuchreTable& t) {
  // The caller's table is replaced only once everything has passed; on false it is unchanged.
  EuchreTable scratch;
  if (!Rebuild(snapshot, t, scratch)) return false;
  t = scratch;
  return true;
}

// The tests go from the earliest stage of a hand to the latest, and each relies on those above
// having failed, so their order matters.
Phase ResumePhase(const EuchreTable& t) {
  if (!t.IsPlayer(t.dealer)) return Phase::kNewHand;
  if (!t.dealDone) return Phase::kDealing;
  if (!t.GetTrump().IsFixed()) return t.turnedCard.IsNull() ? Phase::kNewHand : Phase::kBidding;
  if (DealerPicksUp(t) && t.discarded.IsNull()) return Phase::kDiscard;
  const EuchreTrick& trick = t.trick;
  // Comes before the count of tricks, because the fifth trick may already be counted while its
  // cards still lie on the table. A led suit that is gone means only the gathering is left;
  // otherwise the trick must be counted first.
  if (trick.Size() > 0 && trick.IsFull())
    return trick.ledSuit < 0 ? Phase::kGather : Phase::kTrickWon;
  if (trick.tricksPlayed < kTricksPerHand) return Phase::kPlay;
  // A scored hand has given its winners their points.
  for (const EuchreSeat& seat : t.seats)
    if (seat.lastPoints > 0) return Phase::kHandOver;
  return Phase::kScore;
}

void FillRecord(const EuchreTable& t, uint8_t nextComputerIndex, uint8_t* record) {
  record[kNextComputerOffset] = nextComputerIndex;
  // Clears the whole move area, so a move has to be written after this call or it is lost.
  for (size_t i = kMoveOffset; i < kSnapshotOffset; ++i) record[i] = 0;
  const Snapshot s = FillSnapshot(t);
  for (size_t i = 0; i < kSnapshotSize; ++i) record[kSnapshotOffset + i] = s[i];
  record[kRecordRankOrder] = Byte(t.rankOrder);
  record[kRecordStick] = Byte(t.stickDealer);
}

EuchreMove RecordMove(const uint8_t* record) { return EuchreMove::FromBytes(record + kMoveOffset); }

// Returns 1 when two records agree on what matters to the game and 0 otherwise; awaitingUser, for
// one, is not compared. This first test covers the next computer index, the maker and the round.
int32_t EqualStates(const uint8_t* a, const uint8_t* b) {
  auto same = [a, b](size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i)
      if (a[i] != b[i]) return false;
    return true;
  };
  const size_t at = kSnapshotOffset;
  if (!same(kNextComputerOffset, 1) || !same(at + 117, 1) || !same(at + 103, 1)) return 0;
  // The winning score and the stick-the-dealer option are compared only when the first record
  // carries a computer index.
  if (a[kNextComputerOffset] != kNoComputerIndex &&
      (!same(at + kWinningIndexAt, 1) || !same(kRecordStick, 1)))
    return 0;
  if (!same(at + kTricksAt, 12)) return 0;
  if (!same(at + kCurrentAt, 1) || !same(at + 118, 1) || !same(at + 111, 1) || !same(at + 104, 1))
    return 0;
  // Hands compared as sets of codes.
  for (size_t p = 0; p < trick::kSeatCount; ++p) {
    // Places are turned into card codes through each record's own deck, so hands with the same
    // cards in a different order are equal. Empty slots are passed over, and a hand with fewer
    // cards differs by its size.
    std::multiset<uint8_t> ha, hb;
    for (size_t k = 0; k < kHandSize; ++k) {
      const uint8_t ia = a[at + kHandsAt + kHandSize * p + k];
      const uint8_t ib = b[at + kHandsAt + kHandSize * p + k];
      if (ia < kDeckSize) ha.insert(a[at + ia]);
      if (ib < kDeckSize) hb.insert(b[at + ib]);
    }
    if (ha != hb) return 0;
  }
  // While player 0 holds no card, the deck, pile and trick are not compared, and the records count
  // as equal with different decks.
  if (a[at + kHandsAt] == kNoPlace) return 1;
  // One byte more than the pile takes in the trick's fourth card. As the decks must match here,
  // equal places mean equal cards.
  if (!same(at, kDeckSize) || !same(at + kPileAt, kPileSlots + 1) || !same(at + kTrickAt, 3))
    return 0;
  return 1;
}

namespace {

// Nothing dealt yet: the start of a hand, before its dealer or its deal.
bool BeforeTheDeal(const EuchreTable& t) {
  if (t.dealDone) return false;
  for (const EuchreSeat& seat : t.seats)
    if (seat.hand.Size() > 0) return false;
  return true;
}

// Bytes 1 to 24 must name each card of the deck once. seen has 256 entries so that a byte of any
// value is a valid index.
bool IsDealOfTheDeck(const EuchreMove& move) {
  bool seen[256] = {};
  for (size_t i = 1; i <= static_cast<size_t>(kDeckSize); ++i) {
    const uint8_t code = move.Data(i);
    if (!IsEuchreCardCode(code) || seen[code]) return false;
    seen[code] = true;
  }
  return true;
}

bool IsLegalSetUpMove(const EuchreTable& t, const EuchreMove& move, bool setUp) {
  if (!BeforeTheDeal(t)) return false;
  // The set-up move has two forms. With the mark it starts a new hand and needs a game already set
  // up; its dealer must be the next player after the old one, or any seat if there was no dealer.
  // Without the mark it is the first set-up, valid only before one was made, with the dealer in
  // byte 14.
  if (move.Data(1) == kNewHandMark) {
    // The dealer moves on one seat (the first hand's came with the set-up).
    const int32_t dealer = move.Data(2);
    return setUp && t.IsPlayer(dealer) &&
           (!t.IsPlayer(t.dealer) || dealer == t.NextPlayer(t.dealer));
  }
  return !setUp && trick::IsSetUpData(move.bytes.data() + 1) && t.IsPlayer(move.Data(14));
}

bool IsLegalMove(const EuchreTable& t, const EuchreMove& move, bool setUp) {
  const Trump trump = t.GetTrump();
  // The three stages exclude each other: bidding needs an open trump, discarding and playing a
  // fixed one, and playing waits until the dealer's discard is done.
  const bool bidding = t.dealDone && !trump.IsFixed() && !t.turnedCard.IsNull();
  const bool discarding = t.dealDone && DealerPicksUp(t) && t.discarded.IsNull();
  const bool playing = t.dealDone && trump.IsFixed() && !discarding &&
                       t.trick.tricksPlayed < kTricksPerHand && !t.trick.IsFull() &&
                       t.IsPlayer(t.current) && !t.SitsOut(t.current);
  switch (move.Kind()) {
    case kMoveSetUp:
      return IsLegalSetUpMove(t, move, setUp);
    case kMoveDeal:
      return setUp && BeforeTheDeal(t) && t.IsPlayer(t.dealer) && t.current == t.dealer &&
             IsDealOfTheDeck(move);
    case kMoveBid:
      // Byte 2 is the alone flag, 0 or 1, and the bid is read with its sign, as Parse does.
      return bidding && t.IsPlayer(t.current) && move.Data(2) <= 1 &&
             IsLegalBid(t, static_cast<int8_t>(move.Data(1)));
    case kMoveDiscard:
      // The dealer's hand already has the turned card back from Rebuild, so discarding that very
      // card is legal.
      return discarding && t.current == t.dealer &&
             t.Seat(t.dealer).hand.Contains(Card(move.Data(1)));
    case kMovePlay: {
      if (!playing) return false;
      const CardList& hand = t.Seat(t.current).hand;
      const Card card(move.Data(1));
      // Holding the card is not enough; it must also be legal on the trick as it lies, given the
      // rest of the hand.
      return hand.Contains(card) && IsLegalPlay(t.trick, card, hand) != 0;
    }
    default:
      return false;
  }
}

bool IsPermutation(const std::array<int16_t, 4>& positions) {
  bool taken[4] = {};
  for (int16_t p : positions) {
    // The range test must come first, since p then indexes taken.
    if (p < 0 || p >= 4 || taken[p]) return false;
    taken[p] = true;
  }
  return true;
}

}  // namespace

// seat stays -1 when the record is refused or carries no move. With a move it is the player whose
// turn it is, or -2 if there is none, and it is set even when the move then proves illegal.
bool CheckReceivedRecord(const uint8_t* record, size_t size,
                         const std::array<int16_t, 4>& positions, int32_t& seat) {
  seat = -1;
  if (!record || size != kRecordSize) return false;
  const uint8_t next = record[kNextComputerOffset];
  if (next != kNoComputerIndex && next > 9) return false;
  if (record[kRecordRankOrder] > kOrderDescending || record[kRecordStick] > 1) return false;
  EuchreTable t;
  // The snapshot has no positions, so they come from the caller. If they are not a permutation of
  // 0 to 3, the seats take their own numbers.
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    t.Seat(p).position =
        IsPermutation(positions) ? positions[static_cast<size_t>(p)] : static_cast<int16_t>(p);
  // Set before the snapshot is read, because Rebuild passes rankOrder on when it fills the hands.
  t.rankOrder = record[kRecordRankOrder];
  t.stickDealer = record[kRecordStick];
  if (!ReadSnapshot(record + kSnapshotOffset, t)) return false;
  const EuchreMove move = RecordMove(record);
  if (move.Kind() == kMoveNone) return true;
  seat = t.IsPlayer(t.current) ? t.current : -2;
  // A next computer index in the record stands for a game already set up, which decides between
  // the two forms of the set-up move.
  return IsLegalMove(t, move, next != kNoComputerIndex);
}

// Eight of the nine flags are stored twice, as a byte in the snapshot and as a word behind it.
// ReadBlockInto refuses a block in which the two disagree.
SavedBlock FillSavedBlock(const EuchreTable& t) {
  SavedBlock block{};
  const Snapshot s = FillSnapshot(t);
  for (size_t i = 0; i < kSnapshotSize; ++i) block[i] = s[i];
  block[kBlockRankOrder] = Byte(t.rankOrder);
  block[kBlockStick] = Byte(t.stickDealer);
  for (size_t f = 0; f < std::size(kBlockFlagFields); ++f)
    PutI32(&block[kBlockFlags + 4 * f], t.*kBlockFlagFields[f].field);
  return block;
}

namespace {

bool ReadBlockInto(const uint8_t* block, size_t size, const EuchreTable& from, EuchreTable& out) {
  if (block == nullptr || size != kSavedBlockSize) return false;
  if (block[kBlockRankOrder] > kOrderDescending || block[kBlockStick] > 1) return false;
  // The options go into a copy first, so that Rebuild fills the hands by the block's own rank
  // order.
  EuchreTable options = from;
  options.rankOrder = block[kBlockRankOrder];
  options.stickDealer = block[kBlockStick];
  if (!Rebuild(block, options, out)) return false;
  // The flag words agree with the snapshot's bytes (cardInFlight, which
  // the snapshot lacks, must be 0 or 1).
  for (size_t f = 0; f < std::size(kBlockFlagFields); ++f) {
    // The full 32 bits are compared. A round of 2 is byte 103 of the snapshot and the word at 128
    // + 28 = 156, and both must say 2.
    const int32_t word = GetI32(&block[kBlockFlags + 4 * f]);
    if (kBlockFlagFields[f].field == &EuchreTable::cardInFlight) {
      if (word != 0 && word != 1) return false;
      out.cardInFlight = static_cast<int16_t>(word);
    } else if (word != out.*kBlockFlagFields[f].field) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool CheckSavedBlock(const uint8_t* block, size_t size) {
  EuchreTable seating, scratch;
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    seating.Seat(p).position = static_cast<int16_t>(p);
  return ReadBlockInto(block, size, seating, scratch);
}

// As with ReadSnapshot, t changes only when the whole block is accepted.
bool ReadSavedBlock(const uint8_t* block, size_t size, EuchreTable& t) {
  EuchreTable scratch;
  if (!ReadBlockInto(block, size, t, scratch)) return false;
  t = scratch;
  return true;
}

std::string DescribeMove(const EuchreMove& move) {
  char text[160];
  // Shows the bytes with their sign, so a bid stored as 0xFF is printed as -1 and not as 255. For
  // a discard or a play, byte 1 is the card's code.
  auto b = [&move](size_t i) { return static_cast<short>(static_cast<int8_t>(move.Data(i))); };
  switch (move.Kind()) {
    case kMoveNone:
      return "NONE";
    case kMoveSetUp:
      std::snprintf(text, sizeof text, "SEEDAI: seed = %hd", b(1));
      return text;
    case kMoveDeal:
      std::snprintf(text, sizeof text,
                    "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...", b(1), b(2),
                    b(3), b(4));
      return text;
    case kMoveBid:
      std::snprintf(text, sizeof text, "CHOOSETRUMP: theBid = %hd, alone = %hd.", b(1), b(2));
      return text;
    case kMoveDiscard:
      std::snprintf(text, sizeof text, "DISCARD: cardIndex = %hd", b(1));
      return text;
    case kMovePlay:
      std::snprintf(text, sizeof text, "PLAY: cardIndex = %hd", b(1));
      return text;
    default:
      return "";
  }
}

}  // namespace euchre
