/*
 * Plays a two-deck patience on 29 piles in a fixed index order: tableau 0-19, the one-card pile
 * 20, foundations building up 21-24 and building down 25-28. The layout, the move test and the end
 * test all rely on these ranges. GetWastePile names the first empty tableau pile as the stock's
 * target, so a Deal started from RemoveCard refills the pile just emptied. Undo has to treat such
 * a refill and the move before it as one, which the undoAgain flag arranges.
 */
#include "solitaire/games/Colorado.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Stock.h"

namespace {

// Shared by the tableau and the foundations above it; the foundations stand in columns 0-3 and
// 6-9, leaving 4 and 5 free.
constexpr int32_t kColumnXs[] = {70, 127, 184, 241, 298, 355, 412, 469, 526, 583};
constexpr int32_t kRowYs[] = {180, 300};
constexpr int32_t kFoundationY = 50;
constexpr int32_t kWasteX = 13;
constexpr int32_t kWasteY = 173;
// Eight foundations of 13 cards hold all 104.
constexpr int32_t kFoundationCards = 13;
constexpr int32_t kTableauCapacity = 100;
constexpr int32_t kAce = 1;
constexpr int32_t kKing = 13;

PileRow RowOf(int32_t index) {
  PileRow row;
  row.runRule = SolHand::kRunTopOnly;
  row.fan = -1;
  row.outline = 1;
  if (index < Colorado::kTableauPiles) {
    row.kind = SolHand::kTableau;
    // Pile 13 stands in column 13 % 10 = 3 and row 13 / 10 = 1, at x 241, y 300.
    row.x = kColumnXs[index % Colorado::kRowPiles];
    row.y = kRowYs[index / Colorado::kRowPiles];
    row.spread = 1;
    row.capacity = kTableauCapacity;
    row.buildRule = SolHand::kBuildAny;
    row.emptyRule = SolHand::kEmptyAny;
    row.leaveRule = SolHand::kLeaveToFoundations;
    row.dealtUp = 1;
  } else if (index == Colorado::kWaste) {
    row.kind = SolHand::kStockFed;
    row.x = kWasteX;
    row.y = kWasteY;
    row.fan = 0;
    row.spread = 1;
    row.capacity = 1;
    // With no building and one card of room, the pile takes a card only while it is empty.
    row.buildRule = SolHand::kBuildNone;
    row.emptyRule = SolHand::kEmptyAny;
    row.leaveRule = SolHand::kLeaveAnywhere;
  } else {
    const bool up = index < Colorado::kFirstDownFoundation;
    // Pile 21 gives column 0 (x 70), pile 25 gives column 6 (x 412) and pile 28 gives column 9 (x
    // 583).
    const int32_t column =
        up ? index - Colorado::kFirstUpFoundation : 6 + index - Colorado::kFirstDownFoundation;
    row.kind = SolHand::kFoundation;
    row.x = kColumnXs[column];
    row.y = kFoundationY;
    row.spread = 0;
    row.capacity = kFoundationCards;
    row.buildRule = up ? SolHand::kBuildUpSuit : SolHand::kBuildDownSuit;
    row.emptyRule = up ? SolHand::kEmptyAce : SolHand::kEmptyKing;
    row.leaveRule = SolHand::kLeaveNever;
    row.stackView = 1;
  }
  return row;
}

// The foundations of the row pile `index` stands in.
void RowOfFoundation(int32_t index, int32_t& first, int32_t& end) {
  // `end` is one past the last: pile 26 gives 25 and 29. Only foundation indexes make sense here,
  // as any lower index would count as the upward row.
  const bool up = index < Colorado::kFirstDownFoundation;
  first = up ? Colorado::kFirstUpFoundation : Colorado::kFirstDownFoundation;
  end = first + 4;
}

}  // namespace

// --- ColoradoHand ------------------------------------------------------------------

void ColoradoHand::Layout(int32_t index) {
  if (index < 0 || index >= Colorado::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

// Adds one test to the framework's, for an empty foundation only. Two decks hold two Aces of each
// suit, and if both headed upward foundations, another suit would have none of the four left. With
// the Ace of hearts on pile 21, piles 22-24 refuse the second one, which can then only end a
// downward foundation.
bool ColoradoHand::CanAccept(SolCard* card) {
  if (card == nullptr || gSolTable == nullptr) return false;
  if (kind == kFoundation && Size() == 0) {
    int32_t first = 0, end = 0;
    RowOfFoundation(number, first, end);
    for (int32_t f = first; f < end; ++f) {
      SolHand* other = gSolTable->GetPile(f);
      // Empty foundations have no suit yet and cannot stand in the way.
      if (f == number || other == nullptr || other->GetTopCard() == nullptr) continue;
      if (other->GetTopCard()->GetSuit() == card->GetSuit()) return false;
    }
  }
  return SolHand::CanAccept(card);
}

// The card is removed first, because the size test and GetWastePile must both see the pile empty.
void ColoradoHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  // An undo must not draw a fresh card from the stock. The one-card pile is of another kind and is
  // never refilled here.
  if (game == nullptr || game->undoing || kind != kTableau || Size() > 0) return;
  Stock* stock = game->stock;
  // Once the stock has run out the pile stays empty, and its empty rule lets it take any card.
  if (stock == nullptr || stock->GetCount() == 0) return;
  // This pile is the first empty one: the stock deals its card here.
  stock->Deal();
  stock->UpdateImage();
}

// --- Colorado ----------------------------------------------------------------------

Colorado::Colorado() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Colorado::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
}

void Colorado::BuildPiles() {
  BuildOwnPiles<ColoradoHand>(kPiles);
}

SolHand* Colorado::GetWastePile() {
  // The lowest index wins when several piles are empty.
  for (int32_t i = 0; i < kTableauPiles && i < GetPileCount(); ++i) {
    if (GetPile(i)->Size() == 0) return GetPile(i);
  }
  return GetPile(kWaste);
}

// Pile 19 is the last to get a card: 20 dealt and 84 in the stock make 104.
int32_t Colorado::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kTableauPiles - 1 ? 1 : 0;
}

void Colorado::AfterDeal() { ShowStockAndStartClock(); }

int32_t Colorado::IsWon() { return IsWonTwoDecks(); }

// --- The end of a game -------------------------------------------------------------

// A foundation takes the card by its own test (which also refuses a suit
// another foundation of its row already heads).
bool Colorado::GoesHome(SolCard* card) const {
  for (int32_t f = kFirstUpFoundation; f < kPiles && f < GetPileCount(); ++f) {
    if (GetPile(f)->CanAccept(card)) return true;
  }
  return false;
}

// While the stock has cards, turning one is a move. After that only top cards that can go to a
// foundation count. Moving the card of pile 20 onto the tableau is not counted; it lies alone
// there, so nothing would be uncovered.
int32_t Colorado::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  for (int32_t p = 0; p <= kWaste && p < GetPileCount(); ++p) {
    SolCard* card = GetPile(p)->GetTopCard();
    if (card != nullptr && GoesHome(card)) return 1;
  }
  return 0;
}

// --- Undo --------------------------------------------------------------------------

void Colorado::CardReturnedToStock(SolCard*) {
  // Called when an undo has put a card back into the stock. If a tableau pile is now empty, the
  // card was a refill, and the move that emptied the pile is undone too. A card turned onto pile
  // 20 leaves the tableau full, so the undo stops there.
  undoAgain = 0;
  for (int32_t i = 0; i < kTableauPiles && i < GetPileCount(); ++i) {
    if (GetPile(i)->Size() == 0) undoAgain = 1;
  }
}

// A card undone from its pile ends the undo: only a refill going back to
// the stock takes the move before along.
void Colorado::CardUndone(SolCard*) { undoAgain = 0; }
