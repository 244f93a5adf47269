/*
 * Lays out the piles of a two-deck patience, steers its deal and tells when no move is left.
 * Layout turns a pile number into a PileRow; the numbering, tableau first, then waste, then
 * foundations, is also what the deal and the move tests index by. Cards go round the tableau until
 * IsDealDone reports the end. HasLegalMove then asks the stock, the tableau and the waste in that
 * order, through tests that look at top cards and pile sizes and change nothing.
 */
#include "solitaire/games/FortyThieves.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kTableauX = 70;
constexpr int32_t kTableauY = 120;
constexpr int32_t kFoundationX = 127;
constexpr int32_t kFoundationY = 20;
constexpr int32_t kPileStep = 57;
constexpr int32_t kWasteX = 8;
constexpr int32_t kWasteY = 173;
constexpr int32_t kLastTableau = FortyThieves::kTableau - 1;

PileRow TableauRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kTableau;
  // Pile 0 stands at x 70 and pile 9 at 70 + 57 * 9 = 583.
  row.x = kTableauX + kPileStep * index;
  row.y = kTableauY;
  row.fan = 0;
  row.spread = 1;
  // The move tests compare Size with this limit, so a pile of 15 is no target even for a card that
  // fits.
  row.capacity = 15;
  row.buildRule = SolHand::kBuildDownSuit;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.dealtUp = FortyThieves::kDealtPerPile;
  row.outline = 1;
  return row;
}

PileRow WasteRow() {
  PileRow row;
  row.kind = SolHand::kStockFed;
  row.x = kWasteX;
  row.y = kWasteY;
  row.fan = -1;
  row.spread = 0;
  row.capacity = 104;
  row.buildRule = SolHand::kBuildAny;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveAnywhere;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

PileRow FoundationRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kFoundation;
  // Foundations start at pile 11, so that number is taken off first: pile 11 gives x 127 and pile
  // 18 gives 127 + 57 * 7 = 526.
  row.x = kFoundationX + kPileStep * (index - FortyThieves::kFirstFoundation);
  row.y = kFoundationY;
  row.fan = -1;
  row.spread = 0;
  row.capacity = 13;
  row.buildRule = SolHand::kBuildUpSuit;
  row.wraps = 1;
  row.emptyRule = SolHand::kEmptyAce;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveNever;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

}  // namespace

// --- FortyThievesHand --------------------------------------------------------------

void FortyThievesHand::Layout(int32_t index) {
  if (index < 0 || index >= FortyThieves::kPiles) return;
  if (index < FortyThieves::kTableau) {
    ApplyPileRow(*this, index, TableauRow(index));
  } else if (index == FortyThieves::kWaste) {
    ApplyPileRow(*this, index, WasteRow());
  } else {
    ApplyPileRow(*this, index, FoundationRow(index));
  }
}

bool FortyThievesHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  // A card without a pile gets past this test and is judged by the base rules alone.
  if (kind == kStockFed && from != nullptr && from->GetKind() == kTableau) return false;
  return SolHand::CanAccept(card);
}

// --- FortyThieves ------------------------------------------------------------------

FortyThieves::FortyThieves() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void FortyThieves::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void FortyThieves::BuildPiles() {
  BuildOwnPiles<FortyThievesHand>(kPiles);
}

SolHand* FortyThieves::GetWastePile() { return GetPile(kWaste); }

int32_t FortyThieves::IsDealDone(SolHand*) {
  // The argument is not used. The deal goes round in turn, so pile 9 gets its fourth card last, as
  // card 40, and its size alone shows that all ten are full.
  SolHand* last = GetPile(kLastTableau);
  return last != nullptr && last->Size() >= kDealtPerPile;
}

int32_t FortyThieves::GetNextDealPile(int32_t index) {
  return index >= kLastTableau ? 0 : index + 1;
}

void FortyThieves::AfterDeal() { ShowStockAndStartClock(); }

int32_t FortyThieves::IsWon() { return IsWonTwoDecks(); }

// --- The end test ----------------------------------------------------------------

// An Ace on an empty foundation, or the next card of a foundation's suit.
bool FortyThieves::GoesHome(SolCard* card) const {
  // The card must not be null and every foundation must exist. IsRankDown(card, top) holds when
  // top is one rank below card, as with a 6 going onto a 5.
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    SolHand* home = GetPile(f);
    SolCard* top = home->GetTopCard();
    if (top == nullptr) {
      if (card->GetRank() == 1) return true;
    } else if (home->Size() < home->capacity && home->IsRankDown(card, top) &&
               IsSameSuit(card, top)) {
      return true;
    }
  }
  return false;
}

bool FortyThieves::TableauMoves() const {
  for (int32_t t = 0; t < kTableau; ++t) {
    SolCard* p = GetPile(t)->GetTopCard();
    if (p == nullptr) continue;
    if (GoesHome(p)) return true;
    for (int32_t u = 0; u < kTableau; ++u) {
      SolHand* other = GetPile(u);
      if (u == t) continue;
      // An empty pile settles it at once, even when p is the only card of its own pile.
      if (other->Size() == 0) return true;
      SolCard* q = other->GetTopCard();
      if (other->Size() < other->capacity && IsSameSuit(p, q) &&
          (other->IsRankUp(p, q) || other->IsRankDown(p, q)))
        return true;
    }
  }
  return false;
}

bool FortyThieves::WasteMoves() const {
  SolCard* p = GetPile(kWaste)->GetTopCard();
  if (p == nullptr) return false;
  if (GoesHome(p)) return true;
  for (int32_t t = 0; t < kTableau; ++t) {
    SolHand* pile = GetPile(t);
    // An empty pile takes the waste card: the card below it comes free.
    if (pile->Size() == 0) return true;
    SolCard* q = pile->GetTopCard();
    // One direction is enough here, as the waste takes nothing from the tableau: a waste 6 goes on
    // a 7 of its suit.
    if (pile->Size() < pile->capacity && IsSameSuit(p, q) && pile->IsRankUp(p, q)) return true;
  }
  return false;
}

int32_t FortyThieves::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // The tests below use the result of GetPile unchecked, so an incomplete set of piles has to stop
  // here.
  if (GetPileCount() < kPiles) return 0;
  return TableauMoves() || WasteMoves() ? 1 : 0;
}
