// The Euchre snapshot, state record and saved block: a table survives the
// round trip at every point of seeded games (the deal, each bid, the
// dealer's six cards, every card, a full trick before and after it is
// counted, the score) and goes on from the right place; damaged bytes are
// refused; records compare by what matters.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>

#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/euchre/EuchreSimulation.h"
#include "tests/tricks/EuchreFixtures.h"

namespace {

using namespace euchre;
using euchretest::C;

// A table with the seats and options of `t` and nothing else.
EuchreTable Seating(const EuchreTable& t) {
  // The snapshot is read into a table that already has its seats and options, so the tests take
  // these from the source table first. Everything else stays at its default, and a field that
  // comes back right must have come from the snapshot bytes.
  EuchreTable s;
  for (int32_t p = 0; p < 4; ++p) {
    s.Seat(p).position = t.Seat(p).position;
    s.Seat(p).kind = t.Seat(p).kind;
    s.Seat(p).skill = t.Seat(p).skill;
  }
  s.rankOrder = t.rankOrder;
  s.stickDealer = t.stickDealer;
  return s;
}

// A multiset drops the order of the cards in the hand but still counts a card that turns up twice,
// so two hands match only if they hold the same cards the same number of times.
std::multiset<uint8_t> HandCodes(const EuchreSeat& s) {
  std::multiset<uint8_t> codes;
  for (Card c : s.hand) codes.insert(c.code);
  return codes;
}

TEST(EuchreSnapshot, ATableSurvivesTheRoundTripAtEveryPointOfSeededGames) {
  int32_t checked = 0;
  std::set<int32_t> phases;
  // Declared outside the seed loop, so the first position of a new game is read over the last
  // position of the game before it. For the very first call it is a default table.
  EuchreTable lastTable;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    EuchreSimulation sim(seed);
    // A failing ASSERT inside the lambda leaves only that one observer call. The game plays on,
    // and later positions are still checked.
    sim.SetObserver([&](const EuchreTable& t, Phase phase) {
      ++checked;
      phases.insert(static_cast<int32_t>(phase));
      const Snapshot s = FillSnapshot(t);
      ASSERT_TRUE(CheckSnapshot(s.data())) << "seed " << seed << " phase " << int(phase);
      EuchreTable back = Seating(t);
      ASSERT_TRUE(ReadSnapshot(s.data(), back));
      // Filling a second snapshot from the table just read compares every snapshot byte at once.
      // The field checks below cover the table itself, where a mistake shared by reading and
      // writing could cancel out in the bytes.
      EXPECT_EQ(FillSnapshot(back), s);
      EXPECT_EQ(ResumePhase(back), phase) << "seed " << seed;
      for (int32_t p = 0; p < 4; ++p) {
        EXPECT_EQ(HandCodes(back.Seat(p)), HandCodes(t.Seat(p)));
        // Points come back capped at the winning score. A side with 4 points that wins a lone hand
        // for 4 more stands at 8, and with a winning score of 5 it reads back as 5.
        EXPECT_EQ(back.Seat(p).points, t.Seat(p).points > t.winningScore ? t.winningScore
                                                                        : t.Seat(p).points);
      }
      EXPECT_EQ(back.trick.cards, t.trick.cards);
      // Only the first Size() players are compared, since the entries past the cards on the trick
      // belong to no card.
      for (int32_t k = 0; k < t.trick.Size(); ++k)
        EXPECT_EQ(back.trick.players[static_cast<size_t>(k)],
                  t.trick.players[static_cast<size_t>(k)]);
      EXPECT_EQ(back.pile, t.pile);
      EXPECT_EQ(back.current, t.current);
      EXPECT_EQ(back.nextCard, t.nextCard);
      EXPECT_EQ(back.trick.winner, t.trick.winner);
      // Read over a table in the middle of another hand, the same table.
      EuchreTable over = lastTable;
      // Unlike `back`, this target is full of another position's cards, trick and pile. The equal
      // snapshot shows that reading replaces old contents instead of adding to them.
      ASSERT_TRUE(ReadSnapshot(s.data(), over));
      EXPECT_EQ(FillSnapshot(over), s);
      EXPECT_EQ(over.pile, t.pile);
      // This has to come after the read above. Stored earlier, it would make `over` start as a
      // copy of `t`, and the check would prove nothing.
      lastTable = t;
    });
    std::array<EuchreSimSeat, 4> seats{};
    // Seeds 3, 6, 9 and 12 play seats 1 and 3 at random, while the skill of seat 2 runs through 1,
    // 2, 0, so the games reach varied positions.
    seats[1].random = seats[3].random = seed % 3 == 0;
    seats[2].skill = static_cast<int16_t>(seed % 3);
    sim.PlayGame(seats, 5, seed % 2 == 0);
  }
  // All the checks sit in the observer, so a simulation that seldom called it would pass unnoticed
  // without this lower bound.
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(phases.size(), 8u) << "every phase but the new hand was met";
}

// A seeded hand stopped just before the first card of trick 2 or so.
EuchreTable MidHand(uint32_t seed, int32_t cardsPlayed) {
  // Returns the table as it stood after `cardsPlayed` earlier play points had gone by. The
  // observer cannot stop the game, so the copy is taken once and the rest of the game runs on
  // ignored. If the count is never reached, the expectation fails and the caller gets a default
  // table.
  EuchreTable stopped;
  bool taken = false;
  int32_t plays = 0;
  EuchreSimulation sim(seed);
  sim.SetObserver([&](const EuchreTable& t, Phase phase) {
    if (taken || phase != Phase::kPlay) return;
    // The count is compared before it is raised, so 0 keeps the first play point and 6 keeps the
    // seventh. It isn't reset between hands, so a count larger than one hand's plays would stop in
    // a later hand.
    if (plays++ == cardsPlayed) {
      stopped = t;
      taken = true;
    }
  });
  sim.PlayGame({}, 5);
  EXPECT_TRUE(taken);
  return stopped;
}

// Cards are named by their place in the deck, and the three at places 0 to 2 are never dealt. The
// scan starts at byte 24 because the bytes before it hold the card codes of the whole deck,
// undealt cards included.
TEST(EuchreSnapshot, TheUndealtCardsAreNamedNowhere) {
  const Snapshot s = FillSnapshot(MidHand(7, 6));
  for (size_t i = 24; i < 123; ++i) {
    // Bytes in the skipped ranges may well hold 0, 1 or 2 as plain numbers, which would look like
    // an undealt place.
    if (i >= 45 && i < 73) continue;  // counts and marks, not places
    if (i >= 97 && i < 108) continue;
    if (i >= 109 && i < 119) continue;
    for (uint8_t undealt : {0, 1, 2}) EXPECT_NE(s[i], undealt) << "byte " << i;
  }
}

TEST(EuchreSnapshot, TwoCardsOnTheTrickGoBackBeforeCurrent) {
  const EuchreTable t = MidHand(3, 6);
  // With four cards to a trick, six cards played make one full trick and leave 6 % 4 = 2 on the
  // table.
  ASSERT_EQ(t.trick.Size(), 6 % t.trick.cardsPerTrick);
  EuchreTable back = Seating(t);
  ASSERT_TRUE(ReadSnapshot(FillSnapshot(t).data(), back));
  // The player before the current one in turn, passing over anyone who sits out, must own the last
  // card of the trick. This ties the restored `played` cards to the restored trick order.
  const int32_t last = back.PreviousInPlay(back.current);
  EXPECT_EQ(back.Seat(last).played, back.trick.cards.At(back.trick.Size() - 1));
  EXPECT_EQ(back.trick.players[0], back.leader);
  // A default Card stands for no card: the player to move has not yet added to this trick.
  EXPECT_EQ(back.Seat(back.current).played, Card());
}

TEST(EuchreSnapshot, ADealerHoldingSixKeepsAllOfThem) {
  EuchreTable six;
  bool found = false;
  // Not every game has a dealer picking up, so seeds are tried in turn until one reaches the
  // discard. The first such position is kept.
  for (uint32_t seed = 1; seed < 40 && !found; ++seed) {
    EuchreSimulation sim(seed);
    sim.SetObserver([&](const EuchreTable& t, Phase phase) {
      if (!found && phase == Phase::kDiscard) {
        six = t;
        found = true;
      }
    });
    sim.PlayGame({}, 5);
  }
  ASSERT_TRUE(found);
  ASSERT_EQ(six.Seat(six.dealer).hand.Size(), 6);
  const Snapshot s = FillSnapshot(six);
  // A hand has room for five places in the snapshot, at 25 + 5 * seat, so dealer 3 uses bytes 40
  // to 44. The sixth card is known from the turned card's own byte, here deck place 3, and must
  // not also appear among the five.
  const uint8_t turned = s[121];
  EXPECT_EQ(turned, 3);
  for (size_t k = 0; k < 5; ++k) EXPECT_NE(s[25 + 5 * static_cast<size_t>(six.dealer) + k], turned);
  EuchreTable back = Seating(six);
  ASSERT_TRUE(ReadSnapshot(s.data(), back));
  // The reader has to put the turned card back into the dealer's hand, giving six cards again.
  // With only five, the game could not go on at the discard.
  EXPECT_EQ(HandCodes(back.Seat(back.dealer)), HandCodes(six.Seat(six.dealer)));
  EXPECT_EQ(ResumePhase(back), Phase::kDiscard);
}

// Each row damages one byte of a valid mid-hand snapshot.
TEST(EuchreSnapshot, DamagedBytesAreRefused) {
  const EuchreTable t = MidHand(5, 5);
  const Snapshot good = FillSnapshot(t);
  ASSERT_TRUE(CheckSnapshot(good.data()));
  struct Row {
    const char* what;
    size_t at;
    // The copy form is for damage that depends on the position: copying byte 25 to byte 30 puts
    // the first card of seat 0 into the hand of seat 1 as well, whatever card it is.
    int32_t value;  // -1: a copy of byte `from`
    size_t from;
  } rows[] = {
      {"a card twice", 1, -1, 0},
      {"a code outside the pack", 0, 0x0F, 0},
      {"a place outside the deck", 25, 30, 0},
      {"a hand place in another hand", 30, -1, 25},
      {"a gap in a hand", 26, 255, 0},
      {"a dealt card missing", 25, 255, 0},
      {"an undealt card in a hand", 25, 1, 0},
      {"a player outside the table", 116, 7, 0},
      {"round 0", 103, 0, 0},
      {"a bid of 5", 104, 5, 0},
      {"winning score index 3", 123, 3, 0},
      {"a bower not of trump", 119, 0, 0},
      {"three cards a trick with a partner", 114, 3, 0},
      {"tricks not adding up", 45, 4, 0},
      {"a void mark of 2", 57, 2, 0},
      {"a led suit of 9", 107, 9, 0},
  };
  for (const Row& row : rows) {
    Snapshot bad = good;
    bad[row.at] = row.value < 0 ? good[row.from] : static_cast<uint8_t>(row.value);
    // A byte that already held the new value leaves the snapshot undamaged, and refusing it would
    // then be wrong, so the row is passed over.
    if (bad == good) continue;
    EXPECT_FALSE(CheckSnapshot(bad.data())) << row.what;
    EuchreTable into = Seating(t);
    const EuchreTable before = into;
    EXPECT_FALSE(ReadSnapshot(bad.data(), into)) << row.what;
    // A refused read must leave the target as it was. The comparison goes through snapshots, so it
    // covers the fields a snapshot holds.
    EXPECT_EQ(FillSnapshot(into), FillSnapshot(before)) << "unchanged: " << row.what;
  }
}

TEST(EuchreSavedBlock, TheBlockCarriesSnapshotOptionsAndFlags) {
  EuchreTable t = MidHand(9, 3);
  // The test below reads into a table set to descending order, which shows something only if the
  // saved order is a different one.
  ASSERT_EQ(t.rankOrder, kOrderAscending);
  t.stickDealer = 1;
  t.awaitingUser = 1;
  const SavedBlock block = FillSavedBlock(t);
  // The snapshot takes bytes 0 to 123, the two options follow at 124 and 125, and the flag words
  // fill the rest up to 164.
  ASSERT_EQ(block.size(), 164u);
  EXPECT_EQ(block[124], kOrderAscending);
  EXPECT_EQ(block[125], 1);
  EXPECT_EQ(block[132], 1);  // awaitingUser, the second word
  EXPECT_EQ(block[156], t.round);
  ASSERT_TRUE(CheckSavedBlock(block.data(), block.size()));
  EuchreTable back = Seating(t);
  // Both options are set to values other than the saved ones, so they can match afterwards only if
  // the read overwrote them.
  back.rankOrder = kOrderDescending;
  back.stickDealer = 0;
  ASSERT_TRUE(ReadSavedBlock(block.data(), block.size(), back));
  EXPECT_EQ(back.rankOrder, kOrderAscending);
  EXPECT_EQ(back.stickDealer, 1);
  EXPECT_EQ(back.awaitingUser, 1);
  EXPECT_EQ(FillSavedBlock(back), block);

  // One byte short is enough for a refusal, since the length must match the whole block.
  EXPECT_FALSE(CheckSavedBlock(block.data(), 163));
  SavedBlock bad = block;
  bad[124] = 3;
  EXPECT_FALSE(CheckSavedBlock(bad.data(), bad.size()));
  // Starts again from the good block. With the bad rank order still in place, the refusal would
  // say nothing about the round.
  bad = block;
  // The round is held twice, in the snapshot and in this word, and the two must agree.
  bad[156] = static_cast<uint8_t>(t.round + 1);  // the round word disagrees
  EXPECT_FALSE(CheckSavedBlock(bad.data(), bad.size()));
}

using Record = std::array<uint8_t, kRecordSize>;
Record RecordOf(const EuchreTable& t, uint8_t next = kNoComputerIndex) {
  // The array starts zeroed, so any byte that FillRecord leaves alone is the same in two records
  // and cannot make them differ by chance.
  Record r{};
  FillRecord(t, next, r.data());
  return r;
}

TEST(EuchreRecordCompare, RecordsDifferByWhatMattersOnly) {
  const EuchreTable t = MidHand(11, 6);
  const Record a = RecordOf(t);
  EXPECT_EQ(EqualStates(a.data(), a.data()), 1);
  // A record filled from a table carries no move yet. A zero in the kind byte means none.
  EXPECT_EQ(a[kMoveOffset], 0);

  EuchreTable marks = t;
  // Void marks are what players have worked out about each other, not part of the position, so
  // they must not make two records differ.
  marks.Seat(1).voidIn.fill(1);
  EXPECT_EQ(EqualStates(a.data(), RecordOf(marks).data()), 1);
  EuchreTable reordered = t;
  reordered.rankOrder = kOrderDescending;
  ResortHand(reordered.Seat(2), reordered.GetTrump(), kOrderDescending);
  Record r = RecordOf(reordered);
  // The rank order byte is put back to that of `a`, leaving the order of the cards within the hand
  // as the difference under test.
  r[kRecordRankOrder] = a[kRecordRankOrder];
  EXPECT_EQ(EqualStates(a.data(), r.data()), 1);

  struct Change {
    const char* what;
    std::function<void(EuchreTable&)> apply;
  } changes[] = {
      {"current", [](EuchreTable& x) { x.current = static_cast<int16_t>((x.current + 1) % 4); }},
      {"dealer", [](EuchreTable& x) { x.dealer = static_cast<int16_t>((x.dealer + 1) % 4); }},
      {"trump", [](EuchreTable& x) { x.trick.trump = static_cast<int16_t>((x.trick.trump + 1) % 4); }},
      {"bid", [](EuchreTable& x) { x.bid = static_cast<int16_t>(x.bid == kOrderUp ? 0 : kOrderUp); }},
      {"maker", [](EuchreTable& x) { x.maker = static_cast<int16_t>((x.maker + 1) % 4); }},
      {"round", [](EuchreTable& x) { ++x.round; }},
      {"tricks", [](EuchreTable& x) { ++x.Seat(2).tricks; }},
      {"points", [](EuchreTable& x) { ++x.Seat(3).points; }},
      {"a card changing hands",
       [](EuchreTable& x) {
         // The card moves from one hand to another while the deck stays the same, so only its
         // owner changes. After six cards played, seat 0 still holds some of its five.
         const Card c = x.Seat(0).hand.At(0);
         RemoveFromHand(x.Seat(0), c);
         AddToHand(x.Seat(1), c, x.GetTrump(), true, x.rankOrder);
       }},
      {"the fourth trick card", [](EuchreTable& x) { x.trick.cards.Append(x.deck.At(0)); }},
  };
  for (const Change& change : changes) {
    // Each change is applied to a fresh copy of `t`, so no row depends on the ones before it.
    EuchreTable changed = t;
    change.apply(changed);
    EXPECT_EQ(EqualStates(a.data(), RecordOf(changed).data()), 0) << change.what;
  }
  // The winning score and stick the dealer count in network records only.
  EuchreTable ten = t;
  ten.winningScore = 10;
  EXPECT_EQ(EqualStates(a.data(), RecordOf(ten).data()), 1);
  // With a computer index in place of kNoComputerIndex the record counts as a network one, and the
  // same two tables that were equal above now differ.
  EXPECT_EQ(EqualStates(RecordOf(t, 3).data(), RecordOf(ten, 3).data()), 0);
}

// Card codes hold the suit in the high four bits and the rank in the low four: JH is 3 * 16 + 11 =
// 59 and 9S is 0 * 16 + 9 = 9. Bid and set-up bytes print as signed numbers, so a pass shows as
// -1. An unknown kind gives an empty text.
TEST(EuchreMoves, TraceTexts) {
  struct Row {
    EuchreMove move;
    const char* text;
  } rows[] = {
      {EuchreMove(), "NONE"},
      {EuchreMove::OneByte(kMoveSetUp, kNewHandMark), "SEEDAI: seed = -100"},
      {EuchreMove::OneByte(kMoveBid, kPassByte), "CHOOSETRUMP: theBid = -1, alone = 0."},
      {EuchreMove::OneByte(kMoveDiscard, C("JH").code), "DISCARD: cardIndex = 59"},
      {EuchreMove::OneByte(kMovePlay, C("9S").code), "PLAY: cardIndex = 9"},
      {EuchreMove::OneByte('z', 1), ""},
  };
  for (const Row& row : rows) EXPECT_EQ(DescribeMove(row.move), row.text);
  const uint8_t deal[4] = {9, 10, 11, 12};
  // A deal's text shows its first four cards and then dots.
  EXPECT_EQ(DescribeMove(EuchreMove(kMoveDeal, deal, 4)),
            "DEAL: card1 = 9, card2 = 10, card3 = 11, card4 = 12, ...");
}

// --- Records received over the network ------------------------------------------------

constexpr std::array<int16_t, 4> kInOrder{0, 1, 2, 3};

Record WithMove(Record r, const EuchreMove& move) {
  // The kind goes to kMoveOffset and the data follows from kMoveOffset + 1. The record is passed
  // by value, so one base record can carry many different moves.
  for (size_t i = 0; i < move.bytes.size(); ++i) r[kMoveOffset + i] = move.bytes[i];
  return r;
}

bool Received(const Record& r, int32_t* seat = nullptr,
              const std::array<int16_t, 4>& positions = kInOrder) {
  // Stays -1 when the check names no player, which is how a record without a move is told from one
  // with a move.
  int32_t s = -1;
  const bool ok = CheckReceivedRecord(r.data(), r.size(), positions, s);
  if (seat) *seat = s;
  return ok;
}

EuchreMove Bid(int32_t bid, int32_t alone) {
  // A negative bid wraps when it is cast to a byte: -1 becomes 255 and -2 becomes 254.
  const uint8_t data[2] = {static_cast<uint8_t>(bid), static_cast<uint8_t>(alone)};
  return EuchreMove(kMoveBid, data, 2);
}

EuchreMove Deal(const CardList& order) {
  uint8_t codes[kDeckSize] = {};
  // The list must hold a full pack of 24 cards, as every index up to kDeckSize is read.
  for (int32_t i = 0; i < kDeckSize; ++i) codes[i] = order.At(i).code;
  return EuchreMove(kMoveDeal, codes, kDeckSize);
}

// At every point of seeded games where a decision is made, each move the
// table may take there passes (and names the player to move) and every
// other bid, discard or card is refused; where nothing is to be decided
// (a full trick, the score) no card passes.
TEST(EuchreReceivedRecord, EveryMoveTheTableMayTakePassesAndNoOther) {
  std::set<int32_t> phases;
  int32_t passed = 0, refused = 0;
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    EuchreSimulation sim(seed);
    sim.SetObserver([&](const EuchreTable& t, Phase phase) {
      const Record state = RecordOf(t, static_cast<uint8_t>(seed % 10));
      int32_t seat = -9;
      ASSERT_TRUE(Received(state, &seat)) << "seed " << seed << " phase " << int(phase);
      EXPECT_EQ(seat, -1) << "a record without a move names nobody";
      // Sends one move through the check and compares the answer with what the rules say of this
      // table. The player named is looked at only for a legal move, and each result is counted so
      // that the totals can be tested at the end.
      auto expect = [&](const EuchreMove& move, bool legal, const char* what) {
        EXPECT_EQ(Received(WithMove(state, move), &seat), legal)
            << what << " seed " << seed << " phase " << int(phase);
        if (legal) {
          EXPECT_EQ(seat, t.current);
        }
        (legal ? passed : refused) += 1;
      };
      // Every bid while bidding, the cards of the hand to move and a few
      // others while discarding or playing, a few elsewhere (all of them
      // the first time each point is met).
      const bool first = phases.insert(static_cast<int32_t>(phase)).second;
      const EuchreSeat& dealer = t.Seat(t.dealer);
      const EuchreSeat& current = t.Seat(t.current);
      // Runs past both ends on purpose: -2 and 5 are no bids at all, and alone may be only 0 or 1.
      // A full sweep is 8 * 3 = 24 moves, otherwise just two.
      for (int32_t bid = -2; bid <= 5; ++bid)
        for (int32_t alone = 0; alone <= 2; ++alone)
          if (first || phase == Phase::kBidding || (alone == 0 && (bid == kPass || bid == 0)))
            expect(Bid(bid, alone), phase == Phase::kBidding && alone <= 1 && IsLegalBid(t, bid),
                   "bid");
      // Begins with the hand that has to act, then takes in cards from outside it: two as a rule,
      // or the rest of the pack when the phase is met for the first time.
      CardList cards = phase == Phase::kDiscard ? dealer.hand : current.hand;
      for (int32_t i = 0, others = 0; i < kDeckSize && (first || others < 2); ++i)
        if (!cards.Contains(t.deck.At(i))) {
          cards.Append(t.deck.At(i));
          ++others;
        }
      for (Card c : cards) {
        expect(EuchreMove::OneByte(kMoveDiscard, c.code),
               phase == Phase::kDiscard && dealer.hand.Contains(c), "discard");
        // IsLegalPlay judges following suit, so holding the card is tested separately. A card from
        // another hand could otherwise seem a legal play.
        expect(EuchreMove::OneByte(kMovePlay, c.code),
               phase == Phase::kPlay && current.hand.Contains(c) &&
                   IsLegalPlay(t.trick, c, current.hand),
               "card");
      }
      // The dealing phase is also reported while cards are going out, so the phase alone is not
      // enough. A whole deal may arrive only while all four hands are empty.
      int32_t dealt = 0;
      for (const EuchreSeat& s : t.seats) dealt += s.hand.Size();
      expect(Deal(FreshEuchreDeck()), phase == Phase::kDealing && dealt == 0, "deal");
    });
    std::array<EuchreSimSeat, 4> seats{};
    seats[1].random = seats[3].random = seed % 2 == 0;
    sim.PlayGame(seats, 5, seed % 2 == 1);
  }
  EXPECT_GE(phases.size(), 7u);
  EXPECT_GT(passed, 300);
  EXPECT_GT(refused, 3000);
}

// A table just dealt, before its first bid, and one before the deal.
struct Points {
  EuchreTable bidding, dealing;
};
Points TablesOf(uint32_t seed) {
  // Keeps the first position of each sort. The dealing one needs empty hands too, so that a deal
  // sent to it is still allowed.
  Points out;
  bool haveBid = false, haveDeal = false;
  EuchreSimulation sim(seed);
  sim.SetObserver([&](const EuchreTable& t, Phase phase) {
    int32_t dealt = 0;
    for (const EuchreSeat& s : t.seats) dealt += s.hand.Size();
    if (!haveDeal && phase == Phase::kDealing && dealt == 0) {
      out.dealing = t;
      haveDeal = true;
    }
    if (!haveBid && phase == Phase::kBidding) {
      out.bidding = t;
      haveBid = true;
    }
  });
  sim.PlayGame({}, 5);
  EXPECT_TRUE(haveBid && haveDeal);
  return out;
}

TEST(EuchreReceivedRecord, HostileRecordsAreRefused) {
  const Points at = TablesOf(3);
  const EuchreTable& d = at.dealing;
  // These base records differ in what they accept: a computer index of 4 marks a table already set
  // up, which takes a new hand or a deal, while kNoComputerIndex marks one that still takes a
  // set-up.
  const Record bidding = WithMove(RecordOf(at.bidding, 4), Bid(kPass, 0));
  const Record beforeDeal = RecordOf(d, 4);
  const Record notSetUp = RecordOf(d, kNoComputerIndex);
  // Byte i here lands at kMoveOffset + 1 + i. The rows below rely on it: the character at index 2
  // is changed at offset 3, the seats at indices 8 to 11 from offset 9, the next computer at 13
  // and the dealer at 14.
  const uint8_t setUpBytes[14] = {100, 100, 3, 7, 0, 0, 2, 2, 1, 0, 2, 3, 5,
                                  static_cast<uint8_t>(d.dealer)};
  const EuchreMove setUp(kMoveSetUp, setUpBytes, sizeof setUpBytes);
  const uint8_t next = static_cast<uint8_t>(d.NextPlayer(d.dealer));
  // The temporary array lives only to the end of this statement, so the move must have taken its
  // bytes by then.
  const EuchreMove newHand(kMoveSetUp, std::array<uint8_t, 2>{kNewHandMark, next}.data(), 2);
  // The unchanged records must pass first. Otherwise a row below could be refused for some other
  // reason than the one it names.
  ASSERT_TRUE(Received(bidding));
  ASSERT_TRUE(Received(WithMove(notSetUp, setUp)));
  ASSERT_TRUE(Received(WithMove(beforeDeal, newHand)));
  ASSERT_TRUE(Received(WithMove(beforeDeal, Deal(FreshEuchreDeck()))));

  auto changed = [](Record r, size_t at, uint8_t value) {
    r[at] = value;
    return r;
  };
  CardList twice = FreshEuchreDeck();
  twice.Clear();
  // Index 5 is filled with the card of index 4, so the list still has 24 cards, with one of them
  // twice and one missing.
  for (int32_t i = 0; i < kDeckSize; ++i) twice.Append(FreshEuchreDeck().At(i == 5 ? 4 : i));
  Record foreign = WithMove(beforeDeal, Deal(FreshEuchreDeck()));
  // Offset 7 is the seventh card of the deal, the ace of diamonds in a fresh deck.
  foreign[kMoveOffset + 7] = 0x12;  // a two, not a Euchre card
  const Card othersCard = at.bidding.Seat((at.bidding.current + 1) % 4).hand.At(0);
  struct Row {
    const char* what;
    Record record;
  } rows[] = {
      {"a bid of 5", WithMove(bidding, Bid(5, 0))},
      {"alone 2", WithMove(bidding, Bid(kOrderUp, 2))},
      {"a suit named in the first round", WithMove(bidding, Bid(kHearts, 0))},
      {"a card played during the bidding",
       WithMove(bidding, EuchreMove::OneByte(kMovePlay, othersCard.code))},
      {"a discard during the bidding",
       WithMove(bidding, EuchreMove::OneByte(kMoveDiscard, othersCard.code))},
      {"a deal during the bidding", WithMove(bidding, Deal(FreshEuchreDeck()))},
      {"a set-up once set up", WithMove(beforeDeal, setUp)},
      {"a new hand before the set-up", WithMove(notSetUp, newHand)},
      {"a deal before the set-up", WithMove(notSetUp, Deal(FreshEuchreDeck()))},
      {"a deal with a card twice", WithMove(beforeDeal, Deal(twice))},
      {"a deal with a card of another pack", foreign},
      {"a new hand skipping a dealer",
       changed(WithMove(beforeDeal, newHand), kMoveOffset + 2,
               static_cast<uint8_t>(d.NextPlayer(next)))},
      {"a new hand's dealer 4", changed(WithMove(beforeDeal, newHand), kMoveOffset + 2, 4)},
      {"a set-up character 10", changed(WithMove(notSetUp, setUp), kMoveOffset + 3, 10)},
      {"a set-up seat twice", changed(WithMove(notSetUp, setUp), kMoveOffset + 10, 1)},
      {"a set-up seat 4", changed(WithMove(notSetUp, setUp), kMoveOffset + 9, 4)},
      {"a set-up next computer 10", changed(WithMove(notSetUp, setUp), kMoveOffset + 13, 10)},
      {"a set-up dealer 4", changed(WithMove(notSetUp, setUp), kMoveOffset + 14, 4)},
      {"an unknown move", changed(bidding, kMoveOffset, 'z')},
      {"a next computer index of 10", changed(bidding, kNextComputerOffset, 10)},
      {"a rank order of 3", changed(bidding, kRecordRankOrder, 3)},
      {"stick the dealer 2", changed(bidding, kRecordStick, 2)},
      {"a snapshot with a card twice", changed(bidding, kSnapshotOffset + 1, bidding[kSnapshotOffset])},
      // Taken, their bid would start a play the check refuses (tricks that
      // do not add up, a winning card not on the trick).
      {"a trick taken during the bidding", changed(bidding, kSnapshotOffset + 45 + 1, 2)},
      {"a winning card during the bidding", changed(bidding, kSnapshotOffset + 108, 20)},
      {"a trick taken before the deal", changed(beforeDeal, kSnapshotOffset + 45 + 2, 1)},
  };
  for (const Row& row : rows) EXPECT_FALSE(Received(row.record)) << row.what;
  int32_t seat = 0;
  EXPECT_FALSE(CheckReceivedRecord(bidding.data(), kRecordSize - 1, kInOrder, seat));
  EXPECT_FALSE(CheckReceivedRecord(nullptr, kRecordSize, kInOrder, seat));
}

// The record holds no seats: the check reads it with the local table's.
// With North and South swapped (partners 0 and 1 against 2 and 3) a lone
// hand's record passes only when read with those seats.
TEST(EuchreReceivedRecord, TheLocalSeatsReadTheRecord) {
  EuchreTable t = euchretest::DealtTable(
      {"9S 10S JS QS KS", "9C 10C JC QC KC", "9D 10D JD QD KD", "9H 10H JH QH KH"}, 3, "AH");
  const std::array<int16_t, 4> swapped{0, 2, 1, 3};
  // The seat after player 0 now belongs to player 2, and player 1 sits opposite him.
  for (int32_t p = 0; p < 4; ++p) t.Seat(p).position = swapped[static_cast<size_t>(p)];
  // The pack as dealt: the kitty at indices 0-3 (the turned card at 3),
  // then the four hands.
  CardList deck;
  for (const char* c : {"AS", "AC", "AD", "AH"}) deck.Append(euchretest::C(c));
  // Dealing takes cards from the end of the deck, so the hands go in backwards: the first card of
  // player 0 ends up last, at index 23. The deck must agree with the hands because a snapshot
  // names cards by deck place.
  for (int32_t p = 3; p >= 0; --p)
    for (int32_t k = 4; k >= 0; --k) deck.Append(t.Seat(p).hand.At(k));
  t.deck = deck;
  // Player 0 plays alone in spades; his partner (player 1 here) sits out.
  euchretest::FixTrump(t, kSpades, 0, 2, true);
  // These fields are set by hand to what dealing and bidding would have left. Twenty cards dealt
  // from index 23 down leave index 3 as the next one.
  t.round = 2;
  t.bid = kSpades;
  t.dealDone = 1;
  t.nextCard = 3;
  // With player 1 sitting out, the player to the left of the lone maker leads, and in these seats
  // that is player 2. It is set before StartPlay so that play begins with him.
  t.current = 2;
  StartPlay(t);
  const Record r =
      WithMove(RecordOf(t, 1), EuchreMove::OneByte(kMovePlay, t.Seat(2).hand.At(0).code));
  int32_t seat = -1;
  EXPECT_TRUE(Received(r, &seat, swapped));
  EXPECT_EQ(seat, 2);
  // Read with the seats in order, player 2 is the lone maker's partner and sits out, so a card
  // from him is refused.
  EXPECT_FALSE(Received(r, &seat, kInOrder));
}

}  // namespace
