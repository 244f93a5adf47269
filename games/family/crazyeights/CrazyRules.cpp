/*
 * Applies the rules of Crazy Eights to a Table, without pictures or timing. A hand starts with
 * StartHand, then DealOne until DealComplete says so, then TurnStarter. Each turn opens with
 * BeginTurn, which acts on the skip or penalty that ApplySpecialCard left after the previous play,
 * so that call has to come before the turn moves on. IsRoundOver ends the hand, after which
 * ScoreHand adds the points and FindWinner looks for a finished game.
 */
#include "games/family/crazyeights/CrazyRules.h"

#include <algorithm>

namespace crazy {

// --- Cards and hands ---

int32_t CardPoints(Code card) {
  const int32_t rank = RankOf(card);
  // The eight is tested before the face cards and has its own value; an ace counts 1 through its
  // rank. An eight, a king and a three make 50 + 10 + 3 = 63.
  if (rank == kEight) return 50;
  if (rank >= kJack) return 10;
  return rank;
}

int32_t HandPoints(const Hand& hand) {
  int32_t points = 0;
  for (Code c : hand) points += CardPoints(c);
  return points;
}

void InsertSorted(Hand& hand, Code card) {
  const int32_t suit = SuitOf(card);
  const int32_t rank = RankOf(card);
  // Keeps each suit together in rising rank, provided the hand is already so ordered. Putting a 5
  // into a suit holding 3 and 9 places it just after the 3; a 2 would go before the 3. A suit not
  // yet held starts at the front of the hand.
  size_t firstOfSuit = hand.size();
  size_t afterLower = hand.size();
  bool suitSeen = false, lowerSeen = false;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (SuitOf(hand[i]) != suit) continue;
    if (!suitSeen) firstOfSuit = i, suitSeen = true;
    if (RankOf(hand[i]) < rank) afterLower = i + 1, lowerSeen = true;
  }
  size_t at = 0;
  if (lowerSeen) {
    at = afterLower;
  } else if (suitSeen) {
    at = firstOfSuit;
  }
  hand.insert(hand.begin() + static_cast<std::ptrdiff_t>(at), card);
}

Code FindRank(const Hand& hand, int32_t rank) {
  for (Code c : hand)
    if (RankOf(c) == rank) return c;
  return kNoCard;
}

Code FindSuit(const Hand& hand, int32_t suit) {
  for (Code c : hand)
    if (SuitOf(c) == suit) return c;
  return kNoCard;
}

Code FindCard(const Hand& hand, int32_t rank, int32_t suit) {
  const Code wanted = MakeCode(rank, suit);
  return Holds(hand, wanted) ? wanted : kNoCard;
}

int32_t CountRank(const Hand& hand, int32_t rank) {
  return static_cast<int32_t>(std::count_if(hand.begin(), hand.end(), [rank](Code c) { return RankOf(c) == rank; }));
}

int32_t CountSuit(const Hand& hand, int32_t suit) {
  return static_cast<int32_t>(std::count_if(hand.begin(), hand.end(), [suit](Code c) { return SuitOf(c) == suit; }));
}

bool Holds(const Hand& hand, Code card) { return std::find(hand.begin(), hand.end(), card) != hand.end(); }

bool RemoveFromHand(Hand& hand, Code card) {
  auto it = std::find(hand.begin(), hand.end(), card);
  if (it == hand.end()) return false;
  hand.erase(it);
  return true;
}

// --- Seats and options ---

bool IsActiveSeat(int32_t playerCount, int32_t seat) {
  switch (seat) {
    case kSouth:
    case kNorth:
      return true;
    case kEast:
      return playerCount >= 3;
    case kWest:
      return playerCount >= 4;
    default:
      return false;
  }
}

int32_t DealSize(int32_t playerCount) { return playerCount == 2 ? 7 : 5; }

int32_t RuleBitsFor(int32_t variant) { return variant == kVeryCrazy ? kVeryCrazyRules : kNormalRules; }

int32_t NextPlayer(const Table& table, int32_t seat) {
  // Clockwise on the screen: North, East, South, West.
  static constexpr int32_t kClockwise[kSeats] = {kNorth, kEast, kSouth, kWest};
  // Walks the clockwise ring from the given seat and stops at the first active one. Going
  // backwards is a step of 3 modulo 4: reversed from South with two players, it passes inactive
  // East and reaches North. The fourth step returns to the start, so a lone active seat follows
  // itself.
  int32_t at = 0;
  for (int32_t i = 0; i < kSeats; ++i)
    if (kClockwise[i] == seat) at = i;
  const int32_t step = table.reversed == 1 ? kSeats - 1 : 1;
  for (int32_t k = 0; k < kSeats; ++k) {
    at = (at + step) % kSeats;
    if (table.seats[static_cast<size_t>(kClockwise[at])].active) return kClockwise[at];
  }
  return seat;
}

// --- Legal play ---

namespace {

bool TwosOnlyFor(const Table& table, const Hand& hand) {
  // A run of twos binds a player who holds one until the penalty has been drawn.
  return table.HasRule(kTwosDraw) && table.twosInRow > 0 && table.penaltyDrawn == 0 &&
         CountRank(hand, kTwo) > 0;
}

}  // namespace

bool CanPlay(const Table& table, const Hand& hand, Code card) {
  if (table.topCard == kNoCard || !IsCardCode(card)) return false;
  // While a two must be answered even an eight is refused.
  if (TwosOnlyFor(table, hand)) return RankOf(card) == kTwo;
  // The suit comes from namedSuit, not from the top card, because an eight can ask for another
  // suit. With an eight of suit 1 on top and suit 2 named, an ordinary card of suit 1 is illegal.
  return SuitOf(card) == table.namedSuit || RankOf(card) == RankOf(table.topCard) || RankOf(card) == kEight;
}

bool HasPlayableCard(const Table& table, const Hand& hand) {
  return std::any_of(hand.begin(), hand.end(), [&](Code c) { return CanPlay(table, hand, c); });
}

// --- The hand ---

void StartHand(Table& table, Random& random) {
  // Clears what belongs to one hand; scores, dealer and variant carry over from the hand before.
  table.firstPlayMade = 0;
  table.reversed = 0;
  table.namedSuit = 0;
  table.passCount = 0;
  table.penaltyCards = 0;
  table.skipNext = 0;
  table.twosInRow = 0;
  table.penaltyDrawn = 0;
  table.ruleBits = RuleBitsFor(table.variant);
  table.topCard = kNoCard;
  table.talonCount = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    Seat& seat = table.seats[static_cast<size_t>(s)];
    // Active flags are set before the dealer is chosen, since NextPlayer relies on them.
    seat.active = IsActiveSeat(table.playerCount, s) ? 1 : 0;
    seat.hand.clear();
    seat.wentOut = 0;
    seat.lastPlayed = kNoCard;
  }
  // The deck in suit and rank order, then shuffled from its end.
  for (int32_t i = 0; i < kCards; ++i) table.deck[static_cast<size_t>(i)] = MakeCode(i % 13 + 1, i / 13);
  for (int32_t i = kCards - 1; i > 0; --i) {
    // The bound is i + 1, not i, so a card may stay where it is, as an even shuffle requires.
    const auto j = static_cast<int32_t>(random.Next(static_cast<uint32_t>(i + 1)));
    std::swap(table.deck[static_cast<size_t>(i)], table.deck[static_cast<size_t>(j)]);
  }
  table.nextCard = kCards - 1;
  if (table.dealer == kNoSeat) {
    table.dealer = kSouth;
  } else {
    // The last dealer's seat may have dropped out with a smaller number of players; the search
    // then starts from South.
    const int32_t previous = table.seats[static_cast<size_t>(table.dealer)].active ? table.dealer : kSouth;
    table.dealer = NextPlayer(table, previous);
  }
  // BeginTurn advances before it does anything else, so the seat after the dealer gets the first
  // turn.
  table.current = table.dealer;
}

Code DealOne(Table& table, int32_t seat) {
  // With the stock used up or a bad seat nothing changes, and kNoCard tells callers such as
  // DrawCards to stop.
  if (table.nextCard < 0 || seat < 0 || seat >= kSeats) return kNoCard;
  const Code card = table.deck[static_cast<size_t>(table.nextCard)];
  --table.nextCard;
  InsertSorted(table.seats[static_cast<size_t>(seat)].hand, card);
  return card;
}

bool DealComplete(const Table& table, int32_t dealtCount) {
  return dealtCount >= DealSize(table.playerCount) * table.playerCount;
}

void TurnStarter(Table& table) {
  if (table.nextCard < 0) return;
  table.topCard = table.deck[static_cast<size_t>(table.nextCard)];
  --table.nextCard;
  ++table.talonCount;
  // The starter sets the suit to follow, even when it is an eight. Its special effect is not
  // applied here.
  table.namedSuit = static_cast<int16_t>(SuitOf(table.topCard));
}

// --- Turns ---

TurnStep BeginTurn(Table& table) {
  // Moves on to the next seat itself, so it must run once per turn.
  table.current = NextPlayer(table, table.current);
  Seat& seat = table.CurrentSeat();
  seat.lastPlayed = kNoCard;
  if (table.skipNext) {
    // The skip is used up here and costs one seat its turn.
    table.skipNext = 0;
    return TurnStep::kSkipped;
  }
  // A waiting penalty comes before the search for a legal card; the amount stays in the table for
  // TakePenalty.
  if (table.penaltyCards != 0) return TurnStep::kPenalty;
  const bool legal = HasPlayableCard(table, seat.hand);
  if (table.StockCount() > 0 || legal) {
    table.passCount = 0;
    return legal ? TurnStep::kPlay : TurnStep::kDraw;
  }
  // Neither a card to draw nor one to play: this counts towards a blocked hand, and the count
  // restarts as soon as a seat can do either.
  ++table.passCount;
  return TurnStep::kPass;
}

DrawStep ChooseDraw(Table& table, bool clicked) {
  const Seat& seat = table.CurrentSeat();
  if (table.StockCount() <= 0 && !HasPlayableCard(table, seat.hand)) {
    ++table.passCount;
    return DrawStep::kPass;
  }
  table.passCount = 0;
  if (!seat.person) return DrawStep::kDrawOne;
  // ApplySpecialCard puts no penalty on a player who holds a two, so the turn opens as ordinary
  // play. A person who then draws instead of answering owes the penalty here. Setting penaltyDrawn
  // makes it due once and lifts the twos-only limit.
  if (table.HasRule(kTwosDraw) && table.twosInRow > 0 && table.penaltyDrawn == 0) {
    table.penaltyDrawn = 1;
    return DrawStep::kDrawTwosPenalty;
  }
  if (!table.autoDraw && !clicked) return DrawStep::kWaitForClick;
  return DrawStep::kDrawOne;
}

int32_t DrawCards(Table& table, int32_t count) {
  // Stops early when the stock runs out: asking for 4 with 3 left returns 3.
  int32_t drawn = 0;
  while (drawn < count && DealOne(table, table.current) != kNoCard) ++drawn;
  return drawn;
}

bool CheckPass(Table& table) {
  if (table.StockCount() > 0 || HasPlayableCard(table, table.CurrentSeat().hand)) return false;
  // Not a plain question: every true answer adds a pass, so call it once per turn.
  ++table.passCount;
  return true;
}

Penalty TakePenalty(Table& table) {
  Penalty penalty;
  penalty.cards = table.penaltyCards;
  // The queen of spades is the source of 5; penalties for twos are even, so the number alone tells
  // them apart. After drawing for twos the player keeps the turn and is no longer bound to answer
  // with a two.
  penalty.endsTurn = table.penaltyCards == 5;
  if (!penalty.endsTurn) table.penaltyDrawn = 1;
  table.penaltyCards = 0;
  return penalty;
}

// --- Playing ---

bool PlayCard(Table& table, Code card) {
  if (table.current < 0 || table.current >= kSeats) return false;
  Seat& seat = table.CurrentSeat();
  // All tests come before the first change, so a refused card leaves the table as it was. Legality
  // also needs the card still in the hand, because CanPlay counts the twos held there.
  if (!Holds(seat.hand, card) || !CanPlay(table, seat.hand, card)) return false;
  table.firstPlayMade = 1;
  seat.lastPlayed = card;
  RemoveFromHand(seat.hand, card);
  // The flag records who went out; WentOutSeat and ScoreHand rely on it rather than on the empty
  // hand.
  if (seat.hand.empty()) seat.wentOut = 1;
  ++table.talonCount;
  table.topCard = card;
  return true;
}

void NameSuitOfPlay(Table& table, Code card) {
  // An eight leaves the previous suit standing until another one is named.
  if (RankOf(card) != kEight) table.namedSuit = static_cast<int16_t>(SuitOf(card));
}

PlayEffect ApplySpecialCard(Table& table, Code card) {
  PlayEffect result;
  if (table.ruleBits == kNormalRules) return result;
  result.next = NextPlayer(table, table.current);
  // The effects of the card before are dropped first, so one penalty or skip can be pending at a
  // time.
  table.penaltyCards = 0;
  table.skipNext = 0;
  const int32_t rank = RankOf(card);
  if (rank == kTwo && table.HasRule(kTwosDraw) && table.StockCount() > 0) {
    const int32_t before = table.twosInRow;
    table.twosInRow = static_cast<int16_t>(before + 1);
    // Each further two adds 2 cards: the first asks for 2, and one played on it has before = 1 and
    // asks for 4.
    table.penaltyCards = static_cast<int16_t>(2 * (before + 1));
    // A new two is a new penalty: nobody has taken it yet.
    table.penaltyDrawn = 0;
    result.effect = Effect::kTwos;
    // Copied before the penalty may be cleared below, so the result still reports the full amount
    // when the next player can answer.
    result.value = table.penaltyCards;
    result.twosBefore = before;
    // Whoever holds a two may answer with one instead of drawing.
    if (CountRank(table.seats[static_cast<size_t>(result.next)].hand, kTwo) > 0) table.penaltyCards = 0;
    return result;
  }
  // Reached by other ranks, and by a two once the stock is empty; both end the run of twos.
  table.twosInRow = 0;
  table.penaltyDrawn = 0;
  if (rank == kJack && table.HasRule(kJacksSkip)) {
    table.skipNext = 1;
    result.effect = Effect::kSkip;
  } else if (card == kQueenOfSpadesCard && table.HasRule(kQueenOfSpades)) {
    table.penaltyCards = 5;
    result.effect = Effect::kQueen;
  } else if (rank == kKing && table.HasRule(kKingsReverse)) {
    table.reversed = table.reversed == 1 ? 0 : 1;
    result.effect = Effect::kReverse;
    result.value = table.reversed;
  }
  return result;
}

// --- The end of a hand ---

bool IsRoundOver(const Table& table) {
  for (const Seat& s : table.seats)
    if (s.active && s.hand.empty()) return true;
  // Nobody went out, but the passes in a row have reached the number of players, so the hand is
  // blocked.
  return table.passCount >= table.playerCount;
}

int32_t WentOutSeat(const Table& table) {
  for (int32_t s = 0; s < kSeats; ++s) {
    const Seat& seat = table.seats[static_cast<size_t>(s)];
    if (seat.active && seat.wentOut) return s;
  }
  return kNoSeat;
}

int32_t ScoreHand(Table& table) {
  const int32_t winner = WentOutSeat(table);
  // A blocked hand has no winner and changes no score.
  if (winner == kNoSeat) return 0;
  int32_t points = 0;
  for (int32_t s = 0; s < kSeats; ++s) {
    const Seat& seat = table.seats[static_cast<size_t>(s)];
    if (s != winner && seat.active) points += HandPoints(seat.hand);
  }
  Seat& w = table.seats[static_cast<size_t>(winner)];
  // The sum is formed in 32 bits and capped at 32767, so a large score cannot wrap to a negative
  // one in its 16-bit field.
  w.score = static_cast<int16_t>(std::min<int32_t>(w.score + points, INT16_MAX));
  return points;
}

int32_t FindWinner(const Table& table) {
  // If more than one seat has reached the winning score, this order decides, not the higher score.
  static constexpr int32_t kOrder[kSeats] = {kNorth, kSouth, kEast, kWest};
  for (int32_t s : kOrder) {
    const Seat& seat = table.seats[static_cast<size_t>(s)];
    if (seat.active && seat.score >= table.winningScore) return s;
  }
  return kNoSeat;
}

int32_t CardsOnTable(const Table& table) {
  // Dealing, turning the starter and playing just move cards between stock, talon and hands, so
  // the total should hold steady through a hand.
  int32_t n = table.StockCount() + table.talonCount;
  for (const Seat& s : table.seats) n += static_cast<int32_t>(s.hand.size());
  return n;
}

}  // namespace crazy
