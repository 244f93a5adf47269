// The run of a hand of five-card draw as two step machines over the table
// state: the deal (who plays, the dealer, the shuffle, the antes, five
// cards each) and the hand (two betting rounds around the draw, the
// showdown by pot layers, the remarks). Each step does its part of the
// hand and says what to wait for before the next one: some ticks, a card's
// flight, the person's answer, a character's remark, or the end. The room's
// scripts wait as told and animate what the view hears of; the simulation
// goes straight on. Both run every hand through these same steps.
#pragma once
#include <cstdint>

#include "games/poker/PokerState.h"

class Random;

namespace poker {

// What a character is cued to say.
enum Cue : int32_t {
  kCueNone = 0,
  kCueFold,
  kCueFoldBigPot,
  kCueCheck,
  kCueBet,
  kCueRaise,
  kCueCall,
  kCueWin,
  kCueStrongWin,
  kCueWinByFold,
  kCuePersonWin,
  kCuePersonWinHoldingStrong,
  kCuePersonWinByFold,
  kCueSkip,
};

enum class Wait : int32_t { kTicks, kCard, kPerson, kRemark, kEnd };
// What the person is asked.
enum class Prompt : int32_t { kNone, kMakePlay, kBet, kDiscard };

struct FlowStep {
  int32_t next = 0;
  Wait wait = Wait::kTicks;
  int32_t ticks = 0;
  Prompt prompt = Prompt::kNone;
  int32_t remarkSeat = -1;  // the table seat cued
  Cue cue = kCueNone;
};

// What the table's pictures hear of.
class PokerFlowView {
 public:
  virtual ~PokerFlowView() = default;
  virtual void ClearTable() {}
  virtual void Shuffled() {}
  virtual void DealerMoved() {}
  virtual void CardDealt(int32_t seat) { (void)seat; }
  // `dollars` just went into the pot (0: only the pot changed).
  virtual void PotChanged(int32_t dollars) { (void)dollars; }
  virtual void ChipSound() {}
  virtual void DiscardsReshuffled() {}
  virtual void TurnTo(int32_t seat) { (void)seat; }
  virtual void SeatChanged(int32_t seat) { (void)seat; }
};

// The person's answers, set by the dialogs (or a test's player).
struct PersonAnswer {
  int32_t makePlay = 0;   // 1 check or call, 2 bet or raise, 3 fold
  int32_t betResult = 0;  // 30001 OK, 30002 Cancel
  int32_t betAmount = 0;  // dollars
  int32_t discard[kHandCards] = {};  // flag i: the card at index 4 - i
};
inline constexpr int32_t kBetOK = 30001, kBetCancel = 30002;

// The MakePlay dialog's set-up for the person's turn.
struct MakePlaySetup {
  int32_t bankroll = 0, unitsToCall = 0, mayRaise = 0, hasMatched = 0, raiseRoom = 0;
};
// The Bet dialog's range.
struct BetSetup {
  bool raise = false;
  int32_t bankroll = 0, minimum = 0, maximum = 0;
};

class PokerFlow {
 public:
  // The ticks of a step that waits for the game speed's thinking delay.
  static constexpr int32_t kThinkingDelay = -1;

  // `random` draws the players' choices, `deckRandom` the shuffles.
  PokerFlow(PokerTable& table, Random& random, Random& deckRandom, PokerFlowView* view = nullptr)
      : t(table), random(random), deckRandom(deckRandom), view(view ? view : &noView) {}
  void SetView(PokerFlowView* v) { view = v ? v : &noView; }

  // One step of the deal (states 0-8) and of the hand (states 0-44).
  FlowStep DealStep(int32_t state);
  FlowStep HandStep(int32_t state);

  PersonAnswer answer;
  MakePlaySetup MakePlay() const;
  BetSetup Bet() const;

  // The moves: a betting action ('L') or the person's discards ('M'), for
  // the current seat.
  void SendActionMove(int32_t amount, int32_t action);
  void SendDiscardMove(const int32_t* flags);

  // The rules of the table the room also uses.
  void DealCard(int32_t seat);
  void ShuffleDiscards();
  void SortCards(int32_t seat);
  // Seats are walked from `from` + 1 round the table to the first that
  // `ok` accepts (back at `from` when none does).
  template <class Ok>
  int32_t FirstAfter(int32_t from, Ok&& ok) const {
    for (int32_t step = 1; step <= kSeatCount; ++step) {
      const int32_t s = (from + step) % kSeatCount;
      if (ok(t.seats[s])) return s;
    }
    return from;
  }
  void AdvanceDealer();
  bool IsBig(int32_t dollars);
  bool IsSmall(int32_t dollars);

 private:
  int32_t Draw(int32_t n);
  void Pay(PokerSeat& seat, int32_t units);
  void ShowAction(int32_t seat, int16_t code, int32_t amount = 0);
  int32_t DoCall(bool dry);
  int32_t DoBet(bool dry, int32_t amount);
  int32_t DoRaise(bool dry, int32_t amount);
  void ReturnUncalled();
  void PayAnte();
  FlowStep ComputerTurn();
  FlowStep ActionRemark();
  void ApplyAction();
  void Fold();
  void PayLayer();
  void WinWithoutShowdown();
  FlowStep EndRemark();
  void CreditWinner(int32_t tableSeat, int32_t units);
  bool IsStrong(int32_t seat) const;

  PokerTable& t;
  Random& random;
  Random& deckRandom;
  PokerFlowView* view;
  PokerFlowView noView;
  int32_t reactionCue = 0;
};

}  // namespace poker
