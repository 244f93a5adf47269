// What the card games' pages of the Settings dialog share: the lock texts of
// their rules, the help of the rank order buttons and the hover test.
//
// Main thread only.
#pragma once
#include <cstdint>

class kivEvent;
class kivFeature;

namespace rulespage {

inline constexpr const char* kNetworkLock = "This setting is fixed for network play.";
inline constexpr const char* kGameLock =
    "This setting can only be changed at the start of a new game.";

// None (the cards stay as dealt), Ascending and Descending.
inline constexpr const char* kRankOrderHelp[3] = {
    "When this button is selected, the cards in your hand stay in the order they were dealt.",
    "When this button is selected, your hand is sorted in ascending order from left to right.",
    "When this button is selected, your hand is sorted in descending order from left to right.",
};

// A network session runs (its rules are fixed).
bool NetworkSession();
// A rule's help: its own text before a game, else why it is locked.
const char* RuleHelp(const char* text, bool preGame);
// The pointer is over the shown control.
bool Hit(kivFeature* f, const kivEvent& e);

}  // namespace rulespage
