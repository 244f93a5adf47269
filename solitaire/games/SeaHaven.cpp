/*
 * Plays a game of open cards on eighteen piles numbered in one row: columns 0 to 9, cells 10 to
 * 13, foundations 14 to 17. The layout, the deal order and the end test all rely on that
 * numbering. HasLegalMove asks first for the cells and then for the columns whether a top card has
 * somewhere to go. Its two Fits tests restate the build and empty rules that Layout gives the
 * piles, so a change to one side needs the same change on the other.
 */
#include "solitaire/games/SeaHaven.h"

#include <memory>

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"

namespace {

constexpr int32_t kColumnX[SeaHaven::kColumns] = {35, 93, 151, 209, 268, 326, 385, 443, 501, 559};
constexpr int32_t kColumnY = 130;
constexpr int32_t kCellX[SeaHaven::kCells] = {209, 268, 326, 385};
constexpr int32_t kFoundationX[SeaHaven::kFoundations] = {35, 93, 501, 559};
constexpr int32_t kTopY = 20;
constexpr int32_t kColumnCapacity = 18;
constexpr int32_t kFoundationCapacity = 13;
constexpr int32_t kKing = 13;
constexpr int32_t kAce = 1;

}  // namespace

void SeaHavenHand::Layout(int32_t index) {
  if (index < 0 || index >= SeaHaven::kPiles) return;
  SetNumber(index);
  SetFanDirection(kFanDown);
  runRule = kRunTopOnly;
  int32_t stack = 0;
  if (index < SeaHaven::kColumns) {
    SetKind(kTableau);
    SetOriginX(kColumnX[index]);
    SetOriginY(kColumnY);
    SetSpread(1);
    capacity = kColumnCapacity;
    buildRule = kBuildDownSuit;
    emptyRule = kEmptyKing;
    leaveRule = kLeaveAnywhere;
    SetDealCounts(0, SeaHaven::kDealtPerColumn);
  } else if (index < SeaHaven::kFirstFoundation) {
    SetKind(kReserve);
    // Subtracting the group's first index gives the place in its table: pile 12 is cell 2, at x
    // 326.
    SetOriginX(kCellX[index - SeaHaven::kFirstCell]);
    SetOriginY(kTopY);
    SetSpread(1);
    capacity = 1;
    buildRule = kBuildAny;
    emptyRule = kEmptyAny;
    leaveRule = kLeaveAnywhere;
    SetDealCounts(0, 0);
  } else {
    SetKind(kFoundation);
    SetOriginX(kFoundationX[index - SeaHaven::kFirstFoundation]);
    SetOriginY(kTopY);
    SetSpread(0);
    capacity = kFoundationCapacity;
    buildRule = kBuildUpSuit;
    emptyRule = kEmptyAce;
    leaveRule = kLeaveNever;
    SetDealCounts(0, 0);
    stack = 1;
  }
  FinishLayout(stack, 1);
}

SeaHaven::SeaHaven() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void SeaHaven::BuildPiles() {
  BuildOwnPiles<SeaHavenHand>(kPiles);
}

int32_t SeaHaven::IsDealDone(SolHand* pile) {
  // Cell 11 is last in the deal order, so a card there means that 10 * 5 + 2 = 52 cards are out.
  return pile != nullptr && pile->GetNumber() == kFirstCell + 1 && pile->Size() == 1;
}

int32_t SeaHaven::GetNextDealPile(int32_t index) {
  SolHand* last = GetPile(kColumns - 1);
  // Column 9 gets its card last in each round, so its size tells whether the rounds go on. With
  // four cards there, index 9 leads back to 0; with five, the deal goes to cell 10 and, once that
  // is filled, to 11.
  if (last != nullptr && last->Size() < kDealtPerColumn)
    return index + 1 < kColumns ? index + 1 : 0;
  SolHand* cell = GetPile(kFirstCell);
  return cell != nullptr && cell->Size() > 0 ? kFirstCell + 1 : kFirstCell;
}

void SeaHaven::AfterDeal() { StartClock(); }

int32_t SeaHaven::IsWon() { return IsWonOneDeck(); }

// --- The end test -----------------------------------------------------------------------

bool SeaHaven::FitsFoundation(SolCard* card) {
  for (int32_t f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
    SolCard* top = GetPile(f)->GetTopCard();
    // An empty foundation is tied to no suit, so an Ace fits whichever is empty; on a 6 only the 7
    // of its suit fits.
    if (top == nullptr ? card->GetRank() == kAce
                       : IsSameSuit(top, card) && top->GetRank() + 1 == card->GetRank())
      return true;
  }
  return false;
}

bool SeaHaven::FitsColumn(SolCard* card, SolHand& column) const {
  SolCard* top = column.GetTopCard();
  if (top == nullptr) return card->GetRank() == kKing;
  return IsSameSuit(top, card) && top->GetRank() == card->GetRank() + 1;
}

bool SeaHaven::CellMoves() {
  for (int32_t c = kFirstCell; c < kFirstCell + kCells; ++c) {
    SolCard* card = GetPile(c)->GetTopCard();
    if (card != nullptr && FitsFoundation(card)) return true;
  }
  for (int32_t c = kFirstCell; c < kFirstCell + kCells; ++c) {
    SolCard* card = GetPile(c)->GetTopCard();
    for (int32_t t = 0; card != nullptr && t < kColumns; ++t) {
      if (FitsColumn(card, *GetPile(t))) return true;
    }
  }
  return false;
}

bool SeaHaven::ColumnMoves() {
  bool column = false, freeCell = false;
  for (int32_t t = 0; t < kColumns; ++t) column = column || GetPile(t)->Size() > 0;
  for (int32_t c = kFirstCell; c < kFirstCell + kCells; ++c)
    freeCell = freeCell || GetPile(c)->Size() == 0;
  // Any column card may go to a free cell, so the tests below decide the answer only when all four
  // cells are full.
  if (column && freeCell) return true;
  for (int32_t t = 0; t < kColumns; ++t) {
    SolCard* top = GetPile(t)->GetTopCard();
    if (top != nullptr && FitsFoundation(top)) return true;
  }
  for (int32_t t = 0; t < kColumns; ++t) {
    SolCard* top = GetPile(t)->GetTopCard();
    for (int32_t u = 0; top != nullptr && u < kColumns; ++u) {
      if (u != t && FitsColumn(top, *GetPile(u))) return true;
    }
  }
  return false;
}

// Foundation cards may not leave, and a move from cell to cell is not counted, so only cell and
// column tops are tried.
int32_t SeaHaven::HasLegalMove() { return CellMoves() || ColumnMoves() ? 1 : 0; }
