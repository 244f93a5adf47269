// Klondike played in the real solitaire room on the headless backend: the
// shell's world with the solitaire room installed, a stacked deal laid out
// through the framework's shuffle hook, and the mouse driven through the
// backend's message queue.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/kiv/kivScript.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolitaireRooms.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"
#include "solitaire/games/Klondike.h"
#include "tests/shell/ShellWorld.h"
#include "tests/solitaire/solitaire_world.h"

namespace soltest {

// A Klondike deal: each column bottom to top, then the stock in the order
// its cards are turned. Cards not named fill the other places.
struct KlondikeLayout {
  std::array<std::vector<CardId>, 7> columns;
  std::vector<CardId> stock;
};

// The deck indices the deal gives column c, bottom first: the deal takes
// cards from index 51 down, to columns 0-6, then 1-6, ..., then 6.
inline std::array<std::vector<int32_t>, 7> DealSlots() {
  std::array<std::vector<int32_t>, 7> slots;
  int32_t index = 51;
  for (int32_t start = 0; start < 7; ++start) {
    for (int32_t c = start; c < 7; ++c) slots[static_cast<size_t>(c)].push_back(index--);
  }
  return slots;
}

// Reorders the deck so that the deal lays out `layout`.
inline void ArrangeDeck(Solitaire_Deck& deck, const KlondikeLayout& layout) {
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < deck.Size(); ++i) cards.push_back(deck.SolCardAt(i));
  std::vector<SolCard*> slots(cards.size(), nullptr);
  auto take = [&cards](CardId id) -> SolCard* {
    for (SolCard*& card : cards) {
      if (card != nullptr && PlainRank(*card) == id.rank && card->GetSuit() == id.suit) {
        SolCard* found = card;
        card = nullptr;
        return found;
      }
    }
    ADD_FAILURE() << "card named twice: " << id.rank << "/" << id.suit;
    return nullptr;
  };
  const auto columnSlots = DealSlots();
  for (size_t c = 0; c < 7; ++c) {
    for (size_t k = 0; k < layout.columns[c].size() && k < columnSlots[c].size(); ++k)
      slots[static_cast<size_t>(columnSlots[c][k])] = take(layout.columns[c][k]);
  }
  for (size_t j = 0; j < layout.stock.size() && j < 24; ++j) slots[23 - j] = take(layout.stock[j]);
  size_t next = 0;
  for (SolCard*& slot : slots) {
    if (slot != nullptr) continue;
    while (next < cards.size() && cards[next] == nullptr) ++next;
    if (next < cards.size()) slot = cards[next++];
  }
  deck.RemoveAll();
  for (SolCard* card : slots) deck.AddToEnd(card);
}

// The layout the shuffle hook applies (empty: the shuffle stands).
inline KlondikeLayout& StackedLayout() {
  static KlondikeLayout layout;
  return layout;
}
inline bool& UseStackedLayout() {
  static bool use = false;
  return use;
}
inline void StackedShuffle(Solitaire_Deck& deck) {
  if (UseStackedLayout()) ArrangeDeck(deck, StackedLayout());
}

// A deal won by sending every card home: each column holds one suit with
// its lowest card on top, and the stock turns its cards three at a time in
// the order the foundations want them.
inline KlondikeLayout WinningLayout() {
  KlondikeLayout l;
  auto run = [](int32_t suit, int32_t high, int32_t low) {
    std::vector<CardId> cards;
    for (int32_t r = high; r >= low; --r) cards.push_back({r, suit});
    return cards;
  };
  l.columns[0] = run(kDiamonds, 6, 6);
  l.columns[1] = run(kHearts, 8, 7);
  l.columns[2] = run(kSpades, 10, 8);
  l.columns[3] = run(kClubs, 4, 1);
  l.columns[4] = run(kDiamonds, 5, 1);
  l.columns[5] = run(kHearts, 6, 1);
  l.columns[6] = run(kSpades, 7, 1);
  // Each three are turned first to last, the last landing on top.
  l.stock = {{7, kClubs},    {6, kClubs},    {5, kClubs},     {10, kClubs},    {9, kClubs},
             {8, kClubs},    {13, kClubs},   {12, kClubs},    {11, kClubs},    {9, kDiamonds},
             {8, kDiamonds}, {7, kDiamonds}, {12, kDiamonds}, {11, kDiamonds}, {10, kDiamonds},
             {11, kHearts},  {10, kHearts},  {9, kHearts},    {13, kSpades},   {12, kSpades},
             {11, kSpades},  {13, kHearts},  {12, kHearts},   {13, kDiamonds}};
  return l;
}

// The order in which WinningLayout's columns go home: clubs, diamonds,
// hearts and spades up to their column tops, then the short columns.
inline std::vector<std::pair<int32_t, int32_t>> WinningColumnOrder() {
  // (column, cards to send home from it)
  return {{3, 4}, {4, 5}, {5, 6}, {6, 7}, {0, 1}, {1, 2}, {2, 3}};
}

class KlondikeWorld : public SolitaireWorld {
 protected:
  void SetUp() override {
    SolitaireWorld::SetUp();
    InstallSolitaireRooms();
    RoomSol::SetGameNumber(Klondike::kNumber);
    Solitaire_Game::SetShuffleHook(&StackedShuffle);
    UseStackedLayout() = false;
    game->profile.gameSpeed = 0;
  }
  void TearDown() override {
    Solitaire_Game::SetShuffleHook(nullptr);
    UseStackedLayout() = false;
    SolitaireWorld::TearDown();
    SetRoomMaker(kRoomSolitaire, nullptr);
    RoomSol::SetGameNumber(-1);
  }
  void Stack(const KlondikeLayout& layout) {
    StackedLayout() = layout;
    UseStackedLayout() = true;
  }
  Klondike* K() const { return dynamic_cast<Klondike*>(CurrentSolGame()); }
  SolHand* P(int32_t i) const { return K() != nullptr ? K()->GetPile(i) : nullptr; }
};

}  // namespace soltest
