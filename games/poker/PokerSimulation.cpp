/*
 * Plays whole poker hands in a loop and tallies what each personality did. PlayHand sets the
 * level, runs the deal and then, if at least two were dealt in, the hand. Run carries the state
 * number from one flow step to the next and calls the policy where a person must answer. Bankrolls
 * and counts carry over between hands; a reseat resets the money but not the counts.
 */
#include "games/poker/PokerSimulation.h"

#include <numeric>

#include "games/poker/PokerRules.h"

namespace poker {

PokerSimulation::PokerSimulation(uint32_t seed, int32_t players, std::array<bool, kSeatCount> persons)
    : flow(t, random, deckRandom), policy(&PokerSimulation::RandomLegal) {
  random.Seed(seed);
  deckRandom.Seed(seed ^ 0x9E3779B9u);
  // Ranks run within a suit: i = 13 gives rank 0 of suit 0x20.
  for (int32_t i = 0; i < kDeckSize; ++i) t.deck[i] = MakeCode(static_cast<CardRank>(i % 13), static_cast<CardSuit>(0x10 * (1 + i / 13)));
  SeatPlayers(t, players);
  for (int32_t s = 0; s < kSeatCount; ++s) {
    // SeatPlayers makes kPersonSeat the person, so the kinds are adjusted here to match persons;
    // an empty seat stays empty even if marked.
    if (t.seats[s].kind == kPerson && !persons[s]) t.seats[s].kind = kComputer;
    else if (t.seats[s].kind == kComputer && persons[s]) t.seats[s].kind = kPerson;
    t.seats[s].personality = static_cast<int16_t>(1 + random.Next(kPersonalities));
  }
  StartGameMoney(t);
  t.dealer = static_cast<int32_t>(random.Next(kSeatCount));
  SetLimitLevel(t, 1);
}

void PokerSimulation::Reseat() { StartGameMoney(t); }

void PokerSimulation::RandomLegal(PokerFlow& flow, Prompt prompt, PokerTable& t, Random& r) {
  if (prompt == Prompt::kMakePlay) {
    const MakePlaySetup m = flow.MakePlay();
    const bool raiseOk = m.hasMatched ? true : (m.raiseRoom != 0 && m.mayRaise);
    // The bankroll is tested only when raiseRoom is -1: with a money unit of 1, 100 less a call of
    // 30 leaves 70, too little for a minimum bet of 80.
    const bool roomLeft = !(m.raiseRoom == -1 && m.bankroll - m.unitsToCall * t.moneyUnit < t.limits.minimumBet * t.moneyUnit);
    const int32_t choices = raiseOk && roomLeft ? 3 : 2;
    const int32_t pick = static_cast<int32_t>(r.Next(static_cast<uint32_t>(choices)));
    // Answer 2 sits on the last pick, so a draw from two choices can give only 1 or 3.
    flow.answer.makePlay = pick == 0 ? 1 : pick == 1 ? 3 : 2;
  } else if (prompt == Prompt::kBet) {
    const BetSetup b = flow.Bet();
    const int32_t top = std::min(b.maximum, b.bankroll);
    if (top < b.minimum) {
      flow.answer.betResult = kBetCancel;
      return;
    }
    flow.answer.betResult = kBetOK;
    // The + 1 makes top itself reachable: 10 to 30 draws from 21 amounts.
    flow.answer.betAmount = b.minimum + static_cast<int32_t>(r.Next(static_cast<uint32_t>(top - b.minimum + 1)));
  } else if (prompt == Prompt::kDiscard) {
    int32_t marked = 0;
    for (int32_t& f : flow.answer.discard) {
      f = marked < kMaxDiscards && r.Next(2) ? 1 : 0;
      marked += f;
    }
  }
}

void PokerSimulation::Run(bool deal) {
  int32_t state = 0;
  // The bound ends the loop even if the flow does not reach kEnd.
  for (int32_t guard = 0; guard < 100000; ++guard) {
    ++steps;
    // Taken before the step, while state still names the step about to run; the action and plan
    // are read after it.
    const bool computerTurn = !deal && state == 5 && t.Current().kind == kComputer && !t.betCancelled;
    const FlowStep step = deal ? flow.DealStep(state) : flow.HandStep(state);
    if (computerTurn) {
      PersonalityCounts& c = counts[t.Current().personality];
      const int16_t plan = t.Current().record.playState;
      ++c.decisions;
      c.folds += t.action == kFold ? 1 : 0;
      const bool wager = t.action == kBet || t.action == kRaise;
      c.raises += wager ? 1 : 0;
      c.bluffs += wager && plan >= kBluffLow && plan <= kBluffHigh ? 1 : 0;
    }
    if (step.wait == Wait::kEnd) return;
    if (step.wait == Wait::kPerson) policy(flow, step.prompt, t, random);
    state = step.next;
  }
}

bool PokerSimulation::PlayHand() {
  if (fixedLevel) SetLimitLevel(t, fixedLevel);
  else UpdateLimitLevel(t);
  const int64_t before = t.TotalMoney();
  std::array<int32_t, kSeatCount> start{};
  for (int32_t s = 0; s < kSeatCount; ++s) start[s] = t.seats[s].bankroll;
  for (auto& s : t.seats)
    if (s.IsSeated() && s.status == kOut && s.CanPlay(t.moneyUnit)) s.status = kPlaying;
  Run(true);
  if (t.dealtIn < 2) {
    Reseat();
    return false;
  }
  Run(false);
  // A hand should only move dollars between seats, so the total must match; the first difference
  // sets moneyFaults to 1 and later ones leave it there.
  if (t.TotalMoney() != before && moneyFaults == 0) moneyFaults = 1;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    const PokerSeat& seat = t.seats[s];
    if (seat.handSeat < 0) continue;
    // Persons share entry 0, which personalities 1 to 10 leave free.
    PersonalityCounts& c = counts[seat.kind == kComputer ? seat.personality : 0];
    ++c.hands;
    c.chipsWon += seat.bankroll - start[s];
  }
  return true;
}

}  // namespace poker
