// The opening lead's rules: every suit of the leader's hand gets a value
// from its length, its honours and what the auction showed about it; the
// suits are graded against the best one (3 the best, then 2, 1 or 0 by the
// gap); one card of each graded suit is chosen by holding rules and
// carries the suit's grade. Against no trump and against a suit contract
// the values, the bounds of the grades and the card rules differ.
#pragma once
#include <array>
#include <cstdint>

#include "bridge/ai/BridgePlayPosition.h"

namespace bridgeplay {

// Roles of the lead's shown-suit table.
enum LeadRole : int32_t { kLeadDeclarer = 0, kLeader = 1, kLeadDummy = 2, kLeaderPartner = 3 };

struct LeadContext {
  SuitMasks hand{};                                    // the leader's 13 cards
  std::array<std::array<int32_t, 4>, 4> shownSuits{};  // [suit][LeadRole]
  // Suits the leader's partner showed by a direct overcall or a negative double.
  std::array<int32_t, 4> partnerBidSuits{};
  int32_t trumpSuit = kNoTrump;
};

struct LeadGrades {
  std::array<int32_t, 4> value{};  // -1000 for a suit not held
  std::array<int32_t, 4> grade{};
  std::array<uint8_t, 4> card{};  // the card led from each suit held
  int32_t best = 0;
};

LeadGrades GradeLeads(const LeadContext& c);
// 3, 2, 1 or 0 for a held card; -1 for a card the hand does not hold.
int32_t RateLeadCard(const LeadContext& c, uint8_t card);
// The card rated 3.
uint8_t ChooseLeadCard(const LeadContext& c);

// The suit's value and its lead card, for tests.
int32_t NoTrumpLeadValue(const LeadContext& c, int32_t suit);
int32_t SuitLeadValue(const LeadContext& c, int32_t suit);
uint8_t NoTrumpLeadCard(uint16_t holding, int32_t suit);
uint8_t SuitLeadCard(uint16_t holding, int32_t suit);

}  // namespace bridgeplay
