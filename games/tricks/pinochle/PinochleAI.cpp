#include "games/tricks/pinochle/PinochleAI.h"

#include <initializer_list>

#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochlePlayContext.h"

namespace pinochle {

PlayContext::PlayContext(const PinochleTable& table, int32_t player)
    : t(table), me(player), s(table.Seat(player)), trump(table.trumpSuit), lead(0), inf{table, player} {
  if (t.IsPlayer(t.leader) && t.leader != me) lead = t.Seat(t.leader).played.Suit();
}

int32_t PlayContext::LowestNonTrump() const {
  int32_t best = -1;
  for (int32_t suit = trick::kFirstSuit; suit <= trick::kLastSuit; ++suit) {
    if (suit == trump) continue;
    const int32_t i = Low(suit);
    if (i >= 0 && (best < 0 || OrderAt(i) < OrderAt(best))) best = i;
  }
  return best;
}

int32_t PlayContext::CheapestAbove(int32_t suit, int32_t order) const {
  int32_t best = -1;
  for (int32_t i = 0; i < s.HandSize(); ++i) {
    const Card c = At(i);
    if ((suit != 0 && c.Suit() != suit) || TrickOrder(c) <= order) continue;
    if (best < 0 || TrickOrder(c) < OrderAt(best)) best = i;
  }
  return best;
}

int32_t PlayContext::CheapestCounterAbove(int32_t suit, int32_t order) const {
  int32_t best = -1;
  for (int32_t i = 0; i < s.HandSize(); ++i) {
    const Card c = At(i);
    if ((suit != 0 && c.Suit() != suit) || !IsCounter(c) || TrickOrder(c) <= order) continue;
    if (best < 0 || TrickOrder(c) < OrderAt(best)) best = i;
  }
  return best;
}

int32_t PlayContext::HighestNonCounter(int32_t suit) const {
  int32_t best = -1;
  for (int32_t i = 0; i < s.HandSize(); ++i) {
    const Card c = At(i);
    if ((suit != 0 && c.Suit() != suit) || IsCounter(c)) continue;
    if (best < 0 || TrickOrder(c) > OrderAt(best)) best = i;
  }
  return best;
}

int32_t PlayContext::First(std::initializer_list<int32_t> candidates) {
  for (int32_t i : candidates)
    if (i >= 0) return i;
  return -1;
}

Card PlayContext::WinningCard() const {
  const int32_t w = WinnerSeat();
  return w == kNoPlayer ? Card() : t.Seat(w).played;
}

bool PlayContext::PartnerWinning() const {
  const int32_t w = WinnerSeat();
  return w != kNoPlayer && w != me && w == Partner(t, me);
}

namespace {

// --- The simple rules ---

int32_t AceLead(const PlayContext& c) {
  const int32_t trumpHigh = c.trump != 0 ? c.High(c.trump) : -1;
  if (trumpHigh >= 0 && c.At(trumpHigh).Rank() == trick::kAce) return trumpHigh;
  const int32_t high = c.High(0);
  if (high >= 0 && c.At(high).Rank() == trick::kAce) return high;
  return c.Low(0);
}

int32_t FollowSecond(const PlayContext& c) {
  if (c.HoldsLead())
    return PlayContext::First({c.CheapestAbove(c.lead, HighestOrderInTrick(c.t, c.lead)), c.Low(c.lead)});
  return PlayContext::First({c.HoldsTrump() ? c.Low(c.trump) : -1, c.Low(0)});
}

int32_t BeginnerThird(const PlayContext& c) {
  return PlayContext::First({c.HoldsLead() ? c.High(c.lead) : -1, c.HoldsTrump() ? c.Low(c.trump) : -1, c.Low(0)});
}

int32_t BeginnerLast(const PlayContext& c) {
  return PlayContext::First({c.HoldsLead() ? c.High(c.lead) : -1, c.HoldsTrump() ? c.High(c.trump) : -1, c.Low(0)});
}

int32_t FollowCheaply(const PlayContext& c) {
  if (c.HoldsLead()) {
    if (!IsTrickTrumped(c.t))
      return PlayContext::First({c.CheapestAbove(c.lead, HighestOrderInTrick(c.t, c.lead)), c.Low(c.lead)});
    return c.Low(c.lead);
  }
  if (c.HoldsTrump()) {
    if (IsTrickTrumped(c.t))
      return PlayContext::First({c.CheapestAbove(c.trump, HighestOrderInTrick(c.t, c.trump)), c.Low(c.trump)});
    return c.Low(c.trump);
  }
  return c.Low(0);
}

using Rule = int32_t (*)(const PlayContext&);

Rule PartnershipRule(int32_t skill, int32_t inTrick) {
  static constexpr Rule kRules[3][4] = {
      {AceLead, FollowSecond, BeginnerThird, BeginnerLast},
      {AceLead, FollowSecond, FollowThirdIntermediate, FollowLast},
      {LeadPartnershipExpert, SecondPartnershipExpert, ThirdPartnershipExpert, FollowLast},
  };
  return kRules[skill][inTrick];
}

Rule FourHandRule(int32_t skill, int32_t inTrick) {
  static constexpr Rule kRules[3][4] = {
      {AceLead, FollowSecond, BeginnerThird, BeginnerLast},
      {AceLead, FollowSecond, FollowCheaply, FollowCheaply},
      {LeadFourHandExpert, SecondFourHandExpert, ThirdFourHandExpert, FollowCheaply},
  };
  return kRules[skill][inTrick];
}

}  // namespace

}  // namespace pinochle

using namespace pinochle;

int16_t PinochleAI::EvaluateHand(PinochleTable& t, int32_t player) {
  PinochleSeat& s = t.Seat(player);
  int32_t best = 0;
  for (int16_t suit = trick::kFirstSuit; suit <= trick::kLastSuit; ++suit) {
    t.trumpSuit = suit;
    ClearMeldList(s);
    int32_t v = CountMeld(t, s);
    v += 20 * CountRank(s, trick::kAce, 0) + 10 * CountRank(s, kTen, 0);
    const int32_t length = CountSuit(s, suit);
    if (length > 3) v += 20 * (length - 3);
    if (t.gameType == kDoublePack && (FindCard(s, trick::kKing, suit) < 0 || FindCard(s, trick::kQueen, suit) < 0))
      v = 0;
    if (v >= best) {
      best = v;
      s.preferredTrump = suit;
    }
  }
  return static_cast<int16_t>(best > INT16_MAX ? INT16_MAX : best);
}

int16_t PinochleAI::ChooseBid(const PinochleTable& table, int32_t player, Random& random) {
  PinochleTable t = table;
  int32_t v = EvaluateHand(t, player);
  const bool doublePack = t.gameType == kDoublePack;
  v += doublePack ? 100 : 50;
  const PinochleSeat& partner = t.Seat(Partner(t, player));
  const PinochleSeat& lho = t.Seat(NextPlayer(t, player));
  const PinochleSeat& rho = t.Seat(PreviousPlayer(t, player));
  if (lho.holdsBid || rho.holdsBid) {
    const int32_t target = GameTarget(t.gameType);
    const int32_t far = doublePack ? 2000 : 400, near = doublePack ? 500 : 100;
    if (target - partner.totalScore > far && target - lho.totalScore < near) v += doublePack ? 100 : 50;
  }
  const int32_t b = t.highBid;
  int32_t bid = 0;
  if (lho.hasPassed && rho.hasPassed && partner.holdsBid) {
    bid = b <= v - 50 ? b + 50 : 0;
  } else if (b <= v - 100 && static_cast<int32_t>(random.Next(10)) + 1 > 5) {
    bid = b + 50;
  } else if (b <= v - 10) {
    bid = b + 10;
  }
  return static_cast<int16_t>(bid > b && bid <= INT16_MAX ? bid : 0);
}

int16_t PinochleAI::ChooseTrump(const PinochleTable& table, int32_t player) {
  PinochleTable t = table;
  EvaluateHand(t, player);
  const int16_t suit = t.Seat(player).preferredTrump;
  return suit >= trick::kFirstSuit && suit <= trick::kLastSuit ? suit : int16_t{trick::kSpades};
}

PinochleMove PinochleAI::MeldFor(const PinochleTable& table, int32_t player) {
  PinochleTable t = table;
  CountMeld(t, t.Seat(player));
  return MeldMove(t.Seat(player));
}

int32_t PinochleAI::TwoHandMeld(PinochleTable& t, int32_t player) {
  PinochleSeat& s = t.Seat(player);
  SetAllSelected(s, true);
  const int32_t found = FindMeld(MeldSearch{t, s, false});
  s.meldPoints = static_cast<int16_t>(GetMeldTotal(s.meld));
  SetAllSelected(s, false);
  return found;
}

namespace {

// The rules' card for the player (the table's dispatch by type, skill and
// place in the trick).
int32_t ChooseByRules(const PinochleTable& t, int32_t player) {
  const PinochleSeat& s = t.Seat(player);
  if (s.HandSize() <= 1) return s.HandSize() - 1;
  const PlayContext c(t, player);
  if (t.gameType == kTwoHand) return ChooseTwoHandPlay(c);
  const int32_t skill = s.skill < 0 ? 0 : s.skill > 2 ? 2 : s.skill;
  const int32_t inTrick = CardsInTrick(t);
  if (inTrick > 3) return c.Low(0);
  const Rule rule = t.gameType == kFourHand ? FourHandRule(skill, inTrick) : PartnershipRule(skill, inTrick);
  const int32_t i = rule(c);
  return i >= 0 ? i : c.Low(0);
}

// The rules' card, or the first legal one when the rules name another.
int32_t LegalByRules(const PinochleTable& t, int32_t player) {
  const int32_t i = ChooseByRules(t, player);
  if (IsLegalPlay(t, player, i)) return i;
  for (int32_t k = 0; k < t.Seat(player).HandSize(); ++k)
    if (IsLegalPlay(t, player, k)) return k;
  return i;
}

// How the look-ahead plays the other sides' seats: by the rules at one of
// the three skills, or as a player who always gives his lowest legal card
// or always his highest (any trump above every other suit). The computer
// does not know how the people at the table play, so it weighs each card
// against all five.
enum class Opponents { kBeginner, kIntermediate, kExpert, kLowest, kHighest };
constexpr Opponents kOpponentModels[] = {Opponents::kBeginner, Opponents::kIntermediate,
                                         Opponents::kExpert, Opponents::kLowest,
                                         Opponents::kHighest};

// A card's rank among all cards of the hand: trumps above the rest.
int32_t Strength(const PinochleTable& t, Card c) {
  return TrickOrder(c) + (c.Suit() == t.trumpSuit ? kTopOrder : 0);
}

int32_t ExtremeLegal(const PinochleTable& t, int32_t player, bool highest) {
  const PinochleSeat& s = t.Seat(player);
  int32_t pick = -1;
  for (int32_t k = 0; k < s.HandSize(); ++k) {
    if (!IsLegalPlay(t, player, k)) continue;
    const int32_t strength = Strength(t, s.hand.At(k)),
                  best = pick < 0 ? 0 : Strength(t, s.hand.At(pick));
    if (pick < 0 || (highest ? strength > best : strength < best)) pick = k;
  }
  return pick;
}

// The player's side's hand score, as the hand's end counts it (meld only
// with trick points, a bidding side below its bid set), against the mean
// of the other sides', once everybody has played the hand out: his side
// by the rules, the others as the model plays them.
int32_t PlayOutAgainst(PinochleTable t, int32_t player, Opponents model) {
  for (int32_t p = 0; p < t.Players(); ++p)
    if (!ArePartners(t, p, player) && model <= Opponents::kExpert)
      t.Seat(p).skill = static_cast<int16_t>(model);
  for (int32_t guard = 0; guard < 4 * kMaxHandCards && !IsHandOver(t); ++guard) {
    if (IsTrickComplete(t)) {
      CompleteTrick(t);
      continue;
    }
    const int32_t p = FindNextActor(t);
    if (t.Seat(p).HandSize() == 0) break;
    const bool ruled = ArePartners(t, p, player) || model <= Opponents::kExpert;
    PlayCard(t, p, ruled ? LegalByRules(t, p) : ExtremeLegal(t, p, model == Opponents::kHighest));
  }
  ScoreHand(t);
  // Partners carry the same hand score, so each side counts once.
  int32_t others = 0, count = 0;
  for (int32_t p = 0; p < t.Players(); ++p)
    if (!ArePartners(t, p, player) && Partner(t, p) >= p) {
      others += t.Seat(p).handScore;
      ++count;
    }
  return count * t.Seat(player).handScore - others;
}

// What the hand brings the player's side after he plays the card at
// `index`, summed over the ways the others may play on.
int32_t PlayOut(const PinochleTable& start, int32_t player, int32_t index) {
  PinochleTable t = start;
  PlayCard(t, player, index);
  int32_t total = 0;
  for (Opponents model : kOpponentModels) total += PlayOutAgainst(t, player, model);
  return total;
}

}  // namespace

// The expert of the four-handed types weighs its legal cards by playing
// the hand out after each (it reads every hand, as its inferences do)
// against the ways the others may play, and keeps the rules' card unless
// another does better.
int32_t PinochleAI::ChoosePlay(const PinochleTable& t, int32_t player) {
  const int32_t ruled = ChooseByRules(t, player);
  const PinochleSeat& s = t.Seat(player);
  if (s.skill < 2 || t.gameType == kTwoHand || s.HandSize() <= 1) return ruled;
  const int32_t base = IsLegalPlay(t, player, ruled) ? ruled : LegalByRules(t, player);
  int32_t best = base;
  int32_t bestValue = PlayOut(t, player, base);
  for (int32_t i = 0; i < s.HandSize(); ++i) {
    if (i == base || !IsLegalPlay(t, player, i) || (i > 0 && s.hand.At(i) == s.hand.At(i - 1))) continue;
    const int32_t value = PlayOut(t, player, i);
    if (value > bestValue) {
      best = i;
      bestValue = value;
    }
  }
  return best == base ? ruled : best;
}
