// The card-counting inferences of the Pinochle computer player.
#include <cmath>

#include "games/tricks/pinochle/PinochleAI.h"
#include "games/tricks/pinochle/PinochleHand.h"
#include "games/tricks/pinochle/PinochleRules.h"

namespace pinochle {

int32_t Inference::Lho() const { return NextPlayer(t, me); }
int32_t Inference::Rho() const { return PreviousPlayer(t, me); }
int32_t Inference::PartnerOf() const { return Partner(t, me); }

int32_t Inference::CountShownInSuit(int32_t player, int32_t suit) const {
  const PinochleSeat& s = t.Seat(player);
  int32_t n = 0;
  for (int32_t i = 0; i < s.HandSize(); ++i) n += s.hand.At(i).Suit() == suit && s.Mark(i).group > 0 ? 1 : 0;
  return n;
}

int32_t Inference::CountHiddenCards(int32_t player) const {
  const PinochleSeat& s = t.Seat(player);
  int32_t n = 0;
  for (int32_t i = 0; i < s.HandSize(); ++i) n += s.Mark(i).group == 0 ? 1 : 0;
  return n;
}

int32_t Inference::CountOutstanding(int32_t suit) const {
  int32_t n = 0;
  for (int32_t p = 0; p < t.Players(); ++p) n += CountSuit(t.Seat(p), suit);
  return n;
}

int32_t Inference::Mine(int32_t suit) const { return CountSuit(t.Seat(me), suit); }

// Stays 0 when no hand holds the suit.
int16_t Inference::TopOrder(int32_t suit) const {
  int16_t top = 0;
  for (int32_t p = 0; p < t.Players(); ++p) {
    const int32_t i = FindHighestCard(t.Seat(p), suit);
    if (i >= 0 && TrickOrder(t.Seat(p).hand.At(i)) > top) top = TrickOrder(t.Seat(p).hand.At(i));
  }
  return top;
}

// Equality is enough, so a tied copy of the top card in another hand does not spoil the answer.
bool Inference::HoldsTop(int32_t suit) const {
  const int32_t i = FindHighestCard(t.Seat(me), suit);
  return i >= 0 && TrickOrder(t.Seat(me).hand.At(i)) == TopOrder(suit);
}

int32_t Inference::CopiesHeld(int32_t order, int32_t suit) const {
  int32_t n = 0;
  for (int32_t p = 0; p < t.Players(); ++p)
    for (Card c : t.Seat(p).hand) n += c.Suit() == suit && TrickOrder(c) == order ? 1 : 0;
  return n;
}

// Only the partner's shown trumps count. With five trumps out, three in Mine and two shown by the
// partner this is true; if one of those two were hidden it would be false.
bool Inference::TrumpsAccountedFor() const {
  return CountOutstanding(Trump()) == Mine(Trump()) + CountShownInSuit(PartnerOf(), Trump());
}

// Fills f, then g, in playing order with the players other than `a` and `me`; a place with no
// player to fill it stays kNoPlayer, which callers must test for.
void Inference::OtherTwo(int32_t a, int32_t& f, int32_t& g) const {
  f = g = kNoPlayer;
  int32_t p = NextPlayer(t, me);
  for (int32_t k = 1; k < t.Players(); ++k, p = NextPlayer(t, p)) {
    if (p == a || p == me) continue;
    (f == kNoPlayer ? f : g) = p;
  }
}

// Goes from certain to likely: a recorded void, a shown card of the suit, a count of the cards
// still out, and last an estimate from the hidden cards. True can therefore be a judgement and not
// a fact.
bool Inference::IsVoidIn(int32_t a, int32_t suit) const {
  if (!t.IsPlayer(a) || suit < 1 || suit > 4) return false;
  if (t.Seat(a).IsVoid(suit)) return true;
  if (Shows(a, suit)) return false;
  int32_t f, g;
  OtherTwo(a, f, g);
  const int32_t out = CountOutstanding(suit), mine = Mine(suit);
  const auto shown = [&](int32_t p) { return t.IsPlayer(p) ? CountShownInSuit(p, suit) : 0; };
  const auto hidden = [&](int32_t p) { return t.IsPlayer(p) ? CountHiddenCards(p) : 0; };
  const auto fVoid = t.IsPlayer(f) && t.Seat(f).IsVoid(suit);
  const auto gVoid = t.IsPlayer(g) && t.Seat(g).IsVoid(suit);
  // Cards remain beyond Mine and neither of the other two can hold them, so they must be with `a`.
  if (out > mine && fVoid && gVoid) return false;
  const int32_t known = mine + shown(f) + shown(g);
  if (out == known) return true;
  const int32_t unknown = out - known;
  // For a single unplaced card, `a` is taken as void when the other two together hide more cards
  // than he does.
  if (unknown == 1) return hidden(a) < hidden(f) + hidden(g);
  if (unknown < 2 || unknown > 4) return false;
  const double ha = hidden(a), hf = hidden(f), hg = hidden(g);
  double chance;
  if (fVoid)
    chance = ha + hg > 0 ? hg / (ha + hg) : 0;
  else if (gVoid)
    chance = ha + hf > 0 ? hf / (ha + hf) : 0;
  else
    chance = ha + hf + hg > 0 ? (hf + hg) / (hf + hg + ha) : 0;
  // The chance that one unplaced card lies elsewhere is raised to the number of such cards. With 4
  // hidden at `a` and 6 at each of the others it is 12/16: two cards give 0.56, so void, but three
  // give 0.42, so not void.
  return std::pow(chance, unknown) >= 0.5;
}

// Walks down the trick orders to the first with a copy that is neither in the `me` seat nor shown
// by the other two, since `a` might hold that copy. Cards `a` shows himself stay unaccounted and
// so count as possible. A void gives -1, and 0 means every copy was placed.
int16_t Inference::HighestPossible(int32_t a, int32_t suit) const {
  if (IsVoidIn(a, suit)) return -1;
  int32_t f, g;
  OtherTwo(a, f, g);
  const int16_t top = TopOrder(suit);
  for (int32_t order = top == 0 ? kTopOrder : top; order >= 1; --order) {
    int32_t accounted = 0;
    for (int32_t p : {me, f, g}) {
      if (!t.IsPlayer(p)) continue;
      const PinochleSeat& s = t.Seat(p);
      for (int32_t i = 0; i < s.HandSize(); ++i) {
        const Card c = s.hand.At(i);
        if (c.Suit() == suit && TrickOrder(c) == order && (p == me || s.Mark(i).group > 0)) ++accounted;
      }
    }
    if (CopiesHeld(order, suit) != accounted) {
      const int16_t limit = t.Seat(a).maxOrder[static_cast<size_t>(suit)];
      // The seat's recorded maximum caps the result: order 5 with a limit of 3 gives 3.
      return order < limit ? static_cast<int16_t>(order) : limit;
    }
  }
  return 0;
}

bool Inference::OpponentsOutOfSuit(int32_t suit) const {
  return (IsVoidIn(Lho(), suit) && IsVoidIn(Rho(), suit)) ||
         CountOutstanding(suit) == Mine(suit) + CountShownInSuit(PartnerOf(), suit);
}

// Not the opposite of OpponentsOutOfSuit: when just one opponent is judged void and a card is
// still unplaced, both are false.
bool Inference::OpponentsHoldSuit(int32_t suit) const {
  return !IsVoidIn(Lho(), suit) && !IsVoidIn(Rho(), suit) &&
         CountOutstanding(suit) > Mine(suit) + CountShownInSuit(PartnerOf(), suit);
}

// Also true for an opponent void in the suit if he is judged to have no trump left, so true means
// that no trump is expected from him.
bool Inference::LeftOpponentFollows(int32_t suit) const {
  const int32_t trump = Trump();
  if (suit == trump || IsVoidIn(Lho(), trump)) return true;
  if (CountOutstanding(trump) == Mine(trump) + CountShownInSuit(PartnerOf(), trump) + CountShownInSuit(Rho(), trump))
    return true;
  if (Shows(Lho(), suit)) return true;
  return !IsVoidIn(Lho(), suit);
}

bool Inference::IsSafeLead(int32_t suit) const {
  const int32_t trump = Trump();
  const int32_t lho = Lho(), rho = Rho();
  const bool lhoNoTrump = IsVoidIn(lho, trump), rhoNoTrump = IsVoidIn(rho, trump);
  if ((lhoNoTrump && rhoNoTrump) || TrumpsAccountedFor()) return true;
  if (Shows(lho, suit) && Shows(rho, suit)) return true;
  if ((lhoNoTrump && Shows(rho, suit)) || (rhoNoTrump && Shows(lho, suit))) return true;
  for (int32_t opp : {lho, rho})
    if (IsVoidIn(opp, suit) && (Shows(opp, trump) || !IsVoidIn(opp, trump))) return false;
  // Just one card of the suit is unplaced, so at most one opponent can follow and the other may be
  // free to trump.
  if (Mine(suit) + CountShownInSuit(PartnerOf(), suit) + 1 == CountOutstanding(suit)) {
    if (Shows(lho, suit) && Shows(rho, trump)) return false;
    if (Shows(rho, suit) && Shows(lho, trump)) return false;
    if (!Shows(lho, suit) && !Shows(rho, suit)) return lhoNoTrump || rhoNoTrump || TrumpsAccountedFor();
  }
  if (IsVoidIn(PartnerOf(), trump) && Mine(trump) == 0 && CountOutstanding(trump) > 0) {
    if ((IsVoidIn(lho, suit) && !lhoNoTrump) || (IsVoidIn(rho, suit) && !rhoNoTrump)) return false;
  }
  if ((lhoNoTrump || !IsVoidIn(lho, suit)) && (rhoNoTrump || !IsVoidIn(rho, suit))) return true;
  return OpponentsHoldSuit(suit);
}

}  // namespace pinochle
