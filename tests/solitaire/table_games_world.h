// A solitaire game of the pile-table games played in the real solitaire
// room on the headless backend: the game number chosen per fixture, the
// deck laid out through the framework's shuffle hook (the named cards are
// dealt first, in order), options set in the profile, the standings
// recorded instead of shown, and the mouse driven through the backend.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/kiv/kivScript.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "solitaire/RoomSol.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolitaireRooms.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"
#include "tests/shell/ShellWorld.h"
#include "tests/solitaire/solitaire_world.h"

namespace tabletest {

using soltest::CardId;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;
using soltest::PlainRank;
using soltest::Suit;

// The deck with the named cards at its top, in order (the first named is
// dealt first); the other cards keep their order below them.
inline void ArrangeFromTop(Solitaire_Deck& deck, const std::vector<CardId>& top) {
  std::vector<SolCard*> rest;
  for (int32_t i = 0; i < deck.Size(); ++i) rest.push_back(deck.SolCardAt(i));
  std::vector<SolCard*> named;
  for (const CardId& id : top) {
    SolCard* found = nullptr;
    for (SolCard*& card : rest) {
      if (card != nullptr && PlainRank(*card) == id.rank && card->GetSuit() == id.suit) {
        found = card;
        card = nullptr;
        break;
      }
    }
    if (found == nullptr) ADD_FAILURE() << "card named twice: " << id.rank << "/" << id.suit;
    named.push_back(found);
  }
  deck.RemoveAll();
  for (SolCard* card : rest) {
    if (card != nullptr) deck.AddToEnd(card);
  }
  for (auto it = named.rbegin(); it != named.rend(); ++it) {
    if (*it != nullptr) deck.AddToEnd(*it);
  }
}

inline std::vector<CardId>& StackedTop() {
  static std::vector<CardId> top;
  return top;
}
inline bool& UseStack() {
  static bool use = false;
  return use;
}

// The codes of a deck's cards as hex, in deck order.
inline std::string Codes(const Solitaire_Deck& deck) {
  std::string out;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(deck.SolCardAt(i)->GetCode()));
    out += text;
  }
  return out;
}

// The codes of a pile's cards, bottom first, as hex.
inline std::string PileCodes(const SolHand* pile) {
  std::string out;
  for (int32_t i = 0; pile != nullptr && i < pile->Size(); ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(pile->CardAt(i)->GetCode()));
    out += text;
  }
  return out;
}

// Puts a new deck in its made order (descending codes) and shuffles it
// with seed 1: a deal every run repeats.
inline void SeedOneShuffle(Solitaire_Deck& deck) { deck.ShuffleWithSeed(1); }

// A stacked deal when a test asks for one, else the seed-1 deal: a test
// never plays a deal made from the clock.
inline void StackedShuffle(Solitaire_Deck& deck) {
  if (UseStack())
    ArrangeFromTop(deck, StackedTop());
  else
    SeedOneShuffle(deck);
}

class TableGameWorld : public soltest::SolitaireWorld {
 protected:
  explicit TableGameWorld(int32_t number) : number(number) {}
  void SetUp() override {
    SolitaireWorld::SetUp();
    InstallSolitaireRooms();
    RoomSol::SetGameNumber(number);
    Solitaire_Game::SetShuffleHook(&StackedShuffle);
    Solitaire_Game::SetStandingsOpener(&RecordStandings);
    Standings().clear();
    UseStack() = false;
    game->profile.gameSpeed = 0;
  }
  void TearDown() override {
    Solitaire_Game::SetShuffleHook(nullptr);
    Solitaire_Game::SetStandingsOpener(nullptr);
    UseStack() = false;
    SolitaireWorld::TearDown();
    SetRoomMaker(kRoomSolitaire, nullptr);
    RoomSol::SetGameNumber(-1);
  }
  static std::vector<int32_t>& Standings() {
    static std::vector<int32_t> calls;
    return calls;
  }
  static void RecordStandings(Solitaire_Game&, int32_t record) { Standings().push_back(record); }

  void Stack(const std::vector<CardId>& top) {
    StackedTop() = top;
    UseStack() = true;
  }
  // The game's option byte in the profile.
  void SetOptions(uint8_t bits) {
    uint8_t block[404] = {};
    GetProfileGameBlock(0, game->profile, block, sizeof block);
    block[4 * (number - 100) + 3] = bits;
    SetProfileGameBlock(0, game->profile, block, sizeof block);
  }
  // A new deal of the game on the table.
  void Redeal() {
    G()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
  }
  Solitaire_Game* G() const { return CurrentSolGame(); }
  SolHand* P(int32_t i) const { return G() != nullptr ? G()->GetPile(i) : nullptr; }
  RoomSol* Room() const { return dynamic_cast<RoomSol*>(game->GetRoom()); }
  // Frames until the standings open (at most `limit`); the frames run.
  int32_t RunUntilStandings(int32_t limit) {
    int32_t frames = 0;
    while (Standings().empty() && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  void DragTop(int32_t from, int32_t to) { DragToPile(P(from)->GetTopCard(), P(to)); }
  void Undo() {
    G()->UndoMove();
    RunUntilIdle(600);
  }
  // The deck card of that rank and suit.
  SolCard* Find(CardId id) const {
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* c = G()->deck->SolCardAt(i);
      if (PlainRank(*c) == id.rank && c->GetSuit() == id.suit) return c;
    }
    return nullptr;
  }
  // Moves a card onto a pile as a deal would (no history), face up.
  void Put(CardId id, int32_t pile) {
    SolCard* card = Find(id);
    ASSERT_NE(card, nullptr);
    SolHand* from = card->GetPile();
    // No pile refills itself while the table is being laid out.
    G()->undoing = 1;
    if (from != nullptr) from->RemoveCard(card);
    G()->undoing = 0;
    G()->dealing = 1;
    P(pile)->AddCard(card);
    G()->dealing = 0;
    card->SetPosition(P(pile)->GetNextX(), P(pile)->GetNextY());
    if (P(pile)->GetSpread()) P(pile)->StepForward();
    card->ShowFace();
  }
  // Every pile emptied (cards back off the table, not in the stock).
  void ClearTable() {
    G()->undoing = 1;  // no pile refills itself
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      SolHand* pile = P(i);
      while (pile->Size() > 0) {
        SolCard* card = pile->GetTopCard();
        pile->RemoveCard(card);
        card->SetPile(nullptr);
        card->Hide();
      }
      pile->ResetForDeal();
    }
    G()->undoing = 0;
    G()->foundationCount = 0;
  }
  // Saves the game's record into a copy, as the saved-game file would.
  std::vector<uint8_t> SaveRecord() {
    G()->WriteSaveRecord();
    const uint8_t* bytes = G()->GetSaveRecord();
    return std::vector<uint8_t>(bytes, bytes + G()->GetSaveRecordSize());
  }
  void LoadRecord(const std::vector<uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), G()->GetSaveRecord());
    G()->ReadSaveRecord();
    RunUntilIdle(600);
  }

  int32_t number;
};

}  // namespace tabletest
