// The solitaire room with one of the table-driven games 110-119 on it: the
// Klondike room world with another game chosen, a deck stacked so that the
// deal hands out named cards in a named order, and helpers that place
// cards, click them and set the game's options.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/List.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/klondike_world.h"

namespace soltest {

// The cards the stacked deal hands out first, in dealing order (empty: the
// shuffle stands).
inline std::vector<CardId>& DealOrder() {
  static std::vector<CardId> order;
  return order;
}

// The deal takes the deck from its last index down: the named cards go to
// indices 51, 50, ...; the others keep their order below them.
inline void ArrangeDealOrder(Solitaire_Deck& deck, const std::vector<CardId>& order) {
  std::vector<SolCard*> rest;
  for (int32_t i = 0; i < deck.Size(); ++i) rest.push_back(deck.SolCardAt(i));
  std::vector<SolCard*> named;
  for (const CardId& id : order) {
    bool found = false;
    for (SolCard*& card : rest) {
      if (card != nullptr && PlainRank(*card) == id.rank && card->GetSuit() == id.suit) {
        named.push_back(card);
        card = nullptr;
        found = true;
        break;
      }
    }
    if (!found) ADD_FAILURE() << "card named twice: " << id.rank << "/" << id.suit;
  }
  deck.RemoveAll();
  for (SolCard* card : rest) {
    if (card != nullptr) deck.AddToEnd(card);
  }
  for (auto it = named.rbegin(); it != named.rend(); ++it) deck.AddToEnd(*it);
}

// The framework's shuffle from a new deck's order (descending codes) and
// seed 1: deck index i then holds the i-th code of SeedOneCodes().
inline void SeedOneShuffle(Solitaire_Deck& deck) { deck.ShuffleWithSeed(1); }

// The named deal order when a test gives one, else the seed-1 deal: a
// test never plays a deal made from the clock.
inline void DealOrderShuffle(Solitaire_Deck& deck) {
  if (!DealOrder().empty())
    ArrangeDealOrder(deck, DealOrder());
  else
    SeedOneShuffle(deck);
}

// The pinned deck order of seed 1 (the shuffle's own golden test pins the
// same string): the card code at each deck index.
inline std::vector<int32_t> SeedOneCodes() {
  const std::string text =
      "2b2c1a0c25091d183108352d0417020332293c1906360a0d1b3a27242a283816143339340b3d221c3b0715"
      "052101121137261323";
  std::vector<int32_t> codes;
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    codes.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
  return codes;
}

class PileGameWorld : public KlondikeWorld {
 protected:
  void TearDown() override {
    DealOrder().clear();
    KlondikeWorld::TearDown();
  }
  // The game the room builds; the deck stacked by DealOrder().
  void UseGame(int32_t number) {
    RoomSol::SetGameNumber(number);
    Solitaire_Game::SetShuffleHook(&DealOrderShuffle);
    DealOrder().clear();
  }
  Solitaire_Game* G() const { return CurrentSolGame(); }
  SolHand* Pile(int32_t i) const { return G() != nullptr ? G()->GetPile(i) : nullptr; }
  // Option n of the chosen game on in the profile (all others off when
  // `only`).
  void SetOption(int32_t n, bool only = false) {
    uint8_t block[404] = {};
    GetProfileGameBlock(0, game->profile, block, sizeof block);
    const size_t at = static_cast<size_t>(4 * (RoomSol::GetGameNumber() - 100) + 3);
    if (only) block[at] = 0;
    block[at] |= static_cast<uint8_t>(1u << n);
    SetProfileGameBlock(0, game->profile, block, sizeof block);
  }
  void ClearOptions() {
    uint8_t block[404] = {};
    GetProfileGameBlock(0, game->profile, block, sizeof block);
    block[4 * (RoomSol::GetGameNumber() - 100) + 3] = 0;
    SetProfileGameBlock(0, game->profile, block, sizeof block);
  }
  SolCard* Find(CardId id) const {
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (PlainRank(*c) == id.rank && c->GetSuit() == id.suit) return c;
    }
    return nullptr;
  }
  // A card of that rank and suit that lies on no pile, laid face up on the
  // pile as a deal would.
  SolCard* Lay(CardId id, int32_t pile) {
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (PlainRank(*c) != id.rank || c->GetSuit() != id.suit || c->GetPile() != nullptr) continue;
      G()->dealing = 1;
      Pile(pile)->AddCard(c);
      c->SetPosition(Pile(pile)->GetNextX(), Pile(pile)->GetNextY());
      if (Pile(pile)->GetSpread()) Pile(pile)->StepForward();
      G()->dealing = 0;
      c->ShowFace();
      return c;
    }
    ADD_FAILURE() << "no free card " << id.rank << "/" << id.suit;
    return nullptr;
  }
  // Moves a card onto a pile as a deal would (no history), face up.
  SolCard* Put(CardId id, int32_t pile) {
    SolCard* card = Find(id);
    EXPECT_NE(card, nullptr);
    if (card == nullptr) return nullptr;
    SolHand* from = card->GetPile();
    G()->dealing = 1;
    if (from != nullptr) from->RemoveCard(card);
    Pile(pile)->AddCard(card);
    card->SetPosition(Pile(pile)->GetNextX(), Pile(pile)->GetNextY());
    if (Pile(pile)->GetSpread()) Pile(pile)->StepForward();
    G()->dealing = 0;
    card->ShowFace();
    return card;
  }
  // Empties every pile; the cards leave the table (hidden, so that no
  // clicks land on them).
  void ClearTable() {
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      Pile(i)->Empty();
      Pile(i)->ResetForDeal();
    }
    for (int32_t i = 0; i < G()->deck->Size(); ++i) G()->deck->SolCardAt(i)->Hide();
    G()->foundationCount = 0;
  }
  // A left click on the card, 10, 5 px into it.
  void Click(SolCard* card) {
    ASSERT_NE(card, nullptr);
    Press(card->GetX() + 10, card->GetY() + 5);
    Release(card->GetX() + 10, card->GetY() + 5);
    RunUntilIdle(600);
  }
  // Every pile's cards (code and face), bottom first.
  std::vector<std::vector<int32_t>> TableCodes() const {
    std::vector<std::vector<int32_t>> table;
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      std::vector<int32_t> pile;
      for (int32_t j = 0; j < Pile(i)->Size(); ++j)
        pile.push_back(Pile(i)->CardAt(j)->GetCode() * 2 + Pile(i)->CardAt(j)->IsFaceUp());
      table.push_back(pile);
    }
    return table;
  }
  // Saves the table, lets `change` alter it, restores the saved record and
  // expects the saved table back, with the record accepted by its check.
  template <typename Change>
  void ExpectSaveRestoreKeepsTable(Change change) {
    G()->WriteSaveRecord();
    const auto size = static_cast<size_t>(G()->GetSaveRecordSize());
    std::vector<uint8_t> saved(G()->GetSaveRecord(), G()->GetSaveRecord() + size);
    const auto before = TableCodes();
    const int32_t count = G()->foundationCount;
    EXPECT_EQ(SolSaveRecord::CheckFor(*G(), saved.data(), saved.size()),
              SolSaveRecord::Error::kNone);
    change();
    std::copy(saved.begin(), saved.end(), G()->GetSaveRecord());
    G()->ReadSaveRecord();
    RunUntilIdle(60);
    EXPECT_EQ(TableCodes(), before);
    EXPECT_EQ(G()->foundationCount, count);
    EXPECT_EQ(G()->deck->moveCounter, 0);
  }
  // Resources the room asked for that the archives lack, as "type/number".
  std::vector<std::string> MissingResources() {
    std::vector<std::string> missing;
    List& cache = app->resourceManager->Cache();
    for (Object* item = cache.First(); item; item = cache.Next()) {
      auto* node = static_cast<ResourceNode*>(item);
      if (!node->resource || !node->resource->GetData() || node->resource->GetSize() <= 0)
        missing.push_back(std::to_string(node->type) + "/" + std::to_string(node->number));
    }
    return missing;
  }
  // Codes of a pile's cards, bottom first.
  std::vector<int32_t> Codes(int32_t pile) const {
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < Pile(pile)->Size(); ++i)
      codes.push_back(Pile(pile)->CardAt(i)->GetCode());
    return codes;
  }
};

}  // namespace soltest
