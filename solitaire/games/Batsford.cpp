/*
 * Lays out and deals a two-deck game and decides whether a move is left. BuildPiles and BeforeDeal
 * clear dealRow, which GetNextDealPile uses to deal the tableau row by row until IsDealDone sees
 * the last pile filled. BatsfordHand adds its own limits on drops to the rules set in RowOf.
 * HasLegalMove tries the stock, the waste, the tableau and the reserve in turn, and its helpers
 * expect the piles to be built.
 */
#include "solitaire/games/Batsford.h"

#include "engine/kiv/kivList.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kPileStep = 60;
constexpr int32_t kTableauX = 15;
constexpr int32_t kTableauY = 10;
constexpr int32_t kBottomY = 325;
constexpr int32_t kLastTableau = Batsford::kTableau - 1;
constexpr int32_t kLastRow = 8;
// The no-move test moves a run onto a pile only while the pile stays short.
constexpr int32_t kRunTargetLimit = 25;

PileRow RowOf(int32_t index) {
  PileRow row;
  row.outline = 1;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.fan = -1;
  row.y = kBottomY;
  if (index < Batsford::kTableau) {
    row.kind = SolHand::kTableau;
    row.x = kTableauX + kPileStep * index;
    row.y = kTableauY;
    row.fan = 0;
    row.spread = 1;
    // Room for the pile's face-down cards and a full run from King to Ace: pile 3 holds 3 + 13 =
    // 16.
    row.capacity = 13 + index;
    row.buildRule = SolHand::kBuildDownOtherColour;
    row.emptyRule = SolHand::kEmptyKing;
    row.runRule = SolHand::kRunAnyFitting;
    row.dealtDown = index;
    row.dealtUp = 1;
  } else if (index == Batsford::kWaste) {
    row.kind = SolHand::kStockFed;
    row.x = kTableauX;
    row.spread = 0;
    row.capacity = Batsford::kStockSize;
    row.buildRule = SolHand::kBuildAny;
    row.emptyRule = SolHand::kEmptyAny;
    row.stackView = 1;
  } else if (index == Batsford::kReserve) {
    row.kind = SolHand::kReserve;
    row.x = kTableauX + kPileStep;
    row.spread = 1;
    row.capacity = 3;
    row.buildRule = SolHand::kBuildAny;
    row.emptyRule = SolHand::kEmptyKing;
  } else {
    row.kind = SolHand::kFoundation;
    row.x = kTableauX + kPileStep * (index - Batsford::kFirstFoundation + 2);
    row.spread = 0;
    row.capacity = 13;
    row.buildRule = SolHand::kBuildUpSuit;
    row.emptyRule = SolHand::kEmptyAce;
    row.leaveRule = SolHand::kLeaveNever;
    row.stackView = 1;
  }
  return row;
}

}  // namespace

// --- BatsfordHand ------------------------------------------------------------------

void BatsfordHand::Layout(int32_t index) {
  if (index < 0 || index >= Batsford::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

bool BatsfordHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  if (kind == kStockFed && from != nullptr && from->GetKind() == kTableau) return false;
  if (kind == kReserve) {
    // The reserve takes a King by itself, without cards lying on it; ReserveMoves relies on
    // finding Kings there.
    const kivList* carried = card->GetCarried();
    if (card->GetRank() != kKing || (carried != nullptr && carried->Size() > 0)) return false;
  }
  return SolHand::CanAccept(card);
}

void BatsfordHand::StepForward() {
  if (fanDirection == kFanRight) {
    nextX += 20;
    return;
  }
  if (fanDirection != kFanDown) return;
  const int32_t n = Size();
  // The thresholds here and in StepBack differ by one so that the steps match: growing to 15 cards
  // adds 4, and StepBack, with the pile down to 14, takes 4 back.
  nextY += n <= 14 ? 16 : (n <= 21 ? 4 : 2);
}

void BatsfordHand::StepBack() {
  if (fanDirection == kFanRight) {
    nextX -= 20;
    return;
  }
  if (fanDirection != kFanDown) return;
  const int32_t n = Size();
  nextY -= n <= 13 ? 16 : (n <= 20 ? 4 : 2);
}

// --- Batsford ----------------------------------------------------------------------

Batsford::Batsford() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void Batsford::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Batsford::BuildPiles() {
  BuildOwnPiles<BatsfordHand>(kPiles);
  dealRow = 0;
}

SolHand* Batsford::GetWastePile() { return GetPile(kWaste); }

void Batsford::BeforeDeal() { dealRow = 0; }

int32_t Batsford::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastTableau &&
                 pile->Size() >= pile->GetFaceDownDeal() + pile->GetFaceUpDeal()
             ? 1
             : 0;
}

int32_t Batsford::GetNextDealPile(int32_t index) {
  if (index < kLastTableau) return index + 1;
  // Each row starts one pile further right, as the piles before it have their cards: after row 0
  // the deal goes on at pile 1. The next pile is worked out before the wrap, so dealRow 8 still
  // gives pile 9.
  const int32_t next = dealRow + 1;
  dealRow = dealRow >= kLastRow ? 0 : dealRow + 1;
  return next;
}

void Batsford::AfterDeal() { ShowStockAndStartClock(); }

int32_t Batsford::IsWon() { return IsWonTwoDecks(); }

// --- The end test ----------------------------------------------------------------

bool Batsford::GoesHome(SolCard* card) const {
  for (int32_t f = kFirstFoundation; card != nullptr && f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    // IsRankDown takes the higher card first: here the arriving card, on a tableau pile the card
    // already lying there.
    SolCard* top = home->GetTopCard();
    if (top == nullptr) {
      if (card->GetRank() == 1) return true;
    } else if (home->IsRankDown(card, top) && IsSameSuit(card, top)) {
      return true;
    }
  }
  return false;
}

bool Batsford::WasteMoves() const {
  SolHand* waste = GetPile(kWaste);
  SolCard* q = waste->GetTopCard();
  if (q == nullptr) return false;
  if (GoesHome(q)) return true;
  for (int32_t t = 0; t < kTableau; ++t) {
    SolCard* p = GetPile(t)->GetTopCard();
    if (p == nullptr) {
      if (q->GetRank() == kKing) return true;
    } else if (waste->IsRankDown(p, q) && IsOtherColour(p, q)) {
      return true;
    }
  }
  return false;
}

bool Batsford::TableauMoves() const {
  for (int32_t b = 0; b < kTableau; ++b) {
    if (GoesHome(GetPile(b)->GetTopCard())) return true;
  }
  for (int32_t b = 0; b < kTableau; ++b) {
    SolHand* target = GetPile(b);
    SolCard* p = target->GetTopCard();
    // An empty pile is no target here; a King is matched with an empty pile below, where that pile
    // turns up as source j and could take p.
    if (p == nullptr) continue;
    for (int32_t j = 0; j < kTableau; ++j) {
      SolHand* source = GetPile(j);
      if (j == b) continue;
      if (source->Size() == 0) {
        if (p->GetRank() == kKing) return true;
        continue;
      }
      // k counts the cards above r, so the limit covers the pile after the move: onto 20 cards, k
      // reaches 4, a run of five that makes 25.
      for (int32_t k = 0; k < source->Size() && target->Size() + k < kRunTargetLimit; ++k) {
        SolCard* r = source->CardAt(source->Size() - 1 - k);
        if (r == nullptr || !r->IsFaceUp()) break;
        if (!target->IsRankDown(p, r) || !IsOtherColour(p, r)) continue;
        if (k == 0 || source->IsMovableRun(r)) return true;
      }
    }
  }
  return false;
}

bool Batsford::ReserveMoves() const {
  SolCard* p = GetPile(kReserve)->GetTopCard();
  if (p == nullptr) return false;
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    SolCard* q = GetPile(f)->GetTopCard();
    // An empty foundation is passed over because the reserve holds Kings, and it takes an Ace to
    // start a foundation.
    if (q != nullptr && GetPile(f)->IsRankDown(p, q) && IsSameSuit(p, q)) return true;
  }
  for (int32_t t = 0; t < kTableau; ++t) {
    if (GetPile(t)->Size() == 0) return true;
  }
  return false;
}

int32_t Batsford::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // The helpers use GetPile's result without a null test, so they run only with the full set of
  // piles.
  if (GetPileCount() < kPiles) return 0;
  return WasteMoves() || TableauMoves() || ReserveMoves() ? 1 : 0;
}
