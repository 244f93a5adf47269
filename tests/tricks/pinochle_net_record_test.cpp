// The records a Pinochle network game receives: every move of whole
// Team Auction and Double Pack games, as the machine that makes it sends
// it, is taken by the others (and names the player who must act); a
// damaged or hostile record is refused, each fault on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/tricks/pinochle/PinochleNetRecord.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/pinochle/PinochleSimulation.h"

namespace {

using namespace pinochle;

// The next-computer byte for records sent once the game is set up. It has to be below 10, and it
// can't be 255, which belongs to the time before the set-up.
constexpr uint8_t kSetUpNext = 4;

// Every move of a seeded game of `type` in the record it travels in, with
// the table it was made on.
struct SentMove {
  // A copy from the moment of the move, so FindNextActor on it still names the mover, and the
  // faults below can read the high bid and the hand the move was made from.
  PinochleTable table;
  Record record;
};
std::vector<SentMove> GameMoves(int16_t type, uint32_t seed, int32_t hands) {
  std::vector<SentMove> moves;
  PinochleSimulation sim(seed);
  // The simulation calls this for the moves it makes. The table is copied into the list because
  // play goes on changing the original.
  sim.onMove = [&](const PinochleTable& t, const PinochleMove& m) {
    moves.push_back({t, FillRecordWithMove(t, m, kSetUpNext)});
  };
  std::array<PinochleSimSeat, 4> seats{};
  // One seat plays at random, so the records also cover moves the computer player would not choose
  // itself.
  seats[1].random = true;
  sim.PlayGame(type, seats, hands);
  return moves;
}

// The first sent move of `kind`.
SentMove FirstOf(int16_t type, uint8_t kind) {
  // Plays one hand afresh from the same seed on every call, so each caller gets its own undamaged
  // copy of the same move.
  for (const SentMove& m : GameMoves(type, 7, 1))
    if (m.record[kMoveOffset] == kind) return m;
  // ADD_FAILURE marks the test as failed but does not leave the function, so an empty move still
  // has to be returned.
  ADD_FAILURE() << "no move " << kind;
  return {};
}

TEST(PinochleNetRecord, EveryMoveOfWholeGamesIsTakenFromItsActor) {
  for (int16_t type : {kTeamAuction, kDoublePack}) {
    const std::vector<SentMove> moves = GameMoves(type, 3, 6);
    // Guards the loop below, which would pass without checking anything if the simulation recorded
    // no moves.
    ASSERT_GT(moves.size(), 200u);
    for (const SentMove& m : moves) {
      int32_t seat = -1;
      ASSERT_TRUE(CheckReceivedRecord(m.record.data(), m.record.size(), seat))
          << "type " << type << " " << DescribeMove(m.table, RecordMove(m.record.data()));
      const uint8_t kind = m.record[kMoveOffset];
      // A deal belongs to no seat's turn and comes back as -2, while other moves must name the
      // seat the table was waiting for.
      EXPECT_EQ(seat, kind == kMoveDeal ? -2 : FindNextActor(m.table));
    }
  }
}

TEST(PinochleNetRecord, TheSetUpMoveIsCheckedWhole) {
  // Three groups of four, by player, and a last byte: characters (100 for the two persons, 4 and 7
  // for the computers), flags (0 for a person, 3 for a computer), places, and the next character.
  // SetData below counts these from 1, with the game type at 14. So SetData(10, 2) turns the
  // second player's place from 0 into 2, which the first player already has.
  trick::SetUpData seats{100, 100, 4, 7, 0, 0, 3, 3, 2, 0, 1, 3, 5};
  PinochleTable t;
  NewGame(t, kTeamAuction);
  // True only if the record is taken and the seat comes back as -2, the answer for a move that is
  // no single player's turn. The default 255 says that the game is not set up yet.
  const auto sent = [&](const PinochleMove& m, uint8_t next = 255) {
    const Record r = FillRecordWithMove(t, m, next);
    int32_t seat = -1;
    const bool taken = CheckReceivedRecord(r.data(), r.size(), seat);
    return taken && seat == -2;
  };
  EXPECT_TRUE(sent(SetUpMove(seats, kTeamAuction)));
  EXPECT_TRUE(sent(SetUpMove(seats, kDoublePack)));
  EXPECT_FALSE(sent(SetUpMove(seats, kTeamAuction), 5)) << "only before the set-up";
  struct Fault {
    const char* what;
    std::function<void(PinochleMove&)> damage;
  };
  const std::vector<Fault> faults{
      {"a computer character 10", [](PinochleMove& m) { m.SetData(3, 10); }},
      {"a person with a computer's flag", [](PinochleMove& m) { m.SetData(5, 3); }},
      {"a computer with flag 1", [](PinochleMove& m) { m.SetData(7, 1); }},
      {"two players in one place", [](PinochleMove& m) { m.SetData(10, 2); }},
      {"a place 4", [](PinochleMove& m) { m.SetData(12, 4); }},
      {"a next character 10", [](PinochleMove& m) { m.SetData(13, 10); }},
      {"Team Pinochle", [](PinochleMove& m) { m.SetData(14, kTeamPinochle); }},
      {"Two-Hand", [](PinochleMove& m) { m.SetData(14, kTwoHand); }},
      {"a byte past the settings", [](PinochleMove& m) { m.SetData(60, 1); }},
  };
  for (const Fault& f : faults) {
    PinochleMove m = SetUpMove(seats, kTeamAuction);
    f.damage(m);
    // The move is tested alone and then inside a record, so the fault must be caught by
    // IsSetUpMove itself and must also stop the whole record.
    EXPECT_FALSE(IsSetUpMove(m)) << f.what;
    EXPECT_FALSE(sent(m)) << f.what;
  }
}

TEST(PinochleNetRecord, HostileMovesAndRecordsAreRefused) {
  struct Fault {
    const char* what;
    uint8_t kind;  // the move it damages
    std::function<void(Record&, const PinochleTable&)> damage;
  };
  // Byte 0 is the kind of move and its contents start at 1. It returns a reference so that a fault
  // can write straight into the record.
  const auto data = [](Record& r, size_t i) -> uint8_t& { return r[kMoveOffset + i]; };
  // Each entry names a move that has the field it damages. Faults in the fields around the move,
  // such as the dealer or the game type, use a bid merely as a valid carrier.
  const std::vector<Fault> faults{
      {"a bid not above the high bid", kMoveBid,
       [&](Record& r, const PinochleTable& t) {
         // The bid is stored low byte first: 300 would be 44 and then 1. Repeating the high bid
         // exactly tests the boundary, as a bid has to be above it.
         data(r, 1) = static_cast<uint8_t>(t.highBid & 0xFF);
         data(r, 2) = static_cast<uint8_t>(t.highBid >> 8);
       }},
      {"a bid with a stray byte", kMoveBid, [&](Record& r, const PinochleTable&) { data(r, 9) = 1; }},
      {"a card not in the hand", kMovePlay,
       [&](Record& r, const PinochleTable& t) {
         const PinochleSeat& s = t.Seat(FindNextActor(t));
         data(r, 1) = static_cast<uint8_t>(s.hand.At(0).code ^ 0x01);
       }},
      {"a card index past the hand", kMovePlay, [&](Record& r, const PinochleTable&) { data(r, 2) = 40; }},
      {"thirteen melds", kMoveMeld, [&](Record& r, const PinochleTable&) { data(r, 1) = 13; }},
      {"meld the player does not hold (its points added up)", kMoveMeld,
       [&](Record& r, const PinochleTable&) {
         // One more entry, kings around, and the total raised to match.
         const uint8_t count = data(r, 1)++;
         // Entries take four bytes each from byte 2, and count still holds the old number, so this
         // fills the first free one. With two melds it starts at byte 10, its count at 11 and its
         // kind at 13.
         data(r, 2 + 4 * count + 1) = 1;
         data(r, 2 + 4 * count + 3) = kKingsAround;
         // Kings around is worth 80. With the total raised too, 190 becoming 270 for example, the
         // sum agrees and only the cards in the hand can show the claim to be false.
         const int32_t points = (data(r, 1 + kMeldPointsByte) | data(r, 2 + kMeldPointsByte) << 8) + 80;
         data(r, 1 + kMeldPointsByte) = static_cast<uint8_t>(points & 0xFF);
         data(r, 2 + kMeldPointsByte) = static_cast<uint8_t>(points >> 8);
       }},
      {"a trump suit 5", kMoveTrump, [&](Record& r, const PinochleTable&) { data(r, 1) = 5; }},
      {"a deal of one card twice too often", kMoveDeal,
       [&](Record& r, const PinochleTable&) { data(r, 2) = data(r, 1); }},
      {"the settings move", kMoveBid, [&](Record& r, const PinochleTable&) { data(r, 0) = kMoveSettings; }},
      {"a pass move", kMoveBid, [&](Record& r, const PinochleTable&) { data(r, 0) = kMovePass; }},
      {"a move of no game", kMoveBid, [&](Record& r, const PinochleTable&) { data(r, 0) = 0xEE; }},
      {"a dealer 4", kMoveBid, [](Record& r, const PinochleTable&) { r[142] = 4; }},
      {"a leader 9", kMoveBid, [](Record& r, const PinochleTable&) { r[143] = 9; }},
      {"a taker 6", kMovePlay,
       [](Record& r, const PinochleTable&) {
         // The mark is written along with the taker, so the record does claim a taker and the 6 is
         // what has to be refused.
         r[kTakerMarkOffset] = kTakerMark;
         r[kTakerOffset] = 6;
       }},
      {"Two-Hand", kMoveBid, [](Record& r, const PinochleTable&) { r[kGameTypeOffset] = kTwoHand; }},
      {"Four-Hand", kMoveBid, [](Record& r, const PinochleTable&) { r[kGameTypeOffset] = kFourHand; }},
      {"a next computer 10", kMoveBid, [](Record& r, const PinochleTable&) { r[kNextComputerOffset] = 10; }},
      {"a turn move before the set-up", kMoveBid,
       [](Record& r, const PinochleTable&) { r[kNextComputerOffset] = 255; }},
      {"two players in one place", kMoveBid,
       [](Record& r, const PinochleTable&) { r[kPlayerOffset + kPlayerBlock] = r[kPlayerOffset]; }},
  };
  for (const Fault& f : faults) {
    SentMove m = FirstOf(kTeamAuction, f.kind);
    int32_t seat = -1;
    // The record must be accepted before it is damaged. Otherwise the refusal below could come
    // from something other than the fault being tested.
    ASSERT_TRUE(CheckReceivedRecord(m.record.data(), m.record.size(), seat)) << f.what;
    f.damage(m.record, m.table);
    EXPECT_FALSE(CheckReceivedRecord(m.record.data(), m.record.size(), seat)) << f.what;
  }
}

}  // namespace
