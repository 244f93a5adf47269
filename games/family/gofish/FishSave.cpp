// Saving and restoring a Go Fish game: the player records of the file's
// header, the state block written from the table, and a checked block
// read back into the table and its pictures.
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "games/family/gofish/FishControls.h"
#include "games/family/gofish/FishGame.h"
#include "games/family/gofish/FishRecord.h"
#include "games/family/gofish/FishRoom.h"
#include "games/family/gofish/FishRules.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

using namespace fish;

void FishGame::WriteSavePlayers() {
  if (!room.boardSave) return;
  // Records go to seats 0 to playerCount - 1 only; kSeats bounds the loop should the count ever be
  // larger.
  for (int32_t s = 0; s < table.playerCount && s < kSeats; ++s)
    room.boardSave->SetPlayerRecord(s, Character(s));
}

void FishGame::SaveState() { FillBlock(table, stateBlock); }

bool FishGame::CheckSavedBlock(const uint8_t* bytes, size_t size) { return CheckBlock(bytes, size); }

void FishGame::WriteOptionsToProfile(const FishTable& from) {
  Game* g = TheGame();
  if (!g) return;
  uint8_t block[UserProfile::kGameBlockSize] = {};
  // The current block is read first because the writes below cover only part of it: the bytes they
  // skip, such as any between reservedOption and kFishCardsOffset, go back as they were.
  GetProfileGameBlock(kGameBlock, g->profile, block, sizeof block);
  BlockWriter w(block, sizeof block);
  w.WriteI16(from.playerCount);
  w.WriteU8(from.reservedOption);
  w.Seek(kFishCardsOffset);
  w.WriteI32(from.fishCards);
  w.WriteI32(from.alwaysShowBalloons);
  SetProfileGameBlock(kGameBlock, g->profile, block, sizeof block);
}

void FishGame::RestoreGame() {
  // A block that fails the check ends the restore here, before anything of the running game has
  // been touched.
  if (!CheckBlock(stateBlock, sizeof stateBlock)) return;
  // The running child script and the card motions are dropped before the table changes, so that no
  // half-finished animation goes on to act on the restored cards.
  if (kivScript* s = Script()) s->SetChild(nullptr);
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = Character(seat)) c->ResetToIdle();
  if (deck) deck->ForEach([](FishCard& c) { c.SetMotion(nullptr); });
  FishTable saved;
  ReadBlock(stateBlock, saved);
  // The saved options reach the profile before ApplyStateBlock, which calls LoadOptions on its
  // way.
  WriteOptionsToProfile(saved);
  ApplyStateBlock(stateBlock);
  for (int32_t seat = 0; seat < kSeats; ++seat)
    if (BoardCharacter* c = Character(seat)) c->RestoreSeat(seat, true);
  SyncCharacters();
}

void FishGame::ApplyStateBlock(const uint8_t* block) {
  StopAnimations();
  LoadOptions();
  FishTable saved;
  ReadBlock(block, saved);
  table.preGame = saved.preGame;
  table.reservedOption = saved.reservedOption;
  table.playerCount = saved.playerCount;
  table.fishCards = saved.fishCards;
  table.alwaysShowBalloons = saved.alwaysShowBalloons;
  // NewHand runs with the restored options and player count. The rest of the saved state is copied
  // after it, so that it replaces whatever the new hand set up.
  NewHand();
  table.dealer = saved.dealer;
  room.PlaceTurnMarker(Character(table.dealer));
  // A current seat outside the players keeps the dealer's turn.
  if (saved.currentPlayer < table.playerCount) table.currentPlayer = saved.currentPlayer;
  table.handNumber = saved.handNumber;
  table.deck = saved.deck;
  table.nextCard = saved.nextCard;
  table.rankMemory = saved.rankMemory;
  table.pond = saved.pond;
  table.turnState = saved.turnState;
  deck->ForEach([](FishCard& c) { c.Hide(); });
  // Priorities fall in deck order, from 104 for deck[0] to 53 for deck[51], the same numbering the
  // deal gives the cards.
  for (int32_t j = 0; j < kDeckSize; ++j)
    if (FishCard* card = CardOf(table.deck[static_cast<size_t>(j)])) card->SetPriority(104 - j);
  for (int32_t s = 0; s < kSeats; ++s) {
    FishSeat& seat = table.seats[s];
    seat.books = saved.seats[s].books;
    seat.handsWon = saved.seats[s].handsWon;
    seat.hand = saved.seats[s].hand;
    // The score shown is the books of this hand, not the hands won.
    Player(s).SetScore(seat.books);
  }
  for (Code c : table.pond)
    if (FishCard* card = CardOf(c)) {
      card->SetPosition(kPondX, kPondY);
      card->ShowBack();
    }
  for (kivView* v : pondViews)
    if (v) v->Show();
  // The layout comes after the loop over the seats because it has to find the restored hands in
  // the table.
  LayOutAll();
  // The game goes on with the person's ask; a game saved as he laid a
  // book down lays it down first.
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(saved.turnState == kPersonLaidBook ? FishRoom::kBookCheck : FishRoom::kTurnStart);
  s->SetTicks(0);
}
