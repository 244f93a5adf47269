// The empty-pile outlines of every solitaire game the program builds (taken
// from the game table), dealt in the real solitaire room: an empty pile's
// mark says what it takes. A pile marked with a rank takes a card of that
// rank and no other; one that takes every rank is marked for any card, as
// a discard pile or as a foundation whose first card sets its base; only
// one that takes nothing says it stays empty.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/SolitaireGameTable.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolGameTable.h"
#include "tests/solitaire/klondike_world.h"

namespace {

// The rank an outline names (1-13), 0 for one that names none.
int32_t NamedRank(int32_t cel) {
  if (cel == SolHand::kOutlineAce) return 1;
  if (cel == SolHand::kOutlineKing) return 13;
  if (cel >= SolHand::kOutlineTwo && cel < SolHand::kOutlineTwo + 11)
    return cel - SolHand::kOutlineTwo + 2;
  return 0;
}

class EveryGameOutlineTest : public soltest::KlondikeWorld {
 protected:
  // One card of each rank that could be moved now: the top card of a pile
  // it may leave.
  std::array<SolCard*, 14> Probes(Solitaire_Game& g) const {
    std::array<SolCard*, 14> probes{};
    for (int32_t i = 0; i < g.GetPileCount(); ++i) {
      SolHand* pile = g.GetPile(i);
      SolCard* top = pile->GetTopCard();
      if (top == nullptr || pile->leaveRule != SolHand::kLeaveAnywhere) continue;
      int32_t rank = top->GetRank();
      if (rank >= 1 && rank <= 13 && probes[rank] == nullptr) probes[rank] = top;
    }
    return probes;
  }
};

TEST_F(EveryGameOutlineTest, AnEmptyPileSaysWhatItTakes) {
  EnterAndDeal();
  int32_t games = 0, checked = 0;
  for (const auto& entry : kSolitaireGameTable) {
    const SolGameInfo* info = FindSolGame(entry.number);
    if (info == nullptr || info->make == nullptr) continue;
    SCOPED_TRACE(info->name);
    RoomSol::SetGameNumber(entry.number);
    CurrentRoomSol()->SwitchGame();
    // Some deals start a run of automatic moves to the foundations, each
    // card flying in turn: give them time to end.
    ASSERT_TRUE(RunUntilIdle(20000));
    Solitaire_Game* g = CurrentSolGame();
    ASSERT_NE(g, nullptr);
    ++games;
    const std::array<SolCard*, 14> probes = Probes(*g);
    for (int32_t i = 0; i < g->GetPileCount(); ++i) {
      SolHand* pile = g->GetPile(i);
      if (pile->Size() != 0 || pile->GetOutlineView() == nullptr) continue;
      if (pile->GetKind() != SolHand::kTableau && pile->GetKind() != SolHand::kFoundation)
        continue;
      const int32_t cel = pile->GetOutlineView()->GetCel();
      EXPECT_EQ(cel, pile->OutlineCel()) << "pile " << i;
      int32_t takes = 0, taken = 0, offered = 0;
      bool takesNamed = false;
      const int32_t named = NamedRank(cel);
      for (int32_t rank = 1; rank <= 13; ++rank) {
        if (probes[rank] == nullptr || probes[rank]->GetPile() == pile) continue;
        ++offered;
        if (!pile->CanAccept(probes[rank])) continue;
        ++takes;
        taken = rank;
        if (rank == named) takesNamed = true;
      }
      if (offered < 5) continue;  // too few cards lie open to judge by
      ++checked;
      const std::string where = "pile " + std::to_string(i) + " cel " + std::to_string(cel);
      if (named != 0) {
        // The named rank, when one lies open, is taken, and nothing else.
        EXPECT_EQ(takes, takesNamed ? 1 : 0) << where;
        if (takes == 1 && probes[named] != nullptr) {
          EXPECT_EQ(taken, named) << where;
        }
      } else if (takes == offered) {
        // Any card, a discard pile, or a foundation whose first card sets its base.
        EXPECT_TRUE(cel == SolHand::kOutlineAnyCard || cel == SolHand::kOutlineDiscard ||
                    cel == SolHand::kOutlineBaseToCome)
            << where;
      } else if (takes == 1 && offered > 8) {
        ADD_FAILURE() << where << " takes only rank " << taken << " and does not say so";
      }
      if (cel == SolHand::kOutlineStaysEmpty) {
        EXPECT_EQ(takes, 0) << where;
      }
    }
  }
  EXPECT_GE(games, 44);
  EXPECT_GT(checked, 10);
}

}  // namespace
