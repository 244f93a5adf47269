// The Hearts state record (208 bytes): filled from a table and read back
// byte-identical, compared as the network does before and after passing,
// refused when damaged, and the moves' trace texts; and what the characters
// talk about when a card falls or a trick is scored.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "engine/Random.h"
#include "games/tricks/hearts/HeartsRecord.h"
#include "games/tricks/hearts/HeartsTalk.h"
#include "tests/tricks/HeartsFixtures.h"

namespace {

using namespace hearts;
using heartstest::C;
using heartstest::Cards;
using heartstest::PlayToTable;
using heartstest::Table;
using heartstest::Text;

using Record = std::array<uint8_t, kRecordSize>;

// A hand in progress: trick 3 after the exchange, two cards on the table.
HeartsTable MidHand() {
  // The four hands of 11 and the 8 cards of the pile add up to the full 52. The round trip below
  // depends on this: a card added, dropped or doubled here changes the pile that is worked out on
  // reading.
  HeartsTable t = Table({"3D 7D 2C 9C 10C 4H 8H 3S 9S QS AS", "2D 8D 10D 3C 5C 6C 5H 9H 10H 2S 6S",
                         "4D 9D 4C 7C 8C 2H 6H KH 4S 10S JS", "5D 6D 3H 7H JH QH AH 5S 7S 8S KS"});
  t.pile = Cards("AD KD QD JD AC KC QC JC", false);
  t.trickNumber = 3;
  t.handNumber = 4;
  t.dealer = 2;
  // West leads, so the two cards played at the end come from West (3C) and North (7C). Those hands
  // drop to 10 cards while South and East keep 11.
  t.leader = 1;
  t.spare = 1;
  t.seats[0].total = 31;
  t.seats[1].handPoints = 1;
  t.seats[1].lastTrickPoints = 1;
  // East's hand has no club, so the flag agrees with the cards.
  t.seats[3].SetVoid(trick::kClubs);
  PlayToTable(t, {"3C", "7C"});
  return t;
}

// Bytes after the header start as 0xCD, so one that FillRecord leaves unwritten shows up wherever
// a test expects 0. The header is cleared beforehand and gives no such signal.
Record Fill(const HeartsTable& t, uint8_t next = kNoComputerIndex) {
  Record r;
  r.fill(0xCD);  // whatever the memory held: the record must not show it
  std::fill(r.begin(), r.begin() + kHeaderSize, 0);
  FillRecord(t, next, r.data());
  return r;
}

TEST(HeartsRecord, FillReadFillIsByteIdenticalAndUnusedBytesAreZero) {
  const HeartsTable t = MidHand();
  const Record first = Fill(t, 4);
  HeartsTable back;
  // The deck order is handed over separately, before the read.
  back.deck = t.deck;
  const RecordContents contents = ReadRecord(first.data(), back);
  EXPECT_EQ(contents.nextComputerIndex, 4);
  EXPECT_EQ(contents.move.Kind(), kMoveNone);
  EXPECT_EQ(Fill(back, 4), first);
  // The comparison above can't reveal an unwritten byte, because both buffers start with the same
  // 0xCD; hence these direct checks for 0. Seat blocks begin at byte 80 and take 32 bytes each: 80
  // + 4 * 32 = 208.
  EXPECT_EQ(first[79], 0);      // personMoved
  EXPECT_EQ(first[80 + 9], 0);  // an unused seat byte
  EXPECT_EQ(first[80 + 26], 0);
  EXPECT_EQ(first[80 + 31], 0);
  EXPECT_EQ(first[13], 0);  // no pending move
  EXPECT_EQ(back.seats[0].hand, t.seats[0].hand);
  EXPECT_EQ(back.seats[1].played, C("3C"));
  EXPECT_TRUE(back.seats[3].IsVoid(trick::kClubs));
  EXPECT_EQ(back.passDirection, 3);  // hand 4 holds
  // With every card dealt the cards in no hand and on no table are the pile.
  EXPECT_EQ(back.pile.Size(), 8);
  EXPECT_TRUE(CheckRecord(first.data(), first.size()));
}

TEST(HeartsRecord, BeforePassingTheOrderOfHandAndTrayDoesNotMatter) {
  HeartsTable t = Table({"2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC"});
  for (HeartsSeat& s : t.seats) s.passed = 0;
  const Record plain = Fill(t);
  ToggleTrayCard(t, 0, C("2C"));
  ToggleTrayCard(t, 0, C("9C"));
  ToggleTrayCard(t, 0, C("KC"));
  const Record withTray = Fill(t);
  EXPECT_NE(plain, withTray);
  // The bytes differ, since three cards moved from hand to tray, yet the states count as equal as
  // long as the seat has not passed.
  EXPECT_EQ(EqualStates(plain.data(), withTray.data()), 1);
  // After passing the order counts.
  t.seats[0].passed = 1;
  const Record passedTray = Fill(t);
  Record reordered = passedTray;
  // Bytes 12 and 13 of a seat block are its first two hand cards. Swapping them keeps the same set
  // of cards, so order is the sole difference.
  std::swap(reordered[80 + 12], reordered[80 + 13]);
  EXPECT_EQ(EqualStates(passedTray.data(), reordered.data()), 0);
  // A seat that passed before the others keeps its tray when read back.
  HeartsTable back;
  ReadRecord(passedTray.data(), back);
  EXPECT_EQ(back.seats[0].TrayCount(), 3);
  EXPECT_EQ(Text(back.seats[0].hand).find("KC"), std::string::npos);
  EXPECT_EQ(EqualStates(passedTray.data(), Fill(back).data()), 1);
}

TEST(HeartsRecord, ARecordTakenDuringTheDealKeepsTheUndealtCardsOutOfThePile) {
  HeartsTable t = Table({});
  StartGame(t, Options());
  ResetForHand(t);
  ApplyDeal(t, FreshDeckOrder());
  // Ten cards starting with seat 1 go to seats 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, which is why the deal
  // resumes at seat 3 further down. The deck index falls from 51 to 41.
  for (int32_t k = 0, r = 1; k < 10; ++k, r = t.NextPlayer(r)) DealNextCard(t, r);
  const Record record = Fill(t);
  HeartsTable back;
  // Index 41 means something only against the same deck order; with another one the resumed deal
  // could hand out cards that are already held.
  back.deck = t.deck;
  ReadRecord(record.data(), back);
  EXPECT_EQ(back.nextCard, 41);
  EXPECT_EQ(back.pile.Size(), 0);
  // The deal goes on with exactly the undealt cards.
  for (int32_t r = 3; back.IsDealing(); r = back.NextPlayer(r)) DealNextCard(back, r);
  int32_t held = 0;
  for (const HeartsSeat& s : back.seats) held += s.hand.Size();
  EXPECT_EQ(held, 52);
  EXPECT_TRUE(CheckRecord(record.data(), record.size()));
}

TEST(HeartsRecord, DamagedRecordsAreRefused) {
  const Record good = Fill(MidHand());
  // If the undamaged record were refused, the refusals below would prove nothing.
  ASSERT_TRUE(CheckRecord(good.data(), good.size()));
  struct Damage {
    const char* what;
    std::function<void(Record&)> apply;
  } damages[] = {
      {"a pending move", [](Record& r) { r[13] = kMovePlay; }},
      {"dealer out of range", [](Record& r) { r[66] = 4; }},
      {"trick number past the hand", [](Record& r) { r[72] = 15; }},
      {"deck index out of range", [](Record& r) { r[73] = 60; }},
      {"an option that is no flag", [](Record& r) { r[76] = 2; }},
      {"two seats at one position", [](Record& r) { r[80 + 32] = 0; }},
      {"a card twice", [](Record& r) { r[80 + 32 + 12] = r[80 + 12]; }},
      {"a card code that names no card", [](Record& r) { r[80 + 12] = 0x5F; }},
      {"a card after the end of the hand", [](Record& r) { r[80 + 24] = 0x3E; }},
      {"a hand of the wrong size",
       [](Record& r) {
         // South's 11 cards fill bytes 12 to 22 of the block. Clearing byte 22 leaves 10, but in
         // trick 3 a seat that has not yet played must hold 13 - 2 = 11.
         r[80 + 22] = 0;
         r[80 + 23] = 0;
       }},
      {"negative hand points",
       [](Record& r) {
         // Two bytes of 0xFF read as -1 in a signed 16-bit field, whichever byte comes first.
         r[80 + 4] = 0xFF;
         r[80 + 5] = 0xFF;
       }},
      {"a total beyond any game", [](Record& r) { r[80 + 6] = 200; }},
      {"a void flag that is no flag", [](Record& r) { r[80 + 28] = 7; }},
      {"next computer index out of range", [](Record& r) { r[12] = 12; }},
  };
  for (const Damage& d : damages) {
    // A fresh copy for each entry, so that one damage can't hide behind another.
    Record r = good;
    d.apply(r);
    EXPECT_FALSE(CheckRecord(r.data(), r.size())) << d.what;
  }
  EXPECT_FALSE(CheckRecord(good.data(), good.size() - 1));
}

TEST(HeartsRecord, MoveTexts) {
  HeartsTable t = Table({});
  t.current = 0;
  EXPECT_EQ(DescribeMove(HeartsMove::OneByte(kMovePlay, kQueenOfSpades.code), t),
            "PLAY: SOUTH: QS");
  t.current = 1;
  const uint8_t pass[3] = {C("2C").code, C("10H").code, C("AS").code};
  EXPECT_EQ(DescribeMove(HeartsMove(kMovePass, pass, 3), t), "PASS: WEST: 2C 10H AS");
  EXPECT_EQ(DescribeMove(HeartsMove(), t), "NONE");
  // Alternating ones and zeros make a swap of two neighbouring options visible in the text.
  const uint8_t options[5] = {1, 0, 1, 0, 1};
  EXPECT_EQ(DescribeMove(HeartsMove(kMoveSettings, options, 5), t),
            "SETTINGS: queenBreaks = 1, heartsFirst = 0, passAlternates = 1, passLeft = 0, "
            "twoLeads = 1");
  HeartsMove seed;
  seed.bytes[0] = kMoveSeedAI;
  seed.SetData(13, 5);
  EXPECT_EQ(DescribeMove(seed, t), "SEEDAI: seed = 5");
  const CardList deck = FreshDeckOrder();
  uint8_t codes[52];
  // The deal text prints raw card codes as decimal numbers and stops after four, unlike the pass
  // and play texts, which name the cards.
  for (int32_t i = 0; i < 52; ++i) codes[i] = deck.At(i).code;
  EXPECT_EQ(DescribeMove(HeartsMove(kMoveDeal, codes, 52), t),
            "DEAL: card1 = 78, card2 = 77, card3 = 76, card4 = 75, ...");
  // The mover is still seat 1, but its name comes from the position; 7 is no side of the table, so
  // "Error" replaces WEST.
  t.seats[1].position = 7;
  EXPECT_EQ(DescribeMove(HeartsMove::OneByte(kMovePlay, 0x22), t), "PLAY: Error: 2C");
}

TalkSeats Computers(bool south, bool west, bool north, bool east) {
  TalkSeats s;
  const bool flags[4] = {south, west, north, east};
  for (int32_t i = 0; i < 4; ++i) {
    s.computer[i] = flags[i];
    s.skill[i] = 2;
  }
  return s;
}

TEST(HeartsTalk, TheQueenAsADiscardIsAlwaysTheQueen) {
  // West holds no club, so the queen falls on the led 5C as a discard.
  HeartsTable t = Table({"5C", "QS", "", ""});
  t.trickNumber = 4;
  PlayToTable(t, {"5C", "QS"});
  EXPECT_EQ(PlayTalkKind(t, 1, kQueenOfSpades, Computers(false, true, true, true)),
            kTalkQueenPlayed);
}

TEST(HeartsTalk, AMoonShotAndAMoonStopped) {
  Random r;
  // A computer takes the last hearts: 26 points.
  HeartsTable t = Table({"2C", "KC", "9H", "QH"});
  t.trickNumber = 13;
  PlayToTable(t, {"2C", "KC", "9H", "QH"});
  // KC wins the club trick, and the two hearts in it lift West from 24 to 26.
  t.seats[1].handPoints = 24;
  ScoreTrick(t);
  EXPECT_EQ(TrickTalkKind(t), kTalkMoonShot);
  TalkChoice choice = ChooseTalk(t, kTalkMoonShot, -1, Computers(false, true, true, true), r);
  EXPECT_EQ(choice.speaker, 1);
  EXPECT_EQ(choice.game, 120);
  // The person takes his first points while West holds all 20 of the others.
  HeartsTable u = Table({"KD", "3D", "5H", "6D"});
  u.seats[0].kind = 0;
  u.trickNumber = 9;
  u.pile = Cards("QS 2H 3H 4H 6H 7H 8H 9H", false);
  // The pile agrees with this: 13 for the queen plus seven hearts is 20. South's KD then wins the
  // 5H, so West can no longer reach 26.
  u.seats[1].handPoints = 20;
  PlayToTable(u, {"KD", "3D", "5H", "6D"});
  // Scoring comes before the talk is chosen, because the kind of talk depends on the points this
  // trick brings.
  ScoreTrick(u);
  EXPECT_EQ(TrickTalkKind(u), kTalkMoonStopped);
  choice = ChooseTalk(u, kTalkMoonStopped, -1, Computers(false, true, true, true), r);
  EXPECT_EQ(choice.speaker, 1);
  EXPECT_EQ(choice.game, 123);
  EXPECT_EQ(choice.general, 226);
}

TEST(HeartsTalk, FourPeopleSayNothing) {
  HeartsTable t = Table({"5C", "QS", "", ""});
  Random r;
  for (int32_t kind = 0; kind <= 11; ++kind)
    EXPECT_FALSE(ChooseTalk(t, kind, 0, Computers(false, false, false, false), r).Says()) << kind;
}

}  // namespace
