// The solitaire save record: Klondike's layout, what a save writes, the
// restore that brings the table back (piles, faces, places, counts, time,
// the unplayed state), and a table of damaged records that are refused
// without touching the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/klondike_world.h"

namespace {

using Error = SolSaveRecord::Error;
// The layout in front of this offset is foundations at 0, columns at 52, waste at 192 and pile
// spots at 224. Twelve spots of 8 bytes take 96, and 224 + 96 = 320. The literal offsets in the
// tests below depend on these numbers and must move together with them.
constexpr size_t kCommon = 320;  // Klondike's common block

// Stores the lowest byte first, whatever the host's own order. The cast to unsigned keeps the
// shifts well defined for negative values: -5 becomes 0xFFFFFFFB and is stored as FB FF FF FF.
// There is no bounds check, so at + 3 must lie inside the vector.
void PutI32(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
  for (size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// Reads back what PutI32 stores. Each byte is widened to unsigned before the shift, so a top byte
// of 0x80 or more never shifts into the sign bit of an int.
int32_t GetI32(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<int32_t>(v);
}

// What a player sees of the table: each pile's cards (code and face) and
// where every deck card lies.
struct TableState {
  // A card is packed as code * 2 + face, so turning it over in place changes the value: code 0x21
  // gives 66 face down and 67 face up. The order within a pile counts too.
  std::vector<std::vector<int32_t>> piles;
  std::vector<std::vector<int32_t>> cards;  // code, x, y, shown, face up, locked
  int32_t foundations = 0, stockCount = 0, nextCard = 0;
  bool operator==(const TableState&) const = default;
};

// Starts each test from the same stacked and freshly dealt Klondike game. Tests take bytes with
// Save, may alter them, put them back with Restore and compare two State snapshots.
class SolSaveRecordTest : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    KlondikeWorld::SetUp();
    // The deck must be stacked before the deal, because the tests rely on known cards in known
    // columns, such as the four clubs in column 3.
    Stack(soltest::WinningLayout());
    EnterAndDeal();
  }
  // WriteSaveRecord fills the game's own buffer. The copy returned here stays as it was while
  // later moves, saves and restores change that buffer.
  std::vector<uint8_t> Save() {
    K()->WriteSaveRecord();
    return std::vector<uint8_t>(K()->GetSaveRecord(), K()->GetSaveRecord() + Klondike::kRecordSize);
  }
  // The bytes go into the game's record, as Open and Revert put them there.
  void Restore(const std::vector<uint8_t>& record) {
    // Copies without a length check, so the record may not be longer than kRecordSize; the callers
    // pass altered copies of what Save returned. The frames run afterwards let the table settle
    // before a test looks at it.
    std::memcpy(K()->GetSaveRecord(), record.data(), record.size());
    K()->ReadSaveRecord();
    RunUntilIdle(60);
  }
  TableState State() {
    TableState s;
    for (int32_t i = 0; i < Klondike::kPiles; ++i) {
      std::vector<int32_t> pile;
      for (int32_t j = 0; j < P(i)->Size(); ++j)
        pile.push_back(P(i)->CardAt(j)->GetCode() * 2 + P(i)->CardAt(j)->IsFaceUp());
      s.piles.push_back(pile);
    }
    // Walks the whole deck as well, so that cards lying in none of the piles above are compared by
    // place and flags too.
    for (int32_t i = 0; i < K()->deck->Size(); ++i) {
      SolCard* c = K()->deck->SolCardAt(i);
      s.cards.push_back(
          {c->GetCode(), c->GetX(), c->GetY(), c->IsShown(), c->IsFaceUp(), c->GetPlaced()});
    }
    s.foundations = K()->foundationCount;
    s.stockCount = K()->stock->GetCount();
    s.nextCard = K()->deck->GetNextCard();
    return s;
  }
  static void ExpectSame(const TableState& now, const TableState& was) {
    EXPECT_EQ(now.piles, was.piles);
    // Compares card by card rather than as one vector, so a failure names the deck card. Both
    // bounds are checked because a failed EXPECT does not stop the loop from indexing.
    for (size_t i = 0; i < now.cards.size() && i < was.cards.size(); ++i)
      EXPECT_EQ(now.cards[i], was.cards[i]) << "deck card " << i;
    EXPECT_EQ(now.foundations, was.foundations);
    EXPECT_EQ(now.stockCount, was.stockCount);
    EXPECT_EQ(now.nextCard, was.nextCard);
  }
  bool UndoGreyed() const {
    // A missing menu item reads as not greyed, so a test that expects true also proves that the
    // item exists.
    const plat::MenuItem* item = Backend().MenuItemFor(kUndoCommand);
    return item != nullptr && item->grayed;
  }
  // The clubs column goes home and the stock turns once.
  void PlaySomeMoves() {
    // The top card is fetched anew for each click, since the one before has just left: ace, two,
    // three and four go up in turn.
    for (int32_t i = 0; i < 4; ++i) RightClick(P(3)->GetTopCard());
    ClickStock();
    // A failed ASSERT in a helper returns from the helper only; the calling test still goes on.
    ASSERT_EQ(K()->foundationCount, 4);
    ASSERT_EQ(P(Klondike::kWaste)->Size(), 3);
  }
};

TEST(SolSaveLayout, KlondikesRecordEndsWithTheCommonBlock) {
  const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(Klondike::kNumber);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->size, static_cast<size_t>(Klondike::kRecordSize));
  EXPECT_EQ(layout->commonOffset, static_cast<size_t>(Klondike::kGameNumberByte));
  EXPECT_EQ(layout->commonOffset + SolSaveRecord::kCommonBlockSize, layout->size);
  // A spot is two 32-bit numbers, hence 8 bytes per pile. Klondike has no gap between the spots
  // and the common block, while the test over all layouts allows one.
  EXPECT_EQ(layout->spotsOffset + 8 * static_cast<size_t>(layout->spotPiles), layout->commonOffset);
  // Refilled columns first, then the foundations, then the waste.
  ASSERT_EQ(layout->groups.size(), 3u);
  EXPECT_EQ(layout->groups[0].firstPile, 0);
  EXPECT_EQ(layout->groups[1].firstPile, 7);
  EXPECT_EQ(layout->groups[2].firstPile, 11);
  EXPECT_EQ(SolSaveRecord::FindLayout(99), nullptr);
}

TEST(SolSaveLayout, EveryLayoutFitsItsRecord) {
  for (int32_t game = 100; game <= 149; ++game) {
    const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(game);
    if (layout == nullptr) continue;
    SCOPED_TRACE(game);
    EXPECT_EQ(layout->game, game);
    EXPECT_EQ(layout->commonOffset + SolSaveRecord::kCommonBlockSize, layout->size);
    EXPECT_LE(layout->spotsOffset + 8 * static_cast<size_t>(layout->spotPiles),
              layout->commonOffset);
    // The pile bytes lie before the common block and overlap neither one
    // another nor the spots.
    std::vector<bool> used(layout->commonOffset, false);
    const size_t spotsEnd = layout->spotsOffset + 8 * static_cast<size_t>(layout->spotPiles);
    for (size_t at = layout->spotsOffset; at < spotsEnd && at < used.size(); ++at) used[at] = true;
    for (const SolSaveRecord::PileBytes& g : layout->groups) {
      // End is one past the group's last byte. Klondike's columns give 52 + 7 * 20 = 192, just
      // where the waste begins. The ASSERT has to come before the loop, which indexes the flags up
      // to this end.
      const auto end = g.offset + static_cast<size_t>(g.pileCount * g.bytesPerPile);
      ASSERT_LE(end, layout->commonOffset);
      for (size_t at = g.offset; at < end; ++at) {
        EXPECT_FALSE(used[at]) << "byte " << at;
        used[at] = true;
      }
    }
  }
}

TEST_F(SolSaveRecordTest, ASaveWritesThePilesSpotsAndCommonBlock) {
  PlaySomeMoves();
  const std::vector<uint8_t> r = Save();
  Solitaire_Deck& deck = *K()->deck;
  EXPECT_EQ(r[kCommon], Klondike::kNumber);
  // Foundation 7 holds the four clubs from the ace; the others are empty.
  for (int32_t j = 0; j < 4; ++j)
    EXPECT_EQ(r[static_cast<size_t>(j)], deck.IndexOf(P(7)->CardAt(j))) << j;
  // An empty slot is 0xFF, which is -1 in a signed byte. This range covers the nine free slots of
  // the first foundation and all 39 of the other three.
  for (size_t j = 4; j < 52; ++j) EXPECT_EQ(r[j], 0xFF) << j;
  // Column 6 holds seven cards, then -1 up to its 20 bytes.
  const size_t column6 = 52 + 6 * 20;
  for (int32_t j = 0; j < 7; ++j)
    EXPECT_EQ(r[column6 + static_cast<size_t>(j)], deck.IndexOf(P(6)->CardAt(j)));
  EXPECT_EQ(r[column6 + 7], 0xFF);
  for (int32_t j = 0; j < 3; ++j)
    EXPECT_EQ(r[192 + static_cast<size_t>(j)], deck.IndexOf(P(11)->CardAt(j)));
  // The pile spots keep all X values together and then all Y values, 48 bytes apart. The deck
  // cards' positions further down are stored as X, Y pairs instead, 8 bytes per card.
  EXPECT_EQ(GetI32(r, 224 + 4 * 6), P(6)->GetNextX());
  EXPECT_EQ(GetI32(r, 272 + 4 * 6), P(6)->GetNextY());
  for (int32_t i = 0; i < 52; ++i) {
    SolCard* c = deck.SolCardAt(i);
    const auto at = static_cast<size_t>(i);
    // Records are in deck order, so index i means the same card in every array. The code, shown
    // and face-up arrays start 104 bytes apart, twice what a 52-card deck fills.
    ASSERT_EQ(r[kCommon + 1 + at], c->GetCode()) << i;
    EXPECT_EQ(r[kCommon + 105 + at], c->IsShown() ? 1 : 0) << i;
    EXPECT_EQ(r[kCommon + 209 + at], c->IsFaceUp() ? 1 : 0) << i;
    EXPECT_EQ(GetI32(r, kCommon + 316 + 8 * at), c->GetX()) << i;
    EXPECT_EQ(GetI32(r, kCommon + 320 + 8 * at), c->GetY()) << i;
    EXPECT_EQ(r[kCommon + 1148 + at], c->GetPlaced() ? 1 : 0) << i;
  }
  EXPECT_EQ(r[kCommon + 1252], 0);  // played
  EXPECT_EQ(r[kCommon + 1253], 4);
  // The byte is read as signed so that 0xFF compares as -1 and not as 255.
  EXPECT_EQ(static_cast<int8_t>(r[kCommon + 1254]), deck.GetNextCard());
  // The deal leaves 52 - 28 = 24 cards in the stock, and one turn of three makes 21.
  EXPECT_EQ(r[kCommon + 1255], 21);
  EXPECT_EQ(r[kCommon + 1256], 0);
  // The plain difference is enough because this game carries no time from an earlier sitting. No
  // frame may run between Save and this line, or the tick would have moved on.
  EXPECT_EQ(GetI32(r, kCommon + 1260), game->GetTick() - K()->startTick);
  EXPECT_EQ(K()->endTick, game->GetTick());
}

TEST_F(SolSaveRecordTest, ARestoreBringsTheTableBackWithAnEmptyHistory) {
  PlaySomeMoves();
  const TableState saved = State();
  const std::vector<uint8_t> record = Save();
  // More play, then the saved game comes back.
  RightClick(P(4)->GetTopCard());
  ClickStock();
  // Proves that the table really changed and that there is a move to undo; otherwise the checks
  // after the restore would pass even if it did nothing.
  ASSERT_NE(State(), saved);
  ASSERT_FALSE(UndoGreyed());
  Restore(record);
  ExpectSame(State(), saved);
  EXPECT_EQ(K()->deck->moveCounter, 0);
  EXPECT_TRUE(UndoGreyed());
  EXPECT_FALSE(K()->IsUnplayed());
  EXPECT_EQ(ScriptState(), 3);
  for (int32_t i = 0; i < 52; ++i) EXPECT_FALSE(K()->deck->SolCardAt(i)->History().HasEntry());
  // The restored game plays on: the next stock turn deals the next three.
  ClickStock();
  // The waste grows from 3 to 6 and the stock falls from 21 to 18, which shows that the deal index
  // and stock count came back along with the pictures.
  EXPECT_EQ(P(Klondike::kWaste)->Size(), 6);
  EXPECT_EQ(K()->stock->GetCount(), 18);
}

TEST_F(SolSaveRecordTest, TheTimeOfBothSittingsIsKept) {
  Frames(120);
  const std::vector<uint8_t> first = Save();
  const int32_t firstElapsed = GetI32(first, kCommon + 1260);
  // A lower bound, not an exact value, since frames run during set-up may count too. The second
  // save is compared the same way because Restore itself runs frames.
  EXPECT_GE(firstElapsed, 120);
  Restore(first);
  EXPECT_EQ(K()->savedElapsed, firstElapsed);
  Frames(60);
  const std::vector<uint8_t> second = Save();
  EXPECT_GE(GetI32(second, kCommon + 1260), firstElapsed + 60);
}

// A game carrying the most time there is plays on and is saved again
// without the sums overflowing: the time stays at the most.
TEST_F(SolSaveRecordTest, TheMostTimeACarriedGameHoldsNeverOverflows) {
  std::vector<uint8_t> record = Save();
  PutI32(record, kCommon + 1260, SolSaveRecord::kMaxElapsedTicks);
  // The limit itself is accepted; the damage table below refuses the limit plus one.
  ASSERT_EQ(SolSaveRecord::CheckFor(*K(), record.data(), record.size()), Error::kNone);
  Restore(record);
  EXPECT_EQ(K()->savedElapsed, SolSaveRecord::kMaxElapsedTicks);
  Frames(60);
  EXPECT_EQ(GetI32(Save(), kCommon + 1260), SolSaveRecord::kMaxElapsedTicks);
  // The sum is made in 64 bits and then held between 0 and the limit: twice INT32_MAX gives the
  // limit, -10 + 4 = -6 gives 0, and 60 + 120 passes through as 180.
  EXPECT_EQ(SolSaveRecord::AddElapsed(int64_t{INT32_MAX}, INT32_MAX),
            SolSaveRecord::kMaxElapsedTicks);
  EXPECT_EQ(SolSaveRecord::AddElapsed(-10, 4), 0);
  EXPECT_EQ(SolSaveRecord::AddElapsed(60, 120), 180);
}

TEST_F(SolSaveRecordTest, AGameUnplayedWhenSavedIsUnplayedAgain) {
  ASSERT_TRUE(K()->IsUnplayed());
  const std::vector<uint8_t> record = Save();
  EXPECT_EQ(record[kCommon + 1252], 1);
  // One move clears the unplayed state, so finding it set after the restore can only come from the
  // record's byte. The room must agree with the game, hence the IsPreGame check.
  RightClick(P(3)->GetTopCard());
  ASSERT_FALSE(K()->IsUnplayed());
  Restore(record);
  EXPECT_TRUE(K()->IsUnplayed());
  ASSERT_NE(CurrentRoomSol(), nullptr);
  EXPECT_TRUE(CurrentRoomSol()->IsPreGame());
}

TEST_F(SolSaveRecordTest, TheSavedOptionByteGoesIntoTheProfile) {
  std::vector<uint8_t> record = Save();
  record[kCommon + 1256] = 0x01;  // "Flip one card, no resets"
  Restore(record);
  // The option has to reach several places: the game's draw count, the stock's own copy of it and
  // the top byte of the option word, which is why the word is shifted by 24.
  EXPECT_TRUE(K()->FlipsOne());
  EXPECT_EQ(K()->drawCount, 1);
  EXPECT_EQ(K()->stock->GetDrawCount(), 1);
  EXPECT_EQ(K()->ReadOptionWord() >> 24, 1u);
}

// One way to spoil a good record and the error it must give. Each entry changes a single field, so
// the result shows which check caught it.
struct Damage {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> apply;
  Error expected;
};

TEST_F(SolSaveRecordTest, DamagedRecordsAreRefusedAndChangeNothing) {
  PlaySomeMoves();
  const std::vector<uint8_t> good = Save();
  ASSERT_EQ(SolSaveRecord::CheckFor(*K(), good.data(), good.size()), Error::kNone);
  const size_t c = kCommon;
  // Several values sit right at a limit: deck indexes end at 51, so 52 fails, and counts may reach
  // 52, so 53 fails. A repeated card or a rank of 14 is a well-formed code and is caught only when
  // the deck is compared as a set.
  const std::vector<Damage> cases = {
      {"another game's number", [c](auto& r) { r[c] = 115; }, Error::kGameNumber},
      {"a suit beyond spades..hearts", [c](auto& r) { r[c + 1] = 0x41; }, Error::kCardCode},
      {"rank 0", [c](auto& r) { r[c + 1] = 0x20; }, Error::kCardCode},
      {"a card twice in the deck", [c](auto& r) { r[c + 2] = r[c + 1]; }, Error::kCardSet},
      {"a high ace in Klondike",
       [c](auto& r) { r[c + 1] = static_cast<uint8_t>((r[c + 1] & 0xF0) | 14); }, Error::kCardSet},
      {"shown byte 2", [c](auto& r) { r[c + 105 + 7] = 2; }, Error::kFlag},
      {"face-up byte 9", [c](auto& r) { r[c + 209] = 9; }, Error::kFlag},
      {"locked byte 255", [c](auto& r) { r[c + 1148 + 51] = 255; }, Error::kFlag},
      {"unplayed byte 3", [c](auto& r) { r[c + 1252] = 3; }, Error::kFlag},
      {"x far off", [c](auto& r) { PutI32(r, c + 316, 100000); }, Error::kPosition},
      {"y far off", [c](auto& r) { PutI32(r, c + 316 + 8 * 51 + 4, -40000); }, Error::kPosition},
      {"a pile byte past the deck", [](auto& r) { r[60] = 52; }, Error::kPileCard},
      {"a pile byte of 200", [](auto& r) { r[200] = 200; }, Error::kPileCard},
      {"one card in two piles", [](auto& r) { r[192 + 3] = r[0]; }, Error::kCardTwice},
      {"deal index 52", [c](auto& r) { r[c + 1254] = 52; }, Error::kNextCard},
      {"deal index -2", [c](auto& r) { r[c + 1254] = 0xFE; }, Error::kNextCard},
      {"stock count 53", [c](auto& r) { r[c + 1255] = 53; }, Error::kStockCount},
      {"stock count -1", [c](auto& r) { r[c + 1255] = 0xFF; }, Error::kStockCount},
      {"foundation count -1", [c](auto& r) { r[c + 1253] = 0xFF; }, Error::kScore},
      {"foundation count 53", [c](auto& r) { r[c + 1253] = 53; }, Error::kScore},
      {"negative time", [c](auto& r) { PutI32(r, c + 1260, -5); }, Error::kElapsed},
      {"the largest time a 32-bit count holds",
       [c](auto& r) { PutI32(r, c + 1260, INT32_MAX); }, Error::kElapsed},
      {"just beyond the most time",
       [c](auto& r) { PutI32(r, c + 1260, SolSaveRecord::kMaxElapsedTicks + 1); },
       Error::kElapsed},
      {"a spot far off", [](auto& r) { PutI32(r, 272 + 4 * 11, 1 << 30); }, Error::kSpot},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    // Each case starts from a new copy of the good record, so damage does not pile up.
    std::vector<uint8_t> bad = good;
    d.apply(bad);
    EXPECT_EQ(SolSaveRecord::CheckFor(*K(), bad.data(), bad.size()), d.expected)
        << SolSaveRecord::ErrorText(SolSaveRecord::CheckFor(*K(), bad.data(), bad.size()));
    // BlockCheck gets no game, only bytes and a length, and must reach the same verdict as
    // CheckFor.
    EXPECT_FALSE(SolSaveRecord::BlockCheck()(bad.data(), bad.size()));
    // Taken anew for each case, so a change made by one record is not blamed on the next.
    const TableState before = State();
    Restore(bad);
    ExpectSame(State(), before);
  }
  EXPECT_EQ(SolSaveRecord::CheckFor(*K(), good.data(), good.size() - 1), Error::kSize);
  EXPECT_TRUE(SolSaveRecord::BlockCheck()(good.data(), good.size()));
  // The unwritten bytes are free.
  std::vector<uint8_t> loose = good;
  loose[222] = loose[223] = 0xAB;
  // Fillers that bring the next 32-bit fields to multiples of four: the face-up flags end at 313
  // and positions start at 316; the option byte is at 1256 and the time at 1260.
  loose[c + 313] = loose[c + 1257] = 0xCD;
  loose[c + 1 + 60] = 0x77;  // a card slot past the 52 cards
  EXPECT_EQ(SolSaveRecord::CheckFor(*K(), loose.data(), loose.size()), Error::kNone);
}

}  // namespace
