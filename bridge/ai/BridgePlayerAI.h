// The computer Bridge player: the one object through which the game obtains
// a computer seat's decisions. The game builds a player on its stack for one
// decision, asks one question and destroys it; the player keeps nothing but
// its strength between questions. Calls come from the rule engine (calls do
// not depend on the strength), the opening lead from the lead rules, every
// later card from the card play, whose look-ahead the strength sizes.
//
// Every question takes the asking player itself as its last argument: the
// lead and card play put their auction questions (HasShownSuit, HasBidSuit,
// RateCall, RateLead) through it. Nothing here writes to the game's objects.
#pragma once
#include <cstdint>

#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgePlayState.h"
#include "bridge/game/BridgeRubber.h"
#include "bridge/game/BridgeTypes.h"

// The playing strength: 1 (weakest), 2 or 3 (strongest).
class BridgeAISkill {
 public:
  explicit BridgeAISkill(int32_t strength) : strength(strength) {}
  int32_t GetStrength() const { return strength; }

 private:
  int32_t strength;
};

class BridgePlayerAI {
 public:
  explicit BridgePlayerAI(BridgeAISkill skill) : skill(skill) {}
  virtual ~BridgePlayerAI() = default;

  // The call of the auction's next caller, whose 13 cards `hand` holds:
  // always legal in `auction`.
  virtual BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction,
                                const BridgeRubber& scoring, BridgePlayerAI& player) = 0;
  // The opening lead of the seat after the declarer of the finished auction:
  // a card the hand holds.
  virtual BridgeCard ChooseLead(const BridgeHand& hand, const BridgeAuction& auction,
                                const BridgeRubber& scoring, BridgePlayerAI& player) = 0;
  // 1 when a call of the seat shows the suit (conventions read by their
  // meaning), else 0.
  virtual int32_t HasShownSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) = 0;
  // 1 only when the seat showed the suit by a negative double or a direct
  // overcall.
  virtual int32_t HasBidSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) = 0;
  // The rating the rules leave on the call for that hand and auction: -1
  // illegal now, 0 not considered, 1 and 2 lesser candidates, 3 chosen.
  virtual int32_t RateCall(BridgeCall call, const BridgeHand& hand, const BridgeAuction& auction,
                           const BridgeRubber& scoring, BridgePlayerAI& player) = 0;
  // The lead rules' rating of the card: 3, 2, 1 or 0; -1 for a card the
  // hand does not hold.
  virtual int32_t RateLead(BridgeCard card, const BridgeHand& hand, const BridgeAuction& auction,
                           const BridgeRubber& scoring, BridgePlayerAI& player) = 0;

  // Every card after the opening lead, for the seat on turn in `play` (for
  // dummy, the declarer decides): a legal card. The same for every player.
  BridgeCard ChooseCard(const BridgePlayState& play, const BridgeAuction& auction,
                        const BridgeRubber& scoring, BridgePlayerAI& player);

  BridgeAISkill GetSkill() const { return skill; }

 protected:
  BridgeAISkill skill;
};

// Calls by the SAYC bidding rules, leads by the lead rules, and the two
// auction questions read by the same bidding system.
class BridgeSAYCPlayerAI : public BridgePlayerAI {
 public:
  explicit BridgeSAYCPlayerAI(BridgeAISkill skill) : BridgePlayerAI(skill) {}

  BridgeCall ChooseCall(const BridgeHand& hand, const BridgeAuction& auction,
                        const BridgeRubber& scoring, BridgePlayerAI& player) override;
  BridgeCard ChooseLead(const BridgeHand& hand, const BridgeAuction& auction,
                        const BridgeRubber& scoring, BridgePlayerAI& player) override;
  int32_t HasShownSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) override;
  int32_t HasBidSuit(const BridgeAuction& auction, BridgeSuit suit, BridgeSeat seat) override;
  int32_t RateCall(BridgeCall call, const BridgeHand& hand, const BridgeAuction& auction,
                   const BridgeRubber& scoring, BridgePlayerAI& player) override;
  int32_t RateLead(BridgeCard card, const BridgeHand& hand, const BridgeAuction& auction,
                   const BridgeRubber& scoring, BridgePlayerAI& player) override;
};
