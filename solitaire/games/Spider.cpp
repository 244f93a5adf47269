/*
 * Runs a one-deck game of seven columns, from the deal to the end test and undo. The stock's cards
 * find their column through GetWastePile, which moves a turn shared by the whole program on by one
 * column per call. HasLegalMove and IsWon both take completed columns off before they judge the
 * table, so asking either question can change it. Cards taken off belong to no pile afterwards:
 * foundationCount keeps their points, and UndoNested finds them again by the mark in their history
 * entries.
 */
#include "solitaire/games/Spider.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kColumnXs[] = {129, 192, 255, 318, 381, 445, 508};
constexpr int32_t kColumnY = 19;
constexpr int32_t kKing = 13;
constexpr int32_t kDrawCount = 7;

// The column the stock dealt to last; it lasts for the whole run of the
// program, so the turn goes on where the last game left it.
int32_t gLastWasteColumn = Spider::kLastColumn;

}  // namespace

void SpiderHand::Layout(int32_t index) {
  if (index < 0 || index >= Spider::kColumns) return;
  PileRow row;
  row.kind = kTableau;
  row.x = kColumnXs[index];
  row.y = kColumnY;
  row.fan = 0;
  row.spread = 1;
  row.capacity = Spider::kColumnLimit;
  row.buildRule = kBuildDown;
  row.emptyRule = kEmptyAny;
  row.runRule = kRunWholeSequence;
  row.leaveRule = kLeaveAnywhere;
  // SetDealCounts replaces these two counts once the columns exist, because they depend on the
  // option.
  row.dealtDown = 2;
  row.dealtUp = 1;
  row.outline = 1;
  ApplyPileRow(*this, index, row);
}

Spider::Spider() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Spider::ReadOptions() {
  smallStock = OptionBit(0);
  // Both splits use the full 52 cards: 7 x 4 + 24 with the small stock, 7 x 3 + 31 without it.
  stockSize = smallStock ? kSmallStockSize : kStockSize;
  drawCount = kDrawCount;
}

void Spider::SetDealCounts() {
  for (int32_t c = 0; c < GetPileCount(); ++c) GetPile(c)->SetDealCounts(smallStock ? 3 : 2, 1);
}

void Spider::BuildPiles() {
  BuildOwnPiles<SpiderHand>(kColumns);
  SetDealCounts();
}

int32_t Spider::NextWasteColumn() {
  return gLastWasteColumn >= kLastColumn ? 0 : gLastWasteColumn + 1;
}

// Moves the turn before answering, so a second call names another column; NextWasteColumn looks
// ahead without moving it. Starting after column 6, 31 cards make four rounds of seven and three
// cards more, which leaves the turn on column 2.
SolHand* Spider::GetWastePile() {
  gLastWasteColumn = NextWasteColumn();
  return GetPile(gLastWasteColumn);
}

// The deal runs through columns 0 to 6 and round again, so the last column is the last to reach
// its full count.
int32_t Spider::IsDealDone(SolHand* pile) {
  SolHand* last = GetPile(kLastColumn);
  return pile != nullptr && last != nullptr && last->Size() == (smallStock ? 4 : 3);
}

int32_t Spider::GetNextDealPile(int32_t index) { return index >= kLastColumn ? 0 : index + 1; }

void Spider::AfterDeal() { ShowStockAndStartClock(); }

// --- Completed columns and the score --------------------------------------------

bool Spider::IsCompleted(const SolHand& column) const {
  // The exact size keeps a King-to-Ace run that lies on other cards on the table. Suits are not
  // compared.
  if (column.Size() != kSuitRun) return false;
  for (int32_t k = 0; k < kSuitRun; ++k) {
    SolCard* card = column.CardAt(k);
    if (!card->IsFaceUp() || card->GetRank() != kKing - k) return false;
  }
  return true;
}

int32_t Spider::TakeOffCompletedColumns() {
  int32_t taken = 0;
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    SolHand* column = GetPile(c);
    if (!IsCompleted(*column)) continue;
    // Card by card from the top, each its own marked move, so that undo
    // puts them all back together.
    while (column->Size() > 0) {
      SolCard* card = column->GetTopCard();
      // The mark must be set while PushHistory makes the entry, and the entry is made while the
      // card still lies in its column.
      spiderMove = 1;
      card->PushHistory();
      spiderMove = 0;
      column->RemoveCard(card);
      card->Hide();
      card->SetPile(nullptr);
    }
    foundationCount += kSuitRun;
    ++taken;
  }
  return taken;
}

int32_t Spider::IsWon() {
  TakeOffCompletedColumns();
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    if (GetPile(c)->Size() > 0) return 0;
  }
  return 1;
}

int32_t Spider::GetScore() {
  if (IsUnplayed()) return 0;
  int32_t score = foundationCount;
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    const SolHand& column = *GetPile(c);
    if (column.Size() <= 1) continue;
    int32_t first = 0;
    while (first < column.Size() && !column.CardAt(first)->IsFaceUp()) ++first;
    bool inRun = false;
    for (int32_t j = first + 1; j < column.Size(); ++j) {
      SolCard* card = column.CardAt(j);
      if (card->IsFaceUp() && card->GetRank() == column.CardAt(j - 1)->GetRank() - 1) {
        // The first pair of a run counts both its cards and every further card adds one: face-up 9
        // 8 7 J 10 gives 2 + 1, then 2 for the new run, so 5.
        score += inRun ? 1 : 2;
        inRun = true;
      } else {
        inRun = false;
      }
    }
  }
  return score;
}

// --- The end test ------------------------------------------------------------------

bool Spider::RunMoves(SolHand& to, SolHand& from) const {
  // The target must hold a card; HasLegalMove has already returned when some column is empty.
  SolCard* top = to.GetTopCard();
  for (int32_t j = 0; j < from.Size(); ++j) {
    SolCard* card = from.CardAt(from.Size() - 1 - j);
    // The j cards above this one move with it, so the target grows by j + 1. A target of 20 cards
    // can take j = 4, which makes 25, but not j = 5.
    if (!card->IsFaceUp() || to.Size() + j >= kColumnLimit) continue;
    if (card->GetRank() != top->GetRank() - 1) continue;
    if (j == 0 || from.IsMovableRun(card)) return true;
  }
  return false;
}

int32_t Spider::HasLegalMove() {
  // The end test runs before the win test: a column completed by the last
  // move leaves first, so that the column it frees counts.
  TakeOffCompletedColumns();
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  for (int32_t c = 0; c < GetPileCount(); ++c) {
    if (GetPile(c)->Size() == 0) return 1;
  }
  for (int32_t t = 0; t < GetPileCount(); ++t) {
    for (int32_t s = 0; s < GetPileCount(); ++s) {
      if (s != t && RunMoves(*GetPile(t), *GetPile(s))) return 1;
    }
  }
  return 0;
}

// --- Undo ----------------------------------------------------------------------------

bool Spider::MarkedEntryNext() const {
  const int32_t move = deck->moveCounter - 1;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    const SolHistoryEntry& entry = deck->SolCardAt(i)->History().Newest();
    if (entry.move == move && entry.spiderRun) return true;
  }
  return false;
}

// Undoes one move, then calls itself while the move before it is marked. markedUndone counts the
// marked cards on the way down and is counted back on the way out, so the outermost call can tell
// that a whole column has returned.
void Spider::UndoNested() {
  undoing = 1;
  if (deck->moveCounter != 0) {
    const int32_t move = deck->moveCounter - 1;
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->SolCardAt(i);
      if (card->History().Newest().move != move) continue;
      if (card->History().Newest().spiderRun) ++markedUndone;
      card->UndoStep();
    }
  }
  if (stock != nullptr) stock->UpdateImage();
  if (--deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableMenuItem(kUndoCommand, 0);
  }
  if (undoAgain && deck->moveCounter > 0) {
    // Cleared before the nested call, so that one request gives one extra step.
    undoAgain = 0;
    UndoNested();
  }
  // The next card of a column taken off.
  if (deck->moveCounter > 0 && MarkedEntryNext()) UndoNested();
  // After 13 marked steps the count is 13, and the 13 returning calls bring it to 0 in the
  // outermost one. An ordinary move starts from 0 and ends at -1, which is set back to 0 below.
  if (--markedUndone == 0) {
    // The whole column is back: the move that completed it goes too, and
    // so do its points.
    if (deck->moveCounter > 0) UndoNested();
    markedUndone = 0;
    foundationCount -= kSuitRun;
    if (foundationCount < 0) foundationCount = 0;
  } else if (markedUndone < 0) {
    markedUndone = 0;
  }
}

void Spider::UndoMove() {
  if (deck == nullptr) return;
  markedUndone = 0;
  UndoNested();
  // Cleared here and not in UndoNested, so that the flag holds through all the nested steps.
  undoing = 0;
}

void Spider::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  // The option is read again only on an unplayed table; a game in progress keeps the deal it began
  // with.
  const bool before = smallStock;
  ReadOptions();
  if (smallStock != before) RestartGame();
}
