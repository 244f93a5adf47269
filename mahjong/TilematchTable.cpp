/*
 * Runs a game of paired tiles for one player or two from deal to end, and turns it into a saved
 * block and back. The tiles move between three lists, pool, layout and removed, and the pool owns
 * them throughout. NewGame reads the options from player 1's block, picks a layout and deals;
 * SelectTile takes pairs off, Undo puts them back, and NextTurn and TimeTick pass the turn.
 * SelectTile, FindMatch and UndoLastMove do nothing while the layout is busy, until EndRemoval
 * frees it. GameOver offers what to do next according to the result.
 */
#include "mahjong/TilematchTable.h"

#include <algorithm>
#include <cstring>

#include "engine/ByteReader.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivGame.h"
#include "engine/kivSound.h"
#include "mahjong/GameBlockFields.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/LayoutMaker.h"
#include "mahjong/LayoutNameDialog.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/MahjongDialogs.h"
#include "mahjong/RoomMJClassic.h"
#include "mahjong/Tile.h"
#include "mahjong/TileDeal.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilePlayer.h"
#include "mahjong/TileShuffler.h"
#include "platform/Backend.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

namespace {

TilematchTable* gTable = nullptr;

constexpr const char* kCaption = "Davivud Aveze";
constexpr uint32_t kNotice = plat::MB_TASKMODAL | plat::MB_OK;
constexpr int32_t kFindMatchCommand = 50001;
constexpr int32_t kRemovePairCommand = 50002;
constexpr int32_t kUndoCommand = 50003;
constexpr uint8_t kCtrlZ = 26;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;

void EnableItem(int32_t command, bool on) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(command, on);
}



// Puts the eight bytes together lowest first, so the result does not depend on the machine's byte
// order, and copies the bits, so the offset needs no alignment.
double ReadDouble(const uint8_t* block, size_t offset) {
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(block[offset + i]) << (8 * i);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}



void WriteDouble(uint8_t* block, size_t offset, double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (size_t i = 0; i < 8; ++i) block[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

// Takes at most 15 characters, leaving room for the zero in the 16-byte field; a field without a
// zero is cut there.
std::string ReadName(const uint8_t* block, size_t offset) {
  std::string name;
  for (size_t i = 0; i < 15 && block[offset + i] != 0; ++i)
    name.push_back(static_cast<char>(block[offset + i]));
  return name;
}

bool AutoPlay() { return RoomMJClassic::AutoPlay() != 0; }

int32_t Now() { return gGame != nullptr ? gGame->GetTick() : 0; }

void PlaySound(int32_t number) {
  BoardRoom* room = CurrentBoardRoom();
  if (room != nullptr && room->sound) room->sound->Play(number);
}

// Player 1's seat's block of the game: the live block of the profile for
// the signed-in player. Every change is made in the whole block.
uint8_t* SeatBlock(TilePlayer* player) {
  if (player == nullptr || !player->seat) return nullptr;
  return player->seat->GetGameBlock();
}

}  // namespace

TilematchTable* CurrentTilematchTable() { return gTable; }

// --- The key buttons -----------------------------------------------------------------

void TileFindMatchButton::DoClick(int32_t) {
  if (gTable) gTable->FindMatch();
}

void TileFindMatchButton::DoRightClick() {
  if (gTable && gTable->GetMode() == TileGame::kPlay)
    gTable->GetLayout()->RemoveFoundPair(gTable->GetLayout()->FirstHighlightedTile());
}

void TileUndoButton::DoClick(int32_t) {
  if (gTable) gTable->UndoLastMove();
}

// --- Construction --------------------------------------------------------------------

TilematchTable::TilematchTable() {
  // Set before the pool, layout and players are made, so code run while they are built can already
  // find the table.
  gTable = this;
  TileDigitScript::SetTable(this);
  pool = std::make_unique<TileShuffler>(this);
  layout = std::make_unique<TileLayout>(this);
  player1 = std::make_unique<TilePlayer>(1, this);
  player2 = std::make_unique<TilePlayer>(2, this);
  currentPlayer = player1.get();
  // An empty second seat makes a game for one, and just that case is saved at once; type 2 goes
  // into the live block without a save.
  const bool alone = player2->seat && player2->seat->GetCharacterNumber() == kEmptyCharacter;
  WriteGameType(alone ? 1 : 2, alone);
}

TilematchTable::~TilematchTable() {
  // The digit script loses its table first. The layout and removed lists are emptied before the
  // pool goes, as the pool deletes the tiles and those lists would otherwise point to deleted
  // ones.
  TileDigitScript::SetTable(nullptr);
  scoreDialog.reset();
  loadDialog.reset();
  playAgainDialog.reset();
  nameDialog.reset();
  makerViews.reset();
  DeleteOwned(undoButton);
  DeleteOwned(findMatchButton);
  layout->RemoveAll();
  removed.RemoveAll();
  pool.reset();
  player1.reset();
  player2.reset();
  if (gTable == this) gTable = nullptr;
}

TilePlayer* TilematchTable::GetPlayer(int32_t number) const {
  return number == 2 ? player2.get() : player1.get();
}

kivScript* TilematchTable::GetRoomScript() {
  RoomMJClassic* room = CurrentMJClassicRoom();
  return room != nullptr ? room->GetScript() : nullptr;
}

void TilematchTable::WriteGameType(int32_t type, bool save) {
  uint8_t* block = SeatBlock(player1.get());
  if (block == nullptr) return;
  mjblock::SetI16(block, kGameTypeOffset, type);
  if (save) player1->seat->SaveGameBlock();
}

// Brings each stored value into range instead of refusing the block: an unknown type becomes 1, a
// turn time of 20 becomes 30. A game for two is timed whatever the timer field says. Without a
// block the present options stay.
void TilematchTable::LoadOptions() {
  const uint8_t* block = SeatBlock(player1.get());
  if (block == nullptr) return;
  gameType = mjblock::I16(block, kGameTypeOffset) == 2 ? 2 : 1;
  timerOn = gameType == 2 ? 1 : (mjblock::I32(block, kTimerOffset) != 0 ? 1 : 0);
  matchTime = mjblock::I16(block, kMatchTimeOffset);
  if (matchTime != 15 && matchTime != 30 && matchTime != 45 && matchTime != 60) matchTime = 30;
  facesDown = mjblock::I32(block, kFaceDownOffset) != 0 ? 1 : 0;
  layoutName = ReadName(block, kLayoutNameOffset);
  tileSet = mjblock::I32(block, kTileSetOffset) == 1 ? 1 : 0;
}

// --- TileGame ------------------------------------------------------------------------

void TilematchTable::ClearSelection() {
  if (selected) selected->SetHighlight(false);
  selected = nullptr;
}

// The first call of a removal fills the first slot and the next one the second; EndRemoval empties
// both for the next pair.
void TilematchTable::NoteRemoval(Tile* tile) {
  if (removingFirst == nullptr)
    removingFirst = tile;
  else
    removingSecond = tile;
}

void TilematchTable::CountMatch() {
  if (currentPlayer == nullptr) return;
  currentPlayer->ShowResult(true);
  currentPlayer->status = TilePlayer::kFound;
}

void TilematchTable::DisableUndo() {
  if (undoButton) undoButton->Disable();
}

void TilematchTable::EnableUndo(bool on) {
  if (undoButton) {
    if (on)
      undoButton->Enable();
    else
      undoButton->Disable();
  }
  EnableItem(kUndoCommand, on);
}

void TilematchTable::EnableFindMatch(bool on) {
  EnableItem(kFindMatchCommand, on);
  EnableItem(kRemovePairCommand, on);
  if (!findMatchButton) return;
  if (on)
    findMatchButton->Enable();
  else
    findMatchButton->Disable();
}

void TilematchTable::TilePeeked(Tile* tile) {
  if (RoomMJClassic* room = CurrentMJClassicRoom()) room->peekedTile = tile;
}

Tile* TilematchTable::GetPeekedTile() {
  RoomMJClassic* room = CurrentMJClassicRoom();
  return room != nullptr ? room->peekedTile : nullptr;
}

// --- A new game ----------------------------------------------------------------------

void TilematchTable::ReportCorruptLayout(const std::string& path) {
  DebugPrint("Davivud Aveze: layout \"%s\" (%s) cannot be read; playing \"%s\"\n",
             layoutName.c_str(), path.c_str(), mjlayout::kDefaultLayout);
  if (!AutoPlay())
    ShowMessageBox("The specified .GRD file is corrupt.", kCaption, kNotice | plat::MB_ICONWARNING);
}

std::string TilematchTable::ChooseLayout() {
  // A name without a file goes on to the fallbacks with no message; a file that was found but
  // cannot be read is reported first.
  const std::string path = mjlayout::FindLayoutFile(layoutName);
  if (!path.empty() && layout->ReadLayoutFile(path, 1) > 0) return path;
  // Told once; the game goes on with the provided default layout, or the
  // first other one that can be dealt. The refused file stays as it is.
  if (!path.empty()) ReportCorruptLayout(path);
  for (const mjlayout::Listing& l : mjlayout::FallbackLayouts()) {
    if (l.path == path || layout->ReadLayoutFile(l.path, 1) <= 0) continue;
    layoutName = l.name;
    return l.path;
  }
  layoutName = mjlayout::kDefaultLayout;
  return "";
}

void TilematchTable::MakeKeyButtons() {
  if (!findMatchButton) {
    MakeOwned(findMatchButton);
    findMatchButton->SetHotKey('m');
    findMatchButton->SetRightHotKey(kEnter);
    findMatchButton->Init();
    findMatchButton->Show();
  }
  if (!undoButton) {
    MakeOwned(undoButton);
    undoButton->SetHotKey(kCtrlZ);
    undoButton->SetAltHotKey(kBackspace);
    undoButton->Init();
    undoButton->Show();
  }
}

void TilematchTable::NewGame(int32_t replay) {
  // While kSetUp holds, FindMatch, UndoLastMove and TimeTick do nothing; the mode becomes kPlay
  // only after the deal.
  mode = kSetUp;
  awaitingFirstGame = 0;
  noPairRemovedYet = 1;
  // Must come before the choice and the deal, which use the layout name and the tile set read
  // here.
  LoadOptions();
  const std::string path = ChooseLayout();
  result = kNoResult;
  selected = nullptr;
  DealLayout(*pool, *layout, path, replay != 0);
  // A deal without a single match tells the player and wakes the room script to end the game; the
  // rest of the set-up still runs.
  if (layout->CountMatches() == 0) {
    if (!AutoPlay()) ShowMessageBox("No matches available.", kCaption, kNotice);
    if (RoomMJClassic* room = CurrentMJClassicRoom()) room->Wake(RoomMJClassicScript::kEnd);
  }
  mode = kPlay;
  timeRanOut = 0;
  player1->Reset();
  player2->Reset();
  MakeKeyButtons();
  EnableUndo(false);
  removingFirst = removingSecond = nullptr;
  currentPlayer = player1.get();
  player1->ShowPanel();
  if (IsChallenge()) {
    player2->ShowPanel();
    EnableFindMatch(false);
  } else {
    if (player2->seat) player2->seat->SetCharacter(kEmptyCharacter, false);
    EnableFindMatch(true);
  }
}

void TilematchTable::StartTimers() {
  if (!IsTimed()) {
    startTick = Now();
    return;
  }
  if (!AutoPlay()) ShowMessageBox("Timed game.  Get ready to start!", kCaption, kNotice);
  currentPlayer->secondsLeft = matchTime;
  currentPlayer->ShowTime(false);
  currentPlayer->StartCountdown();
}

// --- Play ----------------------------------------------------------------------------

void TilematchTable::SelectTile(Tile* tile) {
  // The first tile clicked is selected. A second click on it clears the selection, a tile of
  // another kind becomes the new selection, and one of the same kind takes both off the table.
  if (tile == nullptr || layout->IsBusy()) return;
  layout->ClearShownPair();
  if (selected == nullptr) {
    selected = tile;
    tile->SetHighlight(true);
    return;
  }
  // The order matters when both are the same tile: the highlight is set and then removed, so it
  // ends off.
  tile->SetHighlight(true);
  Tile* first = selected;
  first->SetHighlight(false);
  if (first == tile) {
    if (facesDown) tile->ShowFace(tile->GetPriority());
    selected = nullptr;
    return;
  }
  if (first->GetKind() != tile->GetKind()) {
    DebugPrint("   No match.  Try again...\n");
    selected = tile;
    return;
  }
  DebugPrint("   Match found!  Removing tiles...\n");
  noPairRemovedYet = 0;
  CountMatch();
  tile->SetHighlight(false);
  selected = nullptr;
  layout->RemoveTile(first, 1);
  layout->RemoveTile(tile, 1);
  // The newest pair goes to the front, where Undo takes its two tiles; the two must stay
  // neighbours, since the saved block is checked pair by pair.
  removed.AddToFront(first);
  removed.AddToFront(tile);
}

// Finishes a removal: stops and hides both noted tiles, then frees the layout for the next move.
// An empty slot is skipped, so with nothing noted it just frees the layout.
void TilematchTable::EndRemoval() {
  for (Tile* tile : {removingFirst, removingSecond}) {
    if (tile == nullptr) continue;
    tile->SetHighlight(false);
    tile->SetCycle(nullptr);
    tile->Hide();
  }
  removingFirst = removingSecond = nullptr;
  layout->SetBusy(0);
}

void TilematchTable::FindMatch() {
  if (mode != kPlay || layout->IsBusy()) return;
  ++currentPlayer->findMatches;
  DebugPrint("   Finding match.  iNumFindMatches = %i.\n", currentPlayer->findMatches);
  if (selected != nullptr) {
    layout->ShowNextMatch(selected);
  } else if (!layout->ShowNextMatch(nullptr)) {
    layout->ShowNextMatch(nullptr);
  }
}

void TilematchTable::UndoLastMove() {
  if (mode != kPlay || layout->IsBusy()) return;
  // Cleared before tiles return, so that no old selection can be paired with a tile put back; the
  // undo is counted only if a pair came back.
  ClearSelection();
  layout->ClearShownPair();
  if (!Undo()) {
    ShowMessageBox("No more moves to undo.", kCaption, kNotice);
    return;
  }
  ++currentPlayer->undos;
  DebugPrint("   Undoing last move.  iNumUndos = %i.\n", currentPlayer->undos);
}

// Needs a whole pair. Each pass takes the front tile, because removing one brings its partner to
// the front; Replace then puts it back. The match count stops at 0, and the button goes off with
// the last pair.
int32_t TilematchTable::Undo() {
  if (removed.Size() < 2) return 0;
  for (int32_t i = 0; i < 2; ++i) {
    auto* tile = static_cast<Tile*>(removed.At(0));
    removed.Remove(tile);
    tile->SetCycle(nullptr);
    tile->Replace();
  }
  if (currentPlayer->matches > 0) --currentPlayer->matches;
  layout->CountMatches();
  if (removed.Size() == 0) EnableUndo(false);
  return 1;
}

// In a timed game the player leaving the turn has the digits stopped and set back to a full turn
// before the next countdown starts, so one countdown runs at a time. A game for one keeps the same
// player. Undo is enabled here just for untimed games.
void TilematchTable::NextTurn() {
  if (IsTimed()) {
    currentPlayer->StopCountdown();
    currentPlayer->secondsLeft = matchTime;
    currentPlayer->ShowTime(false);
  }
  if (IsChallenge()) currentPlayer = currentPlayer == player1.get() ? player2.get() : player1.get();
  if (IsTimed()) {
    currentPlayer->secondsLeft = matchTime;
    currentPlayer->ShowTime(false);
    currentPlayer->StartCountdown();
  } else {
    EnableUndo(true);
  }
}

void TilematchTable::TimeTick() {
  // The countdown only counts while a game is played.
  if (mode != kPlay || currentPlayer == nullptr) return;
  // From 15 the fifteenth tick shows 0 and the sixteenth reaches -1, which ends the turn; 0 is
  // still time to play.
  --currentPlayer->secondsLeft;
  currentPlayer->ShowTime(true);
  if (currentPlayer->secondsLeft != -1) return;
  ClearSelection();
  layout->ClearShownPair();
  currentPlayer->ShowResult(false);
  currentPlayer->status = TilePlayer::kRanOut;
  PlaySound(mjart::kSoundTimeOut);
  TilePlayer* other = currentPlayer == player1.get() ? player2.get() : player1.get();
  // The turn passes unless the other player has also run out. CountMatch sets the status back to
  // kFound, so a game for two ends when both run out one after the other; alone, one time-out ends
  // it.
  if (IsChallenge() && other->status != TilePlayer::kRanOut) {
    NextTurn();
    return;
  }
  timeRanOut = 1;
  if (kivScript* script = GetRoomScript()) script->SetTicks(0);
}

// Redraws the shown tiles of all three lists: 1 is the placeholder, 2 the back, any other number
// the face. Hidden tiles stay hidden.
void TilematchTable::ShowAll(int32_t picture) {
  for (kivList* list :
       {static_cast<kivList*>(layout.get()), &removed, static_cast<kivList*>(pool.get())}) {
    for (int32_t i = 0; i < list->Size(); ++i) {
      auto* tile = static_cast<Tile*>(list->At(i));
      if (!tile->IsShown()) continue;
      if (picture == 1)
        tile->ShowPlaceholder(tile->GetPriority());
      else if (picture == 2)
        tile->ShowBack(tile->GetPriority());
      else
        tile->ShowFace(tile->GetPriority());
    }
  }
}

void TilematchTable::StopAnimations() {
  for (kivList* list :
       {static_cast<kivList*>(layout.get()), &removed, static_cast<kivList*>(pool.get())})
    for (int32_t i = 0; i < list->Size(); ++i) static_cast<Tile*>(list->At(i))->SetCycle(nullptr);
  player1->StopCountdown();
  player2->StopCountdown();
  if (kivScript* script = GetRoomScript()) script->SetChild(nullptr);
}

// --- The end -------------------------------------------------------------------------

void TilematchTable::GameOver() {
  mode = kGameOver;
  currentPlayer->StopCountdown();
  if (IsTimed())
    DebugPrint("Player One has %i matches in %i minutes, %i seconds.\n\n", player1->matches,
               player1->secondsUsed / 60, player1->secondsUsed % 60);
  else
    DebugPrint("Player One has %i matches.\n\n", player1->matches);
  DebugPrint("iNumUndos = %i and iNumFindMatches = %i.\n", player1->undos, player1->findMatches);
  if (IsChallenge())
    DebugPrint("Player Two has %i matches in %i minutes, %i seconds.\n", player2->matches,
               player2->secondsUsed / 60, player2->secondsUsed % 60);
  if (BoardRoom* room = CurrentBoardRoom(); room != nullptr && room->boardSave)
    room->boardSave->ForgetCurrentFile();
  RoomMJClassic* room = CurrentMJClassicRoom();
  if (AutoPlay()) {
    DebugPrint(">> Done with this game.  AutoPlay starting over.\n");
    result = kNoResult;
    if (room) room->Wake(RoomMJClassicScript::kDeal);
    return;
  }
  if (!playAgainDialog) playAgainDialog = std::make_unique<PlayAgainDialog>();
  if (gGame) gGame->EndWait();
  PlayAgainDialog& d = *playAgainDialog;
  d.Select(PlayAgainDialog::kSameLayoutShuffle);
  // The dialog object may be left from an earlier game, so all three choices are switched on
  // before some are ruled out.
  for (int32_t id = 0; id <= 2; ++id) d.EnableChoice(id, true);
  if (result == kNewGameAsked) {
    d.MarkDone();
    result = kNoResult;
    if (room) room->Wake(RoomMJClassicScript::kChooseLayout);
    return;
  }
  if (result == kCleared || result == kTimeUp || IsChallenge()) {
    d.EnableChoice(PlayAgainDialog::kShuffleRemaining, false);
    d.EnableChoice(PlayAgainDialog::kUndoLast, false);
  } else {
    // With one free tile left no shuffle can make a pair, as a match needs two.
    d.EnableChoice(PlayAgainDialog::kShuffleRemaining, layout->CountFreeTiles() != 1);
    d.EnableChoice(PlayAgainDialog::kUndoLast, true);
  }
  d.Center();
  d.ShowDialog();
  result = kNoResult;
}

void TilematchTable::RecordStatistics() {
  if (!IsChallenge()) {
    uint8_t* block = SeatBlock(player1.get());
    if (block == nullptr) return;
    const int32_t played = mjblock::I32(block, kSoloPlayedOffset);
    const double average = ReadDouble(block, kSoloAverageOffset);
    const double n = played < 0 ? 0 : played;
    mjblock::SetI32(block, kSoloPlayedOffset, played + 1);
    // A running mean: four games averaging 30 matches and a fifth with 36 give (4 * 30 + 36) / 5 =
    // 31.2. A negative stored count weighs as 0, which keeps the divisor at 1 or more.
    WriteDouble(block, kSoloAverageOffset, (n * average + player1->matches) / (n + 1));
    // Wins count up and losses down: a win after -3 gives 1, a loss after 5 gives -1, and another
    // loss -2.
    int32_t streak = mjblock::I32(block, kSoloStreakOffset);
    if (result == kCleared) {
      mjblock::AddI32(block, kSoloWonOffset, 1);
      streak = streak < 0 ? 1 : streak + 1;
    } else {
      streak = streak > 0 ? -1 : streak - 1;
    }
    mjblock::SetI32(block, kSoloStreakOffset, streak);
    player1->seat->SaveGameBlock();
    return;
  }
  for (TilePlayer* p : {player1.get(), player2.get()}) {
    uint8_t* block = SeatBlock(p);
    if (block == nullptr) continue;
    const TilePlayer* other = p == player1.get() ? player2.get() : player1.get();
    mjblock::AddI32(block, kChallengePlayedOffset, 1);
    if (p->matches > other->matches)
      mjblock::AddI32(block, kChallengeWonOffset, 1);
    if (p->matches == other->matches)
      mjblock::AddI32(block, kChallengeTiedOffset, 1);
    p->seat->SaveGameBlock();
  }
}

// --- Saved games ---------------------------------------------------------------------

void TilematchTable::SaveGameState() {
  ClearSelection();
  layout->ClearShownPair();
  mjstate::State s;
  s.timerOn = timerOn;
  s.facesDown = facesDown;
  s.gameType = gameType;
  s.tileSet = tileSet;
  s.matchTime = matchTime;
  s.currentPlayer = currentPlayer->GetNumber();
  // Keeps the value within the range that Check accepts; a value outside it would make the saved
  // game impossible to restore.
  s.secondsLeft = std::clamp(currentPlayer->secondsLeft, -1, matchTime);
  s.secondsUsed[0] = player1->secondsUsed;
  s.matches[0] = player1->matches;
  s.secondsUsed[1] = player2->secondsUsed;
  s.matches[1] = player2->matches;
  size_t k = 0;
  // Fills the next record. The three loops below must run in this order, table, removed, pool, or
  // Check refuses the block. Table tiles store their present cell, removed ones the home cell Undo
  // needs, and pool tiles keep 0, 0, 0.
  auto put = [&s, &k](int32_t kind, Tile* tile, bool home) {
    if (k >= s.tiles.size()) return;
    mjstate::TileRecord& r = s.tiles[k++];
    r.kind = kind;
    r.face = tile->GetFace();
    if (home)
      tile->GetHomeCell(r.x, r.y, r.z);
    else if (kind == mjstate::kOnTable)
      tile->GetCell(r.x, r.y, r.z);
  };
  for (int32_t i = 0; i < layout->Size(); ++i) put(mjstate::kOnTable, layout->TileOfList(i), false);
  for (int32_t i = 0; i < removed.Size(); ++i)
    put(mjstate::kRemoved, static_cast<Tile*>(removed.At(i)), true);
  for (int32_t i = 0; i < pool->Size(); ++i) put(mjstate::kInPool, pool->TileAt(i), false);
  s.layoutName = layoutName;
  std::copy(pool->DealtFaces(), pool->DealtFaces() + TileShuffler::kTiles, s.dealtFaces.begin());
  mjstate::Encode(s, state);
}

void TilematchTable::ApplyRecord(const mjstate::TileRecord& r) {
  // Works on the pool's front tile, so every path has to move it from there or the next record
  // would change the same tile again.
  Tile* tile = pool->TileAt(0);
  if (tile == nullptr) return;
  tile->SetFace(r.face);
  if (r.kind == mjstate::kOnTable) {
    if (layout->PlaceTile(tile, r.x, r.y, r.z, facesDown ? 0 : 1)) {
      pool->Remove(tile);
    } else {
      // A refused tile keeps its face: it goes to the back of the pool.
      pool->Remove(tile);
      pool->AddToEnd(tile);
    }
    return;
  }
  // A removed tile is given its layout and home cell although it is not on the table, so that Undo
  // can replace it.
  tile->SetGrid(layout.get());
  tile->SetHomeCell(r.x, r.y, r.z);
  pool->Remove(tile);
  // Records come newest pair first, so adding at the end rebuilds the order Undo expects.
  removed.AddToEnd(tile);
}

bool TilematchTable::RestoreGameState(int32_t withSeats) {
  mjstate::State s;
  // The whole block is judged before anything is touched: on false the running game is as it was.
  if (mjstate::Check(state, sizeof state) != mjstate::Problem::kNone ||
      !mjstate::Decode(state, sizeof state, s))
    return false;
  StopAnimations();
  // Written to player 1's block because LoadOptions, called below, takes the options from there.
  if (uint8_t* block = SeatBlock(player1.get())) {
    mjblock::SetI16(block, kGameTypeOffset, s.gameType);
    mjblock::SetI16(block, kMatchTimeOffset, s.matchTime);
    mjblock::SetI32(block, kTimerOffset, s.timerOn);
    mjblock::SetI32(block, kFaceDownOffset, s.facesDown);
    mjblock::SetI32(block, kTileSetOffset, s.tileSet);
    BlockWriter w(block, 512);
    w.Seek(kLayoutNameOffset);
    w.WriteText(s.layoutName.c_str(), 16);
  }
  // Set before the gather, which gives every tile in the pool this set.
  tileSet = s.tileSet;
  mode = kPlay;
  pool->GatherTiles(1);
  ClearSelection();
  layout->Clear();
  layout->ClearShownPair();
  layout->SetBusy(0);
  player1->Reset();
  player2->Reset();
  if (withSeats) {
    if (player1->seat) player1->seat->RestoreSeat(0, false);
    if (player2->seat) player2->seat->RestoreSeat(1, false);
  }
  // Judged after the seats are restored: with nobody in the second seat a saved game for two goes
  // on as a game for one.
  const bool alone = player2->seat && player2->seat->GetCharacterNumber() == kEmptyCharacter;
  if (alone) {
    if (uint8_t* block = SeatBlock(player1.get())) mjblock::SetI16(block, kGameTypeOffset, 1);
  }
  if (player1->seat) player1->seat->SaveGameBlock();
  LoadOptions();
  for (const mjstate::TileRecord& r : s.tiles) {
    // The kinds are in rising order, so the first pool record ends the table and removed ones.
    if (r.kind == mjstate::kInPool) break;
    ApplyRecord(r);
  }
  // The pool's tiles take the faces of the pool records, in order.
  int32_t next = 0;
  for (const mjstate::TileRecord& r : s.tiles) {
    if (r.kind != mjstate::kInPool) continue;
    if (Tile* tile = pool->TileAt(next++)) tile->SetFace(r.face);
  }
  std::copy(s.dealtFaces.begin(), s.dealtFaces.end(), pool->MutableDealtFaces());
  // A deal of fewer than 144 tiles may repeat faces, so the saved ones need not make a full set;
  // the next gather then gives out 0 to 143.
  if (!pool->HoldsEveryFace()) pool->RebuildFacesAtNextGather();
  player1->ShowPanel();
  if (IsChallenge()) player2->ShowPanel();
  selected = nullptr;
  removingFirst = removingSecond = nullptr;
  currentPlayer = s.currentPlayer == 2 && IsChallenge() ? player2.get() : player1.get();
  player1->secondsUsed = s.secondsUsed[0];
  player1->matches = s.matches[0];
  player2->secondsUsed = s.secondsUsed[1];
  player2->matches = s.matches[1];
  if (IsTimed()) {
    player1->ShowMatchesAtRest();
    if (IsChallenge()) player2->ShowMatchesAtRest();
  }
  MakeKeyButtons();
  noPairRemovedYet = removed.Size() == 0 ? 1 : 0;
  EnableUndo(layout->Size() > 0 && !IsTimed() && removed.Size() > 0);
  EnableFindMatch(!IsChallenge());
  if (RoomMJClassic* room = CurrentMJClassicRoom()) room->Wake(RoomMJClassicScript::kStart);
  return true;
}

void TilematchTable::WriteSavePlayers() {
  BoardRoom* room = CurrentBoardRoom();
  if (room == nullptr || !room->boardSave) return;
  room->boardSave->SetPlayerRecord(0, player1->seat.get());
  room->boardSave->SetPlayerRecord(1, player2->seat.get());
}

// --- Dialogs -------------------------------------------------------------------------

void TilematchTable::ShowScoreDialog(int32_t atGameEnd) {
  scoreDialog = std::make_unique<ZBScoreDialog>(atGameEnd);
  scoreDialog->Build(*this);
  scoreDialog->Center();
  scoreDialog->ShowContents();
}

int32_t TilematchTable::OpenLoadLayoutDialog() {
  // One dialog at a time: if it is there already, nothing new is made and the answer is still 1. A
  // failed Setup deletes it and gives 0.
  if (loadDialog) return 1;
  loadDialog = std::make_unique<LoadLayoutDialog>(mode == kLayoutMaker);
  if (!loadDialog->Setup(*this)) {
    loadDialog.reset();
    return 0;
  }
  loadDialog->Center();
  loadDialog->ShowDialog();
  return 1;
}

bool TilematchTable::HasDoneDialogs() const {
  return (scoreDialog && scoreDialog->IsDone()) || (loadDialog && loadDialog->IsDone()) ||
         (playAgainDialog && playAgainDialog->IsDone()) || (nameDialog && nameDialog->IsDone());
}

// A dialog goes only once it says it is done, so an open one stays. OpenLoadLayoutDialog depends
// on this, as it makes no new dialog while the old one exists.
void TilematchTable::DeleteDoneDialogs() {
  if (scoreDialog && scoreDialog->IsDone()) scoreDialog.reset();
  if (loadDialog && loadDialog->IsDone()) loadDialog.reset();
  if (playAgainDialog && playAgainDialog->IsDone()) playAgainDialog.reset();
  if (nameDialog && nameDialog->IsDone()) nameDialog.reset();
}
