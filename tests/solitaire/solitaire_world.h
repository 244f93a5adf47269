// What the solitaire tables' test worlds share: the cards named by rank and
// suit, and the shell's world with the solitaire room whose frames run
// until the room script rests, with the mouse driven through the backend's
// message queue (drags, right clicks, the stock clicked).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/kiv/kivScript.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/RoomNumbers.h"
#include "solitaire/RoomSol.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/Stock.h"
#include "tests/shell/ShellWorld.h"

namespace soltest {

enum Suit : int32_t { kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3 };

struct CardId {
  int32_t rank;  // 1-13 (an ace high is named 1 too)
  int32_t suit;
};

inline int32_t PlainRank(const SolCard& card) { return card.GetRank() == 14 ? 1 : card.GetRank(); }

class SolitaireWorld : public shelltest::ShellWorld {
 protected:
  // Enters the solitaire room and runs frames until the deal is over.
  void EnterAndDeal() {
    Enter(kRoomSolitaire);
    ASSERT_TRUE(RunUntilIdle(3000));
  }
  int32_t ScriptState() const {
    Solitaire_Game* g = CurrentSolGame();
    return g != nullptr && g->GetRoomScript() != nullptr ? g->GetRoomScript()->GetState() : -1;
  }
  // Frames until the room script rests in its idle state with nothing
  // pending; false when it did not within `limit` frames.
  bool RunUntilIdle(int32_t limit) {
    for (int32_t i = 0; i < limit; ++i) {
      Frame();
      Solitaire_Game* g = CurrentSolGame();
      kivScript* s = g != nullptr ? g->GetRoomScript() : nullptr;
      if (s != nullptr && s->GetChild() == nullptr && s->GetState() == 3 && s->GetDeadline() == 0 &&
          !g->cardInMotion)
        return true;
    }
    return false;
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
  void Press(int32_t x, int32_t y) { Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton); }
  void MoveTo(int32_t x, int32_t y) { Send(plat::MsgKind::MouseMove, x, y, plat::kModLeftButton); }
  void Release(int32_t x, int32_t y) { Send(plat::MsgKind::LButtonUp, x, y, 0); }
  // Presses 10, 5 into the card, moves in two steps to (x, y) and lets go.
  void Drag(SolCard* card, int32_t x, int32_t y) {
    ASSERT_NE(card, nullptr);
    const int32_t fromX = card->GetX() + 10, fromY = card->GetY() + 5;
    Press(fromX, fromY);
    MoveTo((fromX + x) / 2, (fromY + y) / 2);
    MoveTo(x, y);
    Release(x, y);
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
  void RightClick(SolCard* card) {
    ASSERT_NE(card, nullptr);
    Send(plat::MsgKind::RButtonDown, card->GetX() + 10, card->GetY() + 5, plat::kModRightButton);
    Send(plat::MsgKind::RButtonUp, card->GetX() + 10, card->GetY() + 5, 0);
    RunUntilIdle(600);
  }
  // A click 20, 30 into the stock.
  void ClickStock() {
    Stock* stock = CurrentSolGame() != nullptr ? CurrentSolGame()->stock : nullptr;
    ASSERT_NE(stock, nullptr);
    const int32_t x = stock->GetX() + 20, y = stock->GetY() + 30;
    Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, x, y, 0);
    RunUntilIdle(600);
  }
};

}  // namespace soltest
