// The room script's states of an Old Maid hand: the deal, the first
// removal of pairs seat by seat, the picking turns, the loser's troll, the
// standings and the next hand. A state's work ends by naming the next
// state and its delay; animations run as the script's child.
#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/kiv/kivScript.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidScripts.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"

using namespace oldmaid;
using R = RoomOldMaid;

namespace {

constexpr int32_t kShuffleSound = 4001;
constexpr int32_t kRemovePairsSound = 4054;
constexpr int32_t kChooseCardSound = 4055;

int32_t Speed(int32_t kind) { return TheGame() ? TheGame()->GetSpeedValue(kind) : 0; }

void Next(kivScript& s, int32_t state, int32_t ticks) {
  s.SetNextState(state);
  s.SetTicks(ticks);
}

}  // namespace

// The seat, its neighbour and the hand are taken on entry, so after NextPlayer they still mean the
// player whose turn has ended. A state that sets no ticks leaves the script waiting for a child, a
// sound, a dialog or the person.
void OldMaidTable::Step(kivScript& s, int32_t state) {
  OldMaidTableState& t = table;
  const int32_t p = t.current, n = Neighbour(p);
  OldMaidSeat& seat = t.seats[p];
  switch (state) {
    case R::kNewHand:
      room.EnableSaveMenu(0);
      NewHand();
      if (!room.boardSave) room.MakeBoardSave();
      handOver = 0;
      if (TheGame()) TheGame()->ShowGettingStarted(kGameBlock);
      s.SetTicks(10);
      break;
    case R::kShuffle:
      // No ticks here: the sound wakes the script.
      PlayFirstSound(kShuffleSound, &s);
      break;
    case R::kDeal:
      room.PlaceTurnMarker(Character(t.dealer));
      s.SetChild(new OldMaidDealScript(*this));
      break;
    case R::kPairsTurn:
      room.IdleChatter(1);
      // The flag stays set, because PickTurn still has its own instruction to give and clears it
      // there.
      if (instructionsPending && t.hints && p == 0 && HasPair(seat.hand)) {
        DebugPrint("Tell human to remove pairs now.\n");
        PlayFirstSound(kRemovePairsSound);
      }
      s.SetTicks(0);
      break;
    case R::kRemovePairs:
      room.PlaceTurnMarker(nullptr);
      room.SetTurnCharacter(Character(p));
      // With a pair in hand the script waits for the person's clicks; SelectForPair then hangs the
      // removal on it as a child.
      if (p == 0 && HasPair(seat.hand)) {
        room.EnableSaveMenu(1);
        pairMode = 1;
        UpdateHinted();
      } else if (p == 0) {
        s.SetTicks(0);
      } else {
        s.SetChild(new OldMaidRemoveAllPairsScript(*this, p));
      }
      break;
    case R::kPairsDone:
      if (p == 0) {
        ClearRemovedPair(0);
        // The person may hold several pairs. The state names itself again and sets no ticks, so it
        // comes back after the next removal.
        if (HasPair(seat.hand)) {
          s.SetNextState(R::kPairsDone);
          break;
        }
        room.EnableSaveMenu(0);
        ++t.finished;
      }
      pairMode = 0;
      // This is decided before NextPlayer changes the current seat, and after the person has been
      // counted as finished.
      s.SetNextState(AllPlayersDone(t) ? R::kPickTurn : R::kPairsTurn);
      NextPlayer();
      s.SetTicks(0);
      break;
    case R::kPickTurn:
      PickTurn(s);
      break;
    case R::kPick:
      seat.removedPair = 0;
      if (p == 0) {
        if (!t.seats[n].hand.empty()) {
          // From here CardClicked accepts a pick; no ticks are set, so the turn lasts until the
          // person takes a card.
          seat.mayPick = 1;
          s.SetNextState(R::kPicked);
          break;
        }
        seat.mayPick = 0;
        DebugPrint("No card for human to pick.  Passing...\n");
        Next(s, R::kPicked, 0);
        break;
      }
      seat.mayPick = 0;
      // ComputerPick sets just the wait, so the next state is named before it.
      s.SetNextState(R::kPicked);
      ComputerPick();
      break;
    case R::kPicked:
      if (OldMaidCard* card = CardOf(lastPicked))
        card->SetPriority(Player(p).BasePriority() - 2 + 2 * static_cast<int32_t>(seat.hand.size()));
      s.SetTicks(std::max(Speed(1), 30));
      break;
    case R::kAfterPick:
      AfterPick();
      break;
    case R::kTurnDone:
      room.EnableSaveMenu(0);
      pairMode = 0;
      ClearRemovedPair(p);
      s.SetTicks(std::max(Speed(1), 30));
      break;
    case R::kCheckOver:
      handOver = CheckHandOver() ? 1 : 0;
      break;
    case R::kNextOrTroll:
      if (!handOver) {
        NextPlayer();
        Next(s, R::kPickTurn, 0);
        break;
      }
      room.SetTurnCharacter(nullptr);
      if (BoardCharacter* c = Character(t.loser))
        StartTrollAnimation(*c, 0, t.seats[t.loser].losses, &s);
      else
        s.SetTicks(0);
      break;
    case R::kWinAnimation:
      // Played only when a computer has lost the whole game; a lost hand, or a game lost by the
      // person, goes straight on.
      if (t.seats[t.loser].losses >= kLosesGame && t.loser != 0)
        room.StartWinAnimation(&s, TheGame() ? TheGame()->GetUserName() : "");
      else
        s.SetTicks(0);
      break;
    case R::kStandings:
      // Passing true lets the closing dialog wake the script.
      OpenStandings(true);
      break;
    case R::kHandDone: {
      std::vector<Code>& last = t.seats[t.loser].hand;
      // Hidden before the hand is cleared, as the codes are needed to find the actors.
      for (Code c : last)
        if (OldMaidCard* card = CardOf(c)) card->Hide();
      last.clear();
      if (t.seats[t.loser].losses >= kLosesGame) {
        // The result is recorded first, because it reads the losses that ResetLosses sets back to
        // 0. The instructions are then due again for the new game.
        RecordResult();
        ForgetCurrentFile();
        ResetLosses();
        instructionsPending = 1;
      } else {
        Player(t.loser).ShowLossMarkers(t.seats[t.loser].losses);
      }
      Next(s, R::kNewHand, 0);
      break;
    }
    default:
      break;
  }
}

void OldMaidTable::PickTurn(kivScript& s) {
  OldMaidTableState& t = table;
  const int32_t p = t.current, n = Neighbour(p);
  const OldMaidSeat& seat = t.seats[p];
  const auto neighbourCards = t.seats[n].hand.size();
  const bool few = neighbourCards > 0 && CountCards(t) <= 5;
  room.SetTurnCharacter(Character(p));
  // Named once at the top, so the returns below have only the wait to settle.
  s.SetNextState(R::kPick);
  if (p == 0) {
    room.EnableSaveMenu(1);
    // The instruction replaces a remark, and clearing the flag keeps it to one time per game.
    if (instructionsPending && t.hints && neighbourCards > 0) {
      instructionsPending = 0;
      DebugPrint("Tell human to choose card from opponent.\n");
      PlayFirstSound(kChooseCardSound);
    } else if (!seat.cannotLose) {
      // The last card is tested before few cards, since one card with the neighbour can meet both.
      // These remarks get no caller, so the person can pick while they are spoken.
      if (neighbourCards == 1 && !seat.hand.empty())
        Remark(0, true, 177, -1, 0, 0.25, nullptr, 0);
      else if (few)
        Remark(0, true, 175, -1, 0, 0.5, nullptr, 0);
    }
    s.SetTicks(0);
    return;
  }
  // For a computer the script is passed along, so its pick waits for the remark.
  if (!seat.cannotLose && neighbourCards == 1 && !seat.hand.empty()) {
    Remark(p, false, 176, -1, 0, 0.25, &s, 0);
    return;
  }
  if (!seat.cannotLose && few) {
    Remark(p, false, 174, -1, 0, 0.25, &s, 0);
    return;
  }
  s.SetTicks(0);
}
