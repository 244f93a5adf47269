/*
 * Drives the poker game through a room script whose state changes are passed to ScriptStep. Each
 * step names the following state and then starts the work that leads there. When the hand flow
 * needs the person, AskPerson prepares a dialog and resets its result word to -1; CopyAnswers
 * later hands the words back to the flow. Settings travel through a 16-byte block in the user's
 * profile, which is written first and then read again by SettingsChanged.
 */
#include "games/poker/RoomPoker.h"

#include "engine/MenuBar.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "games/poker/PokerBetDialog.h"
#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerRecord.h"
#include "games/poker/PokerRules.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"

using namespace poker;

namespace {

RoomPoker* gRoomPoker = nullptr;

kivRoom* MakeRoomPoker(int32_t, int32_t) { return new RoomPoker(); }

constexpr int32_t kLineSeats[8] = {5, 0, 1, 2, 3, 4, 6, 7};

}  // namespace

RoomPoker* TheRoomPoker() { return gRoomPoker; }

void InstallPokerRoom() { SetRoomMaker(kRoomPoker, &MakeRoomPoker); }

int32_t RoomPoker::SeatOfLine(int32_t line) { return line >= 0 && line < 8 ? kLineSeats[line] : -1; }

void RoomPokerScript::ChangeState(int32_t newState) {
  // The base class handles the change first, then the room acts on it. The null test covers a
  // state change while no poker room exists.
  kivScript::ChangeState(newState);
  if (RoomPoker* room = TheRoomPoker()) room->ScriptStep(*this, newState);
}

RoomPoker::RoomPoker() {
  if (gGame) gGame->SetWindowTitle("Poker");
  gRoomPoker = this;
}

RoomPoker::~RoomPoker() {
  if (gGame) gGame->SetWindowTitle(nullptr);
  // The game goes first, while the dialogs still exist and TheRoomPoker() still finds this room.
  game.reset();
  // If a newer room has already registered itself, its pointer is left alone.
  if (gRoomPoker == this) gRoomPoker = nullptr;
}

void RoomPoker::Init() {
  BoardRoom::Init();
  if (!boardSave) MakeBoardSave();
  for (int16_t& r : result) r = -1;
  LoadMenuBar(kMenuBar);
  SetScript(new RoomPokerScript());
}

void RoomPoker::DoFrame() {
  BoardRoom::DoFrame();
  // Brings the dialog back for as long as the ante is unanswered, so whatever takes the answer has
  // to clear antePending or the dialog returns on the next frame.
  if (antePending && ante && ante->IsHidden()) ShowDialog(kAnte);
}

void RoomPoker::MakeGame() {
  game = std::make_unique<PokerGame>(*this);
  game->Init();
}

void RoomPoker::ScriptStep(kivScript& script, int32_t state) {
  switch (state) {
    case 0:
      // Saving is turned on again when ShowDialog opens the Ante dialog.
      EnableSaveMenu(0);
      if (!game) MakeGame();
      game->NewGame();
      if (Game* shell = TheGame()) shell->ShowGettingStarted(kRoomPoker);
      break;
    case 1:
      if (!game) break;
      game->ShowSeats();
      // Set before StartHand, so the next state is already in place whatever the hand does.
      script.SetNextState(2);
      game->StartHand();
      break;
    case 2:
      if (!game) break;
      // Tested before OpenAnte, so a finished game goes to the closing remark without an Ante
      // dialog opening.
      if (game->RecordGameOver()) {
        script.SetNextState(3);
        game->ReactToGameOver(&script);
      } else if (OpenAnte()) {
        script.SetNextState(kAutoAnteState);
        script.SetTicks(kAutoAnteTicks);
      } else {
        script.SetNextState(1);
      }
      break;
    case 3:
      script.SetNextState(4);
      if (game && CheckGameOver(game->table) == GameEnd::kPersonWins) {
        BoardCharacter* c = game->Character(kPersonSeat);
        StartWinAnimation(&script, c ? c->GetName() : std::string());
      } else {
        // Nothing to wait for without the person's win, so zero ticks lead straight on to the
        // standings.
        script.SetTicks(0);
      }
      break;
    case 4:
      if (game) game->ShowStandings(GameEndText(CheckGameOver(game->table)));
      break;
    case kAutoAnteState:
      // The Ante dialog's own road, as if Ante were clicked; not while a
      // modal dialog (saving, settings) is over the table.
      script.SetNextState(1);
      // Leaves state 1 as the next state and sets no ticks: the ante has been answered or the
      // setting is off, and no click is made.
      if (!antePending || !ante || !ante->IsShown() || !game || !game->AutoAnte()) break;
      if (GetModalPlane()) {
        // Tries again after another 120 ticks, for as long as the modal dialog stays open.
        script.SetNextState(kAutoAnteState);
        script.SetTicks(kAutoAnteTicks);
        break;
      }
      ante->GetAnte()->DoClick(0);
      break;
    default:
      break;
  }
}

// --- The person's dialogs ---

void RoomPoker::ShowDialog(int32_t kind) {
  // The round's pot is counted in money units: 150 units at a moneyUnit of 2 show as 300 dollars.
  const std::string pot = game ? MoneyText(game->table.bets.GetRoundPot() * game->table.moneyUnit) : "$0";
  switch (kind) {
    case kMakePlay:
      // Made once and then reused; the pointer is tested again because it can still be null after
      // Make.
      if (!makePlay) makePlay = MakePlayDialog::Make();
      if (makePlay) {
        makePlay->SetTitle(("Betting                         Pot: " + pot).c_str(), 2);
        makePlay->Hide();
      }
      break;
    case kBet:
      if (!bet) bet = BetDialog::Make();
      if (bet) {
        bet->SetTitle(("Betting                                    Pot: " + pot).c_str(), 2);
        bet->Hide();
      }
      break;
    case kDiscard:
      if (!discard) discard = DiscardDialog::Make();
      if (discard) discard->Hide();
      break;
    case kAnte:
      if (!ante) ante = AnteDialog::Make();
      if (ante) ante->Open();
      EnableSaveMenu(1);
      SetTurnCharacter(nullptr);
      break;
    default:
      // Returns instead of breaking, because an unknown kind must not index the five result words
      // below.
      return;
  }
  result[kind] = -1;
}

void RoomPoker::HideDialogs() {
  kivPlane* planes[] = {ante, makePlay, bet, discard};
  for (kivPlane* p : planes)
    if (p) p->Hide();
}

bool RoomPoker::OpenAnte() {
  // Has to be read before ShowDialog, which resets this word to -1; afterwards the last answer is
  // gone.
  const bool antedLast = result[kAnte] == kAnteAnswer;
  ShowDialog(kAnte);
  antePending = 1;
  return antedLast && game && game->AutoAnte() && game->table.seats[kPersonSeat].bankroll > 0;
}

void RoomPoker::AskPerson(Prompt prompt, PokerFlow& flow) {
  if (!game) return;
  const PokerTable& t = game->table;
  switch (prompt) {
    case Prompt::kMakePlay: {
      ShowDialog(kMakePlay);
      const MakePlaySetup m = flow.MakePlay();
      if (makePlay)
        makePlay->SetUpForTurn(m.bankroll, m.unitsToCall, m.mayRaise, m.hasMatched, m.raiseRoom, 0, 0, 0);
      break;
    }
    case Prompt::kBet: {
      ShowDialog(kBet);
      const BetSetup b = flow.Bet();
      if (!bet) break;
      if (b.raise) bet->SetRaiseMode();
      else bet->SetBetMode();
      bet->Open(b.bankroll, b.minimum, b.maximum, 0);
      break;
    }
    case Prompt::kDiscard:
      ShowDialog(kDiscard);
      if (discard) discard->Open(t.seats[kPersonSeat], kMaxDiscards);
      break;
    default:
      break;
  }
}

void RoomPoker::CopyAnswers(int32_t state, PersonAnswer& answer) const {
  // Each flow state takes only the words of its own dialog: 6 the play, 7 the bet and 21 the
  // discards. The other fields of the answer stay as they were.
  if (state == 6) answer.makePlay = result[kMakePlay];
  if (state == 7) {
    answer.betResult = result[kBet];
    answer.betAmount = bet ? bet->GetAmount() : 0;
  }
  if (state == 21)
    for (int32_t i = 0; i < kHandCards; ++i) answer.discard[i] = discardFlags[i] ? 1 : 0;
}

void RoomPoker::WakeHand() {
  // The hand runs as a child of the room's script; zero ticks let it go on at once to read the
  // answer.
  if (kivScript* s = GetScript())
    if (kivScript* hand = s->GetChild()) hand->SetTicks(0);
}

// --- Board-room operations ---

void RoomPoker::SetCardBack(int32_t) {
  // The view passed in isn't needed: a card actor asks for the current back itself when it is
  // shown.
  if (game) game->RedrawBacks();
}

void RoomPoker::SetCardFaceSet(int32_t) {
  if (game) game->RedrawFaces();
}

void RoomPoker::SaveRestore(int32_t mode) {
  if (!boardSave || !game) return;
  SavedGameBlock block;
  block.data = game->SaveBlock();
  block.size = kRecordSize;
  block.check = &CheckRecord;
  boardSave->SaveRestore(block, mode);
}

void RoomPoker::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (!boardSave || !game) return;
  // Players are stored under their table seat, not their dialog line, and empty seats are skipped.
  for (int32_t s = 0; s < kSeatCount; ++s)
    if (game->table.seats[s].IsSeated())
      if (BoardCharacter* c = game->Character(s)) boardSave->SetPlayerRecord(s, c);
}

void RoomPoker::SaveGameState() {
  if (game) game->SaveGameState();
}

void RoomPoker::RestoreGameState() {
  if (game) game->RestoreGameState();
}

void RoomPoker::ShowStandings() {
  if (game) game->ShowStandings(nullptr);
}

void RoomPoker::SettingsChanged() {
  if (!game) return;
  game->ReadAutoAnte();
  // Before play begins the game can simply start afresh with the new settings. Once it is under
  // way only the automatic ante and the hands option are taken over, so bankrolls and seats stay
  // as they are.
  if (IsPreGame()) {
    game->NewGame();
    return;
  }
  int32_t players = 8;
  int16_t option = 0;
  if (const Game* shell = TheGame()) {
    uint8_t block[16] = {};
    GetProfileGameBlock(PokerGame::kGameBlock, shell->profile, block, sizeof block);
    // Low byte first: bytes 2 and 0 give option 2, the 50-hand game. A value outside 0 to 2 is
    // ignored below and the current option stays.
    option = static_cast<int16_t>(block[2] | block[3] << 8);
    (void)players;
  }
  if (option >= 0 && option <= 2) game->table.handsOption = option;
  game->ShowTitle();
}

void RoomPoker::NewGame() {
  if (game) game->RequestNewGame();
}

void RoomPoker::LoadSeats() {
  if (!game) return;
  for (int32_t line = 0; line < kSeats; ++line)
    if (BoardCharacter* c = game->Character(SeatOfLine(line))) SetSeatFromCharacter(line, c);
}

void RoomPoker::ApplySeats() {
  if (!game) return;
  Game* shell = TheGame();
  uint8_t block[16] = {};
  // The whole block is read first because only bytes 0 and 1 are changed; the hands option and the
  // rest must survive the write.
  if (shell) GetProfileGameBlock(PokerGame::kGameBlock, shell->profile, block, sizeof block);
  int32_t count = 0;
  for (int32_t line = 0; line < kSeats; ++line) {
    BoardCharacter* c = game->Character(SeatOfLine(line));
    if (!c) continue;
    StoreSeatSettings(line, c);
    // Character 101 marks an empty seat, so it isn't counted.
    if (c->GetCharacterNumber() != 101) ++count;
  }
  // A game needs at least two players, so a person alone is stored as 2.
  count = std::max(count, 2);
  block[0] = static_cast<uint8_t>(count);
  block[1] = 0;
  if (shell) {
    SetProfileGameBlock(PokerGame::kGameBlock, shell->profile, block, sizeof block);
    shell->SaveUserProfile();
  }
  // Must follow the write to the profile, because it reads the block from there again.
  SettingsChanged();
}

// Poker seats show neither the piece note nor the skill level, so both are hidden whatever the
// line.
void RoomPoker::ShowSeatSettings(int32_t line) {
  if (!gLoginDialog) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  gLoginDialog->HideSkillLevel();
  (void)line;
}

// Without a game the answer is 0, the same as for a game under way.
int32_t RoomPoker::IsPreGame() { return game && game->IsPreGame() ? 1 : 0; }
