// The Pinochle meld: the computer's whole-hand count against a referee
// written from the meld rules (counts of each meld from the cards held),
// the edge cases of the rules, a person's selections, and Two-Hand
// Pinochle's melds over several turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "games/tricks/pinochle/PinochleMeld.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "tests/tricks/PinochleFixtures.h"

namespace {

using namespace pinochle;
using pinochle_test::C;
using pinochle_test::Give;
using pinochle_test::Table;

// The referee: the meld of a hand counted from how many copies of each card
// it holds. Runs take the trump's A, 10, K, Q, J first; royal marriages the
// kings and queens of trump the runs left; arounds, pinochles and the dix
// use their own class and so count from the whole hand; marriages of each
// other suit from its kings and queens. At most four copies of a meld (two
// pinochles and two dix outside the double pack).
int32_t Referee(const PinochleSeat& seat, int16_t type, int16_t trump) {
  std::array<std::array<int32_t, 5>, 15> n{};
  for (Card c : seat.hand) ++n[static_cast<size_t>(c.Rank())][static_cast<size_t>(c.Suit())];
  const auto copies = [](int32_t k, int32_t cap) { return std::min(k, cap); };
  const auto t = static_cast<size_t>(trump);
  int32_t total = 0;
  const int32_t runs = copies(std::min({n[14][t], n[10][t], n[13][t], n[12][t], n[11][t]}), 4);
  total += MeldValue(kRun, runs);
  total += MeldValue(kRoyalMarriage, copies(std::min(n[13][t] - runs, n[12][t] - runs), 4));
  constexpr std::array<std::pair<int32_t, int32_t>, 4> kArounds{{{14, kAcesAround}, {13, kKingsAround},
                                                                 {12, kQueensAround}, {11, kJacksAround}}};
  for (const auto& [rank, kind] : kArounds) {
    const auto r = static_cast<size_t>(rank);
    total += MeldValue(kind, copies(std::min({n[r][1], n[r][2], n[r][3], n[r][4]}), 4));
  }
  total += MeldValue(kPinochleMeld, copies(std::min(n[12][4], n[11][1]), type == kDoublePack ? 4 : 2));
  total += MeldValue(kDix, copies(n[9][t], 2));
  for (size_t s = 1; s <= 4; ++s)
    if (s != t) total += MeldValue(kMarriage, copies(std::min(n[13][s], n[12][s]), 4));
  return total;
}

int32_t RefereeHands() {
  const char* env = std::getenv("VARDEK_PINOCHLE_MELD_HANDS");
  return env ? std::atoi(env) : 20000;
}

TEST(PinochleMeld, CountMeldEqualsTheRefereeOnRandomHands) {
  Random random;
  random.Seed(2718);
  const int32_t hands = RefereeHands();
  for (int32_t h = 0; h < hands; ++h) {
    const auto type = static_cast<int16_t>(1 + h % 4);
    const auto trump = static_cast<int16_t>(1 + random.Next(4));
    PinochleTable t = Table(type, trump);
    const CardList order = trick::ShuffledOrder(FreshPinochleOrder(type), random);
    PinochleSeat& seat = t.Seat(0);
    ClearHand(seat);
    for (int32_t i = 0; i < CardsPerHand(type); ++i) InsertSorted(seat, order.At(i));
    const int32_t expected = Referee(seat, type, trump);
    ASSERT_EQ(CountMeld(t, seat), expected) << "hand " << h << " type " << type << " trump " << trump;
    ASSERT_EQ(GetMeldTotal(seat.meld), expected);
    for (const MeldMark& m : seat.marks) ASSERT_FALSE(m.selected);
    ASSERT_TRUE(MeldHeldInHand(t, seat, seat.meld, seat.marks)) << "hand " << h << " type " << type;
  }
}

struct MeldCase {
  const char* what;
  int16_t type;
  int16_t trump;
  std::initializer_list<const char*> hand;
  int32_t points;
};

TEST(PinochleMeld, EdgeCasesOfTheRules) {
  const MeldCase cases[] = {
      {"two runs merge into one entry worth 1500", kTeamAuction, 3,
       {"AH", "AH", "10H", "10H", "KH", "KH", "QH", "QH", "JH", "JH", "9C", "9C"}, 1500},
      {"a run before the royal marriage it holds", kTeamAuction, 3,
       {"AH", "10H", "KH", "KH", "QH", "QH", "JH", "9C", "9C", "10C", "JC", "9S"}, 190},
      {"a K and two Q make one marriage", kTeamAuction, 3,
       {"KS", "QS", "QS", "9C", "9C", "10C", "JC", "JC", "9D", "9D", "10D", "AD"}, 20},
      {"the queen of spades in a pinochle, a marriage and queens around", kTeamAuction, 3,
       {"QS", "JD", "KS", "QD", "QC", "QH", "9C", "9C", "10C", "9D", "10D", "AD"}, 40 + 20 + 60},
      {"the 9 of trump is a dix", kTeamAuction, 1,
       {"9D", "9D", "10C", "JC", "9S", "9S", "10S", "AS", "JH", "9H", "10H", "AH"}, 20},
      {"a run and a pinochle share the jack of diamonds", kTeamAuction, 1,
       {"AD", "10D", "KD", "QD", "JD", "QS", "9C", "9C", "10C", "9H", "9H", "10H"}, 150 + 40},
      {"nothing at all", kTeamAuction, 2,
       {"9D", "9D", "10C", "JC", "9S", "JS", "10S", "AS", "JH", "9H", "10H", "AH"}, 0},
      {"four pinochles in the double pack", kDoublePack, 3,
       {"QS", "QS", "QS", "QS", "JD", "JD", "JD", "JD", "10C", "10C", "AC", "AC", "10H", "10H", "AH", "AH",
        "10D", "10D", "AD", "AD"},
       2700},
      {"a third pinochle is not looked for outside the double pack", kFourHand, 3,
       {"QS", "QS", "JD", "JD", "10C", "10C", "AC", "AC", "10H", "10H", "AH", "JH"}, 300},
  };
  for (const MeldCase& c : cases) {
    PinochleTable t = Table(c.type, c.trump);
    Give(t.Seat(0), c.hand);
    EXPECT_EQ(CountMeld(t, t.Seat(0)), c.points) << c.what;
    EXPECT_TRUE(MeldHeldInHand(t, t.Seat(0), t.Seat(0).meld, t.Seat(0).marks)) << c.what;
  }
}

// A person's selection: one click of a meld button melds exactly what he
// selected, or nothing.
TEST(PinochleMeld, APersonMeldsWhatHeSelected) {
  struct Selection {
    const char* what;
    std::initializer_list<const char*> selected;
    int32_t found;
  };
  const Selection selections[] = {
      {"a marriage", {"KH", "QH"}, 20},
      {"a marriage and a stray card", {"KH", "QH", "9C"}, 0},
      {"two marriages in one click", {"KH", "KH", "QH", "QH"}, 40},
      {"a pinochle", {"QS", "JD"}, 40},
  };
  for (const Selection& s : selections) {
    PinochleTable t = Table(kTeamAuction, trick::kClubs);
    PinochleSeat& seat = t.Seat(0);
    seat.kind = 0;
    Give(seat, {"KH", "KH", "QH", "QH", "QS", "JD", "9C", "10C", "JC", "9S", "9S", "10S"});
    for (const char* name : s.selected)
      for (int32_t i = 0; i < seat.HandSize(); ++i)
        if (seat.hand.At(i) == C(name) && !seat.Mark(i).selected) {
          seat.Mark(i).selected = true;
          break;
        }
    EXPECT_EQ(FindMeld(MeldSearch{t, seat, true}), s.found) << s.what;
    EXPECT_EQ(GetMeldTotal(seat.meld), s.found) << s.what;
    EXPECT_TRUE(MeldHeldInHand(t, seat, seat.meld, seat.marks)) << s.what;
  }
}

TEST(PinochleMeld, APersonCompletesARunFromHisRoyalMarriage) {
  PinochleTable t = Table(kTeamAuction, trick::kHearts);
  PinochleSeat& seat = t.Seat(0);
  seat.kind = 0;
  Give(seat, {"AH", "10H", "KH", "QH", "JH", "9C", "9C", "10C", "JC", "9S", "9S", "10S"});
  const auto select = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) seat.Mark(FindCard(seat, C(name).Rank(), C(name).Suit())).selected = true;
  };
  select({"KH", "QH"});
  EXPECT_EQ(FindMeld(MeldSearch{t, seat, true}), 40);
  select({"AH", "10H", "KH", "QH", "JH"});
  EXPECT_EQ(FindMeld(MeldSearch{t, seat, true}), 110);
  EXPECT_EQ(seat.meld.count, 1);
  EXPECT_EQ(seat.meld.entries[0].kind, kRun);
  EXPECT_EQ(GetMeldTotal(seat.meld), 150);
  EXPECT_TRUE(MeldHeldInHand(t, seat, seat.meld, seat.marks));
}

// A meld another machine claims is checked against the cards: each meld's
// cards held and marked for it, nothing else marked, the suit its kind
// takes.
TEST(PinochleMeld, AClaimedMeldMustBeHeld) {
  PinochleTable t = Table(kTeamAuction, trick::kHearts);
  PinochleSeat& seat = t.Seat(0);
  Give(seat, {"AH", "10H", "KH", "QH", "JH", "QS", "JD", "AD", "AC", "AS", "9C", "9D"});
  // A run, aces around and a pinochle; the two nines are free.
  ASSERT_EQ(CountMeld(t, seat), 150 + 100 + 40);
  ASSERT_TRUE(MeldHeldInHand(t, seat, seat.meld, seat.marks));
  const auto entry = [](MeldList& l, int8_t kind) -> MeldEntry& {
    for (int32_t i = 0; i < l.count; ++i)
      if (l.entries[static_cast<size_t>(i)].kind == kind) return l.entries[static_cast<size_t>(i)];
    ADD_FAILURE() << "no meld " << static_cast<int>(kind);
    return l.entries[0];
  };
  const auto index = [&](const char* name) { return static_cast<size_t>(FindCard(seat, C(name).Rank(), C(name).Suit())); };
  struct Claim {
    const char* what;
    std::function<void(MeldList&, std::vector<MeldMark>&)> change;
  };
  const auto append = [](MeldList& l, int8_t kind, int8_t suit, int8_t count) {
    l.entries[static_cast<size_t>(l.count++)] = MeldEntry{0, count, suit, kind};
  };
  const Claim claims[] = {
      {"kings around without a king", [&](MeldList& l, std::vector<MeldMark>&) { append(l, kKingsAround, 0, 1); }},
      {"a second run", [&](MeldList& l, std::vector<MeldMark>&) { entry(l, kRun).count = 2; }},
      {"the run in another suit", [&](MeldList& l, std::vector<MeldMark>&) { entry(l, kRun).suit = trick::kSpades; }},
      {"a marriage of trump", [&](MeldList& l, std::vector<MeldMark>&) { append(l, kMarriage, trick::kHearts, 1); }},
      {"a dix of no nine of trump", [&](MeldList& l, std::vector<MeldMark>&) { append(l, kDix, trick::kHearts, 1); }},
      {"a traded dix in an auction game",
       [&](MeldList& l, std::vector<MeldMark>&) { append(l, kTradedDix, trick::kHearts, 1); }},
      {"a reduced run outside Two-Hand",
       [&](MeldList& l, std::vector<MeldMark>&) { append(l, kReducedRun, trick::kHearts, 1); }},
      {"a free card marked", [&](MeldList&, std::vector<MeldMark>& m) { m[index("9C")].classes = kGroup; }},
      {"a run card unmarked", [&](MeldList&, std::vector<MeldMark>& m) { m[index("JH")].classes = 0; }},
      {"a mark moved to another card",
       [&](MeldList&, std::vector<MeldMark>& m) { std::swap(m[index("JD")], m[index("9D")]); }},
      {"a pinochle marked in the wrong class",
       [&](MeldList&, std::vector<MeldMark>& m) { m[index("QS")].classes = kSequence; }},
  };
  for (const Claim& c : claims) {
    MeldList list = seat.meld;
    std::vector<MeldMark> marks = seat.marks;
    c.change(list, marks);
    EXPECT_FALSE(MeldHeldInHand(t, seat, list, marks)) << c.what;
  }
  // Nothing claimed, nothing marked: a player may meld nothing.
  EXPECT_TRUE(MeldHeldInHand(t, seat, MeldList{}, std::vector<MeldMark>(seat.marks.size())));
}

// In the games with a dix round the dealer takes the turned-up card into
// his hand; a nine of trump comes to him marked, as the dix it was counted
// as (his own at the deal, or the trader's). Every seat's meld is then one
// it holds, on deals with each of the two.
TEST(PinochleMeld, TheDealersTurnedUpNineIsHeldAsGivenMeld) {
  for (int16_t type : {kTeamPinochle, kFourHand}) {
    bool dealersNine = false, tradedNine = false;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      PinochleTable t;
      ASSERT_TRUE(pinochle_test::DealShuffled(t, type, seed));
      const bool upNine = t.upCard.Rank() == kNine;
      while (NextStage(t) == Stage::kDix) {
        t.current = static_cast<int16_t>(FindNextActor(t));
        DixTurn(t, true);
      }
      if (t.upCard.Rank() != kNine) continue;
      (upNine ? dealersNine : tradedNine) = true;
      for (int32_t p = 0; p < t.Players(); ++p) {
        PinochleSeat& seat = t.Seat(p);
        CountMeld(t, seat);
        ASSERT_TRUE(MeldHeldInHand(t, seat, seat.meld, seat.marks)) << "type " << type << " seed " << seed << " seat " << p;
      }
    }
    EXPECT_TRUE(dealersNine && tradedNine) << "type " << type;
  }
}

// Two-Hand Pinochle melds one meld a turn and keeps separate entries.
TEST(PinochleMeld, TwoHandMeldsOneAtATurn) {
  const auto meldTurn = [](PinochleTable& t) {
    PinochleSeat& s = t.Seat(0);
    SetAllSelected(s, true);
    const int32_t found = FindMeld(MeldSearch{t, s, false});
    SetAllSelected(s, false);
    return found;
  };
  {
    PinochleTable t = Table(kTwoHand, trick::kHearts);
    Give(t.Seat(0), {"AH", "AH", "10H", "10H", "KH", "KH", "QH", "QH", "JH", "JH", "9C", "9C"});
    EXPECT_EQ(meldTurn(t), 150);
    EXPECT_EQ(meldTurn(t), 150);
    EXPECT_EQ(t.Seat(0).meld.count, 2);
    EXPECT_EQ(GetMeldTotal(t.Seat(0).meld), 300);
  }
  {
    PinochleTable t = Table(kTwoHand, trick::kHearts);
    Give(t.Seat(0), {"KH", "QH", "9C", "9C", "10C", "JC", "9S", "9S", "10S", "9D", "10D", "JS"});
    EXPECT_EQ(meldTurn(t), 40);
    for (const char* c : {"AH", "10H", "JH"}) InsertSorted(t.Seat(0), C(c));
    EXPECT_EQ(meldTurn(t), 150);
    EXPECT_EQ(FindMeldEntry(t.Seat(0), kReducedRun, trick::kHearts), 1);
    EXPECT_EQ(GetMeldTotal(t.Seat(0).meld), 190);
  }
  {
    PinochleTable t = Table(kTwoHand, trick::kHearts);
    Give(t.Seat(0), {"QS", "JD", "KS", "9C", "9C", "10C", "JC", "JC", "JH", "10D", "AD", "10S"});
    EXPECT_EQ(meldTurn(t), 40);  // pinochle
    for (const char* c : {"QS", "JD"}) InsertSorted(t.Seat(0), C(c));
    EXPECT_EQ(meldTurn(t), 260);
    EXPECT_EQ(FindMeldEntry(t.Seat(0), kPinochleMeld, 0), 2);
    EXPECT_EQ(GetMeldTotal(t.Seat(0).meld), 300);
    // The queens of the pinochles stay free to marry the king of spades.
    EXPECT_EQ(meldTurn(t), 20);
  }
}

TEST(PinochleMeld, ValuesAndNames) {
  EXPECT_EQ(MeldValue(kAcesAround, 4), 4000);
  EXPECT_EQ(MeldValue(kReducedRun, 2), 0);
  EXPECT_EQ(MeldValue(kRun, 5), 0);
  EXPECT_EQ(MeldValue(kNoMeld, 1), 0);
  EXPECT_STREQ(MeldName(kTradedDix), "Traded Dix");
  EXPECT_STREQ(MeldName(42), "No meld");
}

}  // namespace
