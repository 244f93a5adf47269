/*
 * Keeps the turns, bets and pot of one poker hand. StartHand comes first, then the antes, then
 * betting rounds opened by StartRound, in which each action pays for currentSeat and returns the
 * next seat to act or a code that ends the betting. At the showdown StartPot, GetNextShowSeat,
 * ShowHand and AwardPot are repeated, peeling the pot off in layers so that a short all-in
 * competes just for what it covered. Throughout, pot equals the sum of the seats' contributions.
 */
#include "games/poker/PokerBetRound.h"

#include <algorithm>

// A bad index gets a shared default state, so queries still work on a table without seats.
const PokerBetRound::SeatState& PokerBetRound::Seat(int32_t s) const {
  static const SeatState kNoSeat;
  if (s < 0 || s >= seatCount) return kNoSeat;
  return seats[static_cast<size_t>(s)];
}

void PokerBetRound::StartHand(int16_t count) {
  seatCount = std::clamp<int16_t>(count, 0, kMaxSeats);
  seats.assign(static_cast<size_t>(seatCount), SeatState());
  // Stamps start in seat order and the counter starts above them, so a later bet or raise outranks
  // every starting stamp.
  for (int32_t s = 0; s < seatCount; ++s) seats[s].actionStamp = static_cast<int16_t>(s);
  active = 1;
  bettingOpen = 0;
  pot = 0;
  potLevel = 0;
  highestBet = 0;
  uncalledAmount = 0;
  uncalledSeat = 0;
  currentSeat = 0;
  firstShowSeat = -1;
  actionCounter = seatCount;
}

void PokerBetRound::StartAnte(int32_t amount, int32_t firstSeat) {
  ante = amount;
  currentSeat = static_cast<int16_t>(std::clamp(firstSeat, 0, std::max(0, seatCount - 1)));
  for (auto& s : seats) s.acted = 0;
}

int32_t PokerBetRound::LiveCount() const {
  int32_t n = 0;
  for (int32_t s = 0; s < seatCount; ++s) n += IsLive(s) ? 1 : 0;
  return n;
}

int32_t PokerBetRound::ActiveCount() const {
  int32_t n = 0;
  for (int32_t s = 0; s < seatCount; ++s) n += CanAct(s) ? 1 : 0;
  return n;
}

// Looks through the other seats for one that can act and moves currentSeat there. If none can, the
// antes get the same seat back, while a betting action ends the round, either with one live seat
// or with the uncalled money taken out.
int32_t PokerBetRound::Advance(bool endRules) {
  const int32_t from = currentSeat;
  for (int32_t step = 1; step < seatCount; ++step) {
    const int32_t s = (from + step) % seatCount;
    if (CanAct(s)) {
      currentSeat = static_cast<int16_t>(s);
      return s;
    }
  }
  if (!endRules) return from;
  if (LiveCount() == 1) return EndRound(kOneLeft);
  bettingOpen = 0;
  ReturnUncalled();
  return kNoMoreBetting;
}

// Takes out what no live opponent matched: with live seats at 500 and 300, 200 leaves the pot. A
// folded seat at 400 is then cut to 300 too, making uncalledAmount 300. Nothing is paid here; the
// sum and its seat are just recorded.
void PokerBetRound::ReturnUncalled() {
  int32_t top = -1;
  for (int32_t s = 0; s < seatCount; ++s)
    if (IsLive(s) && (top < 0 || seats[s].contribution > seats[top].contribution)) top = s;
  uncalledAmount = 0;
  if (top < 0) return;
  uncalledSeat = static_cast<int16_t>(top);
  int32_t second = 0;
  for (int32_t s = 0; s < seatCount; ++s)
    if (s != top && IsLive(s)) second = std::max(second, seats[s].contribution);
  SeatState& t = seats[top];
  uncalledAmount = std::max(0, t.contribution - second);
  t.contribution -= uncalledAmount;
  pot -= uncalledAmount;
  // Money a folded seat put in above the top seat could only go to it.
  for (int32_t s = 0; s < seatCount; ++s) {
    SeatState& f = seats[s];
    if (f.folded && f.contribution > t.contribution) {
      const int32_t excess = f.contribution - t.contribution;
      f.contribution = t.contribution;
      pot -= excess;
      uncalledAmount += excess;
    }
  }
}

int32_t PokerBetRound::Ante() { return AnteAllIn(-1); }

// A negative amount means the full ante; zero or more is a short ante that puts the seat all-in.
// The antes are over when the turn reaches a seat that has already acted, which may be the payer
// itself.
int32_t PokerBetRound::AnteAllIn(int32_t amount) {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  const int32_t paid = amount < 0 ? ante : amount;
  pot += paid;
  s.contribution += paid;
  s.acted = 1;
  if (amount >= 0) s.allIn = 1;
  const int32_t next = Advance(false);
  if (!seats[next].acted) return next;
  if (ActiveCount() > 1) return kRoundComplete;
  ReturnUncalled();
  return kNoMoreBetting;
}

void PokerBetRound::StartRound(int32_t firstSeat, int32_t raiseCap) {
  bettingOpen = 1;
  raisesLeft = static_cast<int16_t>(raiseCap);
  currentSeat = static_cast<int16_t>(std::clamp(firstSeat, 0, std::max(0, seatCount - 1)));
  // Contributions run through the whole hand, so the level is read from the first seat. That seat
  // must have paid in full, or the level would start too low.
  highestBet = Seat(currentSeat).contribution;
  for (auto& s : seats) s.acted = 0, s.raisesRound = 0, s.callsRound = 0, s.checksRound = 0;
}

int32_t PokerBetRound::Check() {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  s.acted = 1;
  ++s.checksRound, ++s.checksHand;
  const int32_t next = Advance(true);
  if (next < 0) return next;
  if (seats[next].acted && Matched(next)) return EndRound(kRoundComplete);
  return next;
}

int32_t PokerBetRound::Bet(int32_t amount) {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  s.actionStamp = actionCounter++;
  ++s.raisesRound, ++s.raisesHand;
  pot += amount;
  s.contribution += amount;
  // Assumes the seat already stands at the level, since both rise by the same sum. A bet leaves
  // raisesLeft alone; raises use it up.
  highestBet += amount;
  s.acted = 1;
  return Advance(true);
}

int32_t PokerBetRound::BetAllIn(int32_t amount) {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  s.actionStamp = actionCounter++;
  ++s.raisesRound, ++s.raisesHand;
  pot += amount;
  s.contribution += amount;
  highestBet += amount;
  s.allIn = 1;
  return Advance(true);
}

int32_t PokerBetRound::Call() {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  // A seat with 30 in against a level of 80 pays 50.
  const int32_t owed = highestBet - s.contribution;
  pot += owed;
  s.contribution = highestBet;
  s.acted = 1;
  ++s.callsRound, ++s.callsHand;
  const int32_t next = Advance(true);
  if (next < 0) return next;
  if (seats[next].acted && Matched(next)) {
    bettingOpen = 0;
    if (ActiveCount() == 1) {
      ReturnUncalled();
      return kNoMoreBetting;
    }
    return kRoundComplete;
  }
  return next;
}

int32_t PokerBetRound::CallAllIn(int32_t amount) {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  pot += amount;
  // highestBet stays as it is, so a short call does not lower what the others owe.
  s.contribution += amount;
  s.allIn = 1;
  ++s.callsRound, ++s.callsHand;
  const int32_t next = Advance(true);
  if (next < 0) return next;
  if (!Matched(next)) return next;
  if (ActiveCount() <= 1) {
    bettingOpen = 0;
    ReturnUncalled();
    return kNoMoreBetting;
  }
  if (seats[next].acted) return EndRound(kRoundComplete);
  return next;
}

int32_t PokerBetRound::Raise(int32_t amount) {
  if (seatCount == 0) return kRoundComplete;
  SeatState& s = seats[currentSeat];
  s.actionStamp = actionCounter++;
  ++s.raisesRound, ++s.raisesHand;
  --raisesLeft;
  // The amount goes on top of the level: with 80 to match, 30 already in and a raise of 40, the
  // target is 120 and the seat pays 90.
  const int32_t target = highestBet + amount;
  pot += target - s.contribution;
  s.contribution = target;
  highestBet = target;
  s.acted = 1;
  return Advance(true);
}

int32_t PokerBetRound::RaiseAllIn(int32_t amount) {
  if (seatCount == 0) return kRoundComplete;
  // Remembered because Raise moves currentSeat on before the flag is set.
  const int32_t seat = currentSeat;
  const int32_t result = Raise(amount);
  seats[seat].allIn = 1;
  return result;
}

int32_t PokerBetRound::Fold() {
  if (seatCount == 0) return kRoundComplete;
  seats[currentSeat].folded = 1;
  const int32_t next = Advance(true);
  if (next < 0) return next;
  if (LiveCount() == 1) return EndRound(kOneLeft);
  // One seat left to act has nothing to decide if it is matched; otherwise it still has to answer
  // the bet.
  if (ActiveCount() <= 1) {
    if (Matched(next)) {
      bettingOpen = 0;
      ReturnUncalled();
      return kNoMoreBetting;
    }
    return next;
  }
  if (seats[next].acted && Matched(next)) return EndRound(kRoundComplete);
  return next;
}

int32_t PokerBetRound::HasMatchedBet() const {
  return bettingOpen && Seat(currentSeat).contribution == highestBet ? 1 : 0;
}

int32_t PokerBetRound::IsFacingBet() const {
  return bettingOpen && Seat(currentSeat).contribution < highestBet ? 1 : 0;
}

int32_t PokerBetRound::CanStillRaise() const {
  if (!IsFacingBet()) return 0;
  const int32_t acting = ActiveCount();
  if (acting <= 1) return 0;
  // The cap holds only while more than two seats can act; between two, raising may go on and
  // raisesLeft can drop below zero.
  if (raisesLeft <= 0 && acting > 2) return 0;
  return 1;
}

int32_t PokerBetRound::GetAmountToCall() const { return highestBet - Seat(currentSeat).contribution; }

int32_t PokerBetRound::GetFirstLiveSeat() const {
  for (int32_t s = 0; s < seatCount; ++s)
    if (IsLive(s)) return s;
  return kNone;
}

// Returns 1 while live seats still have money in, and 0 once the pot is used up. Clearing
// firstShowSeat lets the next layer pick its own first seat to show.
int32_t PokerBetRound::StartPot() {
  potLevel = 0;
  for (int32_t s = 0; s < seatCount; ++s)
    if (IsLive(s)) potLevel = std::max(potLevel, seats[s].contribution);
  if (potLevel > 0) {
    firstShowSeat = -1;
    return 1;
  }
  active = 0;
  return 0;
}

int32_t PokerBetRound::GetNextShowSeat() {
  if (firstShowSeat < 0) {
    // The contender who bet or raised last shows first; the others follow in seat order, and hands
    // already shown are skipped.
    int32_t first = -1;
    for (int32_t s = 0; s < seatCount; ++s)
      if (IsContender(s) && (first < 0 || seats[s].actionStamp > seats[first].actionStamp)) first = s;
    if (first < 0) return kNone;
    firstShowSeat = static_cast<int16_t>(first);
  }
  for (int32_t step = 0; step < seatCount; ++step) {
    const int32_t s = (firstShowSeat + step) % seatCount;
    if (IsContender(s) && !seats[s].shown) return s;
  }
  return kNone;
}

void PokerBetRound::ShowHand(int32_t seat, const PokerHandValue& value) {
  if (seat < 0 || seat >= seatCount) return;
  seats[seat].shown = 1;
  seats[seat].handValue = value;
}

// The floor is the highest contribution of a live seat not yet shown. With two shown seats at 300
// and an unshown one at 100, the layer is 200 + 200 = 400 and 100 each remains for the next. A
// shown seat's winnings are reset, so they must be collected before the next award.
void PokerBetRound::TakeLayer(int32_t& layer) {
  int32_t floor = 0;
  for (int32_t s = 0; s < seatCount; ++s)
    if (IsLive(s) && !seats[s].shown) floor = std::max(floor, seats[s].contribution);
  layer = 0;
  for (auto& s : seats) {
    if (s.shown) s.winnings = 0;
    if (s.contribution > floor) {
      layer += s.contribution - floor;
      pot -= s.contribution - floor;
      s.contribution = floor;
    }
  }
}

int32_t PokerBetRound::AwardPot() {
  for (auto& s : seats) s.tieReported = 1;
  int32_t winner = -1, tied = 0;
  for (int32_t s = 0; s < seatCount; ++s) {
    if (!IsContender(s)) continue;
    if (winner < 0 || seats[s].handValue.IsGreater(seats[winner].handValue)) winner = s, tied = 1;
    else if (seats[s].handValue.Equals(seats[winner].handValue)) ++tied;
  }
  // The contenders as they stand before the layer is taken.
  std::vector<int32_t> best;
  for (int32_t s = 0; s < seatCount; ++s)
    if (winner >= 0 && IsContender(s) && seats[s].shown &&
        seats[s].handValue.Equals(seats[winner].handValue))
      best.push_back(s);
  int32_t layer = 0;
  TakeLayer(layer);
  if (winner < 0) return kNone;
  if (tied <= 1 || best.size() <= 1) {
    seats[winner].winnings = layer;
    return winner;
  }
  // The odd dollars go to the tied seat that bet or raised last: 101 between two gives 50 and 51.
  // Clearing tieReported queues the winners for NextTiedWinner, which hands out one per call.
  const int32_t share = layer / static_cast<int32_t>(best.size());
  int32_t last = best.front();
  for (int32_t s : best) {
    seats[s].winnings = share;
    seats[s].tieReported = 0;
    if (seats[s].actionStamp > seats[last].actionStamp) last = s;
  }
  seats[last].winnings += layer % static_cast<int32_t>(best.size());
  return kTiedWinners;
}

int32_t PokerBetRound::NextTiedWinner() {
  for (int32_t s = 0; s < seatCount; ++s)
    if (!seats[s].tieReported) {
      seats[s].tieReported = 1;
      return s;
    }
  return kNone;
}
