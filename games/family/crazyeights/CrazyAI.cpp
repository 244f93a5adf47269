#include "games/family/crazyeights/CrazyAI.h"

#include <array>

#include "games/family/crazyeights/CrazyRules.h"

namespace crazy {

namespace {

// The legal cards of the current player's hand, in hand order.
Hand LegalCards(const Table& table) {
  const Hand& hand = table.CurrentSeat().hand;
  Hand legal;
  for (Code c : hand)
    if (CanPlay(table, hand, c)) legal.push_back(c);
  return legal;
}

// The attacking card an expert plays on a next player holding three cards
// or fewer under Very Crazy rules, or kNoCard.
Code AttackingCard(const Table& table, const Hand& legal, int32_t rank, int32_t suit) {
  const bool stockHasCards = table.StockCount() > 0;
  if (stockHasCards && rank == kTwo) {
    if (Code c = FindRank(legal, kTwo)) return c;
  } else if (stockHasCards && (rank == kQueen || suit == kSpades)) {
    if (Code c = FindCard(legal, kQueen, kSpades)) return c;
  } else if (rank == kJack) {
    if (Code c = FindRank(legal, kJack)) return c;
  } else if (rank == kKing) {
    if (Code c = FindRank(legal, kKing)) return c;
  }
  if (Code c = FindCard(legal, kJack, suit)) return c;
  return FindCard(legal, kKing, suit);
}

// Rank, then suit, then an eight.
Code FollowRankFirst(const Hand& legal, int32_t rank, int32_t suit) {
  if (Code c = FindRank(legal, rank)) return c;
  if (Code c = FindSuit(legal, suit)) return c;
  return FindRank(legal, kEight);
}

// How good a legal card is for the expert to play: going out first, then
// what the rest of the hand can follow next turn (the card's suit, then its
// rank), the points it takes out of the hand, and under Very Crazy rules
// the harm it does the next player. An eight is kept for when nothing else
// is legal: it can follow anything later.
int32_t ExpertValue(const Table& table, const Hand& hand, Code card) {
  Hand rest = hand;
  RemoveFromHand(rest, card);
  if (rest.empty()) return 100000;
  const int32_t rank = RankOf(card);
  if (rank == kEight) return -1000 + 10 * CountRank(rest, kEight);
  int32_t value = 100 * CountSuit(rest, SuitOf(card)) + 40 * CountRank(rest, rank) + 10 * CardPoints(card);
  if (table.ruleBits != kNormalRules) {
    const bool stockHasCards = table.StockCount() > 0;
    if (rank == kJack) value += 150;
    if (card == kQueenOfSpadesCard && stockHasCards) value += 250;
    if (rank == kTwo && stockHasCards) value += 120;
  }
  return value;
}

// The best card by ExpertValue (the first of equals).
Code ExpertCard(const Table& table, const Hand& legal) {
  const Hand& hand = table.CurrentSeat().hand;
  Code best = kNoCard;
  int32_t bestValue = 0;
  for (Code c : legal) {
    const int32_t v = ExpertValue(table, hand, c);
    if (best == kNoCard || v > bestValue) best = c, bestValue = v;
  }
  return best;
}

// The suit an expert names: the one it holds most of after the eight (by
// points on equal counts), spades with nothing else held.
int16_t ExpertSuit(const Hand& hand, Code eight) {
  Hand rest = hand;
  RemoveFromHand(rest, eight);
  int32_t best = kSpades, bestValue = -1;
  for (int32_t s = 0; s < kSuits; ++s) {
    int32_t v = 0;
    for (Code c : rest)
      if (SuitOf(c) == s && RankOf(c) != kEight) v += 100 + CardPoints(c);
    if (v > bestValue) best = s, bestValue = v;
  }
  return static_cast<int16_t>(best);
}

}  // namespace

Choice CrazyComputer::ChooseCard(const Table& table, int16_t playerSkill, Random& random) {
  skill = playerSkill;
  Choice choice;
  if (table.topCard == kNoCard || table.current < 0) return choice;
  const Hand legal = LegalCards(table);
  if (legal.empty()) return choice;
  const int32_t rank = RankOf(table.topCard);
  const int32_t suit = rank == kEight ? table.namedSuit : SuitOf(table.topCard);
  Code card = kNoCard;
  if (skill >= 2) {
    const int32_t next = NextPlayer(table, table.current);
    if (table.ruleBits != kNormalRules && table.seats[static_cast<size_t>(next)].hand.size() <= 3)
      card = AttackingCard(table, legal, rank, suit);
    if (card == kNoCard) card = ExpertCard(table, legal);
  } else {
    card = FollowRankFirst(legal, rank, suit);
  }
  // A pending twos penalty leaves only the twos legal: play one rather
  // than draw past it.
  if (card == kNoCard) card = legal.front();
  choice.card = card;
  if (RankOf(card) == kEight)
    choice.suit = skill >= 2 ? ExpertSuit(table.CurrentSeat().hand, card)
                             : ChooseSuit(SuitOf(card), table.CurrentSeat().hand, random);
  return choice;
}

int16_t CrazyComputer::ChooseSuit(int32_t eightSuit, const Hand& hand, Random& random) {
  std::array<int32_t, kSuits> counts{};
  for (Code c : hand) ++counts[static_cast<size_t>(SuitOf(c))];
  if (eightSuit >= 0 && eightSuit < kSuits && counts[static_cast<size_t>(eightSuit)] > 0)
    --counts[static_cast<size_t>(eightSuit)];
  if (random.Next(100) > 70) {
    if (counts[0] + counts[1] + counts[2] + counts[3] == 0) return kSpades;
    for (;;) {
      const uint32_t e = random.Next(100);
      const int32_t s = e < 25 ? kSpades : e < 50 ? kDiamonds : e < 76 ? kHearts : kClubs;
      if (counts[static_cast<size_t>(s)] > 0) return static_cast<int16_t>(s);
    }
  }
  int32_t best = kSpades;
  for (int32_t s = 1; s < kSuits; ++s)
    if (counts[static_cast<size_t>(s)] > counts[static_cast<size_t>(best)]) best = s;
  return static_cast<int16_t>(best);
}

Choice CrazyComputer::ChooseRandomLegal(const Table& table, Random& random) {
  Choice choice;
  if (table.current < 0) return choice;
  const Hand legal = LegalCards(table);
  if (legal.empty()) return choice;
  choice.card = legal[random.Next(static_cast<uint32_t>(legal.size()))];
  choice.suit = static_cast<int16_t>(random.Next(kSuits));
  return choice;
}

}  // namespace crazy
