/*
 * Runs the Memory Match room: the room owns the game, the banner and the timer, and its script
 * leads a game from the deal through an optional peek or blackout to the turns. In kTurns the
 * script comes to rest, and play goes on when Wake or a finished child script gives it a next
 * state. The child scripts show a match, a miss or a special round step by step and hand back
 * through ReturnToRoomScript. The scripts reach the room through gMemoryRoom, which is set while a
 * room exists, and do nothing without it.
 */
#include "games/family/memory/RoomMemory.h"

#include <algorithm>

#include "engine/DebugLog.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"
#include "games/family/memory/MemoryArt.h"
#include "games/family/memory/MemoryGame.h"
#include "games/family/memory/MemoryPlayers.h"
#include "games/family/memory/MemoryRecord.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"

namespace {

MemoryRoom* gMemoryRoom = nullptr;

constexpr const char* kCaption = "Memory Match";
constexpr int32_t kPeekSignPriority = 9000;
constexpr int32_t kVeilPriority = 500;
constexpr int32_t kVeilCelTicks = 7;

kivRoom* MakeMemoryRoom(int32_t, int32_t) { return new MemoryRoom(); }

// Null without a room, and also in a new room until the kNewGame state has made the game.
MemoryGame* Game12() { return gMemoryRoom ? gMemoryRoom->GetGame() : nullptr; }

bool Animations() {
  Game* game = TheGame();
  return game && game->GetAnimations() != 0;
}

// A higher number is slower: it lengthens the waits after a match or a miss and makes the fade
// take smaller steps.
int32_t Speed() {
  Game* game = TheGame();
  return game ? game->GetGameSpeed() : 4;
}

bool Reduced() { return Startup().reducedResources != 0; }

void PlayOnRoom(int32_t number) {
  if (gMemoryRoom && gMemoryRoom->sound) gMemoryRoom->sound->Play(number);
}

// The room script goes on from a finished child, which is then deleted.
void ReturnToRoomScript(kivScript* child, int32_t next) {
  auto* parent = dynamic_cast<kivScript*>(child->GetClient());
  if (parent == nullptr) return;
  // The next state and ticks are set before the child is let go. SetChild comes last, and callers
  // return right after this function, because `child` no longer exists then.
  parent->SetNextState(next);
  parent->SetTicks(0);
  parent->SetChild(nullptr);
}

}  // namespace

MemoryRoom* TheMemoryRoom() { return gMemoryRoom; }

void InstallMemoryRoom() { SetRoomMaker(kRoomMemoryMatch, &MakeMemoryRoom); }

// --- The timer -----------------------------------------------------------------

namespace {
uint32_t Now() { return gGame ? static_cast<uint32_t>(gGame->GetTick()) : 0; }
}  // namespace

void MemoryTimer::Start() {
  // Several states start the timer without asking whether it runs; a second start must not move
  // `since`, or the time counted so far would be lost.
  if (running) return;
  since = Now();
  running = true;
}

void MemoryTimer::Stop() {
  // The count has to be taken while `running` is still true, since Count leaves out the time since
  // the start otherwise.
  base = Count();
  running = false;
}

void MemoryTimer::Set(int32_t ticks) {
  // A negative time counts as 0. The running flag is untouched, so a running timer goes on from
  // the new value, which is why `since` is renewed too.
  base = std::max(ticks, 0);
  since = Now();
}

int32_t MemoryTimer::Count() const {
  // With base 100 and a start at tick 500, tick 560 gives 160. The unsigned difference stays right
  // when the tick counter wraps around.
  return running ? base + static_cast<int32_t>(Now() - since) : base;
}

// --- The room script -----------------------------------------------------------

void MemoryRoomScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  MemoryRoom* room = gMemoryRoom;
  if (room == nullptr) return;
  // This state comes before the lookup of the game because it is the one that creates it; the
  // states below give up without a game.
  if (s == kNewGame) {
    MemoryGame* game = room->MakeGame();
    game->NewGame();
    game->SetBusy(true);
    room->SetTurnCharacter(nullptr);
    SetNextState(kRoundSound);
    SetTicks(10);
    if (Game* shell = TheGame()) shell->ShowGettingStarted(kRoomMemoryMatch);
    return;
  }
  MemoryGame* game = room->GetGame();
  if (game == nullptr) return;
  switch (s) {
    case kRoundSound:
      PlayOnRoom(memart::kSoundRoundStart);
      SetNextState(kResetTimer);
      SetTicks(60);
      return;
    case kResetTimer:
      // Each head-to-head round passes through here as well, so the timer starts again from 0 with
      // every round.
      room->Timer().Stop();
      room->Timer().Set(0);
      SetNextState(kDeal);
      SetTicks(0);
      return;
    case kDeal:
      game->DealGrid();
      SetNextState(kRoundStart);
      SetTicks(30);
      return;
    case kRoundStart:
      return RoundStart(*game);
    case kPeek:
      return Peek(*game);
    case kPeekOver:
      // In the first round no card has been turned yet and the clock stays stopped; in later
      // rounds it runs from the moment the faces are hidden.
      if (!game->IsBeforeFirstTurn()) room->Timer().Start();
      game->ShowAllCards(false);
      PlayOnRoom(memart::kSoundPeekOver);
      SetNextState(kTurns);
      SetTicks(0);
      return;
    case kSwitchPlayer:
      game->SwitchPlayer();
      SetNextState(kTurns);
      SetTicks(0);
      return;
    case kTurns:
      if (game->HeadToHead()) {
        // Takes down the round's banner, which the plain start and the reduced blackout leave up
        // for their 180 ticks.
        room->Banner().Hide();
        room->SetTurnCharacter(game->GetCurrentPlayer()->GetCharacter());
      } else {
        room->SetTurnCharacter(nullptr);
      }
      if (!game->IsBeforeFirstTurn()) room->Timer().Start();
      game->SetBusy(false);
      room->EnableSaveMenu(1);
      // No ticks are set, so this is where the script waits for the players. Saving is allowed
      // from here until Check turns it off again.
      SetNextState(kResting);
      return;
    case kCheck:
      return Check(*game);
    case kGameOver:
      room->Timer().Stop();
      game->SetBusy(true);
      game->GameOver();
      // The missing SetTicks is deliberate waiting: closing the standings sets the ticks to 0 and
      // lets kWinning follow.
      SetNextState(kWinning);
      return;
    case kWinning:
      DebugPrint("winning animation\n");
      SetNextState(kAgain);
      SetTicks(0);
      return;
    case kAgain:
      SetNextState(kNewGame);
      SetTicks(30);
      return;
    default:
      return;
  }
}

void MemoryRoomScript::RoundStart(MemoryGame& game) {
  MemoryRoom* room = gMemoryRoom;
  const std::string name = game.GetRoundStarter()->GetName();
  if (!game.HeadToHead()) {
    SetNextState(kTurns);
    SetTicks(0);
    return;
  }
  if (!game.State().peek) {
    room->Banner().Show(name, true, MemoryPlayerStart::kPlain);
    SetNextState(kTurns);
    SetTicks(180);
    return;
  }
  SetNextState(kPeek);
  // A blackout round has no look at the cards; kPeek is still entered at once, because the
  // blackout itself is started there.
  if (game.IsBlackoutRound()) {
    SetTicks(0);
  } else if (Reduced()) {
    room->Banner().Show(name, false, MemoryPlayerStart::kPeek);
    SetTicks(180);
  } else {
    // No ticks are set on this path. The child shows the sign and then sends this script to kPeek
    // itself.
    SetChild(new PeekScreenScript());
  }
}

void MemoryRoomScript::Peek(MemoryGame& game) {
  MemoryRoom* room = gMemoryRoom;
  room->Banner().Hide();
  if (game.IsBlackoutRound()) {
    DebugPrint("BLACKOUT!!!!\n");
    SetNextState(kTurns);
    if (Reduced()) {
      room->Banner().Show(game.GetRoundStarter()->GetName(), false, MemoryPlayerStart::kBlackout);
      SetTicks(180);
    } else {
      // As with the peek sign, the child decides when to go on, and it returns to kTurns.
      SetChild(new BlackOutScript());
    }
    return;
  }
  game.ShowAllCards(true);
  SetNextState(kPeekOver);
  SetTicks(game.GetPeekTicks());
}

void MemoryRoomScript::Check(MemoryGame& game) {
  MemoryRoom* room = gMemoryRoom;
  DebugPrint("checking for winner\n");
  room->EnableSaveMenu(0);
  // The game is tested before the round, since the winning pair may also be the last on the table
  // and would otherwise start another round.
  if (game.IsGameOver()) {
    room->SetTurnCharacter(nullptr);
    DebugPrint("WE HAVE A WINNER\n");
    SetNextState(kGameOver);
  } else if (game.IsRoundOver()) {
    room->SetTurnCharacter(nullptr);
    room->Timer().Stop();
    // This changes the round and its starter; the new cards are dealt later, when the script
    // reaches kDeal.
    game.StartNextRound();
    SetNextState(kRoundSound);
  } else {
    // Reached after a match that ends nothing: the player is not switched and moves again.
    SetNextState(kTurns);
  }
  SetTicks(0);
}

// --- A turn's result -------------------------------------------------------------

void MatchScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  MemoryGame* game = Game12();
  if (game == nullptr) return;
  switch (s) {
    case 0:
      game->ShowCurrentCount();
      SetNextState(Animations() ? 1 : 2);
      // At speed 4 the cards stay up for 66 ticks before they fade or leave.
      SetTicks(9 * Speed() + 30);
      return;
    case 1: {
      MemoryCard* first = game->TurnedCard(0);
      // At speed 4 each tick takes 11 off the opacity, so a card at 255 is down to 2 after 23
      // steps and the next one moves on to the removal. The speed has to stay below 15 for the
      // fade to end. Without a first card the sum is negative and the fade is skipped.
      const int32_t opacity = (first ? first->GetOpacity() : 0) + Speed() - 15;
      if (opacity > 0) {
        // All three slots are covered because a wild card may have brought a partner along. They
        // take the first card's value, so they fade in step.
        for (int32_t which = 0; which < 3; ++which)
          if (MemoryCard* card = game->TurnedCard(which))
            card->SetOpacity(static_cast<uint8_t>(opacity));
        SetNextState(1);
      } else {
        SetNextState(2);
      }
      SetTicks(1);
      return;
    }
    case 2:
      // The cards have to leave before kCheck runs, as the tests for the end of the round and the
      // game depend on what is left.
      game->RemoveTurnedCards();
      ReturnToRoomScript(this, MemoryRoomScript::kCheck);
      return;
    default:
      return;
  }
}

void NoMatchScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  MemoryGame* game = Game12();
  if (game == nullptr) return;
  switch (s) {
    case 0:
      game->ShowCurrentCount();
      SetNextState(1);
      // At speed 4 the players have 100 ticks to remember the two faces.
      SetTicks(10 * Speed() + 60);
      return;
    case 1:
      // Two slots are enough, since a miss never records a third card.
      for (int32_t which = 0; which < 2; ++which) {
        MemoryCard* card = game->TurnedCard(which);
        if (card == nullptr) continue;
        if (Animations())
          card->SetScript(new FlipScript(card, false));
        else
          card->ShowBack();
      }
      PlayOnRoom(memart::kSoundNoMatch);
      SetNextState(2);
      // The ten ticks leave the flips time to run; cards turned over at once need no wait.
      SetTicks(Animations() ? 10 : 0);
      return;
    case 2:
      // The turned cards are forgotten before the move passes on, as the rules ignore new cards
      // while two are still recorded.
      game->ForgetTurnedCards();
      ReturnToRoomScript(this, MemoryRoomScript::kSwitchPlayer);
      return;
    default:
      return;
  }
}

// --- The special rounds ------------------------------------------------------------

namespace {

// A picture the script owns, hidden until the script shows it.
template <class View>
void MakePicture(View*& slot, int32_t view, int32_t priority) {
  // The view goes into the caller's own slot, which the destructor of the script later hands to
  // DeleteOwned.
  View* v = MakeOwned(slot);
  v->SetView(view);
  v->SetCel(0);
  v->SetPriority(priority);
  v->Init();
  v->Hide();
}

}  // namespace

PeekScreenScript::PeekScreenScript() {
  MakePicture(sign, memart::kPeekScreenView, kPeekSignPriority);
}

PeekScreenScript::~PeekScreenScript() { DeleteOwned(sign); }

void PeekScreenScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  MemoryRoom* room = gMemoryRoom;
  MemoryGame* game = Game12();
  if (room == nullptr || game == nullptr) return;
  switch (s) {
    case 0:
      if (sign) sign->Show();
      room->Banner().Show(game->GetRoundStarter()->GetName(), false, MemoryPlayerStart::kPeek);
      // Sign and banner stay for three seconds, followed by a pause of 20 ticks without them
      // before the cards are shown. Both steps set just their ticks and leave the step number to
      // the base script.
      SetTicks(180);
      return;
    case 1:
      if (sign) sign->Hide();
      room->Banner().Hide();
      SetTicks(20);
      return;
    default:
      ReturnToRoomScript(this, MemoryRoomScript::kPeek);
      return;
  }
}

BlackOutScript::BlackOutScript() { MakePicture(veil, memart::kBlackoutView, kVeilPriority); }

BlackOutScript::~BlackOutScript() { DeleteOwned(veil); }

void BlackOutScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  MemoryRoom* room = gMemoryRoom;
  MemoryGame* game = Game12();
  if (room == nullptr || game == nullptr || veil == nullptr) return;
  switch (s) {
    case 0:
      room->Banner().Show(game->GetRoundStarter()->GetName(), true, MemoryPlayerStart::kBlackout);
      veil->Show();
      if (Animations()) {
        veil->SetOpacity(0);
        SetNextState(1);
        SetTicks(0);
      } else {
        SetNextState(2);
        // Without animations this wait takes the place of the fade and the cel cycle.
        SetTicks(180);
      }
      return;
    case 1:
      // The opacity climbs from 0 by 25 a tick and stops at 250. The limit of 230 keeps the sum
      // within 255, so the byte cannot wrap back to a clear veil.
      if (veil->GetOpacity() <= 230) {
        veil->SetOpacity(static_cast<uint8_t>(veil->GetOpacity() + 25));
        SetNextState(1);
        SetTicks(1);
        return;
      }
      veil->cycleTicks = kVeilCelTicks;
      // No ticks are set; the cycle is handed this script so that its end can bring on the last
      // step.
      veil->SetCycle(new kivEndLoop(this));
      SetNextState(2);
      return;
    default:
      room->Banner().Hide();
      if (!game->IsBeforeFirstTurn()) room->Timer().Start();
      ReturnToRoomScript(this, MemoryRoomScript::kTurns);
      return;
  }
}

// --- The room ----------------------------------------------------------------------

MemoryRoom::MemoryRoom() {
  if (gGame) gGame->SetWindowTitle(kCaption);
  if (Game* shell = TheGame()) SetBackground(shell->GetBackground());
  // Set before Init creates the room script, whose states do nothing while this is null.
  gMemoryRoom = this;
}

MemoryRoom::~MemoryRoom() {
  // A running child works with the game and the banner, so it goes before they do.
  if (kivScript* s = GetScript()) s->SetChild(nullptr);
  if (gGame) gGame->SetWindowTitle(nullptr);
  game.reset();
  banner.reset();
  // If another room has been made in the meantime, the pointer is already its own and must stay.
  if (gMemoryRoom == this) gMemoryRoom = nullptr;
}

void MemoryRoom::Init() {
  BoardRoom::Init();
  MakeBoardSave();
  LoadMenuBar(kMenuBar);
  // The banner has to exist before the script, whose states use it without a test. The game is
  // made later, in the kNewGame state.
  banner = std::make_unique<MemoryPlayerStart>();
  SetScript(new MemoryRoomScript());
}

void MemoryRoom::DoFrame() { BoardRoom::DoFrame(); }

MemoryGame* MemoryRoom::MakeGame() {
  // One game object serves the whole life of the room; later games start anew on it.
  if (!game) game = std::make_unique<MemoryGame>(*this);
  return game.get();
}

void MemoryRoom::Wake(int32_t next, int32_t ticks) {
  if (kivScript* s = GetScript()) {
    // A child still running would set its own next state when it finishes and override the one
    // given here.
    s->SetChild(nullptr);
    s->SetNextState(next);
    s->SetTicks(ticks);
  }
}

void MemoryRoom::Restart() {
  if (kivScript* s = GetScript()) s->SetChild(nullptr);
  if (banner) banner->Hide();
  if (game) game->RestartGame();
  // This enters at the round sound and not at kNewGame, so the game is not set up a second time
  // and the getting-started help is not brought up.
  Wake(MemoryRoomScript::kRoundSound, 0);
}

// --- Board-room operations -----------------------------------------------------------

void MemoryRoom::SaveRestore(int32_t mode) {
  if (!game || !boardSave) return;
  SavedGameBlock block;
  block.data = game->SavedBlock();
  block.size = memory::kSavedBlockSize;
  // Lets the saving code refuse a block the game could not take whole, such as one with a wrong
  // card count or a player who is not seated.
  block.check = [](const uint8_t* bytes, size_t size) {
    return memory::Check(bytes, size) == memory::Problem::kNone;
  };
  boardSave->SaveRestore(block, mode);
}

void MemoryRoom::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (game) game->WriteSavePlayers();
}

void MemoryRoom::SaveGameState() {
  if (game) game->SaveState();
}

void MemoryRoom::RestoreGameState() {
  if (!game) return;
  // The banner belongs to the round being left and would otherwise stand over the restored game.
  if (banner) banner->Hide();
  game->RestoreState();
  SyncSignedInPlayers();
}

void MemoryRoom::ShowStandings() {
  if (game) game->ShowStandings();
}

void MemoryRoom::SettingsChanged() {
  if (game) game->ApplySettings();
}

void MemoryRoom::NewGame() {
  if (ShowMessageBox("Are you sure you want to start\na new game?", kCaption,
                     plat::MB_YESNO | plat::MB_TASKMODAL) != plat::IDYES)
    return;
  Restart();
}

void MemoryRoom::RemoveSeat(int32_t seat) {
  BoardRoom::RemoveSeat(seat);
  if (Game* shell = TheGame()) DebugPrint("num %d\n", shell->CountSignedInPlayers());
}

void MemoryRoom::LoadSeats() {
  if (!game) return;
  for (int32_t i = 0; i < 2; ++i) SetSeatFromCharacter(i, game->GetPlayer(i)->GetCharacter());
}

void MemoryRoom::ApplySeats() {
  if (!game) return;
  for (int32_t i = 0; i < 2; ++i) StoreSeatSettings(i, game->GetPlayer(i)->GetCharacter());
  Game* shell = TheGame();
  const int32_t people = shell ? shell->CountSignedInPlayers() : 1;
  DebugPrint("num multi:%d,   game num:%d\n", people, game->State().players);
  // Two or more people play head to head, fewer play solo. If a second person signs in during a
  // solo game, 2 differs from 1 and the game restarts; while the mode stays the same, the game
  // goes on with the new seat settings.
  if ((people >= 2 ? memory::kHeadToHead : memory::kSolo) != game->State().players) Restart();
}

void MemoryRoom::ShowSeatSettings(int32_t seat) {
  if (!gLoginDialog) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
  BoardCharacter* c = game ? game->GetPlayer(seat)->GetCharacter() : nullptr;
  // The skill level is hidden for a person; without a game there is no character to ask and the
  // dialog keeps it as it is.
  if (c && c->IsPerson()) gLoginDialog->HideSkillLevel();
}

// Also 1 while there is no game yet.
int32_t MemoryRoom::IsPreGame() { return !game || game->IsBeforeFirstTurn() ? 1 : 0; }
