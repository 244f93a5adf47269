/*
 * Steers the deal of a one-deck game without a stock and tests whether a single card can still
 * move. Cards go to the columns in turn until the last long column is full. HasLegalMove first
 * tries the cells, including a move from a column into a free one, and then the moves from column
 * tops; neither test changes a pile.
 */
#include "solitaire/games/FreeCell.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kLongColumns = 4;
constexpr int32_t kLongColumnCards = 7;
constexpr int32_t kLastColumn = FreeCell::kColumns - 1;

}  // namespace

FreeCell::FreeCell() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void FreeCell::BuildPiles() { BuildTablePiles(0); }

int32_t FreeCell::IsDealDone(SolHand* pile) {
  // Six rounds of eight place 48 cards and the last four go to columns 0-3, so the 52nd card is
  // the seventh on column 3. Testing column 7 would not work, as it stops at six.
  return pile != nullptr && pile->GetNumber() == kLongColumns - 1 &&
         pile->Size() == kLongColumnCards;
}

int32_t FreeCell::GetNextDealPile(int32_t index) { return index < kLastColumn ? index + 1 : 0; }

void FreeCell::AfterDeal() { StartClock(); }

// One rank below a column's top card in the other colour, or an empty
// column.
bool FreeCell::FitsColumn(SolCard* card) {
  for (int32_t c = 0; c < kColumns; ++c) {
    SolHand& column = *GetPile(c);
    SolCard* top = column.GetTopCard();
    // IsRankDown(top, card) holds when card is one below top: a red 6 fits on a black 7. The null
    // test must come first, since the other two read top.
    if (top == nullptr || (IsOtherColour(top, card) && column.IsRankDown(top, card))) return true;
  }
  return false;
}

bool FreeCell::CellMoves() {
  for (int32_t i = kFirstCell; i < kFirstFoundation; ++i) {
    SolCard* card = GetPile(i)->GetTopCard();
    if (card != nullptr && FindFoundationFor(card) >= 0) return true;
  }
  for (int32_t i = kFirstCell; i < kFirstFoundation; ++i) {
    SolCard* card = GetPile(i)->GetTopCard();
    if (card != nullptr && FitsColumn(card)) return true;
  }
  // With a cell free, any column card can move into it whatever its rank, so one card and one free
  // cell are enough.
  bool cardInColumns = false, freeCell = false;
  for (int32_t c = 0; c < kColumns; ++c) cardInColumns |= GetPile(c)->Size() > 0;
  for (int32_t i = kFirstCell; i < kFirstFoundation; ++i) freeCell |= GetPile(i)->Size() == 0;
  return cardInColumns && freeCell;
}

bool FreeCell::ColumnMoves() {
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* top = GetPile(c)->GetTopCard();
    if (top != nullptr && FindFoundationFor(top) >= 0) return true;
  }
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* top = GetPile(c)->GetTopCard();
    if (top == nullptr) return true;
    for (int32_t o = 0; o < kColumns; ++o) {
      SolCard* other = GetPile(o)->GetTopCard();
      // Each pair is visited both ways round, so it is enough to ask whether top goes onto other.
      if (o != c && other != nullptr && IsOtherColour(top, other) &&
          GetPile(o)->IsRankDown(other, top))
        return true;
    }
  }
  return false;
}

int32_t FreeCell::HasLegalMove() {
  // Every pile is used unchecked from here on, so all sixteen must exist.
  if (GetPileCount() < kPiles) return 0;
  return CellMoves() || ColumnMoves() ? 1 : 0;
}

int32_t FreeCell::IsWon() { return IsWonOneDeck(); }
