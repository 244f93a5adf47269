// The Two-Hand Pinochle card play of the computer player. While the stock
// lasts (tricks 1-12) any card may be played and the taker melds, so the
// intermediate and expert players hold back the cards of the melds they
// can make now or later; after the stock is gone the follow rules are
// strict and the expert reads the other hand for the last tricks.
#include <array>
#include <vector>

#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochlePlayContext.h"

namespace pinochle {

namespace {

using trick::kAce;
using trick::kDiamonds;
using trick::kJack;
using trick::kKing;
using trick::kQueen;
using trick::kSpades;

constexpr std::array<int16_t, 4> kSuits{trick::kDiamonds, trick::kClubs, trick::kHearts, trick::kSpades};
// The five ranks of a run. The order does not matter, since they are looked up one by one.
constexpr std::array<int32_t, 5> kRunRanks{kTen, kJack, kQueen, kKing, kAce};
constexpr std::array<int32_t, 3> kHighRanks{kQueen, kKing, kAce};

// The computer's hand with the cards it holds back for melds.
struct Keeper {
  // Copies the whole table, so the selection made by the meld tests does not reach the real game.
  // Nothing is kept at the start.
  explicit Keeper(const PlayContext& ctx)
      : c(ctx), table(ctx.t), seat(table.Seat(ctx.me)), keep(static_cast<size_t>(ctx.s.HandSize()), false) {}

  // Held by reference, so the context has to outlive the keeper; the players below build the
  // keeper as a local and drop it on return.
  const PlayContext& c;
  PinochleTable table;  // a copy whose seat the meld tests may select
  // Refers into the copy above, which must therefore be declared first. A copied Keeper would
  // still refer to the seat of the one it was copied from.
  PinochleSeat& seat;
  // Indexed by place in the hand and sized once, so the hand must not gain, lose or reorder cards
  // while the keeper lives.
  std::vector<bool> keep;

  int16_t Trump() const { return table.trumpSuit; }
  int32_t Opponent() const { return NextPlayer(table, c.me); }
  // A failed lookup's -1 is ignored, so a missing card needs no test at the calls.
  void Keep(int32_t i) {
    if (i >= 0) keep[static_cast<size_t>(i)] = true;
  }
  void KeepFree(int32_t rank, int32_t suit, uint8_t cls) { Keep(FindFreeForMeld(seat, rank, suit, cls)); }
  bool Kept(int32_t i) const { return i >= 0 && keep[static_cast<size_t>(i)]; }

  // The value of the first meld the hand can lay down now (0 none), its
  // cards kept.
  int32_t MarkMeldCards() {
    // The meld tests are to see the entire hand, so all cards are selected first; the selection is
    // taken back before returning.
    SetAllSelected(seat, true);
    const MeldSearch m{table, seat, false};
    const int32_t T = Trump();
    int32_t value = 0;
    // Only the first meld sets the value, not the dearest: a royal marriage found before aces
    // around gives 40, not 100. The cards of both are kept all the same, because the marking does
    // not depend on it.
    const auto note = [&](int32_t v) {
      if (value == 0) value = v;
    };
    if (CanMeldRun(m)) {
      for (int32_t rank : kRunRanks) KeepFree(rank, T, kSequence);
      value = 150;
    } else if (FindFreeForMeld(seat, kAce, T, kSequence) >= 0 && FindFreeForMeld(seat, kTen, T, kSequence) >= 0 &&
               FindCard(seat, kKing, T) >= 0 && FindCard(seat, kQueen, T) >= 0 &&
               FindFreeForMeld(seat, kJack, T, kSequence) >= 0) {
      KeepFree(kAce, T, kSequence);
      KeepFree(kTen, T, kSequence);
      // King and queen are looked up without the class test, so a pair already used in a sequence
      // meld can complete the run. Its 110 is the full 150 less the 40 of a royal marriage.
      Keep(FindCard(seat, kKing, T));
      Keep(FindCard(seat, kQueen, T));
      KeepFree(kJack, T, kSequence);
      value = 110;
    }
    // Tested even after a run was found, as nothing is melded here; the value then stays at the
    // run's.
    if (CanMeldRoyalMarriage(m)) {
      KeepFree(kKing, T, kSequence);
      KeepFree(kQueen, T, kSequence);
      note(40);
    }
    constexpr std::array<std::pair<int32_t, int32_t>, 4> kArounds{{{kAce, 100}, {kKing, 80}, {kQueen, 60}, {kJack, 40}}};
    for (const auto& [rank, points] : kArounds) {
      if (!CanMeldAround(m, rank)) continue;
      for (int32_t suit : kSuits) KeepFree(rank, suit, kGroup);
      note(points);
    }
    if (CanMeldPinochle(m)) {
      KeepFree(kQueen, kSpades, kSpecial);
      KeepFree(kJack, kDiamonds, kSpecial);
      note(40);
    }
    for (int32_t suit : kSuits) {
      if (suit == T || !CanMeldMarriage(m, suit)) continue;
      KeepFree(kKing, suit, kSequence);
      KeepFree(kQueen, suit, kSequence);
      note(20);
    }
    if (FindFreeForMeld(seat, kNine, T, kSpecial) >= 0) {
      // Goes over the hand instead of using one lookup, so that both copies of the trump nine are
      // kept if both are free.
      for (int32_t i = 0; i < seat.HandSize(); ++i)
        if (seat.hand.At(i).Is(kNine, T) && !seat.Mark(i).Uses(kSpecial)) Keep(i);
      note(10);
    }
    SetAllSelected(seat, false);
    return value;
  }

  // The card is in my hand free in the class, in the other hand not yet
  // melded, or still in the stock.
  bool StillPossible(int32_t rank, int32_t suit, uint8_t cls) const {
    if (FindFreeForMeld(seat, rank, suit, cls) >= 0) return true;
    if (HasUnmeldedCard(table.Seat(Opponent()), rank, suit)) return true;
    // The stock is the part of the deck from 0 up to and including nextCard; at -1 the loop does
    // not run. The turned-up card is tested on its own afterwards.
    for (int32_t i = 0; i <= table.nextCard; ++i)
      if (table.deck.At(i).Is(rank, suit)) return true;
    return table.upCard.Is(rank, suit);
  }

  // Keeps the held cards of melds whose parts can all still turn up. It adds to the marks already
  // made, and the test for a spare card reads them, so it belongs after MarkMeldCards.
  void MarkFutureMeldCards() {
    const int32_t T = Trump();
    if (StillPossible(kJack, kDiamonds, kSpecial) && StillPossible(kQueen, kSpades, kSpecial)) {
      KeepFree(kQueen, kSpades, kSpecial);
      KeepFree(kJack, kDiamonds, kSpecial);
    }
    bool run = true;
    // One rank that can no longer be had rules out the run, and then none of its cards are kept
    // for it. If all five are possible, those not in hand are simply skipped.
    for (int32_t rank : kRunRanks) run = run && StillPossible(rank, T, kSequence);
    if (run)
      for (int32_t rank : kRunRanks) KeepFree(rank, T, kSequence);
    bool spare = false;
    for (int32_t i = 0; i < seat.HandSize(); ++i) {
      const int32_t r = seat.hand.At(i).Rank();
      spare = spare || ((r == kNine || r == kTen || r == kJack) && !Kept(i));
    }
    // Without an unkept nine, ten or jack to play, the arounds and marriages are not held for, or
    // the hand could run out of cards it is willing to give up.
    if (!spare) return;
    for (int32_t rank : kHighRanks) {
      bool around = true;
      for (int32_t suit : kSuits) around = around && StillPossible(rank, suit, kGroup);
      if (around)
        for (int32_t suit : kSuits) KeepFree(rank, suit, kGroup);
    }
    for (int32_t suit : kSuits)
      if (StillPossible(kQueen, suit, kSequence) && StillPossible(kKing, suit, kSequence)) {
        KeepFree(kKing, suit, kSequence);
        KeepFree(kQueen, suit, kSequence);
      }
  }

  // Unkept cards: the lowest of the suit (0 any), the lowest non-trump,
  // the cheapest above an order; among equal orders the first.
  template <class Pick>
  int32_t LowestUnkeptWhere(const Pick& pick) const {
    // The cards are read from the copy and the best order from the real hand. The indexes agree
    // because the copy's hand is not changed.
    int32_t best = -1;
    for (int32_t i = 0; i < seat.HandSize(); ++i)
      if (!Kept(i) && pick(seat.hand.At(i)) && (best < 0 || TrickOrder(seat.hand.At(i)) < c.OrderAt(best))) best = i;
    return best;
  }
  int32_t LowestUnkept(int32_t suit) const {
    return LowestUnkeptWhere([suit](Card x) { return suit == 0 || x.Suit() == suit; });
  }
  int32_t LowestUnkeptNonTrump() const {
    const int16_t T = Trump();
    return LowestUnkeptWhere([T](Card x) { return x.Suit() != T; });
  }
  // A suit of 0 stands for any suit, as in LowestUnkept.
  int32_t CheapestUnkeptAbove(int32_t suit, int32_t order) const {
    return LowestUnkeptWhere([suit, order](Card x) { return (suit == 0 || x.Suit() == suit) && TrickOrder(x) > order; });
  }
};

bool Beats(int16_t trump, Card card, Card other) {
  if (other.Suit() == trump && card.Suit() != trump) return false;
  if (card.Suit() == trump && other.Suit() != trump) return true;
  // A plain card of another suit does not beat, and neither does an identical one, since the order
  // must be strictly higher. The card asked about is thus treated as the later one.
  if (card.Suit() != other.Suit()) return false;
  return TrickOrder(card) > TrickOrder(other);
}

// The card, led, wins against the seat's hand.
bool WinsAgainst(const PinochleTable& t, Card card, int32_t seat) {
  const PinochleSeat& s = t.Seat(seat);
  if (FindHigherCard(s, TrickOrder(card), card.Suit()) >= 0) return false;
  // He has the suit but nothing higher, and under the strict rules he must follow, so his trumps
  // do not matter. That holds only after the stock is gone, which is when this is called.
  if (CountSuit(s, card.Suit()) > 0) return true;
  if (card.Suit() == t.trumpSuit) return true;
  // Void in a plain suit, he loses only if he has no trump: an ace of hearts fails against a hand
  // with no heart and a single trump.
  return CountSuit(s, t.trumpSuit) == 0;
}

bool OpponentCanBeat(const PlayContext& c, int32_t suit) {
  const PinochleSeat& opp = c.t.Seat(NextPlayer(c.t, c.me));
  if (CountSuit(opp, suit) > 0) {
    const int32_t mine = c.High(suit);
    // Best against best; with no card of mine, 0 lets his highest win the comparison.
    return TrickOrder(opp.hand.At(FindHighestCard(opp, suit))) > (mine >= 0 ? c.OrderAt(mine) : 0);
  }
  // He is void in the suit, so trump length decides: 3 of his against 2 of mine says yes, 2
  // against 2 says no.
  return CountSuit(opp, c.trump) > CountSuit(c.s, c.trump);
}

// The opponent's possible answers to a led card; empty when he could
// answer with any card (void without trump).
std::vector<int32_t> Answers(const PinochleTable& t, const PinochleSeat& opp, Card led) {
  std::vector<int32_t> out;
  for (int32_t i = 0; i < opp.HandSize(); ++i)
    if (opp.hand.At(i).Suit() == led.Suit()) out.push_back(i);
  // Trumps are gathered only if he has no card of the led suit, as the strict rules bind him to
  // follow first.
  if (!out.empty()) return out;
  for (int32_t i = 0; i < opp.HandSize(); ++i)
    if (opp.hand.At(i).Suit() == t.trumpSuit) out.push_back(i);
  return out;
}

// With two cards each, looks for the lead that leaves a sure winner for the final trick, whatever
// he answers. Gives a hand index, 0 or 1, or -1 to leave the choice to the general rules.
int32_t ChooseEndgameLead(const PlayContext& c) {
  const int32_t oppSeat = NextPlayer(c.t, c.me);
  const PinochleSeat& opp = c.t.Seat(oppSeat);
  if (c.s.HandSize() != 2 || opp.HandSize() != 2) return -1;
  const Card a = c.At(0), b = c.At(1);
  // If both cards win when led, the order makes no difference to this search.
  if (WinsAgainst(c.t, a, oppSeat) && WinsAgainst(c.t, b, oppSeat)) return -1;
  const auto keepsSure = [&](Card led, Card last) {
    const std::vector<int32_t> answers = Answers(c.t, opp, led);
    if (answers.empty()) return false;
    if (CountSuit(opp, led.Suit()) == 2 && WinsAgainst(c.t, led, oppSeat)) return false;
    for (int32_t r : answers)
      if (!Beats(c.trump, last, opp.hand.At(1 - r))) return false;
    return true;
  };
  if (keepsSure(a, b)) return 0;
  if (keepsSure(b, a)) return 1;
  return -1;
}

int32_t LeadTwoHandLate(const PlayContext& c) {
  const int32_t oppSeat = NextPlayer(c.t, c.me);
  const PinochleSeat& opp = c.t.Seat(oppSeat);
  const int16_t T = c.trump;
  const int32_t endgame = ChooseEndgameLead(c);
  if (endgame >= 0) return endgame;
  const bool oppTrumps = CountSuit(opp, T) > 0;
  // Top trumps are led only while he still has some to draw; after that they are left for later.
  if (oppTrumps && c.HoldsTrump() && WinsAgainst(c.t, c.At(c.High(T)), oppSeat)) return c.High(T);
  for (int16_t suit : kSuits)
    if (suit != T && c.Holds(suit) && WinsAgainst(c.t, c.At(c.High(suit)), oppSeat)) return c.High(suit);
  if (oppTrumps) {
    int32_t best = -1;
    for (int16_t suit : kSuits) {
      const int32_t low = c.Low(suit);
      // Seeks a suit he is void in, so that he has to spend a trump, and takes the cheapest card
      // for it. A suit whose lowest card is an ace is passed over.
      if (low < 0 || CountSuit(opp, suit) > 0 || c.At(low).Rank() == kAce) continue;
      if (best < 0 || c.OrderAt(low) < c.OrderAt(best)) best = low;
    }
    if (best >= 0) return best;
  } else {
    for (int16_t suit : kSuits)
      if (suit != T && c.Holds(suit) && CountSuit(opp, suit) == 0) return c.Low(suit);
  }
  return PlayContext::First({c.LowestNonTrump(), c.Low(0)});
}

int32_t FollowTwoHandLate(const PlayContext& c) {
  const Card led = c.t.Seat(c.t.leader).played;
  const int32_t oppSeat = NextPlayer(c.t, c.me);
  if (c.HoldsLead()) {
    const int32_t beat = c.CheapestAbove(c.lead, TrickOrder(led));
    if (beat < 0) return c.Low(c.lead);
    // This card ends the trick, so any higher one wins it; the question is what to keep. If he
    // holds something above my best, the best is spent now, otherwise it stays for a later trick.
    return OpponentCanBeat(c, c.lead) ? c.High(c.lead) : beat;
  }
  if (!c.HoldsTrump()) {
    int32_t best = -1;
    for (int16_t suit : kSuits) {
      const int32_t high = c.High(suit);
      // A suit whose highest card would win when led is spared, so the discard comes from a suit
      // with no such winner. If all suits have one, the lowest card goes.
      if (high < 0 || WinsAgainst(c.t, c.At(high), oppSeat)) continue;
      const int32_t low = c.Low(suit);
      if (best < 0 || c.OrderAt(low) < c.OrderAt(best)) best = low;
    }
    return best >= 0 ? best : c.Low(0);
  }
  return OpponentCanBeat(c, c.trump) ? c.High(c.trump) : c.Low(c.trump);
}

int32_t LeadTwoHandEarlyExpert(const PlayContext& c) {
  Keeper k(c);
  const int32_t a = k.MarkMeldCards();
  const int16_t T = c.trump;
  // On the last trick of the early phase no future meld matters. A top trump is led only if there
  // is a meld to win the right to and the trump is not part of one; matching his highest is
  // enough, as the led card wins a tie.
  if (c.t.trickNumber == kTwoHandEarlyTricks) {
    const int32_t high = c.High(T);
    const PinochleSeat& opp = c.t.Seat(k.Opponent());
    const int32_t oppHigh = FindHighestCard(opp, T);
    const bool top = high >= 0 && (oppHigh < 0 || c.OrderAt(high) >= TrickOrder(opp.hand.At(oppHigh)));
    if (high >= 0 && !k.Kept(high) && top && a > 0) return high;
    return c.Low(0);
  }
  // Cards for possible melds are held through trick 8; from trick 9 on only those that can be laid
  // down now are.
  if (c.t.trickNumber < 9) k.MarkFutureMeldCards();
  int32_t longest = 0, length = 0;
  for (int16_t suit : kSuits)
    if (CountSuit(c.s, suit) > length) {
      length = CountSuit(c.s, suit);
      longest = suit;
    }
  int32_t pick = k.LowestUnkept(longest);
  // The longest suit is given up if it offers only kept cards, a counter, or a trump while there
  // is nothing to meld.
  if (pick < 0 || (c.IsTrumpAt(pick) && a == 0) || IsCounter(c.At(pick))) pick = k.LowestUnkeptNonTrump();
  if (pick < 0) pick = k.LowestUnkept(0);
  // With all cards kept, a meld has to be broken and the lowest card goes.
  return pick >= 0 ? pick : c.Low(0);
}

int32_t FollowTwoHandEarlyExpert(const PlayContext& c) {
  Keeper k(c);
  const int32_t a = k.MarkMeldCards();
  const int32_t trickNo = c.t.trickNumber;
  if (trickNo < 9) k.MarkFutureMeldCards();
  const Card led = c.t.Seat(c.t.leader).played;
  const int16_t T = c.trump, L = c.lead;
  const int16_t ledOrder = TrickOrder(led);
  int32_t pick = -1;
  // Nothing to meld and no counter led makes the trick worth little: take it cheaply with a plain
  // card below an ace, or throw an unkept nine or jack. If neither is there, the general choice
  // below follows.
  if (a == 0 && !IsCounter(led) && trickNo != kTwoHandEarlyTricks) {
    const int32_t x = k.CheapestUnkeptAbove(L, ledOrder);
    if (x >= 0 && !c.IsTrumpAt(x) && c.At(x).Rank() != kAce) return x;
    const int32_t y = k.LowestUnkeptNonTrump();
    if (y >= 0 && (c.At(y).Rank() == kNine || c.At(y).Rank() == kJack)) return y;
  }
  if (c.HoldsLead()) {
    pick = k.CheapestUnkeptAbove(L, ledOrder);
    if (pick < 0 && c.HoldsTrump() && T != L) pick = k.LowestUnkept(T);
    // On the last early trick, even a kept card may be used to win.
    if (pick < 0 && trickNo == kTwoHandEarlyTricks) pick = c.CheapestAbove(L, ledOrder);
    // Before that trick an ace is spent only if it is plain and a meld is waiting; otherwise the
    // lowest unkept plain card replaces it.
    if (pick >= 0 && c.At(pick).Rank() == kAce && trickNo != kTwoHandEarlyTricks && (a == 0 || c.IsTrumpAt(pick)))
      pick = k.LowestUnkeptNonTrump();
  } else if (c.HoldsTrump()) {
    pick = PlayContext::First({k.LowestUnkept(T), k.LowestUnkept(0)});
    if (pick >= 0 && c.At(pick).Rank() == kAce) {
      if (!(trickNo == kTwoHandEarlyTricks && a > 0)) pick = PlayContext::First({k.LowestUnkeptNonTrump(), k.LowestUnkept(0)});
    } else if (pick >= 0 && (ledOrder < TrickOrder(kTen) || a == 0)) {
      pick = PlayContext::First({k.LowestUnkeptNonTrump(), k.LowestUnkept(0)});
    }
  } else {
    pick = k.LowestUnkept(0);
  }
  // Every branch may end with -1 when the cards are kept, so the kept ones are opened up here,
  // plain suits first.
  return PlayContext::First({pick, c.LowestNonTrump(), c.Low(0)});
}

// Holds back only what can be melded now; melds that may come later are not considered, unlike in
// the expert's play.
int32_t FollowTwoHandEarly(const PlayContext& c) {
  Keeper k(c);
  k.MarkMeldCards();
  const Card led = c.t.Seat(c.t.leader).played;
  int32_t pick;
  if (c.HoldsLead())
    pick = PlayContext::First({k.CheapestUnkeptAbove(c.lead, TrickOrder(led)), c.HoldsTrump() ? k.LowestUnkept(c.trump) : -1});
  else if (c.HoldsTrump())
    pick = k.LowestUnkept(c.trump);
  else
    pick = k.LowestUnkept(0);
  return pick >= 0 ? pick : c.Low(0);
}

int32_t LeadTwoHandEarly(const PlayContext& c) {
  Keeper k(c);
  k.MarkMeldCards();
  return PlayContext::First({k.LowestUnkept(0), c.Low(0)});
}

}  // namespace

int32_t ChooseTwoHandPlay(const PlayContext& c) {
  // Skill is clamped to 0 through 2, so -1 plays as 0 and 5 as 2.
  const int32_t skill = c.s.skill < 0 ? 0 : c.s.skill > 2 ? 2 : c.s.skill;
  const bool early = !IsStrictPhase(c.t);
  const bool leading = c.lead == 0;
  if (skill == 0) {
    if (early) return c.Low(0);
    if (leading) return c.High(0);
    // Follows the strict order of duties: the led suit, then trump, then any card. A -1 moves on
    // to the next.
    return PlayContext::First({c.HoldsLead() ? c.High(c.lead) : -1, c.HoldsTrump() ? c.Low(c.trump) : -1, c.Low(0)});
  }
  if (early) {
    if (skill == 1) return leading ? LeadTwoHandEarly(c) : FollowTwoHandEarly(c);
    return leading ? LeadTwoHandEarlyExpert(c) : FollowTwoHandEarlyExpert(c);
  }
  if (leading) return skill == 1 ? c.High(0) : LeadTwoHandLate(c);
  // Skills 1 and 2 share the late follow; they differ only in how they lead.
  return FollowTwoHandLate(c);
}

}  // namespace pinochle
