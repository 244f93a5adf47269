/*
 * Runs a hand of draw poker as two numbered state machines: one shuffles, takes the antes and
 * deals, the other handles betting, the draw, the showdown and the payoff. Each step does one
 * state's work on the table `t` and returns a FlowStep naming the next state and what to wait for:
 * ticks, a landing card, a person's answer or a remark. The hand relies on the seats, dealer and
 * `dealtIn` the deal has set, and `answer` must be filled before stepping on from a prompt. The
 * bets object counts in money units and hand seats, while bankrolls are in dollars and belong to
 * table seats. Shuffles draw on `deckRandom`, decisions and remarks on `random`.
 */
#include "games/poker/PokerFlow.h"

#include <algorithm>

#include "engine/Random.h"
#include "games/poker/PokerAI.h"
#include "shell/cards/CardShuffle.h"

namespace poker {
namespace {

// Result of a money action that only reports its cue. ActionRemark() drops it; it is no hand seat
// or round result and must not reach `t.next`.
constexpr int32_t kDryRun = -99;

FlowStep After(int32_t next, int32_t ticks) {
  FlowStep s;
  s.next = next;
  s.ticks = ticks;
  return s;
}
FlowStep AtOnce(int32_t next) { return After(next, 0); }
// The next state runs once the card has landed, so it may sort that card into the hand.
FlowStep WhenCardLands(int32_t next) {
  FlowStep s = After(next, 0);
  s.wait = Wait::kCard;
  return s;
}
FlowStep Ask(int32_t next, Prompt prompt) {
  FlowStep s = After(next, 0);
  s.wait = Wait::kPerson;
  s.prompt = prompt;
  return s;
}
// With no speaker (seat -1) or no cue the flow moves on after one tick, so callers may pass on a
// failed pick unchecked.
FlowStep Remark(int32_t next, int32_t seat, Cue cue) {
  if (seat < 0 || cue == kCueNone) return After(next, 1);
  FlowStep s = After(next, 0);
  s.wait = Wait::kRemark;
  s.remarkSeat = seat;
  s.cue = cue;
  return s;
}
FlowStep End() {
  FlowStep s;
  s.wait = Wait::kEnd;
  return s;
}

bool InHand(const PokerSeat& s) { return s.status != kOut; }
bool Playing(const PokerSeat& s) { return s.status == kPlaying; }
// An all-in player bets no more but still draws cards and can win, so the draw walks these seats
// while betting turns go to Playing() ones.
bool StillIn(const PokerSeat& s) { return s.status == kPlaying || s.status == kAllIn; }

}  // namespace

// Zero or less gives 0 without taking a number from `random`. Callers count on results from 0 to n
// - 1.
int32_t PokerFlow::Draw(int32_t n) {
  return n > 0 ? static_cast<int32_t>(random.Next(static_cast<uint32_t>(n))) : 0;
}

// Takes money units, not dollars, and tells the view nothing: the caller follows with ShowAction()
// or SeatChanged() so that the new bankroll is shown.
void PokerFlow::Pay(PokerSeat& seat, int32_t units) { seat.bankroll -= units * t.moneyUnit; }

// Also takes down the hand's name, which shares the seat's display with the action. The mask keeps
// the index within eight seats.
void PokerFlow::ShowAction(int32_t seat, int16_t code, int32_t amount) {
  SeatShow& show = t.seats[seat & 7].show;
  show.action = code;
  show.amount = amount;
  show.handName = false;
  view->SeatChanged(seat);
}

// Lowest rank first, suits breaking ties. The discard code depends on this order, since it picks
// cards by their index.
void PokerFlow::SortCards(int32_t seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  auto& cards = t.seats[seat].cards;
  std::stable_sort(cards.begin(), cards.end(), [](CardCode a, CardCode b) {
    return RankOf(a) != RankOf(b) ? RankOf(a) < RankOf(b) : SuitOf(a) < SuitOf(b);
  });
}

// Mixes only the part of the pile not yet dealt again; the cards before `discardDealIndex` are
// already back in players' hands.
void PokerFlow::ShuffleDiscards() {
  view->DiscardsReshuffled();
  auto& pile = t.discards;
  const int32_t from = t.discardDealIndex;
  const int32_t n = static_cast<int32_t>(pile.size()) - from;
  if (n >= 2)
    for (int32_t pass = 0; pass < 5; ++pass)
      for (int32_t i = from; i < static_cast<int32_t>(pile.size()); ++i)
        std::swap(pile[i], pile[from + static_cast<int32_t>(deckRandom.Next(static_cast<uint32_t>(n - 1)))]);
  // Marks the end of the shuffled stretch. Cards thrown in later lie beyond it and wait for the
  // next shuffle. With 10 cards shuffled and 3 added, the tenth deal brings the index to 10, and
  // cards 10-12 are then shuffled.
  t.shuffledDiscards = static_cast<int32_t>(pile.size());
}

// Deals from the deck until it runs out, then from the discards.
void PokerFlow::DealCard(int32_t seat) {
  CardCode card = kNoCard;
  bool fromDeck = t.nextCard < kDeckSize;
  if (fromDeck) {
    card = t.deck[t.nextCard];
  } else if (t.discardDealIndex < static_cast<int32_t>(t.discards.size())) {
    card = t.discards[t.discardDealIndex];
  } else {
    return;  // no card left anywhere (cannot happen in a hand of draw)
  }
  auto& cards = t.seats[seat & 7].cards;
  // The new card goes in front, out of order, until a later SortCards() call puts it in its place.
  cards.insert(cards.begin(), card);
  view->CardDealt(seat);
  if (fromDeck) {
    // The discards are shuffled as soon as the last deck card goes out, so the next deal finds
    // them ready.
    if (++t.nextCard >= kDeckSize) ShuffleDiscards();
  } else if (++t.discardDealIndex >= t.shuffledDiscards) {
    ShuffleDiscards();
  }
}

// Needs this hand's statuses already set, as it passes over seats that are out.
void PokerFlow::AdvanceDealer() {
  const int32_t old = t.dealer;
  t.dealer = FirstAfter(old, [](const PokerSeat& s) { return s.IsSeated() && s.status != kOut; });
}

// The bar is drawn anew on each call, so asking twice about one amount can give two answers. With
// 4 dealt in, each draw is 0-7 and the bar lies between 5 and 19 times the limit, the middle being
// likeliest.
bool PokerFlow::IsBig(int32_t dollars) {
  const int32_t n = t.dealtIn;
  const int32_t a = Draw(2 * n);
  const int32_t b = Draw(2 * n);
  return dollars > (a + b + 5) * t.limits.maxAfterDraw;
}

// Below 8 players both draws are 0 and the bar stays at 3 times the stake; with 8 it varies from 3
// to 5 times.
bool PokerFlow::IsSmall(int32_t dollars) {
  const int32_t n = t.dealtIn;
  const int32_t a = Draw(n / 4);
  const int32_t b = Draw(n / 4);
  return dollars < (a + b + 3) * t.limits.mediumStake;
}

bool PokerFlow::IsStrong(int32_t seat) const {
  return t.seats[seat & 7].HandCards().Evaluate().GetCategory() >= kStraight;
}

void PokerFlow::CreditWinner(int32_t seat, int32_t units) {
  t.seats[seat & 7].bankroll += units * t.moneyUnit;
  t.seats[seat & 7].show.marker = true;
  view->SeatChanged(seat);
}

// Gives back the part of a bet nobody could match. The pot's change is announced as 0 because no
// money was paid in.
void PokerFlow::ReturnUncalled() {
  const int32_t amount = t.bets.GetUncalledAmount();
  if (amount <= 0) return;
  const int32_t seat = t.SeatOfHandSeat(t.bets.GetUncalledSeat());
  t.seats[seat].bankroll += amount * t.moneyUnit;
  view->SeatChanged(seat);
  view->PotChanged(0);
}

// --- Money actions ---

int32_t PokerFlow::DoCall(bool dry) {
  // Set before the dry-run exit, as the cue is all a dry run is for; no money has moved yet.
  reactionCue = 3;
  if (dry) return kDryRun;
  PokerSeat& seat = t.Current();
  const int32_t units = seat.bankroll / t.moneyUnit;
  const int32_t toCall = t.bets.GetAmountToCall();
  int32_t result;
  int32_t paid;
  // A player with exactly the amount to call goes all-in. The division drops part units: at 10
  // dollars a unit, 59 dollars is 5 units, so calling 5 is all-in and 9 dollars stay behind.
  if (units > toCall) {
    paid = toCall;
    Pay(seat, paid);
    ShowAction(t.current, kTextCall);
    result = t.bets.Call();
  } else {
    paid = units;
    Pay(seat, paid);
    ShowAction(t.current, kTextAllIn);
    seat.status = kAllIn;
    result = t.bets.CallAllIn(units);
  }
  view->PotChanged(paid * t.moneyUnit);
  return result;
}

int32_t PokerFlow::DoBet(bool dry, int32_t amount) {
  reactionCue = 4;
  if (dry) return kDryRun;
  PokerSeat& seat = t.Current();
  const int32_t units = seat.bankroll / t.moneyUnit;
  int32_t result, paid;
  // As with a call, betting the very last unit counts as all-in.
  if (units > amount) {
    paid = amount;
    Pay(seat, paid);
    ShowAction(t.current, kTextOpen, amount * t.moneyUnit);
    result = t.bets.Bet(amount);
  } else {
    paid = units;
    Pay(seat, paid);
    ShowAction(t.current, kTextAllIn);
    seat.status = kAllIn;
    result = t.bets.BetAllIn(units);
  }
  view->PotChanged(paid * t.moneyUnit);
  return result;
}

// `raise` is the amount on top of the call. With 12 units, 4 to call and a raise of 5, the seat
// pays 9 and shows a raise of 5. With 8 units it cannot pay 9, so it raises all-in by the 4 left
// over, or just calls if 4 is under the minimum bet.
int32_t PokerFlow::DoRaise(bool dry, int32_t raise) {
  PokerSeat& seat = t.Current();
  const int32_t units = seat.bankroll / t.moneyUnit;
  const int32_t toCall = t.bets.GetAmountToCall();
  // Nothing is left to raise with after the call. `dry` is passed on, so the remark becomes a
  // call's too.
  if (units <= toCall) return DoCall(dry);
  reactionCue = 6;
  if (dry) return kDryRun;
  int32_t result, paid;
  if (units > toCall + raise) {
    paid = toCall + raise;
    Pay(seat, paid);
    ShowAction(t.current, kTextRaise, raise * t.moneyUnit);
    result = t.bets.Raise(raise);
  } else if (units - toCall < t.limits.minimumBet) {
    return DoCall(false);
  } else {
    paid = units;
    Pay(seat, paid);
    ShowAction(t.current, kTextAllIn);
    seat.status = kAllIn;
    result = t.bets.RaiseAllIn(units - toCall);
  }
  reactionCue = 6;
  view->PotChanged(paid * t.moneyUnit);
  return result;
}

// A seat whose whole units only just cover the ante is all-in before any card is dealt, but still
// gets its cards.
void PokerFlow::PayAnte() {
  PokerSeat& seat = t.Current();
  const int32_t units = seat.bankroll / t.moneyUnit;
  const int32_t ante = t.limits.ante;
  int32_t paid;
  if (units > ante) {
    paid = ante;
    Pay(seat, paid);
    view->SeatChanged(t.current);
    t.next = t.bets.Ante();
  } else {
    paid = units;
    Pay(seat, paid);
    ShowAction(t.current, kTextAllIn);
    seat.status = kAllIn;
    t.next = t.bets.AnteAllIn(units);
  }
  view->PotChanged(paid * t.moneyUnit);
  view->ChipSound();
}

// --- Moves ---

void PokerFlow::SendActionMove(int32_t amount, int32_t action) {
  PokerSeat& seat = t.Current();
  seat.moveAction = static_cast<int8_t>(action);
  seat.moveAmount = amount;
}

// Flags count from the high end of the sorted hand: with five cards, flag 0 means index 4. The
// indices thus fall as `i` rises, and an erase never shifts a card still to be checked.
void PokerFlow::SendDiscardMove(const int32_t* flags) {
  PokerSeat& seat = t.Current();
  seat.discardCount = 0;
  for (int32_t i = 0; i < kHandCards; ++i) {
    const int32_t index = kHandCards - 1 - i;
    if (!flags[i] || index >= static_cast<int32_t>(seat.cards.size())) continue;
    t.discards.push_back(seat.cards[index]);
    seat.cards.erase(seat.cards.begin() + index);
    ++seat.discardCount;
  }
  view->SeatChanged(t.current);
}

MakePlaySetup PokerFlow::MakePlay() const {
  MakePlaySetup m;
  const PokerSeat& seat = t.Current();
  m.bankroll = seat.bankroll;
  m.unitsToCall = t.bets.GetAmountToCall();
  m.mayRaise = t.bets.CanStillRaise();
  m.hasMatched = t.bets.HasMatchedBet();
  const int32_t units = seat.bankroll / t.moneyUnit;
  // 0 only when there is a bet to call and calling it would take every unit the seat has.
  m.raiseRoom = m.hasMatched || m.unitsToCall < units ? -1 : 0;
  return m;
}

BetSetup PokerFlow::Bet() const {
  BetSetup b;
  const PokerSeat& seat = t.Current();
  b.raise = t.bets.IsFacingBet() != 0;
  // A raise comes on top of the call, so the call is taken off first: with 200 dollars and 4 units
  // of 10 to call, 160 remain for the raise.
  b.bankroll = b.raise ? seat.bankroll - t.bets.GetAmountToCall() * t.moneyUnit : seat.bankroll;
  b.minimum = t.limits.minimumBet * t.moneyUnit;
  b.maximum = t.MaxBetOfRound() * t.moneyUnit;
  return b;
}

// --- The deal ---

FlowStep PokerFlow::DealStep(int32_t state) {
  switch (state) {
    case 0: {
      view->ClearTable();
      for (auto& s : t.seats) {
        s.show = SeatShow();
        s.cards.clear();
      }
      t.discards.clear();
      t.discardDealIndex = 0;
      t.shuffledDiscards = 0;
      t.noMoreBetting = 0;
      t.dealtIn = 0;
      for (auto& s : t.seats) {
        if (s.IsSeated() && s.CanPlay(t.moneyUnit) && s.status != kOut) {
          s.status = kPlaying;
          // Hand seats number the players without gaps for the bets object: table seats 0, 2 and 5
          // become 0, 1 and 2. SeatOfHandSeat() leads back.
          s.handSeat = t.dealtIn++;
          s.record.phase = 0;
        } else {
          s.status = kOut;
          s.handSeat = -1;
        }
      }
      t.playersIn = t.dealtIn;
      // Too few players: state 8 ends the deal, and HandStep() ends too on seeing the same count.
      if (t.dealtIn < 2) return AtOnce(8);
      AdvanceDealer();
      t.current = FirstAfter(t.dealer, InHand);
      return AtOnce(1);
    }
    case 1:
      view->DealerMoved();
      // Swaps cards within the deck as the last hand left it, so `t.deck` must already hold the
      // full set.
      ShuffleOrder(kDeckSize, deckRandom, [&](int32_t i, int32_t j) { std::swap(t.deck[i], t.deck[j]); });
      t.nextCard = 0;
      view->Shuffled();
      return After(2, 90);
    case 2:
      t.dealRound = 0;
      t.cardsInRound = 0;
      t.bets.StartHand(static_cast<int16_t>(t.dealtIn));
      view->PotChanged(0);
      return AtOnce(3);
    case 3:
      t.bets.StartAnte(t.limits.ante, t.Current().handSeat);
      return AtOnce(4);
    case 4:
      PayAnte();
      return After(5, 15);
    case 5:
      // `t.next` is either a round result or the hand seat that antes next.
      if (t.next == PokerBetRound::kRoundComplete || t.next == PokerBetRound::kNoMoreBetting) {
        t.current = FirstAfter(t.dealer, InHand);
        t.lastDealtSeat = t.current;
        if (t.next == PokerBetRound::kNoMoreBetting) {
          ReturnUncalled();
          t.noMoreBetting = 1;
        }
        return AtOnce(6);
      }
      t.current = t.SeatOfHandSeat(t.next);
      return AtOnce(4);
    case 6:
      // Sorts the card dealt on the previous pass, now that it has landed. The last card of all is
      // sorted in the final state.
      SortCards(t.lastDealtSeat);
      DealCard(t.current);
      t.lastDealtSeat = t.current;
      t.current = FirstAfter(t.current, InHand);
      if (++t.cardsInRound >= t.dealtIn) {
        t.cardsInRound = 0;
        ++t.dealRound;
      }
      // Five full rounds have gone out once `dealRound` reaches 5; with 3 players that is after 15
      // cards.
      return WhenCardLands(t.dealRound > 4 ? 8 : 6);
    default:
      for (int32_t s = 0; s < kSeatCount; ++s) SortCards(s);
      return End();
  }
}

// --- The hand ---

FlowStep PokerFlow::ComputerTurn() {
  PokerSeat& seat = t.Current();
  t.action = PokerDecideBet(t, t.afterDraw == 0, t.dealtIn, t.playersIn, random);
  if (t.action == kBet || t.action == kRaise) {
    seat.chosenBet = ChooseBetAmount(seat.Traits(), seat.betStyle, t.limits.minimumBet,
                                     t.MaxBetOfRound(), random);
    t.betAmount = seat.chosenBet;
  }
  // A seat too poor for the minimum bet checks instead. This must come before the remark, which
  // speaks of `t.action`.
  if (t.action == kBet && seat.bankroll / t.moneyUnit < t.limits.minimumBet) t.action = kCheck;
  return AtOnce(10);
}

// Finds the fitting cue by dry runs, so the player speaks before state 11 moves the money.
// People's moves go from state 8 straight to 11 and get no remark here.
FlowStep PokerFlow::ActionRemark() {
  reactionCue = 0;
  switch (t.action) {
    case kCheck:
      reactionCue = 2;
      break;
    case kBet:
      DoBet(true, t.betAmount);
      break;
    case kCall:
      DoCall(true);
      break;
    case kRaise:
      DoRaise(true, t.betAmount);
      break;
    case kFold:
      reactionCue = 1;
      break;
    default:
      break;
  }
  t.reaction = reactionCue;
  switch (reactionCue) {
    case 1:
      return Remark(11, t.current, IsBig(t.bets.GetRoundPot()) ? kCueFoldBigPot : kCueFold);
    case 2:
      return Remark(11, t.current, kCueCheck);
    case 3:
      return Remark(11, t.current, kCueCall);
    case 4:
      return Remark(11, t.current, kCueBet);
    case 6:
      return Remark(11, t.current, kCueRaise);
    default:
      return AtOnce(11);
  }
}

void PokerFlow::Fold() {
  PokerSeat& seat = t.Current();
  seat.status = kFolded;
  seat.show.cardsShown = false;
  ShowAction(t.current, kTextFold);
  // The folded cards join the pile and may be dealt again in the draw.
  for (int32_t i = kHandCards - 1; i >= 0; --i)
    if (i < static_cast<int32_t>(seat.cards.size())) t.discards.push_back(seat.cards[i]);
  --t.playersIn;
  t.next = t.bets.Fold();
}

void PokerFlow::ApplyAction() {
  switch (t.action) {
    case kCheck:
      t.next = t.bets.Check();
      ShowAction(t.current, kTextCheck);
      break;
    case kBet:
      t.next = DoBet(false, t.betAmount);
      view->ChipSound();
      break;
    case kCall:
      t.next = DoCall(false);
      view->ChipSound();
      break;
    case kRaise:
      t.next = DoRaise(false, t.betAmount);
      view->ChipSound();
      break;
    // Whatever is not a check, bet, call or raise folds.
    default:
      Fold();
      break;
  }
}

// Pays one pot of the showdown; states 35-37 repeat it until StartPot() finds no more.
void PokerFlow::PayLayer() {
  const int32_t w = t.bets.AwardPot();
  if (w >= 0) {
    const int32_t seat = t.SeatOfHandSeat(w);
    const int32_t won = t.bets.GetWinnings(w);
    CreditWinner(seat, won);
    const int32_t dollars = won * t.moneyUnit;
    t.reaction = 8;
    if (t.finalShowdown) t.reaction = IsBig(dollars) ? 11 : IsSmall(dollars) ? 10 : 8;
    t.reactionSeat = seat;
  } else if (w == PokerBetRound::kTiedWinners) {
    bool computerSeen = false;
    for (int32_t h = t.bets.NextTiedWinner(); h >= 0; h = t.bets.NextTiedWinner()) {
      const int32_t seat = t.SeatOfHandSeat(h);
      CreditWinner(seat, t.bets.GetWinnings(h));
      if (t.seats[seat].kind == kComputer) {
        // Each later computer takes over the remark on an even chance: of three, the first two end
        // up with a quarter each and the last with half. If only people tie, the reaction stays 0
        // and nobody speaks.
        if (!computerSeen) {
          t.reaction = 13;
          t.reactionSeat = seat;
          computerSeen = true;
        } else if (Draw(2) == 0) {
          t.reactionSeat = seat;
        }
      } else if (!computerSeen) {
        t.reaction = 0;
      }
    }
  }
  // Cleared after the first pot, so only that pot's win is rated big or small.
  t.finalShowdown = 0;
}

void PokerFlow::WinWithoutShowdown() {
  const int32_t winner = t.SeatOfHandSeat(t.bets.GetFirstLiveSeat());
  for (auto& observer : t.seats)
    if (observer.IsSeated()) observer.model.NoteWin(winner, t.dealtIn);
  const int32_t pot = t.bets.GetRoundPot();
  CreditWinner(winner, pot);
  const int32_t dollars = pot * t.moneyUnit;
  // IsSmall() is asked only when the win is not big. Just the middling result, 12, leads to the
  // remarks about winning by a fold.
  t.reaction = IsBig(dollars) ? 11 : !IsSmall(dollars) ? 12 : 10;
  t.reactionSeat = winner;
}

FlowStep PokerFlow::EndRemark() {
  const int32_t r = t.reaction;
  if (r == 0) return After(41, 1);
  const int32_t seat = t.reactionSeat & 7;
  if (t.seats[seat].kind == kComputer) {
    if (r == 8 || r == 10 || r == 11)
      return Remark(41, seat, IsStrong(seat) && Draw(2) == 0 ? kCueStrongWin : kCueWin);
    if (r == 12) return Remark(41, seat, kCueWinByFold);
    if (r == 13) return Remark(41, seat, kCueSkip);
    return After(41, 1);
  }
  // The person won: a computer comments.
  auto pick = [&](bool playingOnly) {
    // Counts the candidates, then walks to the randomly chosen one; -1 when there is none.
    int32_t count = 0;
    for (const auto& s : t.seats) count += s.kind == kComputer && (!playingOnly || Playing(s)) ? 1 : 0;
    if (count == 0) return -1;
    int32_t k = Draw(count) + 1;
    for (int32_t i = 0; i < kSeatCount; ++i)
      if (t.seats[i].kind == kComputer && (!playingOnly || Playing(t.seats[i])) && --k == 0) return i;
    return -1;
  };
  if (r == 8 || r == 10 || r == 11) {
    const int32_t commenter = pick(true);
    // This check must precede IsStrong(), whose mask would turn -1 into seat 7.
    if (commenter >= 0)
      return Remark(41, commenter,
                    IsStrong(commenter) && Draw(2) == 0 ? kCuePersonWinHoldingStrong : kCuePersonWin);
    return Remark(41, pick(false), kCuePersonWin);
  }
  if (r == 12) return Remark(41, pick(false), kCuePersonWinByFold);
  return After(41, 1);
}

FlowStep PokerFlow::HandStep(int32_t state) {
  switch (state) {
    case 0:
      if (t.dealtIn < 2) return AtOnce(44);
      t.afterDraw = 0;
      t.betCancelled = 0;
      for (auto& observer : t.seats) {
        if (!observer.IsSeated()) continue;
        for (int32_t s = 0; s < kSeatCount; ++s)
          if (Playing(t.seats[s])) observer.model.NoteDealtIn(s, t.dealtIn);
      }
      return After(1, 4);
    case 1:
      for (int32_t s = 0; s < kSeatCount; ++s) {
        PokerSeat& seat = t.seats[s];
        if (!seat.IsSeated() || !InHand(seat)) continue;
        SortCards(s);
        if (seat.kind == kPerson) seat.show.faceUp = true;
        view->SeatChanged(s);
      }
      return After(3, 4);
    case 3:
      // Also reached after the draw. Once betting is closed, state 14 leads on to the draw or the
      // showdown.
      if (t.noMoreBetting) return After(14, 30);
      t.current = FirstAfter(t.dealer, Playing);
      t.bets.StartRound(t.Current().handSeat, kRaiseCap);
      return AtOnce(4);
    case 4:
      view->TurnTo(t.current);
      if (t.Current().kind == kPerson) return AtOnce(5);
      ShowAction(t.current, kTextThinking);
      return After(5, kThinkingDelay);
    case 5:
      // Only a person's cancelled bet sets this flag; the choice of play is asked again.
      if (t.betCancelled) {
        t.betCancelled = 0;
        return Ask(6, Prompt::kMakePlay);
      }
      if (t.Current().kind != kPerson) return ComputerTurn();
      t.action = kPersonTurn;
      return Ask(6, Prompt::kMakePlay);
    case 6: {
      const bool matched = t.bets.HasMatchedBet() != 0;
      // Answer 2 bets or raises and 3 folds; anything else checks when the bet is matched and
      // calls when it is not.
      if (answer.makePlay == 2) {
        t.action = matched ? kBet : kRaise;
        return Ask(7, Prompt::kBet);
      }
      t.action = answer.makePlay == 3 ? kFold : matched ? kCheck : kCall;
      SendActionMove(0, t.action);
      return AtOnce(8);
    }
    case 7:
      if (answer.betResult == kBetOK) {
        t.betAmount = answer.betAmount / t.moneyUnit;
        SendActionMove(t.betAmount, t.action);
        return AtOnce(8);
      }
      if (answer.betResult == kBetCancel) {
        t.betCancelled = 1;
        return AtOnce(5);
      }
      return Ask(7, Prompt::kBet);
    case 8:
      t.action = t.Current().moveAction;
      if (t.action == kBet || t.action == kRaise) t.betAmount = t.Current().moveAmount / t.moneyUnit;
      t.Current().show.action = kTextNone;
      return AtOnce(11);
    case 10:
      return ActionRemark();
    case 11:
      ApplyAction();
      return After(12, 20);
    case 12:
      // The results are tested first, because only a hand seat can be turned into a table seat.
      if (t.next == PokerBetRound::kRoundComplete) return AtOnce(14);
      if (t.next == PokerBetRound::kOneLeft) return AtOnce(38);
      if (t.next == PokerBetRound::kNoMoreBetting) return AtOnce(13);
      t.current = t.SeatOfHandSeat(t.next);
      return AtOnce(4);
    case 13:
      ReturnUncalled();
      // Makes state 3 skip the betting after the draw as well, while the draw itself still takes
      // place.
      t.noMoreBetting = 1;
      return After(14, 4);
    case 14:
      if (t.afterDraw) {
        t.finalShowdown = 1;
        return After(35, 60);
      }
      return After(15, 60);
    case 15:
      for (auto& s : t.seats) {
        s.show.action = kTextNone;
        s.discardCount = -1;
      }
      t.afterDraw = 1;
      t.current = FirstAfter(t.dealer, [](const PokerSeat& s) { return s.IsSeated() && StillIn(s); });
      return AtOnce(17);
    case 16:
      return AtOnce(22);
    case 17: {
      view->TurnTo(t.current);
      t.cardsDealt = 0;
      const PokerSeat& seat = t.Current();
      if (seat.kind == kPerson && StillIn(seat)) return Ask(21, Prompt::kDiscard);
      if (seat.kind == kComputer && StillIn(seat)) return AtOnce(18);
      // Tested after the turns above, so the dealer draws last and a folded dealer still ends the
      // walk.
      if (t.current == t.dealer) return AtOnce(26);
      t.current = t.NextSeat(t.current);
      return AtOnce(17);
    }
    case 18: {
      PokerSeat& seat = t.Current();
      seat.discardCount = 0;
      for (int32_t& f : t.discardFlags) f = 0;
      PokerDecideDraw(t, t.discardFlags, t.playersIn, random);
      for (int32_t f : t.discardFlags) seat.discardCount += f ? 1 : 0;
      return After(19, kThinkingDelay);
    }
    case 19:
      return AtOnce(20);
    case 20: {
      PokerSeat& seat = t.Current();
      // Here flag `i` is index `i`, so the loop runs downwards: with 1 and 3 flagged, erasing 1
      // first would move another card into place 3.
      for (int32_t i = kHandCards - 1; i >= 0; --i) {
        if (!t.discardFlags[i] || i >= static_cast<int32_t>(seat.cards.size())) continue;
        t.discards.push_back(seat.cards[i]);
        seat.cards.erase(seat.cards.begin() + i);
      }
      view->SeatChanged(t.current);
      return After(22, 4);
    }
    case 21: {
      int32_t flags[kHandCards];
      for (int32_t i = 0; i < kHandCards; ++i) flags[i] = answer.discard[i] ? 1 : 0;
      SendDiscardMove(flags);
      return AtOnce(16);
    }
    case 22: {
      // This state runs once per replacement card; each pass sorts the one that landed before it.
      SortCards(t.current);
      PokerSeat& seat = t.Current();
      // The action texts follow one another by count, from standing pat at 0. A count of -1, set
      // before the draw, reads as 0.
      ShowAction(t.current, static_cast<int16_t>(kTextStandPat + std::max(0, seat.discardCount)));
      if (seat.discardCount <= 0) return After(23, 4);
      ++t.cardsDealt;
      DealCard(t.current);
      // With two cards thrown away, the first pass comes back here and the second goes on to state
      // 23, which sorts the last card.
      return WhenCardLands(t.cardsDealt < seat.discardCount ? 22 : 23);
    }
    case 23: {
      SortCards(t.current);
      PokerSeat& seat = t.Current();
      if (seat.kind == kPerson && StillIn(seat)) seat.show.faceUp = true;
      view->SeatChanged(t.current);
      return AtOnce(seat.kind == kPerson && Playing(seat) ? 24 : 25);
    }
    case 24:
      return AtOnce(25);
    case 25:
      if (t.current == t.dealer) return After(26, 4);
      t.current = t.NextSeat(t.current);
      return After(17, 4);
    case 26:
      return After(3, 30);
    case 35:
      view->TurnTo(-1);
      for (auto& s : t.seats) s.show.action = kTextNone;
      return t.bets.StartPot() ? AtOnce(36) : AtOnce(39);
    case 36: {
      // One hand is turned up per pass; a negative seat means the pot has no more to show and can
      // be paid.
      const int32_t h = t.bets.GetNextShowSeat();
      if (h < 0) return After(37, 10);
      const int32_t s = t.SeatOfHandSeat(h);
      PokerSeat& seat = t.seats[s];
      SortCards(s);
      seat.show.faceUp = true;
      seat.show.cardsShown = true;
      seat.show.handName = true;
      seat.show.action = kTextNone;
      // The bets object picks the winners from these values, so each hand must be reported before
      // PayLayer() runs.
      t.bets.ShowHand(h, seat.HandCards().Evaluate());
      for (auto& observer : t.seats)
        if (observer.IsSeated()) observer.model.NoteShowdown(s, t.dealtIn);
      view->SeatChanged(s);
      return After(36, 30);
    }
    case 37:
      PayLayer();
      return After(35, 30);
    case 38:
      WinWithoutShowdown();
      return After(39, 45);
    case 39:
      return EndRemark();
    case 41:
      view->TurnTo(-1);
      return After(42, 60);
    case 42:
      return AtOnce(44);
    default:
      view->TurnTo(-1);
      return End();
  }
}

}  // namespace poker
