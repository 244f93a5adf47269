// Saving and restoring an Old Maid game: the player records of the file's
// header, the state block written from the table, and a checked block read
// back into the table and its pictures.
#include "engine/DebugLog.h"
#include "engine/kiv/kivScript.h"
#include "games/family/oldmaid/OldMaidRecord.h"
#include "games/family/oldmaid/OldMaidRules.h"
#include "games/family/oldmaid/OldMaidTable.h"
#include "games/family/oldmaid/RoomOldMaid.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

using namespace oldmaid;

void OldMaidTable::WriteSavePlayers() {
  if (!room.boardSave) return;
  for (int32_t s = 0; s < kSeats; ++s) room.boardSave->SetPlayerRecord(s, Character(s));
}

void OldMaidTable::FillStateBlock() { FillBlock(table, stateBlock); }

bool OldMaidTable::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  return CheckBlock(bytes, size);
}

// Checks the block again before touching anything, so a bad block leaves the table as it was.
// Animations, standings and the old hand go first, then the saved values come in, and the script's
// next state is chosen last, from the restored phase and seats.
void OldMaidTable::ApplyStateBlock() {
  if (!CheckBlock(stateBlock, sizeof stateBlock)) return;
  StopAnimations();
  CloseStandings();
  NewHand();
  OldMaidTableState saved;
  ReadBlock(stateBlock, saved);
  table.phase = saved.phase;
  table.deckType = saved.deckType;
  table.hints = saved.hints;
  MakeDeck();
  table.current = saved.current;
  table.dealer = saved.dealer;
  table.finished = saved.finished;
  table.deck = saved.deck;
  table.nextCard = saved.nextCard;
  table.queensDiscarded = saved.queensDiscarded;
  // The saved loser is not taken over: at -1, standings opened now carry the plain title.
  table.loser = -1;
  if (Game* g = TheGame()) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    // The block is read before it is written, so what it holds beyond the deck type and the hints
    // goes back unchanged.
    GetProfileGameBlock(kGameBlock, g->profile, block, sizeof block);
    BlockWriter w(block, sizeof block);
    w.WriteI32(table.deckType);
    w.WriteI32(table.hints);
    SetProfileGameBlock(kGameBlock, g->profile, block, sizeof block);
    if (BoardCharacter* c = Character(0)) c->SaveGameBlock();
  }
  for (int32_t s = 0; s < kSeats; ++s) {
    if (BoardCharacter* c = Character(s)) c->RestoreSeat(s, true);
    OldMaidSeat& seat = table.seats[s];
    seat = saved.seats[s];
    seat.noPairYet = 0;
    Player(s).ShowLossMarkers(seat.losses);
    LayOut(s);
  }
  if (hintSwitch) hintSwitch->SetCel(table.hints ? 0 : 1);
  kivScript* s = Script();
  if (!s || table.phase == kDealing) return;
  room.PlaceTurnMarker(nullptr);
  if (table.phase == kFirstPairs) {
    s->SetNextState(RoomOldMaid::kRemovePairs);
    s->SetTicks(0);
    return;
  }
  room.SetTurnCharacter(Character(table.current));
  OldMaidSeat& p = table.seats[table.current];
  p.removedPair = 0;
  room.EnableSaveMenu(1);
  const bool neighbourHasCards = !table.seats[Neighbour(table.current)].hand.empty();
  // No ticks are set on this path, so the script waits to be woken; the paths that can go on at
  // once set 0.
  if (p.mayPick && neighbourHasCards) {
    s->SetNextState(RoomOldMaid::kPicked);
    return;
  }
  // The right to pick is given up when the neighbour's hand is empty, and the turn goes straight
  // to the check for the end of the hand.
  if (p.mayPick) {
    p.mayPick = 0;
    DebugPrint("No card for human to pick.  Passing...\n");
    s->SetNextState(RoomOldMaid::kCheckOver);
  } else if (HasPair(p.hand)) {
    // No pick is due, but the hand still holds a pair: pair mode goes on and the script waits here
    // too.
    pairMode = 1;
    UpdateHinted();
    s->SetNextState(RoomOldMaid::kPicked);
    return;
  } else {
    s->SetNextState(RoomOldMaid::kCheckOver);
  }
  s->SetTicks(0);
}
