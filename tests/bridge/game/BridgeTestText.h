// Text forms of hands and auctions for the Bridge model tests.
#pragma once
#include <string>

#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgeTypes.h"

namespace bridge_test {

inline std::string RankText(BridgeRank rank) {
  static const char* const kNames[] = {"?", "2", "3", "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A"};
  return kNames[rank.GetValue() <= 13 ? rank.GetValue() : 0];
}

// "S A 8 4, H 5 4, D 10 7 4, C A K Q 7 5": suits spades to clubs, each
// from the ace down, whatever the order of the hand.
inline std::string HandText(const BridgeHand& hand) {
  std::string text;
  const char* const kSuits = "SHDC";
  for (int32_t s = 0; s < 4; ++s) {
    if (s > 0) text += ", ";
    text += kSuits[s];
    const BridgeSuit suit = BridgeSuit::FromSetIndex(s);
    for (uint8_t r = 13; r >= 1; --r) {
      if (hand.HasCard(BridgeCard(BridgeRank(r), suit))) text += " " + RankText(BridgeRank(r));
    }
  }
  return text;
}

// The hand's cards in array order: "D2 D7 C9 ...".
inline std::string OrderText(const BridgeHand& hand) {
  std::string text;
  for (int32_t i = 1; i <= hand.GetPlayedCount() + hand.GetHeldCount(); ++i) {
    const BridgeCard card = hand.GetCard(i);
    if (!text.empty()) text += " ";
    text += "CDHS"[card.GetSuit().GetValue() / 16 - 1];
    text += RankText(card.GetRank());
  }
  return text;
}

inline BridgeCard Card(const char* text) {
  const std::string s = text;
  const BridgeSuit suit = s[0] == 'S' ? BridgeSuit::Spades : s[0] == 'H' ? BridgeSuit::Hearts
                          : s[0] == 'D'                  ? BridgeSuit::Diamonds
                                                         : BridgeSuit::Clubs;
  const std::string r = s.substr(1);
  for (uint8_t rank = 1; rank <= 13; ++rank) {
    if (RankText(BridgeRank(rank)) == r) return BridgeCard(BridgeRank(rank), suit);
  }
  return BridgeCard();
}

// A hand of the listed cards ("SA HK ...").
inline BridgeHand HandOf(std::initializer_list<const char*> cards) {
  BridgeHand hand;
  for (const char* c : cards) hand.AddHeldCard(Card(c));
  return hand;
}

}  // namespace bridge_test
