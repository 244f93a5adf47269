// Every card after the opening lead: the card play over the search position
// (BridgeCardChooser), its look-ahead sized by the player's strength, drawing
// from the game's deal generator, within the decision's time budget.
#include "bridge/ai/BridgeGamePlay.h"
#include "bridge/ai/BridgePlayerAI.h"

BridgeCard BridgePlayerAI::ChooseCard(const BridgePlayState& play, const BridgeAuction& auction,
                                      const BridgeRubber& scoring, BridgePlayerAI& player) {
  bridgeplay::GameRandomStream random;
  return bridgeplay::ChooseGameCard(play, auction, scoring, player, random,
                                    bridgeplay::DefaultCardChoiceSetup(skill.GetStrength()));
}
