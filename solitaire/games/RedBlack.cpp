#include "solitaire/games/RedBlack.h"

#include <vector>

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kPileX = 90;
constexpr int32_t kPileStep = 60;
constexpr int32_t kTableauY = 160;
constexpr int32_t kFoundationY = 45;
constexpr int32_t kWasteX = 23;
constexpr int32_t kWasteY = 173;
constexpr int32_t kCapacity = 100;
constexpr int32_t kFoundationCapacity = 13;
constexpr int32_t kLastFoundation = RedBlack::kPiles - 1;
constexpr int32_t kSoundTurn = 4020;
constexpr int32_t kSuits = 4;
// The order the Aces' suits are dealt in, within each of the two decks.
constexpr int32_t kAceSuitOrder[kSuits] = {0, 3, 2, 1};

PileRow RowOf(int32_t index) {
  PileRow row;
  row.spread = 1;
  row.runRule = SolHand::kRunTopOnly;
  row.dealtUp = 1;
  row.outline = 1;
  if (index < RedBlack::kTableau) {
    row.kind = SolHand::kTableau;
    row.x = kPileX + kPileStep * index;
    row.y = kTableauY;
    row.fan = 0;
    row.capacity = kCapacity;
    row.buildRule = SolHand::kBuildDownOtherColour;
    row.emptyRule = SolHand::kEmptyAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
  } else if (index == RedBlack::kWaste) {
    row.kind = SolHand::kStockFed;
    row.x = kWasteX;
    row.y = kWasteY;
    row.fan = -1;
    row.capacity = kCapacity;
    row.buildRule = SolHand::kBuildNone;
    row.emptyRule = SolHand::kEmptyAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
    row.stackView = 1;
  } else {
    row.kind = SolHand::kFoundation;
    row.x = kPileX + kPileStep * (index - RedBlack::kFirstFoundation);
    row.y = kFoundationY;
    row.fan = -1;
    row.spread = 0;
    row.capacity = kFoundationCapacity;
    row.buildRule = SolHand::kBuildUpOtherColour;
    row.emptyRule = SolHand::kEmptyAce;
    row.leaveRule = SolHand::kLeaveNever;
    row.stackView = 1;
  }
  return row;
}

}  // namespace

// --- RedBlackHand ------------------------------------------------------------------

void RedBlackHand::Layout(int32_t index) {
  if (index < 0 || index >= RedBlack::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

void RedBlackHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  if (game == nullptr || game->undoing || kind != kTableau || Size() > 0) return;
  SolHand* waste = game->GetPile(RedBlack::kWaste);
  if (waste == nullptr) return;
  Stock* stock = game->stock;
  if (waste->Size() == 0 && stock != nullptr && stock->GetCount() > 0) {
    stock->Deal();
    stock->UpdateImage();
  } else if (waste->Size() > 0) {
    game->PlaySound(kSoundTurn);
  }
  SolCard* top = waste->GetTopCard();
  if (top == nullptr) return;
  AddCard(top);
  // The game's mark: this entry is a refill, undone with the move before.
  top->History().Newest().spiderRun = 1;
  SolHand* from = game->GetPile(top->History().Newest().pile);
  if (from != nullptr) from->RemoveCard(top);
}

// --- RedBlack ----------------------------------------------------------------------

RedBlack::RedBlack() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void RedBlack::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void RedBlack::BuildPiles() {
  BuildOwnPiles<RedBlackHand>(kPiles);
  redealUsed = 0;
  refillUndone = nullptr;
  PlaceResetButton();
}

SolHand* RedBlack::GetWastePile() { return GetPile(kWaste); }

void RedBlack::BeforeDeal() {
  if (deck == nullptr) return;
  // Per suit the Aces in deck order: the first-found and the second-found.
  std::array<std::vector<SolCard*>, kSuits> aces;
  for (SolCard* ace : PileGame::CardsOfRank(*deck, 1)) {
    const int32_t suit = ace->GetSuit();
    if (suit >= 0 && suit < kSuits) aces[static_cast<size_t>(suit)].push_back(ace);
  }
  // Dealt first: the second-found Aces of suits 0, 3, 2, 1, then the
  // first-found ones. The deal takes the last moved card first.
  std::vector<SolCard*> order;
  for (size_t found = 0; found < 2; ++found) {
    for (int32_t k = kSuits - 1; k >= 0; --k) {
      const auto& ofSuit = aces[static_cast<size_t>(kAceSuitOrder[k])];
      if (found < ofSuit.size()) order.push_back(ofSuit[found]);
    }
  }
  PileGame::MoveToDealFirst(*deck, order);
  foundationCount = static_cast<int32_t>(order.size());
}

int32_t RedBlack::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kWaste ? 1 : 0;
}

int32_t RedBlack::GetFirstDealPile() { return kLastFoundation; }

int32_t RedBlack::GetNextDealPile(int32_t index) {
  if (index < kFirstFoundation) return index + 1;
  if (index == kFirstFoundation) return 0;
  return index - 1;
}

void RedBlack::AfterDeal() { ShowStockAndStartClock(); }

// --- Saving ------------------------------------------------------------------------

void RedBlack::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kRedealUsedAt] = redealUsed != 0 ? 1 : 0;
}

void RedBlack::ReadSaveRecord() {
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  redealUsed = record[kRedealUsedAt] != 0 ? 1 : 0;
  SolHand* waste = GetPile(kWaste);
  const bool stockLeft = stock != nullptr && stock->GetCount() > 0;
  ShowResetButton(!stockLeft && redealUsed == 0 && waste != nullptr && waste->Size() > 0);
}

// --- The end of a game -------------------------------------------------------------

// The card goes on a foundation's top card (one rank up, the other colour).
bool RedBlack::GoesHome(SolCard* card) const {
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top != nullptr && home->IsRankDown(card, top) && IsOtherColour(card, top)) return true;
  }
  return false;
}

// The card goes on the top card of a tableau pile other than `from`.
bool RedBlack::GoesOnTableau(SolCard* card, int32_t from) const {
  for (int32_t t = 0; t < kTableau; ++t) {
    SolHand* pile = GetPile(t);
    SolCard* top = pile->GetTopCard();
    if (t == from || top == nullptr || pile->Size() >= kTargetLimit) continue;
    if (pile->IsRankUp(card, top) && IsOtherColour(card, top)) return true;
  }
  return false;
}

// An empty pile 0-8 while some tableau pile holds more than one card.
bool RedBlack::EmptyPileUseful() const {
  bool empty = false;
  for (int32_t p = 0; p <= kWaste; ++p) empty = empty || GetPile(p)->Size() == 0;
  if (!empty) return false;
  for (int32_t t = 0; t < kTableau; ++t) {
    SolHand* pile = GetPile(t);
    if (pile->Size() > 1) return true;
  }
  return false;
}

int32_t RedBlack::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  if (GetPileCount() < kPiles) return 0;
  // The redeal is left only while the waste holds cards to turn again.
  if (redealUsed == 0 && GetPile(kWaste)->Size() > 0) return 1;
  for (int32_t p = 0; p <= kWaste; ++p) {
    SolCard* card = GetPile(p)->GetTopCard();
    if (card != nullptr && (GoesHome(card) || GoesOnTableau(card, p))) return 1;
  }
  return EmptyPileUseful() ? 1 : 0;
}

int32_t RedBlack::IsWon() { return IsWonTwoDecks(); }

// --- Undo and the redeal -----------------------------------------------------------

void RedBlack::UndoMove() {
  const bool mayBeReset = redealUsed != 0 && stock != nullptr && stock->GetCount() > 0;
  Solitaire_Game::UndoMove();
  if (mayBeReset && stock != nullptr && stock->GetCount() == 0) {
    redealUsed = 0;
    StockEmptied();
  }
}

void RedBlack::CardUndone(SolCard* card) {
  // Only a refill (marked when made) takes the move before along; a card
  // the player put on an empty pile is undone alone.
  const bool refill = card != nullptr && card->History().Newest().spiderRun != 0;
  undoAgain = refill ? 1 : 0;
  refillUndone = refill ? card : nullptr;
}

// A card the stock turned for a refill goes back with the refill: the
// undo goes on to the move that emptied the pile.
void RedBlack::CardReturnedToStock(SolCard* card) {
  if (card != nullptr && card == refillUndone) undoAgain = 1;
  refillUndone = nullptr;
}

void RedBlack::StockEmptied() {
  SolHand* waste = GetPile(kWaste);
  if (redealUsed != 0 || waste == nullptr || waste->Size() == 0) return;
  ShowResetButton(true);
}

void RedBlack::StockRefilled() {
  if (!undoing) redealUsed = 1;
  ShowResetButton(false);
}
