/*
 * Picks the card for the seat on turn by narrowing and scoring candidates held in one
 * CardPlayContext. The context is built from the position, legal cards are rated and gathered into
 * entries, rules score the entries, and the look-ahead plays out sample deals before the best
 * entry is picked. The steps share that context, so their order matters. Forced cards return
 * early, before the random stream is handed on.
 */
#include "bridge/ai/BridgeCardChooser.h"

#include <cstdio>

namespace bridgeplay {

namespace {

void LogHeader(const CardPlayContext& c) {
  if (c.log == nullptr) return;
  char line[96];
  std::snprintf(line, sizeof line, "decision seat %d role %d trick %d position %d held %d\n",
                c.seat, c.role, c.trickNumber, c.position, c.heldCount);
  c.log->append(line);
}

void LogRatings(const CardPlayContext& c, const BridgeLookAhead& lookAhead, uint8_t choice) {
  if (c.log == nullptr) return;
  char line[96];
  std::snprintf(line, sizeof line, "  samples %d chosen %d played out %d\n",
                lookAhead.SampleCount(), lookAhead.ChosenCount(), lookAhead.PlayedOutCount());
  c.log->append(line);
  // An entry stores an index into heldCards, not a card, while scores run parallel to the entries
  // and ratings to the held cards.
  for (int32_t e = 0; e < c.entryCount; ++e) {
    std::snprintf(line, sizeof line, "  entry %d card %s score %+.6f\n", e,
                  CardText(c.heldCards[c.entries[e]]), c.scores[e]);
    c.log->append(line);
  }
  for (int32_t i = 0; i < c.heldCount; ++i) {
    std::snprintf(line, sizeof line, "  card %s rated %d\n", CardText(c.heldCards[i]),
                  c.ratings[i]);
    c.log->append(line);
  }
  std::snprintf(line, sizeof line, "  choice %s\n", CardText(choice));
  c.log->append(line);
}

}  // namespace

uint8_t ChooseCardInPlay(const BridgePlayPosition& play, const BridgeDealFacts& deal,
                         BridgeAuctionKnowledge& knowledge, BridgeRandomStream& random,
                         const BridgeCardChoiceSetup& setup) {
  CardPlayContext c;
  c.knowledge = &knowledge;
  c.log = setup.log;
  BuildCardPlayContext(c, play, deal);
  ReadShownSuits(c);
  // Logged ahead of the early returns, so a forced card still leaves a header but no ratings.
  LogHeader(c);
  if (c.heldCount == 1) return c.heldCards[0];
  RateLegalCards(c);
  MakeEntries(c);
  // One legal card (for any seat): nothing to weigh.
  if (c.legalCount == 1) return FirstChosenCard(c);
  RateEntries(c, random);
  BridgeLookAhead lookAhead(c, deal, random, setup.budget, LookAheadSizeFor(setup.skill));
  // The samples must be dealt before they can be played out, and both must precede PickBestEntry.
  lookAhead.DealSamples();
  lookAhead.PlayOutSamples(c);
  PickBestEntry(c);
  const uint8_t choice = FirstChosenCard(c);
  LogRatings(c, lookAhead, choice);
  return choice;
}

}  // namespace bridgeplay
