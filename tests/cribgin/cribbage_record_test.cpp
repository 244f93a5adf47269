// The 144-byte state block: what it holds, the bytes it leaves zero, and
// the damage its check turns away before a game takes it.
#include <gtest/gtest.h>

#include <functional>

#include "games/cribgin/cribbage/CribbageAI.h"
#include "games/cribgin/cribbage/CribbageRecord.h"
#include "games/cribgin/cribbage/CribbageSimulation.h"

namespace cribbage {
namespace {

// A table in its pegging: dealt from a seeded deck, both discards laid by
// the computer player, the starter cut and three cards played.
Table PeggingTable() {
  Random random;
  random.Seed(5);
  Table t;
  ResetForGame(t);
  StartHand(t);
  ChooseDealer(t, random);
  ApplyMove(t, MakeDealMove(cribgin::ShuffledDeck(random)));
  for (int32_t seat : {0, 1}) {
    const DiscardChoice c = ChooseDiscard(t, seat, 2, random);
    ApplyMove(t, MakeDiscardMove(seat, c.first, c.second));
  }
  CutStarter(t);
  for (int32_t n = 0; n < 3; ++n) {
    const int32_t i = ChoosePegCard(t, 2, random);
    ApplyMove(t, i < 0 ? MakeGoMove() : MakePlayMove(i));
  }
  return t;
}

TEST(CribbageRecord, AGameInItsPeggingReadsBackWhole) {
  const Table t = PeggingTable();
  const StateBlock b = FillStateBlock(t);
  EXPECT_EQ(b[10], kAfterDeal);  // the starter lies below the dealt cards
  EXPECT_EQ(b[74], kNoPosition);
  EXPECT_EQ(b[75], kNoPosition);
  EXPECT_EQ(b[119], 0);  // the colour pieces have no hole and a fixed priority
  EXPECT_EQ(b[123], 0);
  EXPECT_EQ(b[127], 0);
  EXPECT_EQ(b[131], 0);
  Table back;
  ASSERT_TRUE(ReadStateBlock(b.data(), b.size(), back));
  EXPECT_EQ(back.pegging.count, t.pegging.count);
  EXPECT_EQ(back.pegging.cardsPlayed, 3);
  EXPECT_EQ(back.current, t.current);
  EXPECT_EQ(FillStateBlock(back), b);
}

TEST(CribbageRecord, ACountRestartedByAGoIsKept) {
  Table t = PeggingTable();
  // The count restarts after a Go point while the last cards would still
  // have fitted the old count.
  RestartCount(t.pegging);
  const StateBlock b = FillStateBlock(t);
  EXPECT_EQ(b[74], 3);
  Table back;
  ASSERT_TRUE(ReadStateBlock(b.data(), b.size(), back));
  EXPECT_EQ(back.pegging.count, 0);
  EXPECT_EQ(back.pegging.seriesLength, 0);
}

TEST(CribbageRecord, DamagedBlocksAreRefusedWhole) {
  const StateBlock good = FillStateBlock(PeggingTable());
  ASSERT_TRUE(CheckStateBlock(good.data(), good.size()));
  struct Damage {
    const char* what;
    std::function<void(StateBlock&)> apply;
  };
  const Damage damages[] = {
      {"a card twice", [](StateBlock& b) { b[13] = b[12]; }},
      {"a card code outside the pack", [](StateBlock& b) { b[12] = 0x4E; }},
      {"game number 0", [](StateBlock& b) { b[0] = b[1] = b[2] = b[3] = 0; }},
      {"a dealer seat 2", [](StateBlock& b) { b[8] = 2; }},
      {"the seat to act 7", [](StateBlock& b) { b[9] = 7; }},
      {"the starter among the dealt cards", [](StateBlock& b) { b[10] = 45; }},
      {"a hand card twice", [](StateBlock& b) { b[81] = b[80]; }},
      {"a hand card outside the deal", [](StateBlock& b) { b[80] = 3; }},
      {"a crib card in a hand", [](StateBlock& b) { b[76] = b[80]; }},
      {"a played card nobody held", [](StateBlock& b) { b[66] = b[76]; }},
      {"an unplayed count that does not add up", [](StateBlock& b) { b[96] ^= 1; }},
      {"a score of 200", [](StateBlock& b) { b[108] = 200; }},
      {"a peg not at the score",
       [](StateBlock& b) {
         b[116] = b[117] = 0;
         b[108] = 9;
       }},
      {"a track on both seats", [](StateBlock& b) { b[105] = b[104]; }},
      {"a Go flag of 3", [](StateBlock& b) { b[92] = 3; }},
      {"an option out of range", [](StateBlock& b) { b[139] = 9; }},
      {"a game won without the match", [](StateBlock& b) { b[114] = 1; }},
      {"a tray card in the pegging", [](StateBlock& b) { b[64] = b[80]; }},
      {"a restarted count past the pile", [](StateBlock& b) { b[74] = 7; }},
  };
  for (const Damage& d : damages) {
    StateBlock bad = good;
    d.apply(bad);
    EXPECT_FALSE(CheckStateBlock(bad.data(), bad.size())) << d.what;
    Table untouched;
    untouched.gameNumber = 42;
    EXPECT_FALSE(ReadStateBlock(bad.data(), bad.size(), untouched)) << d.what;
    EXPECT_EQ(untouched.gameNumber, 42) << d.what;
  }
  EXPECT_FALSE(CheckStateBlock(good.data(), good.size() - 1));
  EXPECT_FALSE(CheckStateBlock(nullptr, 144));
}

TEST(CribbageRecord, TheDiscardKeepsTheTrayCards) {
  Random random;
  random.Seed(9);
  Table t;
  ResetForGame(t);
  StartHand(t);
  ChooseDealer(t, random);
  ApplyMove(t, MakeDealMove(cribgin::ShuffledDeck(random)));
  // The person (seat 0) has put his fifth card into the tray.
  t.current = 0;
  t.At(0).cribIndex2 = 4;
  t.At(0).cribRank2 = t.At(0).hand.At(4).Rank();
  const StateBlock b = FillStateBlock(t);
  EXPECT_NE(b[64], kNoPosition);
  EXPECT_EQ(b[65], kNoPosition);
  Table back;
  ASSERT_TRUE(ReadStateBlock(b.data(), b.size(), back));
  EXPECT_EQ(back.At(0).cribIndex1, -1);
  EXPECT_EQ(back.At(0).cribIndex2, 4);
  StateBlock wrong = b;
  wrong[112] = static_cast<uint8_t>(wrong[112] % 13 + 1);  // a rank that is not the card's
  EXPECT_FALSE(CheckStateBlock(wrong.data(), wrong.size()));
}

}  // namespace
}  // namespace cribbage
