/*
 * Keeps the piles, the option byte and the save record that the table-driven games share.
 * BuildPiles makes the piles on its first call and afterwards only empties them, then lays the
 * option changes over them, so the option byte has to be loaded first. Undo works in rounds on the
 * deck's move counter: while a round's cards step back, undoAgain may be set to have the move
 * before undone as well.
 */
#include "solitaire/games/TableGame.h"

#include "engine/DebugLog.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"
#include "solitaire/TableHand.h"

namespace {}  // namespace

TableGame::TableGame(int32_t number, int32_t recordSize, int32_t numberByte)
    : Solitaire_Game(number),
      record(static_cast<size_t>(recordSize), 0),
      gameNumberByte(numberByte) {}

TableGame::~TableGame() {
  if (resetButton != nullptr) resetButton->Hide();
  DeleteOwned(resetButton);
  ClearPiles();
}

void TableGame::BuildPiles() {
  if (GetPileCount() == 0) {
    const int32_t count = PileCountOf(-1);
    for (int32_t i = 0; i < count; ++i) {
      std::unique_ptr<SolHand> pile = MakeTablePile(gameNumber);
      if (pile == nullptr) break;
      pile->Layout(i);
      AddPile(std::move(pile));
    }
  }
  // Runs for piles just made as well, so a first deal and a later one start from the same state.
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand* pile = GetPile(i);
    pile->Empty();
    pile->ResetForDeal();
    pile->baseRank = 0;
    if (pile->GetStackView() != nullptr) pile->GetStackView()->Hide();
  }
  ApplyOptionsToPiles();
}

int32_t TableGame::GetSavedGameNumber() {
  // A negative offset turns into a huge size_t, so the one bounds test covers both ends and yields
  // 0.
  const auto at = static_cast<size_t>(gameNumberByte);
  return at < record.size() ? record[at] : 0;
}

// With an option byte of 0x05, options 0 and 2 give 1 and the others 0.
int32_t TableGame::GetOption(int32_t which) {
  if (which < 0 || which > 7) return 0;
  return static_cast<int32_t>((optionByte >> which) & 1u);
}

uint8_t* TableGame::GetSaveRecord() { return record.data(); }

int32_t TableGame::GetSaveRecordSize() { return static_cast<int32_t>(record.size()); }

void TableGame::LoadOptionByte() { optionByte = (ReadOptionWord() >> 24) & 0xFFu; }

bool TableGame::RestoreFramework() {
  const SolSaveRecord::Error error = SolSaveRecord::CheckFor(*this, record.data(), record.size());
  if (error != SolSaveRecord::Error::kNone) {
    DebugPrint("Solitaire %d: saved record not restored: %s\n", gameNumber,
               SolSaveRecord::ErrorText(error));
    return false;
  }
  Solitaire_Game::ReadSaveRecord();
  return true;
}

void TableGame::ApplyOptionsToPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i)
    ApplyPileOptions(*GetPile(i), gameNumber, optionByte);
}

int32_t TableGame::PileSize(int32_t index) const {
  SolHand* pile = GetPile(index);
  return pile != nullptr ? pile->Size() : 0;
}

SolCard* TableGame::TopOf(int32_t index) const {
  SolHand* pile = GetPile(index);
  return pile != nullptr ? pile->GetTopCard() : nullptr;
}

int32_t TableGame::FirstAccepting(SolCard* card, int32_t first, int32_t last) const {
  if (card == nullptr) return -1;
  for (int32_t i = first; i <= last; ++i) {
    SolHand* pile = GetPile(i);
    if (pile != nullptr && pile != card->GetPile() && pile->CanAccept(card)) return i;
  }
  return -1;
}

void TableGame::UndoBackwards() {
  if (!solgame::HasUndo(gameNumber) || deck == nullptr) return;
  undoing = 1;
  do {
    // Cleared in each round, so only a request made while this round's cards step back repeats the
    // loop.
    undoAgain = 0;
    if (deck->moveCounter > 0) {
      // Moves are numbered from 0: with a counter of 5 the newest move is 4, and just the cards
      // whose newest history entry carries 4 step back.
      const int32_t move = deck->moveCounter - 1;
      for (int32_t i = deck->Size() - 1; i >= 0; --i) {
        SolCard* card = deck->SolCardAt(i);
        if (card != nullptr && card->History().Newest().move == move) card->UndoStep();
      }
    }
    if (stock != nullptr) stock->UpdateImage();
    if (--deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
  } while (undoAgain && deck->moveCounter > 0);
  undoing = 0;
}

void TableGame::DealToReserve(int32_t index, int32_t cards) {
  SolHand* reserve = GetPile(index);
  if (reserve == nullptr || deck == nullptr) return;
  dealing = 1;
  for (int32_t i = 0; i < cards; ++i) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    // A deck that runs out ends the deal early; the cards already dealt stay on the reserve.
    if (card == nullptr) break;
    card->Hide();
    card->SetPosition(reserve->GetNextX(), reserve->GetNextY());
    reserve->AddCard(card);
  }
  dealing = 0;
  if (SolCard* top = reserve->GetTopCard()) top->ShowFace();
  reserve->UpdateStackImage(-1);
}

void TableGame::UndoRefillToo(SolCard* card) {
  // Has to run while the card still lies on the column and its newest entry still names the pile
  // it came from. Each call overwrites undoAgain, so the last one in a round decides.
  SolHand* on = card != nullptr ? card->GetPile() : nullptr;
  SolHand* back = card != nullptr ? GetPile(card->History().Newest().pile) : nullptr;
  undoAgain = back != nullptr && back->GetKind() == SolHand::kReserve && on != nullptr &&
                      on->GetKind() == SolHand::kTableau && on->Size() == 1
                  ? 1
                  : 0;
}

void TableGame::PlaceResetButton() { PlaceStockResetButton(resetButton, gameNumber); }
