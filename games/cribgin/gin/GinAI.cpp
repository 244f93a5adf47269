/*
 * Chooses the current seat's move from the table state, with a random draw only for low cards
 * early on. ChooseMove picks the decision by phase: WantsDiscard settles both the upcard and the
 * draw, and PickDiscard tries gin, then a knock, then the lowest rated loose card. RateNeighbours
 * must run before RateDanger, because the first assigns keepRating and the second adds to it.
 */
#include "games/cribgin/gin/GinAI.h"

#include <algorithm>

namespace {

constexpr int32_t kVeryDangerous = 16;
constexpr int32_t kDangerCut = 20;
constexpr int32_t kDangerShare = 5;

// An impossible rank is simply not held, so callers can probe beside an ace or a king without a
// bounds check.
bool Holds(const CardList& list, int32_t rank, int32_t suit) {
  if (rank < 1 || rank > gin::kRanks) return false;
  return list.Contains(Card::Of(rank, suit));
}

int32_t CountRank(const CardList& list, int32_t rank) {
  int32_t n = 0;
  for (Card c : list)
    if (c.Rank() == rank) ++n;
  return n;
}

// A card in neither the hand nor the discard pile (a card that cannot
// exist counts as live).
bool IsLive(const GinTableState& t, const CardList& hand, int32_t rank, int32_t suit) {
  if (rank < 1 || rank > gin::kRanks) return true;
  return !Holds(hand, rank, suit) && !Holds(t.discard, rank, suit);
}

}  // namespace

GinMove GinAI::ChooseMove(const GinTableState& t) {
  switch (t.phase) {
    case gin::kUpcard:
      return WantsDiscard(t) ? gin::GetCardMove(false) : gin::PassMove();
    case gin::kDraw:
      return gin::GetCardMove(!WantsDiscard(t));
    case gin::kUpcardDiscard:
    case gin::kDiscard: {
      const GinDiscardChoice choice = PickDiscard(t);
      return gin::DiscardMove(choice.card, choice.knock);
    }
    default:
      return GinMove();
  }
}

bool GinAI::WantsDiscard(const GinTableState& t) {
  const GinSeat& me = t.Current();
  const Card u = t.DiscardTop();
  if (u.IsNull() || u == me.passedUpcard) return false;
  const int32_t r = u.Rank(), s = u.Suit();
  // The hand as it is now, never marks of an earlier analysis.
  const gin::MeldAnalysis a = gin::MeldAnalysis::Of(me.hand);
  int32_t partners = 0, unmeldedOfRank = 0;
  for (Card c : a.Cards()) {
    if (c.Rank() != r) continue;
    const int32_t id = a.MeldIdOf(c);
    // Id 0 is a loose card and ids above 100 are sets, so a card already used in a run is no
    // partner. Two partners and the offered card make a set.
    if (id == 0 || id > 100) ++partners;
    if (id == 0) ++unmeldedOfRank;
  }
  if (partners >= 2) return true;
  // A run through the card among the suit's cards outside sets.
  std::vector<int32_t> ranks{r};
  for (Card c : a.Cards())
    if (c.Suit() == s && a.MeldIdOf(c) <= 100) ranks.push_back(c.Rank());
  std::sort(ranks.begin(), ranks.end());
  // The window must include the offered rank: holding 5 and 6, a 7 gives 5, 6, 7 and is taken, but
  // a 2, 3, 4 already in the hand says nothing for a 9.
  for (size_t i = 2; i < ranks.size(); ++i)
    if (ranks[i - 1] == ranks[i - 2] + 1 && ranks[i] == ranks[i - 2] + 2 && ranks[i - 2] <= r &&
        r <= ranks[i])
      return true;
  if (t.turnCount <= 1) {
    // The bound is 3 for an ace, 2 for a two and 1 for a three. This returns either way, so the
    // knock test below is not reached.
    if (r <= 3) return random.Next(static_cast<uint32_t>(4 - r)) != 0;
    if (r <= 8) {
      if (unmeldedOfRank != 0) return true;
      for (int32_t d : {-1, 1}) {
        const Card n = Card::Of(r + d, s);
        if (Holds(me.hand, r + d, s) && !a.IsMelded(n)) return true;
      }
    }
  }
  // Estimates the deadwood after swapping the highest loose card for this one: 14 with a ten in
  // it, taking a 5, gives 14 + 5 - 10 = 9, enough for a limit of 9 or more. Up to 7, rank equals
  // points.
  if (r <= 7 && t.knockLimit >= a.deadwood + r - a.highestDeadwoodValue) return true;
  if (t.turnCount > 2) {
    const CardList loose = a.Deadwood();
    if (loose.Size() == 2 && CountRank(loose, r) >= 1 && CountRank(t.playedCards, r) <= 2) return true;
  }
  return false;
}

GinDiscardChoice GinAI::PickDiscard(const GinTableState& t) {
  const GinSeat& me = t.Current();
  const gin::MeldAnalysis a = gin::MeldAnalysis::Of(me.hand);
  GinDiscardChoice choice;
  // The hand is analysed again without the card, since throwing a melded card may leave others
  // loose.
  auto keepsGin = [&](Card c) {
    CardList rest = me.hand;
    rest.Remove(c);
    return gin::MeldAnalysis::Of(rest).deadwood == 0;
  };
  if (a.deadwood == 0) {
    // Gin: an optional card from the end first, so no meld breaks.
    const CardList& cards = a.Cards();
    // The first pass tries optional cards only, the second any card that keeps deadwood at zero.
    // If neither finds one, the ordinary choice below goes on.
    for (int32_t pass = 0; pass < 2 && choice.card.IsNull(); ++pass)
      for (int32_t i = cards.Size() - 1; i >= 0; --i) {
        const Card c = cards.At(i);
        if ((pass == 1 || a.IsOptional(c)) && keepsGin(c)) {
          choice.card = c;
          break;
        }
      }
    if (!choice.card.IsNull()) {
      choice.knock = choice.gin = true;
      return choice;
    }
  }
  // With deadwood 18 and a king as the highest loose card, 8 would remain, so a limit of 10 allows
  // the knock if KnockWouldStand agrees.
  if (!a.highestDeadwoodCard.IsNull() && t.knockLimit >= a.deadwood - a.highestDeadwoodValue &&
      gin::KnockWouldStand(t, t.current, a.highestDeadwoodCard)) {
    choice.card = a.highestDeadwoodCard;
    choice.knock = true;
    return choice;
  }
  std::vector<GinRating> ratings = RateCandidates(t, a);
  // No loose candidate is left to rate, so the last card in the analysis's order goes.
  if (ratings.empty()) {
    choice.card = a.Cards().At(a.Cards().Size() - 1);
    return choice;
  }
  choice.card = ChooseLowestRated(ratings, me.skill);
  return choice;
}

std::vector<GinRating> GinAI::RateCandidates(const GinTableState& t, const gin::MeldAnalysis& a) const {
  std::vector<GinRating> ratings;
  for (Card c : a.Cards())
    if (!a.IsMelded(c) && !a.IsLaidOff(c)) ratings.push_back({c, 0, 0});
  RateNeighbours(t, a, ratings);
  RateDanger(t, ratings);
  // Dangerous cards are dropped only when a candidate below the cut remains, so the list is never
  // emptied here.
  bool anySafe = false;
  for (const GinRating& g : ratings)
    if (g.dangerRating < kDangerCut) anySafe = true;
  if (anySafe)
    ratings.erase(std::remove_if(ratings.begin(), ratings.end(),
                                 [](const GinRating& g) { return g.dangerRating >= kDangerCut; }),
                  ratings.end());
  return ratings;
}

void GinAI::RateNeighbours(const GinTableState& t, const gin::MeldAnalysis& a,
                           std::vector<GinRating>& ratings) const {
  const GinSeat& me = t.Current();
  const CardList& hand = me.hand;
  // A melded card normally cannot help a neighbour, but with all four of its rank in the hand the
  // other three can still form a set.
  auto countsAsPartner = [&](int32_t rank, int32_t suit) {
    if (!Holds(hand, rank, suit)) return false;
    return !a.IsMelded(Card::Of(rank, suit)) || CountRank(hand, rank) == 4;
  };
  auto notDiscarded = [&](int32_t rank, int32_t suit) { return !Holds(t.discard, rank, suit); };
  int32_t sameRankCandidates[gin::kRanks + 1] = {};
  for (const GinRating& g : ratings) ++sameRankCandidates[g.card.Rank()];
  for (GinRating& g : ratings) {
    const int32_t b = g.card.Rank(), s = g.card.Suit();
    int32_t k = 0;
    // For a pair, counts the other two cards of the rank less those discarded: two sevens with a
    // third in the pile add 1.
    if (sameRankCandidates[b] == 2) k += 2 - CountRank(t.discard, b);
    // A 6 beside a usable 5 gains 1 if the 4 is not discarded and 1 if the 7 is not.
    if (b > 2 && countsAsPartner(b - 1, s)) {
      if (notDiscarded(b - 2, s)) ++k;
      if (b < gin::kKing && notDiscarded(b + 1, s)) ++k;
    }
    if (b < 12 && countsAsPartner(b + 1, s)) {
      if (notDiscarded(b + 2, s)) ++k;
      if (b > 1 && notDiscarded(b - 1, s)) ++k;
    }
    g.keepRating = k;
    // At skill 0 the later candidates keep a rating of 0 until RateDanger adds its share.
    if (me.skill == 0) return;
    if (b > 2 && countsAsPartner(b - 2, s) && notDiscarded(b - 1, s)) ++k;
    if (b < 12 && countsAsPartner(b + 2, s) && notDiscarded(b + 1, s)) ++k;
    if (b <= 3) k += 4 - b;
    const int32_t turns = t.turnCount;
    // High cards lose worth as turns pass: on turn 6 a nine changes by 4 - 6 = -2.
    if ((turns > 4 && b > 9) || (turns > 5 && b > 8) || (turns > 6 && b > 7) || (turns > 7 && b > 6))
      k += 4 - turns;
    g.keepRating = k;
  }
}

void GinAI::RateDanger(const GinTableState& t, std::vector<GinRating>& ratings) const {
  const CardList& hand = t.Current().hand;
  const CardList& seen = t.playedCards;
  for (GinRating& g : ratings) {
    const int32_t a = g.card.Rank(), s = g.card.Suit();
    const int32_t up = a != gin::kKing && IsLive(t, hand, a + 1, s) ? 1 : 0;
    const int32_t down = a != 1 && IsLive(t, hand, a - 1, s) ? 1 : 0;
    // Includes the candidate itself, so 1 means that none of the other three is in the hand or the
    // discard pile.
    const int32_t k = CountRank(hand, a) + CountRank(t.discard, a);
    int32_t f = up + down + (k == 1 ? 2 : 0) + (k == 2 ? 1 : 0) + (a < 4 ? 4 - a : 0);
    if (a > 7) --f;
    const int32_t seenOfRank = CountRank(seen, a);
    if (seenOfRank == 1 && seen.Size() < 10) f += k == 2 ? 2 : 4;
    // Sixteen alone stays under the cut of 20, but the neighbour terms below can still add to it.
    if (seenOfRank >= 2) f = kVeryDangerous;
    if (Holds(seen, a - 1, s)) {
      // A lone seen neighbour adds a little; with a second one the discard would complete a run,
      // as a 7 does for a seen 5 and 6.
      if (!Holds(seen, a - 2, s) && !Holds(seen, a + 1, s)) {
        if (IsLive(t, hand, a - 2, s)) f += 2;
        f += 2 * up;
      } else {
        f = kVeryDangerous;
      }
    }
    if (Holds(seen, a + 1, s)) {
      if (!Holds(seen, a + 2, s) && !Holds(seen, a - 1, s)) {
        if (IsLive(t, hand, a + 2, s)) f += 2;
        f += 2 * down;
      } else {
        f = kVeryDangerous;
      }
    }
    // Covers a gap: for a 7 with the 5 seen, adds 1, and 1 more if the 6 is live.
    if (f != kVeryDangerous) {
      if (Holds(seen, a - 2, s)) f += down + 1;
      if (Holds(seen, a + 2, s)) f += up + 1;
    }
    g.dangerRating = f;
    // Whole-number division: a danger of 4 adds nothing, 16 adds 3.
    g.keepRating += f / kDangerShare;
  }
}

// Ties above skill 0 go to the lower danger, then the higher rank: of an eight and a queen rated
// alike, the queen is thrown. An empty list gives a null card.
Card GinAI::ChooseLowestRated(const std::vector<GinRating>& ratings, int32_t skill) {
  const GinRating* best = nullptr;
  for (const GinRating& g : ratings) {
    if (!best || g.keepRating < best->keepRating) {
      best = &g;
      continue;
    }
    if (g.keepRating > best->keepRating || skill == 0) continue;
    if (g.dangerRating < best->dangerRating ||
        (g.dangerRating == best->dangerRating && g.card.Rank() > best->card.Rank()))
      best = &g;
  }
  return best ? best->card : Card();
}
