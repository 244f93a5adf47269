// A small world for the solitaire tests: the object-engine test world with
// a current solitaire table whose callbacks the tests watch, a deck of the
// table's game, and helpers that deal chosen cards to piles and replay the
// framework's undo of one move.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolTable.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"
#include "tests/engine/kiv_test_world.h"

namespace soltest {

class TestTable : public SolTable {
 public:
  explicit TestTable(int32_t game) : SolTable(game) {}
  int32_t GetOption(int32_t which) override {
    return static_cast<int32_t>((options >> which) & 1u);
  }
  SolHand* GetWastePile() override {
    ++wasteAsks;
    return GetPile(wastePile);
  }
  void StockEmptied() override { ++stockEmptied; }
  void StockRefilled() override { ++stockRefilled; }
  void CardReturnedToStock(SolCard*) override { ++returnedToStock; }
  void SetScriptState(SolScriptState state, int32_t ticks) override {
    scriptState = static_cast<int32_t>(state);
    scriptTicks = ticks;
  }
  void EnableMenuItem(int32_t command, int32_t enabled) override {
    menuCommand = command;
    menuEnabled = enabled;
  }
  void PlaySound(int32_t number) override { sounds.push_back(number); }
  int32_t IsWon() override { return won; }
  int32_t IsBusy() override { return busy; }
  void AutoMove(SolCard*, int32_t, int32_t) override { ++autoMoves; }
  int32_t BeginDrag(SolCard* card, int32_t x, int32_t y) override {
    ++drags;
    return SolTable::BeginDrag(card, x, y);
  }
  void EndDrag(SolCard* card) override {
    ++dragEnds;
    SolTable::EndDrag(card);
  }
  int32_t HasLegalMove() override { return legalMove; }
  uint32_t options = 0;
  int32_t wastePile = -1;
  int32_t wasteAsks = 0;
  int32_t stockEmptied = 0;
  int32_t stockRefilled = 0;
  int32_t returnedToStock = 0;
  int32_t scriptState = -1;
  int32_t scriptTicks = -1;
  int32_t menuCommand = 0;
  int32_t menuEnabled = 0;
  int32_t won = 0;
  int32_t legalMove = 0;
  int32_t autoMoves = 0;
  int32_t busy = 0;
  int32_t drags = 0;
  int32_t dragEnds = 0;
  std::vector<int32_t> sounds;
};

class SolWorld : public kivtest::World {
 protected:
  void SetUp() override {
    kivtest::World::SetUp();
    UseGame(116);
  }
  void TearDown() override {
    ReleaseGame();
    kivtest::World::TearDown();
  }
  void ReleaseGame() {
    if (table != nullptr) table->ClearPiles();
    stock.reset();
    deck.reset();
    table.reset();
    gSolTable = nullptr;
  }
  // A new table and deck of that game (aces high in Aces Up).
  void UseGame(int32_t game) {
    ReleaseGame();
    table = std::make_unique<TestTable>(game);
    gSolTable = table.get();
    deck = std::make_unique<Solitaire_Deck>(game, game == 100 ? 1 : 0);
    table->deck = deck.get();
  }
  // A plain pile with the given kind and rules at (x, y), fanned down.
  SolHand* AddPile(int32_t kind, int32_t build, int32_t empty, int32_t capacity = 20, int32_t x = 0,
                   int32_t y = 0) {
    auto pile = std::make_unique<SolHand>();
    SolHand* raw = pile.get();
    raw->SetNumber(table->GetPileCount());
    raw->SetKind(kind);
    raw->buildRule = build;
    raw->emptyRule = empty;
    raw->capacity = capacity;
    raw->SetOriginX(x);
    raw->SetOriginY(y);
    raw->FinishLayout(0, 0);
    table->AddPile(std::move(pile));
    return raw;
  }
  // The deck's card of that rank (1-13) and suit.
  SolCard* Card(int32_t rank, int32_t suit) {
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* c = deck->SolCardAt(i);
      const int32_t r = c->GetRank() == 14 ? 1 : c->GetRank();
      if (r == rank && c->GetSuit() == suit && c->GetPile() == nullptr) return c;
    }
    return nullptr;
  }
  // Deals the card onto the pile as the opening deal does (no history).
  SolCard* Deal(SolHand* pile, int32_t rank, int32_t suit, bool faceUp = true) {
    SolCard* c = Card(rank, suit);
    EXPECT_NE(c, nullptr);
    table->dealing = 1;
    pile->AddCard(c);
    table->dealing = 0;
    c->SetPosition(pile->GetNextX(), pile->GetNextY());
    if (pile->GetSpread()) pile->StepForward();
    if (faceUp) {
      c->ShowFace();
    } else {
      c->ShowBack();
    }
    return c;
  }
  // A player's move: the card (and any run it picked up) goes to the pile
  // and leaves its own.
  void Move(SolCard* card, SolHand* to) {
    SolHand* from = card->GetPile();
    to->AddCard(card);
    if (from != nullptr) from->RemoveCard(card);
  }

  std::unique_ptr<TestTable> table;
  std::unique_ptr<Solitaire_Deck> deck;
  std::unique_ptr<Stock> stock;
};

}  // namespace soltest
