/*
 * Chooses at most one comment for each event at the table. ReactToEvent reads both scores, draws a
 * default speaker from the computer characters and lets one method of Rules fill a SpeechChoice,
 * which keeps speaker -1 when nothing fits. Trick and Hand test their situations in order of
 * precedence and stop at the first that settles the matter. TalkMemory is overwritten after each
 * event, so the change a hand made to the scores can be seen only at the first event after
 * scoring.
 */
#include "games/tricks/spades/SpadesTalk.h"

#include <vector>

#include "engine/Random.h"
#include "games/tricks/TrickTableLayout.h"
#include "games/tricks/spades/SpadesRules.h"

namespace spades {
namespace {

using trick::kSeatCount;
using Table = TrickTableState<SpadesSeat>;

// The game's situations.
enum Situation : int32_t {
  kTrumpedForNeededTrick = 0,
  kPersonMadeNil = 1,  // said by an opponent
  kComputerBidNil = 151,
  kComputerBidDoubleNil = 152,
  kTenthBag = 153,
  kBothLostPoints = 154,
  kComputerMadeNil = 155,
  kPersonMadeNilPartner = 156,
  kComputerNilBroken = 157,
  kPersonNilBrokenPartner = 158,
  kComputerMadeDoubleNil = 159,
  kPersonMadeDoubleNilPartner = 160,
  // The highest, for a bid of 13, is 205, which stays below the next value.
  kComputerBidBase = 192,  // + the bid 1-13
  kComputerTrumpedIn = 211,
  kPersonTrumpedIn = 212,
  kMadeBidComputerPartner = 213,
  kMadeBidPersonPartner = 214,
  // This and the next four values are bases to which 0 or 1 is added, so 216, 218, 220, 222 and
  // 224 are taken too.
  kSetByOne = 215,
  kSetByOneBigDrop = 217,
  kGameOverBigLead = 219,
  kGameOverCloseLead = 221,
  kGameOverLead = 223,
  kTookWhatWasNeeded = 225,
  kLostAHighCard = 226,
};
constexpr int32_t kGeneralBadBreak = 5;
constexpr int32_t kGeneralGoodPlay = 0;
constexpr int32_t kBigDrop = 80;

// Made anew for each event, so `choice` starts empty. `defaultSpeaker` must be set before Card or
// Hand runs, as both may pass it to Say.
struct Rules {
  Rules(SpadesTable& table, Random& r) : t(table), random(r) {}

  SpadesTable& t;
  Random& random;
  int32_t defaultSpeaker = -1;
  SpeechChoice choice;

  bool Computer(int32_t seat) const { return !t.seats[Table::Clamp(seat)].IsPerson(); }
  int32_t Draw(uint32_t n) { return static_cast<int32_t>(random.Next(n)); }
  void Say(int32_t speaker, int32_t situation, int32_t general = -1, double chance = 0.5,
           double importance = 1.0) {
    choice.speaker = speaker;
    choice.situation = situation;
    choice.general = general;
    choice.chance = chance;
    choice.importance = importance;
  }
  int32_t AtPosition(int32_t position) const { return t.PlayerAtPosition(position); }
  // The first computer of the two positions, -1 when both are persons.
  int32_t ComputerOf(int32_t first, int32_t second) const {
    if (Computer(AtPosition(first))) return AtPosition(first);
    if (Computer(AtPosition(second))) return AtPosition(second);
    return -1;
  }

  void Bid();
  void Card();
  void Trick(int16_t ns, int16_t ew, const TalkMemory& memory);
  bool TeamSetByThisTrick(int32_t w, int32_t scoreNow, int16_t remembered);
  void Hand(int16_t ns, int16_t ew, const TalkMemory& memory);
  bool NilMade(bool doubleOnly, int32_t computerSituation, int32_t computerGeneral,
               double computerChance, int32_t partnerSituation);
};

void Rules::Bid() {
  const int32_t p = Table::Clamp(t.current);
  const SpadesSeat& s = t.seats[p];
  if (!Computer(p) || !s.HasBid()) return;
  // Double Nil is tested first because BidNil() is true for it as well. A bid of 4 gives 192 + 4 =
  // 196.
  const int32_t situation = s.BidDoubleNil() ? kComputerBidDoubleNil
                            : s.BidNil()     ? kComputerBidNil
                                             : kComputerBidBase + s.bid;
  Say(p, situation, -1, 0.0);
}

void Rules::Card() {
  const int32_t p = Table::Clamp(t.current);
  SpadesSeat& s = t.seats[p];
  const ::Card led = t.LedCard();
  // Only a seat's first commented ruff of the hand counts, and only while the collected tricks
  // hold at most four cards of the led suit, which is one full round of it.
  if (s.played.IsNull() || s.ruffComment || s.played.Suit() != trick::kSpades ||
      led.Suit() == trick::kSpades || CountSuit(t.pile, led.Suit()) > 4)
    return;
  if (Computer(p))
    Say(p, kComputerTrumpedIn);
  else if (defaultSpeaker != PartnerOf(t, p))
    Say(defaultSpeaker, kPersonTrumpedIn);
  // Marked even when the default speaker is the person's partner and nothing is said.
  // `trickComment` also keeps Trick from praising the same card again as a needed trick.
  s.ruffComment = 1;
  s.trickComment = 1;
}

bool Rules::TeamSetByThisTrick(int32_t w, int32_t scoreNow, int16_t remembered) {
  // The trick goes to the other partnership, which can then no longer
  // reach the bid: the speaker is one of the winners, a computer.
  const bool northSouthSet = !IsNorthSouth(t, w);
  const int32_t team = northSouthSet ? AtPosition(trick::kSouth) : AtPosition(trick::kEast);
  // All four have played to the trick, so South's hand size is the number of tricks left for
  // everyone.
  const int32_t southLeft = t.seats[AtPosition(trick::kSouth)].hand.Size();
  // With a bid of 7, 4 tricks taken and 2 cards left, 4 + 2 = 6 is one short. Testing for equality
  // makes this true once, at the trick that puts the bid out of reach; the next lost trick gives
  // 5.
  if (TeamHasNil(t, team) || TeamTricks(t, team) + southLeft != TeamBid(t, team) - 1) return false;
  const int32_t speaker = northSouthSet ? ComputerOf(trick::kEast, trick::kWest)
                                        : ComputerOf(trick::kSouth, trick::kNorth);
  // With two persons as winners, false lets Trick go on to its later tests.
  if (speaker < 0) return false;
  const bool person = TeamHasPerson(t, team);
  int32_t situation = 0;
  if (scoreNow <= remembered - kBigDrop)
    situation = kSetByOneBigDrop + (person ? 1 : 0);
  else if (northSouthSet)
    situation = kSetByOne + (Draw(2) != 0 ? 1 : 0);
  else
    situation = kSetByOne + (person ? 1 : 0);
  Say(speaker, situation, kTookWhatWasNeeded, 0.1);
  return true;
}

void Rules::Trick(int16_t ns, int16_t ew, const TalkMemory& memory) {
  const int32_t w = TrickWinner(t);
  if (w < 0) return;
  const int32_t p = PartnerOf(t, w);
  const SpadesSeat &ws = t.seats[w], &ps = t.seats[p];
  // 1-3 decide even when nobody is there to say it.
  if (ws.HasCleanNil()) {
    // The trick is not counted yet, so a clean Nil on the winner means that this very trick breaks
    // it.
    if (Computer(w))
      Say(w, kComputerNilBroken, kLostAHighCard, 0.1);
    else if (Computer(p))
      Say(p, kPersonNilBrokenPartner, kLostAHighCard, 0.1);
    return;
  }
  // The 1 is the trick on the table. Calling this after the count would shift every comparison
  // below by one.
  const int32_t taken = ws.tricks + ps.tricks + 1, bid = ws.bid + ps.bid;
  // Equality picks the exact trick that brings the tenth bag: with 7 bags and a bid of 5, the
  // eighth trick gives 8 - 5 = 3 = 10 - 7.
  if (taken - bid == kBagLimit - TeamBags(t, w)) {
    if (Computer(w))
      Say(w, kTenthBag, kGeneralBadBreak, 0.1);
    else if (Computer(p) && !ps.BidNil())
      Say(p, kTenthBag);
    return;
  }
  if (taken == bid && !ws.BidNil() && !ps.BidNil()) {
    if (Computer(w)) {
      const int32_t situation =
          Draw(2) == 0 ? (Computer(p) ? kMadeBidComputerPartner : kMadeBidPersonPartner)
                       : kTookWhatWasNeeded;
      Say(w, situation);
    } else if (Computer(p)) {
      Say(p, Draw(2) == 0 ? kTookWhatWasNeeded : kMadeBidPersonPartner);
    }
    return;
  }
  const bool winnersNorthSouth = IsNorthSouth(t, w);
  // The score passed is that of the side that lost the trick, since that side may be set.
  if (winnersNorthSouth ? TeamSetByThisTrick(w, ew, memory.eastWest)
                        : TeamSetByThisTrick(w, ns, memory.northSouth))
    return;
  const ::Card led = t.LedCard();
  // The winner's hand size is the number of tricks still to come: bid 6 with 4 taken needs at
  // least 2 cards left.
  if (Computer(w) && !ws.trickComment && taken < bid && bid - taken <= ws.hand.Size()) {
    // The partnership still needs tricks and can get them.
    if (ws.played.Suit() == trick::kSpades && led.Suit() != trick::kSpades)
      Say(w, kTrumpedForNeededTrick, -1, 0.5, 0.5);
    else
      Say(w, kTookWhatWasNeeded, -1, 0.5, 0.25);
    return;
  }
  // Looks for a computer opponent, still short of its bid, whose queen or higher in the led suit
  // lost. If both opponents qualify, the later seat speaks.
  int32_t loser = -1;
  for (int32_t f = 0; f < kSeatCount; ++f) {
    const SpadesSeat& fs = t.seats[f];
    if (Computer(f) && TeamTricks(t, f) < TeamBid(t, f) && f != w && f != p &&
        fs.played.Suit() == led.Suit() && fs.played.Rank() >= trick::kQueen && !fs.BidNil())
      loser = f;
  }
  if (loser >= 0) Say(loser, kLostAHighCard, -1, 0.5, 0.25);
}

void Rules::Hand(int16_t ns, int16_t ew, const TalkMemory& memory) {
  auto over = [](int16_t s) { return s >= kWinningScore || s <= kLosingScore; };
  if ((over(ns) || over(ew)) && ns != ew) {
    const bool nsLead = ns > ew;
    const int32_t speaker =
        nsLead ? ComputerOf(trick::kSouth, trick::kNorth) : ComputerOf(trick::kEast, trick::kWest);
    const int32_t d = nsLead ? ns - ew : ew - ns;
    // When both leaders are persons, the tests below still get their turn.
    if (speaker >= 0) {
      // 510 to 190 is a lead of 320 and gives 219, or 220 when the speaker's partner is a computer
      // too. Leads of 51 to 299 take the middle case.
      const int32_t base = d >= 300  ? kGameOverBigLead
                           : d <= 50 ? kGameOverCloseLead
                                     : kGameOverLead;
      Say(speaker, base + (Computer(PartnerOf(t, speaker)) ? 1 : 0));
      return;
    }
  }
  if (NilMade(true, kComputerMadeDoubleNil, kGeneralGoodPlay, 0.5, kPersonMadeDoubleNilPartner))
    return;
  // The memory still holds the scores from before the hand, and both sides must have dropped, as
  // from 120 to 70 and from 200 to 140.
  if (ns < memory.northSouth && ew < memory.eastWest) {
    Say(defaultSpeaker, kBothLostPoints, kLostAHighCard, 0.1);
    return;
  }
  // This pass takes Double Nils too, so a person's Double Nil that drew no comment above gets a
  // second draw here.
  NilMade(false, kComputerMadeNil, kGeneralGoodPlay, 0.5, kPersonMadeNilPartner);
}

bool Rules::NilMade(bool doubleOnly, int32_t computerSituation, int32_t computerGeneral,
                    double computerChance, int32_t partnerSituation) {
  // Needs the hand's bids and tricks still on the seats, so it must run before the next hand
  // clears them.
  for (int32_t p = 0; p < kSeatCount; ++p) {
    const SpadesSeat& s = t.seats[p];
    if (!s.HasCleanNil() || (doubleOnly && !s.doubleNil)) continue;
    if (Computer(p)) {
      Say(p, computerSituation, computerGeneral, computerChance);
      return true;
    }
    // For a person's Nil with three computers around, the left opponent speaks with chance 1/4,
    // the right with 3/4 * 1/4 = 3/16, and the partner takes the remaining 9/16.
    const int32_t lho = t.NextPlayer(p), rho = PartnerOf(t, lho), partner = PartnerOf(t, p);
    if (Computer(lho) && Draw(4) == 0) {
      Say(lho, kPersonMadeNil);
      return true;
    }
    if (Computer(rho) && Draw(4) == 0) {
      Say(rho, kPersonMadeNil);
      return true;
    }
    if (Computer(partner)) {
      Say(partner, partnerSituation, kTookWhatWasNeeded, 0.1);
      return true;
    }
  }
  return false;
}

}  // namespace

SpeechChoice ReactToEvent(SpadesTable& t, int32_t event, const bool (&characterIsComputer)[4],
                          TalkMemory& memory, Random& random) {
  const int16_t ns = TeamScore(t, NorthSouthHolder(t));
  const int16_t ew = TeamScore(t, EastWestHolder(t));
  // Happens at each event of the first hand, so the scoring of that hand is compared with 0 and
  // not with the previous game.
  if (t.handNumber == 1) memory = TalkMemory();
  std::vector<int32_t> computers;
  for (int32_t i = 0; i < kSeatCount; ++i)
    if (characterIsComputer[i]) computers.push_back(i);
  if (computers.empty()) {
    // The scores are kept even when nobody can talk, so that a computer character who joins later
    // compares with current ones.
    memory = {ns, ew};
    return SpeechChoice();
  }
  Rules rules{t, random};
  // Drawn for every event, used or not, so it always advances the generator.
  rules.defaultSpeaker =
      computers[static_cast<size_t>(random.Next(static_cast<uint32_t>(computers.size())))];
  switch (event) {
    case kTalkBid:
      rules.Bid();
      break;
    case kTalkCard:
      rules.Card();
      break;
    case kTalkTrick:
      rules.Trick(ns, ew, memory);
      break;
    case kTalkHand:
      rules.Hand(ns, ew, memory);
      break;
    default:
      break;
  }
  memory = {ns, ew};
  return rules.choice;
}

}  // namespace spades
