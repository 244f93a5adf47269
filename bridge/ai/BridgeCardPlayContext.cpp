/*
 * Builds the record of one card decision from the play and rates the held cards by rule.
 * BuildCardPlayContext has to come first, since the other steps read its role, hand and trump
 * suit. RateLegalCards then marks the legal cards, MakeEntries turns them into entries,
 * RateEntries scores those and PickBestEntry writes the scores back as ratings;
 * RateWithoutLookAhead runs these four in order. A rating of 3 means legal up to PickBestEntry and
 * chosen after it.
 */
#include "bridge/ai/BridgeCardPlayContext.h"

#include <cstdio>

#include "bridge/ai/BridgeCardFacts.h"

namespace bridgeplay {

namespace {

SuitMasks Union(const SuitMasks& a, const SuitMasks& b) {
  SuitMasks r;
  for (int32_t s = 0; s < kSuits; ++s) r[s] = static_cast<uint16_t>(a[s] | b[s]);
  return r;
}

void FillTrick(CardPlayContext& c, const BridgePlayPosition& play) {
  c.position = play.inTrick;
  const int32_t leader = play.Leader();
  // trickCards is in playing order but tricks is indexed by seat: with leader 3, the second card
  // comes from seat (3 + 1) & 3 = 0.
  for (int32_t i = 0; i < 3; ++i)
    c.trickCards[i] = i < c.position ? play.tricks[play.trick - 1][(leader + i) & 3] : kNoCard;
  if (c.position == 0) {
    c.winningCard = -1;
    c.ledSuit = -1;
    return;
  }
  c.winningCard = TrickWinnerIndex(c.trickCards.data(), c.position, c.trumpSuit);
  c.ledSuit = SuitOf(c.trickCards[0]);
}

}  // namespace

void BuildCardPlayContext(CardPlayContext& c, const BridgePlayPosition& play,
                          const BridgeDealFacts& deal) {
  c.play = &play;
  c.contractTricks = deal.contractLevel + 6;
  c.trumpSuit = play.trump;
  c.trickNumber = play.trick;
  c.seat = play.SeatOnTurn();
  for (int32_t r = 0; r < 4; ++r) c.roleSeat[r] = (deal.declarer + r) & 3;
  // The mask wraps round the table: declarer 3 and seat 0 give -3 & 3 = 1, the left defender.
  c.role = (c.seat - deal.declarer) & 3;
  // Has to follow the trump suit set above, which FillTrick needs to find the winning card.
  FillTrick(c, play);
  c.heldCount = ListHeldCards(play.held[c.seat], c.heldCards);
  for (int32_t r = 0; r < 4; ++r) {
    const int32_t seat = c.roleSeat[r];
    for (int32_t s = 0; s < kSuits; ++s) c.showedOut[r][s] = (play.showedOut[seat] >> s) & 1;
  }
  // Dummy's cards are visible, so an empty suit there counts as a void before dummy has failed to
  // follow.
  for (int32_t s = 0; s < kSuits; ++s)
    if (play.held[c.roleSeat[kDummy]][s] == 0) c.showedOut[kDummy][s] = 1;
  c.playedCards = play.played;
  c.ownCards = play.held[c.seat];
  c.partnerCards = play.held[c.roleSeat[c.role == kDummy ? kDeclarer : kDummy]];
  const SuitMasks seen = Union(Union(c.playedCards, c.ownCards), c.partnerCards);
  for (int32_t s = 0; s < kSuits; ++s)
    c.unseenCards[s] = static_cast<uint16_t>(kFullSuit & ~seen[s]);
  c.openingLead = play.tricks[0][play.leaders[0]];
  c.partnerFirstCard = play.tricks[0][PartnerSeat(c.seat)];
}

void ReadShownSuits(CardPlayContext& c) {
  for (int32_t s = 0; s < kSuits; ++s)
    for (int32_t r = 0; r < 4; ++r)
      c.shownSuits[s][r] = c.knowledge->HasShownSuit(s, c.roleSeat[r]);
}

void RateLegalCards(CardPlayContext& c) {
  for (int32_t i = 0; i < kTricks; ++i)
    c.ratings[i] = i < c.heldCount && c.play->IsLegal(c.heldCards[i]) ? 3 : -1;
}

// With four held cards and only indices 1 and 2 legal, a defender gets entries 2, 1, 2, 2 and
// dummy gets 1, 2. At least one card must be legal, or last stays -1 and is stored as an entry.
void MakeEntries(CardPlayContext& c) {
  c.legalCount = 0;
  int32_t last = -1;
  for (int32_t i = 0; i < c.heldCount; ++i)
    if (c.ratings[i] == 3) {
      ++c.legalCount;
      last = i;
    }
  c.entryCount = 0;
  int32_t previous = -1;
  for (int32_t i = 0; i < c.heldCount; ++i) {
    if (c.ratings[i] == 3) {
      previous = i;
      c.entries[c.entryCount++] = i;
    } else if (c.role != kDummy) {
      c.entries[c.entryCount++] = previous >= 0 ? previous : last;
    }
  }
}

void RateCardByRules(CardPlayContext& c, int32_t entry, uint8_t card) {
  const bool noTrump = c.trumpSuit == kNoTrump;
  switch (c.role) {
    case kLeftDefender:
      noTrump ? RateNoTrumpLeftDefenderCard(c, entry, card)
              : RateSuitLeftDefenderCard(c, entry, card);
      break;
    case kRightDefender:
      noTrump ? RateNoTrumpRightDefenderCard(c, entry, card)
              : RateSuitRightDefenderCard(c, entry, card);
      break;
    default:
      noTrump ? RateNoTrumpDeclarerCard(c, entry, card) : RateSuitDeclarerCard(c, entry, card);
      break;
  }
}

void RateEntries(CardPlayContext& c, BridgeRandomStream& random) {
  // Sets each score afresh to between 0 and -0.0000099, tiny beside rule weights such as 1/300, so
  // the draw decides only between near-equal scores.
  for (int32_t e = 0; e < c.entryCount; ++e)
    c.scores[e] = static_cast<double>(random.Draw() % 100) * -1e-7;
  for (int32_t e = 0; e < c.entryCount; ++e) {
    const uint8_t card = c.heldCards[c.entries[e]];
    if (c.log != nullptr) {
      char line[64];
      std::snprintf(line, sizeof line, "  entry %d card %s tie %+.7f\n", e, CardText(card),
                    c.scores[e]);
      c.log->append(line);
    }
    RateCardByRules(c, e, card);
  }
}

void PickBestEntry(CardPlayContext& c) {
  int32_t best = 0;
  // With <=, the later of two exactly equal entries wins.
  for (int32_t e = 1; e < c.entryCount; ++e)
    if (c.scores[best] <= c.scores[e]) best = e;
  for (int32_t e = 0; e < c.entryCount; ++e) {
    if (e == best) continue;
    const double gap = c.scores[best] - c.scores[e];
    // A gap of 0.05 rates 2, 0.2 rates 1 and 0.5 rates 0.
    c.ratings[c.entries[e]] = gap < 0.1 ? 2 : gap < 0.3 ? 1 : 0;
  }
  // Must come after the loop: the best card can own several entries, and its other ones have just
  // overwritten its rating with 2, 1 or 0.
  c.ratings[c.entries[best]] = 3;
}

uint8_t FirstChosenCard(const CardPlayContext& c) {
  for (int32_t i = 0; i < c.heldCount; ++i)
    if (c.ratings[i] == 3) return c.heldCards[i];
  return c.heldCount > 0 ? c.heldCards[0] : kNoCard;
}

uint8_t RateWithoutLookAhead(CardPlayContext& c, BridgeRandomStream& random) {
  if (c.heldCount == 1) {
    c.ratings[0] = 3;
    return c.heldCards[0];
  }
  RateLegalCards(c);
  MakeEntries(c);
  // Dummy's only legal card is already rated 3, so no random numbers are drawn for it.
  if (!(c.role == kDummy && c.legalCount == 1)) {
    RateEntries(c, random);
    PickBestEntry(c);
  }
  return FirstChosenCard(c);
}

}  // namespace bridgeplay
