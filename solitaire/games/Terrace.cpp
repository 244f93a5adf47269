/*
 * Plays a two-deck game in which the first foundation card fixes the base rank for all eight
 * foundations. TerraceHand holds most of the rules: CanAccept refuses moves by source and target
 * pile, AddCard has the base rank set, and RemoveCard fills empty tableau piles from the waste or
 * stock. Terrace deals, saves the base rank, looks for remaining moves and ties a refill to the
 * move before it on undo. The piles reach the game through gSolTable, whose undoing flag keeps the
 * base-rank choice and the refills from running while moves are taken back.
 */
#include "solitaire/games/Terrace.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kTableauX = 80;
constexpr int32_t kPileStep = 60;
constexpr int32_t kTableauY = 189;
constexpr int32_t kFoundationY = 102;
constexpr int32_t kFoundationX[8] = {80, 140, 200, 260, 380, 440, 500, 560};
constexpr int32_t kWasteX = 14;
constexpr int32_t kWasteY = 173;
constexpr int32_t kReserveX = 200;
constexpr int32_t kReserveY = 15;
constexpr int32_t kFanRightStep = 20;
constexpr int32_t kSoundTurn = 4020;
constexpr int32_t kRanks = 13;

// Piles 0-8 are the tableau, 9 the waste, 10 the reserve and 11-18 the foundations. Whatever is
// not one of the first three lands in the foundation branch and indexes kFoundationX, so the index
// must be below kPiles; Layout sees to that.
PileRow RowOf(int32_t index) {
  PileRow row;
  row.runRule = SolHand::kRunTopOnly;
  row.emptyRule = SolHand::kEmptyAny;
  row.leaveRule = SolHand::kLeaveAnywhere;
  if (index < Terrace::kTableau) {
    row.kind = SolHand::kTableau;
    row.x = kTableauX + kPileStep * index;
    row.y = kTableauY;
    row.fan = 0;
    row.spread = 1;
    row.capacity = 15;
    row.buildRule = SolHand::kBuildDownOtherColour;
    row.wraps = 1;
    row.dealtUp = index < Terrace::kDealtPiles ? 1 : 0;
    row.outline = 1;
  } else if (index == Terrace::kWaste) {
    row.kind = SolHand::kStockFed;
    row.x = kWasteX;
    row.y = kWasteY;
    row.fan = -1;
    row.spread = 0;
    row.capacity = 104;
    row.buildRule = SolHand::kBuildAny;
    row.stackView = 1;
    row.outline = 1;
  } else if (index == Terrace::kReserve) {
    row.kind = SolHand::kReserve;
    row.x = kReserveX;
    row.y = kReserveY;
    row.fan = 1;
    row.spread = 1;
    row.capacity = Terrace::kReserveCards;
    row.buildRule = SolHand::kBuildNone;
    row.dealtUp = Terrace::kReserveCards;
  } else {
    row.kind = SolHand::kFoundation;
    row.x = kFoundationX[index - Terrace::kFirstFoundation];
    row.y = kFoundationY;
    row.fan = -1;
    row.spread = 0;
    row.capacity = 13;
    row.buildRule = SolHand::kBuildUpOtherColour;
    row.wraps = 1;
    row.emptyRule = SolHand::kEmptyBase;
    row.leaveRule = SolHand::kLeaveNever;
    row.stackView = 1;
    row.outline = 1;
  }
  return row;
}

Terrace* CurrentTerrace() { return dynamic_cast<Terrace*>(gSolTable); }

}  // namespace

// --- TerraceHand -------------------------------------------------------------------

void TerraceHand::Layout(int32_t index) {
  if (index < 0 || index >= Terrace::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

// Refuses first by where the card comes from, then leaves the rest to SolHand. Until a foundation
// holds a card, the top of pile 0 is not refused here for a foundation but is for pile 1, and a
// reserve card is refused everywhere but on the reserve itself, so the base card cannot come from
// the reserve.
bool TerraceHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  const int32_t fromKind = from != nullptr ? from->GetKind() : -1;
  Terrace* game = CurrentTerrace();
  const bool noBase = game == nullptr || game->FoundationsEmpty();
  if (kind == kStockFed && fromKind == kTableau) return false;
  if (kind == kTableau && fromKind == kTableau && noBase) return false;
  if (fromKind == kReserve) {
    if (kind == kStockFed || kind == kTableau) return false;
    if (from->GetTopCard() != card) return false;
    if (kind == kFoundation && noBase) return false;
  }
  return SolHand::CanAccept(card);
}

void TerraceHand::AddCard(SolCard* card) {
  SolTable* game = gSolTable;
  // A card put back by undo must not choose a base rank. The rank is set before SolHand::AddCard
  // takes the card.
  if (card != nullptr && game != nullptr && !game->undoing && kind == kFoundation && baseRank == 0)
    SetFoundationBaseRank(card);
  SolHand::AddCard(card);
}

void TerraceHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  if (game == nullptr) return;
  // Undoing the card that chose the base rank leaves no rank chosen: the
  // next first foundation card chooses again.
  if (kind == kFoundation) ForgetFoundationBaseRank();
  // Only a tableau pile left without cards starts the refill, so taking the refill card off the
  // waste below returns here and does not start another.
  if (game->undoing || kind != kTableau || Size() > 0) return;
  SolHand* waste = game->GetPile(Terrace::kWaste);
  if (waste == nullptr) return;
  // Covers every empty pile, not just this one. After the deal piles 3-8 are empty, so a first
  // move from pile 0 leaves seven piles to fill.
  for (int32_t t = 0; t < Terrace::kTableau; ++t) {
    SolHand* pile = game->GetPile(t);
    if (pile == nullptr || pile->Size() > 0) continue;
    Stock* stock = game->stock;
    if (waste->Size() == 0 && stock != nullptr && stock->GetCount() > 0) {
      stock->Deal();
      stock->UpdateImage();
    } else {
      game->PlaySound(kSoundTurn);
    }
    SolCard* top = waste->GetTopCard();
    if (top == nullptr) continue;
    pile->AddCard(top);
    // The game's mark: this entry is a refill, undone with the move before.
    top->History().Newest().spiderRun = 1;
    // Read after AddCard, whose new history entry names the pile the card came from.
    SolHand* from = game->GetPile(top->History().Newest().pile);
    if (from != nullptr) from->RemoveCard(top);
  }
}

void TerraceHand::StepForward() {
  if (GetFanDirection() == 0) {
    nextY += Size() < kLongSteps ? kLongStep : kShortStep;
  } else if (GetFanDirection() == 1) {
    nextX += kFanRightStep;
  }
}

void TerraceHand::StepBack() {
  if (GetFanDirection() == 0) {
    // The bound is one lower than in StepForward, so the steps cancel when the pile is one card
    // shorter: 3 px forward at ten cards is matched by 3 px back at nine, and 16 px at nine by 16
    // px at eight.
    nextY -= Size() < kLongSteps - 1 ? kLongStep : kShortStep;
  } else if (GetFanDirection() == 1) {
    nextX -= kFanRightStep;
  }
}

// --- Terrace -----------------------------------------------------------------------

Terrace::Terrace() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Terrace::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Terrace::BuildPiles() {
  BuildOwnPiles<TerraceHand>(kPiles);
  ClearBaseRanks();
  refillUndone = nullptr;
}

SolHand* Terrace::GetWastePile() { return GetPile(kWaste); }

int32_t Terrace::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kDealtPiles - 1 ? 1 : 0;
}

int32_t Terrace::GetFirstDealPile() { return kReserve; }

// The reserve is returned until it holds eleven cards, then come piles 0, 1 and 2. That is 14
// cards, which leaves the 90 of kStockSize out of 104.
int32_t Terrace::GetNextDealPile(int32_t index) {
  if (index == kReserve) {
    SolHand* reserve = GetPile(kReserve);
    return reserve != nullptr && reserve->Size() < kReserveCards ? kReserve : 0;
  }
  return index + 1;
}

void Terrace::AfterDeal() { ShowStockAndStartClock(); }

int32_t Terrace::GetBaseRank() const {
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) {
    if (GetPile(f)->baseRank > 0) return GetPile(f)->baseRank;
  }
  return 0;
}

bool Terrace::FoundationsEmpty() const {
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) {
    if (GetPile(f)->Size() > 0) return false;
  }
  return true;
}

// --- Saving ------------------------------------------------------------------------

void Terrace::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kBaseRankAt] = static_cast<uint8_t>(GetBaseRank());
}

void Terrace::ReadSaveRecord() {
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  // A rank beyond the King means none was chosen.
  const int32_t base = record[kBaseRankAt] <= kRanks ? record[kBaseRankAt] : 0;
  // Set after the framework's restore, so the saved rank replaces whatever the piles hold by then.
  for (int32_t f = kFirstFoundation; f < GetPileCount(); ++f) GetPile(f)->baseRank = base;
}

// --- The end of a game -------------------------------------------------------------

// The card goes on a foundation: one rank above its top card (a King
// followed by an Ace) in the other colour, or on an empty one of its rank.
bool Terrace::GoesHome(SolCard* card) const {
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top == nullptr) {
      // With no base rank chosen, an empty foundation counts as no target.
      if (home->baseRank != 0 && home->baseRank == card->GetRank()) return true;
    } else if (home->IsRankDown(card, top) && IsOtherColour(card, top)) {
      return true;
    }
  }
  return false;
}

bool Terrace::GoesOnTableau(SolCard* card, int32_t from) const {
  for (int32_t t = 0; t < kTableau; ++t) {
    SolHand* pile = GetPile(t);
    SolCard* top = pile->GetTopCard();
    if (t == from || top == nullptr || pile->Size() >= kTargetLimit) continue;
    if (pile->IsRankUp(card, top) && IsOtherColour(card, top)) return true;
  }
  return false;
}

int32_t Terrace::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // The searches below use their piles without a null test, so all 19 have to exist.
  if (GetPileCount() < kPiles) return 0;
  for (int32_t p = 0; p <= kWaste; ++p) {
    SolCard* card = GetPile(p)->GetTopCard();
    if (card != nullptr && (GoesHome(card) || GoesOnTableau(card, p))) return 1;
  }
  // Tested on its own, since a reserve card may not go on the tableau.
  SolCard* last = GetPile(kReserve)->GetTopCard();
  if (last != nullptr && GoesHome(last)) return 1;
  return EmptyPileMoves() ? 1 : 0;
}

// An empty tableau pile takes any card: a move when that uncovers another
// card (from pile 9, or from a tableau pile of two or more cards).
bool Terrace::EmptyPileMoves() const {
  bool empty = false, uncovers = GetPile(kWaste)->Size() > 0;
  for (int32_t t = 0; t < kTableau; ++t) {
    empty = empty || GetPile(t)->Size() == 0;
    // Moving a pile's only card to an empty pile would just swap the two, so it does not count.
    uncovers = uncovers || GetPile(t)->Size() >= 2;
  }
  return empty && uncovers;
}

int32_t Terrace::IsWon() { return IsWonTwoDecks(); }

// --- Undo --------------------------------------------------------------------------

void Terrace::CardUndone(SolCard* card) {
  // Only a refill (marked when made) takes the move before along; a card
  // the player put on an empty pile is undone alone.
  const bool refill = card != nullptr && card->History().Newest().spiderRun != 0;
  undoAgain = refill ? 1 : 0;
  refillUndone = refill ? card : nullptr;
}

// A card the stock turned for a refill goes back with the refill: the
// undo goes on to the move that emptied the pile.
void Terrace::CardReturnedToStock(SolCard* card) {
  // CardUndone has stored the refill card, so the round that puts this same card back on the stock
  // asks for one more. The pointer is dropped afterwards, and another card's return does not
  // prolong the undo.
  if (card != nullptr && card == refillUndone) undoAgain = 1;
  refillUndone = nullptr;
}
