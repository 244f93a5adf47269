/*
 * Draws and runs the score, round and clock of the timed games on props that belong to the game
 * object. ShowArcadeDisplay must come first, since it makes the props and hangs the script on the
 * tenths digit; StartCountdown then adds the cycle that drives that script. From there each wrap
 * of the tenths wakes the script, which lowers secondsLeft, redraws the time and finally ends the
 * round. Stopping or resetting removes the cycle but leaves the script, so the clock can be
 * started again.
 */
#include "solitaire/SolArcadeDisplay.h"

#include <algorithm>
#include <cstdlib>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Game.h"

namespace {

constexpr int32_t kFast21 = 130;
constexpr int32_t kBest21 = 131;

// A digit prop made on first use (and placed on the room's plane);
// later set-ups only place it again.
kivProp* PlaceDigit(kivProp*& slot, int32_t x, int32_t y, int32_t cel) {
  // Noted before MakeOwned fills the slot, because Init is to run only for a new prop, and only
  // once its view and cel are set.
  const bool made = slot == nullptr;
  if (made) MakeOwned(slot);
  slot->SetView(SolArcadeDisplay::kDigitView);
  slot->SetCel(cel);
  if (made) slot->Init();
  slot->SetPosition(x, y);
  slot->SetPriority(SolArcadeDisplay::kDigitPriority);
  return slot;
}

// Works like PlaceDigit but also shows the view; PlaceDigit leaves that to its caller, since some
// score digits and the minus sign start hidden.
kivView* PlaceView(kivView*& slot, int32_t view, int32_t cel, int32_t priority) {
  const bool made = slot == nullptr;
  if (made) MakeOwned(slot);
  slot->SetView(view);
  slot->SetCel(cel);
  if (made) slot->Init();
  slot->SetPosition(0, 0);
  slot->SetPriority(priority);
  slot->Show();
  return slot;
}

void StopCycle(kivProp* prop) {
  if (prop != nullptr) prop->SetCycle(nullptr);
}

// The tenths digit halted at 0. A second its cycle has already announced
// to the digit's script (which counts it at its next step) is dropped too,
// so that a stopped clock loses no more time.
void StopTenths(Solitaire_Game& game) {
  kivProp* tenths = game.tenthsDigit;
  if (tenths == nullptr) return;
  tenths->SetCycle(nullptr);
  tenths->SetCel(0);
  if (kivScript* script = tenths->GetScript()) script->ClearTicks();
}

template <typename T>
void HideAndDelete(T*& slot) {
  if (slot != nullptr) slot->Hide();
  DeleteOwned(slot);
}

}  // namespace

// --- SolDigitScript and SolCounterCycle ---------------------------------------------

void SolDigitScript::ChangeState(int32_t newState) {
  // A state other than 1 takes no second off but still arms state 1, so counting begins with the
  // next wake.
  kivScript::ChangeState(newState);
  Solitaire_Game* game = CurrentSolGame();
  if (game == nullptr) return;
  if (newState == 1) {
    --game->secondsLeft;
    SolArcadeDisplay::ShowTime(*game, 1);
  }
  SetNextState(1);
  // Testing for equality makes the warning sound once, on the step from 10 to 9, and not on every
  // second after it.
  if (game->secondsLeft == SolArcadeDisplay::kWarningSeconds) {
    BoardRoom* room = CurrentBoardRoom();
    if (room != nullptr && room->sound2) {
      room->sound2->Play(SolArcadeDisplay::kSoundWarning);
    } else {
      game->PlaySound(SolArcadeDisplay::kSoundWarning);
    }
  }
  // At 0 the tenths still have to run from 0.9 down to 0.0, so the round ends one wrap later, when
  // the count reaches -1. The cycle is removed before EndRound so that it cannot wrap again while
  // the round is being closed.
  if (game->secondsLeft < 0) {
    game->PlaySound(SolArcadeDisplay::kSoundTimeUp);
    if (kivProp* tenths = game->tenthsDigit) {
      tenths->SetCycle(nullptr);
      tenths->SetCel(0);
    }
    game->EndRound();
  }
}

SolCounterCycle::SolCounterCycle(kivScript* cycleCaller) : kivReverseWithCue(cycleCaller) {}

void SolCounterCycle::Init(kivProp* cycleProp) {
  kivReverseWithCue::Init(cycleProp);
  lastCel = kLastDigit;
}

// Waking only announces the second; the script takes it off at its own next step. The digit goes
// back to 9 here without waiting for that.
void SolCounterCycle::ReachedEnd() {
  caller.Wake();
  if (prop != nullptr) prop->SetCel(kLastDigit);
}

void SolCounterCycle::DoFrame() {
  int32_t next = 0;
  if (!Step(next)) return;
  lastCel = kLastDigit;
  // From cel 3 the next is 2 and is simply shown; from cel 0 the next is -1, which is the wrap.
  // The upper limit keeps the higher cels of the view, such as the minus sign, from appearing as a
  // tenth.
  if (next < 0) {
    ReachedEnd();
  } else {
    prop->SetCel(std::min(next, kLastDigit));
  }
}

// --- The display ----------------------------------------------------------------------

int32_t SolArcadeDisplay::TimeLimit(int32_t game) {
  switch (game) {
    case solgame::kPickTwo:
    case solgame::kThreeTowers:
      return 60;
    case solgame::kSumEleven:
    case kFast21:
      return 90;
    case kBest21:
      return 45;
    default:
      return 0;
  }
}

int32_t SolArcadeDisplay::RoundCel(int32_t game, int32_t round) {
  const bool lastOfThree =
      game == solgame::kPickTwo || game == solgame::kThreeTowers || game == solgame::kSumEleven;
  if (round == 3 && lastOfThree) return 3;
  // Round 3 of Fast 21 gives 3 - 1 = 2, while Pick 2 has already returned 3 above. A round of 0 is
  // held at cel 0.
  return std::max(round - 1, 0);
}

void SolArcadeDisplay::ShowArcadeDisplay(Solitaire_Game& game) {
  const int32_t xs[] = {kTensX, kUnitsX, kTenthsX};
  kivProp** countdown[] = {&game.tensDigit, &game.unitsDigit, &game.tenthsDigit};
  for (size_t i = 0; i < 3; ++i) {
    kivProp* digit = PlaceDigit(*countdown[i], xs[i], kCountdownY, 0);
    // The props may be left from an earlier set-up with a cycle still running, which would change
    // the digits just set.
    digit->SetCycle(nullptr);
    digit->Show();
  }
  // StartCountdown reads this script back from the prop and makes it the cycle's caller, so it has
  // to be in place before the clock starts.
  game.tenthsDigit->SetScript(new SolDigitScript());
  game.tenthsDigit->cycleTicks = kTenthsTicks;
  for (int32_t i = 0; i < kScoreDigits; ++i) {
    // Index 0 is the units digit and higher indexes lie further left: digit 5 stands at 596 - 14 *
    // 5 = 526.
    kivProp* digit = PlaceDigit(game.scoreDigits[static_cast<size_t>(i)],
                                kScoreUnitsX - kDigitStep * i, kScoreY, 0);
    if (i == 0) {
      digit->Show();
    } else {
      digit->Hide();
    }
  }
  PlaceDigit(game.minusSign, kScoreUnitsX, kScoreY, kMinusCel)->Hide();
  ShowScoreDigits(game, game.totalScore);
  PlaceView(game.roundView, kRoundView, RoundCel(game.GetGameNumber(), game.round), kRoundPriority);
  game.secondsLeft = TimeLimit(game.GetGameNumber());
  ShowTime(game, 0);
  PlaceView(game.arcadeFrame, kFrameView, 0, kFramePriority);
  game.EnableMenuItem(kBackgroundsCommand, 0);
}

void SolArcadeDisplay::ShowScoreDigits(Solitaire_Game& game, int32_t score) {
  // Widened to 64 bits first, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  int64_t rest = std::llabs(static_cast<int64_t>(score));
  int32_t digits[kScoreDigits] = {};
  for (int32_t& digit : digits) {
    digit = static_cast<int32_t>(rest % 10);
    rest /= 10;
  }
  int32_t first = 0;  // the most significant digit shown
  // The search stops above index 0, so a score of 0 leaves first at 0 and shows a single digit.
  for (int32_t i = kScoreDigits - 1; i > 0; --i) {
    if (digits[i] != 0) {
      first = i;
      break;
    }
  }
  for (int32_t i = 0; i < kScoreDigits; ++i) {
    kivProp* prop = game.scoreDigits[static_cast<size_t>(i)];
    if (prop == nullptr) continue;
    prop->SetCel(digits[i]);
    if (i <= first) {
      prop->Show();
    } else {
      prop->Hide();
    }
  }
  if (game.minusSign == nullptr) return;
  if (score < 0) {
    // For -1250 the highest digit shown is index 3, at 596 - 42 = 554, and the sign goes one step
    // further left, to 540.
    game.minusSign->SetPosition(kScoreUnitsX - kDigitStep - kDigitStep * first, kScoreY);
    game.minusSign->Show();
  } else {
    game.minusSign->Hide();
  }
}

void SolArcadeDisplay::StartCountdown(Solitaire_Game& game) {
  ShowTime(game, 0);
  game.PlaySound(kSoundStart);
  kivProp* tenths = game.tenthsDigit;
  if (tenths == nullptr) return;
  // Starting from 0 makes the very first step a wrap, so a clock at 60.0 goes on to 59.9.
  tenths->SetCel(0);
  tenths->SetCycle(new SolCounterCycle(tenths->GetScript()));
}

void SolArcadeDisplay::ShowTime(Solitaire_Game& game, int32_t ticking) {
  // A clock run out shows 0, not a digit below it.
  const int32_t seconds = std::max(game.secondsLeft, 0);
  kivProp* tens = game.tensDigit;
  kivProp* units = game.unitsDigit;
  if (tens != nullptr) {
    // Set at once, the digits must first lose their cycles, or a roll still running would
    // overwrite the tens digit.
    if (!ticking) {
      StopCycle(tens);
      StopCycle(units);
      tens->SetCel(seconds / 10);
    } else if (seconds % 10 == 9) {
      tens->SetCel(seconds / 10 + 1);
      tens->SetCycle(new kivCycleReverseTo(seconds / 10, nullptr));
    }
  }
  if (units != nullptr) units->SetCel(seconds % 10);
}

void SolArcadeDisplay::ResetCountdown(Solitaire_Game& game) {
  StopCycle(game.tensDigit);
  StopCycle(game.unitsDigit);
  StopTenths(game);
  game.secondsLeft = TimeLimit(game.GetGameNumber());
  ShowTime(game, 0);
  // The cel comes from game.round, so the caller has to set the new round before calling this.
  if (game.roundView != nullptr) game.roundView->SetCel(RoundCel(game.GetGameNumber(), game.round));
}

// Unlike ResetCountdown this keeps secondsLeft, so StartCountdown later goes on from the time
// shown.
void SolArcadeDisplay::StopCountdown(Solitaire_Game& game) {
  StopTenths(game);
  ShowTime(game, 0);
}

void SolArcadeDisplay::Delete(Solitaire_Game& game) {
  HideAndDelete(game.tensDigit);
  HideAndDelete(game.unitsDigit);
  HideAndDelete(game.tenthsDigit);
  for (kivProp*& digit : game.scoreDigits) HideAndDelete(digit);
  HideAndDelete(game.minusSign);
  HideAndDelete(game.roundView);
  HideAndDelete(game.arcadeFrame);
}

// --- The blackjack count ------------------------------------------------------------------

uint16_t SolArcadeDisplay::BlackjackCount(const std::vector<int32_t>& ranksFromTop, bool best21) {
  int32_t total = 0;
  bool aceMet = false;
  for (int32_t rank : ranksFromTop) {
    if (rank == 1 || rank == PavixCard::kHighAce) {
      total += aceMet ? 1 : 11;
      aceMet = true;
    } else {
      total += std::min(rank, 10);
    }
  }
  // At most one ace was counted as 11, so a single deduction is enough. Ace, king and 5 give 11 +
  // 10 + 5 = 26 and end as 16; two aces and a 9 give 11 + 1 + 9 = 21 and stay.
  if (total > 21 && aceMet) total -= 10;
  // Tested after the ace has been lowered: 10, 9 and 5 make 24, which becomes 0 in Best 21 and
  // stays 24 in Fast 21.
  if (best21 && total > 21) total = 0;
  return static_cast<uint16_t>(total);
}

uint16_t SolArcadeDisplay::BlackjackCount(Solitaire_Game& game, int32_t pile) {
  SolHand* hand = game.GetPile(pile);
  std::vector<int32_t> ranks;
  // The last card of a pile is its top, so the walk runs backwards. A missing pile gives no ranks
  // and a count of 0.
  for (int32_t i = hand != nullptr ? hand->Size() - 1 : -1; i >= 0; --i) {
    SolCard* card = hand->CardAt(i);
    if (card != nullptr) ranks.push_back(card->GetRank());
  }
  return BlackjackCount(ranks, game.GetGameNumber() == kBest21);
}
