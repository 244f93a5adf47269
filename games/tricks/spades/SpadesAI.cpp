/*
 * Turns the state of the Spades table into one decision for one seat, a bid or a card. Each
 * decision starts by pointing the shared ctx, t and random at the deciding seat, and the other
 * methods read those. Bidding tests Double Nil, then Nil, then counts likely tricks. Play runs in
 * a fixed order: marks are planned first, the number of sure spade winners then feeds the choice
 * whether to win the trick, and that answer selects a card by leading, following or discarding.
 * Below expert skill, beliefs and counts draw random numbers, so even the order of the tests
 * affects a seeded run.
 */
#include "games/tricks/spades/SpadesAI.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/Random.h"
#include "games/tricks/spades/SpadesRules.h"

namespace {

using trick::kAce;
using trick::kSpades;
using Table = TrickTableState<SpadesSeat>;

bool IsSideSuit(int32_t suit) { return suit >= trick::kDiamonds && suit <= trick::kHearts; }

// Whether a card r on the table beats a candidate c when `led` was led.
bool Beats(Card r, Card c, int32_t led) {
  if (r.Suit() == c.Suit()) return r.Rank() > c.Rank();
  if (r.Suit() == kSpades) return true;
  if (c.Suit() == kSpades) return false;
  return r.Suit() == led;
}

// Every spade from `rank` up to the ace is in the hand.
bool HoldsSpadesFrom(const CardList& hand, int32_t rank) {
  // The range has kAce - rank + 1 cards, so a king passes only with the ace beside it. A rank that
  // is not in the hand fails too.
  return CountSuitInRange(hand, kSpades, rank, kAce) == kAce - rank + 1;
}

bool Holds(const CardList& hand, int32_t rank, int32_t suit) {
  return !hand.FindCard(rank, suit).IsNull();
}

}  // namespace

// --- Focus and knowledge -----------------------------------------------------------

void SpadesAI::Focus(const SpadesTable& table, int32_t seat, Random& r) {
  // The table and the generator are borrowed, not owned, so both must outlive every call made
  // after this one.
  t = &table;
  random = &r;
  // A fresh Context also clears duck, so no holding back carries over from an earlier decision.
  ctx = Context();
  ctx.me = Table::Clamp(seat);
  ctx.lho = table.NextPlayer(ctx.me);
  ctx.partner = spades::PartnerOf(table, ctx.me);
  ctx.rho = spades::PartnerOf(table, ctx.lho);
  ctx.ownScore = spades::TeamScore(table, ctx.me);
  ctx.ownBags = spades::TeamBags(table, ctx.me);
  ctx.oppScore = spades::TeamScore(table, ctx.lho);
  ctx.oppBags = spades::TeamBags(table, ctx.lho);
  ctx.skill = std::clamp<int16_t>(table.seats[ctx.me].skill, kBeginner, kExpert);
  marks.fill(kNotPlanned);
}

const SpadesSeat& SpadesAI::Seat(int32_t seat) const { return t->seats[Table::Clamp(seat)]; }

const CardList& SpadesAI::Hand() const { return Seat(ctx.me).hand; }

int32_t SpadesAI::Trick() const { return t->trickNumber; }

int32_t SpadesAI::PlayedOfSuit(int32_t suit) const { return CountSuit(t->pile, suit); }

// Only the pile is consulted, so a higher card in my own hand counts as unplayed as well.
int32_t SpadesAI::UnplayedAbove(Card card) const {
  int32_t n = 0;
  for (int32_t r = card.Rank() + 1; r <= kAce; ++r)
    if (!t->pile.Contains(Card::Of(r, card.Suit()))) ++n;
  return n;
}

bool SpadesAI::HasPlayed(int32_t seat) const { return !Seat(seat).played.IsNull(); }

bool SpadesAI::IsWinning(int32_t seat) const { return spades::TrickWinner(*t) == seat; }

bool SpadesAI::IsLeader() const { return t->leader == ctx.me; }

int32_t SpadesAI::LedSuit() const { return t->LedCard().Suit(); }

// Shifts a draw so that it centres on zero: with draws of 0 to 6, a spread of 7 gives 3 down to
// -3. An expert gets 0 and uses up no random number.
int32_t SpadesAI::Noise(int32_t beginnerSpread, int32_t intermediateSpread) {
  if (ctx.skill == kBeginner)
    return beginnerSpread / 2 - static_cast<int32_t>(random->Next(beginnerSpread));
  if (ctx.skill == kIntermediate)
    return intermediateSpread / 2 - static_cast<int32_t>(random->Next(intermediateSpread));
  return 0;
}

// A beginner tosses a coin on every call and an intermediate on about one call in four, so two
// calls about the same seat and suit can disagree within one decision.
bool SpadesAI::V(int32_t seat, int32_t suit) {
  if (ctx.skill == kBeginner || (ctx.skill == kIntermediate && random->Next(4) == 0))
    return random->Next(2) != 0;
  return Seat(seat).IsVoid(suit) != 0;
}

bool SpadesAI::X(int32_t suit) {
  if (ctx.skill == kBeginner || (ctx.skill == kIntermediate && random->Next(4) == 0))
    return random->Next(2) == 0;
  // When the played cards and mine make up the whole suit, nobody else can hold one.
  return PlayedOfSuit(suit) + CountSuit(Hand(), suit) == trick::kRanksPerSuit;
}

// 1 means that no higher card is unplayed; a king whose ace is still out gives 1 + 1 = 2. The
// clamp keeps the noise from leaving the range 1 to 13.
int32_t SpadesAI::RankAmongUnplayed(Card card) {
  const int32_t b = 1 + UnplayedAbove(card) + Noise(7, 3);
  return std::clamp(b, 1, 13);
}

bool SpadesAI::TableBeats(Card card) const {
  const int32_t led = LedSuit();
  // My own seat is skipped and empty places are ignored, so a table without cards from the others
  // beats nothing.
  for (int32_t i = 0; i < trick::kSeatCount; ++i) {
    const Card r = t->seats[i].played;
    if (i != ctx.me && !r.IsNull() && Beats(r, card, led)) return true;
  }
  return false;
}

// Replays the trick in playing order as if my card lay at my seat. Seats yet to play are passed
// over, and -1 comes back when the leader has no card down.
int32_t SpadesAI::WinnerWith(Card card) const {
  auto cardOf = [&](int32_t seat) { return seat == ctx.me ? card : t->seats[seat].played; };
  const int32_t leader = Table::Clamp(t->leader);
  if (cardOf(leader).IsNull()) return -1;
  int32_t best = leader;
  int32_t seat = t->NextPlayer(leader);
  for (int32_t k = 1; k < trick::kSeatCount; ++k, seat = t->NextPlayer(seat)) {
    const Card c = cardOf(seat), b = cardOf(best);
    if (c.IsNull()) continue;
    // A card takes over by a higher rank in the suit that is winning, or as a spade over a side
    // suit; any other discard cannot win.
    if (c.Suit() == b.Suit() ? c.Rank() > b.Rank() : c.Suit() == kSpades) best = seat;
  }
  return best;
}

bool SpadesAI::LetsCleanNilOpponentWin(Card card) const {
  const int32_t w = WinnerWith(card);
  return (w == ctx.lho || w == ctx.rho) && Seat(w).HasCleanNil();
}

int32_t SpadesAI::BidValue(int32_t seat) const {
  const SpadesSeat& s = Seat(seat);
  // A seat that has not bid is taken as three tricks, so scores can be projected while bidding is
  // still under way.
  if (!s.HasBid()) return 30;
  const int32_t v = s.BidNil() ? 100 : 10 * s.bid;
  return s.doubleNil ? 2 * v : v;
}

int32_t SpadesAI::ShortestSideSuit() const {
  int32_t best = 0, fewest = trick::kRanksPerSuit + 1;
  for (int32_t s = trick::kDiamonds; s <= trick::kHearts; ++s) {
    const int32_t n = CountSuit(Hand(), s);
    if (n > 0 && n < fewest) {
      best = s;
      fewest = n;
    }
  }
  return best;
}

// --- Bidding -----------------------------------------------------------------------

int32_t SpadesAI::ChooseBid(const SpadesTable& table, int32_t seat, Random& r, int32_t* expert) {
  Focus(table, seat, r);
  // The expert estimate draws no random numbers, so computing it leaves the seeded course of the
  // real bid unchanged.
  const int32_t expertBid = EstimateBidExpert();
  const int32_t bid = EstimateBid();
  if (expert) *expert = expertBid;
  return bid;
}

bool SpadesAI::ShouldBidDoubleNil() const {
  const SpadesSeat& p = Seat(ctx.partner);
  if (!p.HasBid() || p.BidNil()) return false;
  // Both totals assume that all bids are made, with 30 standing in for my own. Opponents at 450
  // who bid 2 and 3 project to 500; we at 400 with a partner's 4 project to 470, which passes the
  // last test below if they have at most 8 bags.
  const int32_t b = ctx.oppScore + BidValue(ctx.lho) + BidValue(ctx.rho);
  const int32_t a = ctx.ownScore + 30 + BidValue(ctx.partner);
  if (ctx.skill == kBeginner) return b >= 2 * ctx.oppBags + 510 && a <= 2 * ctx.ownBags + 430;
  if (Seat(ctx.lho).BidNil() || Seat(ctx.rho).BidNil()) return false;
  const int32_t oppBids = Seat(ctx.lho).bid + Seat(ctx.rho).bid;
  return b >= 500 && oppBids <= 5 && ctx.oppBags <= 8 && a <= 480;
}

bool SpadesAI::ShouldBidNil() const {
  const CardList& hand = Hand();
  if (ctx.skill != kBeginner) {
    if (ctx.ownScore >= 450 && ctx.oppScore < 300) return false;
    if (Seat(ctx.partner).BidNil()) return false;
  }
  // Nil needs at most three spades, none above the ten, with a rank sum of at most 25: 10-9-6 just
  // passes and 10-9-7 does not.
  if (CountSuitInRange(hand, kSpades, trick::kJack, kAce) > 0 || CountSuit(hand, kSpades) > 3 ||
      hand.SumRanksOfSuit(kSpades) > 25)
    return false;
  for (int32_t s = trick::kDiamonds; s <= trick::kHearts; ++s) {
    int32_t need = 0;
    // A queen or higher needs three cards from 2 to 9 in its suit, to play while others take the
    // tricks.
    if (CountSuitInRange(hand, s, trick::kQueen, kAce) > 0) {
      if (CountSuitInRange(hand, s, 2, 9) < 3) return false;
      need = 3;
    }
    int32_t pairs = 0;
    // Each neighbouring pair from jack-queen to king-ace raises the low cards needed by two.
    // King-ace alone asks for 3 + 2 = 5, unless another suit, spades included, has at most one
    // card and so offers early discards.
    for (int32_t k = trick::kJack; k <= trick::kKing; ++k) {
      if (!Holds(hand, k, s) || !Holds(hand, k + 1, s)) continue;
      need += 2;
      ++pairs;
      int32_t shortSuits = 0;
      for (int32_t o = trick::kDiamonds; o <= kSpades; ++o)
        if (o != s && CountSuit(hand, o) <= 1) ++shortSuits;
      if (CountSuitInRange(hand, s, 2, 10) < need && shortSuits < pairs) return false;
    }
  }
  return true;
}

int32_t SpadesAI::EstimateBid() {
  if (ShouldBidDoubleNil()) return spades::kDoubleNilMark;
  if (ShouldBidNil()) return spades::kNil;
  const CardList& hand = Hand();
  const SpadesSeat &p = Seat(ctx.partner), &lho = Seat(ctx.lho), &rho = Seat(ctx.rho);
  auto made = [](const SpadesSeat& s) { return s.HasBid() ? s.bid : 0; };
  bool full = made(p) + made(lho) + made(rho) >= 13;
  const int32_t spades = CountSuit(hand, kSpades);
  // d counts expected tricks, e doubtful ones, f the spades already spoken for, and c the spades
  // in an unbroken run from the ace.
  int32_t d = 0, e = 0, f = 0, c = 0;
  for (Card card : hand) {
    const int32_t r = card.Rank();
    if (card.Suit() == kSpades) {
      const bool solid = HoldsSpadesFrom(hand, r);
      if (solid) ++c;
      if (r == kAce || solid) {
        ++d, ++f;
      } else if (r >= 10) {
        // 15 - r is the card itself plus one guard for each higher spade. A queen ties up three,
        // so it counts this way only if more than three spades are still free.
        if (spades - f > 15 - r) {
          ++d;
          f += 15 - r;
        } else if (full || spades < 4) {
          ++e;
        } else {
          ++d, ++f;
        }
      } else if (r >= 6 && spades >= 7) {
        ++d, ++f;
      }
      continue;
    }
    const int32_t n = CountSuit(hand, card.Suit());
    // A side ace is a trick at any length, a king with two to seven cards, and a queen with
    // exactly three. Other kings and queens are only doubtful.
    if (r == kAce)
      ++d;
    else if ((r == trick::kKing && n > 1 && n < 8) || (r == trick::kQueen && n > 2 && n < 4))
      ++d;
    else if (r == trick::kKing || r == trick::kQueen)
      ++e;
  }
  if (ctx.skill != kBeginner) {
    for (int32_t s = trick::kDiamonds; s <= trick::kHearts; ++s) {
      const int32_t n = CountSuit(hand, s);
      // Each expected ruff uses up a free spade. A void passes both tests and can add two, though
      // only one when the others' bids already reach 13.
      if (n <= 2 && !full && f < spades) ++d, ++f;
      if (n == 0 && f < spades) ++d, ++f;
    }
  }
  if (p.HasBid() && lho.HasBid() && rho.HasBid()) {
    const int32_t s = p.bid + lho.bid + rho.bid;
    // With few tricks claimed by the others, doubtful cards are added until they run out or 5 - s
    // is reached: s = 3 and e = 4 add 2.
    if (s <= 5) d += std::min(e, 5 - s);
    // The four bids should not pass 13 unless solid spades force it. With d = 7, c = 1 and s = 8,
    // the larger of (1 + 7) / 2 = 4 and 13 - 8 = 5 is bid.
    if (d + s > 13) d = c + s > 13 ? c : std::max((c + d) / 2, 13 - s);
  }
  const int32_t own = ctx.ownScore + (d == 0 ? 100 : 10 * d) + BidValue(ctx.partner);
  const int32_t opp = ctx.oppScore + BidValue(ctx.lho) + BidValue(ctx.rho);
  if (ctx.skill != kBeginner && d != 0 && p.HasBid() && own >= 510 && opp < 500) {
    // A winning score needs no overtricks.
    int32_t w = (own - 500) / 10;
    // The tricks taken off the bid may come in as bags, so the cut stops where the total would
    // pass 8. A projected 530 allows a cut of 3, but with 7 bags only 1.
    if (w + ctx.ownBags > 8) w = 8 - ctx.ownBags;
    if (w > 0) d -= w;
    d = std::max(d, 1);
  }
  if (p.HasBid() && p.bid + d > 13) d = std::max(13 - p.bid, 1);
  if (ctx.skill == kBeginner && random->Next(2) == 0) --d;
  // Applied after all the trimming, so the bid never drops to Nil here, and solid spades outweigh
  // the partner's limit.
  d = std::max({d, 1, c});
  return std::min(d, static_cast<int32_t>(spades::kHighestBid));
}

int32_t SpadesAI::EstimateBidExpert() const {
  // Weight of an uncertain trick. A Nil on the table raises it, and the partner's Nil, tested
  // last, takes precedence over an opponent's.
  double factor = 0.5;
  if (Seat(ctx.lho).BidNil() || Seat(ctx.rho).BidNil()) factor = 0.65;
  if (Seat(ctx.partner).BidNil()) factor = 0.75;
  if (ShouldBidDoubleNil()) return spades::kDoubleNilMark;
  if (ShouldBidNil()) return spades::kNil;
  const CardList& hand = Hand();
  int32_t tricks = 0, halves = 0, i = 0;
  for (Card card : hand) {
    const int32_t d = CountSuit(hand, card.Suit());
    const int32_t r = card.Rank();
    if (card.Suit() == kSpades) ++i;
    if (r == trick::kQueen && d == 3) ++halves;
    if (r == trick::kKing && (d == 2 || d == 3)) ++tricks;
    if (r == trick::kKing && d == 4) ++halves;
    if (r == kAce) {
      if (card.Suit() == kSpades || d <= 4)
        ++tricks;
      else if (d == 5)
        ++halves;
    }
  }
  // From the fourth spade on, each one counts as a long-suit trick.
  const int32_t longSpades = i >= 4 ? i - 3 : 0;
  int32_t ruffs = 0, ruffingSuits = 0;
  for (int32_t s = trick::kDiamonds; s <= trick::kHearts; ++s) {
    const int32_t n = CountSuit(hand, s);
    // Side-suit shortness is worth only what the spades can pay for: a void with two spades gives
    // one ruff, with three it gives two, and with four or more a further doubtful one.
    if (n == 0) {
      if (i == 1) ++ruffingSuits;
      if (i == 2) ruffs += 1;
      if (i == 3) ruffs += 2;
      if (i >= 4) ruffs += 2, ++ruffingSuits;
    } else if (n == 1) {
      if (i == 2) ++ruffs;
      if (i >= 3) ++ruffs, ++ruffingSuits;
    } else if (n == 2 && i >= 2) {
      ++ruffingSuits;
    }
  }
  int32_t result = 0;
  // The same spades cannot serve for both length and ruffs, so only the better plan counts. Five
  // spades and one void give length 2 against 2 + 0.5, so ruffs win; with one doubtful card the
  // bid is tricks + 2 + 1.
  if (longSpades >= ruffingSuits * factor + ruffs)
    result = tricks + longSpades + static_cast<int32_t>(halves * factor);
  else
    result = tricks + ruffs + static_cast<int32_t>((halves + ruffingSuits) * factor);
  return std::max(result, 1);
}

// --- The trick plan ----------------------------------------------------------------

void SpadesAI::RateCard(Card card) {
  int32_t v = 10;
  const CardList& hand = Hand();
  const int32_t s = card.Suit();
  if (s == kSpades) {
    // Spades matter to the plan only in a suit of six or more, where a queen rates 62; otherwise
    // they get the minimum.
    v = CountSuit(hand, kSpades) > 5 ? card.Rank() + 50 : 10;
  } else {
    const int32_t b = RankAmongUnplayed(card);
    // The top unplayed card of a suit starts at 90, the next at 80.
    v = 100 - 10 * b;
    // An opponent who may ruff costs more than a partner who may. The tests stop at the first true
    // one, so reordering them changes which random numbers are drawn.
    if (X(s) || V(ctx.lho, s) || V(ctx.rho, s))
      v -= 40;
    else if (V(ctx.partner, s))
      v -= 20;
    const int32_t c = std::clamp(PlayedOfSuit(s) + Noise(7, 3), 1, 13);
    if (c > 6) v += 5 * (6 - c);
    const int32_t n = CountSuit(hand, s);
    if (n > 5) v += 5 * (5 - n);
    // The suit is too short to wait until the higher cards have gone.
    if (n < b - 1) v -= 30;
  }
  // The floor of 10 keeps ratings apart from the plan marks 0 to 2, which share this array, and
  // inside the range PlanTricks scans.
  marks[card.code] = static_cast<int16_t>(std::max(v, 10));
}

int32_t SpadesAI::PlanTricks() {
  marks.fill(kNotPlanned);
  const CardList& hand = Hand();
  // gap counts higher spades held elsewhere that my own spades have not yet absorbed. With K-Q-J
  // and the ace out, the ace opens a gap, the king is spent on it, and queen and jack are sure.
  int32_t gap = 0, sure = 0;
  for (int32_t r = kAce; r >= trick::kTwo; --r) {
    const Card spade = Card::Of(r, kSpades);
    // A beginner does not skip played spades, so they still open gaps and fewer winners are
    // recognised.
    if (ctx.skill != kBeginner && t->pile.Contains(spade)) continue;
    if (!hand.Contains(spade)) {
      ++gap;
    } else if (gap == 0) {
      marks[spade.code] = kSureWinner;
      ++sure;
    } else {
      --gap;
    }
  }
  const SpadesSeat& me = Seat(ctx.me);
  int32_t needed = me.bid - me.tricks - sure;
  for (Card card : hand) {
    // RateCard overwrites marks, so rating ends at the first sure winner; cards listed after it
    // stay out of the plan.
    if (marks[card.code] == kSureWinner) break;
    RateCard(card);
  }
  // Takes the best ratings first, and on equal ratings the card later in the hand, until the bid
  // is covered. Nothing is planned when sure winners already suffice.
  for (int32_t rating = 100; rating >= 10 && needed > 0; --rating) {
    for (int32_t i = hand.Size() - 1; i >= 0 && needed > 0; --i) {
      const Card card = hand.At(i);
      if (marks[card.code] != rating) continue;
      marks[card.code] = kPlannedWinner;
      --needed;
    }
  }
  // Leftover ratings must go, because the card choosers compare marks with the three plan values.
  for (Card card : hand)
    if (marks[card.code] > kSureWinner) marks[card.code] = kNotPlanned;
  return sure;
}

// --- Whether to win the trick ------------------------------------------------------

bool SpadesAI::OpponentsThreaten(bool oppMade, bool oppCanMake, bool weMade, bool weCanMake) const {
  // A side's bids count only if they are made or can still be made.
  int32_t b = ctx.oppScore, a = ctx.ownScore;
  if (oppMade || oppCanMake) b += BidValue(ctx.lho) + BidValue(ctx.rho);
  if (weMade || weCanMake) a += BidValue(ctx.me) + BidValue(ctx.partner);
  return b > 500 && b > a;
}

bool SpadesAI::WantTrick(int32_t sure) {
  const SpadesSeat &me = Seat(ctx.me), &p = Seat(ctx.partner);
  const SpadesSeat &lho = Seat(ctx.lho), &rho = Seat(ctx.rho);
  const int32_t trick = Trick();
  // The partner's overtricks count towards my bid, unless the partner bid Nil.
  const int32_t extra = !p.BidNil() && p.tricks > p.bid ? p.tricks - p.bid : 0;
  bool result = sure + extra + me.tricks < me.bid;
  const int32_t h = lho.bid + rho.bid - lho.tricks - rho.tricks;
  const bool oppMade = h <= 0 && !lho.HasFailedNil() && !rho.HasFailedNil();
  // 14 - trick is the number of tricks left including this one, so on trick 9 up to five can still
  // be won.
  const bool oppCanMake = oppMade || h <= 14 - trick;
  const int32_t m = me.bid + p.bid - me.tricks - p.tricks;
  const bool weMade = m <= 0 && !me.HasFailedNil() && !p.HasFailedNil();
  const bool weCanMake = weMade || m <= 14 - trick;
  if (ctx.skill != kBeginner) {
    if (oppMade) result = result && weCanMake;
    if (OpponentsThreaten(oppMade, oppCanMake, weMade, weCanMake)) {
      // Let them take bags, or stop them making their bid.
      if (oppMade && ctx.oppBags + 14 - trick >= 10) result = false;
      if (!oppMade && h > (14 - trick) / 2) result = true;
    }
    const bool partnerWinning = HasPlayed(ctx.partner) && IsWinning(ctx.partner);
    if (!result && weCanMake && p.tricks < p.bid && !partnerWinning && m >= 13 - trick) {
      result = true;
      ctx.duck = true;
    }
    bool u = result && p.bid > p.tricks;
    if (result && trick >= 7 && me.bid > sure + me.tricks && !p.BidNil()) u = true;
    if (u && partnerWinning) {
      const Card pc = p.played;
      if (HasPlayed(ctx.lho) || (pc.Suit() == kSpades && pc.Rank() > 6) ||
          (pc.Suit() == kSpades && trick > 10) || RankAmongUnplayed(pc) <= 2) {
        result = false;
        ctx.duck = true;
      }
    }
    // Late in the hand, sure winners that cover everything we still need let me take over the
    // lead.
    if (!result && trick >= 8 && m != 0 && IsWinning(ctx.partner) && sure >= m) result = true;
    if (!result && p.HasCleanNil() && ctx.ownBags < 9) result = true;  // cover the partner
    if (result && !IsLeader() && !HasPlayed(ctx.partner) && HasPlayed(ctx.rho)) {
      // Let a Nil-bidding LHO be forced to win.
      const int32_t s = rho.played.Suit();
      if (CountSuit(Hand(), s) == 0 && !V(ctx.lho, s) && lho.HasCleanNil()) {
        result = false;
        ctx.duck = true;
      }
    }
    if (IsLeader() && m >= 13 - trick) result = true;
  }
  // Comes last so that my own Nil overrules every reason above to win.
  if (result && me.BidNil()) {
    result = false;
    ctx.duck = false;
  }
  return result;
}

bool SpadesAI::MayRuff(int32_t q, int32_t suit) {
  const SpadesSeat& s = Seat(q);
  if (HasPlayed(q)) return s.played.Suit() == kSpades;
  // A seat counts as no threat if it has its bid, or if at most two spades remain outside my hand:
  // 11 or more are played or mine.
  if (V(q, kSpades) || X(kSpades) || s.tricks >= s.bid ||
      PlayedOfSuit(kSpades) + CountSuit(Hand(), kSpades) >= 11)
    return false;
  return V(q, suit) || X(suit);
}

bool SpadesAI::RuffDanger(int32_t suit, bool deep) {
  if (suit == kSpades) return false;
  for (int32_t q : {ctx.lho, ctx.rho, ctx.partner})
    if (Seat(q).played.Suit() == kSpades) return true;
  if (!deep || ctx.skill == kBeginner) return false;
  return MayRuff(ctx.lho, suit) || MayRuff(ctx.partner, suit);
}

// --- Choosing the card -------------------------------------------------------------

Card SpadesAI::ChooseCard(const SpadesTable& table, int32_t seat, Random& r) {
  Focus(table, seat, r);
  // The plan must come first: it supplies the count for WantTrick and the marks for the choosers.
  const int32_t sure = PlanTricks();
  ctx.duck = false;
  const bool want = WantTrick(sure);
  if (IsLeader()) return ChooseLead(want);
  if (CountSuit(Hand(), LedSuit()) > 0) return ChooseFollow(want);
  return ChooseDiscard(want, sure);
}

Card SpadesAI::ChooseLead(bool want) {
  const CardList& hand = Hand();
  const int32_t n = hand.Size();
  const bool broken = spades::SpadesBroken(*t);
  const SpadesSeat& p = Seat(ctx.partner);
  auto mark = [this](Card c) { return marks[c.code]; };
  if (want) {
    if (ctx.skill != kBeginner && p.HasCleanNil()) {
      // Lead high over the partner's Nil.
      for (int32_t i = 0; i <= 9; ++i) {
        // Each pass of i allows one more unplayed higher card, so the strongest lead is found
        // first.
        for (int32_t k = n - 1; k >= 0; --k) {
          const Card c = hand.At(k);
          if (!spades::IsLegalPlay(*t, ctx.me, c, nullptr)) continue;
          if ((c.Suit() == kSpades && c.Rank() >= 10) || mark(c) == kSureWinner ||
              V(ctx.partner, c.Suit()) || UnplayedAbove(c) == i)
            return c;
        }
      }
    }
    for (int32_t k = n - 1; k >= 0; --k) {
      const Card c = hand.At(k);
      if (IsSideSuit(c.Suit()) && mark(c) == kPlannedWinner && RankAmongUnplayed(c) == 1) return c;
    }
    // Singletons go before doubletons, since emptying a suit opens it for ruffing. Among equals
    // the last suit in the loop wins.
    int32_t shortSuit = 0;
    for (int32_t s = trick::kDiamonds; s <= trick::kHearts; ++s)
      if (CountSuit(hand, s) == 1) shortSuit = s;
    for (int32_t s = trick::kDiamonds; s <= trick::kHearts && shortSuit == 0; ++s)
      if (CountSuit(hand, s) == 2) shortSuit = s;
    if (shortSuit != 0) return hand.NthLowestOfSuit(shortSuit, 1);
    // Looks for a card listed before a planned winner of the same suit, so the lead keeps that
    // winner in hand.
    int32_t f = 0;
    for (int32_t k = n - 1; k >= 0; --k) {
      const Card c = hand.At(k);
      if (mark(c) == kPlannedWinner)
        f = c.Suit();
      else if (c.Suit() == f && (broken || c.Suit() != kSpades))
        return c;
    }
    if (ctx.skill == kExpert && broken)
      for (int32_t k = n - 1; k >= 0; --k)
        if (hand.At(k).Suit() == kSpades && hand.At(k).Rank() < 10) return hand.At(k);
    if (ctx.skill != kBeginner) {
      const int32_t s = ShortestSideSuit();
      for (int32_t k = n - 1; k >= 0 && s != 0; --k)
        if (hand.At(k).Suit() == s && mark(hand.At(k)) == kNotPlanned) return hand.At(k);
    }
    for (int32_t k = n - 1; k >= 0; --k) {
      const Card c = hand.At(k);
      if (mark(c) == kNotPlanned && (c.Suit() != kSpades || broken)) return c;
    }
    return hand.At(0);
  }
  const SpadesSeat& me = Seat(ctx.me);
  if (me.BidNil() && Trick() == 1) {
    // The lowest side card, from the shorter suit on equal ranks.
    Card best;
    for (Card c : hand) {
      if (!IsSideSuit(c.Suit())) continue;
      if (best.IsNull() || c.Rank() < best.Rank() ||
          (c.Rank() == best.Rank() && CountSuit(hand, c.Suit()) < CountSuit(hand, best.Suit())))
        best = c;
    }
    if (!best.IsNull()) return best;
  }
  // Only useful while the partner still needs tricks and is believed to hold a spade.
  if (p.bid > p.tricks && !V(ctx.partner, kSpades)) {
    // A suit the partner can ruff.
    for (int32_t k = n - 1; k >= 0; --k) {
      const Card c = hand.At(k);
      if (IsSideSuit(c.Suit()) && (V(ctx.partner, c.Suit()) || X(c.Suit()))) return c;
    }
  }
  const SpadesSeat &lho = Seat(ctx.lho), &rho = Seat(ctx.rho);
  if (ctx.skill != kBeginner && p.tricks >= p.bid && lho.tricks >= lho.bid &&
      rho.tricks >= rho.bid) {
    // A card the opponents can beat in a suit one of them still follows
    // (spades only once they may be led).
    for (Card c : hand) {
      if (UnplayedAbove(c) == 0 || !spades::IsLegalPlay(*t, ctx.me, c, nullptr)) continue;
      if (!V(ctx.lho, c.Suit()) || !V(ctx.rho, c.Suit())) return c;
    }
  }
  if (ctx.skill != kBeginner) {
    const int32_t s = ShortestSideSuit();
    for (Card c : hand)
      if (s != 0 && c.Suit() == s && mark(c) == kNotPlanned) return c;
  }
  for (Card c : hand)
    if (IsSideSuit(c.Suit()) && mark(c) == kNotPlanned) return c;
  return hand.At(0);
}

Card SpadesAI::ChooseFollow(bool want) {
  const CardList& hand = Hand();
  const int32_t s = LedSuit();
  const bool last = HasPlayed(ctx.lho) && HasPlayed(ctx.rho);
  // first is the lowest card of the led suit; end becomes the one listed last in the hand.
  Card end, first = hand.NthLowestOfSuit(s, 1);
  for (int32_t k = hand.Size() - 1; k >= 0; --k) {
    const Card c = hand.At(k);
    if (c.Suit() != s) continue;
    if (end.IsNull()) end = c;
    if (last && LetsCleanNilOpponentWin(c)) return c;
  }
  const SpadesSeat& p = Seat(ctx.partner);
  const bool forced = p.HasCleanNil() && !Seat(ctx.me).HasCleanNil() && HasPlayed(ctx.partner) &&
                      IsWinning(ctx.partner);
  if (forced || want) {
    if (forced || !RuffDanger(s, true)) {
      if (RankAmongUnplayed(end) == 1) return end;
      for (int32_t k = hand.Size() - 1; k >= 0; --k) {
        const Card c = hand.At(k);
        if (c.Suit() == s && !TableBeats(c)) return c;
      }
    }
    for (Card c : hand)
      if (c.Suit() == s && marks[c.code] == kNotPlanned) return c;
    return first;
  }
  if (RuffDanger(s, false)) return ctx.duck ? first : end;
  if (ctx.duck) {
    for (Card c : hand)
      if (c.Suit() == s && TableBeats(c)) return c;
  } else {
    for (int32_t k = hand.Size() - 1; k >= 0; --k)
      if (hand.At(k).Suit() == s && TableBeats(hand.At(k))) return hand.At(k);
  }
  if (t->NextPlayer(ctx.me) == t->leader) return ctx.duck ? end : first;
  return first;
}

Card SpadesAI::ChooseDiscard(bool want, int32_t sure) {
  const CardList& hand = Hand();
  const int32_t n = hand.Size();
  const SpadesSeat &me = Seat(ctx.me), &p = Seat(ctx.partner);
  int32_t all = 0;
  for (const SpadesSeat& s : t->seats) all += s.bid;
  // Tricks the partnership still needs beyond my sure winners; zero or less frees spades for
  // discarding.
  const int32_t need = p.bid - p.tricks + me.bid - me.tricks - sure;
  auto mark = [this](Card c) { return marks[c.code]; };
  auto isSpade = [](Card c) { return c.Suit() == kSpades; };
  if (HasPlayed(ctx.lho) && HasPlayed(ctx.rho))
    for (Card c : hand)
      if (LetsCleanNilOpponentWin(c)) want = false;
  // Tested after the opponents' Nil, so rescuing the partner's takes precedence.
  if (p.HasCleanNil() && !me.HasCleanNil() && HasPlayed(ctx.partner) && IsWinning(ctx.partner))
    want = true;
  if (want) {
    if (ctx.skill != kBeginner && !HasPlayed(ctx.partner) && p.HasCleanNil())
      for (int32_t k = n - 1; k >= 0; --k)
        if (isSpade(hand.At(k)) && spades::IsLegalPlay(*t, ctx.me, hand.At(k), nullptr))
          return hand.At(k);
    if (CountSuit(hand, kSpades) <= (13 - PlayedOfSuit(kSpades)) / 2)
      for (Card c : hand)
        if (isSpade(c) && !TableBeats(c)) return c;
    for (int32_t k = n - 1; k >= 0; --k)
      if (isSpade(hand.At(k)) && !TableBeats(hand.At(k))) return hand.At(k);
    // No spade of mine can win here, so a losing one is thrown only when we need no more tricks,
    // or when bids are low and few are needed.
    if (need <= 0 || (all <= 9 && Trick() <= 9 && need <= 2))
      for (int32_t k = n - 1; k >= 0; --k) {
        const Card c = hand.At(k);
        if (isSpade(c) && mark(c) == kNotPlanned && TableBeats(c)) return c;
      }
    const int32_t s = ShortestSideSuit();
    for (int32_t k = n - 1; k >= 0 && s != 0; --k)
      if (hand.At(k).Suit() == s && mark(hand.At(k)) == kNotPlanned) return hand.At(k);
    for (Card c : hand)
      if (mark(c) == kNotPlanned) return c;
    return hand.At(0);
  }
  if (ctx.duck)
    for (Card c : hand)
      if (mark(c) == kNotPlanned && TableBeats(c)) return c;
  // The trick is unwanted, so cards that could win later ones go first: high spades, planned
  // winners, then other spades, each only if the table beats it.
  for (int32_t k = n - 1; k >= 0; --k) {
    const Card c = hand.At(k);
    if (isSpade(c) && c.Rank() >= 10 && TableBeats(c)) return c;
  }
  for (int32_t k = n - 1; k >= 0; --k)
    if (mark(hand.At(k)) == kPlannedWinner && TableBeats(hand.At(k))) return hand.At(k);
  for (int32_t k = n - 1; k >= 0; --k)
    if (isSpade(hand.At(k)) && TableBeats(hand.At(k))) return hand.At(k);
  auto highest = [&](auto&& accept) {
    Card best;
    for (int32_t k = n - 1; k >= 0; --k) {
      const Card c = hand.At(k);
      if (accept(c) && (best.IsNull() || c.Rank() > best.Rank())) best = c;
    }
    return best;
  };
  if (Card c = highest([&](Card c) { return TableBeats(c); }); !c.IsNull()) return c;
  if (Card c = hand.NthHighestOfSuit(kSpades, 1); !c.IsNull()) return c;
  return highest([](Card) { return true; });
}
