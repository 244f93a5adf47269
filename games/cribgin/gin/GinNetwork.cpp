// The Gin table taken from a record (a saved game, or another machine's
// state on a resynchronisation) and the network side of the table: the
// seats of a network game, the settings of a match, the wait for the other
// machine's move, the record of the table sent with every move, and the
// computer character that takes a departed player's seat.
#include <algorithm>
#include <string>

#include "engine/DebugLog.h"
#include "engine/kiv/kivScript.h"
#include "games/cribgin/gin/GinCard.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinScoreSheet.h"
#include "games/cribgin/gin/RoomGin.h"
#include "games/tricks/TrickCardActor.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

namespace {

Game* Shell() { return TheGame(); }

}  // namespace

// --- Seats and machines ------------------------------------------------------------

int32_t GinGame::BottomSeat() const {
  const int32_t local = LocalNetworkPlayer();
  return local >= 0 && local < gin::kSeats ? local : kPersonSeat;
}

bool GinGame::IsBottom(int32_t seat) {
  const GinGame* game = TheGinGame();
  return game ? seat == game->BottomSeat() : seat == kPersonSeat;
}

bool GinGame::ComputerPlaysHere(int32_t seat) const {
  if (seat < 0 || seat >= gin::kSeats || !IsMyMoveFor(seat)) return false;
  return table.seats[seat].isComputer != 0 || (AutoPlays() && seat == BottomSeat());
}

int32_t GinGame::GetActingPlayer() const {
  // The match's settings come from the first machine still playing.
  if (awaitingSettings) return ActingPlayerFor(-1);
  return ActingPlayerFor(table.phase == gin::kBetweenHands ? table.dealer : table.current);
}

bool GinGame::IsLocalTurn() const {
  TableNetwork* net = TableNetworkSession();
  return !net || GetActingPlayer() == net->LocalPlayer();
}

void GinGame::MakeNetworkSeats() {
  TableNetwork* net = TableNetworkSession();
  if (!net) return;
  // The computer characters that take departed players' seats are shared
  // from the start.
  if (net->NextComputerIndex() < 0) net->SetNextComputerIndex(0);
  net->OpenChat(5, 5, 5);
  // Both seats are persons, this machine's at the bottom.
  const int32_t bottom = BottomSeat();
  for (int32_t seat = 0; seat < gin::kSeats; ++seat) {
    const std::string name = net->PlayerName(seat);
    const bool low = seat == bottom;
    auto* c = new BoardCharacter(low ? gin::kPersonX : gin::kComputerX,
                                 low ? gin::kPersonY : gin::kComputerY, 0, kPersonCharacter, 0,
                                 false, name.c_str());
    characters[static_cast<size_t>(seat)] = c;
    c->Show();
    // The seat's chat lines show in a balloon beside its character.
    net->PlaceChatBalloon(seat, low ? 320 : 240, low ? 280 : -25, 4);
  }
  SyncSeats();
  if (Game* shell = Shell()) net->SendPicture(shell->GetUserPicture());
}

void GinGame::SendOrAwaitSettings() {
  if (FirstPlayingHere()) {
    SendMessage(gin::SettingsMove(table.options.gameType));
    return;
  }
  // The first machine still playing sends the match's settings.
  Arm(gin::kStateNewMatch, -1);
  awaitingSettings = true;
  SetReady(1);
}

void GinGame::AwaitTurn(int32_t phase) {
  personTurn = false;
  drawAllowed = 0;
  if (phase == gin::kUpcardDiscard || phase == gin::kDiscard)
    Arm(phase == gin::kUpcardDiscard ? gin::kStateAfterFirstDiscard : gin::kStateAfterDiscard, -1);
  else
    Arm(phase == gin::kUpcard ? gin::kStateUpcardTaken : gin::kStateDiscardTurn, -1);
  SetReady(1);
}

int32_t GinGame::ApplyReceivedMove(const GinMove& move) {
  SetReady(0);
  if (move.Kind() == gin::kMoveSettings) awaitingSettings = false;
  return HandleMessage(move);
}

int32_t GinGame::MarkSeatReady(int32_t seat) {
  networkReady[static_cast<size_t>(seat == 1 ? 1 : 0)] = 1;
  return 0;
}

// --- Departures ----------------------------------------------------------------------

void GinGame::ReplaceWithComputer(int32_t seat, int32_t character) {
  BoardCharacter* c = Character(seat);
  if (!c) return;
  c->SetCharacter(character, 0);
  c->Show();
  table.seats[seat].isComputer = 1;
  table.seats[seat].skill = 2;
}

void GinGame::ResumeTurn() {
  // Whatever was awaited from the departed machine is now done here (a
  // match's fixed settings need no message).
  SetReady(0);
  busy = 0;
  if (awaitingSettings) {
    awaitingSettings = false;
    Arm(gin::kStateNewHand, 0);
    return;
  }
  switch (table.phase) {
    case gin::kBetweenHands:
      StopAnimations();
      Arm(gin::kStateNewHand, 0);
      return;
    case gin::kUpcard:
      Arm(gin::kStateUpcardTurn, 0);
      return;
    case gin::kUpcardDiscard:
      Arm(gin::kStateUpcardTaken, 0);
      return;
    case gin::kDraw:
      Arm(gin::kStateDrawTurn, 0);
      return;
    default:
      Arm(gin::kStateDiscardTurn, 0);
      return;
  }
}

void GinGame::SetUpWithoutCreator(int32_t) { ResumeTurn(); }

// --- Records -------------------------------------------------------------------------

void GinGame::FillState(uint8_t* record) const { gin::FillRecord(table, record); }

void GinGame::SetState(const uint8_t* record) {
  GinTableState t = table;
  if (!gin::ReadRecord(record, gin::kRecordSize, t)) {
    DebugPrint("GIN: a record that is not a table was refused\n");
    return;
  }
  // The record's rules are the sender's; this player's options stay his.
  t.options = table.options;
  t.knockLimit = gin::KnockLimitFor(t.options.gameType, t.upcardRank);
  const int32_t next = TakeTable(t);
  const GinMove pending = gin::RecordMove(record);
  if (pending.Kind() == gin::kMoveNone) {
    Arm(next, 0);
    return;
  }
  // The move's turn begins as it did on the sender's machine, then the
  // move is played.
  if (table.phase == gin::kBetweenHands) {
    Arm(gin::kStateNewHand, -1);
  } else {
    table.phase = std::clamp(table.phase, static_cast<int32_t>(gin::kUpcard),
                             static_cast<int32_t>(gin::kDiscard));
    AwaitTurn(table.phase);
  }
  ApplyReceivedMove(pending);
}

bool GinGame::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  return gin::CheckRecord(bytes, size);
}

void GinGame::SaveGameState() { gin::FillRecord(table, stateBlock); }

void GinGame::RestoreGameState() {
  GinTableState t = table;
  if (!gin::ReadRecord(stateBlock, sizeof stateBlock, t)) return;
  Arm(TakeTable(t), 0);
  // The saved game's rules become the user's options; the sorting stays his.
  if (!Shell()) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  GetProfileGameBlock(gin::kGameBlock, Shell()->profile, block, sizeof block);
  block[0] = static_cast<uint8_t>(table.options.gameType);
  block[2] = static_cast<uint8_t>(table.options.matchKind);
  block[3] = static_cast<uint8_t>(table.options.matchGames);
  BlockWriter w(block, sizeof block);
  w.Seek(4);
  w.WriteI32(table.options.matchPoints);
  SetProfileGameBlock(gin::kGameBlock, Shell()->profile, block, sizeof block);
}

int32_t GinGame::TakeTable(const GinTableState& t) {
  StopAnimations();
  if (scoreDialog) scoreDialog->Dispose();
  scoreDialog = nullptr;
  table = t;
  // A saved game seats its players again; a network table keeps its own.
  if (!IsNetworkGame())
    for (int32_t i = 0; i < gin::kSeats; ++i)
      if (BoardCharacter* c = Character(i)) c->RestoreSeat(i, true);
  SyncSeats();
  ReadOptions();
  table.options.gameType = t.options.gameType;
  table.options.matchKind = t.options.matchKind;
  table.options.matchGames = t.options.matchGames;
  table.options.matchPoints = t.options.matchPoints;
  table.knockLimit = gin::KnockLimitFor(table.options.gameType, table.upcardRank);
  if (deck) {
    deck->HideAll();
    if (table.deck.Size() == gin::kDeckSize) deck->Recode(table.deck);
  }
  knockDeclared = pendingKnock = personTookDiscard = handScored = spread = personTurn = false;
  dealt = true;
  drawAllowed = 0;
  knockButton->Disable();
  passButton->Disable();
  pendingDiscard = Card();
  lastResult = gin::HandResult();
  LayOutHand(0);
  LayOutHand(1);
  HideTable(false);
  stock->ShowCount(table.StockCount());
  LayOutDiscardPile();
  knockButton->Show();
  passButton->Show();
  // The turn the record stands at begins again; a hand whose discard has
  // landed goes on after it.
  const bool discarded = table.Current().hand.Size() == gin::kHandSize;
  switch (table.phase) {
    case gin::kUpcard:
      return gin::kStateUpcardTurn;
    case gin::kUpcardDiscard:
      return discarded ? gin::kStateAfterFirstDiscard : gin::kStateUpcardTaken;
    case gin::kDraw:
      return gin::kStateDrawTurn;
    case gin::kDiscard:
      return discarded ? gin::kStateAfterDiscard : gin::kStateDiscardTurn;
    default:
      return gin::kStateNewHand;
  }
}
