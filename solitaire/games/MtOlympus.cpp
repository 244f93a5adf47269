/*
 * Sets the rules, the deal, the stock handling and the move search for a two-deck game that builds
 * by two in suit. RowOf turns a pile number into position and rules, and MtOlympusHand applies
 * them and judges each drop. The deal fills the foundations from pile 24 down to 9, so BaseCards
 * must list its cards in exactly the order those piles expect. An emptied tableau pile draws a
 * single card by lowering the stock's draw count to 1 for a moment, which GetWastePile reads to
 * choose the target. HasLegalMove searches with the same rank step and capacities that CanAccept
 * applies.
 */
#include "solitaire/games/MtOlympus.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kSuits = 4;
constexpr int32_t kKing = 13;
constexpr int32_t kTwo = 2;
constexpr int32_t kRankStep = 2;
constexpr int32_t kPileStep = 57;
constexpr int32_t kFirstX = 90;
constexpr int32_t kTableauY = 175;
constexpr int32_t kAceRowY = 10;
constexpr int32_t kTwoRowY = 90;
constexpr int32_t kTableauCapacity = 30;
// A, 3, 5, 7, 9, J, K make seven cards and 2, 4, 6, 8, 10, Q make six, so eight foundations of
// each kind hold 56 + 48 = 104 cards, both decks.
constexpr int32_t kAceCapacity = 7;
constexpr int32_t kTwoCapacity = 6;
constexpr int32_t kLastTableau = MtOlympus::kTableau - 1;
// Suits in the order their base cards take the foundation columns.
constexpr std::array<int32_t, kSuits> kColumnSuits = {1, 3, 0, 2};

// The pile the next card of a nine-card stock deal goes to.
int32_t stockDealIndex = 0;

// Piles 0-8 are the tableau, 9-16 the Ace row and 17-24 the Two row. Both foundation rows start
// again at the first column: pile 17 gets x = 90 + 57 * (17 - 17) = 90, straight below pile 9.
PileRow RowOf(int32_t index) {
  PileRow row;
  row.fan = 0;
  row.outline = 1;
  if (index < MtOlympus::kTableau) {
    row.kind = SolHand::kTableau;
    row.x = kFirstX + kPileStep * index;
    row.y = kTableauY;
    row.spread = 1;
    row.capacity = kTableauCapacity;
    row.buildRule = SolHand::kBuildDownSuit;
    row.emptyRule = SolHand::kEmptyAny;
    row.runRule = SolHand::kRunAnyFitting;
    row.leaveRule = SolHand::kLeaveToFoundations;
    row.dealtUp = 1;
    return row;
  }
  const bool aceRow = index < MtOlympus::kFirstTwoFoundation;
  row.kind = SolHand::kFoundation;
  row.x = kFirstX + kPileStep * (index - (aceRow ? MtOlympus::kFirstFoundation
                                                 : MtOlympus::kFirstTwoFoundation));
  row.y = aceRow ? kAceRowY : kTwoRowY;
  row.spread = 0;
  row.capacity = aceRow ? kAceCapacity : kTwoCapacity;
  row.buildRule = SolHand::kBuildUpSuit;
  row.wraps = 1;
  row.emptyRule = aceRow ? SolHand::kEmptyAce : SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveNever;
  row.stackView = 1;
  return row;
}

// The rank two above `rank` on a foundation: past the King it wraps.
int32_t NextFoundationRank(int32_t rank) {
  const int32_t next = rank + kRankStep;
  // A Queen gives 12 - 11 = 1 and a King 13 - 11 = 2. CanAccept and GoesHome test the capacity as
  // well, so a foundation that has reached its King or Queen is full before the wrap can matter.
  return next > kKing ? rank - 11 : next;
}

}  // namespace

// --- MtOlympusHand -----------------------------------------------------------------

void MtOlympusHand::Layout(int32_t index) {
  if (index < 0 || index >= MtOlympus::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
  rankStep = kRankStep;
}

// Foundation cards never come back into play, and a full pile refuses everything. An empty
// foundation takes nothing here, since its base card comes from the deal, while an empty tableau
// pile takes any card that passed the first checks.
bool MtOlympusHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  if (from != nullptr && from->GetKind() == kFoundation) return false;
  if (Size() >= capacity) return false;
  SolCard* top = GetTopCard();
  if (kind == kFoundation) {
    // One card at a time: a run would lie on the foundation out of order.
    if (card->CarriesRun()) return false;
    const int32_t base = top != nullptr ? top->GetRank() : kTwo;
    return top != nullptr && card->GetRank() == NextFoundationRank(base) && IsSameSuit(card, top);
  }
  if (top == nullptr) return true;
  const int32_t below = top->GetRank() - kRankStep;
  // The test for a positive rank keeps an Ace or a Two from being built on: they would need rank
  // -1 or 0.
  return below > 0 && below == card->GetRank() && IsSameSuit(card, top);
}

// The card leaves first, so that Size() shows whether the pile is now empty. During an undo
// nothing is refilled, because a new card would land in the gap the undo is about to fill.
void MtOlympusHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  if (gSolTable == nullptr || gSolTable->undoing || kind != kTableau || Size() != 0) return;
  Stock* stock = gSolTable->stock;
  if (stock == nullptr || stock->GetCount() <= 0) return;
  // With a draw count of 1 GetWastePile answers the empty pile instead of the next one in turn.
  // The count must go back to nine afterwards, or the next stock click would deal just one card.
  stock->SetDrawCount(1);
  stock->Deal();
  stock->UpdateImage();
  stock->SetDrawCount(MtOlympus::kDrawCount);
}

void MtOlympusHand::StepForward() {
  if (fanDirection == kFanRight) {
    nextX += 20;
    return;
  }
  if (fanDirection != kFanDown) return;
  const int32_t n = Size();
  nextY += n <= 9 ? 16 : (n <= 19 ? 4 : 1);
}

void MtOlympusHand::StepBack() {
  if (fanDirection == kFanRight) {
    nextX -= 20;
    return;
  }
  if (fanDirection != kFanDown) return;
  const int32_t n = Size();
  // The limits are one lower than in StepForward because a step made at size n is taken back at
  // size n - 1: the tenth card adds 4 at size 10, and 4 comes off again at size 9.
  nextY -= n <= 8 ? 16 : (n <= 18 ? 4 : 1);
}

// --- MtOlympus ---------------------------------------------------------------------

MtOlympus::MtOlympus() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void MtOlympus::ReadOptions() {
  drawCount = kDrawCount;
  // 104 cards less 16 base cards and 9 tableau cards leave 79.
  stockSize = kStockSize;
}

void MtOlympus::BuildPiles() {
  BuildOwnPiles<MtOlympusHand>(kPiles);
}

int32_t MtOlympus::GetStockDealIndex() { return stockDealIndex; }

void MtOlympus::SetStockDealIndex(int32_t index) {
  stockDealIndex = index >= 0 && index < kTableau ? index : 0;
}

// A refill goes to the first empty tableau pile and leaves the running index alone, so it does not
// shift the next nine-card deal. Otherwise the piles take turns; after pile 8 the index stands at
// 9 until the next call sets it back to 0.
SolHand* MtOlympus::GetWastePile() {
  if (stock != nullptr && stock->GetDrawCount() == 1) {
    for (int32_t i = 0; i < kTableau; ++i) {
      SolHand* pile = GetPile(i);
      if (pile != nullptr && pile->Size() == 0) return pile;
    }
  }
  if (stockDealIndex >= kTableau || stockDealIndex < 0) stockDealIndex = 0;
  return GetPile(stockDealIndex++);
}

// --- The deal ----------------------------------------------------------------------

std::vector<SolCard*> MtOlympus::BaseCards() const {
  std::array<std::array<SolCard*, 2>, kSuits> aces{}, twos{};
  for (int32_t i = 0; deck != nullptr && i < deck->Size(); ++i) {
    SolCard* card = deck->SolCardAt(i);
    if (card == nullptr || card->GetSuit() < 0 || card->GetSuit() >= kSuits) continue;
    if (card->GetRank() != 1 && card->GetRank() != kTwo) continue;
    auto& pair = (card->GetRank() == 1 ? aces : twos)[static_cast<size_t>(card->GetSuit())];
    if (pair[0] == nullptr) {
      pair[0] = card;
    } else if (pair[1] == nullptr) {
      pair[1] = card;
    }
  }
  std::vector<SolCard*> order;
  for (const auto* row : {&aces, &twos}) {
    for (int32_t suit : kColumnSuits) {
      for (SolCard* card : (*row)[static_cast<size_t>(suit)]) {
        if (card != nullptr) order.push_back(card);
      }
    }
  }
  return order;
}

void MtOlympus::BeforeDeal() {
  if (deck != nullptr) PileGame::MoveToDealFirst(*deck, BaseCards());
  // The base cards count as home from the start, though no move put them there.
  foundationCount = kBaseCards;
}

int32_t MtOlympus::IsDealDone(SolHand* pile) {
  // The number alone is enough: pile 8 comes last in the deal order and each tableau pile gets one
  // card.
  return pile != nullptr && pile->GetNumber() == kLastTableau ? 1 : 0;
}

int32_t MtOlympus::GetFirstDealPile() { return kPiles - 1; }

int32_t MtOlympus::GetNextDealPile(int32_t index) {
  if (index > kFirstFoundation) return index - 1;
  if (index == kFirstFoundation) return 0;
  if (index < kLastTableau) return index + 1;
  return 0;
}

void MtOlympus::AfterDeal() { ShowStockAndStartClock(); }

// --- Saving ------------------------------------------------------------------------

// --- Undo --------------------------------------------------------------------------

void MtOlympus::CardReturnedToStock(SolCard*) {
  undoAgain = 0;
  for (int32_t i = 0; i < kTableau; ++i) {
    // A refill going back leaves its pile empty, which shows that the move that emptied the pile
    // must be undone too. If no pile is empty, the undo stops here.
    if (GetPile(i) != nullptr && GetPile(i)->Size() == 0) undoAgain = 1;
  }
}

// A card undone from its pile ends the undo: only a refill going back to
// the stock takes the move before along (a card moved onto an empty pile
// once the stock is out undoes alone).
void MtOlympus::CardUndone(SolCard*) { undoAgain = 0; }

// --- The end of a game -------------------------------------------------------------

bool MtOlympus::GoesHome(SolCard* card) const {
  for (int32_t f = kFirstFoundation; card != nullptr && f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top != nullptr && home->Size() < home->capacity && IsSameSuit(card, top) &&
        card->GetRank() == NextFoundationRank(top->GetRank()))
      return true;
  }
  return false;
}

bool MtOlympus::TableauMoves() const {
  for (int32_t a = 0; a < kTableau; ++a) {
    SolHand* target = GetPile(a);
    SolCard* top = target->GetTopCard();
    if (top == nullptr) {
      for (int32_t b = 0; b < kTableau; ++b) {
        // Moving a lone card to an empty pile only swaps the gap, so a source needs at least two
        // cards to count.
        if (GetPile(b)->Size() > 1) return true;
      }
      continue;
    }
    for (int32_t b = 0; b < kTableau; ++b) {
      SolHand* source = GetPile(b);
      if (b == a || source->Size() == 0) continue;
      // The search goes on below a match that cannot move, as two decks can put a second card of
      // the same rank and suit in the pile.
      for (int32_t j = source->Size() - 1; j >= 0; --j) {
        SolCard* q = source->CardAt(j);
        if (q == nullptr || q->GetRank() != top->GetRank() - kRankStep || !IsSameSuit(q, top))
          continue;
        if (q == source->GetTopCard() || source->IsMovableRun(q)) return true;
      }
    }
  }
  return false;
}

int32_t MtOlympus::HasLegalMove() {
  // A stock that still has cards is a move in itself, so the piles are searched only once it is
  // used up.
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // GoesHome and TableauMoves use the piles without null checks and rely on this count.
  if (GetPileCount() < kPiles) return 0;
  for (int32_t i = 0; i < kTableau; ++i) {
    if (GoesHome(GetPile(i)->GetTopCard())) return 1;
  }
  return TableauMoves() ? 1 : 0;
}

int32_t MtOlympus::IsWon() { return IsWonTwoDecks(); }
