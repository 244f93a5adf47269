/*
 * Gives PileGame the rules of a four-column discard game. What the framework takes for the waste
 * pile is here the next column in turn, so four stock cards land one on each. The end and win
 * tests look at the stock first, then at the columns.
 */
#include "solitaire/games/AcesUp.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kAce = 14;  // aces rank high in this game

}  // namespace

AcesUp::AcesUp() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void AcesUp::ReadOptions() {
  LoadOptionByte();
  drawCount = kDrawCount;
  stockSize = kStockSize;
  noWastePile = OptionBit(0);
}

SolHand* AcesUp::GetWastePile() {
  // Asking moves the turn on, 0, 1, 2, 3 and back to 0, so an extra call would shift the next card
  // by a column.
  SolHand* column = GetPile(wasteTurn);
  wasteTurn = (wasteTurn + 1) % kColumns;
  return column;
}

int32_t AcesUp::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kColumns - 1 ? 1 : 0;
}

int32_t AcesUp::GetNextDealPile(int32_t index) { return (index + 1) % kColumns; }

void AcesUp::AfterDeal() { ShowStockAndStartClock(); }

void AcesUp::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  ApplyOptionsToPiles();
}

int32_t AcesUp::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  if (!noWastePile && PileSize(kWaste) < kWasteSize) return 1;
  bool empty = false, deep = false;
  for (int32_t i = 0; i < kColumns; ++i) {
    empty = empty || PileSize(i) == 0;
    deep = deep || PileSize(i) > 1;
  }
  // Moving a column's only card into a gap gains nothing, so a gap counts only beside a deeper
  // column.
  if (empty && deep) return 1;
  for (int32_t i = 0; i < kColumns; ++i) {
    for (int32_t j = i + 1; j < kColumns; ++j) {
      SolCard* a = TopOf(i);
      SolCard* b = TopOf(j);
      // Of two tops in one suit, the lower can be discarded.
      if (IsSameSuit(a, b)) return 1;
    }
  }
  return 0;
}

void AcesUp::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // A game under way keeps its options.
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyOptionsToPiles();
  if (stock != nullptr) stock->SetDrawCount(kDrawCount);
}

int32_t AcesUp::IsWon() {
  if (stock != nullptr && stock->GetCount() > 0) return 0;
  for (int32_t i = 0; i < kColumns; ++i) {
    SolCard* top = TopOf(i);
    if (PileSize(i) != 1 || top == nullptr || top->GetRank() != kAce) return 0;
  }
  return 1;
}

int32_t AcesUp::GetScore() {
  if (IsUnplayed()) return 0;
  return foundationCount + (IsWon() ? kColumns : 0);
}
