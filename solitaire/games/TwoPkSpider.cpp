#include "solitaire/games/TwoPkSpider.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kColumnX = 60;
constexpr int32_t kColumnStep = 57;
constexpr int32_t kColumnY = 19;
constexpr int32_t kLongColumns = 4;  // columns 0-3 get five cards face down
constexpr int32_t kLastLongColumn = 3;

// The stock's rotating column and the count of undone taken-off cards;
// a new game keeps both.
int32_t gStockColumn = 0;
int32_t gMarkedUndone = 0;

PileRow ColumnRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kTableau;
  row.x = kColumnX + kColumnStep * index;
  row.y = kColumnY;
  row.fan = 0;
  row.spread = 1;
  row.capacity = TwoPkSpider::kColumnCapacity;
  row.buildRule = SolHand::kBuildDown;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunWholeSequence;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.dealtDown = index < kLongColumns ? 5 : 4;
  row.dealtUp = 1;
  row.outline = 1;
  return row;
}

}  // namespace

// --- TwoPkSpiderHand ---------------------------------------------------------------

void TwoPkSpiderHand::Layout(int32_t index) {
  if (index < 0 || index >= TwoPkSpider::kColumns) return;
  ApplyPileRow(*this, index, ColumnRow(index));
}

// --- TwoPkSpider -------------------------------------------------------------------

TwoPkSpider::TwoPkSpider() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

int32_t TwoPkSpider::StockColumn() { return gStockColumn; }

int32_t TwoPkSpider::MarkedUndone() { return gMarkedUndone; }

void TwoPkSpider::ReadOptions() {
  drawCount = kColumns;
  stockSize = kStockSize;
}

void TwoPkSpider::BuildPiles() {
  BuildOwnPiles<TwoPkSpiderHand>(kColumns);
}

SolHand* TwoPkSpider::GetWastePile() {
  // A column of 25 would pass its capacity (and its 25 saved slots): the
  // click's first card is offered to it, which the stock's deal refuses.
  // A click deals ten cards, one per ask, so the rotation stands at 0
  // before every click.
  if (gStockColumn == 0) {
    for (int32_t i = 0; i < GetPileCount(); ++i) {
      if (GetPile(i)->Size() >= kColumnCapacity) return GetPile(i);
    }
  }
  SolHand* column = GetPile(gStockColumn);
  gStockColumn = (gStockColumn + 1) % kColumns;
  return column;
}

int32_t TwoPkSpider::IsDealDone(SolHand*) {
  SolHand* last = GetPile(kLastLongColumn);
  SolHand* next = GetPile(kLastLongColumn + 1);
  return last != nullptr && next != nullptr && last->Size() == 6 && next->Size() == 5;
}

int32_t TwoPkSpider::GetNextDealPile(int32_t index) { return (index + 1) % kColumns; }

void TwoPkSpider::AfterDeal() { ShowStockAndStartClock(); }

// --- Completed columns ---------------------------------------------------------------

bool TwoPkSpider::IsCompleteColumn(int32_t column) const {
  SolHand* pile = GetPile(column);
  if (pile == nullptr || pile->Size() != kSuitRun) return false;
  for (int32_t j = 0; j < kSuitRun; ++j) {
    SolCard* card = pile->CardAt(j);
    if (!card->IsFaceUp() || card->GetRank() != kSuitRun - j) return false;
  }
  return true;
}

void TwoPkSpider::TakeOff(SolHand& column) {
  for (int32_t n = 0; n < kSuitRun; ++n) {
    SolCard* card = column.GetTopCard();
    if (card == nullptr) break;
    // Each card keeps its own move number and the mark the undo follows.
    spiderMove = 1;
    card->PushHistory();
    spiderMove = 0;
    column.RemoveCard(card);
    card->Hide();
    card->SetPile(nullptr);
  }
  foundationCount += kSuitRun;
}

void TwoPkSpider::TakeOffCompletedColumns() {
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    if (IsCompleteColumn(c)) TakeOff(*GetPile(c));
  }
}

int32_t TwoPkSpider::IsWon() {
  TakeOffCompletedColumns();
  if (GetPileCount() < kColumns) return 0;
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    if (GetPile(c)->Size() != 0) return 0;
  }
  return 1;
}

// --- Score and the end test ------------------------------------------------------------

int32_t TwoPkSpider::GetScore() {
  if (IsUnplayed()) return 0;
  int32_t total = foundationCount;
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    SolHand* pile = GetPile(c);
    if (pile->Size() < 2) continue;
    int32_t first = 0;
    while (first < pile->Size() && !pile->CardAt(first)->IsFaceUp()) ++first;
    bool inChain = false;
    for (int32_t j = first + 1; j < pile->Size(); ++j) {
      SolCard* card = pile->CardAt(j);
      if (card->IsFaceUp() && card->GetRank() + 1 == pile->CardAt(j - 1)->GetRank()) {
        total += inChain ? 1 : 2;
        inChain = true;
      } else {
        inChain = false;
      }
    }
  }
  return total;
}

// Some card of `from` starts a movable run whose first card goes on the top
// of `to` without passing its capacity.
bool TwoPkSpider::RunFitsOn(SolHand& to, SolHand& from) const {
  SolCard* top = to.GetTopCard();
  for (int32_t k = 0; k < from.Size(); ++k) {
    SolCard* card = from.CardAt(from.Size() - 1 - k);
    if (!card->IsFaceUp() || to.Size() + k >= kColumnCapacity) continue;
    if (!from.IsRankDown(top, card)) continue;
    if (k == 0 || from.IsMovableRun(card)) return true;
  }
  return false;
}

int32_t TwoPkSpider::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  for (int32_t t = 0; t < GetPileCount(); ++t) {
    SolHand& to = *GetPile(t);
    // An empty column takes anything; a completed column is about to be
    // taken off, which empties it.
    if (to.Size() == 0 || IsCompleteColumn(t)) return 1;
    for (int32_t s = 0; s < GetPileCount(); ++s) {
      SolHand& from = *GetPile(s);
      if (s != t && from.Size() > 0 && RunFitsOn(to, from)) return 1;
    }
  }
  return 0;
}

// --- Undo ------------------------------------------------------------------------------

void TwoPkSpider::UndoMove() {
  if (deck == nullptr) return;
  undoing = 1;
  undoAgain = 0;
  if (deck->moveCounter != 0) {
    const int32_t move = deck->moveCounter - 1;
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->SolCardAt(i);
      if (card == nullptr || !card->History().HasEntry() || card->History().Newest().move != move)
        continue;
      if (card->History().Newest().spiderRun) ++gMarkedUndone;
      card->UndoStep();
    }
  }
  if (stock != nullptr) stock->UpdateImage();
  if (--deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableMenuItem(kUndoCommand, 0);
  }
  if (undoAgain) UndoMove();
  // The next card of a column that was taken off goes back too.
  for (int32_t i = 0; i < deck->Size() && deck->moveCounter > 0; ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card == nullptr || !card->History().HasEntry()) continue;
    const SolHistoryEntry& entry = card->History().Newest();
    if (entry.move == deck->moveCounter - 1 && entry.spiderRun) UndoMove();
  }
  const int32_t marked = gMarkedUndone--;
  if (marked == 1) {
    // The whole column is back: the move that completed it goes too.
    gMarkedUndone = 0;
    UndoMove();
    foundationCount -= kSuitRun;
  }
  if (gMarkedUndone < 0) gMarkedUndone = 0;
  undoing = 0;
}
