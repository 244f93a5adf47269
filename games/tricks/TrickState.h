// The plain state of a four-seat trick table that Hearts and Spades share:
// the seats (position, kind, skill, hand, the card on the table, the suits
// shown out of), the deck's order and next card, the pile of collected
// tricks, and the turn fields. Each game extends the seat and the table
// with its own fields (TrickTableState<HeartsSeat>, ...). The rules, the
// computer players, the records and the harnesses work on this state; the
// table's pictures follow it.
#pragma once
#include <array>
#include <cstdint>

#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"

namespace trick {
constexpr int32_t kSeatCount = 4;
constexpr int32_t kNoSeat = -1;
}  // namespace trick

struct TrickSeatState {
  int16_t position = 0;   // 0 South, 1 West, 2 North, 3 East
  int16_t kind = 0;       // 0 a person; any other value a computer
  int16_t skill = 1;      // the computer's skill 0-2 (1 for persons)
  CardList hand;          // in CompareHeartsCards order
  Card played;            // the card on the table in this trick
  int32_t voids[5] = {};  // by suit 1-4: shown out of it in this hand
  int32_t ready = 0;      // network shared turn
  int16_t spare = 0;      // carried in the records only

  bool IsPerson() const { return kind == 0; }
  int32_t IsVoid(int32_t suit) const { return suit >= 1 && suit <= 4 ? voids[suit] : 0; }
  void SetVoid(int32_t suit) {
    if (suit >= 1 && suit <= 4) voids[suit] = 1;
  }
  void ClearVoids() {
    for (int32_t& v : voids) v = 0;
  }
};

template <class Seat>
struct TrickTableState {
  std::array<Seat, trick::kSeatCount> seats{};
  CardList deck;          // the pack in deck order (index 0 first)
  int16_t nextCard = -1;  // the next card dealt (from 51 down), -1 all dealt
  CardList pile;          // the cards of the tricks collected in this hand
  int16_t current = -1;
  int16_t dealer = -1;
  int16_t leader = -1;
  int16_t previousLeader = -1;
  int16_t spare = -1;
  int16_t handNumber = -1;
  int16_t trickNumber = -1;

  // The seat with that position; seat 0 when none has it.
  int32_t PlayerAtPosition(int32_t position) const {
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      if (seats[i].position == position) return i;
    return 0;
  }
  // The seat at the next position clockwise (on the left).
  int32_t NextPlayer(int32_t seat) const {
    return PlayerAtPosition((seats[Clamp(seat)].position + 1) % trick::kSeatCount);
  }
  int32_t CardsOnTable() const {
    int32_t n = 0;
    for (const Seat& s : seats)
      if (!s.played.IsNull()) ++n;
    return n;
  }
  bool AllPlayed() const { return CardsOnTable() == trick::kSeatCount; }
  // The leader's card on the table (null before the lead).
  Card LedCard() const { return leader >= 0 ? seats[Clamp(leader)].played : Card(); }
  bool IsDealing() const { return nextCard >= 0; }
  // The card at the deck's next-card index, which then goes down by one.
  Card DealTopCard() {
    Card c = deck.At(nextCard);
    if (nextCard >= 0) --nextCard;
    return c;
  }
  // The cards on the table, clockwise from the leader.
  CardList TableCards() const {
    CardList list;
    int32_t seat = leader;
    for (int32_t k = 0; k < trick::kSeatCount && seat >= 0; ++k, seat = NextPlayer(seat))
      if (!seats[Clamp(seat)].played.IsNull()) list.Append(seats[Clamp(seat)].played);
    return list;
  }
  // The winner of the trick: from the leader's card clockwise over the
  // other three, a card of the best card's suit and of a higher rank, or a
  // trump (suit `trump`, 0 none) over a non-trump, becomes the best. -1
  // before the lead.
  int32_t TrickWinner(int32_t trump = 0) const {
    if (leader < 0 || seats[Clamp(leader)].played.IsNull()) return trick::kNoSeat;
    int32_t best = leader;
    int32_t seat = NextPlayer(leader);
    for (int32_t k = 1; k < trick::kSeatCount; ++k, seat = NextPlayer(seat)) {
      const Card c = seats[seat].played, b = seats[best].played;
      if (c.IsNull()) continue;
      const bool beats =
          c.Suit() == b.Suit() ? c.Rank() > b.Rank() : trump != 0 && c.Suit() == trump;
      if (beats) best = seat;
    }
    return best;
  }

  // After a record has restored the hands and the table cards (`held`, with
  // any cards set aside): with every card dealt the others form the pile
  // (in deck order, since a record does not carry the order of the
  // tricks); while dealing, the undealt cards move to the front of the
  // deck in their order, so the deal goes on with exactly them.
  void PlaceLooseCards(const CardList& held) {
    const CardList order = deck.Size() == trick::kDeckSize ? deck : FreshDeckOrder();
    CardList loose, rest;
    for (Card c : order) (held.Contains(c) ? rest : loose).Append(c);
    pile.Clear();
    if (nextCard < 0) {
      pile = loose;
      return;
    }
    deck = loose;
    for (Card c : rest) deck.Append(c);
  }

  static int32_t Clamp(int32_t seat) {
    return seat < 0 ? 0 : seat >= trick::kSeatCount ? trick::kSeatCount - 1 : seat;
  }
};
