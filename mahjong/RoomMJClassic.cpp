/*
 * Runs a tile-matching game for two players as a script of numbered states, with a table object
 * doing the game work. After set-up and the layout choice comes the deal; removed pairs then pass
 * through PairRemoved and AfterPair until time runs out, the layout is empty or no match remains,
 * and the score and end states follow. Room operations such as a new game, changed settings,
 * saving and restoring act on the same table. Script and room meet through gRoom, and the table is
 * made in the set-up state, so code that can run earlier tests for a missing one.
 */
#include "mahjong/RoomMJClassic.h"

#include "dialogs/RulesDialog.h"
#include "engine/Application.h"
#include "engine/ByteReader.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Startup.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kivSound.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/Tile.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilePlayer.h"
#include "mahjong/TileSeats.h"
#include "mahjong/TilematchState.h"
#include "mahjong/TilematchTable.h"
#include "platform/Backend.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/login/LoginDialog.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

namespace {

// Set by the room's constructor and cleared by its destructor, there only if it still points at
// that room, so a newer room stays registered when an older one is destroyed.
RoomMJClassic* gRoom = nullptr;
int32_t gAutoPlay = 0;

constexpr const char* kCaption = "Davivud Aveze";

int32_t Setting(const char* key, int32_t def) {
  IniFile* settings = gApplication ? gApplication->settings : nullptr;
  return settings ? settings->GetInt(key, def) : def;
}

void EnableItem(int32_t command, bool on) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(command, on);
}

void PlaySound(int32_t number) {
  if (gRoom != nullptr && gRoom->sound) gRoom->sound->Play(number);
}

}  // namespace

RoomMJClassic* CurrentMJClassicRoom() { return gRoom; }
int32_t RoomMJClassic::AutoPlay() { return gAutoPlay; }

// --- The room script -----------------------------------------------------------------

void RoomMJClassicScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case kSetUp:
      return SetUp();
    case kChooseLayout:
      if (TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr) {
        t->SetMode(TileGame::kSetUp);
        // The next state is named before the dialog opens, so the script already points at the
        // deal while it waits. Auto play is tested first and short-circuits the call: no dialog
        // opens, and the ticks drop to 0 just as when the dialog fails to open.
        SetNextState(kDeal);
        // The game that plays itself goes straight on with the same layout.
        if (RoomMJClassic::AutoPlay() || !t->OpenLoadLayoutDialog()) SetTicks(0);
      }
      return;
    case kDeal:
      return Deal();
    case kStart:
      return Start();
    case kPairRemoved:
      return PairRemoved();
    case kAfterPair:
      return AfterPair();
    case kScore:
      return Score();
    case kEnd:
      return End();
    default:
      return;
  }
}

void RoomMJClassicScript::SetUp() {
  if (gRoom == nullptr) return;
  TilematchTable* t = gRoom->MakeTable();
  if (t == nullptr) return;
  t->LoadOptions();
  gRoom->MakeBoardSave();
  t->SetMode(TileGame::kSetUp);
  Game* game = TheGame();
  if (game == nullptr) return;
  // The flag asks for the layout maker once: the next entry plays.
  uint8_t block[UserProfile::kGameBlockSize];
  GetProfileGameBlock(kRoomDavivudAveze, game->profile, block, sizeof block);
  ByteReader r(block, sizeof block);
  r.Seek(TilematchTable::kLayoutMakerOffset);
  uint32_t maker = 0;
  // maker starts at 0, so a failed read counts as no request for the layout maker.
  r.ReadU32(maker);
  BlockWriter w(block, sizeof block);
  w.Seek(TilematchTable::kLayoutMakerOffset);
  w.WriteI32(0);
  // The whole block is written back with just the flag word changed, and before the branch below,
  // so the request is used up whichever way set-up goes on.
  SetProfileGameBlock(kRoomDavivudAveze, game->profile, block, sizeof block);
  if (maker == 1) {
    // The Settings dialog, made but not shown, with "Create" pressed: the
    // script waits for the Settings dialog that comes back after the maker.
    auto* dialog = new RulesDialog(0, 1);
    dialog->SetPicture(RulesDialog::kPicture);
    dialog->Build();
    dialog->Center();
    dialog->CreateLayout(0);
    return;
  }
  game->ShowGettingStarted(kRoomDavivudAveze);
  SetTicks(10);
}

void RoomMJClassicScript::Deal() {
  TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr;
  if (t == nullptr) return;
  // replayDeal must reach NewGame before it is zeroed below; a replay request therefore lasts for
  // one deal. Clearing peekedTile keeps HandleEvent from turning back a tile peeked at in the
  // previous deal.
  t->NewGame(gRoom->replayDeal);
  gRoom->peekedTile = nullptr;
  gRoom->replayDeal = 0;
  gRoom->continuedGame = 0;
  gRoom->reshuffles = 0;
  SetTicks(0);
}

void RoomMJClassicScript::Start() {
  TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr;
  if (t == nullptr) return;
  t->StartTimers();
  if (RoomMJClassic::AutoPlay()) {
    t->FindMatch();
    t->GetLayout()->RemoveFoundPair(nullptr);
  }
}

void RoomMJClassicScript::PairRemoved() {
  TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr;
  if (t == nullptr) return;
  // The clock is judged before the removal is finished: on a timeout EndRemoval is skipped and the
  // score state replaces the normal next one. Both branches then go on without delay.
  if (t->TimeRanOut()) {
    t->SetResult(TilematchTable::kTimeUp);
    SetNextState(kScore);
  } else {
    t->EndRemoval();
  }
  SetTicks(0);
}

void RoomMJClassicScript::AfterPair() {
  TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr;
  if (t == nullptr) return;
  TilePlayer* player = t->GetCurrentPlayer();
  // The empty layout is tested before CountMatches, since a cleared layout has no matches left
  // either and would otherwise be reported as a game without moves.
  if (t->GetLayout()->Size() == 0) {
    player->StopCountdown();
    t->SetMode(TileGame::kSetUp);
    t->SetResult(TilematchTable::kCleared);
    SetNextState(kScore);
    // The win animation is kept for a game that was neither continued nor helped by a found match.
    // In the other case a sound is played and the ticks are set to 0 here; the animation gets this
    // script passed to it instead.
    if (gRoom->continuedGame || player->findMatches > 0) {
      SetTicks(0);
      PlaySound(Startup().reducedResources ? mjart::kSoundClearedReduced
                                           : mjart::kSoundClearedAfterHint);
    } else {
      gRoom->StartWinAnimation(this, player->seat ? player->seat->GetName() : "");
    }
    return;
  }
  if (t->GetLayout()->CountMatches() == 0) {
    player->StopCountdown();
    PlaySound(t->GetTileSet() == 1 ? mjart::kSoundNoMovesEgyptian : mjart::kSoundNoMoves);
    t->SetResult(TilematchTable::kNoMoreMatches);
    SetNextState(kScore);
    SetTicks(0);
    return;
  }
  t->NextTurn();
  // Points the script back at PairRemoved, which closes the loop for the next pair. No ticks are
  // set here; with auto play on, the next pair is removed at once.
  SetNextState(kPairRemoved);
  if (RoomMJClassic::AutoPlay()) {
    t->FindMatch();
    t->GetLayout()->RemoveFoundPair(nullptr);
  }
}

void RoomMJClassicScript::Score() {
  TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr;
  if (t == nullptr) return;
  if (RoomMJClassic::AutoPlay())
    SetTicks(0);
  else
    t->ShowScoreDialog(1);
}

void RoomMJClassicScript::End() {
  TilematchTable* t = gRoom ? gRoom->GetTable() : nullptr;
  if (t == nullptr) return;
  // A continued game is left out of the statistics, but it still ends through GameOver.
  if (!gRoom->continuedGame) t->RecordStatistics();
  t->GameOver();
}

// --- The room ------------------------------------------------------------------------

RoomMJClassic::RoomMJClassic() {
  if (gGame) gGame->SetWindowTitle("Davivud Aveze");
  if (Game* game = TheGame()) SetBackground(game->GetBackground());
  gRoom = this;
  Tile::SetMoveInterval(Setting("TileCycleSpeed", 4));
  gAutoPlay = Setting("TileAutoPlay", 0);
}

RoomMJClassic::~RoomMJClassic() {
  EnableItem(kRoomCommand, true);
  if (gGame) gGame->SetWindowTitle(nullptr);
  // The table goes while gRoom still points here, so code run by its destruction can still reach
  // the room.
  table.reset();
  if (gRoom == this) gRoom = nullptr;
}

void RoomMJClassic::Init() {
  BoardRoom::Init();
  LoadGameMenus();
  SetScript(new RoomMJClassicScript());
}

void RoomMJClassic::LoadGameMenus() {
  LoadMenuBar(kMenuBar);
  EnableItem(kRoomCommand, false);
}

TilematchTable* RoomMJClassic::MakeTable() {
  // An existing table is kept, so pointers to it stay valid when set-up runs again.
  if (!table) table = std::make_unique<TilematchTable>();
  return table.get();
}

void RoomMJClassic::Wake(int32_t next) {
  if (kivScript* s = GetScript()) {
    s->SetNextState(next);
    s->SetTicks(0);
  }
}

int32_t RoomMJClassic::HandleEvent(kivEvent& event) {
  BoardRoom::HandleEvent(event);
  // The base class sees the event first. A pointer move it leaves unclaimed ends the peek, while a
  // claimed move, or a highlighted tile, keeps the face showing.
  if (event.type == kivEvent::kMouseMove && !event.claimed && peekedTile != nullptr &&
      peekedTile->IsPlaced() && !peekedTile->IsHighlighted()) {
    peekedTile->ShowBack(peekedTile->GetPriority());
    peekedTile = nullptr;
  }
  return event.claimed;
}

void RoomMJClassic::DoFrame() {
  BoardRoom::DoFrame();
  if (table) table->DeleteDoneDialogs();
}

void RoomMJClassic::NoteDue(kivDue& due) {
  BoardRoom::NoteDue(due);
  if (table && table->HasDoneDialogs()) due.NextPass();
}

// --- Board-room operations -----------------------------------------------------------

void RoomMJClassic::SeatRestored(BoardCharacter* seat, int32_t code) {
  BoardRoom::SeatRestored(seat, code);
  if (!table || seat == nullptr) return;
  // Seats are compared by address, so just the player sitting on the restored seat takes over its
  // name.
  for (int32_t n = 1; n <= 2; ++n)
    if (TilePlayer* p = table->GetPlayer(n); p->seat.get() == seat) p->SetName(seat->GetName());
}

void RoomMJClassic::SaveRestore(int32_t mode) {
  if (!table || !boardSave) return;
  SavedGameBlock block;
  block.data = table->StateBlock();
  block.size = mjstate::kBlockSize;
  // The check lets a block through only when mjstate::Check finds no problem in it.
  block.check = [](const uint8_t* bytes, size_t size) {
    return mjstate::Check(bytes, size) == mjstate::Problem::kNone;
  };
  boardSave->SaveRestore(block, mode);
}

void RoomMJClassic::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (table) table->WriteSavePlayers();
}

void RoomMJClassic::SaveGameState() {
  if (table) table->SaveGameState();
}

void RoomMJClassic::RestoreGameState() {
  if (!table) return;
  table->RestoreGameState(1);
  // Runs after the table is restored, so that the signed-in players are matched against the
  // restored seats.
  SyncSignedInPlayers();
}

void RoomMJClassic::ShowStandings() {
  if (table) table->ShowScoreDialog(0);
}

void RoomMJClassic::SettingsChanged() {
  if (!table) return;
  // Back from a layout maker that opened before any game: the game begins.
  if (table->AwaitsFirstGame() && table->GetMode() == TileGame::kSetUp) {
    Wake(RoomMJClassicScript::kDeal);
    return;
  }
  // New settings cause a fresh deal as long as no pair has been removed; after the first pair the
  // running game keeps going undisturbed.
  if (table->GetMode() == TileGame::kSetUp || !table->NoPairRemovedYet()) return;
  table->ClearSelection();
  table->GetLayout()->ClearShownPair();
  Wake(RoomMJClassicScript::kDeal);
}

void RoomMJClassic::NewGame() {
  if (!table) return;
  // Selection and shown pair are cleared before the question, so they are gone even when the
  // player answers No.
  table->ClearSelection();
  table->GetLayout()->ClearShownPair();
  if (ShowMessageBox("Are you sure you want\nto start a new game?", kCaption,
                     plat::MB_TASKMODAL | plat::MB_YESNO) != plat::IDYES)
    return;
  table->StopAnimations();
  // The result is set before GameOver, so that the table ends the game knowing a new one was asked
  // for.
  table->SetResult(TilematchTable::kNewGameAsked);
  table->GameOver();
}

void RoomMJClassic::LoadSeats() {
  if (!table) return;
  // Seats count from 0 and players from 1: seat 0 is player 1, seat 1 is player 2.
  SetSeatFromCharacter(0, table->GetPlayer(1)->seat.get());
  SetSeatFromCharacter(1, table->GetPlayer(2)->seat.get());
}

void RoomMJClassic::ApplySeats() {
  if (!table) return;
  BoardCharacter* second = table->GetPlayer(2)->seat.get();
  ApplyTileGameSeats(*this, kRoomDavivudAveze, table->GetPlayer(1)->seat.get(), second);
  // The table shows no figures: the seats stay hidden.
  for (int32_t n = 1; n <= 2; ++n)
    if (BoardCharacter* seat = table->GetPlayer(n)->seat.get()) seat->Hide(true);
  if (second != nullptr && second->GetCharacterNumber() != kEmptyCharacter)
    table->GetPlayer(2)->SetName(second->GetName());
  // Changing players goes through the same rule as changing settings, so it deals again if no pair
  // has been removed yet.
  SettingsChanged();
}

void RoomMJClassic::ShowSeatSettings(int32_t) {
  if (gLoginDialog == nullptr) return;
  if (kivText* note = gLoginDialog->GetPieceNote()) note->Hide();
}

// A layout being made counts as a game in progress: leaving asks first.
int32_t RoomMJClassic::IsPreGame() {
  // Without a table there is nothing to lose, so the room counts as being before a game.
  if (!table) return 1;
  return table->GetMode() == TileGame::kLayoutMaker ? 0 : table->NoPairRemovedYet();
}
