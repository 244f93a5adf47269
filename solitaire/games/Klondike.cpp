/*
 * Deals the columns, turns the stock, tests whether any move is left and takes moves back. The
 * single option sets drawCount, which also decides whether an emptied stock offers the reset
 * button. Undo rests on numbered moves: each card's history names the move that last changed it,
 * and deck->moveCounter is one past the newest, so every card carrying that number steps back
 * together.
 */
#include "solitaire/games/Klondike.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kLastColumn = Klondike::kColumns - 1;

}  // namespace

Klondike::Klondike() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Klondike::ReadOptions() {
  flipOneNoResets = OptionBit(0);
  drawCount = flipOneNoResets ? 1 : 3;
  // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24.
  stockSize = kStockSize;
}

void Klondike::BuildPiles() {
  BuildTablePiles(0);
  PlaceResetButton();
}

void Klondike::AfterSetUp() { EnableMenuItem(kUndoCommand, 0); }

SolHand* Klondike::GetWastePile() { return GetPile(kWaste); }

int32_t Klondike::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastColumn &&
         pile->Size() == pile->GetFaceDownDeal() + 1;
}

int32_t Klondike::GetNextDealPile(int32_t index) {
  if (index < kLastColumn) return index + 1;
  // After the k-th card on the last column the next round starts at column k.
  SolHand* last = GetPile(kLastColumn);
  // After the first round the last column holds one card, so the second starts at column 1; column
  // 0 already has its only card.
  return last != nullptr ? last->Size() : kLastColumn;
}

void Klondike::AfterDeal() { ShowStockAndStartClock(); }

void Klondike::ReadSaveRecord() {
  Solitaire_Game::ReadSaveRecord();
  // The button follows from the restored stock and waste, so it is settled after them.
  if (stock != nullptr && stock->GetCount() == 0) StockEmptied();
}

int32_t Klondike::IsWon() { return IsWonOneDeck(); }

// --- The end test ----------------------------------------------------------------

int32_t Klondike::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  SolHand* waste = GetWastePile();
  if (waste == nullptr) return 0;
  // A redeal would bring another card to the top.
  if (!flipOneNoResets && waste->Size() >= 2) return 1;
  return WasteMoves() || TableauMoves() ? 1 : 0;
}

bool Klondike::WasteMoves() {
  // HasLegalMove has already checked that the waste pile exists.
  SolCard* top = GetWastePile()->GetTopCard();
  if (top == nullptr) return false;
  if (FindFoundationFor(top) >= 0) return true;
  for (int32_t i = 0; i < kColumns; ++i) {
    if (GetPile(i)->CanAccept(top)) return true;
  }
  return false;
}

bool Klondike::TableauMoves() {
  for (int32_t t = 0; t < kColumns; ++t) {
    SolHand& to = *GetPile(t);
    SolCard* top = to.GetTopCard();
    // An empty column is no target here; ColumnMoves deals with it when it comes up as the other
    // column.
    if (top == nullptr) continue;
    if (FindFoundationFor(top) >= 0) return true;
    for (int32_t u = 0; u < kColumns; ++u) {
      if (u != t && ColumnMoves(to, *GetPile(u))) return true;
    }
  }
  return false;
}

// A run of `from` (or, into an empty column, the King on top of `to`) can
// move between the two columns.
bool Klondike::ColumnMoves(SolHand& to, SolHand& from) {
  // The caller makes sure that `to` has a top card.
  SolCard* top = to.GetTopCard();
  if (from.Size() == 0) return top->GetRank() == 13;
  for (int32_t i = 0; i < from.Size(); ++i) {
    SolCard* card = from.CardAt(i);
    if (!card->IsFaceUp() || !to.FitsBuildingRule(top, card)) continue;
    const int32_t moved = from.Size() - i;
    // With 8 cards in `from` and i = 5, three cards move; a column of 22 takes them (25), one of
    // 23 does not (26).
    if (from.IsMovableRun(card) && moved + to.Size() < kColumnLimit) return true;
  }
  return false;
}

// --- Undo --------------------------------------------------------------------------

void Klondike::UndoMove() {
  if (deck == nullptr) return;
  undoing = 1;
  do {
    // Cleared before each step, so the loop repeats only if the step just taken sets it.
    undoAgain = 0;
    if (deck->moveCounter > 0) UndoLastMove(deck->moveCounter - 1);
    if (stock != nullptr) stock->UpdateImage();
    if (--deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
  } while (undoAgain && deck->moveCounter > 0);
  undoing = 0;
}

void Klondike::UndoLastMove(int32_t move) {
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    // A moved run has several cards with the same move number, so the search goes on after the
    // first match.
    if (card == nullptr || card->History().Newest().move != move) continue;
    // A card that came from the waste and now lies on no pile went back to the stock.
    if (card->History().Newest().pile == kWaste && card->GetPile() == nullptr) {
      // A redeal: the waste is rebuilt from the last card of the deck to
      // the first, which restores its old order.
      for (int32_t j = deck->Size() - 1; j >= 0; --j) {
        SolCard* back = deck->SolCardAt(j);
        if (back != nullptr && back->History().Newest().move == move) back->UndoStep();
      }
      return;
    }
    card->UndoStep();
  }
}

// --- Settings and the stock ------------------------------------------------------------

void Klondike::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // Once play has begun, a changed option no longer alters the draw count.
  if (!IsUnplayed()) return;
  ReadOptions();
  if (stock != nullptr) stock->SetDrawCount(drawCount);
}

void Klondike::StockEmptied() {
  SolHand* waste = GetWastePile();
  // With an empty waste there would be nothing to turn over.
  if (drawCount == 3 && waste != nullptr && waste->Size() > 0) ShowResetButton(true);
}

void Klondike::StockRefilled() {
  ShowResetButton(false);
}
