/*
 * Picks the speaker and the speech situations for a moment of play and hands them back as a
 * Remark, leaving the table unchanged. The answers depend on the table as the caller left it, so
 * the moment of asking matters: the turn code asks for an effect's remark after the special card
 * has been applied. A default Remark means that nobody speaks.
 */
#include "games/family/crazyeights/CrazyTalk.h"

namespace crazy {

namespace {

// The range test comes first because kNoSeat (-1) and kRandomSeat (-2) would index outside the
// seats.
bool IsComputer(const Table& t, int32_t seat) {
  return seat >= 0 && seat < kSeats && t.seats[static_cast<size_t>(seat)].active &&
         !t.seats[static_cast<size_t>(seat)].person;
}

bool IsPerson(const Table& t, int32_t seat) {
  return seat >= 0 && seat < kSeats && t.seats[static_cast<size_t>(seat)].person;
}

Remark Say(int32_t seat, int32_t game, int32_t generic) { return Remark{seat, game, generic}; }

}  // namespace

Remark FirstPlayRemark(const Table& t, int32_t player) {
  return IsComputer(t, player) ? Say(player, -1, kGenFirstPlay) : Remark();
}

Remark GoneOutRemark(const Table& t) {
  const int32_t out = WentOutSeat(t);
  if (out == kNoSeat) return Remark();
  if (IsPerson(t, out)) return Say(NextPlayer(t, out), kGenLost, kGenNone);
  return Say(out, kGenWon, kGenNone);
}

Remark SuitRemark(int32_t player, int32_t suit) {
  // Indexed by suit number. The situations do not run in suit order, so they cannot be computed
  // from a base: suit 2, diamonds, gives 192, while suit 3, hearts, gives 190.
  static constexpr int32_t kBySuit[kSuits] = {kSitNamesSpades, kSitNamesClubs, kSitNamesDiamonds, kSitNamesHearts};
  if (suit < 0 || suit >= kSuits) return Remark();
  return Say(player, kBySuit[suit], kGenNone);
}

Remark PassRemark(const Table& t, int32_t player) {
  return IsComputer(t, player) ? Say(player, kSitPasses, kGenNone) : Remark();
}

Remark AfterSuitChosenRemark(const Table& t, int32_t player) {
  const int32_t next = NextPlayer(t, player);
  if (HasPlayableCard(t, t.seats[static_cast<size_t>(next)].hand)) return Say(kRandomSeat, -1, kGenOtherGoodPlay);
  return Say(next, -1, kGenOtherGoodPlay);
}

Remark EffectRemark(const Table& t, int32_t player, const PlayEffect& e) {
  const int32_t next = e.next;
  const bool playerComputer = IsComputer(t, player), nextComputer = IsComputer(t, next);
  switch (e.effect) {
    case Effect::kSkip:
      if (!playerComputer && nextComputer) return Say(next, kSitSkipped, kGenOtherGoodPlay);
      if (playerComputer && !nextComputer) return Say(player, kSitSkipsPerson, kGenGoodPlay);
      if (playerComputer && nextComputer) return Say(next, kSitSkipped, kGenNone);
      return Remark();
    case Effect::kQueen:
      if (nextComputer) return Say(next, kSitQueenOnComputer, kGenLostHighCard);
      if (playerComputer) return Say(player, kSitQueenOnPerson, kGenGoodPlay);
      return Remark();
    case Effect::kTwos: {
      const bool nextHoldsTwo = CountRank(t.seats[static_cast<size_t>(next)].hand, kTwo) > 0;
      // twosBefore picks the situation: 0 gives 140 (draw two) and 2 gives 142 (draw six). The
      // list ends at 143, hence the limit of 3. A next player who holds a two may answer with it,
      // so no complaint about drawing is made.
      if (nextComputer && !nextHoldsTwo && e.twosBefore <= 3)
        return Say(next, kSitTwoDraws + e.twosBefore, kGenLostHighCard);
      if (e.twosBefore <= 3 && playerComputer) return Say(player, kSitTwoPlayed, kGenGoodPlay);
      return Remark();
    }
    case Effect::kReverse: {
      if (playerComputer) return Say(player, kSitReverses, kGenNone);
      // e.next was taken before the king turned the play round, so the neighbour is looked up
      // again in the new direction.
      const int32_t newNext = NextPlayer(t, player);
      if (IsComputer(t, newNext)) return Say(newNext, -1, kGenOtherGoodPlay);
      return Remark();
    }
    case Effect::kNone:
      break;
  }
  return Remark();
}

Remark PlayRemark(const Table& t, int32_t player, Code card) {
  const int32_t next = NextPlayer(t, player);
  if (IsComputer(t, next) && IsPerson(t, player)) {
    if (t.StockCount() <= 0 && !HasPlayableCard(t, t.seats[static_cast<size_t>(next)].hand))
      return Say(next, -1, kGenOtherGoodPlay);
  } else if (RankOf(card) == kEight && t.seats[static_cast<size_t>(player)].hand.size() <= 4) {
    return Say(player, -1, kGenGoodPlay);
  }
  return Remark();
}

}  // namespace crazy
