// The Bridge table's dialogs shown and hidden, its menu commands (show the
// auction, a new deal, a new auction, the cards played over, save and
// restore a hand) and its saved game, the 76-byte score record.
#include <algorithm>

#include "bridge/game/BridgeMoves.h"
#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "bridge/table/BridgeSaveDialog.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/kiv/kivScript.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"

using namespace bridge;

namespace {

constexpr uint32_t kQuestion = plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_TASKMODAL;
constexpr const char* kCaption = "Bridge";

bool Ask(const char* text) { return ShowMessageBox(text, kCaption, kQuestion) == plat::IDYES; }
void Notice(const char* text) { ShowMessageBox(text, kCaption, plat::MB_OK); }

// A dialog built on first use: placed, its picture, its own build, hidden,
// its title.
template <class Dialog, class... Args>
Dialog* Made(Dialog*& slot, int32_t x, int32_t y, int32_t picture, const char* title,
             Args... args) {
  // The slot is a reference to the game's own pointer, so the first call stores the dialog there.
  // Later calls return it as it stands and ignore the other arguments, which is why callers refill
  // it after each call.
  if (slot) return slot;
  slot = new Dialog(args...);
  slot->MoveTo(x, y);
  slot->SetPicture(picture);
  slot->SetDragBarHeight(20);
  slot->Build();
  slot->Hide();
  slot->SetTitle(title, 2);
  return slot;
}

}  // namespace

// --- Dialogs -----------------------------------------------------------------------

void BridgeGame::ShowAuction(bool show) {
  if (!show) {
    // Hiding never builds a dialog: one not made yet is left null.
    if (auction) auction->Hide();
    return;
  }
  Made(auction, 225, 135, BridgeAuctionDialog::kLivePicture, "Auction", 0)->Refresh(*this);
}

void BridgeGame::ShowAuctionModal(bool show) {
  if (!show) {
    if (auctionModal) auctionModal->Hide();
    return;
  }
  Made(auctionModal, 225, 80, BridgeAuctionDialog::kModalPicture, "Auction", 1)->Refresh(*this);
}

void BridgeGame::ShowPlaySummary(bool show) {
  if (!show) {
    if (contract) contract->Hide();
    return;
  }
  Made(contract, 3, 3, BridgePlaySummaryDialog::kPicture, "Contract")->ShowAll(*this);
}

void BridgeGame::RefreshPlaySummary() {
  if (contract && contract->IsShown()) contract->ShowAll(*this);
}

void BridgeGame::ShowRubberScore(bool show) {
  if (!show) {
    if (!rubberScore) return;
    // The flag is read before the sheet is hidden and cleared before ScoreSheetClosed runs, so one
    // wait is continued only once. A sheet opened just to look at the score closes without
    // touching the table.
    const bool waited = rubberScore->Continues();
    rubberScore->Hide();
    if (waited) {
      rubberScore->ClearContinue();
      ScoreSheetClosed();
    }
    return;
  }
  Made(rubberScore, 217, 37, BridgeRubberScoreDialog::kPicture, "Rubber Score", 0)
      ->ShowAll(*this, true);
}

void BridgeGame::ShowRubberScoreModal(bool show) {
  if (!show) {
    if (rubberScoreModal) rubberScoreModal->Hide();
    return;
  }
  Made(rubberScoreModal, 217, 37, BridgeRubberScoreDialog::kPicture, "Rubber Score", 1)
      ->ShowAll(*this, false);
}

void BridgeGame::RefreshRubberScores() {
  for (BridgeRubberScoreDialog* d : {rubberScore, rubberScoreModal})
    if (d) d->Fill(*this);
}

void BridgeGame::ShowCallBox(bool show, bool right) {
  // A reference to the pointer, so that Made stores a new box in the member for the chosen side.
  BridgeCallDialog*& box = right ? callBoxRight : callBoxLeft;
  if (!show) {
    if (box) box->Hide();
    return;
  }
  const int32_t x = right ? 417 : 3, y = right ? 163 : 3;
  Made(box, x, y, BridgeCallDialog::kPicture, "Select Call")->Refresh(*this);
}

void BridgeGame::ScoreSheetClosed() {
  ReturnAllCards();
  ShowPlaySummary(false);
  if (kivScript* s = Script()) s->SetTicks(0);
}

// --- Menu actions ------------------------------------------------------------------

void BridgeGame::HandleCommand(int32_t command) {
  // Over the network the deal belongs to every machine alike.
  if (IsNetworkGame() && command != 40100 && command != 40104) return;
  switch (command) {
    case 40100:
      return DoShowAuction();
    case 40101:
      return DoNewDeal();
    case 40102:
      return DoNewAuction();
    case 40103:
      return DoReplayCards();
    case 40104:
      return DoSaveHand();
    case 40105:
      return DoRestoreHand(true);
    default:
      return;
  }
}

void BridgeGame::NewGame() {
  // This does not go through HandleCommand, so it needs its own network test.
  if (IsNetworkGame()) return;
  if (!Ask("Are you sure you want to start\na new game?")) return;
  ResetTable();
  Arm(kNewMatch, 0);
}

void BridgeGame::DoShowAuction() { ShowAuctionModal(true); }

void BridgeGame::DoNewDeal() {
  if (match.GetDealCount() == 0) return;
  if (!Ask("Are you sure you want to start\nthe hand over with a new deal?")) return;
  ResetTable();
  // The table is reset first and the match then stepped back to where a deal is due. No hands are
  // laid here, unlike in DoNewAuction, which keeps the cards already dealt.
  StepBackTo(match, BridgeMatchState::DealDue);
  room.EnableSaveMenu(1);
  Arm(kDispatch, 0);
}

void BridgeGame::DoNewAuction() {
  if (match.GetAuctionCount() == 0) return;
  if (!Ask("Are you sure you want to start\nthe hand over with a new auction?")) return;
  ResetTable();
  StepBackTo(match, BridgeMatchState::AuctionStarted);
  // The same deal is bid again, so the hands ResetTable took up are laid out from the existing
  // deck.
  LayHandsFromDeck(false);
  RefreshHandFaces();
  room.EnableSaveMenu(1);
  Arm(kDispatch, 0);
}

void BridgeGame::DoReplayCards() {
  if (!CanReplayCards(match)) {
    Notice("You have not begun playing cards\nin this hand.");
    return;
  }
  if (!Ask("Are you sure you want to\nplay the cards over?")) return;
  ResetTable();
  // A waiting score sheet means that this deal has already been counted in the statistics, so it
  // is taken out again before the match steps back; otherwise replaying it would count it twice.
  // Clearing the sheet's continue flag keeps a later close from running ScoreSheetClosed in the
  // middle of the replay.
  if (scoreSheetWait) {
    scoreSheetWait = 0;
    if (rubberScore) rubberScore->ClearContinue();
    UpdateStatistics(true);
  }
  StepBackTo(match, BridgeMatchState::PlayStarted);
  LayHandsFromDeck(false);
  RefreshHandFaces();
  room.EnableSaveMenu(0);
  Arm(kDispatch, 0);
}

void BridgeGame::DoSaveHand() {
  if (match.GetDealCount() == 0) return;
  OpenBridgeSaveDialog(true, dealSeed);
}

// Works in two passes. From the menu it only checks, asks and opens the dialog, and the seed is
// not used; called with fromMenu false, it takes the seed and starts the restored hand.
void BridgeGame::DoRestoreHand(bool fromMenu, uint32_t seed) {
  if (fromMenu) {
    if (match.GetDealCount() == 0) {
      Notice("Unable to restore hand until\na deal has started.");
      return;
    }
    // The question is skipped when the hand is already scored or play has not begun, since no
    // unfinished hand would be lost.
    if (!scoreSheetWait && !IsPreGame() &&
        !Ask("Are you sure you want to start\nthe hand over with a saved hand?"))
      return;
    OpenBridgeSaveDialog(false, 0);
    return;
  }
  // Both are set before the branch below, because the waiting-sheet path returns early and leaves
  // the rest to what follows the closing of the sheet.
  restorePending = 1;
  dealSeed = seed;
  if (scoreSheetWait) {
    // Closing a sheet that still has its continue flag runs ScoreSheetClosed, which takes the
    // cards back, so the table is not reset here.
    ShowRubberScore(false);
    return;
  }
  ResetTable();
  StepBackTo(match, BridgeMatchState::DealDue);
  room.EnableSaveMenu(1);
  Arm(kDispatch, 0);
}

// --- The saved game ----------------------------------------------------------------

void BridgeGame::SaveScoreRecord() {
  BridgeScoreRecord record;
  match.MakeScoreRecord(record);
  record.ToBytes(saveBlock);
}

bool BridgeGame::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  // Parsed into a local record that is thrown away, so checking a block changes nothing in the
  // game.
  BridgeScoreRecord record;
  return record.FromBytes(bytes, size);
}

void BridgeGame::RestoreScoreRecord() {
  BridgeScoreRecord record;
  // Bytes that cannot be parsed leave the running game untouched. A false Validate is only logged,
  // and the restore goes on with the record.
  if (!record.FromBytes(saveBlock, sizeof saveBlock)) return;
  if (!record.Validate()) DebugPrint("BRIDGE: an implausible saved score was replaced\n");
  ResetTable();
  // The wait and the pending restore belong to the match being replaced; left set, they would act
  // on the restored one.
  if (rubberScore) rubberScore->ClearContinue();
  scoreSheetWait = 0;
  restorePending = 0;
  // Past the rubber's start at once: the restored rubber keeps its kind
  // (in progress, the table never swaps it for the player's option).
  match.RestoreRubber(record);
  match.Advance();
  inProgress = 1;
  room.EnableSaveMenu(1);
  // Done after the match holds the restored rubber, so that score sheets already built show its
  // figures and not the old ones.
  RefreshRubberScores();
  Arm(kDispatch, 0);
}
