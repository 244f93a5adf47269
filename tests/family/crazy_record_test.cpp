// The Crazy Eights saved block: a game written and read back is the same
// game, and a block is refused whole when any part of it could not be a
// game (sizes, seats, the next-card index, card codes, cards twice or
// missing).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Random.h"
#include "games/family/crazyeights/CrazyRecord.h"
#include "games/family/crazyeights/CrazySimulation.h"
#include "tests/family/CrazyFixtures.h"

namespace {

using namespace crazytest;

// A three-player Very Crazy hand a few plays in.
Table MidHand() {
  // The fixed seed makes the shuffle, and so the whole hand, the same on every run.
  Random random;
  random.Seed(41);
  Table t;
  t.playerCount = 3;
  t.variant = kVeryCrazy;
  t.winningScore = 200;
  StartHand(t, random);
  // The receiver moves on before each card is dealt, so the seat after the dealer gets the first
  // card and the dealer the last of each round.
  int32_t dealt = 0, to = t.dealer;
  while (!DealComplete(t, dealt)) {
    to = NextPlayer(t, to);
    DealOne(t, to);
    ++dealt;
  }
  TurnStarter(t);
  // The result of BeginTurn is ignored and ApplySpecialCard is never called, so special cards have
  // no effect in these six turns. The loop over the hand keeps the last legal card it meets, and a
  // hand without one draws a single card and plays nothing.
  for (int32_t turn = 0; turn < 6; ++turn) {
    BeginTurn(t);
    Code card = kNoCard;
    for (Code c : t.CurrentSeat().hand)
      if (CanPlay(t, t.CurrentSeat().hand, c)) card = c;
    if (card == kNoCard) {
      DrawCards(t, 1);
    } else {
      PlayCard(t, card);
      NameSuitOfPlay(t, card);
    }
  }
  // Set by hand, because the turns above leave no scores or penalties behind. Non-zero values show
  // that each field really travels through the block.
  t.seats[kNorth].score = 57;
  t.seats[kEast].score = 12;
  t.reversed = 1;
  t.twosInRow = 1;
  t.penaltyDrawn = 1;
  return t;
}

std::array<uint8_t, kBlockSize> Written(const Table& t, const SavedFlags& flags = SavedFlags()) {
  // The braces zero the array first, so two blocks can be compared byte for byte.
  std::array<uint8_t, kBlockSize> block{};
  WriteBlock(t, flags, block.data());
  return block;
}

TEST(CrazyRecordBlock, AGameReadsBackAsItWasWritten) {
  const Table t = MidHand();
  SavedFlags flags;
  flags.preGame = 1;
  const auto block = Written(t, flags);
  EXPECT_EQ(block[13], 255);
  EXPECT_EQ(CheckBlock(block.data(), block.size()), "");
  Table back;
  SavedFlags readFlags;
  // ASSERT rather than EXPECT, since every comparison below needs a table that was read.
  ASSERT_TRUE(ReadBlock(block.data(), block.size(), back, readFlags));
  EXPECT_EQ(readFlags.preGame, 1);
  EXPECT_EQ(back.deck, t.deck);
  EXPECT_EQ(back.nextCard, t.nextCard);
  EXPECT_EQ(back.dealer, t.dealer);
  EXPECT_EQ(back.current, t.current);
  EXPECT_EQ(back.topCard, t.topCard);
  EXPECT_EQ(back.talonCount, t.talonCount);
  EXPECT_EQ(back.namedSuit, t.namedSuit);
  EXPECT_EQ(back.reversed, 1);
  EXPECT_EQ(back.twosInRow, 1);
  EXPECT_EQ(back.penaltyDrawn, 1);
  EXPECT_EQ(back.variant, kVeryCrazy);
  EXPECT_EQ(back.ruleBits, kVeryCrazyRules);
  EXPECT_EQ(back.winningScore, 200);
  EXPECT_EQ(back.playerCount, 3);
  for (size_t s = 0; s < kSeats; ++s) {
    EXPECT_EQ(back.seats[s].hand, t.seats[s].hand) << s;
    EXPECT_EQ(back.seats[s].score, t.seats[s].score) << s;
    EXPECT_EQ(back.seats[s].active, t.seats[s].active) << s;
  }
  EXPECT_EQ(CardsOnTable(back), kCards);
  // Writing the table that was read must give the same bytes, which also covers stored values not
  // compared one by one above.
  EXPECT_EQ(Written(back, readFlags), block);
}

TEST(CrazyRecordBlock, EveryDamageIsRefusedBeforeTheGameSeesIt) {
  const Table t = MidHand();
  const auto good = Written(t);
  // Each seat record takes 58 bytes. Its cards begin at offset 5, so offset 56 is the 52nd card
  // slot, far past the end of the short hands dealt here.
  const size_t north = 128, south = 128 + 58;
  // Each case spoils one thing. The deck's 52 codes fill bytes 74 to 125, followed by the
  // next-card index at 126, where 0xF0 read as a signed byte is -16. The code 0x4E would be suit 4
  // and rank 14, and neither exists.
  struct Case {
    const char* what;
    std::function<void(std::array<uint8_t, kBlockSize>&)> damage;
  } cases[] = {
      {"next-card index past the deck", [](auto& b) { b[126] = 52; }},
      {"next-card index below -1", [](auto& b) { b[126] = 0xF0; }},
      {"a deck code twice", [](auto& b) { b[75] = b[74]; }},
      {"a deck code that is no card", [](auto& b) { b[74] = 0x4E; }},
      {"a hand card also in the stock", [&](auto& b) { b[south + 5] = b[74]; }},
      {"a hand card twice", [&](auto& b) { b[north + 6] = b[north + 5]; }},
      {"a card after a hand's end", [&](auto& b) { b[north + 56] = b[north + 5]; }},
      {"the talon's top in a hand", [&](auto& b) { b[364] = b[south + 5]; }},
      {"a card gone missing", [&](auto& b) { b[366] = static_cast<uint8_t>(b[366] + 1); }},
      {"a dealer seat out of range", [](auto& b) { b[67] = 7; }},
      {"the current player an empty seat", [](auto& b) { b[68] = kWest; }},
      {"five players", [](auto& b) { b[386] = 5; }},
      {"a named suit out of range", [](auto& b) { b[380] = 4; }},
      {"a negative score", [&](auto& b) { b[north + 3] = 0x80; }},
      {"a variant of 2", [](auto& b) { b[382] = 2; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that a refusal can only come from this one damage.
    auto block = good;
    c.damage(block);
    EXPECT_NE(CheckBlock(block.data(), block.size()), "") << c.what;
    // The reader gets a table already in play: a refused block must leave it as it was, so the
    // checks have to come before any field is stored.
    Table live = t;
    SavedFlags flags;
    EXPECT_FALSE(ReadBlock(block.data(), block.size(), live, flags)) << c.what;
    EXPECT_EQ(live.deck, t.deck) << c.what << ": the live table changed";
  }
  // A block one byte short and a null pointer must be refused as well, without being read as a
  // game.
  EXPECT_NE(CheckBlock(good.data(), kBlockSize - 1), "");
  EXPECT_NE(CheckBlock(nullptr, kBlockSize), "");
}

TEST(CrazyRecordBlock, BlocksOfSelfPlayedGamesAllPass) {
  // Every step of a few whole games, written and checked.
  int32_t checked = 0, refused = 0;
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    CrazySimulation sim(seed);
    std::array<SimulatedSeat, kSeats> seats{};
    SimulationOptions options;
    // Seeds 1 to 5 alternate the variant and give 3, 4, 2, 3 and 4 players, so every table size
    // occurs.
    options.variant = static_cast<int32_t>(seed % 2);
    options.playerCount = static_cast<int16_t>(2 + seed % 3);
    SimulationWatcher watcher;
    watcher.play = [&](const Table& before, Code) {
      const auto block = Written(before);
      ++checked;
      refused += CheckBlock(block.data(), block.size()).empty() ? 0 : 1;
    };
    sim.PlayGame(seats, options, watcher);
  }
  // Without this lower bound the test would also pass if the watcher were never called.
  EXPECT_GT(checked, 100);
  EXPECT_EQ(refused, 0);
}

}  // namespace
