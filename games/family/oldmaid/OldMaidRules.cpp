/*
 * Holds the rules of the game as functions on a table state that the caller owns, with no drawing
 * or timing. StartHand shuffles and resets the table, DealOne hands out the deck until the first
 * removal of pairs begins, and AllPlayersDone opens the picking. From then on Pick and RemovePair
 * change the hands until CheckHandOver finds a single card left and charges its holder. The phase
 * changes inside these calls, so their order matters.
 */
#include "games/family/oldmaid/OldMaidRules.h"

#include <algorithm>

#include "shell/cards/CardShuffle.h"

namespace oldmaid {

// Each card goes in at the front, so the list runs backwards: the troll, then rank 13 of suit 3,
// down to the ace of suit 0 at the end. Rank 1 is stored as 14.
std::vector<Code> FullDeck() {
  std::vector<Code> deck;
  for (int32_t suit = 0; suit < 4; ++suit)
    for (int32_t rank = 1; rank <= 13; ++rank)
      deck.insert(deck.begin(), MakeCode(rank == 1 ? 14 : rank, suit));
  deck.insert(deck.begin(), kTroll);
  return deck;
}

std::vector<Code> DeckOfType(int32_t deckType) {
  std::vector<Code> deck = FullDeck();
  deck.erase(std::remove(deck.begin(), deck.end(), kTroll), deck.end());
  // Without this queen three are left, so one stays over when two have been paired. The troll deck
  // puts her back and has the troll as its odd card.
  deck.erase(std::remove(deck.begin(), deck.end(), kQueenOfClubs), deck.end());
  if (deckType != kStandard) {
    deck.insert(deck.begin(), kQueenOfClubs);
    deck.insert(deck.begin(), kTroll);
  }
  return deck;
}

bool IsCardOfDeck(Code c, int32_t deckType) {
  if (c == kTroll || c == kQueenOfClubs) return deckType == kStandardPlusTroll;
  return SuitOf(c) <= 3 && RankOf(c) >= 2 && RankOf(c) <= 14;
}

void ResetLosses(OldMaidTableState& t) {
  for (OldMaidSeat& s : t.seats) s.losses = 0;
  // The next StartHand turns -1 into dealer 0.
  t.dealer = -1;
}

// The deck type must be set before the call; the losses are kept from hand to hand.
void StartHand(OldMaidTableState& t, Random& random) {
  t.deck = DeckOfType(t.deckType);
  ShuffleOrder(static_cast<int32_t>(t.deck.size()), random,
               [&t](int32_t i, int32_t j) { std::swap(t.deck[i], t.deck[j]); });
  // Dealing runs from the end of the list to its start, 50 down to 0 for the standard deck.
  t.nextCard = static_cast<int16_t>(t.deck.size() - 1);
  for (OldMaidSeat& s : t.seats) {
    s.hand.clear();
    s.noPairYet = 1;
    s.removedPair = 0;
    s.mayPick = 0;
    s.cannotLose = 0;
  }
  t.dealer = static_cast<int16_t>(t.dealer < 0 || t.dealer >= 3 ? 0 : t.dealer + 1);
  t.current = static_cast<int16_t>(NextSeat(t.dealer));
  t.dealt = 0;
  t.phase = kDealing;
  t.finished = 0;
  t.queensDiscarded = 0;
  t.loser = -1;
}

Code DealOne(OldMaidTableState& t, int32_t receiver) {
  if (t.nextCard < 0 || t.nextCard >= static_cast<int16_t>(t.deck.size())) return kNoCard;
  const Code c = t.deck[static_cast<size_t>(t.nextCard--)];
  t.seats[receiver].hand.push_back(c);
  ++t.dealt;
  // Taking the card at index 0 leaves nextCard at -1, so the call that deals the last card also
  // changes the phase.
  if (t.nextCard < 0) t.phase = kFirstPairs;
  return c;
}

// Counts without touching a table. The seats after the dealer are served first: 51 cards give them
// 13 each and the dealer 12.
std::vector<int32_t> DealCounts(int32_t deckType, int32_t dealer) {
  std::vector<int32_t> counts(kSeats, 0);
  const int32_t cards = static_cast<int32_t>(DeckOfType(deckType).size());
  int32_t receiver = NextSeat(dealer);
  for (int32_t i = 0; i < cards; ++i, receiver = NextSeat(receiver)) ++counts[receiver];
  return counts;
}

// Compares ranks alone and returns the earliest pair: ranks 7, 9, 7, 9 give 0 and 2.
std::pair<int32_t, int32_t> FindPair(const std::vector<Code>& hand) {
  for (size_t i = 0; i < hand.size(); ++i)
    for (size_t j = i + 1; j < hand.size(); ++j)
      if (RankOf(hand[i]) == RankOf(hand[j]))
        return {static_cast<int32_t>(i), static_cast<int32_t>(j)};
  return {-1, -1};
}

bool HasPair(const std::vector<Code>& hand) { return FindPair(hand).first >= 0; }

// Removes by code, so indices into the hand are stale afterwards. Nothing here tests that the two
// ranks match; the caller has to pass a real pair.
void RemovePair(OldMaidTableState& t, int32_t seat, Code a, Code b) {
  std::vector<Code>& hand = t.seats[seat].hand;
  for (Code c : {a, b}) {
    auto at = std::find(hand.begin(), hand.end(), c);
    if (at != hand.end()) hand.erase(at);
  }
  if (RankOf(a) == kQueen) t.queensDiscarded = 1;
  t.seats[seat].noPairYet = 0;
  if (t.phase == kPicking) t.seats[seat].removedPair = 1;
}

bool IsOldMaid(const OldMaidTableState& t, Code c) {
  if (t.deckType == kStandardPlusTroll) return c == kTroll;
  // Until a pair of queens is gone, no queen counts as the odd one.
  return RankOf(c) == kQueen && t.queensDiscarded;
}

Code Pick(OldMaidTableState& t, int32_t picker, int32_t index, int32_t after) {
  std::vector<Code>& from = t.seats[Neighbour(picker)].hand;
  // Tested before either hand changes, so kNoCard means that nothing moved.
  if (index < 0 || index >= static_cast<int32_t>(from.size())) return kNoCard;
  const Code c = from[static_cast<size_t>(index)];
  from.erase(from.begin() + index);
  std::vector<Code>& to = t.seats[picker].hand;
  // With three cards held, `after` 0 puts the new card at index 1, while -1 or 2 puts it at the
  // end.
  if (after < 0 || after >= static_cast<int32_t>(to.size()))
    to.push_back(c);
  else
    to.insert(to.begin() + after + 1, c);
  return c;
}

int32_t RandomPlace(int32_t count, Random& random) {
  // Pick answers -1 with kNoCard, so an empty hand needs no case of its own there.
  if (count <= 0) return -1;
  if (count == 1) return 0;
  return static_cast<int32_t>(random.Next(static_cast<uint32_t>(count - 1)));
}

bool AllPlayersDone(OldMaidTableState& t) {
  if (t.finished < kSeats) return false;
  t.phase = kPicking;
  return true;
}

int32_t CountCards(const OldMaidTableState& t) {
  int32_t n = 0;
  for (const OldMaidSeat& s : t.seats) n += static_cast<int32_t>(s.hand.size());
  return n;
}

// Adds a loss on each call that finds one card left, so it must succeed only once a hand. Hands of
// 0, 0, 1 and 0 cards make seat 2 the loser.
bool CheckHandOver(OldMaidTableState& t) {
  if (CountCards(t) != 1) return false;
  for (int32_t s = 0; s < kSeats; ++s)
    if (t.seats[s].hand.size() == 1) {
      t.loser = static_cast<int16_t>(s);
      ++t.seats[s].losses;
    }
  return true;
}

}  // namespace oldmaid
