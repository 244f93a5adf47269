/*
 * Runs a one-deck patience whose foundations start from a rank that the deal decides. Piles are
 * numbered tableau, waste, foundations, and kSpots, RowOf and the deal order rely on that. The
 * deal fills the tableau, skips the waste and ends on the first foundation, whose card AfterDeal
 * turns into the base rank kept in the foundation piles. That rank has its own byte in the save
 * record, and FitsFoundation needs it to judge an empty foundation.
 */
#include "solitaire/games/FourSeasons.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kRanks = 13;
constexpr int32_t kDeckCards = 52;

struct Spot {
  int32_t x, y;
};
// Indexed by pile number: 0-4 form the cross, 5 is the waste at the left, 6-9 are the corners.
// Reordering the entries moves piles on the board without changing their rules.
constexpr std::array<Spot, FourSeasons::kPiles> kSpots = {{{300, 100},
                                                           {200, 200},
                                                           {300, 200},
                                                           {400, 200},
                                                           {300, 300},
                                                           {95, 200},
                                                           {200, 100},
                                                           {400, 100},
                                                           {200, 300},
                                                           {400, 300}}};

PileRow RowOf(int32_t index) {
  PileRow row;
  row.x = kSpots[static_cast<size_t>(index)].x;
  row.y = kSpots[static_cast<size_t>(index)].y;
  row.fan = 0;
  row.spread = 0;
  row.wraps = 1;
  row.runRule = SolHand::kRunTopOnly;
  row.outline = 1;
  if (index < FourSeasons::kTableaus) {
    row.kind = SolHand::kTableau;
    row.capacity = FourSeasons::kTableauCapacity;
    row.buildRule = SolHand::kBuildDown;
    row.emptyRule = SolHand::kEmptyAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
    row.dealtUp = 1;
  } else if (index == FourSeasons::kWaste) {
    row.kind = SolHand::kStockFed;
    row.capacity = kDeckCards;
    row.buildRule = SolHand::kBuildAny;
    row.emptyRule = SolHand::kEmptyAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
    row.stackView = 1;
  } else {
    row.kind = SolHand::kFoundation;
    row.capacity = kRanks;
    row.buildRule = SolHand::kBuildUpSuit;
    row.emptyRule = SolHand::kEmptyBase;
    row.leaveRule = SolHand::kLeaveNever;
    // One card is dealt to pile 6 and none to the other foundations, which leaves 52 - 5 - 1 = 46
    // cards for the stock.
    row.dealtUp = index == FourSeasons::kFirstFoundation ? 1 : 0;
    row.stackView = 1;
  }
  return row;
}

// The upper card is one rank below the lower one (a King below an Ace).
bool OneBelow(const SolCard* lower, const SolCard* upper) {
  if (lower == nullptr || upper == nullptr) return false;
  // On a 9 the wanted rank is 8; on an Ace it is 13, where plain subtraction would give 0 and
  // match no card.
  const int32_t want = lower->GetRank() == 1 ? kRanks : lower->GetRank() - 1;
  return upper->GetRank() == want;
}

}  // namespace

// --- FourSeasonsHand ---------------------------------------------------------------

void FourSeasonsHand::Layout(int32_t index) {
  if (index < 0 || index >= FourSeasons::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

bool FourSeasonsHand::CanAccept(SolCard* card) {
  // A card that already belongs to a pile is refused, whichever pile that is; one without a pile
  // goes on to the base rules.
  if (GetKind() == kStockFed && card != nullptr && card->GetPile() != nullptr) return false;
  return SolHand::CanAccept(card);
}

// --- FourSeasons -------------------------------------------------------------------

FourSeasons::FourSeasons() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void FourSeasons::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void FourSeasons::BuildPiles() {
  BuildOwnPiles<FourSeasonsHand>(kPiles);
  // GetBaseRank takes a positive baseRank as fixed, so new piles must start without one until
  // AfterDeal sets it.
  ClearBaseRanks();
}

SolHand* FourSeasons::GetWastePile() { return GetPile(kWaste); }

int32_t FourSeasons::IsDealDone(SolHand* pile) {
  // It is enough to look at the kind of pile: the first foundation comes last in the deal order
  // and needs just one card.
  return pile != nullptr && pile->GetKind() == SolHand::kFoundation ? 1 : 0;
}

int32_t FourSeasons::GetNextDealPile(int32_t index) {
  // After pile 4 comes pile 6, so the waste at 5 gets no card from the deal.
  return index == kTableaus - 1 ? kFirstFoundation : index + 1;
}

void FourSeasons::AfterDeal() {
  foundationCount = 1;
  SolHand* first = GetPile(kFirstFoundation);
  // The base rank can be read only now, when the foundation's card is in place.
  if (first != nullptr) SetFoundationBaseRank(first->GetTopCard());
  if (stock != nullptr) stock->UpdateImage();
  StartClock();
}

int32_t FourSeasons::GetBaseRank() const {
  // The foundations share one rank, so the first positive value answers for all of them. With no
  // piles built the loop does not run and the result is 0.
  for (int32_t i = kFirstFoundation; i < GetPileCount(); ++i) {
    if (GetPile(i)->baseRank > 0) return GetPile(i)->baseRank;
  }
  return 0;
}

// --- Saving ------------------------------------------------------------------------

void FourSeasons::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  // One byte is enough, as the value is 0 or a rank up to 13.
  record[kBaseRankAt] = static_cast<uint8_t>(GetBaseRank());
}

void FourSeasons::ReadSaveRecord() {
  // The check comes before anything is read, so a refused record leaves the game and its base rank
  // as they are.
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  // A rank outside 1-13 leaves the foundations open to any first card.
  const int32_t saved = record[kBaseRankAt];
  const int32_t rank = saved >= 1 && saved <= kRanks ? saved : 0;
  for (int32_t i = kFirstFoundation; i < GetPileCount(); ++i) GetPile(i)->baseRank = rank;
}

// --- The end of a game -------------------------------------------------------------

bool FourSeasons::FitsFoundation(SolCard* card) const {
  if (card == nullptr) return false;
  for (int32_t i = kFirstFoundation; i < GetPileCount(); ++i) {
    SolHand* foundation = GetPile(i);
    // No size test is needed: with base rank 9 a full foundation ends on the 8, and the 9 of that
    // suit already lies at its bottom.
    SolCard* top = foundation->GetTopCard();
    if (top == nullptr ? card->GetRank() == foundation->baseRank
                       : PileGame::FollowsInSuit(top, card, true))
      return true;
  }
  return false;
}

bool FourSeasons::TableauToTableau() const {
  bool anyEmpty = false;
  // Empty piles are looked for first, because one of them makes any tableau card movable and
  // spares the comparison of pairs.
  for (int32_t i = 0; i < kTableaus; ++i) anyEmpty = anyEmpty || GetPile(i)->Size() == 0;
  for (int32_t i = 0; i < kTableaus; ++i) {
    SolCard* top = GetPile(i)->GetTopCard();
    if (top == nullptr) continue;
    if (anyEmpty) return true;
    for (int32_t j = 0; j < kTableaus; ++j) {
      if (j != i && OneBelow(top, GetPile(j)->GetTopCard())) return true;
    }
  }
  return false;
}

bool FourSeasons::WasteToTableau(SolCard* waste) const {
  // A null waste card ends the loop before its first pass, so an empty waste gives false.
  for (int32_t i = 0; waste != nullptr && i < kTableaus; ++i) {
    SolCard* top = GetPile(i)->GetTopCard();
    if (top == nullptr || OneBelow(top, waste)) return true;
  }
  return false;
}

int32_t FourSeasons::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // The loops below use GetPile unchecked and need all ten piles.
  if (GetPileCount() < kPiles) return 0;
  for (int32_t i = 0; i < kTableaus; ++i) {
    if (FitsFoundation(GetPile(i)->GetTopCard())) return 1;
  }
  if (TableauToTableau()) return 1;
  SolCard* waste = GetPile(kWaste)->GetTopCard();
  return FitsFoundation(waste) || WasteToTableau(waste) ? 1 : 0;
}

void FourSeasons::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // A game in progress stops here and keeps its cards; past this point the deal is thrown away and
  // made again.
  if (!IsUnplayed()) return;
  ReadOptions();
  RestartGame();
}

int32_t FourSeasons::IsWon() { return IsWonOneDeck(); }
