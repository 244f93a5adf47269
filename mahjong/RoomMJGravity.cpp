/*
 * Plays a tile game of removing groups as a script of timed states over one board. A turn saves
 * the board and looks for a move; a removed group is then scored, hidden, and the rest fall and
 * slide, either step by step through Fade, Fall, Moving and Slide or in one go in WholeMove, and
 * both paths return to Turn. With no move left, EndCheck leads to the standings and play-again
 * dialogs, whose buttons wake the script or leave the room. The animation states share fadeCount
 * and phase, and closed dialogs are only marked done, to be deleted in DoFrame.
 */
#include "mahjong/RoomMJGravity.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/DebugLog.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "mahjong/MJGravityTable.h"
#include "mahjong/MahjongArt.h"
#include "platform/Backend.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"

namespace {

RoomMJGravity* gRoom = nullptr;

constexpr const char* kCaption = "Gravity Tiles";
constexpr int32_t kOkView = 25009;
constexpr int32_t kCancelView = 25010;
constexpr int32_t kRadioView = 25004;

int32_t Speed() {
  Game* game = TheGame();
  // The clamp keeps the delays computed from this value between known bounds; without a game
  // object the speed is 4.
  return game ? std::clamp(game->GetGameSpeed(), 0, 10) : 4;
}

void PlaySound(int32_t n) {
  if (gRoom && gRoom->sound) gRoom->sound->Play(n);
}

// The sound number rises by one for every five tiles and stops at 3114: a group of 4 plays 3110,
// one of 12 plays 3112, and 20 or more play 3114.
void RemovalSound(int32_t n) { PlaySound(std::min(3110 + n / 5, 3114)); }

void Trace(const char* format, MJGravityTable& b) {
  // The second number is not read from a list: it is the cell count less the tiles on the board.
  DebugPrint(format, b.CountTiles(), gravity::kCells - b.CountTiles());
}

}  // namespace

RoomMJGravity* CurrentGravityRoom() { return gRoom; }

// --- The script ----------------------------------------------------------------------

void RoomMJGravityScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  // This is null on the first new game, which is why kNewGame fetches the board again through
  // MakeBoard.
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  switch (s) {
    case kNewGame:
      if (gRoom == nullptr) return;
      b = gRoom->MakeBoard();
      gRoom->MakeBoardSave();
      b->NewGame();
      if (Game* game = TheGame()) game->ShowGettingStarted(kRoomGravityTiles);
      SetNextState(kTurn);
      SetTicks(10);
      return;
    case kTurn:
      return Turn();
    case kWholeMove:
      return WholeMove();
    case kFade:
      return Fade();
    case kFall:
      return Fall();
    case kMoving:
      return Moving();
    case kSlide:
      return Slide();
    case kEndCheck:
      return EndCheck();
    case kStandings:
      if (gRoom) gRoom->OpenStandings(1);
      return;
    case kPlayAgain:
      if (b) b->RecordStatistics();
      if (gRoom) gRoom->OpenPlayAgain();
      return;
    default:
      return;
  }
}

void RoomMJGravityScript::Turn() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  Trace("=== Start of STARTTURN: tiles on board: %d, tiles in removed list: %d\n", *b);
  b->busy = 0;
  b->SaveCurrentBoard();
  Trace("=== After SaveCurrentBoard(): tiles on board: %d, tiles in removed list: %d\n", *b);
  if (!b->animate) b->ShowAllTiles();
  // A turn with no move goes straight to EndCheck. That state calls AwardVanishedKind itself, so
  // returning here keeps the award from being asked for twice.
  if (!b->AnyMoveLeft()) {
    SetNextState(kEndCheck);
    SetTicks(0);
    return;
  }
  b->AwardVanishedKind();
  Trace("=== End of STARTTURN: tiles on board: %d, tiles in removed list: %d\n", *b);
}

// Does within one pass what the animated states spread over many. StepMoves returns true while
// tiles are still moving, so each inner loop runs one fall or slide to its end. Falls are
// exhausted before the first slide, and the group is scored before its tiles are hidden.
void RoomMJGravityScript::WholeMove() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  Trace("=== Before animation: tiles on board: %d, tiles in removed list: %d\n", *b);
  RemovalSound(b->GroupSize());
  b->AwardGroup();
  b->HideRemoved();
  while (b->StartFall())
    while (b->StepMoves()) {
    }
  while (b->StartSlide()) {
    b->AwardSlide();
    while (b->StepMoves()) {
    }
  }
  Trace("=== After animation: tiles on board: %d, tiles in removed list: %d\n", *b);
  SetNextState(kTurn);
  SetTicks(0);
}

void RoomMJGravityScript::Fade() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  // Scoring and sound belong to the first of the ten fade steps; the later steps find a lower
  // count and skip them.
  if (fadeCount == 10) {
    RemovalSound(b->GroupSize());
    b->AwardGroup();
  }
  --fadeCount;
  // The count is already lowered here, so the level runs from 15 * 9 + 105 = 240 on the first step
  // down to 105 on the last, always within a byte.
  b->FadeRemoved(static_cast<uint8_t>(std::max(0, 15 * fadeCount + 105)));
  if (fadeCount > 0) {
    SetNextState(kFade);
    // Integer division: speed 4 waits 2 ticks between steps, speeds 0 and 1 wait none.
    SetTicks(Speed() / 2);
    return;
  }
  // Refilled for the next group, since Fade recognises its first step by the value 10. Phase 3
  // then tells Fall that no tile of this move has fallen yet.
  fadeCount = 10;
  b->HideRemoved();
  phase = 3;
  SetNextState(kFall);
  SetTicks(2 * Speed());
}

void RoomMJGravityScript::Fall() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  const bool falls = b->StartFall();
  // StartFall reports whether a tile has room to drop. Fall and Moving alternate until it returns
  // false, and then the slide begins.
  SetNextState(falls ? kMoving : kSlide);
  SetTicks(0);
  if (!falls) return;
  b->StepMoves();
  // The sound plays for the first fall of a move; phase 4, set below, silences the following ones.
  // More than 25 falling tiles play 3105, 13 to 25 play 3107, and 12 or fewer play 3106.
  if (phase == 3) {
    const int32_t n = b->FallingCount();
    PlaySound(n > 25 ? 3105 : (n >= 13 ? 3107 : 3106));
  }
  phase = 4;
}

void RoomMJGravityScript::Moving() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  if (b->StepMoves()) {
    SetNextState(kMoving);
    SetTicks(Speed() / 2);
    return;
  }
  // Falls and slides share this state, and phase tells them apart: 6 returns to Slide to look for
  // another slide, any other value returns to Fall.
  SetNextState(phase == 6 ? kSlide : kFall);
  SetTicks(0);
}

void RoomMJGravityScript::Slide() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  if (b->StartSlide()) {
    // The sound is played for the first slide of a move, but AwardSlide is called for each one.
    // Phase 6 must be set before Moving runs, or Moving would go back to Fall.
    if (phase != 6) PlaySound(3104);
    phase = 6;
    b->AwardSlide();
    SetNextState(kMoving);
    SetTicks(0);
    return;
  }
  phase = 0;
  SetNextState(kTurn);
  SetTicks(Speed());
}

void RoomMJGravityScript::EndCheck() {
  MJGravityTable* b = gRoom ? gRoom->GetBoard() : nullptr;
  if (b == nullptr) return;
  b->AwardVanishedKind();
  // Set before the branches because all of them lead to the standings; they differ in when.
  // Remaining tiles mean no delay, while a cleared board earns its award first and may run the win
  // animation.
  SetNextState(kStandings);
  if (b->CountTiles() > 0) {
    SetTicks(0);
    return;
  }
  b->AwardCleared();
  Game* game = TheGame();
  if (game && game->GetAnimations())
    gRoom->StartWinAnimation(this, game->GetUserName());
  else
    SetTicks(0);
}

// --- The standings dialog ------------------------------------------------------------

void MJGravityScoresOKButton::DoClick(int32_t) {
  SetState(kNormal);
  // Close just marks the dialog done, so this button still exists when the call returns.
  if (auto* d = dynamic_cast<MJGravityScoreDialog*>(GetPlane())) d->Close();
}

MJGravityScoreDialog::MJGravityScoreDialog(int32_t follow) : followUp(follow) {
  SetPicture(mjart::kScorePicture);
}

MJGravityScoreDialog::~MJGravityScoreDialog() {
  delete okButton;
  delete group;
  // The dialog owns its controls through bare pointers; std::exchange also leaves each slot null
  // after the delete.
  for (kivText*& t : texts) delete std::exchange(t, nullptr);
}

void MJGravityScoreDialog::Build(MJGravityTable& b) {
  SetDragBarHeight(30);
  const int32_t left = b.CountTiles();
  const char* title =
      b.AnyMoveLeft() ? "Current Standings" : (left == 0 ? "Final Score - WINNER" : "Final Score");
  SetTitle(title, 2);
  okButton = new MJGravityScoresOKButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 406, 140, 3);
  okButton->SetHotKey(13);
  okButton->SetAltHotKey(' ');
  group = dialogs::MakeGroupBox(this, "Player", 22, 50, 453, 77, 3);
  char tiles[16], points[32];
  std::snprintf(tiles, sizeof tiles, "%d", left);
  std::snprintf(points, sizeof points, "%d points", b.Score());
  Game* game = TheGame();
  const std::string name = game ? game->GetUserName() : "";
  texts[0] = dialogs::MakeText(this, "Tiles Left", 4, 270, 59, 100, 15, 3);
  texts[1] = dialogs::MakeText(this, "Score", 4, 327, 59, 150, 15, 3);
  texts[2] = dialogs::MakeText(this, name.c_str(), 4, 33, 84, 120, 15, 4);
  texts[3] = dialogs::MakeText(this, tiles, 4, 302, 84, 60, 15, 4);
  texts[4] = dialogs::MakeText(this, points, 4, 327, 84, 150, 15, 4);
  texts[1]->SetJustify(48);
  texts[4]->SetJustify(48);
  kivPlane::Show();
  okButton->Show();
  group->Show();
  for (kivText* t : texts) t->Show();
}

void MJGravityScoreDialog::Close() {
  MarkDone();
  // followUp is 1 when the script opened the dialog at the end of a game, and closing it moves on
  // to the play-again question. Opened from ShowStandings it is 0, and closing leaves the script
  // alone.
  if (followUp && gRoom) gRoom->Wake(RoomMJGravityScript::kPlayAgain, 0);
}

// --- Play again ----------------------------------------------------------------------

void MJGravityEndButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* d = dynamic_cast<MJGravityEndDialog*>(GetPlane())) d->Answer(yes);
}

MJGravityEndDialog::MJGravityEndDialog() {
  SetPicture(mjart::kPlayAgainPicture);
  SetTitle("Play Again?", 2);
  group = new kivButtonGroup();
  group->SetPlane(this);
  group->SetPriority(3);
  group->Init();
  const char* labels[2] = {"Play New Game", "Replay Same Game"};
  for (int32_t i = 0; i < 2; ++i) {
    // The loop index is also the button's id: 0 for a new game, 1 for a replay, which is the value
    // Answer compares with.
    choices[i] = new kivRadioButton(i, i == 0 ? 1 : 0);
    dialogs::PlaceCheck(choices[i], this, kRadioView, labels[i], 4, 7, 20, 43, 47 + 21 * i, 3);
    group->AddButton(choices[i]);
  }
  okButton = new MJGravityEndButton(true);
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 111, 129, 3);
  okButton->SetHotKey(13);
  okButton->SetAltHotKey(' ');
  leaveButton = new MJGravityEndButton(false);
  dialogs::PlaceDialogButton(leaveButton, this, kCancelView, "Leave", 189, 129, 3);
  leaveButton->SetHotKey(27);
}

MJGravityEndDialog::~MJGravityEndDialog() {
  for (kivRadioButton*& c : choices) delete std::exchange(c, nullptr);
  delete group;
  delete okButton;
  delete leaveButton;
}

void MJGravityEndDialog::ShowDialog() {
  kivPlane::Show();
  group->Show();
  okButton->Show();
  leaveButton->Show();
}

void MJGravityEndDialog::Answer(bool yes) {
  MarkDone();
  if (!yes) {
    if (gGame) gGame->RequestRoom(kRoomMainLobby);
    return;
  }
  // The replay choice is stored on the board before the script is woken, as kNewGame keeps the
  // same board and calls its NewGame.
  if (gRoom && gRoom->GetBoard()) gRoom->GetBoard()->replay = group->GetSelectedId() == 1 ? 1 : 0;
  if (gRoom) gRoom->Wake(RoomMJGravityScript::kNewGame, 0);
}

// --- The room ------------------------------------------------------------------------

RoomMJGravity::RoomMJGravity() {
  if (gGame) gGame->SetWindowTitle("Gravity Tiles");
  if (Game* game = TheGame()) SetBackground(game->GetBackground());
  gRoom = this;
}

RoomMJGravity::~RoomMJGravity() {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(kRoomCommand, true);
  // The dialogs go before the board, and gRoom is cleared last, so destructors that run in between
  // can still find the room.
  scoreDialog.reset();
  endDialog.reset();
  board.reset();
  if (gGame) gGame->SetWindowTitle(nullptr);
  if (gRoom == this) gRoom = nullptr;
}

void RoomMJGravity::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMenuBar);
  if (plat::HasBackend()) plat::Get().EnableMenuItem(kRoomCommand, false);
  SetScript(new RoomMJGravityScript());
}

void RoomMJGravity::DoFrame() {
  BoardRoom::DoFrame();
  // Finished dialogs are deleted after the base class has run its frame, not from inside their own
  // button handlers.
  if (scoreDialog && scoreDialog->IsDone()) scoreDialog.reset();
  if (endDialog && endDialog->IsDone()) endDialog.reset();
}

MJGravityTable* RoomMJGravity::MakeBoard() {
  if (!board) board = std::make_unique<MJGravityTable>();
  return board.get();
}

void RoomMJGravity::Wake(int32_t next, int32_t ticks) {
  if (kivScript* s = GetScript()) {
    // A child script is detached before the new state is set, so that the wake-up applies to the
    // room's script alone.
    s->SetChild(nullptr);
    s->SetNextState(next);
    s->SetTicks(ticks);
  }
}

void RoomMJGravity::OpenStandings(int32_t followUp) {
  if (!board) return;
  // Assigning a new dialog deletes one that is still open, so two standings dialogs cannot exist
  // at once.
  scoreDialog = std::make_unique<MJGravityScoreDialog>(followUp);
  scoreDialog->Build(*board);
  scoreDialog->Center();
}

void RoomMJGravity::OpenPlayAgain() {
  endDialog = std::make_unique<MJGravityEndDialog>();
  endDialog->Center();
  endDialog->ShowDialog();
}

void RoomMJGravity::SaveRestore(int32_t mode) {
  if (!board || !boardSave) return;
  SavedGameBlock block;
  block.data = board->StateBlock();
  block.size = gravity::kStateSize;
  block.check = [](const uint8_t* bytes, size_t size) { return gravity::Check(bytes, size); };
  boardSave->SaveRestore(block, mode);
}

void RoomMJGravity::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (board) board->WritePlayers();
}

void RoomMJGravity::SaveGameState() {
  if (board) board->SaveState();
}

void RoomMJGravity::RestoreGameState() {
  if (board) board->RestoreState();
  // Signed-in players are synchronised even when there is no board to restore.
  SyncSignedInPlayers();
}

void RoomMJGravity::ShowStandings() { OpenStandings(0); }

void RoomMJGravity::SettingsChanged() {
  // Changed settings restart the game only before it has begun; a game under way is left as it is.
  if (board && board->notStarted) Wake(RoomMJGravityScript::kNewGame, 0);
}

void RoomMJGravity::NewGame() {
  if (ShowMessageBox("Are you sure you want\nto start a new game?", kCaption,
                     plat::MB_TASKMODAL | plat::MB_YESNO) == plat::IDYES)
    Wake(RoomMJGravityScript::kNewGame, 0);
}

// Having no board counts as being before a game.
int32_t RoomMJGravity::IsPreGame() { return board ? board->notStarted : 1; }
