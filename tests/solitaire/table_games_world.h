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

namespace tabletest {

enum Suit : int32_t { kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3 };

struct CardId {
  int32_t rank;  // 1-13 (an ace high is named 1 too)
  int32_t suit;
};

inline int32_t PlainRank(const SolCard& card) { return card.GetRank() == 14 ? 1 : card.GetRank(); }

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

class TableGameWorld : public shelltest::ShellWorld {
 protected:
  explicit TableGameWorld(int32_t number) : number(number) {}
  void SetUp() override {
    ShellWorld::SetUp();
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
    ShellWorld::TearDown();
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
  void EnterAndDeal() {
    Enter(kRoomSolitaire);
    ASSERT_TRUE(RunUntilIdle(3000));
  }
  // A new deal of the game on the table.
  void Redeal() {
    G()->RestartGame();
    ASSERT_TRUE(RunUntilIdle(3000));
  }
  Solitaire_Game* G() const { return CurrentSolGame(); }
  SolHand* P(int32_t i) const { return G() != nullptr ? G()->GetPile(i) : nullptr; }
  RoomSol* Room() const { return dynamic_cast<RoomSol*>(game->GetRoom()); }
  int32_t ScriptState() const {
    Solitaire_Game* g = G();
    return g != nullptr && g->GetRoomScript() != nullptr ? g->GetRoomScript()->GetState() : -1;
  }
  bool RunUntilIdle(int32_t limit) {
    for (int32_t i = 0; i < limit; ++i) {
      Frame();
      Solitaire_Game* g = G();
      kivScript* s = g != nullptr ? g->GetRoomScript() : nullptr;
      if (s != nullptr && s->GetChild() == nullptr && s->GetState() == 3 && s->GetDeadline() == 0 &&
          !g->cardInMotion)
        return true;
    }
    return false;
  }
  // Frames until the standings open (at most `limit`); the frames run.
  int32_t RunUntilStandings(int32_t limit) {
    int32_t frames = 0;
    while (Standings().empty() && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  void Send(plat::MsgKind kind, int32_t x, int32_t y, uint32_t mods) {
    plat::Message m;
    m.kind = kind;
    m.x = x;
    m.y = y;
    m.mods = mods;
    Backend().QueueAt(Now(), m);
    Frames(2);
  }
  void Drag(SolCard* card, int32_t x, int32_t y) {
    ASSERT_NE(card, nullptr);
    const int32_t fromX = card->GetX() + 10, fromY = card->GetY() + 5;
    Send(plat::MsgKind::LButtonDown, fromX, fromY, plat::kModLeftButton);
    Send(plat::MsgKind::MouseMove, (fromX + x) / 2, (fromY + y) / 2, plat::kModLeftButton);
    Send(plat::MsgKind::MouseMove, x, y, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, x, y, 0);
    RunUntilIdle(600);
  }
  // Drags the card so that its corner lands on the pile's top card (or its
  // home spot when empty).
  void DragToPile(SolCard* card, SolHand* pile) {
    ASSERT_NE(pile, nullptr);
    SolCard* top = pile->GetTopCard();
    const int32_t x = top != nullptr ? top->GetX() : pile->homeX;
    const int32_t y = top != nullptr ? top->GetY() : pile->homeY;
    Drag(card, x + 10, y + 5);
  }
  void DragTop(int32_t from, int32_t to) { DragToPile(P(from)->GetTopCard(), P(to)); }
  void RightClick(SolCard* card) {
    ASSERT_NE(card, nullptr);
    Send(plat::MsgKind::RButtonDown, card->GetX() + 10, card->GetY() + 5, plat::kModRightButton);
    Send(plat::MsgKind::RButtonUp, card->GetX() + 10, card->GetY() + 5, 0);
    RunUntilIdle(600);
  }
  void ClickStock() {
    Stock* stock = G()->stock;
    ASSERT_NE(stock, nullptr);
    const int32_t x = stock->GetX() + 20, y = stock->GetY() + 30;
    Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, x, y, 0);
    RunUntilIdle(600);
  }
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
