#include "solitaire/games/AcesKings.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kCellX = 335;
constexpr int32_t kAceX = 45;
constexpr int32_t kPileStep = 65;
constexpr int32_t kCellY = 250;
constexpr int32_t kFoundationY = 150;
constexpr int32_t kWasteX = 140;
constexpr int32_t kWasteY = 250;
constexpr int32_t kReserveX[2] = {5, 330};
constexpr int32_t kReserveY = 50;
constexpr int32_t kAce = 1;
constexpr int32_t kKing = 13;

PileRow RowOf(int32_t index) {
  PileRow row;
  row.runRule = SolHand::kRunTopOnly;
  row.emptyRule = SolHand::kEmptyAny;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.fan = -1;
  row.spread = 0;
  if (index < AcesKings::kCells) {
    row.kind = SolHand::kTableau;
    row.x = kCellX + kPileStep * index;
    row.y = kCellY;
    row.fan = 0;
    row.spread = 1;
    row.capacity = 1;
    row.buildRule = SolHand::kBuildDownSuit;
    row.dealtUp = 1;
    row.outline = 1;
  } else if (index == AcesKings::kWaste) {
    row.kind = SolHand::kStockFed;
    row.x = kWasteX;
    row.y = kWasteY;
    row.capacity = 104;
    row.buildRule = SolHand::kBuildAny;
    row.stackView = 1;
    row.outline = 1;
  } else if (index <= AcesKings::kLastReserve) {
    row.kind = SolHand::kReserve;
    row.x = kReserveX[index - AcesKings::kFirstReserve];
    row.y = kReserveY;
    row.fan = 1;
    row.spread = 1;
    row.capacity = AcesKings::kReserveCards;
    row.buildRule = SolHand::kBuildNone;
    row.leaveRule = SolHand::kLeaveToFoundations;
    row.dealtUp = AcesKings::kReserveCards;
  } else {
    const bool aces = index < AcesKings::kFirstKingFoundation;
    row.kind = SolHand::kFoundation;
    row.x = aces ? kAceX + kPileStep * (index - AcesKings::kFirstAceFoundation)
                 : kCellX + kPileStep * (index - AcesKings::kFirstKingFoundation);
    row.y = kFoundationY;
    row.capacity = 13;
    row.buildRule = aces ? SolHand::kBuildUp : SolHand::kBuildDown;
    row.emptyRule = aces ? SolHand::kEmptyAce : SolHand::kEmptyKing;
    row.leaveRule = SolHand::kLeaveToFoundations;
    row.stackView = 1;
    row.outline = 1;
  }
  return row;
}

bool StockEmpty() {
  return gSolTable == nullptr || gSolTable->stock == nullptr || gSolTable->stock->GetCount() == 0;
}

}  // namespace

// --- AcesKingsHand -----------------------------------------------------------------

void AcesKingsHand::Layout(int32_t index) {
  if (index < 0 || index >= AcesKings::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

bool AcesKingsHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  const int32_t fromKind = from != nullptr ? from->GetKind() : -1;
  // An empty cell takes a reserve's last card once the stock is out (a
  // right-click on a card under it would take it out of the fan).
  if (fromKind == kReserve && kind == kTableau && Size() == 0 && StockEmpty())
    return from->GetTopCard() == card;
  if (kind == kStockFed && fromKind == kTableau) return false;
  if (fromKind == kReserve) {
    if (kind == kStockFed || kind == kTableau) return false;
    if (from->GetTopCard() != card) return false;
  }
  return SolHand::CanAccept(card);
}

void AcesKingsHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  if (game == nullptr || game->undoing || kind != kTableau || Size() > 0) return;
  Stock* stock = game->stock;
  SolHand* waste = game->GetPile(AcesKings::kWaste);
  if (stock == nullptr || waste == nullptr || stock->GetCount() == 0) return;
  stock->Deal();
  stock->UpdateImage();
  SolCard* top = waste->GetTopCard();
  if (top == nullptr) return;
  AddCard(top);
  // The game's mark: this entry is a refill, undone with the move before.
  top->History().Newest().spiderRun = 1;
  SolHand* from = game->GetPile(top->History().Newest().pile);
  if (from != nullptr) from->RemoveCard(top);
}

// --- AcesKings ---------------------------------------------------------------------

AcesKings::AcesKings() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void AcesKings::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void AcesKings::BuildPiles() {
  BuildOwnPiles<AcesKingsHand>(kPiles);
  refillUndone = nullptr;
}

SolHand* AcesKings::GetWastePile() { return GetPile(kWaste); }

int32_t AcesKings::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kCells - 1 ? 1 : 0;
}

int32_t AcesKings::GetFirstDealPile() { return kFirstReserve; }

int32_t AcesKings::GetNextDealPile(int32_t index) {
  if (index == kLastReserve) {
    SolHand* reserve = GetPile(kLastReserve);
    return reserve != nullptr && reserve->Size() < kReserveCards ? kFirstReserve : 0;
  }
  return index + 1;
}

void AcesKings::AfterDeal() { ShowStockAndStartClock(); }

int32_t AcesKings::IsWon() { return IsWonTwoDecks(); }

// --- The end of a game -------------------------------------------------------------

// One rank above an Ace foundation's top card, or an Ace on an empty one.
bool AcesKings::GoesOnAceFoundation(SolCard* card) const {
  for (int32_t f = kFirstAceFoundation; f < kFirstKingFoundation; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top == nullptr ? card->GetRank() == kAce : home->IsRankDown(card, top)) return true;
  }
  return false;
}

// One rank below a King foundation's top card, or a King on an empty one.
bool AcesKings::GoesOnKingFoundation(SolCard* card) const {
  for (int32_t f = kFirstKingFoundation; f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top == nullptr ? card->GetRank() == kKing : home->IsRankUp(card, top)) return true;
  }
  return false;
}

int32_t AcesKings::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  if (GetPileCount() < kPiles) return 0;
  for (int32_t p = 0; p <= kLastReserve; ++p) {
    SolCard* card = GetPile(p)->GetTopCard();
    if (card != nullptr && (GoesOnAceFoundation(card) || GoesOnKingFoundation(card))) return 1;
  }
  bool cardsToPlace = false;
  for (int32_t p = kWaste; p <= kLastReserve; ++p)
    cardsToPlace = cardsToPlace || GetPile(p)->Size() > 0;
  for (int32_t c = 0; c < kCells && cardsToPlace; ++c) {
    if (GetPile(c)->Size() == 0) return 1;
  }
  // A card moved between foundations counts only when it lets a waiting
  // card go home; otherwise it could only go back and forth, and the game
  // is over.
  for (int32_t f = kFirstAceFoundation; f < kFirstKingFoundation; ++f) {
    SolCard* card = GetPile(f)->GetTopCard();
    if (card != nullptr && GoesOnKingFoundation(card) && FreesAWaitingCard(card->GetRank() - 1))
      return 1;
  }
  for (int32_t f = kFirstKingFoundation; f < kPiles; ++f) {
    SolCard* card = GetPile(f)->GetTopCard();
    if (card != nullptr && GoesOnAceFoundation(card) && FreesAWaitingCard(card->GetRank() + 1))
      return 1;
  }
  return 0;
}

// A card moved to the other kind of foundation takes, on its new place, the
// rank next to its own in that foundation's direction (`rank`); a card of
// its own rank already went on the foundation it moved to, so that rank is
// the only one the move lets home. True when the top of a cell, the
// stock-fed pile or a reserve is of that rank.
bool AcesKings::FreesAWaitingCard(int32_t rank) const {
  for (int32_t p = 0; p <= kLastReserve; ++p) {
    SolCard* waiting = GetPile(p)->GetTopCard();
    if (waiting != nullptr && waiting->GetRank() == rank) return true;
  }
  return false;
}

// --- Undo --------------------------------------------------------------------------

void AcesKings::CardUndone(SolCard* card) {
  // Only a refill (marked when made) takes the move before along; a card
  // the player put in an empty cell is undone alone.
  const bool refill = card != nullptr && card->History().Newest().spiderRun != 0;
  undoAgain = refill ? 1 : 0;
  refillUndone = refill ? card : nullptr;
}

// The card the stock turned for a refill goes back with the refill: the
// undo goes on to the move that emptied the cell.
void AcesKings::CardReturnedToStock(SolCard* card) {
  if (card != nullptr && card == refillUndone) undoAgain = 1;
  refillUndone = nullptr;
}
