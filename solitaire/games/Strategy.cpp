/*
 * Plays a one-deck game in two phases: cards are first placed on columns one at a time, then the
 * columns are played off to the foundations. Placing decides the phase from the stock and the
 * current pile, and StrategyHand::CanAccept enforces it on top of the ordinary pile rules. Taking
 * the current card away makes its pile draw the next one, so the placing phase drives itself until
 * the stock is empty. Undo has to treat that automatic draw and the placement before it as one
 * step.
 */
#include "solitaire/games/Strategy.h"

#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kColumnXs[] = {78, 139, 201, 262, 324, 385, 447, 508};
constexpr int32_t kColumnY = 20;
constexpr int32_t kFoundationXs[] = {92, 162, 434, 506};
constexpr int32_t kBottomY = 303;
constexpr int32_t kSuits = 4;
// The two rightmost columns, closed by "Only six columns".
constexpr int32_t kFirstOptionalColumn = 6;

// The index must lie in 0 to 12, which Layout checks: anything past the current pile is taken for
// a foundation and indexes its four x positions.
PileRow StrategyRow(int32_t index) {
  PileRow row;
  row.fan = 0;
  row.buildRule = SolHand::kBuildAny;
  row.emptyRule = SolHand::kEmptyAny;
  row.outline = 1;
  if (index < Strategy::kColumns) {
    row.kind = SolHand::kTableau;
    row.x = kColumnXs[index];
    row.y = kColumnY;
    row.spread = 1;
    row.capacity = Strategy::kColumnCards;
    row.leaveRule = SolHand::kLeaveToFoundations;
  } else if (index == Strategy::kCurrent) {
    row.kind = SolHand::kStockFed;
    row.x = 338;
    row.y = kBottomY;
    row.spread = 0;
    row.capacity = 1;
  } else {
    row.kind = SolHand::kFoundation;
    row.x = kFoundationXs[index - Strategy::kFirstFoundation];
    row.y = kBottomY;
    row.spread = 0;
    row.capacity = 13;
    row.buildRule = SolHand::kBuildUpSuit;
    row.leaveRule = SolHand::kLeaveNever;
    row.dealtUp = 1;
    row.stackView = 1;
  }
  return row;
}

// Null when another game is the current one; CanAccept then applies just the ordinary pile rules.
Strategy* CurrentStrategy() { return dynamic_cast<Strategy*>(CurrentSolGame()); }

}  // namespace

// --- StrategyHand ---------------------------------------------------------------

void StrategyHand::Layout(int32_t index) {
  if (index < 0 || index >= Strategy::kPiles) return;
  ApplyPileRow(*this, index, StrategyRow(index));
}

bool StrategyHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  Strategy* game = CurrentStrategy();
  SolHand* from = card->GetPile();
  const bool fromColumn = from != nullptr && from->GetKind() == kTableau;
  // During placing a column still takes the current card but refuses one from another column.
  // Afterwards this test lets everything through, and the columns' own leave rule limits their
  // cards to the foundations.
  if (game != nullptr && game->Placing() &&
      (kind == kFoundation || (kind == kTableau && fromColumn)))
    return false;
  return SolHand::CanAccept(card);
}

void StrategyHand::RemoveCard(SolCard* card) {
  // The card has to be gone first, since the refill below depends on the pile being empty.
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  // Undo moves cards back itself; a draw in the middle of it would put a new card on the pile
  // being restored.
  if (game == nullptr || game->undoing || kind != kStockFed) return;
  if (game->stock != nullptr && game->stock->GetCount() > 0 && Size() == 0) game->stock->Deal();
}

// --- Strategy -------------------------------------------------------------------

Strategy::Strategy() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Strategy::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
  sixColumns = OptionBit(0);
}

// Closes or opens columns 6 and 7 by their rule for empty piles: a closed column starts empty and
// accepts nothing, so it stays empty. The piles must exist already. Six columns of 13 still have
// room for all 48 cards.
void Strategy::ApplyColumnOption() {
  for (int32_t c = kFirstOptionalColumn; c < kColumns && c < GetPileCount(); ++c) {
    SolHand* column = GetPile(c);
    column->emptyRule = sixColumns ? SolHand::kEmptyNone : SolHand::kEmptyAny;
    kivView* outline = column->GetOutlineView();
    if (outline == nullptr) continue;
    if (sixColumns) {
      outline->Hide();
    } else {
      outline->Show();
    }
  }
}

void Strategy::BuildPiles() {
  BuildOwnPiles<StrategyHand>(kPiles);
  ApplyColumnOption();
}

SolHand* Strategy::GetWastePile() { return GetPile(kCurrent); }

void Strategy::BeforeDeal() {
  if (deck == nullptr) return;
  // The Aces are collected before any is moved, because moving one shifts the positions this loop
  // walks over.
  std::array<SolCard*, kSuits> aces{};
  for (int32_t i = 0; i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    const int32_t suit = card->GetSuit();
    if (card->GetRank() == 1 && suit >= 0 && suit < kSuits) aces[static_cast<size_t>(suit)] = card;
  }
  // Going from suit 3 down to suit 0 leaves the Ace of suit 0 at the very end of the deck, where
  // the deal begins. Foundations 9 to 12 thus get suits 0 to 3 in order.
  for (int32_t suit = kSuits - 1; suit >= 0; --suit) {
    SolCard* ace = aces[static_cast<size_t>(suit)];
    if (ace == nullptr) continue;
    deck->Remove(ace);
    deck->AddToEnd(ace);
  }
  // The Aces lie home from the start; cards dealt do not count themselves.
  foundationCount = kSuits;
}

// The deal covers just piles 9 to 12, one Ace each, so a card on the last foundation ends it and
// GetNextDealPile needs no wrap.
int32_t Strategy::IsDealDone(SolHand* pile) {
  SolHand* last = GetPile(kLastFoundation);
  return pile != nullptr && last != nullptr && last->Size() > 0;
}

int32_t Strategy::GetFirstDealPile() { return kFirstFoundation; }

int32_t Strategy::GetNextDealPile(int32_t index) { return index + 1; }

void Strategy::AfterDeal() {
  dealing = 1;
  SolHand* current = GetPile(kCurrent);
  // The first current card comes out of the 48 in the stock and leaves 47 there.
  if (stock != nullptr) stock->Deal();
  if (SolCard* card = current->GetTopCard()) {
    card->SetPosition(current->GetNextX(), current->GetNextY());
    card->ShowFace();
  }
  if (stock != nullptr) stock->UpdateImage();
  dealing = 0;
  StartClock();
}

void Strategy::ReadSaveRecord() {
  Solitaire_Game::ReadSaveRecord();
  // The options came back with the record, after the piles were rebuilt.
  ApplyColumnOption();
}

// An empty stock is not enough to end the placing: the last card drawn must leave the current pile
// too.
bool Strategy::Placing() const {
  if (stock != nullptr && stock->GetCount() > 0) return true;
  SolHand* current = GetPile(kCurrent);
  return current != nullptr && current->Size() > 0;
}

int32_t Strategy::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  for (int32_t p = 0; p <= kCurrent && p < GetPileCount(); ++p) {
    SolCard* top = GetPile(p)->GetTopCard();
    if (top == nullptr) continue;
    for (int32_t f = kFirstFoundation; f <= kLastFoundation && f < GetPileCount(); ++f) {
      SolHand* home = GetPile(f);
      SolCard* homeTop = home->GetTopCard();
      // Every foundation has held its Ace since the deal, so a 2 fits at once on the Ace of its
      // suit.
      if (homeTop != nullptr && home->IsRankUp(homeTop, top) && IsSameSuit(homeTop, top)) return 1;
    }
  }
  return 0;
}

void Strategy::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  // A changed option restarts the game only while nothing has been played, so columns never close
  // under cards already placed.
  const bool before = sixColumns;
  ReadOptions();
  if (sixColumns != before) RestartGame();
}

int32_t Strategy::IsWon() { return IsWonOneDeck(); }

// Asks for one more undo step. Stopping after the card has gone back to the stock would leave the
// current pile empty, with the placed card still in its column.
void Strategy::CardReturnedToStock(SolCard*) { undoAgain = 1; }

// Withdraws the request, so the chain does not run on past the placement.
void Strategy::CardUndone(SolCard*) { undoAgain = 0; }
