// The saved Go Fish block: written, checked and read back whole, and
// refused when any part of it is damaged.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "games/family/gofish/FishRecord.h"
#include "games/family/gofish/FishRules.h"
#include "games/family/gofish/FishSimulation.h"

using namespace fish;

namespace {

// A table in the middle of a hand: dealt by the rules from a seed, with a
// few cards and books moved about.
FishTable MidHand(int32_t players, uint32_t seed) {
  // The seeded generator makes the table repeatable: the same player count and seed give the same
  // hands and pond.
  Random random;
  random.Seed(seed);
  FishTable t;
  t.playerCount = static_cast<int16_t>(players);
  StartGame(t);
  StartHand(t, random);
  int32_t receiver = NextOccupiedSeat(t, t.dealer);
  // Cards go out one at a time, beginning after the dealer. Three players with five cards each
  // take 15 rounds of this loop, and the receiver wraps past the empty seat.
  for (int32_t i = 0; i < players * CardsPerPlayer(players); ++i) {
    DealTo(t, receiver);
    receiver = NextOccupiedSeat(t, receiver);
  }
  SendRestToPond(t);
  // Seat 0 gathers the first rank it holds and lays it down.
  const int32_t rank = RankOf(t.seats[0].hand.front());
  // The book needs all four cards of the rank, so they are collected from the other hands here and
  // from the pond below before LayBook runs. Cards are only moved, which keeps the deck complete
  // for CheckBlock.
  for (int32_t s = 1; s < players; ++s) TakeCards(t, 0, s, rank);
  for (auto it = t.pond.begin(); it != t.pond.end();) {
    if (RankOf(*it) == rank) {
      InsertSorted(t.seats[0].hand, *it);
      // erase returns the position after the removed card, so the iterator is advanced by hand
      // only when nothing was erased.
      it = t.pond.erase(it);
    } else {
      ++it;
    }
  }
  LayBook(t, 0, rank);
  // A negative and a positive memory value are planted so that the round trip also proves the sign
  // survives.
  t.Memory(5, 1) = -7;
  t.Memory(9, 0) = 12;
  t.preGame = 0;
  t.turnState = kWaitingForAsk;
  t.seats[1].handsWon = 2;
  return t;
}

std::vector<uint8_t> Filled(const FishTable& t) {
  std::vector<uint8_t> b(kBlockSize);
  // EXPECT is used because an ASSERT cannot return from a function that has a result; a failed
  // fill still marks the test as failed.
  EXPECT_TRUE(FillBlock(t, b.data()));
  return b;
}

}  // namespace

TEST(GoFishRecord, SaveOpenSaveGivesTheSameBytes) {
  for (int32_t players = 2; players <= 4; ++players)
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const FishTable t = MidHand(players, seed);
      const std::vector<uint8_t> first = Filled(t);
      ASSERT_TRUE(CheckBlock(first.data(), first.size())) << players << "/" << seed;
      FishTable back;
      ReadBlock(first.data(), back);
      EXPECT_EQ(back.seats[0].hand, t.seats[0].hand);
      EXPECT_EQ(back.pond, t.pond);
      EXPECT_EQ(back.rankMemory, t.rankMemory);
      // Writing the restored table again compares the whole block, so it also covers fields that
      // have no check of their own above.
      EXPECT_EQ(Filled(back), first) << players << "/" << seed;
    }
}

TEST(GoFishRecord, TheLongestPondOfTwoPlayersFits) {
  const FishTable t = MidHand(2, 3);
  FishTable full = t;
  // Two players hold seven cards each, which leaves 52 - 14 = 38 for the pond. One code more would
  // leave no room for the end mark, so FillBlock must refuse.
  full.pond.resize(kMaxPond + 1, t.pond.front());
  std::vector<uint8_t> b(kBlockSize);
  EXPECT_FALSE(FillBlock(full, b.data())) << "the field holds 38 codes and its end";
  EXPECT_LE(t.pond.size(), kMaxPond);
}

TEST(GoFishRecord, ADamagedBlockIsRefused) {
  // With three players the valid seats are 0 to 2, which makes 3 the first bad value for the
  // dealer and the current player in the cases below.
  const std::vector<uint8_t> good = Filled(MidHand(3, 11));
  ASSERT_TRUE(CheckBlock(good.data(), good.size()));
  const size_t seat1 = kSeatOffset + kSeatBytes;
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // Each entry breaks one rule of the block. Several put in values that are valid alone but
  // contradict the rest, such as a pond card that is also in a hand, so range checks by themselves
  // would not catch them.
  const Case cases[] = {
      {"one player", [](auto& b) { b[3] = 1; }},
      {"five players", [](auto& b) { b[3] = 5; }},
      {"dealer outside the players", [](auto& b) { b[1] = 3; }},
      {"current player outside the players", [](auto& b) { b[2] = 3; }},
      {"preGame not a flag", [](auto& b) { b[0] = 2; }},
      {"a turn state that does not exist", [](auto& b) { b[8] = 1; }},
      {"the deck not dealt out", [](auto& b) { b[9] = 3; }},
      {"a deck card twice", [](auto& b) { b[63] = b[62]; }},
      {"a code that is no card", [](auto& b) { b[62] = 0x1F; }},
      {"a pond without its end", [](auto& b) {
         for (size_t i = 0; i < kPondBytes; ++i) b[kPondOffset + i] = b[62 + i];
       }},
      {"a card in the pond and a hand", [](auto& b) { b[kPondOffset] = b[kSeatOffset + 4]; }},
      {"a card lost", [](auto& b) { b[kSeatOffset + 4] = 0xFF; }},
      {"a book too many", [](auto& b) { b[kSeatOffset + 2] += 1; }},
      {"a seat moved", [](auto& b) { b[seat1] = 3; }},
      {"a computer's set-up code", [](auto& b) { b[seat1 + 1] = 0; }},
      {"hands won of an empty seat", [](auto& b) { b[kSeatOffset + 3 * kSeatBytes + 3] = 1; }},
      {"four hands won", [](auto& b) { b[seat1 + 3] = 4; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one damage from hiding whether the next is noticed.
    std::vector<uint8_t> b = good;
    c.damage(b);
    EXPECT_FALSE(CheckBlock(b.data(), b.size())) << c.what;
  }
  // A length one byte short and a null pointer with the right length are both refused by the
  // return value.
  EXPECT_FALSE(CheckBlock(good.data(), good.size() - 1));
  EXPECT_FALSE(CheckBlock(nullptr, kBlockSize));
}

TEST(GoFishRecord, TheFuzzSeedsAreGamesTheCheckAccepts) {
  const std::string folder = std::string(VARDEK_SOURCE_DIR) + "/fuzz/corpus/fuzz_gofish_block";
  int32_t seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The empty braces make a default stream iterator, which marks the end of the stream, so the
    // whole file is read. Binary mode keeps the bytes unchanged.
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(CheckBlock(b.data(), b.size())) << entry.path();
    ++seeds;
  }
  // Without a minimum count, a folder with no files would let the loop pass without checking
  // anything.
  EXPECT_GE(seeds, 6);
}
